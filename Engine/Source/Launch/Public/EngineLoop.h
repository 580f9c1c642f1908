// The engine's life in the executable: start-up (the reflected types queued by static
// initialisation are built, then the project's game module is loaded by name) and shut-down.
// The project name comes from the primary game module linked in, never from here.
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"

class FEngineLoop
{
public:
	FEngineLoop() = default;
	~FEngineLoop();
	FEngineLoop(const FEngineLoop&) = delete;
	FEngineLoop& operator=(const FEngineLoop&) = delete;

	// Builds the queued classes, structs and packages, then loads the project's game module.
	// False, with a logged error, when the executable has no primary game module or its module
	// cannot be loaded.
	bool PreInit();

	// Frees what is left: a last garbage collection, then the modules' shut-down. Runs once;
	// the destructor runs it if nobody did.
	void Exit();

	// The project (and game module) name the primary game module declared.
	static FString GetProjectName();
	// "/Script/<Project>".
	static FString GetScriptPackageName();

private:
	bool bInitialized = false;
	bool bExited = false;
};
