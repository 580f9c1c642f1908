// Start-up and shut-down of the engine in the executable.
#include "EngineLoop.h"

#include "LaunchOutput.h"
#include "Misc/CoreGlobals.h"
#include "Modules/ModuleManager.h"
#include "UObject/GarbageCollection.h"
#include "UObject/UObjectGlobals.h"

FEngineLoop::~FEngineLoop()
{
	Exit();
}

FString FEngineLoop::GetProjectName()
{
	return FString(GInternalProjectName ? GInternalProjectName : TEXT(""));
}

FString FEngineLoop::GetScriptPackageName()
{
	return FString(TEXT("/Script/")) + GetProjectName();
}

bool FEngineLoop::PreInit()
{
	// Static initialisation only queued the types; from here on they exist as class objects.
	ProcessNewlyLoadedUObjects();
	bInitialized = true;

	const FString ProjectName = GetProjectName();
	if (ProjectName.IsEmpty())
	{
		UE_LOG(LogLaunch, Error, TEXT("This executable has no primary game module, so there is no project to run"));
		return false;
	}
	if (!FModuleManager::Get().LoadModule(FName(*ProjectName)))
	{
		UE_LOG(LogLaunch, Error, TEXT("The game module \"%s\" could not be loaded"), *ProjectName);
		return false;
	}
	return true;
}

void FEngineLoop::Exit()
{
	if (!bInitialized || bExited)
	{
		return;
	}
	bExited = true;
	CollectGarbage();
	FModuleManager::Get().UnloadModulesAtShutdown();
}
