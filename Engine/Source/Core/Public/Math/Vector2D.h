// FVector2D: a 2D single-precision vector (screen and sprite space, input axes).
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Math/UnrealMathUtility.h"

// Provides two-component arithmetic, comparison and length on plain public floats. Operators build
// new vectors, compound assignments modify in place, and Distance subtracts its operands and takes
// the Size of the difference. Lengths are recomputed at each call, so the components may be
// written directly at any time.
struct FVector2D
{
	float X = 0.0f;
	float Y = 0.0f;

	constexpr FVector2D() = default;
	constexpr explicit FVector2D(float InF) : X(InF), Y(InF) {}
	constexpr FVector2D(float InX, float InY) : X(InX), Y(InY) {}

	static const FVector2D ZeroVector;
	static const FVector2D UnitVector;

	constexpr FVector2D operator+(const FVector2D& V) const { return FVector2D(X + V.X, Y + V.Y); }
	constexpr FVector2D operator-(const FVector2D& V) const { return FVector2D(X - V.X, Y - V.Y); }
	constexpr FVector2D operator*(const FVector2D& V) const { return FVector2D(X * V.X, Y * V.Y); }
	constexpr FVector2D operator/(const FVector2D& V) const { return FVector2D(X / V.X, Y / V.Y); }
	constexpr FVector2D operator*(float Scale) const { return FVector2D(X * Scale, Y * Scale); }
	// Divides each component directly, unlike FVector, which multiplies by a reciprocal. There is
	// no guard for 0: a non-zero component becomes infinite and a zero one NaN.
	constexpr FVector2D operator/(float Scale) const { return FVector2D(X / Scale, Y / Scale); }
	constexpr FVector2D operator-() const { return FVector2D(-X, -Y); }

	FVector2D& operator+=(const FVector2D& V) { X += V.X; Y += V.Y; return *this; }
	FVector2D& operator-=(const FVector2D& V) { X -= V.X; Y -= V.Y; return *this; }
	// Scale is passed by value, so passing this vector's own X still scales Y by the old X.
	FVector2D& operator*=(float Scale) { X *= Scale; Y *= Scale; return *this; }
	FVector2D& operator/=(float Scale) { X /= Scale; Y /= Scale; return *this; }

	constexpr bool operator==(const FVector2D& V) const { return X == V.X && Y == V.Y; }
	constexpr bool operator!=(const FVector2D& V) const { return !(*this == V); }
	bool Equals(const FVector2D& V, float Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		// The tolerance applies to each axis separately, and a difference exactly equal to it
		// still passes. Any NaN component gives false.
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance;
	}

	// Dot product.
	constexpr float operator|(const FVector2D& V) const { return X * V.X + Y * V.Y; }
	// The Z component of the 3D cross product.
	constexpr float operator^(const FVector2D& V) const { return X * V.Y - Y * V.X; }
	static constexpr float DotProduct(const FVector2D& A, const FVector2D& B) { return A | B; }

	float Size() const { return FMath::Sqrt(SizeSquared()); }
	// Enough for comparing lengths without a square root, provided the limit is squared as well:
	// (3, 4) gives 25 against a Size of 5.
	constexpr float SizeSquared() const { return X * X + Y * Y; }
	constexpr bool IsZero() const { return X == 0.0f && Y == 0.0f; }
	bool IsNearlyZero(float Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		// Accepts a square around the origin, so a vector can pass with a length of up to about
		// 1.41 times Tolerance.
		return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance;
	}
	FVector2D GetSafeNormal(float Tolerance = UE_SMALL_NUMBER) const;

	static float Distance(const FVector2D& A, const FVector2D& B) { return (B - A).Size(); }

	// "X=1.000 Y=2.000"
	FString ToString() const;
};

inline constexpr FVector2D operator*(float Scale, const FVector2D& V) { return V * Scale; }

inline constexpr FVector2D FVector2D::ZeroVector(0.0f, 0.0f);
// Both components are 1, so its length is about 1.414 and it must not be used as a normalised
// direction.
inline constexpr FVector2D FVector2D::UnitVector(1.0f, 1.0f);
