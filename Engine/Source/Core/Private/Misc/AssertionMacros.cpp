// Reporting of failed checks.
#include "Misc/AssertionMacros.h"

#include "Misc/OutputDeviceRedirector.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace
{
	[[noreturn]] void ReportAndAbort(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const char* Message)
	{
		// A check that fails while reporting a failed check must not recurse forever.
		static bool bReporting = false;

		char Report[2400];
		std::snprintf(Report, sizeof(Report), "Assertion failed: %s [File:%s] [Line: %d]", Expr, File, Line);

		// Straight to stderr first, whatever the log settings: this is what a crash leaves.
		std::fprintf(stderr, "%s\n", Report);
		if (Message[0] != '\0')
		{
			std::fprintf(stderr, "%s\n", Message);
		}
		std::fflush(stderr);

		if (!bReporting)
		{
			bReporting = true;
			// Then to the log devices (a log file), which are flushed before the program goes.
			GLog->SerializeToDevices(Report, ELogVerbosity::Fatal, FName(TEXT("LogAssert")));
			if (Message[0] != '\0')
			{
				GLog->SerializeToDevices(Message, ELogVerbosity::Fatal, FName(TEXT("LogAssert")));
			}
			GLog->Flush();
		}
		std::abort();
	}
}

void FDebug::AssertFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line)
{
	ReportAndAbort(Expr, File, Line, "");
}

void FDebug::AssertFailedf(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
{
	char Message[2048];
	va_list Args;
	va_start(Args, Format);
	std::vsnprintf(Message, sizeof(Message), Format, Args);
	va_end(Args);
	ReportAndAbort(Expr, File, Line, Message);
}
