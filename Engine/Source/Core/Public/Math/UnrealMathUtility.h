// FMath: scalar maths, interpolation and the random source behind every gameplay draw.
#pragma once

#include "CoreTypes.h"

#include <cmath>
#include <initializer_list>

struct FVector;

inline constexpr float UE_PI = 3.1415926535897932f;
inline constexpr float UE_SMALL_NUMBER = 1.e-8f;
inline constexpr float UE_KINDA_SMALL_NUMBER = 1.e-4f;
inline constexpr float UE_BIG_NUMBER = 3.4e+38f;

inline constexpr float PI = UE_PI;
inline constexpr float SMALL_NUMBER = UE_SMALL_NUMBER;
inline constexpr float KINDA_SMALL_NUMBER = UE_KINDA_SMALL_NUMBER;
inline constexpr float BIG_NUMBER = UE_BIG_NUMBER;
inline constexpr float HALF_PI = UE_PI * 0.5f;

// How far a quaternion's squared length may be from 1 and still count as normalised.
inline constexpr float THRESH_QUAT_NORMALIZED = 0.01f;

struct FMath
{
	template <class T>
	static constexpr T Min(const T A, const T B) { return A <= B ? A : B; }
	template <class T>
	static constexpr T Max(const T A, const T B) { return A >= B ? A : B; }
	template <class T>
	static constexpr T Abs(const T A) { return A >= T(0) ? A : -A; }
	template <class T>
	static constexpr T Sign(const T A) { return A > T(0) ? T(1) : (A < T(0) ? T(-1) : T(0)); }
	template <class T>
	static constexpr T Square(const T A) { return A * A; }

	// A value at or above Min gives the lesser of it and Max; anything else, including NaN,
	// gives Min. Gameplay input is sanitised through this, so a NaN axis must come out finite.
	template <class T>
	static constexpr T Clamp(const T X, const T Min, const T Max)
	{
		return X >= Min ? (X < Max ? X : Max) : Min;
	}

	static float Sqrt(float Value) { return std::sqrt(Value); }
	static float InvSqrt(float Value) { return 1.0f / std::sqrt(Value); }
	static float Sin(float Value) { return std::sin(Value); }
	static float Cos(float Value) { return std::cos(Value); }
	static float Tan(float Value) { return std::tan(Value); }
	static float Atan(float Value) { return std::atan(Value); }
	static float Atan2(float Y, float X) { return std::atan2(Y, X); }
	// Inputs a rounding error outside [-1, 1] are clamped, so normalised dot products are safe.
	static float Asin(float Value) { return std::asin(Clamp(Value, -1.0f, 1.0f)); }
	static float Acos(float Value) { return std::acos(Clamp(Value, -1.0f, 1.0f)); }
	static void SinCos(float* ScalarSin, float* ScalarCos, float Value)
	{
		*ScalarSin = std::sin(Value);
		*ScalarCos = std::cos(Value);
	}
	static float Fmod(float X, float Y) { return std::fmod(X, Y); }
	static float Exp(float Value) { return std::exp(Value); }
	static float Pow(float A, float B) { return std::pow(A, B); }

	template <class T>
	static constexpr T DegreesToRadians(const T Degrees) { return Degrees * (UE_PI / 180.0f); }
	template <class T>
	static constexpr T RadiansToDegrees(const T Radians) { return Radians * (180.0f / UE_PI); }

	static bool IsNearlyEqual(float A, float B, float ErrorTolerance = UE_SMALL_NUMBER)
	{
		return Abs(A - B) <= ErrorTolerance;
	}
	static bool IsNearlyZero(float Value, float ErrorTolerance = UE_SMALL_NUMBER)
	{
		return Abs(Value) <= ErrorTolerance;
	}
	static bool IsNaN(float Value) { return std::isnan(Value); }
	static bool IsFinite(float Value) { return std::isfinite(Value); }

	static int32 TruncToInt(float Value) { return static_cast<int32>(Value); }
	static int32 FloorToInt(float Value) { return static_cast<int32>(std::floor(Value)); }
	static int32 CeilToInt(float Value) { return static_cast<int32>(std::ceil(Value)); }
	// Halves round up (towards +infinity), as the engine rounds.
	static int32 RoundToInt(float Value) { return FloorToInt(Value + 0.5f); }
	static float TruncToFloat(float Value) { return std::trunc(Value); }
	static float FloorToFloat(float Value) { return std::floor(Value); }

	template <class T, class U>
	static constexpr T Lerp(const T& A, const T& B, const U& Alpha)
	{
		return static_cast<T>(A + Alpha * (B - A));
	}

	// Moves Current straight towards Target by at most DeltaTime * InterpSpeed; lands exactly on
	// Target once it is within that step, and stays at Current when the step is 0 or less.
	static FVector VInterpTo_Constant(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed);

	// Random numbers. Every gameplay draw goes through Rand(), which returns 0..RandMax. It draws
	// from the C library's generator (seeded by SRand through srand). The game's draws are defined
	// over the 0..32767 range; this C library's rand() spans 0..2^31-1, so Rand() keeps its top
	// fifteen bits, which map the full range onto 0..32767 evenly.
	static constexpr int32 RandMax = 32767;
	static int32 Rand();
	static void SRand(int32 Seed);
	// Rand() / RandMax as a float in [0, 1].
	static float FRand();

	// Test hook: the next Rand() calls return these values, in order (after any still pending
	// from an earlier call), before the generator is used again. Values must be in 0..RandMax.
	static void ForceNextRandResults(std::initializer_list<int32> Results);
	static void ClearForcedRandResults();
	static int32 NumForcedRandResultsPending();
};
