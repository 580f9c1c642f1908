// The command line: its defaults, what each option sets, and the values it refuses before
// anything is loaded.
#include "LaunchOptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
	// Everything one call of the parser leaves behind. ExitCode starts at -1, so a 0 seen by a
	// test was put there by the parser and is not a leftover default.
	struct FParsed
	{
		bool bOk = false;
		int32 ExitCode = -1;
		FLaunchOptions Options;
		std::string Out;
		std::string Err;
	};

	// Runs the parser as main would, but with string streams in place of the console so that tests
	// can inspect both outputs.
	FParsed Parse(const std::vector<std::string>& Arguments)
	{
		// The first entry stands for the program name, so the options start at index 1. The
		// pointers added below borrow from Arguments, which outlives the call.
		std::vector<const char*> ArgV = { "OrbitRunner" };
		for (const std::string& Argument : Arguments)
		{
			ArgV.push_back(Argument.c_str());
		}
		FParsed Parsed;
		std::ostringstream Out;
		std::ostringstream Err;
		Parsed.bOk = FLaunchCommandLine::Parse(static_cast<int>(ArgV.size()), ArgV.data(), Parsed.Options, Parsed.ExitCode, Out, Err);
		Parsed.Out = Out.str();
		Parsed.Err = Err.str();
		return Parsed;
	}

	// Builds the label that names a failing case: {"--seed", "42"} becomes "--seed 42". The space
	// is added only once there is text before it, so the label has none at the front.
	std::string Join(const std::vector<std::string>& Words)
	{
		std::string Text;
		for (const std::string& Word : Words)
		{
			Text += (Text.empty() ? "" : " ") + Word;
		}
		return Text;
	}
}

TEST(LaunchCommandLine, NoArgumentsPlayTheDefaultMapForSixtySecondsAtSixtyFramesASecond)
{
	const FParsed Parsed = Parse({});
	ASSERT_TRUE(Parsed.bOk) << Parsed.Err;
	EXPECT_EQ(Parsed.ExitCode, 0);
	const FLaunchOptions& Options = Parsed.Options;
	EXPECT_FALSE(Options.bListTypes);
	EXPECT_TRUE(Options.MapName.IsEmpty());
	EXPECT_EQ(Options.Seconds, 60.0);
	// Exact equality holds when the default is computed by this same division; a rounded decimal
	// such as 0.0167 would fail.
	EXPECT_EQ(Options.FixedDeltaSeconds, 1.0 / 60.0);
	EXPECT_EQ(Options.Seed, 1);
	EXPECT_TRUE(Options.InputFile.IsEmpty());
	EXPECT_FALSE(Options.bNoInput);
	EXPECT_TRUE(Options.LogFile.IsEmpty());
	EXPECT_FALSE(Options.bQuiet);
	EXPECT_TRUE(Options.ProjectDir.IsEmpty());
	// 60 s at 1/60 s a frame is 3600 frames. As 1/60 has no exact binary form, the count must not
	// slip to 3601 through a rounding error.
	EXPECT_EQ(Options.GetFrameCount(), 3600);
	EXPECT_EQ(Parsed.Out, "");
	EXPECT_EQ(Parsed.Err, "");
}

