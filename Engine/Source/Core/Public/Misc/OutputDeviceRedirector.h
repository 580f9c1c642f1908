// GLog: the one output device every log line goes to. It echoes lines to stderr (unless that
// is switched off, as a --quiet run does; fatal lines always show) and hands each line to the
// devices added to it.
#pragma once

#include "Containers/Array.h"
#include "CoreTypes.h"
#include "Misc/OutputDevice.h"

class FOutputDeviceRedirector : public FOutputDevice
{
public:
	// Created on first use and never destroyed, so it serves static initialisers and
	// destructors alike.
	static FOutputDeviceRedirector* Get();

	// The redirector does not own the devices; remove one before destroying it. Adding a
	// device twice has no effect.
	void AddOutputDevice(FOutputDevice* Device);
	void RemoveOutputDevice(FOutputDevice* Device);
	bool IsRedirectingTo(const FOutputDevice* Device) const;

	void SetEchoToStandardError(bool bEcho) { bEchoToStandardError = bEcho; }
	bool IsEchoingToStandardError() const { return bEchoToStandardError; }

	void Serialize(const TCHAR* Text, ELogVerbosity::Type Verbosity, const FName& Category) override;
	// Hands the line to the added devices only, for callers that have written to stderr
	// themselves (a failed check).
	void SerializeToDevices(const TCHAR* Text, ELogVerbosity::Type Verbosity, const FName& Category);
	void Flush() override;

private:
	FOutputDeviceRedirector() = default;

	TArray<FOutputDevice*> OutputDevices;
	bool bEchoToStandardError = true;
};

#define GLog (::FOutputDeviceRedirector::Get())
