// How important a log line is; a category shows lines up to its verbosity.
#pragma once

#include "CoreTypes.h"

namespace ELogVerbosity
{
	enum Type : uint8
	{
		NoLogging = 0,
		// Logged, then the program stops.
		Fatal,
		Error,
		Warning,
		Display,
		Log,
		Verbose,
		VeryVerbose,
		All = VeryVerbose,
	};

	// "Fatal", "Error", "Warning", "Display", "Log", "Verbose", "VeryVerbose" ("NoLogging").
	const TCHAR* ToString(Type Verbosity);
}
