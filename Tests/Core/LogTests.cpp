// Logging: line format, verbosity filtering, output devices, capture, and fatal errors.
#include "CoreMinimal.h"
#include "Logging/LogCapture.h"

#include <gtest/gtest.h>

// The second argument sets the level a category starts with at run time, the third the most
// detailed level compiled in. LogCoreTest passes Log and drops Verbose, LogCoreTestQuiet stops at
// Warning until a test raises it, and LogCoreTestCompiledOut would pass Log at run time but has
// Log calls removed by its Warning ceiling.
DEFINE_LOG_CATEGORY_STATIC(LogCoreTest, Log, All);
DEFINE_LOG_CATEGORY_STATIC(LogCoreTestQuiet, Warning, All);
DEFINE_LOG_CATEGORY_STATIC(LogCoreTestCompiledOut, Log, Warning);

namespace
{
	struct FLineCase
	{
		ELogVerbosity::Type Verbosity;
		const char* Expected;
	};

	// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
	// FLineCase. Failures then name the verbosity instead of dumping raw bytes.
	void PrintTo(const FLineCase& Case, std::ostream* Out) { *Out << ELogVerbosity::ToString(Case.Verbosity); }

	class LogLineFormatTest : public ::testing::TestWithParam<FLineCase>
	{
	};

	// Calls the formatter directly, with no device or category filter in between. Display and Log
	// are the two levels that print no verbosity word, so both give "LogTemp: text".
	TEST_P(LogLineFormatTest, NamesTheCategoryAndAllButTheCommonVerbosities)
	{
		const FLineCase& Case = GetParam();
		EXPECT_STREQ(*FOutputDevice::FormatLogLine(Case.Verbosity, FName(TEXT("LogTemp")), TEXT("text")), Case.Expected);
	}

	INSTANTIATE_TEST_SUITE_P(Table, LogLineFormatTest, ::testing::Values(
		FLineCase{ ELogVerbosity::Fatal, "LogTemp: Fatal: text" },
		FLineCase{ ELogVerbosity::Error, "LogTemp: Error: text" },
		FLineCase{ ELogVerbosity::Warning, "LogTemp: Warning: text" },
		FLineCase{ ELogVerbosity::Display, "LogTemp: text" },
		FLineCase{ ELogVerbosity::Log, "LogTemp: text" },
		FLineCase{ ELogVerbosity::Verbose, "LogTemp: Verbose: text" },
		FLineCase{ ELogVerbosity::VeryVerbose, "LogTemp: VeryVerbose: text" }));

	TEST(Log, CaptureSeesFormattedLinesWithTheirCategoryAndVerbosity)
	{
		FLogCapture Capture(true);
		const FString Who(TEXT("Ship"));
		UE_LOG(LogTemp, Warning, TEXT("%s took %d damage"), *Who, 5);
		UE_LOG(LogCoreTest, Log, TEXT("plain line"));
		UE_LOG(LogCoreTest, Display, TEXT("shown line"));
		UE_LOG(LogCoreTest, Error, TEXT("error line"));

		const TArray<FString> Lines = Capture.GetLines();
		ASSERT_EQ(Lines.Num(), 4);
		EXPECT_STREQ(*Lines[0], "LogTemp: Warning: Ship took 5 damage");
		EXPECT_STREQ(*Lines[1], "LogCoreTest: plain line");
		EXPECT_STREQ(*Lines[2], "LogCoreTest: shown line");
		EXPECT_STREQ(*Lines[3], "LogCoreTest: Error: error line");

		// Entries keep the bare message, verbosity and category apart, whereas GetLines joins them
		// into one string. First refers to an entry, so it is read before Clear empties the
		// capture.
		const FLogCapture::FEntry& First = Capture.GetEntries()[0];
		EXPECT_STREQ(*First.Text, "Ship took 5 damage");
		EXPECT_EQ(First.Verbosity, ELogVerbosity::Warning);
		EXPECT_EQ(First.Category, FName(TEXT("LogTemp")));
		EXPECT_TRUE(Capture.ContainsLine(TEXT("took 5")));
		// "plain line", "shown line" and "error line" match; the damage message does not, which
		// gives 3 of 4.
		EXPECT_EQ(Capture.CountLinesContaining(TEXT("line")), 3);
		Capture.Clear();
		EXPECT_TRUE(Capture.GetEntries().IsEmpty());
	}

