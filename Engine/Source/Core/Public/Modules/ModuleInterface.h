// IModuleInterface: what every code module gives the module manager.
#pragma once

class IModuleInterface
{
public:
	virtual ~IModuleInterface() = default;

	// Runs once, right after the module object is created by LoadModule.
	virtual void StartupModule() {}
	// Runs before any module is shut down at exit.
	virtual void PreUnloadCallback() {}
	virtual void PostLoadCallback() {}
	// Runs before the module object is deleted.
	virtual void ShutdownModule() {}
	virtual bool SupportsDynamicReloading() { return true; }
	// When false, the module stays loaded at exit and its ShutdownModule never runs.
	virtual bool SupportsAutomaticShutdown() { return true; }
	virtual bool IsGameModule() const { return false; }
};
