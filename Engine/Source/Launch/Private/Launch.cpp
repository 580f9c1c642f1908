// The run as the command line asks for it.
#include "Launch.h"

#include "EngineLoop.h"
#include "LaunchOptions.h"
#include "LaunchOutput.h"
#include "PlaySession.h"
#include "TypeListing.h"

#include <chrono>
#include <cstdio>
#include <iostream>

int32 FLaunch::Run(int ArgC, const char* const* ArgV)
{
	FLaunchOptions Options;
	int32 ExitCode = 0;
	if (!FLaunchCommandLine::Parse(ArgC, ArgV, Options, ExitCode, std::cout, std::cerr))
	{
		return ExitCode;
	}

	FScopedLaunchOutput Output(Options.bQuiet);
	if (!Options.LogFile.IsEmpty() && !Output.OpenLogFile(Options.LogFile))
	{
		return 1;
	}

	FEngineLoop EngineLoop;
	if (!EngineLoop.PreInit())
	{
		return 1;
	}

	if (Options.bListTypes)
	{
		const FString Listing = FTypeListing::DescribePackage(*FEngineLoop::GetScriptPackageName());
		std::fputs(*Listing, stdout);
		std::fflush(stdout);
		EngineLoop.Exit();
		return 0;
	}

	const auto WallStart = std::chrono::steady_clock::now();
	bool bPlayed = false;
	{
		FPlaySession Session(Options);
		if (Session.Start())
		{
			Session.Run();
			Session.Finish();
			bPlayed = true;
		}
	}
	const double WallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - WallStart).count();
	EngineLoop.Exit();
	if (!bPlayed)
	{
		return 1;
	}
	// The one figure that is not a property of the play, so it stays out of the log: two runs
	// with the same seed and input leave identical log files.
	Output.PrintToConsoleOnly(FString::Printf(TEXT("  wall time        %.3f s"), WallSeconds));
	return 0;
}