	TEST(Log, VerbosityFiltersAtRunTimeAndCompileTime)
	{
		FLogCapture Capture(true);
		UE_LOG(LogCoreTest, Verbose, TEXT("too verbose for Log"));
		UE_LOG(LogCoreTestQuiet, Log, TEXT("too verbose for Warning"));
		UE_LOG(LogCoreTestQuiet, Warning, TEXT("warning passes"));
		// The run-time level of this category is Log, so only the compile-time ceiling can stop
		// this call.
		UE_LOG(LogCoreTestCompiledOut, Log, TEXT("compiled out"));
		UE_LOG(LogCoreTestCompiledOut, Warning, TEXT("compiled in"));
		UE_CLOG(false, LogCoreTest, Warning, TEXT("condition false"));
		UE_CLOG(true, LogCoreTest, Warning, TEXT("condition true"));
		// Comparing the whole array checks order as well as absence: of the seven calls above,
		// exactly three may arrive.
		EXPECT_EQ(Capture.GetLines(), (TArray<FString>{
			FString(TEXT("LogCoreTestQuiet: Warning: warning passes")),
			FString(TEXT("LogCoreTestCompiledOut: Warning: compiled in")),
			FString(TEXT("LogCoreTest: Warning: condition true")) }));

		LogCoreTestQuiet.SetVerbosity(ELogVerbosity::Verbose);
		UE_LOG(LogCoreTestQuiet, Log, TEXT("now shown"));
		// The category is a static shared by the tests in this program, so its level goes back to
		// Warning. The check that follows still works because it reads lines already captured.
		LogCoreTestQuiet.SetVerbosity(ELogVerbosity::Warning);
		EXPECT_TRUE(Capture.ContainsLine(TEXT("LogCoreTestQuiet: now shown")));
	}

	// A device that stores what it is sent, letting a test count deliveries and flushes. It
	// formats with the inherited FormatLogLine, so stored lines have the same shape as in the
	// format table.
	struct FRecordingDevice : FOutputDevice
	{
		TArray<FString> Lines;
		int32 Flushes = 0;
		void Serialize(const TCHAR* Text, ELogVerbosity::Type Verbosity, const FName& Category) override
		{
			Lines.Add(FormatLogLine(Verbosity, Category, Text));
		}
		void Flush() override { ++Flushes; }
	};

	TEST(Log, RedirectorFeedsAddedDevicesUntilRemoved)
	{
		FRecordingDevice Device;
		GLog->AddOutputDevice(&Device);
		// The duplicate add is deliberate: the device must still get each line once, and a single
		// removal must be enough to detach it.
		GLog->AddOutputDevice(&Device);
		EXPECT_TRUE(GLog->IsRedirectingTo(&Device));
		// GLog is shared by the whole process, so the echo setting is remembered here and put back
		// at the end.
		const bool bWasEchoing = GLog->IsEchoingToStandardError();
		GLog->SetEchoToStandardError(false);
		UE_LOG(LogTemp, Log, TEXT("to the device"));
		GLog->Flush();
		// Device lives on the stack while GLog holds its address, so it must be removed before the
		// function returns. The checks before this point are EXPECTs, which do not return early
		// and skip the removal.
		GLog->RemoveOutputDevice(&Device);
		UE_LOG(LogTemp, Log, TEXT("after removal"));
		GLog->SetEchoToStandardError(bWasEchoing);

		EXPECT_FALSE(GLog->IsRedirectingTo(&Device));
		EXPECT_EQ(Device.Lines, (TArray<FString>{ FString(TEXT("LogTemp: to the device")) })) << "added twice, fed once";
		EXPECT_EQ(Device.Flushes, 1);
	}

	TEST(Log, EchoGoesToStandardErrorUnlessSwitchedOff)
	{
		::testing::internal::CaptureStderr();
		// Relies on the echo being on when the test starts; only this line may show up in the
		// captured stderr.
		UE_LOG(LogTemp, Warning, TEXT("echoed %d"), 1);
		GLog->SetEchoToStandardError(false);
		UE_LOG(LogTemp, Warning, TEXT("silenced %d"), 2);
		// Switched on again before the output is read, so later tests start with the echo enabled.
		GLog->SetEchoToStandardError(true);
		const std::string Output = ::testing::internal::GetCapturedStderr();
		EXPECT_EQ(Output, "LogTemp: Warning: echoed 1\n");
	}

	TEST(Log, LongLinesArriveWhole)
	{
		FLogCapture Capture(true);
		// The format means zero padding to a width of 5000, so the value 3 becomes 4999 zeros
		// followed by a 3. Any fixed buffer shorter than that would show up as a smaller length
		// below.
		const FString Long = FString::Printf(TEXT("%05000d"), 3);
		UE_LOG(LogTemp, Log, TEXT("%s"), *Long);
		ASSERT_EQ(Capture.GetEntries().Num(), 1);
		EXPECT_EQ(Capture.GetEntries()[0].Text.Len(), 5000);
	}

	TEST(Log, FatalLogsAndAborts)
	{
		GTEST_FLAG_SET(death_test_style, "threadsafe");
		// EXPECT_DEATH runs its statement in a child process and matches the pattern against that
		// child's stderr. Switching the echo off in the second case therefore leaves this process
		// unchanged. That case also uses the category limited to Warning, which must still let
		// Fatal through.
		EXPECT_DEATH(UE_LOG(LogTemp, Fatal, TEXT("Failed to find function %s in %s"), TEXT("Shoot"), TEXT("Ship_0")),
			"LogTemp: Fatal: Failed to find function Shoot in Ship_0");
		// Even with the echo off, a fatal line reaches stderr.
		EXPECT_DEATH(
			{
				GLog->SetEchoToStandardError(false);
				UE_LOG(LogCoreTestQuiet, Fatal, TEXT("still shown"));
			},
			"LogCoreTestQuiet: Fatal: still shown");
	}
}
