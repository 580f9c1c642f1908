// A program declared the way the game's primary source declares itself: the module registers,
// the project name is set, and every global allocation form goes through FMemory.
#include "CoreMinimal.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

// The quoted string is what GInternalProjectName must hold. The second argument is the name
// LoadModule looks up, and it also completes the name of the empty link function called in the
// first test.
IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, CorePrimaryTestGame, "CorePrimaryTestGame");

namespace
{
	TEST(PrimaryGameModule, RegistersTheModuleAndNamesTheProject)
	{
		EXPECT_STREQ(GInternalProjectName, "CorePrimaryTestGame");
		IModuleInterface* Module = FModuleManager::Get().LoadModule(FName(TEXT("CorePrimaryTestGame")));
		ASSERT_NE(Module, nullptr);
		EXPECT_TRUE(Module->IsGameModule());
		// Loading a second time must return the same object, not build another.
		EXPECT_EQ(FModuleManager::Get().LoadModule(FName(TEXT("CorePrimaryTestGame"))), Module);
		// There is nothing to check after this call: if the macro did not define the function, the
		// program would not link.
		EmptyLinkFunctionForStaticInitializationCorePrimaryTestGame();
	}

	TEST(PrimaryGameModule, DebuggerHookPointsAtTheNameTable)
	{
		ASSERT_EQ(GDebuggerNameTableHook, FName::GetNameTableForDebuggerVisualizers());
		const FName Name(TEXT("SeenByTheDebugger"));
		// This bound check is fatal so that the next line cannot index Entries past Num.
		ASSERT_LT(Name.GetDisplayIndex(), GDebuggerNameTableHook->Num);
		EXPECT_STREQ(GDebuggerNameTableHook->Entries[Name.GetDisplayIndex()], "SeenByTheDebugger");
	}

	struct alignas(64) FOverAligned
	{
		float Values[16];
	};

	TEST(PrimaryGameModule, EveryGlobalAllocationFormGoesThroughFMemory)
	{
		uint64 Count = FMemory::GetAllocationCount();
		// Count moves up to the current total after each check, so one wrong form does not fail
		// those after it. The deletes run between checks, so freeing must not raise the count.
		auto ExpectOneMore = [&Count](const char* Form) {
			EXPECT_EQ(FMemory::GetAllocationCount(), Count + 1) << Form;
			Count = FMemory::GetAllocationCount();
		};

		int32* Single = new int32(5);
		ExpectOneMore("new");
		delete Single;
		int32* Many = new int32[10];
		ExpectOneMore("new[]");
		delete[] Many;
		int32* NoThrow = new (std::nothrow) int32(1);
		ExpectOneMore("nothrow new");
		delete NoThrow;
		int32* NoThrowMany = new (std::nothrow) int32[4];
		ExpectOneMore("nothrow new[]");
		delete[] NoThrowMany;

		// A 64-byte alignment is above what plain operator new promises, so the compiler picks the
		// overloads that take an alignment.
		FOverAligned* Aligned = new FOverAligned();
		ExpectOneMore("aligned new");
		EXPECT_EQ(reinterpret_cast<UPTRINT>(Aligned) % 64, 0u);
		delete Aligned;
		FOverAligned* AlignedMany = new FOverAligned[3];
		ExpectOneMore("aligned new[]");
		EXPECT_EQ(reinterpret_cast<UPTRINT>(AlignedMany) % 64, 0u);
		delete[] AlignedMany;
		FOverAligned* AlignedNoThrow = new (std::nothrow) FOverAligned();
		ExpectOneMore("aligned nothrow new");
		EXPECT_EQ(reinterpret_cast<UPTRINT>(AlignedNoThrow) % 64, 0u);
		delete AlignedNoThrow;

		// The standard library's allocations are the program's too.
		std::vector<int32> Vector(100);
		ExpectOneMore("std::vector");
		auto Shared = std::make_shared<std::string>(200, 'x');
		// At least two allocations are expected, the shared block and the 200-character buffer, so
		// only growth is checked.
		EXPECT_GT(FMemory::GetAllocationCount(), Count) << "std::make_shared";
	}

	TEST(PrimaryGameModule, ModuleObjectsComeFromTheGlobalAllocator)
	{
		// The registrant's initializer uses operator new, which here is FMemory.
		FModuleManager::Get().UnloadModulesAtShutdown();
		// The count is read after unloading. A module still loaded would simply be handed back,
		// with no new object to allocate.
		const uint64 Before = FMemory::GetAllocationCount();
		ASSERT_NE(FModuleManager::Get().LoadModule(FName(TEXT("CorePrimaryTestGame"))), nullptr);
		EXPECT_GT(FMemory::GetAllocationCount(), Before);
		FModuleManager::Get().UnloadModulesAtShutdown();
		EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(FName(TEXT("CorePrimaryTestGame"))));
	}
}
