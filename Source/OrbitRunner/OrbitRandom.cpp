// The game's random draws, all through FMath::Rand so tests can force the generator's results.
#include "OrbitRandom.h"

float FOrbitRandom::DrawFactor(float Max)
{
	return static_cast<float>(static_cast<double>(Max) / 32767.0);
}

float FOrbitRandom::Draw(float Max)
{
	return static_cast<float>(FMath::Rand()) * DrawFactor(Max);
}

float FOrbitRandom::Uniform()
{
	return Draw(1.0f);
}

bool FOrbitRandom::CoinFlip()
{
	return FMath::Min(FMath::TruncToInt(2.0f * Uniform()), 1) == 1;
}
