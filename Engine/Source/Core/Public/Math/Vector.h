// FVector: a 3D single-precision vector. The engine's axes: X forward, Y right, Z up.
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Math/UnrealMathUtility.h"

// Supplies the three-component arithmetic that rotations, transforms and interpolation build on.
// Binary operators return new values, while the compound assignments change the vector in place
// and return it for chaining. Lengths and distances are computed on demand from the current
// components, so nothing needs refreshing after X, Y or Z is written directly. Only this forward
// declaration of the 2D type is needed here, because the constructor that takes one is merely
// declared.
struct FVector2D;

struct FVector
{
	float X = 0.0f;
	float Y = 0.0f;
	float Z = 0.0f;

	constexpr FVector() = default;
	// Explicit, so a bare float never silently becomes a vector with that value on all three axes.
	constexpr explicit FVector(float InF) : X(InF), Y(InF), Z(InF) {}
	constexpr FVector(float InX, float InY, float InZ) : X(InX), Y(InY), Z(InZ) {}
	explicit FVector(const FVector2D& V, float InZ);

	static const FVector ZeroVector;
	static const FVector OneVector;
	static const FVector UpVector;
	static const FVector ForwardVector;
	static const FVector RightVector;

	constexpr FVector operator+(const FVector& V) const { return FVector(X + V.X, Y + V.Y, Z + V.Z); }
	constexpr FVector operator-(const FVector& V) const { return FVector(X - V.X, Y - V.Y, Z - V.Z); }
	// Works per axis and is not a dot product: (1, 2, 3) * (4, 5, 6) gives (4, 10, 18).
	constexpr FVector operator*(const FVector& V) const { return FVector(X * V.X, Y * V.Y, Z * V.Z); }
	constexpr FVector operator/(const FVector& V) const { return FVector(X / V.X, Y / V.Y, Z / V.Z); }
	// The bias goes onto each axis, not along the vector's direction: (1, 2, 3) + 1 gives (2, 3,
	// 4).
	constexpr FVector operator+(float Bias) const { return FVector(X + Bias, Y + Bias, Z + Bias); }
	constexpr FVector operator-(float Bias) const { return FVector(X - Bias, Y - Bias, Z - Bias); }
	constexpr FVector operator*(float Scale) const { return FVector(X * Scale, Y * Scale, Z * Scale); }
	FVector operator/(float Scale) const
	{
		// One division and three multiplications, so a result can differ in its last bits from
		// dividing each component. A Scale of 0 makes RScale infinite, which turns non-zero
		// components infinite and zero components into NaN.
		const float RScale = 1.0f / Scale;
		return FVector(X * RScale, Y * RScale, Z * RScale);
	}
	constexpr FVector operator-() const { return FVector(-X, -Y, -Z); }

	FVector& operator+=(const FVector& V) { X += V.X; Y += V.Y; Z += V.Z; return *this; }
	FVector& operator-=(const FVector& V) { X -= V.X; Y -= V.Y; Z -= V.Z; return *this; }
	FVector& operator*=(const FVector& V) { X *= V.X; Y *= V.Y; Z *= V.Z; return *this; }
	FVector& operator/=(const FVector& V) { X /= V.X; Y /= V.Y; Z /= V.Z; return *this; }
	// Scale is a copy, so V *= V.X scales all three axes by the old X even though X is overwritten
	// first.
	FVector& operator*=(float Scale) { X *= Scale; Y *= Scale; Z *= Scale; return *this; }
	FVector& operator/=(float Scale) { return *this = *this / Scale; }

	// Exact comparison; use Equals for computed values.
	constexpr bool operator==(const FVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
	constexpr bool operator!=(const FVector& V) const { return !(*this == V); }
	bool Equals(const FVector& V, float Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		// Each axis is tested alone, so this is a box and not a distance: with Tolerance 1, (0, 0,
		// 0) equals (1, 1, 1) although they are about 1.73 apart. A NaN on either side makes the
		// result false.
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance;
	}

	// Dot product.
	constexpr float operator|(const FVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }
	// Cross product.
	constexpr FVector operator^(const FVector& V) const
	{
		// The order of the operands sets the sign: (1, 0, 0) ^ (0, 1, 0) gives (0, 0, 1), and
		// swapping them gives (0, 0, -1).
		return FVector(Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X);
	}
	// The named forms avoid a precedence trap: | and ^ bind more loosely than + and ==, so the
	// operator forms need parentheses inside larger expressions.
	static constexpr float DotProduct(const FVector& A, const FVector& B) { return A | B; }
	static constexpr FVector CrossProduct(const FVector& A, const FVector& B) { return A ^ B; }

	float Size() const { return FMath::Sqrt(SizeSquared()); }
	constexpr float SizeSquared() const { return X * X + Y * Y + Z * Z; }
	float Size2D() const { return FMath::Sqrt(SizeSquared2D()); }
	constexpr float SizeSquared2D() const { return X * X + Y * Y; }

	constexpr bool IsZero() const { return X == 0.0f && Y == 0.0f && Z == 0.0f; }
	bool IsNearlyZero(float Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
	}
	// Infinite components count too, since the test is for finiteness.
	bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z); }

	// The unit vector in this direction, or the zero vector when the length is too small to
	// give a meaningful direction.
	FVector GetSafeNormal(float Tolerance = UE_SMALL_NUMBER) const;
	// Normalises in place; returns false (and leaves the vector) when it is too short.
	bool Normalize(float Tolerance = UE_SMALL_NUMBER);

	constexpr FVector GetAbs() const { return FVector(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }
	// Compares signed values: (-5, 1, 2) gives 2, while GetAbs().GetMax() gives 5.
	constexpr float GetMax() const { return FMath::Max(FMath::Max(X, Y), Z); }
	constexpr float GetMin() const { return FMath::Min(FMath::Min(X, Y), Z); }
	constexpr FVector ComponentMin(const FVector& V) const
	{
		return FVector(FMath::Min(X, V.X), FMath::Min(Y, V.Y), FMath::Min(Z, V.Z));
	}
	constexpr FVector ComponentMax(const FVector& V) const
	{
		return FVector(FMath::Max(X, V.X), FMath::Max(Y, V.Y), FMath::Max(Z, V.Z));
	}

	static float Dist(const FVector& A, const FVector& B) { return (B - A).Size(); }
	// Skips the square root, so compare it with a squared limit: from (0, 0, 0) to (3, 4, 0) it
	// gives 25 where Dist gives 5.
	static constexpr float DistSquared(const FVector& A, const FVector& B) { return (B - A).SizeSquared(); }
	static float Dist2D(const FVector& A, const FVector& B) { return (B - A).Size2D(); }

	// "X=1.000 Y=2.000 Z=3.000"
	FString ToString() const;
};

inline constexpr FVector operator*(float Scale, const FVector& V) { return V * Scale; }

// The constants are defined out here because FVector is incomplete inside its own body. Being
// constexpr, they are ready before any dynamic initialiser runs.
inline constexpr FVector FVector::ZeroVector(0.0f, 0.0f, 0.0f);
inline constexpr FVector FVector::OneVector(1.0f, 1.0f, 1.0f);
inline constexpr FVector FVector::UpVector(0.0f, 0.0f, 1.0f);
inline constexpr FVector FVector::ForwardVector(1.0f, 0.0f, 0.0f);
inline constexpr FVector FVector::RightVector(0.0f, 1.0f, 0.0f);
