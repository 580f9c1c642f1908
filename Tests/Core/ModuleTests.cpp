// The module manager: registration by static registrants, loading once, missing modules and
// shutdown order.
#include "CoreMinimal.h"
#include "Logging/LogCapture.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
	// What the modules below did, in order.
	std::string GModuleEvents;

	// A module that writes each lifecycle step to GModuleEvents with its label, so a test can
	// compare the order across several modules as one string.
	class FTrackedModule : public IModuleInterface
	{
	public:
		// These counters are shared by all tracked modules, derived ones included, and are never
		// reset. Tests therefore compare them with a value read beforehand.
		static inline int32 Constructed = 0;
		static inline int32 Destroyed = 0;
		explicit FTrackedModule(const char* InLabel = "tracked") : Label(InLabel) { ++Constructed; }
		// Logging the deletion separately shows that a module is shut down before it is destroyed,
		// and that the manager really deletes it.
		~FTrackedModule() override { ++Destroyed; GModuleEvents += std::string("delete:") + Label + ";"; }
		void StartupModule() override { GModuleEvents += std::string("startup:") + Label + ";"; }
		void PreUnloadCallback() override { GModuleEvents += std::string("preunload:") + Label + ";"; }
		void ShutdownModule() override { GModuleEvents += std::string("shutdown:") + Label + ";"; }

	private:
		// Only the pointer is kept and the destructor still reads it, so the text must outlive the
		// module. The string literals passed here do.
		const char* Label;
	};

	// A type of its own lets the load test confirm by dynamic_cast that the registered class was
	// created. It keeps the default label "tracked".
	class FCoreTestModule : public FTrackedModule
	{
	};

	class FStubbornModule : public FTrackedModule
	{
	public:
		FStubbornModule() : FTrackedModule("stubborn") {}
		// Returning false takes the module out of UnloadModulesAtShutdown, so it stays loaded.
		bool SupportsAutomaticShutdown() override { return false; }
	};
}

// Registered at static initialisation, as a game module's primary source does it.
IMPLEMENT_MODULE(FCoreTestModule, CoreTestModule)
IMPLEMENT_GAME_MODULE(FDefaultGameModuleImpl, CoreTestGameModule)

namespace
{
	// Nothing in this test registers a module. The entries come from the two IMPLEMENT macros
	// above, whose static objects run before main.
	TEST(ModuleManager, RegistrantAddsItsInitializerBeforeMain)
	{
		const FInitializeStaticallyLinkedModule* Initializer =
			FModuleManager::Get().StaticallyLinkedModuleInitializers.Find(FName(TEXT("CoreTestModule")));
		ASSERT_NE(Initializer, nullptr);
		EXPECT_TRUE(Initializer->IsBound());
		EXPECT_TRUE(FModuleManager::Get().StaticallyLinkedModuleInitializers.Contains(FName(TEXT("CoreTestGameModule"))));
		// Each call must return the same manager, otherwise static registrants and later loads
		// would use different tables.
		EXPECT_EQ(&FModuleManager::Get(), &FModuleManager::Get());
	}

	TEST(ModuleManager, LoadModuleInitializesOnceAndKeepsTheObject)
	{
		const int32 ConstructedBefore = FTrackedModule::Constructed;
		GModuleEvents.clear();
		FModuleManager& Manager = FModuleManager::Get();
		// Needs CoreTestModule not to be loaded yet; otherwise there would be no new object and no
		// startup event to check.
		IModuleInterface* First = Manager.LoadModule(FName(TEXT("CoreTestModule")));
		ASSERT_NE(First, nullptr);
		EXPECT_NE(dynamic_cast<FCoreTestModule*>(First), nullptr);
		// Module names are FNames, which ignore case, so this spelling finds the loaded module.
		// The same pointer, a single construction and a single startup event show that nothing ran
		// twice.
		EXPECT_EQ(Manager.LoadModule(FName(TEXT("coretestmodule"))), First);
		EXPECT_EQ(FTrackedModule::Constructed, ConstructedBefore + 1);
		EXPECT_EQ(GModuleEvents, "startup:tracked;");
		EXPECT_TRUE(Manager.IsModuleLoaded(FName(TEXT("CoreTestModule"))));
		EXPECT_EQ(Manager.GetModule(FName(TEXT("CoreTestModule"))), First);

		// This module comes from IMPLEMENT_GAME_MODULE with the default implementation, which
		// reports itself as a game module; the plain module loaded above does not.
		IModuleInterface* Game = Manager.LoadModule(FName(TEXT("CoreTestGameModule")));
		ASSERT_NE(Game, nullptr);
		EXPECT_TRUE(Game->IsGameModule());
		EXPECT_TRUE(Game->SupportsDynamicReloading());
		EXPECT_TRUE(Game->SupportsAutomaticShutdown());
		EXPECT_FALSE(First->IsGameModule());
	}

