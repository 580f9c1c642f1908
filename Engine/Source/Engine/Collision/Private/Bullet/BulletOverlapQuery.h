// One overlap test through the Bullet scene: the broadphase's candidates around a shape, kept
// when the exact shapes touch or interpenetrate. Lives on the caller's stack for one test and
// writes into the caller's array.
#pragma once

#include "BulletCollisionObject.h"
#include "BulletQueryFilter.h"
#include "CollisionQueryTypes.h"

#include <btBulletCollisionCommon.h>

class FBulletOverlapQuery final : public btBroadphaseAabbCallback
{
public:
	FBulletOverlapQuery(const FBulletQueryFilter& InFilter, const btConvexShape& InShape, const btTransform& InTransform,
		TArray<FCollisionOverlap>& InOverlaps)
		: Filter(InFilter)
		, Shape(InShape)
		, Transform(InTransform)
		, Overlaps(InOverlaps)
	{
	}

	// Appends the overlapping objects, sorted by handle.
	void Run(btBroadphaseInterface& Broadphase);

	bool process(const btBroadphaseProxy* Proxy) override;

private:
	const FBulletQueryFilter& Filter;
	const btConvexShape& Shape;
	const btTransform Transform;
	TArray<FCollisionOverlap>& Overlaps;
};
