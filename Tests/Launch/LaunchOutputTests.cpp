// Where a run's lines go: the account plainly to stdout, the engine's messages with their
// category to stderr, only errors when quiet, and every line, categorised, to a log file.
#include "LaunchOutput.h"

#include "Logging/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
	// A temporary file standing in for stdout or stderr.
	class FCapturedStream
	{
	public:
		// The file made by tmpfile has no name to manage and is removed when it is closed.
		FCapturedStream() : File(std::tmpfile()) {}
		~FCapturedStream() { std::fclose(File); }
		// The object owns File, and a copy would close the same stream a second time.
		FCapturedStream(const FCapturedStream&) = delete;
		FCapturedStream& operator=(const FCapturedStream&) = delete;

		FILE* Get() const { return File; }
		// Returns everything written so far. Flushing and rewinding are required when one stream
		// switches from writing to reading, and without the rewind reading would begin at the end
		// and find nothing.
		std::string Read() const
		{
			std::fflush(File);
			std::rewind(File);
			std::string Text;
			// Char stays an int so that EOF remains distinct from a byte of value 255.
			for (int Char = std::fgetc(File); Char != EOF; Char = std::fgetc(File))
			{
				Text += static_cast<char>(Char);
			}
			return Text;
		}

	private:
		FILE* File;
	};

	// Binary mode keeps newlines as they were written, so the tests compare exact bytes. A file
	// that cannot be opened reads as empty text.
	std::string ReadWholeFile(const std::string& Path)
	{
		std::ifstream File(Path, std::ios::binary);
		std::ostringstream Text;
		Text << File.rdbuf();
		return Text.str();
	}

	// Feeds a device directly, without going through the global log. The lines cover both
	// categories and the Display, Warning, Error and Fatal levels, so one set shows what a device
	// prints, prefixes or drops.
	void SendSampleLines(FOutputDevice& Device)
	{
		Device.Serialize(TEXT("[    1.000] shot   A fired B"), ELogVerbosity::Display, LogPlay.GetCategoryName());
		Device.Serialize(TEXT("No demo input"), ELogVerbosity::Display, LogLaunch.GetCategoryName());
		Device.Serialize(TEXT("unknown profile"), ELogVerbosity::Warning, LogLaunch.GetCategoryName());
		Device.Serialize(TEXT("the map is missing"), ELogVerbosity::Error, LogLaunch.GetCategoryName());
		Device.Serialize(TEXT("a play line gone wrong"), ELogVerbosity::Error, LogPlay.GetCategoryName());
		Device.Serialize(TEXT("dying"), ELogVerbosity::Fatal, LogLaunch.GetCategoryName());
	}
}

TEST(LaunchConsoleOutput, TheAccountGoesPlainToStdoutAndEverythingElseCategorisedToStderr)
{
	// The streams are declared before the console, so they are closed after it is gone.
	FCapturedStream Out;
	FCapturedStream Err;
	FLaunchConsoleOutput Console(false, Out.Get(), Err.Get());
	SendSampleLines(Console);
	Console.PrintLine(TEXT("  wall time        0.5 s"));
	// Category and level decide together: the LogPlay line at Display level comes here without a
	// prefix, while the LogPlay error goes to stderr with one.
	EXPECT_EQ(Out.Read(), "[    1.000] shot   A fired B\n  wall time        0.5 s\n");
	// Fatal lines are GLog's to show, so the console does not show them twice.
	EXPECT_EQ(Err.Read(),
		"LogLaunch: No demo input\n"
		"LogLaunch: Warning: unknown profile\n"
		"LogLaunch: Error: the map is missing\n"
		"LogPlay: Error: a play line gone wrong\n");
}

TEST(LaunchConsoleOutput, QuietShowsOnlyErrors)
{
	FCapturedStream Out;
	FCapturedStream Err;
	FLaunchConsoleOutput Console(true, Out.Get(), Err.Get());
	SendSampleLines(Console);
	Console.PrintLine(TEXT("  wall time        0.5 s"));
	// Quiet silences PrintLine too, not just the logged account.
	EXPECT_EQ(Out.Read(), "");
	EXPECT_EQ(Err.Read(), "LogLaunch: Error: the map is missing\nLogPlay: Error: a play line gone wrong\n");
}

TEST(LaunchLogFile, GetsEveryLineWithItsCategory)
{
	const std::string Path = testing::TempDir() + "LaunchTests.output.log";
	{
		// The inner scope destroys the log before the file is read, so nothing can still be
		// waiting in a buffer.
		FLaunchLogFile Log;
		ASSERT_TRUE(Log.Open(FString(Path)));
		SendSampleLines(Log);
	}
	// Unlike the console, the file also takes the Fatal line, and it gives LogPlay lines their
	// category.
	EXPECT_EQ(ReadWholeFile(Path),
		"LogPlay: [    1.000] shot   A fired B\n"
		"LogLaunch: No demo input\n"
		"LogLaunch: Warning: unknown profile\n"
		"LogLaunch: Error: the map is missing\n"
		"LogPlay: Error: a play line gone wrong\n"
		"LogLaunch: Fatal: dying\n");

	// Opening again starts the file afresh.
	{
		FLaunchLogFile Log;
		ASSERT_TRUE(Log.Open(FString(Path)));
		Log.Serialize(TEXT("again"), ELogVerbosity::Display, LogPlay.GetCategoryName());
	}
	EXPECT_EQ(ReadWholeFile(Path), "LogPlay: again\n");
	std::filesystem::remove(Path);

	FLaunchLogFile Unwritable;
	// Open reports a missing parent folder by returning false; it does not create the folder.
	EXPECT_FALSE(Unwritable.Open(FString(testing::TempDir() + "no-such-folder/x.log")));
}

TEST(ScopedLaunchOutput, TheLogFileTakesTheRunsLinesWhileTheOutputLives)
{
	const std::string Path = testing::TempDir() + "LaunchTests.scoped.log";
	{
		// Keeps the test's own output clean; the log file sees every line regardless.
		FLogCapture Silence(true);
		// Being declared after Silence, Output is destroyed first. The UE_LOG calls below never
		// mention it, so it must receive lines through the global log for as long as it lives.
		FScopedLaunchOutput Output(true);
		ASSERT_TRUE(Output.OpenLogFile(FString(Path)));
		UE_LOG(LogPlay, Display, TEXT("spawn %d"), 1);
		UE_LOG(LogLaunch, Warning, TEXT("careful"));
		// Console-only lines stay out of the log.
		Output.PrintToConsoleOnly(FString(TEXT("  wall time        1.000 s")));
	}
	{
		// Output is gone by now, so this line must not reach the file; the comparison below would
		// show it as a third line.
		FLogCapture Silence(true);
		UE_LOG(LogPlay, Display, TEXT("after the run"));
	}
	EXPECT_EQ(ReadWholeFile(Path), "LogPlay: spawn 1\nLogLaunch: Warning: careful\n");
	std::filesystem::remove(Path);

	// Capture is in place before the failing call, because that failure is reported through the
	// log as well as by the return value.
	FLogCapture Capture(true);
	FScopedLaunchOutput Output(true);
	EXPECT_FALSE(Output.OpenLogFile(FString(testing::TempDir() + "no-such-folder/x.log")));
	// The text stops before the path, which depends on the machine's temporary folder.
	EXPECT_TRUE(Capture.ContainsLine(TEXT("LogLaunch: Error: Cannot write the log file ")));
}
