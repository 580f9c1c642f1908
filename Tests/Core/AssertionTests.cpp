// check, checkf, verify and checkNoEntry: failures report where and why, then abort.
#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace
{
	// Writes to stderr because that is the stream EXPECT_DEATH matches its pattern against.
	struct FDeathDevice : FOutputDevice
	{
		void Serialize(const TCHAR* Text, ELogVerbosity::Type, const FName&) override
		{
			std::fprintf(stderr, "device got [%s]\n", Text);
		}
	};

	TEST(Check, FailuresReportTheExpressionAndAbort)
	{
		GTEST_FLAG_SET(death_test_style, "threadsafe");
		const int32 Lives = 0;
		// The pattern is a regular expression, so the brackets and dots of the message are
		// escaped. The line number is matched as digits only, which lets the test move within the
		// file.
		EXPECT_DEATH(check(Lives > 0), "Assertion failed: Lives > 0 \\[File:.*AssertionTests\\.cpp\\] \\[Line: [0-9]+\\]");
		EXPECT_DEATH(checkf(Lives == 3, "expected %d lives, had %d", 3, Lives), "Assertion failed: Lives == 3 .*\nexpected 3 lives, had 0");
		EXPECT_DEATH(verify(Lives != 0), "Assertion failed: Lives != 0");
		EXPECT_DEATH(checkNoEntry(), "Assertion failed: Enclosing block should never be called");
		EXPECT_DEATH(checkf(0, "Missing required implementation."), "Assertion failed: 0 .*\nMissing required implementation.");
		// Log devices hear about it too, so a log file records the crash.
		EXPECT_DEATH(
			{
				static FDeathDevice Device;
				GLog->AddOutputDevice(&Device);
				check(Lives > 1);
			},
			"device got \\[Assertion failed: Lives > 1");
	}

	TEST(Check, PassingChecksEvaluateOnceAndContinue)
	{
		// Each condition increments the counter, so the values 1, 2 and 3 show that no macro
		// evaluates its expression twice or skips it.
		int32 Evaluations = 0;
		check(++Evaluations == 1);
		verify(++Evaluations == 2);
		checkf(++Evaluations == 3, "never shown");
		EXPECT_EQ(Evaluations, 3);
	}
}
