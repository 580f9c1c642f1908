// The random draws every gameplay class makes. They are kept in one place because their exact
// rounding is part of the game's behaviour: a draw with maximum k is a single float product of
// the generator's result and the float nearest to k / 32767, so the top result gives exactly k
// and the bottom result gives exactly 0.
#pragma once

#include "CoreMinimal.h"

struct FOrbitRandom
{
	// A value in [0, Max]: one single-precision product, so Rand() == 32767 gives Max exactly.
	static float Draw(float Max);

	// A value in [0, 1].
	static float Uniform();

	// True for generator results 16384..32767, false for 0..16383.
	static bool CoinFlip();

	// The factor of a draw with maximum Max: k / 32767 worked out in double, rounded once.
	static float DrawFactor(float Max);
};
