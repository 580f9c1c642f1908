// Rotator and quaternion conversions, and rotating vectors by either.
//
// Both forms describe R = Yaw(about Z) * Pitch * Roll, where positive pitch raises +X towards +Z
// and positive roll lowers +Y towards -Z; in right-handed maths terms pitch and roll are turns
// by -Pitch about Y and -Roll about X. The columns of R (the turned X, Y, Z axes) are:
//   X' = ( CP*CY,              CP*SY,              SP    )
//   Y' = ( SR*SP*CY - CR*SY,   SR*SP*SY + CR*CY,  -SR*CP )
//   Z' = (-(CR*SP*CY + SR*SY), CY*SR - CR*SP*SY,   CR*CP )
#include "Math/Rotator.h"

#include "Math/Quat.h"

namespace
{
	struct FRotationAxes
	{
		FVector X;
		FVector Y;
		FVector Z;
	};

	FRotationAxes MakeAxes(const FRotator& R)
	{
		float SP, CP, SY, CY, SR, CR;
		FMath::SinCos(&SP, &CP, FMath::DegreesToRadians(R.Pitch));
		FMath::SinCos(&SY, &CY, FMath::DegreesToRadians(R.Yaw));
		FMath::SinCos(&SR, &CR, FMath::DegreesToRadians(R.Roll));
		return FRotationAxes{
			FVector(CP * CY, CP * SY, SP),
			FVector(SR * SP * CY - CR * SY, SR * SP * SY + CR * CY, -SR * CP),
			FVector(-(CR * SP * CY + SR * SY), CY * SR - CR * SP * SY, CR * CP),
		};
	}
}

FRotator::FRotator(const FQuat& Quat)
{
	*this = Quat.Rotator();
}

float FRotator::ClampAxis(float Angle)
{
	Angle = FMath::Fmod(Angle, 360.0f);
	if (Angle < 0.0f)
	{
		Angle += 360.0f;
	}
	// fmod of a tiny negative angle plus 360 can round up to exactly 360.
	return Angle >= 360.0f ? 0.0f : Angle;
}

float FRotator::NormalizeAxis(float Angle)
{
	Angle = ClampAxis(Angle);
	if (Angle > 180.0f)
	{
		Angle -= 360.0f;
	}
	return Angle;
}

bool FRotator::Equals(const FRotator& R, float Tolerance) const
{
	return FMath::Abs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance
		&& FMath::Abs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance
		&& FMath::Abs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
}

bool FRotator::IsNearlyZero(float Tolerance) const
{
	return FMath::Abs(NormalizeAxis(Pitch)) <= Tolerance
		&& FMath::Abs(NormalizeAxis(Yaw)) <= Tolerance
		&& FMath::Abs(NormalizeAxis(Roll)) <= Tolerance;
}

FRotator FRotator::GetNormalized() const
{
	return FRotator(NormalizeAxis(Pitch), NormalizeAxis(Yaw), NormalizeAxis(Roll));
}

FQuat FRotator::Quaternion() const
{
	// Yaw * Pitch * Roll as quaternions: (0,0,SY,CY) * (0,-SP,0,CP) * (-SR,0,0,CR), half angles.
	float SP, CP, SY, CY, SR, CR;
	FMath::SinCos(&SP, &CP, FMath::DegreesToRadians(Pitch) * 0.5f);
	FMath::SinCos(&SY, &CY, FMath::DegreesToRadians(Yaw) * 0.5f);
	FMath::SinCos(&SR, &CR, FMath::DegreesToRadians(Roll) * 0.5f);
	return FQuat(
		CR * SP * SY - SR * CP * CY,
		-CR * SP * CY - SR * CP * SY,
		CR * CP * SY - SR * SP * CY,
		CR * CP * CY + SR * SP * SY);
}

FVector FRotator::Vector() const
{
	float SP, CP, SY, CY;
	FMath::SinCos(&SP, &CP, FMath::DegreesToRadians(Pitch));
	FMath::SinCos(&SY, &CY, FMath::DegreesToRadians(Yaw));
	return FVector(CP * CY, CP * SY, SP);
}

FVector FRotator::RotateVector(const FVector& V) const
{
	const FRotationAxes Axes = MakeAxes(*this);
	return Axes.X * V.X + Axes.Y * V.Y + Axes.Z * V.Z;
}

FVector FRotator::UnrotateVector(const FVector& V) const
{
	const FRotationAxes Axes = MakeAxes(*this);
	return FVector(V | Axes.X, V | Axes.Y, V | Axes.Z);
}

FString FRotator::ToString() const
{
	return FString::Printf(TEXT("P=%f Y=%f R=%f"), Pitch, Yaw, Roll);
}

