// Output devices: line formatting, the GLog redirector and the test capture.
#include "Misc/OutputDevice.h"

#include "Logging/LogCapture.h"
#include "Misc/OutputDeviceRedirector.h"

#include <cstdio>
#include <new>

namespace
{
	// FormatLogLine and the stderr echo both ask this, so captured and echoed lines agree on when
	// the level is spelled out.
	bool ShowsVerbosityWord(ELogVerbosity::Type Verbosity)
	{
		return Verbosity != ELogVerbosity::Log && Verbosity != ELogVerbosity::Display;
	}
}

// A Warning in LogTemp becomes "LogTemp: Warning: text", a Log line just "LogTemp: text". A None
// category drops its prefix.
FString FOutputDevice::FormatLogLine(ELogVerbosity::Type Verbosity, const FName& Category, const TCHAR* Text)
{
	FString Line;
	if (!Category.IsNone())
	{
		Category.AppendString(Line);
		Line += TEXT(": ");
	}
	if (ShowsVerbosityWord(Verbosity))
	{
		Line += ELogVerbosity::ToString(Verbosity);
		Line += TEXT(": ");
	}
	Line += Text;
	return Line;
}

FOutputDeviceRedirector* FOutputDeviceRedirector::Get()
{
	// Placement new into static storage means the destructor never runs, so logging still works
	// from static destructors.
	alignas(FOutputDeviceRedirector) static unsigned char Storage[sizeof(FOutputDeviceRedirector)];
	static FOutputDeviceRedirector* Instance = new (Storage) FOutputDeviceRedirector();
	return Instance;
}

void FOutputDeviceRedirector::AddOutputDevice(FOutputDevice* Device)
{
	if (Device)
	{
		// A device added twice is held once and gets each line once.
		OutputDevices.AddUnique(Device);
	}
}

void FOutputDeviceRedirector::RemoveOutputDevice(FOutputDevice* Device)
{
	OutputDevices.Remove(Device);
}

bool FOutputDeviceRedirector::IsRedirectingTo(const FOutputDevice* Device) const
{
	return OutputDevices.Contains(const_cast<FOutputDevice*>(Device));
}

void FOutputDeviceRedirector::Serialize(const TCHAR* Text, ELogVerbosity::Type Verbosity, const FName& Category)
{
	// Fatal lines reach stderr even while the echo is switched off.
	if (bEchoToStandardError || Verbosity == ELogVerbosity::Fatal)
	{
		// Written piecewise rather than through FormatLogLine, so echoing allocates nothing.
		if (!Category.IsNone())
		{
			std::fputs(Category.GetPlainNameChars(), stderr);
			if (Category.GetNumber() != 0)
			{
				// The stored number is one above the printed one, with 0 meaning no number: 3
				// prints as "_2".
				std::fprintf(stderr, "_%d", Category.GetNumber() - 1);
			}
			std::fputs(": ", stderr);
		}
		if (ShowsVerbosityWord(Verbosity))
		{
			std::fputs(ELogVerbosity::ToString(Verbosity), stderr);
			std::fputs(": ", stderr);
		}
		std::fputs(Text, stderr);
		std::fputc('\n', stderr);
	}
	SerializeToDevices(Text, Verbosity, Category);
}

void FOutputDeviceRedirector::SerializeToDevices(const TCHAR* Text, ELogVerbosity::Type Verbosity, const FName& Category)
{
	// By index: a device may add or remove devices while it handles a line.
	for (int32 Index = 0; Index < OutputDevices.Num(); ++Index)
	{
		// Num() is read again on each pass, so a device added during this loop also receives the
		// current line.
		OutputDevices[Index]->Serialize(Text, Verbosity, Category);
	}
}

void FOutputDeviceRedirector::Flush()
{
	std::fflush(stderr);
	for (int32 Index = 0; Index < OutputDevices.Num(); ++Index)
	{
		OutputDevices[Index]->Flush();
	}
}

FLogCapture::FLogCapture(bool bSilenceConsole)
{
	// The echo is restored only by the capture that turned it off. A nested capture finds it off
	// already and leaves it so until the outer one ends.
	if (bSilenceConsole && GLog->IsEchoingToStandardError())
	{
		GLog->SetEchoToStandardError(false);
		bRestoreEcho = true;
	}
	// GLog holds this object's address until the destructor removes it, so the capture must not
	// move in between.
	GLog->AddOutputDevice(this);
}

FLogCapture::~FLogCapture()
{
	GLog->RemoveOutputDevice(this);
	if (bRestoreEcho)
	{
		GLog->SetEchoToStandardError(true);
	}
}

void FLogCapture::Serialize(const TCHAR* Text, ELogVerbosity::Type Verbosity, const FName& Category)
{
	// Text may be the caller's stack buffer, so the entry stores its own copy next to the
	// formatted line.
	Entries.Add(FEntry{ FString(Text), Verbosity, Category, FormatLogLine(Verbosity, Category, Text) });
}

TArray<FString> FLogCapture::GetLines() const
{
	TArray<FString> Lines;
	Lines.Reserve(Entries.Num());
	for (const FEntry& Entry : Entries)
	{
		Lines.Add(Entry.Line);
	}
	return Lines;
}

int32 FLogCapture::CountLinesContaining(const TCHAR* Substring) const
{
	int32 Count = 0;
	for (const FEntry& Entry : Entries)
	{
		// The search covers the category and level prefix as well, and a line with several matches
		// counts once.
		if (Entry.Line.Contains(Substring, ESearchCase::CaseSensitive))
		{
			++Count;
		}
	}
	return Count;
}
