// FOutputDevice: somewhere log lines go (the console, a log file, a test's capture).
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"

class FOutputDevice
{
public:
	virtual ~FOutputDevice() = default;

	// Text is the formatted message alone, without category or verbosity.
	virtual void Serialize(const TCHAR* Text, ELogVerbosity::Type Verbosity, const FName& Category) = 0;
	virtual void Flush() {}

	// The line as the console shows it: "LogTemp: Warning: text", or "LogTemp: text" for Log
	// and Display; just the text when the category is none.
	static FString FormatLogLine(ELogVerbosity::Type Verbosity, const FName& Category, const TCHAR* Text);
};
