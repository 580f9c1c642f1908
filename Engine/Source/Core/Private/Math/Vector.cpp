// FVector and FVector2D operations that are not worth inlining.
#include "Math/Vector.h"

#include "Math/Vector2D.h"

// Builds vectors, scales them to unit length and prints them; the normalising methods compare
// Tolerance with the squared length, so 0.0001 means a length of 0.01.
FVector::FVector(const FVector2D& V, float InZ) : X(V.X), Y(V.Y), Z(InZ)
{
}

FVector FVector::GetSafeNormal(float Tolerance) const
{
	const float SquareSum = SizeSquared();
	// An exact unit vector is returned as it is, free of further rounding.
	if (SquareSum == 1.0f)
	{
		return *this;
	}
	if (SquareSum < Tolerance)
	{
		return ZeroVector;
	}
	return *this * FMath::InvSqrt(SquareSum);
}

bool FVector::Normalize(float Tolerance)
{
	const float SquareSum = SizeSquared();
	// Unlike GetSafeNormal, a vector that is too short keeps its value, and only the result tells
	// the caller.
	if (SquareSum > Tolerance)
	{
		*this *= FMath::InvSqrt(SquareSum);
		return true;
	}
	return false;
}

FString FVector::ToString() const
{
	return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f"), X, Y, Z);
}

FVector2D FVector2D::GetSafeNormal(float Tolerance) const
{
	const float SquareSum = SizeSquared();
	if (SquareSum == 1.0f)
	{
		return *this;
	}
	if (SquareSum < Tolerance)
	{
		return ZeroVector;
	}
	return *this * FMath::InvSqrt(SquareSum);
}

FString FVector2D::ToString() const
{
	return FString::Printf(TEXT("X=%3.3f Y=%3.3f"), X, Y);
}
