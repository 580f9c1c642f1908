// Where a run's log lines go. The account of the play is logged under LogPlay like any other
// line; on the console it is printed plainly to stdout, while the engine's own messages keep
// their "Category: Verbosity:" form on stderr. A log file gets every line in that form.
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Logging/LogMacros.h"
#include "Misc/OutputDevice.h"

#include <cstdio>

DECLARE_LOG_CATEGORY_EXTERN(LogPlay, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogLaunch, Log, All);

class FLaunchConsoleOutput : public FOutputDevice
{
public:
	// With bQuiet only errors are shown. Fatal lines are left to GLog, which always shows them.
	FLaunchConsoleOutput(bool bInQuiet, FILE* InOut = stdout, FILE* InErr = stderr)
		: bQuiet(bInQuiet), Out(InOut), Err(InErr)
	{
	}

	void Serialize(const TCHAR* Text, ELogVerbosity::Type Verbosity, const FName& Category) override;
	void Flush() override;

	// Writes the line to stdout unless quiet.
	void PrintLine(const TCHAR* Text);

private:
	bool bQuiet;
	FILE* Out;
	FILE* Err;
};

class FLaunchLogFile : public FOutputDevice
{
public:
	FLaunchLogFile() = default;
	~FLaunchLogFile() override;
	FLaunchLogFile(const FLaunchLogFile&) = delete;
	FLaunchLogFile& operator=(const FLaunchLogFile&) = delete;

	// Creates (or truncates) the file; false when it cannot be opened.
	bool Open(const FString& Path);
	void Close();

	void Serialize(const TCHAR* Text, ELogVerbosity::Type Verbosity, const FName& Category) override;
	void Flush() override;

private:
	FILE* File = nullptr;
};

// Installs the console device in place of GLog's own echo, and the log file when one is asked
// for, for as long as it lives.
class FScopedLaunchOutput
{
public:
	explicit FScopedLaunchOutput(bool bQuiet);
	~FScopedLaunchOutput();
	FScopedLaunchOutput(const FScopedLaunchOutput&) = delete;
	FScopedLaunchOutput& operator=(const FScopedLaunchOutput&) = delete;

	// False, with a logged error, when the file cannot be written.
	bool OpenLogFile(const FString& Path);

	// A line for the console's stdout only (nothing with --quiet), not for the log.
	void PrintToConsoleOnly(const FString& Line);

private:
	FLaunchConsoleOutput Console;
	FLaunchLogFile LogFile;
	bool bRestoreEcho = false;
};
