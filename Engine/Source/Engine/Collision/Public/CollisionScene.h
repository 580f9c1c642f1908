// The collision scene: the objects a world's primitive components register, and the queries
// the world runs against them (sweeps and overlap tests). It knows nothing of actors or
// components; each object carries an opaque user pointer that comes back with every result.
//
// A scene is not thread-safe: create, change and query it from one thread only.
#pragma once

#include "CoreMinimal.h"
#include "CollisionProfiles.h"
#include "CollisionQueryTypes.h"
#include "CollisionShape.h"
#include "CollisionTypes.h"

// How an object collides.
struct FCollisionObjectSettings
{
	ECollisionChannel ObjectType = ECC_WorldStatic;
	FCollisionResponseContainer Responses;
	ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;

	// Stored for the caller, who decides which overlaps become events; overlap results carry it.
	bool bGenerateOverlapEvents = false;

	static FCollisionObjectSettings FromProfile(const FCollisionProfile& Profile, bool bGenerateOverlapEvents)
	{
		FCollisionObjectSettings Settings;
		Settings.ObjectType = Profile.ObjectType;
		Settings.Responses = Profile.Responses;
		Settings.CollisionEnabled = Profile.CollisionEnabled;
		Settings.bGenerateOverlapEvents = bGenerateOverlapEvents;
		return Settings;
	}
};

struct FCollisionObjectDesc
{
	// The shape in the object's own space, before scaling.
	FCollisionShape Shape;

	// Location and rotation place the shape; Scale3D scales it (see FCollisionShape::GetScaled).
	FTransform Transform;

	FCollisionObjectSettings Settings;
	void* UserData = nullptr;
};

class ICollisionScene
{
public:
	virtual ~ICollisionScene() = default;

	virtual FCollisionObjectHandle AddObject(const FCollisionObjectDesc& Desc) = 0;

	// Removes the object and invalidates its handle. Returns false (with a warning) for a handle
	// that names no object.
	virtual bool RemoveObject(FCollisionObjectHandle Object) = 0;

	virtual bool IsValidObject(FCollisionObjectHandle Object) const = 0;
	virtual int32 GetNumObjects() const = 0;

	// The changes return false (with a warning) for a handle that names no object.
	virtual bool SetObjectTransform(FCollisionObjectHandle Object, const FTransform& Transform) = 0;
	virtual bool SetObjectShape(FCollisionObjectHandle Object, const FCollisionShape& Shape) = 0;
	virtual bool SetObjectSettings(FCollisionObjectHandle Object, const FCollisionObjectSettings& Settings) = 0;

	// Sweeps Shape (as given, unscaled), rotated by Rotation, from Start to End and reports the
	// first object that blocks it: one whose mutual response with the query (the query's channel
	// and responses) is ECR_Block. Overlapping objects do not stop a sweep. A sweep that starts
	// inside a blocking object hits it at Time 0; so a zero-length sweep finds what it stands in.
	// A shape that starts touching a surface (within a hundredth of a unit) and moves off it or
	// along it is not stopped by it. Of several objects hit at the same time, the one with the
	// lowest handle wins. Returns OutHit.bBlockingHit.
	virtual bool SweepSingle(FCollisionSweepHit& OutHit, const FVector& Start, const FVector& End, const FQuat& Rotation,
		const FCollisionShape& Shape, ECollisionChannel QueryChannel, const FCollisionResponseContainer& QueryResponses,
		FCollisionIgnoreFilter IgnoreFilter = FCollisionIgnoreFilter()) const = 0;

	// Every other object the object's shape intersects or touches and that it does not ignore
	// either way (mutual response at least ECR_Overlap), sorted by handle. Both sides must be
	// query-enabled. Replaces the contents of OutOverlaps; returns whether it found any.
	virtual bool GetOverlappingObjects(FCollisionObjectHandle Object, TArray<FCollisionOverlap>& OutOverlaps) const = 0;

	// The same test for a shape that is not in the scene, placed at Location and rotated by
	// Rotation, asking as QueryChannel with QueryResponses.
	virtual bool OverlapMulti(TArray<FCollisionOverlap>& OutOverlaps, const FVector& Location, const FQuat& Rotation,
		const FCollisionShape& Shape, ECollisionChannel QueryChannel, const FCollisionResponseContainer& QueryResponses,
		FCollisionIgnoreFilter IgnoreFilter = FCollisionIgnoreFilter()) const = 0;
};
