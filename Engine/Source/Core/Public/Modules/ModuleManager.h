// FModuleManager: finds, starts and shuts down the code modules linked into the executable.
//
// Every module is linked statically. Its primary source declares it with IMPLEMENT_MODULE (or
// the game variants), whose static registrant records an initializer under the module's name
// before main runs; LoadModule later calls it by name.
#pragma once

#include "Containers/Array.h"
#include "Containers/Map.h"
#include "CoreTypes.h"
#include "Delegates/Delegate.h"
#include "HAL/UnrealMemory.h"
#include "Logging/LogMacros.h"
#include "Misc/CoreGlobals.h"
#include "Modules/ModuleInterface.h"
#include "UObject/NameTypes.h"

#include <cstddef>
#include <new>

DECLARE_LOG_CATEGORY_EXTERN(LogModuleManager, Log, All);

// Makes a module object; the manager owns what it returns.
using FInitializeStaticallyLinkedModule = TDelegate<IModuleInterface*()>;

// A module with nothing to do at start-up or shut-down.
class FDefaultModuleImpl : public IModuleInterface
{
};

// A game module with nothing to do at start-up or shut-down.
class FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
	bool IsGameModule() const override { return true; }
};

class FModuleManager
{
public:
	// Created on first use (also from static initialisers) and never destroyed: modules are
	// unloaded by UnloadModulesAtShutdown, not by static destruction.
	static FModuleManager& Get();

	FModuleManager(const FModuleManager&) = delete;
	FModuleManager& operator=(const FModuleManager&) = delete;

	// Adds (or replaces) the initializer of a statically linked module.
	void RegisterStaticallyLinkedModule(const FName InModuleName, const FInitializeStaticallyLinkedModule& InInitializer);

	// The loaded module, loading it first if needed: its initializer runs once, the manager
	// keeps the object and calls StartupModule. Null, with a warning, when no initializer is
	// registered under the name (or it is unbound, or it made no module).
	IModuleInterface* LoadModule(const FName InModuleName);
	bool IsModuleLoaded(const FName InModuleName) const;
	// The loaded module, or null; never loads.
	IModuleInterface* GetModule(const FName InModuleName) const;
	int32 GetModuleCount() const { return LoadedModules.Num(); }

	// At exit: every loaded module that supports automatic shutdown gets PreUnloadCallback,
	// then ShutdownModule, and is deleted, in reverse load order. Others stay loaded.
	void UnloadModulesAtShutdown();

	// Module name -> initializer, filled by the registrants at static initialisation.
	TMap<FName, FInitializeStaticallyLinkedModule> StaticallyLinkedModuleInitializers;

private:
	FModuleManager() = default;

	struct FModuleInfo
	{
		FName Name;
		IModuleInterface* Module = nullptr;
	};
	int32 FindLoadedModule(const FName InModuleName) const;

	// In load order.
	TArray<FModuleInfo> LoadedModules;
};

// Registers ModuleClass under a name when constructed; one static instance per module.
template <class ModuleClass>
class FStaticallyLinkedModuleRegistrant
{
public:
	explicit FStaticallyLinkedModuleRegistrant(const ANSICHAR* InModuleName)
	{
		FInitializeStaticallyLinkedModule InitializerDelegate =
			FInitializeStaticallyLinkedModule::CreateRaw(this, &FStaticallyLinkedModuleRegistrant<ModuleClass>::InitializeModule);
		FModuleManager::Get().RegisterStaticallyLinkedModule(FName(InModuleName), InitializerDelegate);
	}

	IModuleInterface* InitializeModule()
	{
		return new ModuleClass();
	}
};

#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName) \
	static FStaticallyLinkedModuleRegistrant<ModuleImplClass> ModuleRegistrant##ModuleName(#ModuleName); \
	void EmptyLinkFunctionForStaticInitialization##ModuleName() {}

#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)

// The executable's global allocation and release operators, forwarding to FMemory, so that
// everything the program allocates is counted (and could be tracked) in one place.
#define ORBIT_IMPLEMENT_GLOBAL_ALLOCATION_OPERATORS \
	void* operator new(std::size_t Size) { return FMemory::Malloc(Size); } \
	void* operator new[](std::size_t Size) { return FMemory::Malloc(Size); } \
	void* operator new(std::size_t Size, const std::nothrow_t&) noexcept { return FMemory::Malloc(Size); } \
	void* operator new[](std::size_t Size, const std::nothrow_t&) noexcept { return FMemory::Malloc(Size); } \
	void* operator new(std::size_t Size, std::align_val_t Alignment) { return FMemory::Malloc(Size, static_cast<uint32>(Alignment)); } \
	void* operator new[](std::size_t Size, std::align_val_t Alignment) { return FMemory::Malloc(Size, static_cast<uint32>(Alignment)); } \
	void* operator new(std::size_t Size, std::align_val_t Alignment, const std::nothrow_t&) noexcept { return FMemory::Malloc(Size, static_cast<uint32>(Alignment)); } \
	void* operator new[](std::size_t Size, std::align_val_t Alignment, const std::nothrow_t&) noexcept { return FMemory::Malloc(Size, static_cast<uint32>(Alignment)); } \
	void operator delete(void* Ptr) noexcept { FMemory::Free(Ptr); } \
	void operator delete[](void* Ptr) noexcept { FMemory::Free(Ptr); } \
	void operator delete(void* Ptr, const std::nothrow_t&) noexcept { FMemory::Free(Ptr); } \
	void operator delete[](void* Ptr, const std::nothrow_t&) noexcept { FMemory::Free(Ptr); } \
	void operator delete(void* Ptr, std::size_t) noexcept { FMemory::Free(Ptr); } \
	void operator delete[](void* Ptr, std::size_t) noexcept { FMemory::Free(Ptr); } \
	void operator delete(void* Ptr, std::align_val_t) noexcept { FMemory::Free(Ptr); } \
	void operator delete[](void* Ptr, std::align_val_t) noexcept { FMemory::Free(Ptr); } \
	void operator delete(void* Ptr, std::size_t, std::align_val_t) noexcept { FMemory::Free(Ptr); } \
	void operator delete[](void* Ptr, std::size_t, std::align_val_t) noexcept { FMemory::Free(Ptr); } \
	void operator delete(void* Ptr, std::align_val_t, const std::nothrow_t&) noexcept { FMemory::Free(Ptr); } \
	void operator delete[](void* Ptr, std::align_val_t, const std::nothrow_t&) noexcept { FMemory::Free(Ptr); }

// For debugger visualisers of the primary game module: points at the name table's entries
// (FNameDebugView: an array of NUL-terminated strings indexed by an FName's display index, and
// its length), so a debugger can show FName values as text.
extern const FNameDebugView* GDebuggerNameTableHook;

// The project's one primary game module. Besides what IMPLEMENT_GAME_MODULE does, it defines
// the executable's global allocation operators, the debugger hook, and sets the project name;
// so it appears once per executable, in the game module's primary source.
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName) \
	IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) \
	ORBIT_IMPLEMENT_GLOBAL_ALLOCATION_OPERATORS \
	const FNameDebugView* GDebuggerNameTableHook = FName::GetNameTableForDebuggerVisualizers(); \
	static FAutoSetProjectName AutoSetProjectName##ModuleName(TEXT(GameName));