FQuat::FQuat(const FRotator& Rotator)
{
	*this = Rotator.Quaternion();
}

FQuat::FQuat(const FVector& Axis, float AngleRad)
{
	float S, C;
	FMath::SinCos(&S, &C, AngleRad * 0.5f);
	X = Axis.X * S;
	Y = Axis.Y * S;
	Z = Axis.Z * S;
	W = C;
}

FQuat FQuat::operator*(const FQuat& Q) const
{
	// Hamilton product: (this.w * q.v + q.w * this.v + this.v x q.v, this.w * q.w - this.v . q.v).
	return FQuat(
		W * Q.X + Q.W * X + (Y * Q.Z - Z * Q.Y),
		W * Q.Y + Q.W * Y + (Z * Q.X - X * Q.Z),
		W * Q.Z + Q.W * Z + (X * Q.Y - Y * Q.X),
		W * Q.W - (X * Q.X + Y * Q.Y + Z * Q.Z));
}

bool FQuat::Equals(const FQuat& Q, float Tolerance) const
{
	const bool bSame = FMath::Abs(X - Q.X) <= Tolerance && FMath::Abs(Y - Q.Y) <= Tolerance
		&& FMath::Abs(Z - Q.Z) <= Tolerance && FMath::Abs(W - Q.W) <= Tolerance;
	const bool bNegated = FMath::Abs(X + Q.X) <= Tolerance && FMath::Abs(Y + Q.Y) <= Tolerance
		&& FMath::Abs(Z + Q.Z) <= Tolerance && FMath::Abs(W + Q.W) <= Tolerance;
	return bSame || bNegated;
}

FVector FQuat::RotateVector(const FVector& V) const
{
	// q v q*, expanded: v + w t + q.v x t with t = 2 (q.v x v).
	const FVector Q(X, Y, Z);
	const FVector T = (Q ^ V) * 2.0f;
	return V + T * W + (Q ^ T);
}

FVector FQuat::UnrotateVector(const FVector& V) const
{
	const FVector Q(-X, -Y, -Z);
	const FVector T = (Q ^ V) * 2.0f;
	return V + T * W + (Q ^ T);
}

FQuat FQuat::Inverse() const
{
	return FQuat(-X, -Y, -Z, W);
}

void FQuat::Normalize(float Tolerance)
{
	const float SquareSum = SizeSquared();
	if (SquareSum >= Tolerance)
	{
		const float Scale = FMath::InvSqrt(SquareSum);
		X *= Scale;
		Y *= Scale;
		Z *= Scale;
		W *= Scale;
	}
	else
	{
		*this = Identity;
	}
}

FRotator FQuat::Rotator() const
{
	// Read the angles off the rotation's turned axes (see the top of this file):
	// sin(pitch) = X'.z, yaw from X' in the XY plane, roll from Y'.z and Z'.z.
	const float SinPitch = 2.0f * (X * Z - W * Y);
	// Near straight up or down only yaw minus (or plus) roll is defined; give the whole turn
	// to yaw and keep roll 0, read from the turned Y axis, which stays in the XY plane there.
	constexpr float SingularityThreshold = 0.999999f;
	if (SinPitch > SingularityThreshold || SinPitch < -SingularityThreshold)
	{
		const float YAxisX = 2.0f * (X * Y - W * Z);
		const float YAxisY = 1.0f - 2.0f * (X * X + Z * Z);
		const bool bUp = SinPitch > 0.0f;
		const float YawRad = bUp ? -FMath::Atan2(YAxisX, YAxisY) : FMath::Atan2(-YAxisX, YAxisY);
		return FRotator(bUp ? 90.0f : -90.0f, FRotator::NormalizeAxis(FMath::RadiansToDegrees(YawRad)), 0.0f);
	}

	const float XAxisX = 1.0f - 2.0f * (Y * Y + Z * Z);
	const float XAxisY = 2.0f * (X * Y + W * Z);
	const float YAxisZ = 2.0f * (Y * Z + W * X);
	const float ZAxisZ = 1.0f - 2.0f * (X * X + Y * Y);
	const float PitchDeg = FMath::RadiansToDegrees(FMath::Atan2(SinPitch, FMath::Sqrt(XAxisX * XAxisX + XAxisY * XAxisY)));
	const float YawDeg = FMath::RadiansToDegrees(FMath::Atan2(XAxisY, XAxisX));
	const float RollDeg = FMath::RadiansToDegrees(FMath::Atan2(-YAxisZ, ZAxisZ));
	return FRotator(PitchDeg, YawDeg, RollDeg);
}

FString FQuat::ToString() const
{
	return FString::Printf(TEXT("X=%.9f Y=%.9f Z=%.9f W=%.9f"), X, Y, Z, W);
}
