// FQuat: a rotation as a unit quaternion. A * B is the rotation that applies B, then A.
#pragma once

#include "CoreTypes.h"
#include "Math/Rotator.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

struct FQuat
{
	float X = 0.0f;
	float Y = 0.0f;
	float Z = 0.0f;
	float W = 1.0f;

	// The identity rotation.
	constexpr FQuat() = default;
	constexpr FQuat(float InX, float InY, float InZ, float InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
	explicit FQuat(const FRotator& Rotator);
	// A turn of AngleRad radians about Axis, which must be a unit vector; positive turns
	// follow the right-hand rule in X, Y, Z (so about Z, X turns towards Y).
	FQuat(const FVector& Axis, float AngleRad);

	static const FQuat Identity;

	// Composition: (A * B).RotateVector(V) == A.RotateVector(B.RotateVector(V)).
	FQuat operator*(const FQuat& Q) const;
	FQuat& operator*=(const FQuat& Q) { return *this = *this * Q; }

	constexpr bool operator==(const FQuat& Q) const { return X == Q.X && Y == Q.Y && Z == Q.Z && W == Q.W; }
	constexpr bool operator!=(const FQuat& Q) const { return !(*this == Q); }
	// True when both name the same rotation within Tolerance per component; Q and -Q are the
	// same rotation.
	bool Equals(const FQuat& Q, float Tolerance = UE_KINDA_SMALL_NUMBER) const;

	FVector RotateVector(const FVector& V) const;
	FVector UnrotateVector(const FVector& V) const;
	// The inverse rotation; the quaternion must be normalised.
	FQuat Inverse() const;

	FVector GetForwardVector() const { return RotateVector(FVector(1.0f, 0.0f, 0.0f)); }
	FVector GetRightVector() const { return RotateVector(FVector(0.0f, 1.0f, 0.0f)); }
	FVector GetUpVector() const { return RotateVector(FVector(0.0f, 0.0f, 1.0f)); }

	FRotator Rotator() const;

	constexpr float SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }
	float Size() const { return FMath::Sqrt(SizeSquared()); }
	// Scales to unit length; a quaternion too short to have a direction becomes the identity.
	void Normalize(float Tolerance = UE_SMALL_NUMBER);
	FQuat GetNormalized(float Tolerance = UE_SMALL_NUMBER) const
	{
		FQuat Result(*this);
		Result.Normalize(Tolerance);
		return Result;
	}
	bool IsNormalized() const { return FMath::Abs(1.0f - SizeSquared()) < THRESH_QUAT_NORMALIZED; }
	bool ContainsNaN() const
	{
		return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z) || !FMath::IsFinite(W);
	}

	FString ToString() const;
};

inline constexpr FQuat FQuat::Identity(0.0f, 0.0f, 0.0f, 1.0f);
