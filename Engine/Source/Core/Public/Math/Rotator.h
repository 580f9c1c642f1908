// FRotator: an orientation as pitch, yaw and roll in degrees.
//
// Yaw turns about Z (positive turns X towards +Y), pitch about Y (positive raises the nose
// towards +Z) and roll about X (positive lowers the right wing, +Y towards -Z). Applied to a
// vector they act roll first, then pitch, then yaw.
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

struct FQuat;

struct FRotator
{
	float Pitch = 0.0f;
	float Yaw = 0.0f;
	float Roll = 0.0f;

	constexpr FRotator() = default;
	constexpr explicit FRotator(float InF) : Pitch(InF), Yaw(InF), Roll(InF) {}
	constexpr FRotator(float InPitch, float InYaw, float InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}
	explicit FRotator(const FQuat& Quat);

	static const FRotator ZeroRotator;

	constexpr FRotator operator+(const FRotator& R) const { return FRotator(Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll); }
	constexpr FRotator operator-(const FRotator& R) const { return FRotator(Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll); }
	constexpr FRotator operator*(float Scale) const { return FRotator(Pitch * Scale, Yaw * Scale, Roll * Scale); }
	FRotator& operator+=(const FRotator& R) { Pitch += R.Pitch; Yaw += R.Yaw; Roll += R.Roll; return *this; }
	FRotator& operator-=(const FRotator& R) { Pitch -= R.Pitch; Yaw -= R.Yaw; Roll -= R.Roll; return *this; }

	// Exact, per component; 0 and 360 differ here. Equals compares orientations.
	constexpr bool operator==(const FRotator& R) const { return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll; }
	constexpr bool operator!=(const FRotator& R) const { return !(*this == R); }
	// True when every axis differs by at most Tolerance degrees after wrapping, so that
	// (0, 360, 0) equals (0, 0, 0).
	bool Equals(const FRotator& R, float Tolerance = UE_KINDA_SMALL_NUMBER) const;
	constexpr bool IsZero() const { return Pitch == 0.0f && Yaw == 0.0f && Roll == 0.0f; }
	bool IsNearlyZero(float Tolerance = UE_KINDA_SMALL_NUMBER) const;

	FQuat Quaternion() const;
	// The forward axis (1, 0, 0) turned by this rotation.
	FVector Vector() const;
	FVector RotateVector(const FVector& V) const;
	FVector UnrotateVector(const FVector& V) const;

	// Each axis wrapped into (-180, 180].
	FRotator GetNormalized() const;
	void Normalize() { *this = GetNormalized(); }

	// An angle wrapped into [0, 360).
	static float ClampAxis(float Angle);
	// An angle wrapped into (-180, 180].
	static float NormalizeAxis(float Angle);

	// "P=0.000000 Y=90.000000 R=0.000000"
	FString ToString() const;
};

inline constexpr FRotator FRotator::ZeroRotator(0.0f, 0.0f, 0.0f);
