// The shapes collision objects and sweeps are made of: boxes, spheres and capsules, all
// centred on their transform's location.
#pragma once

#include "CoreMinimal.h"

namespace ECollisionShape
{
	enum Type : uint8
	{
		Box,
		Sphere,
		Capsule,
	};
}

struct FCollisionShape
{
	ECollisionShape::Type ShapeType = ECollisionShape::Box;

	// A zero box: a point, which sweeps like a ray.
	FCollisionShape()
	{
		Box.HalfExtentX = 0.f;
		Box.HalfExtentY = 0.f;
		Box.HalfExtentZ = 0.f;
	}

	static FCollisionShape MakeBox(const FVector& HalfExtent)
	{
		FCollisionShape Shape;
		Shape.ShapeType = ECollisionShape::Box;
		Shape.Box.HalfExtentX = HalfExtent.X;
		Shape.Box.HalfExtentY = HalfExtent.Y;
		Shape.Box.HalfExtentZ = HalfExtent.Z;
		return Shape;
	}

	static FCollisionShape MakeSphere(float Radius)
	{
		FCollisionShape Shape;
		Shape.ShapeType = ECollisionShape::Sphere;
		Shape.Sphere.Radius = Radius;
		return Shape;
	}

	// HalfHeight runs from the centre to the tip of a cap, so it includes the cap; the axis is
	// the local Z axis. A half height below the radius leaves a sphere.
	static FCollisionShape MakeCapsule(float Radius, float HalfHeight)
	{
		FCollisionShape Shape;
		Shape.ShapeType = ECollisionShape::Capsule;
		Shape.Capsule.Radius = Radius;
		Shape.Capsule.HalfHeight = HalfHeight;
		return Shape;
	}

	bool IsBox() const { return ShapeType == ECollisionShape::Box; }
	bool IsSphere() const { return ShapeType == ECollisionShape::Sphere; }
	bool IsCapsule() const { return ShapeType == ECollisionShape::Capsule; }

	FVector GetBox() const
	{
		check(IsBox());
		return FVector(Box.HalfExtentX, Box.HalfExtentY, Box.HalfExtentZ);
	}

	float GetSphereRadius() const
	{
		check(IsSphere());
		return Sphere.Radius;
	}

	float GetCapsuleRadius() const
	{
		check(IsCapsule());
		return Capsule.Radius;
	}

	float GetCapsuleHalfHeight() const
	{
		check(IsCapsule());
		return Capsule.HalfHeight;
	}

	// Half extent of the shape's local bounding box.
	FVector GetExtent() const
	{
		switch (ShapeType)
		{
		case ECollisionShape::Sphere:
			return FVector(Sphere.Radius, Sphere.Radius, Sphere.Radius);
		case ECollisionShape::Capsule:
			return FVector(Capsule.Radius, Capsule.Radius, Capsule.HalfHeight > Capsule.Radius ? Capsule.HalfHeight : Capsule.Radius);
		case ECollisionShape::Box:
		default:
			return FVector(Box.HalfExtentX, Box.HalfExtentY, Box.HalfExtentZ);
		}
	}

	// The shape an object with this local shape has in the world under Scale3D: boxes scale per
	// axis, spheres by the smallest axis, capsules by the smaller of X and Y for the radius and
	// by Z for the half height (never below the radius). Mirrored scales count by magnitude.
	FCollisionShape GetScaled(const FVector& Scale3D) const;

	union
	{
		struct
		{
			float HalfExtentX;
			float HalfExtentY;
			float HalfExtentZ;
		} Box;
		struct
		{
			float Radius;
		} Sphere;
		struct
		{
			float Radius;
			float HalfHeight;
		} Capsule;
	};
};
