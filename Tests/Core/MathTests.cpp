// Scalar helpers, clamping, interpolation and the random source.
#include <cstdlib>
#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
	struct FClampCase
	{
		const char* Label;
		float Value;
		float Min;
		float Max;
		float Expected;
	};

	void PrintTo(const FClampCase& Case, std::ostream* Out) { *Out << Case.Label; }

	class ClampTest : public ::testing::TestWithParam<FClampCase>
	{
	};

	// Each expected value is one of the inputs, so exact comparison is right here. NaN has to come
	// out as Min, which makes the order of the comparisons inside Clamp matter; infinities go to
	// the nearer bound.
	TEST_P(ClampTest, FollowsTheMinFirstRule)
	{
		const FClampCase& Case = GetParam();
		EXPECT_EQ(FMath::Clamp(Case.Value, Case.Min, Case.Max), Case.Expected) << Case.Label;
	}

	// NaN compares unequal to everything, itself included, so a Clamp that let it through would
	// fail the equality check. The rounding test further down uses this constant too.
	const float NaN = std::numeric_limits<float>::quiet_NaN();

	INSTANTIATE_TEST_SUITE_P(Table, ClampTest, ::testing::Values(
		FClampCase{ "inside", 0.25f, -1.0f, 1.0f, 0.25f },
		FClampCase{ "at min", -1.0f, -1.0f, 1.0f, -1.0f },
		FClampCase{ "at max", 1.0f, -1.0f, 1.0f, 1.0f },
		FClampCase{ "below min", -3.0f, -1.0f, 1.0f, -1.0f },
		FClampCase{ "above max", 7.0f, -1.0f, 1.0f, 1.0f },
		FClampCase{ "NaN gives min", NaN, -1.0f, 1.0f, -1.0f },
		FClampCase{ "minus infinity", -std::numeric_limits<float>::infinity(), -1.0f, 1.0f, -1.0f },
		FClampCase{ "plus infinity", std::numeric_limits<float>::infinity(), -1.0f, 1.0f, 1.0f }));

	TEST(Clamp, WorksOnIntegers)
	{
		EXPECT_EQ(FMath::Clamp(5, 0, 3), 3);
		EXPECT_EQ(FMath::Clamp(-5, 0, 3), 0);
		EXPECT_EQ(FMath::Clamp(2, 0, 3), 2);
	}

	// One row of the interpolation table. The step length is DeltaTime times Speed, and bExact
	// selects how the result is compared.
	struct FInterpCase
	{
		const char* Label;
		FVector Current;
		FVector Target;
		float DeltaTime;
		float Speed;
		FVector Expected;
		bool bExact;
	};

	void PrintTo(const FInterpCase& Case, std::ostream* Out) { *Out << Case.Label; }

	class VInterpToConstantTest : public ::testing::TestWithParam<FInterpCase>
	{
	};

	TEST_P(VInterpToConstantTest, MovesByAtMostOneStep)
	{
		const FInterpCase& Case = GetParam();
		const FVector Result = FMath::VInterpTo_Constant(Case.Current, Case.Target, Case.DeltaTime, Case.Speed);
		// Rows that stay put or land on the target must return that vector bit for bit, so
		// movement can be seen to finish. Rows ending part way go through a computed direction and
		// need a small tolerance.
		if (Case.bExact)
		{
			EXPECT_EQ(Result, Case.Expected) << Case.Label << ": " << *Result.ToString();
		}
		else
		{
			EXPECT_TRUE(Result.Equals(Case.Expected, 1e-3f)) << Case.Label << ": " << *Result.ToString();
		}
	}

	// In the first row the step is 0.1 * 45 = 4.5, so X goes from 1000 to 995.5. In the second the
	// step of 10 exceeds a distance of about 0.24, and in the third both are 5, so each lands on
	// the target without overshooting. A zero or negative step must not move at all, rather than
	// move away from the target.
	INSTANTIATE_TEST_SUITE_P(Table, VInterpToConstantTest, ::testing::Values(
		FInterpCase{ "one step along X", FVector(1000, 0, 0), FVector(0, 0, 0), 0.1f, 45.0f, FVector(995.5f, 0, 0), false },
		FInterpCase{ "step larger than distance lands exactly", FVector(1.1f, 2.2f, 3.3f), FVector(1.3f, 2.1f, 3.4f), 1.0f, 10.0f, FVector(1.3f, 2.1f, 3.4f), true },
		FInterpCase{ "step equal to distance lands exactly", FVector(0, 0, 0), FVector(3, 4, 0), 1.0f, 5.0f, FVector(3, 4, 0), true },
		FInterpCase{ "zero step stays", FVector(10, 20, 30), FVector(0, 0, 0), 0.0f, 45.0f, FVector(10, 20, 30), true },
		FInterpCase{ "negative speed stays", FVector(10, 20, 30), FVector(0, 0, 0), 0.1f, -45.0f, FVector(10, 20, 30), true },
		FInterpCase{ "negative time stays", FVector(10, 20, 30), FVector(0, 0, 0), -0.1f, 45.0f, FVector(10, 20, 30), true },
		FInterpCase{ "already there with zero step", FVector(5, 5, 5), FVector(5, 5, 5), 0.0f, 0.0f, FVector(5, 5, 5), true },
		// Distance 3 * 100 = 300 along (2,-2,1)/3; a step of 30 moves (20,-20,10).
		FInterpCase{ "all three components move", FVector(0, 0, 0), FVector(200, -200, 100), 0.5f, 60.0f, FVector(20, -20, 10), false }));

	TEST(MathUtility, RoundingAndAngles)
	{
		// Truncation goes towards zero while floor goes down, which differs only for negative
		// fractions: -1.7 truncates to -1, -1.2 floors to -2.
		EXPECT_EQ(FMath::TruncToInt(-1.7f), -1);
		EXPECT_EQ(FMath::FloorToInt(-1.2f), -2);
		EXPECT_EQ(FMath::RoundToInt(2.5f), 3);
		// Halves round towards plus infinity, not away from zero: 2.5 gives 3 but -2.5 gives -2.
		EXPECT_EQ(FMath::RoundToInt(-2.5f), -2);
		EXPECT_NEAR(FMath::DegreesToRadians(180.0f), PI, 1e-6f);
		EXPECT_NEAR(FMath::RadiansToDegrees(HALF_PI), 90.0f, 1e-4f);
		// The argument is just above 1, where the plain C function would give NaN. Rounding errors
		// in a dot product can produce such values, so the expected answer is the angle at 1,
		// which is 0.
		EXPECT_FLOAT_EQ(FMath::Acos(1.0000001f), 0.0f);
		EXPECT_EQ(FMath::Sign(-3.0f), -1.0f);
		EXPECT_EQ(FMath::Sign(0.0f), 0.0f);
		EXPECT_FLOAT_EQ(FMath::Lerp(10.0f, 20.0f, 0.25f), 12.5f);
		EXPECT_TRUE(FMath::IsNaN(NaN));
		EXPECT_FALSE(FMath::IsFinite(NaN));
		// The difference of 0.00005 falls within the tolerance, and 0.001 in the next check falls
		// outside it.
		EXPECT_TRUE(FMath::IsNearlyEqual(1.0f, 1.00005f, KINDA_SMALL_NUMBER));
		EXPECT_FALSE(FMath::IsNearlyEqual(1.0f, 1.001f, KINDA_SMALL_NUMBER));
	}

	class RandTest : public ::testing::Test
	{
	protected:
		// Forced results are global state. TearDown also runs after a failed assertion, so values
		// left in the queue cannot leak into the next test.
		void TearDown() override { FMath::ClearForcedRandResults(); }
	};

	TEST_F(RandTest, ForcedResultsComeFirstInOrderThenTheGenerator)
	{
		FMath::SRand(7);
		const int32 First = FMath::Rand();
		const int32 Second = FMath::Rand();

		// Seeding again with 7 rewinds the generator, so First and Second are what it must yield
		// once the forced values run out.
		FMath::SRand(7);
		FMath::ForceNextRandResults({ 0, 32767 });
		// A second call appends to the queue instead of replacing it, so three results are pending
		// and come out as 0, 32767, 16384.
		FMath::ForceNextRandResults({ 16384 });
		EXPECT_EQ(FMath::NumForcedRandResultsPending(), 3);
		EXPECT_EQ(FMath::Rand(), 0);
		EXPECT_EQ(FMath::Rand(), 32767);
		EXPECT_EQ(FMath::Rand(), 16384);
		EXPECT_EQ(FMath::NumForcedRandResultsPending(), 0);
		// Forced values do not advance the generator.
		EXPECT_EQ(FMath::Rand(), First);
		EXPECT_EQ(FMath::Rand(), Second);
	}

	TEST_F(RandTest, ClearDropsPendingResults)
	{
		FMath::SRand(3);
		const int32 Expected = FMath::Rand();
		FMath::SRand(3);
		FMath::ForceNextRandResults({ 1, 2, 3 });
		FMath::ClearForcedRandResults();
		// With the queue cleared, the first draw after seeding with 3 must equal the one recorded
		// above.
		EXPECT_EQ(FMath::Rand(), Expected);
	}

	TEST_F(RandTest, GeneratorSpansTheFifteenBitRangeAndRepeatsPerSeed)
	{
		FMath::SRand(12345);
		// The extremes start at the opposite ends of the range, so the draws themselves must pull
		// them apart.
		int32 Lowest = FMath::RandMax;
		int32 Highest = 0;
		int32 Sequence[8];
		for (int32 Index = 0; Index < 100000; ++Index)
		{
			const int32 Value = FMath::Rand();
			ASSERT_GE(Value, 0);
			ASSERT_LE(Value, FMath::RandMax);
			Lowest = FMath::Min(Lowest, Value);
			Highest = FMath::Max(Highest, Value);
			if (Index < 8)
			{
				Sequence[Index] = Value;
			}
		}
		// With 100000 draws over 32768 values each value is expected about three times, so a
		// generator covering the full range comes within 100 of both ends. One with a narrower
		// range fails here.
		EXPECT_LT(Lowest, 100);
		EXPECT_GT(Highest, FMath::RandMax - 100);

		FMath::SRand(12345);
		for (const int32 Value : Sequence)
		{
			EXPECT_EQ(FMath::Rand(), Value);
		}
	}

	TEST_F(RandTest, GeneratorIsTheCLibraryOneScaledToFifteenBits)
	{
		// Seeding through SRand seeds the C library generator, and each draw is its top fifteen bits.
		FMath::SRand(99);
		int32 Draws[5];
		// All five draws are taken before std::srand is called below. Both sides use the same C
		// library generator, so mixing the calls would disturb both sequences.
		for (int32& Draw : Draws)
		{
			Draw = FMath::Rand();
		}
		std::srand(99);
		for (const int32 Draw : Draws)
		{
			const int32 Raw = std::rand();
			// A library whose RAND_MAX is 32767 already returns fifteen bits. Otherwise the shift
			// takes the top fifteen of a 31-bit value: 2147483647 >> 16 is 32767.
			EXPECT_EQ(Draw, RAND_MAX == 32767 ? Raw : (Raw >> 16));
		}
	}

	TEST_F(RandTest, FRandIsOneAtTheTopOfTheRange)
	{
		FMath::ForceNextRandResults({ 32767, 0 });
		// The range includes 1.0, because 32767 is divided by 32767. Code that scales FRand to an
		// index has to allow for that top value.
		EXPECT_EQ(FMath::FRand(), 1.0f);
		EXPECT_EQ(FMath::FRand(), 0.0f);
	}

	TEST_F(RandTest, ForcingAnOutOfRangeValueIsABug)
	{
		GTEST_FLAG_SET(death_test_style, "threadsafe");
		// 32768 is one past the largest valid result. The doubled backslashes make the dots in
		// "0..32767" literal in the pattern.
		EXPECT_DEATH(FMath::ForceNextRandResults({ 32768 }), "Assertion failed: .*outside 0\\.\\.32767");
	}
}
