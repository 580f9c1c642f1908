// The module manager: loading statically linked modules by name and unloading them at exit.
#include "Modules/ModuleManager.h"

#include <new>

// Creates modules on demand from registered initializers and keeps them in load order.
// Registration only stores an initializer; LoadModule runs it, records the module and starts it.
// UnloadModulesAtShutdown has to be called explicitly, because the manager itself is never
// destroyed.
DEFINE_LOG_CATEGORY(LogModuleManager);

FModuleManager& FModuleManager::Get()
{
	alignas(FModuleManager) static unsigned char Storage[sizeof(FModuleManager)];
	static FModuleManager* Instance = new (Storage) FModuleManager();
	return *Instance;
}

void FModuleManager::RegisterStaticallyLinkedModule(const FName InModuleName, const FInitializeStaticallyLinkedModule& InInitializer)
{
	StaticallyLinkedModuleInitializers.Add(InModuleName, InInitializer);
}

int32 FModuleManager::FindLoadedModule(const FName InModuleName) const
{
	return LoadedModules.IndexOfByPredicate([InModuleName](const FModuleInfo& Info) { return Info.Name == InModuleName; });
}

IModuleInterface* FModuleManager::LoadModule(const FName InModuleName)
{
	// Loading again returns the same object without a second StartupModule, even while that module
	// is still starting.
	if (IModuleInterface* Loaded = GetModule(InModuleName))
	{
		return Loaded;
	}

	const FInitializeStaticallyLinkedModule* Initializer = StaticallyLinkedModuleInitializers.Find(InModuleName);
	if (!Initializer || !Initializer->IsBound())
	{
		UE_LOG(LogModuleManager, Warning, TEXT("ModuleManager: Module '%s' not found - its StaticallyLinkedModuleInitializers function is null."), *InModuleName.ToString());
		return nullptr;
	}

	IModuleInterface* Module = Initializer->Execute();
	// Nothing has been recorded at this point, so a later call runs the initializer again.
	if (!Module)
	{
		UE_LOG(LogModuleManager, Warning, TEXT("ModuleManager: Module '%s' could not be loaded: its initializer made no module object."), *InModuleName.ToString());
		return nullptr;
	}

	// Recorded before start-up, so a module that looks itself up while starting finds itself.
	LoadedModules.Add(FModuleInfo{ InModuleName, Module });
	// Start-up may load further modules. They are recorded after this one, and so are shut down
	// before it.
	Module->StartupModule();
	return Module;
}

bool FModuleManager::IsModuleLoaded(const FName InModuleName) const
{
	return FindLoadedModule(InModuleName) != INDEX_NONE;
}

IModuleInterface* FModuleManager::GetModule(const FName InModuleName) const
{
	const int32 Index = FindLoadedModule(InModuleName);
	return Index != INDEX_NONE ? LoadedModules[Index].Module : nullptr;
}

void FModuleManager::UnloadModulesAtShutdown()
{
	TArray<FModuleInfo> ToUnload;
	// Walking backwards gives reverse load order and keeps RemoveAt from disturbing indices still
	// to come. If A, B and C were loaded and B declines automatic shutdown, ToUnload is C, A and B
	// stays loaded.
	for (int32 Index = LoadedModules.Num() - 1; Index >= 0; --Index)
	{
		if (LoadedModules[Index].Module->SupportsAutomaticShutdown())
		{
			ToUnload.Add(LoadedModules[Index]);
			// Taken off the list before any callback runs, so GetModule no longer finds a leaving
			// module.
			LoadedModules.RemoveAt(Index);
		}
	}
	// Every leaving module hears it is about to go before any of them shuts down.
	for (const FModuleInfo& Info : ToUnload)
	{
		Info.Module->PreUnloadCallback();
	}
	for (const FModuleInfo& Info : ToUnload)
	{
		Info.Module->ShutdownModule();
		// The manager owns what the initializer made. Each module is deleted before the next one
		// shuts down, so ShutdownModule must not use a leaving module that was loaded later.
		delete Info.Module;
	}
}
