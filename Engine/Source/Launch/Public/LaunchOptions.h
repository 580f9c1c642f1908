// The executable's command line: what to run and how. Parsing never runs the engine, so a bad
// command line is reported before anything is loaded.
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"

#include <iosfwd>

struct FLaunchOptions
{
	// Print the registered types of the project's script package and stop.
	bool bListTypes = false;

	// Empty: the map the project's configuration names as its default.
	FString MapName;

	// Simulated seconds to play; the run takes as many fixed frames as it needs to reach them.
	double Seconds = 60.0;
	double FixedDeltaSeconds = 1.0 / 60.0;

	// Seeds the random source every gameplay draw goes through (FMath::SRand).
	int32 Seed = 1;

	// The scripted input timeline. Empty: the project's demo timeline, unless bNoInput.
	FString InputFile;
	bool bNoInput = false;

	// Also write every log line of the run to this file (the account included).
	FString LogFile;

	// Only errors reach the console.
	bool bQuiet = false;

	// The folder holding Config/ and Content/. Empty: the project the executable was built from.
	FString ProjectDir;

	// Frames needed to cover Seconds at FixedDeltaSeconds (the last one may end past Seconds).
	int64 GetFrameCount() const;
};

struct FLaunchCommandLine
{
	// A run longer than this many frames is refused rather than left to spin for hours.
	static constexpr int64 MaxFrames = 100000000;

	// Parses argv. On success fills Options and returns true. Otherwise prints the usage (for
	// --help, to Out) or the error (to Err), sets OutExitCode (0 for --help) and returns false.
	static bool Parse(int ArgC, const char* const* ArgV, FLaunchOptions& Options, int32& OutExitCode,
		std::ostream& Out, std::ostream& Err);
};