// Every case starts from fresh options, so a value set by one cannot leak into the next.
TEST(LaunchCommandLine, EachOptionSetsItsValue)
{
	struct FCase
	{
		std::vector<std::string> Arguments;
		// A function rather than an expected value, because the options set fields of different
		// types.
		std::function<void(const FLaunchOptions&)> Check;
	};
	// A value may follow as its own word or after an equals sign. In "--seed", "-7" the second
	// word begins with a dash and must still be read as the value. The last case combines options:
	// 10 s at 0.5 s a frame gives 20 frames.
	const std::vector<FCase> Cases = {
		{ { "--map", "Maps/Other" }, [](const FLaunchOptions& O) { EXPECT_EQ(O.MapName, FString(TEXT("Maps/Other"))); } },
		{ { "--map=Maps/Other" }, [](const FLaunchOptions& O) { EXPECT_EQ(O.MapName, FString(TEXT("Maps/Other"))); } },
		{ { "--seconds", "2.5" }, [](const FLaunchOptions& O) { EXPECT_EQ(O.Seconds, 2.5); } },
		{ { "--fixed-dt", "0.02" }, [](const FLaunchOptions& O) { EXPECT_EQ(O.FixedDeltaSeconds, 0.02); } },
		{ { "--seed", "42" }, [](const FLaunchOptions& O) { EXPECT_EQ(O.Seed, 42); } },
		{ { "--seed", "-7" }, [](const FLaunchOptions& O) { EXPECT_EQ(O.Seed, -7); } },
		{ { "--input", "timeline.json" }, [](const FLaunchOptions& O) { EXPECT_EQ(O.InputFile, FString(TEXT("timeline.json"))); } },
		{ { "--no-input" }, [](const FLaunchOptions& O) { EXPECT_TRUE(O.bNoInput); EXPECT_TRUE(O.InputFile.IsEmpty()); } },
		{ { "--log", "run.log" }, [](const FLaunchOptions& O) { EXPECT_EQ(O.LogFile, FString(TEXT("run.log"))); } },
		{ { "--quiet" }, [](const FLaunchOptions& O) { EXPECT_TRUE(O.bQuiet); } },
		{ { "--project", "/somewhere" }, [](const FLaunchOptions& O) { EXPECT_EQ(O.ProjectDir, FString(TEXT("/somewhere"))); } },
		{ { "--list-types" }, [](const FLaunchOptions& O) { EXPECT_TRUE(O.bListTypes); } },
		{ { "--seconds", "10", "--fixed-dt", "0.5", "--seed", "3", "--quiet" },
			[](const FLaunchOptions& O)
			{
				EXPECT_EQ(O.Seconds, 10.0);
				EXPECT_EQ(O.FixedDeltaSeconds, 0.5);
				EXPECT_EQ(O.Seed, 3);
				EXPECT_TRUE(O.bQuiet);
				EXPECT_EQ(O.GetFrameCount(), 20);
			} },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Join(Case.Arguments));
		const FParsed Parsed = Parse(Case.Arguments);
		ASSERT_TRUE(Parsed.bOk) << Parsed.Err;
		EXPECT_EQ(Parsed.ExitCode, 0);
		Case.Check(Parsed.Options);
	}
}

TEST(LaunchCommandLine, InvalidValuesAreRefusedWithANonZeroCodeAndTheOptionNamed)
{
	struct FCase
	{
		std::vector<std::string> Arguments;
		// A fragment to look for in the error text, not the whole message.
		const char* Message;
	};
	// NaN needs care, because it compares false with everything, so a plain test for values at or
	// below 0 lets it through. 99999999999 does not fit an int32, whose largest value is
	// 2147483647. An option at the end of the line has no value to take, while --quiet refuses
	// one. In the last case both values are valid alone, but 3e11 divided by 0.001 asks for 3e14
	// frames.
	const std::vector<FCase> Cases = {
		{ { "--seconds", "nan" }, "--seconds" },
		{ { "--seconds", "inf" }, "--seconds" },
		{ { "--seconds", "0" }, "--seconds" },
		{ { "--seconds", "-1" }, "--seconds" },
		{ { "--seconds", "soon" }, "--seconds" },
		{ { "--seconds" }, "--seconds" },
		{ { "--fixed-dt", "0" }, "--fixed-dt" },
		{ { "--fixed-dt", "-0.01" }, "--fixed-dt" },
		{ { "--fixed-dt", "NaN" }, "--fixed-dt" },
		{ { "--seed", "abc" }, "--seed" },
		{ { "--seed", "1.5" }, "--seed" },
		{ { "--seed", "99999999999" }, "--seed" },
		{ { "--map" }, "--map" },
		{ { "--input" }, "--input" },
		{ { "--log" }, "--log" },
		{ { "--input", "a.json", "--no-input" }, "excludes" },
		{ { "--frobnicate" }, "frobnicate" },
		{ { "Maps/Shooter" }, "Maps/Shooter" },
		{ { "--quiet=maybe" }, "--quiet" },
		// Ten thousand years at a millisecond a frame: refused rather than left to spin.
		{ { "--seconds", "3e11", "--fixed-dt", "0.001" }, "frames" },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Join(Case.Arguments));
		const FParsed Parsed = Parse(Case.Arguments);
		EXPECT_FALSE(Parsed.bOk);
		EXPECT_NE(Parsed.ExitCode, 0);
		EXPECT_NE(Parsed.Err.find(Case.Message), std::string::npos) << Parsed.Err;
		// A refusal writes to the error stream alone.
		EXPECT_EQ(Parsed.Out, "");
	}
}

