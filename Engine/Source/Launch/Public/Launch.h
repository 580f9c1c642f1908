// What the executable does with its command line: list the registered types, or play a map.
#pragma once

#include "CoreTypes.h"

struct FLaunch
{
	// The whole run; returns the process exit code (0 on success).
	static int32 Run(int ArgC, const char* const* ArgV);
};
