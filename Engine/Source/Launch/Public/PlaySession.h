// One headless play of a map: the project's configuration and content, the map, the game
// mode's start of play, frames at a fixed frame time, and the account of what happened. The
// same options, seed and input always give the same play: the frame time is fixed, the only
// random source is seeded here, and nothing in the loop reads a clock.
#pragma once

#include "ContentProject.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "InputTimeline.h"
#include "Input/ScriptedInputSource.h"
#include "LaunchOptions.h"
#include "PlayReportConfig.h"

#include <memory>

class FPlayAccount;
class UWorld;

class FPlaySession
{
public:
	explicit FPlaySession(const FLaunchOptions& InOptions);
	~FPlaySession();
	FPlaySession(const FPlaySession&) = delete;
	FPlaySession& operator=(const FPlaySession&) = delete;

	// Reads everything the play needs and begins play. False, with the error logged, when a
	// file of the project or the input timeline is wrong; nothing is left half set up.
	bool Start();

	// Runs every frame of the play.
	void Run();

	// Writes the end of the account and takes the world down.
	void Finish();

	int64 GetFramesRun() const { return FramesRun; }

	// Relative paths inside a project, by convention.
	static constexpr const TCHAR* ReportConfigPath = TEXT("Config/Report.json");
	static constexpr const TCHAR* DemoInputPath = TEXT("Demo/DemoInput.json");

	// The folder the executable was built from, which holds Config/ and Content/.
	static FString GetDefaultProjectDir();

private:
	bool LoadInput(const FString& ProjectDir);

	FLaunchOptions Options;
	FContentProject Project;
	FPlayReportConfig ReportConfig;
	FInputTimeline Timeline;
	FScriptedInputSource InputSource;
	UWorld* World = nullptr;
	std::unique_ptr<FPlayAccount> Account;
	int64 FramesRun = 0;
};
