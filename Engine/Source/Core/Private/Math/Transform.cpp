// FTransform composition and inversion.
#include "Math/Transform.h"

namespace
{
	// 1/S per axis, with 0 for an axis too small to invert, so a flattened transform does not
	// turn points into infinities.
	FVector SafeScaleReciprocal(const FVector& Scale, float Tolerance = UE_SMALL_NUMBER)
	{
		return FVector(
			FMath::Abs(Scale.X) <= Tolerance ? 0.0f : 1.0f / Scale.X,
			FMath::Abs(Scale.Y) <= Tolerance ? 0.0f : 1.0f / Scale.Y,
			FMath::Abs(Scale.Z) <= Tolerance ? 0.0f : 1.0f / Scale.Z);
	}
}

FVector FTransform::InverseTransformPosition(const FVector& V) const
{
	return Rotation.UnrotateVector(V - Translation) * SafeScaleReciprocal(Scale3D);
}

FVector FTransform::InverseTransformVector(const FVector& V) const
{
	return Rotation.UnrotateVector(V) * SafeScaleReciprocal(Scale3D);
}

FTransform FTransform::operator*(const FTransform& Other) const
{
	// Exact for uniform scale; with non-uniform scale under rotation no single transform is
	// exact, and scaling per axis is the engine's usual approximation.
	FTransform Result;
	Result.Rotation = Other.Rotation * Rotation;
	Result.Scale3D = Scale3D * Other.Scale3D;
	Result.Translation = Other.Rotation.RotateVector(Other.Scale3D * Translation) + Other.Translation;
	return Result;
}

FTransform FTransform::GetRelativeTransform(const FTransform& Other) const
{
	const FQuat InverseOtherRotation = Other.Rotation.Inverse();
	const FVector InverseOtherScale = SafeScaleReciprocal(Other.Scale3D);
	FTransform Result;
	Result.Rotation = InverseOtherRotation * Rotation;
	Result.Scale3D = Scale3D * InverseOtherScale;
	Result.Translation = InverseOtherRotation.RotateVector(Translation - Other.Translation) * InverseOtherScale;
	return Result;
}

FTransform FTransform::Inverse() const
{
	const FQuat InverseRotation = Rotation.Inverse();
	const FVector InverseScale = SafeScaleReciprocal(Scale3D);
	FTransform Result;
	Result.Rotation = InverseRotation;
	Result.Scale3D = InverseScale;
	Result.Translation = InverseRotation.RotateVector(InverseScale * -Translation);
	return Result;
}

FString FTransform::ToString() const
{
	return FString::Printf(TEXT("Translation: %s Rotation: %s Scale3D: %s"), *Translation.ToString(),
		*Rotation.Rotator().ToString(), *Scale3D.ToString());
}
