// The content test program: the object system starts as the executable starts it (every queued
// registration processed, then the game module loaded by name), so that the shipped content
// finds the game's classes.
#include "CoreMinimal.h"
#include "Modules/ModuleManager.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
	::testing::InitGoogleTest(&argc, argv);
	ProcessNewlyLoadedUObjects();
	if (!FModuleManager::Get().LoadModule(FName(TEXT("OrbitRunner"))))
	{
		return 1;
	}
	const int Result = RUN_ALL_TESTS();
	FModuleManager::Get().UnloadModulesAtShutdown();
	return Result;
}
