// Small helpers the content suites share: loading a test project with the loader's own message
// on failure, and a world that is destroyed when the test ends.
#pragma once

#include "ContentProject.h"
#include "ContentTestProject.h"
#include "CoreMinimal.h"
#include "Engine/World.h"

#include <gtest/gtest.h>

inline ::testing::AssertionResult LoadContentProject(const FString& Folder, FContentProject& OutProject)
{
	FContentError Error;
	if (!FContentProject::Load(Folder, OutProject, Error))
	{
		return ::testing::AssertionFailure() << Error.ToString().GetStdString();
	}
	return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult LoadContentProject(FContentTestProject& Files, FContentProject& OutProject)
{
	return LoadContentProject(Files.Write(), OutProject);
}

class FContentTestWorld
{
public:
	FContentTestWorld() : World(UWorld::CreateWorld()) {}
	~FContentTestWorld() { World->DestroyWorld(); }
	FContentTestWorld(const FContentTestWorld&) = delete;
	FContentTestWorld& operator=(const FContentTestWorld&) = delete;

	UWorld& operator*() const { return *World; }
	UWorld* operator->() const { return World; }
	UWorld* Get() const { return World; }

private:
	UWorld* World;
};