TEST(LaunchCommandLine, TheFrameLimitIsCheckedAtItsEdge)
{
	// With one second a frame, the seconds equal the frame count, so the limit can be passed in
	// directly. MaxFrames itself is allowed and MaxFrames + 1 is the first count refused.
	const std::string AtLimit = std::to_string(FLaunchCommandLine::MaxFrames);
	const FParsed Allowed = Parse({ "--seconds", AtLimit, "--fixed-dt", "1" });
	ASSERT_TRUE(Allowed.bOk) << Allowed.Err;
	EXPECT_EQ(Allowed.Options.GetFrameCount(), FLaunchCommandLine::MaxFrames);

	const FParsed Refused = Parse({ "--seconds", std::to_string(FLaunchCommandLine::MaxFrames + 1), "--fixed-dt", "1" });
	EXPECT_FALSE(Refused.bOk);
	EXPECT_NE(Refused.ExitCode, 0);
}

TEST(LaunchCommandLine, HelpPrintsTheOptionsAndSucceeds)
{
	const FParsed Parsed = Parse({ "--help" });
	// Help returns false like a refusal, so a caller has to stop on false and pass on ExitCode,
	// where 0 tells help from an error.
	EXPECT_FALSE(Parsed.bOk) << "help is not a run";
	EXPECT_EQ(Parsed.ExitCode, 0);
	for (const char* Option :
		{ "--map", "--seconds", "--fixed-dt", "--seed", "--input", "--no-input", "--log", "--quiet", "--project", "--list-types", "--help" })
	{
		EXPECT_NE(Parsed.Out.find(Option), std::string::npos) << Option;
	}
	EXPECT_EQ(Parsed.Err, "");
}

TEST(LaunchOptions, FrameCountCoversTheSecondsWithWholeFrames)
{
	struct FCase
	{
		double Seconds;
		double FrameTime;
		int64 Frames;
	};
	// The count is the quotient rounded up: 1.0 / 0.3 is about 3.33 and gives 4, and 0.01 s at
	// 1/60 s is 0.6 of a frame and gives 1. Quotients that should be whole, such as 30 s at 1/60
	// s, must not gain a frame through rounding error.
	const FCase Cases[] = {
		{ 60.0, 1.0 / 60.0, 3600 },
		{ 30.0, 1.0 / 60.0, 1800 },
		{ 1.0, 0.25, 4 },
		// The last frame may end past the seconds asked for.
		{ 1.0, 0.3, 4 },
		{ 0.01, 1.0 / 60.0, 1 },
		{ 120.0, 1.0 / 30.0, 3600 },
	};
	for (const FCase& Case : Cases)
	{
		// The label shows six decimals, so 1/60 reads 0.016667; the calculation uses the full
		// value.
		SCOPED_TRACE(std::to_string(Case.Seconds) + " s at " + std::to_string(Case.FrameTime));
		FLaunchOptions Options;
		// Set directly rather than through the parser, so the frame count is tested apart from the
		// checks on the command line.
		Options.Seconds = Case.Seconds;
		Options.FixedDeltaSeconds = Case.FrameTime;
		EXPECT_EQ(Options.GetFrameCount(), Case.Frames);
	}
}
