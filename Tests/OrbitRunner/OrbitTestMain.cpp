// The game test program: starts the object system as the executable does (every queued
// registration processed, then the game module loaded by name) before the suites run.
#include "CoreMinimal.h"
#include "Modules/ModuleManager.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
	::testing::InitGoogleTest(&argc, argv);
	ProcessNewlyLoadedUObjects();
	const int Result = RUN_ALL_TESTS();
	FModuleManager::Get().UnloadModulesAtShutdown();
	return Result;
}
