// The console and file output devices of a run.
#include "LaunchOutput.h"

#include "Misc/OutputDeviceRedirector.h"

DEFINE_LOG_CATEGORY(LogPlay);
DEFINE_LOG_CATEGORY(LogLaunch);

// Lines of LogPlay below error level go bare to Out, so the account can be read or piped on its
// own; other lines go formatted to Err. Quiet mode lets just errors through.
void FLaunchConsoleOutput::Serialize(const TCHAR* Text, ELogVerbosity::Type Verbosity, const FName& Category)
{
	if (Verbosity == ELogVerbosity::Fatal)
	{
		return;
	}
	const bool bError = Verbosity == ELogVerbosity::Error;
	if (bQuiet && !bError)
	{
		return;
	}
	if (Category == LogPlay.GetCategoryName() && !bError)
	{
		std::fputs(Text, Out);
		std::fputc('\n', Out);
		return;
	}
	const FString Line = FormatLogLine(Verbosity, Category, Text);
	std::fputs(*Line, Err);
	std::fputc('\n', Err);
}

void FLaunchConsoleOutput::PrintLine(const TCHAR* Text)
{
	if (!bQuiet)
	{
		std::fputs(Text, Out);
		std::fputc('\n', Out);
		std::fflush(Out);
	}
}

void FLaunchConsoleOutput::Flush()
{
	std::fflush(Out);
	std::fflush(Err);
}

FLaunchLogFile::~FLaunchLogFile()
{
	Close();
}

bool FLaunchLogFile::Open(const FString& Path)
{
	// Closing first keeps a second Open from leaking the earlier handle.
	Close();
	File = std::fopen(*Path, "wb");
	return File != nullptr;
}

void FLaunchLogFile::Close()
{
	if (File)
	{
		std::fclose(File);
		File = nullptr;
	}
}

void FLaunchLogFile::Serialize(const TCHAR* Text, ELogVerbosity::Type Verbosity, const FName& Category)
{
	if (!File)
	{
		return;
	}
	const FString Line = FormatLogLine(Verbosity, Category, Text);
	std::fputs(*Line, File);
	std::fputc('\n', File);
	// A fatal line is pushed out at once, since the process may end before a later flush.
	if (Verbosity == ELogVerbosity::Fatal)
	{
		std::fflush(File);
	}
}

void FLaunchLogFile::Flush()
{
	if (File)
	{
		std::fflush(File);
	}
}

FScopedLaunchOutput::FScopedLaunchOutput(bool bQuiet)
	: Console(bQuiet)
{
	// The echo would repeat on standard error what Console prints, so it is off for this object's
	// lifetime. bRestoreEcho keeps the destructor from turning on an echo that was off before.
	if (GLog->IsEchoingToStandardError())
	{
		GLog->SetEchoToStandardError(false);
		bRestoreEcho = true;
	}
	GLog->AddOutputDevice(&Console);
}

FScopedLaunchOutput::~FScopedLaunchOutput()
{
	// The devices are members of this object, so GLog must let go of them before they are
	// destroyed.
	GLog->Flush();
	GLog->RemoveOutputDevice(&LogFile);
	GLog->RemoveOutputDevice(&Console);
	LogFile.Close();
	if (bRestoreEcho)
	{
		GLog->SetEchoToStandardError(true);
	}
}

bool FScopedLaunchOutput::OpenLogFile(const FString& Path)
{
	if (!LogFile.Open(Path))
	{
		UE_LOG(LogLaunch, Error, TEXT("Cannot write the log file %s"), *Path);
		return false;
	}
	// The file joins the log only once it is open; a failure is reported through Console,
	// registered by the constructor.
	GLog->AddOutputDevice(&LogFile);
	return true;
}

void FScopedLaunchOutput::PrintToConsoleOnly(const FString& Line)
{
	GLog->Flush();
	Console.PrintLine(*Line);
}
