// The shared event log of the test classes.
#include "EngineTestLog.h"

std::vector<std::string>& GetEngineTestLog()
{
	static std::vector<std::string> Log;
	return Log;
}

void LogEngineTestEvent(const std::string& Event)
{
	GetEngineTestLog().push_back(Event);
}
