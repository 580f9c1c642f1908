// FTransform: rotation, translation and non-uniform scale. A point is scaled, then rotated,
// then translated. A * B is "first A, then B": a child's relative transform times its parent's
// world transform gives the child's world transform.
#pragma once

#include "CoreTypes.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

struct FTransform
{
	constexpr FTransform() = default;
	constexpr explicit FTransform(const FVector& InTranslation) : Translation(InTranslation) {}
	constexpr FTransform(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector(1.0f))
		: Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D) {}
	FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector(1.0f))
		: Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D) {}

	static const FTransform Identity;

	const FVector& GetLocation() const { return Translation; }
	const FVector& GetTranslation() const { return Translation; }
	void SetLocation(const FVector& InLocation) { Translation = InLocation; }
	void SetTranslation(const FVector& InTranslation) { Translation = InTranslation; }
	const FQuat& GetRotation() const { return Rotation; }
	void SetRotation(const FQuat& InRotation) { Rotation = InRotation; }
	FRotator Rotator() const { return Rotation.Rotator(); }
	const FVector& GetScale3D() const { return Scale3D; }
	void SetScale3D(const FVector& InScale3D) { Scale3D = InScale3D; }

	FVector TransformPosition(const FVector& V) const { return Rotation.RotateVector(Scale3D * V) + Translation; }
	FVector TransformVector(const FVector& V) const { return Rotation.RotateVector(Scale3D * V); }
	FVector TransformVectorNoScale(const FVector& V) const { return Rotation.RotateVector(V); }
	// Inverses of the above. A zero scale axis maps to 0 rather than dividing by zero.
	FVector InverseTransformPosition(const FVector& V) const;
	FVector InverseTransformVector(const FVector& V) const;

	// First this, then Other.
	FTransform operator*(const FTransform& Other) const;
	// This transform expressed relative to Other: Result * Other == *this.
	FTransform GetRelativeTransform(const FTransform& Other) const;
	FTransform Inverse() const;

	bool Equals(const FTransform& Other, float Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return Rotation.Equals(Other.Rotation, Tolerance) && Translation.Equals(Other.Translation, Tolerance)
			&& Scale3D.Equals(Other.Scale3D, Tolerance);
	}

	FString ToString() const;

private:
	// The reflected struct "Transform" (CoreUObject's NoExportTypes) records these members' offsets.
	friend struct Z_Construct_UScriptStruct_FTransform_Statics;

	FQuat Rotation;
	FVector Translation;
	FVector Scale3D = FVector(1.0f);
};

inline constexpr FTransform FTransform::Identity{};
