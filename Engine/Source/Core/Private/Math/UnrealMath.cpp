// FMath's out-of-line parts: vector interpolation and the random source.
#include "Math/UnrealMathUtility.h"

#include <cstdlib>

#include "Math/Vector.h"
#include "Misc/AssertionMacros.h"

FVector FMath::VInterpTo_Constant(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed)
{
	const FVector Delta = Target - Current;
	const float DeltaM = Delta.Size();
	const float MaxStep = InterpSpeed * DeltaTime;

	if (DeltaM > MaxStep)
	{
		// A zero or negative step leaves the point where it is. Past this test DeltaM exceeds a
		// positive step, so the division cannot be by zero.
		if (MaxStep > 0.0f)
		{
			const FVector DeltaN = Delta / DeltaM;
			return Current + DeltaN * MaxStep;
		}
		return Current;
	}
	// Within one step: land exactly, so callers can compare against the target.
	return Target;
}

namespace
{
	// The queue of forced results; plain data, so it is ready before any static constructor runs.
	static_assert(RAND_MAX == 32767 || RAND_MAX == 2147483647, "Rand() maps only these generator ranges onto 0..32767");

	constexpr int32 MaxForcedRandResults = 256;
	int32 GForcedRandResults[MaxForcedRandResults] = {};
	int32 GForcedRandHead = 0;
	int32 GForcedRandCount = 0;
}

int32 FMath::Rand()
{
	if (GForcedRandCount > 0)
	{
		const int32 Result = GForcedRandResults[GForcedRandHead];
		GForcedRandHead = (GForcedRandHead + 1) % MaxForcedRandResults;
		--GForcedRandCount;
		return Result;
	}
	const int32 Raw = std::rand();
	// The shift keeps the top 15 of 31 bits: 2147483647 >> 16 is 32767.
	return RAND_MAX == 32767 ? Raw : (Raw >> 16);
}

void FMath::SRand(int32 Seed)
{
	// Seeding leaves the forced queue alone; pending results still come out first.
	std::srand(static_cast<unsigned int>(Seed));
}

float FMath::FRand()
{
	// Both ends can occur: 0 gives 0.0 and RandMax gives exactly 1.0.
	return static_cast<float>(Rand()) / static_cast<float>(RandMax);
}

void FMath::ForceNextRandResults(std::initializer_list<int32> Results)
{
	// Checked before anything is written, since one entry too many would wrap round onto the
	// oldest pending result.
	checkf(GForcedRandCount + static_cast<int32>(Results.size()) <= MaxForcedRandResults,
		"At most %d forced random results may be pending", MaxForcedRandResults);
	for (const int32 Result : Results)
	{
		checkf(Result >= 0 && Result <= RandMax, "Forced random result %d is outside 0..%d", Result, RandMax);
		// With the head at 250 and 10 pending, the next slot is 260 % 256 = 4.
		GForcedRandResults[(GForcedRandHead + GForcedRandCount) % MaxForcedRandResults] = Result;
		++GForcedRandCount;
	}
}

void FMath::ClearForcedRandResults()
{
	GForcedRandHead = 0;
	GForcedRandCount = 0;
}

int32 FMath::NumForcedRandResultsPending()
{
	return GForcedRandCount;
}