	TEST(ModuleManager, MissingModuleLogsAndReturnsNull)
	{
		FLogCapture Capture(true);
		FModuleManager& Manager = FModuleManager::Get();
		EXPECT_EQ(Manager.LoadModule(FName(TEXT("NoSuchModule"))), nullptr);
		EXPECT_FALSE(Manager.IsModuleLoaded(FName(TEXT("NoSuchModule"))));
		EXPECT_EQ(Manager.GetModule(FName(TEXT("NoSuchModule"))), nullptr);

		// An entry whose delegate is unbound counts as missing too.
		Manager.StaticallyLinkedModuleInitializers.Add(FName(TEXT("UnboundModule")), FInitializeStaticallyLinkedModule());
		EXPECT_EQ(Manager.LoadModule(FName(TEXT("UnboundModule"))), nullptr);

		// Each failed LoadModule logs one warning, so the unregistered name and the unbound entry
		// give two. IsModuleLoaded and GetModule must stay silent for a missing module.
		ASSERT_EQ(Capture.GetEntries().Num(), 2);
		EXPECT_STREQ(*Capture.GetLines()[0],
			"LogModuleManager: Warning: ModuleManager: Module 'NoSuchModule' not found - its StaticallyLinkedModuleInitializers function is null.");
		EXPECT_STREQ(*Capture.GetEntries()[1].Text,
			"ModuleManager: Module 'UnboundModule' not found - its StaticallyLinkedModuleInitializers function is null.");
		EXPECT_EQ(Capture.GetEntries()[1].Verbosity, ELogVerbosity::Warning);
		EXPECT_EQ(Capture.GetEntries()[1].Category, FName(TEXT("LogModuleManager")));
		// The manager is shared by all tests, so the extra entry is taken out again.
		Manager.StaticallyLinkedModuleInitializers.Remove(FName(TEXT("UnboundModule")));
	}

	TEST(ModuleManager, InitializerThatMakesNothingLoadsNothing)
	{
		FLogCapture Capture(true);
		FModuleManager& Manager = FModuleManager::Get();
		Manager.RegisterStaticallyLinkedModule(FName(TEXT("EmptyModule")),
			FInitializeStaticallyLinkedModule::CreateLambda([]() -> IModuleInterface* { return nullptr; }));
		// Here the delegate is bound and runs, but returns null. That is reported with a different
		// message from a missing initializer, and the name must not be recorded as loaded.
		EXPECT_EQ(Manager.LoadModule(FName(TEXT("EmptyModule"))), nullptr);
		EXPECT_FALSE(Manager.IsModuleLoaded(FName(TEXT("EmptyModule"))));
		EXPECT_TRUE(Capture.ContainsLine(TEXT("Module 'EmptyModule' could not be loaded")));
		Manager.StaticallyLinkedModuleInitializers.Remove(FName(TEXT("EmptyModule")));
	}

	TEST(ModuleManager, ShutdownGoesInReverseLoadOrderAndSkipsStubbornModules)
	{
		FModuleManager& Manager = FModuleManager::Get();
		// Start from nothing loaded by the earlier tests.
		Manager.UnloadModulesAtShutdown();
		// Any module still loaded would add its own events to the string compared below, so the
		// test stops here if one remains.
		ASSERT_EQ(Manager.GetModuleCount(), 0);

		Manager.RegisterStaticallyLinkedModule(FName(TEXT("ShutdownA")),
			FInitializeStaticallyLinkedModule::CreateLambda([]() -> IModuleInterface* { return new FTrackedModule("A"); }));
		Manager.RegisterStaticallyLinkedModule(FName(TEXT("ShutdownStubborn")),
			FInitializeStaticallyLinkedModule::CreateLambda([]() -> IModuleInterface* { return new FStubbornModule(); }));
		Manager.RegisterStaticallyLinkedModule(FName(TEXT("ShutdownB")),
			FInitializeStaticallyLinkedModule::CreateLambda([]() -> IModuleInterface* { return new FTrackedModule("B"); }));
		// Load order is what shutdown reverses: A, then the stubborn module, then B. The lambdas
		// return objects made with new, which the manager then owns and deletes.
		ASSERT_NE(Manager.LoadModule(FName(TEXT("ShutdownA"))), nullptr);
		ASSERT_NE(Manager.LoadModule(FName(TEXT("ShutdownStubborn"))), nullptr);
		ASSERT_NE(Manager.LoadModule(FName(TEXT("ShutdownB"))), nullptr);

		// Drops the startup events of the three loads, so the string holds only what shutdown
		// does.
		GModuleEvents.clear();
		const int32 DestroyedBefore = FTrackedModule::Destroyed;
		Manager.UnloadModulesAtShutdown();
		// Shutdown makes two passes, both in reverse load order. First every module taking part
		// gets its pre-unload call, while all of them still exist; then each is shut down and
		// deleted before the next. The stubborn module, loaded between A and B, appears in neither
		// pass.
		EXPECT_EQ(GModuleEvents, "preunload:B;preunload:A;shutdown:B;delete:B;shutdown:A;delete:A;");
		EXPECT_EQ(FTrackedModule::Destroyed, DestroyedBefore + 2);
		EXPECT_FALSE(Manager.IsModuleLoaded(FName(TEXT("ShutdownA"))));
		EXPECT_TRUE(Manager.IsModuleLoaded(FName(TEXT("ShutdownStubborn"))));

		// Loading again after an unload makes a fresh module.
		IModuleInterface* Again = Manager.LoadModule(FName(TEXT("ShutdownA")));
		// Unloading removes the module object but not its registration, so the same initializer
		// can run again.
		ASSERT_NE(Again, nullptr);
		EXPECT_TRUE(Manager.IsModuleLoaded(FName(TEXT("ShutdownA"))));
	}
}
