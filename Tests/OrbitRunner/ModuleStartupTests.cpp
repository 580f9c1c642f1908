// Start-up of the game module: found by name through the module manager, the project's primary
// game module, and its registrations built before the first test runs.
#include "CoreMinimal.h"
#include "Misc/CoreGlobals.h"
#include "Modules/ModuleManager.h"
#include "UObject/Class.h"
#include "UObject/UECodeGen.h"
#include "UObject/UObjectGlobals.h"
#include "BaseHazardObject.h"

#include <gtest/gtest.h>

#include <string>

TEST(ModuleStartup, GameModuleIsFoundByNameAndIsTheDefaultGameModule)
{
	FModuleManager& Manager = FModuleManager::Get();
	ASSERT_NE(Manager.StaticallyLinkedModuleInitializers.Find(FName(TEXT("OrbitRunner"))), nullptr);

	IModuleInterface* Module = Manager.LoadModule(FName(TEXT("OrbitRunner")));
	ASSERT_NE(Module, nullptr);
	EXPECT_TRUE(Manager.IsModuleLoaded(FName(TEXT("OrbitRunner"))));
	EXPECT_TRUE(Module->IsGameModule());
	EXPECT_TRUE(Module->SupportsDynamicReloading());
	EXPECT_TRUE(Module->SupportsAutomaticShutdown());
	// Loading again hands back the module already made.
	EXPECT_EQ(Manager.LoadModule(FName(TEXT("OrbitRunner"))), Module);
	EXPECT_EQ(Manager.GetModule(FName(TEXT("OrbitRunner"))), Module);
}

TEST(ModuleStartup, PrimaryModuleNamesTheProject)
{
	ASSERT_NE(GInternalProjectName, nullptr);
	EXPECT_EQ(std::string(GInternalProjectName), "OrbitRunner");
}

TEST(ModuleStartup, PrimaryModuleRoutesGlobalAllocationThroughTheEngineAllocator)
{
	const uint64 Before = FMemory::GetAllocationCount();
	int32* Value = new int32(7);
	const uint64 After = FMemory::GetAllocationCount();
	delete Value;
	EXPECT_EQ(After, Before + 1);
}

TEST(ModuleStartup, ClassesAreBuiltWithDefaultObjectsOnceStartUpIsDone)
{
	UClass* Class = ABaseHazardObject::StaticClass();
	ASSERT_NE(Class, nullptr);
	EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_Constructed));
	EXPECT_NE(Class->GetDefaultObject(false), nullptr);
	EXPECT_EQ(FindClassByName(TEXT("BaseHazardObject")), Class);

	// A builder run again after start-up builds nothing new.
	ASSERT_NE(Class->ClassParams, nullptr);
	UClass* Rebuilt = Class;
	UECodeGen_Private::ConstructUClass(Rebuilt, *Class->ClassParams);
	EXPECT_EQ(Rebuilt, Class);
	EXPECT_EQ(Class->GetOwnProperties().Num(), 4);
	EXPECT_EQ(Class->GetFunctionMap().Num(), 1);
}
