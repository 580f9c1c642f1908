// FLogCapture: records every log line while it lives, so tests can assert on what was logged.
#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Misc/OutputDevice.h"
#include "UObject/NameTypes.h"

class FLogCapture : public FOutputDevice
{
public:
	struct FEntry
	{
		FString Text;
		ELogVerbosity::Type Verbosity;
		FName Category;
		// As the console shows it: "LogTemp: Warning: text".
		FString Line;
	};

	// With bSilenceConsole, the stderr echo is off while the capture lives (expected warnings
	// then do not clutter the test output).
	explicit FLogCapture(bool bSilenceConsole = false);
	~FLogCapture() override;
	FLogCapture(const FLogCapture&) = delete;
	FLogCapture& operator=(const FLogCapture&) = delete;

	void Serialize(const TCHAR* Text, ELogVerbosity::Type Verbosity, const FName& Category) override;

	const TArray<FEntry>& GetEntries() const { return Entries; }
	TArray<FString> GetLines() const;
	// How many lines contain Substring (case-sensitive).
	int32 CountLinesContaining(const TCHAR* Substring) const;
	bool ContainsLine(const TCHAR* Substring) const { return CountLinesContaining(Substring) > 0; }
	void Clear() { Entries.Empty(); }

private:
	TArray<FEntry> Entries;
	bool bRestoreEcho = false;
};
