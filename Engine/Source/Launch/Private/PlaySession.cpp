// The headless play: start, fixed-step frames, end.
#include "PlaySession.h"

#include "Engine/World.h"
#include "LaunchOutput.h"
#include "Math/UnrealMathUtility.h"
#include "PlayAccount.h"

#include <filesystem>

#ifndef ORBIT_PROJECT_DIR
#error "The build names the project folder (ORBIT_PROJECT_DIR)"
#endif

FPlaySession::FPlaySession(const FLaunchOptions& InOptions)
	: Options(InOptions)
{
}

// Ends a play that is still open; after an explicit Finish, World is null and this does nothing.
FPlaySession::~FPlaySession()
{
	Finish();
}

FString FPlaySession::GetDefaultProjectDir()
{
	return FString(TEXT(ORBIT_PROJECT_DIR));
}

// bNoInput wins even when InputFile is set. Otherwise a file that was asked for must load, while a
// missing demo file only means a play without input.
bool FPlaySession::LoadInput(const FString& ProjectDir)
{
	if (Options.bNoInput)
	{
		return true;
	}
	FString Path = Options.InputFile;
	if (Path.IsEmpty())
	{
		const std::filesystem::path Demo = std::filesystem::path(ProjectDir.GetStdString()) / DemoInputPath;
		// Only the default path is tested for existence. A demo file that exists but does not
		// parse still fails the start.
		if (!std::filesystem::exists(Demo))
		{
			UE_LOG(LogLaunch, Display, TEXT("No demo input at %s: playing without input"), DemoInputPath);
			return true;
		}
		Path = FString(Demo.string());
	}
	FString Error;
	if (!FInputTimeline::LoadFile(Path, Timeline, Error))
	{
		UE_LOG(LogLaunch, Error, TEXT("%s"), *Error);
		return false;
	}
	// Timeline keeps its events after they are handed over, because Start reads their count for
	// its log line.
	for (const FInputTimelineEvent& Event : Timeline.Events)
	{
		InputSource.AddEvent(Event.Time, Event.Key, Event.bDown ? IE_Pressed : IE_Released);
	}
	return true;
}

// Whatever can fail without a world is done first. A false return leaves World null, so Run and
// Finish then do nothing.
bool FPlaySession::Start()
{
	const FString ProjectDir = Options.ProjectDir.IsEmpty() ? GetDefaultProjectDir() : Options.ProjectDir;

	// Every draw of the play comes from this one generator.
	FMath::SRand(Options.Seed);

	FContentError ContentError;
	if (!FContentProject::Load(ProjectDir, Project, ContentError))
	{
		UE_LOG(LogLaunch, Error, TEXT("%s"), *ContentError.ToString());
		return false;
	}
	FString Error;
	// The full path opens the file; the relative one names it in error messages.
	const FString ReportFile = FString((std::filesystem::path(ProjectDir.GetStdString()) / ReportConfigPath).string());
	if (!ReportConfig.LoadFile(ReportFile, FString(ReportConfigPath), Error))
	{
		UE_LOG(LogLaunch, Error, TEXT("%s"), *Error);
		return false;
	}
	if (!LoadInput(ProjectDir))
	{
		return false;
	}
	// Checked before anything is said about the play, so a mistyped map never looks as if it
	// had begun.
	const FString MapPath = Options.MapName.IsEmpty() ? Project.GetDefaultMapPath() : Options.MapName;
	if (!Project.FindMap(MapPath))
	{
		UE_LOG(LogLaunch, Error, TEXT("--map: expected the asset path of a map in %s/Content, such as the default \"%s\", found \"%s\""),
			*ProjectDir, *Project.GetDefaultMapPath(), *MapPath);
		return false;
	}

	World = UWorld::CreateWorld(FName(TEXT("PlayWorld")));
	// The world is given a pointer to a member of this session, so each way out clears it before
	// destroying the world.
	World->SetInputSource(&InputSource);
	Account = std::make_unique<FPlayAccount>(*World, ReportConfig);

	UE_LOG(LogPlay, Display, TEXT("Playing %s for %.3f s at %.6f s a frame, seed %d, %s"), *MapPath, Options.Seconds,
		Options.FixedDeltaSeconds, Options.Seed,
		Timeline.Events.Num() > 0 ? *FString::Printf(TEXT("%d scripted key events"), Timeline.Events.Num())
								   : TEXT("no scripted input"));

	// The start of play spans both opening the map and BeginPlay; it is closed only when the map
	// has opened.
	Account->BeginStartOfPlay();
	if (!Project.OpenMap(*World, Options.MapName, ContentError))
	{
		UE_LOG(LogLaunch, Error, TEXT("%s"), *ContentError.ToString());
		// Nothing of a map that did not open is reported.
		Account.reset();
		World->SetInputSource(nullptr);
		World->DestroyWorld();
		World = nullptr;
		return false;
	}
	World->BeginPlay();
	Account->EndStartOfPlay();
	return true;
}

void FPlaySession::Run()
{
	if (!World)
	{
		return;
	}
	const int64 Frames = Options.GetFrameCount();
	// The world steps in float, while the account's time is computed in double. At 1/60 s a frame,
	// the pass with Frame = 59 is stamped 60 * 1/60 = 1 s.
	const float DeltaSeconds = static_cast<float>(Options.FixedDeltaSeconds);
	for (int64 Frame = 0; Frame < Frames; ++Frame)
	{
		// Stamped with the world's time after the frame's step, the time gameplay sees in it;
		// from the frame count, so long runs do not drift.
		Account->SetTime(static_cast<double>(Frame + 1) * Options.FixedDeltaSeconds);
		World->Tick(DeltaSeconds);
		Account->EndFrame();
		++FramesRun;
	}
}

// May be called repeatedly: the first call clears World and later ones return at once. The account
// is completed and released first, because it was built on the world destroyed below.
void FPlaySession::Finish()
{
	if (!World)
	{
		return;
	}
	Account->Finish(FramesRun, Options.FixedDeltaSeconds);
	Account.reset();
	World->SetInputSource(nullptr);
	World->DestroyWorld();
	World = nullptr;
}
