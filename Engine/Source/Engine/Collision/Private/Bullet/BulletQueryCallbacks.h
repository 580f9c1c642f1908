// The result callbacks the Bullet scene hands to Bullet's queries. They live on the caller's
// stack for one query and write into caller-owned results, so a query allocates nothing.
#pragma once

#include "BulletCollisionObject.h"
#include "BulletQueryFilter.h"
#include "CollisionQueryTypes.h"

#include <btBulletCollisionCommon.h>

// The earliest blocking hit of a convex sweep. Bullet only passes on hits earlier than the best
// so far, and which of two equally early hits it sees first depends on its tree; so the
// callback keeps the bar a little above the best hit and settles near-ties by handle, which
// makes the answer independent of the order Bullet finds the candidates in.
struct FBulletSweepCallback final : public btCollisionWorld::ConvexResultCallback
{
	FBulletSweepCallback(const FBulletQueryFilter& InFilter, btScalar InTieFraction)
		: Filter(InFilter)
		, TieFraction(InTieFraction)
	{
	}

	bool needsCollision(btBroadphaseProxy* Proxy) const override { return Filter.Accepts(Proxy); }

	btScalar addSingleResult(btCollisionWorld::LocalConvexResult& Result, bool bNormalInWorldSpace) override;

	const FBulletQueryFilter& Filter;
	const btScalar TieFraction;

	const FBulletCollisionObject* HitObject = nullptr;
	btScalar HitFraction = 1.f;
	btVector3 HitPoint = btVector3(0.f, 0.f, 0.f);
	btVector3 HitNormal = btVector3(0.f, 0.f, 0.f);
};

// The blocking object a sweep starts inside, if any: of several, the deepest, then the lowest
// handle. A shape that merely touches a surface (to within TouchTolerance) and moves away from
// or along it is not held back by it; that is where the previous sweep left it.
struct FBulletStartPenetrationCallback final : public btCollisionWorld::ContactResultCallback
{
	FBulletStartPenetrationCallback(const FBulletQueryFilter& InFilter, const btCollisionObject& InQueryObject,
		const btVector3& InDelta, btScalar InTouchTolerance)
		: Filter(InFilter)
		, QueryObject(InQueryObject)
		, Delta(InDelta)
		, TouchTolerance(InTouchTolerance)
	{
	}

	bool needsCollision(btBroadphaseProxy* Proxy) const override { return Filter.Accepts(Proxy); }

	btScalar addSingleResult(btManifoldPoint& Point, const btCollisionObjectWrapper* Wrapper0, int PartId0, int Index0,
		const btCollisionObjectWrapper* Wrapper1, int PartId1, int Index1) override;

	const FBulletQueryFilter& Filter;
	const btCollisionObject& QueryObject;
	const btVector3 Delta;
	const btScalar TouchTolerance;

	const FBulletCollisionObject* HitObject = nullptr;
	btScalar Distance = 0.f;
	btVector3 HitPoint = btVector3(0.f, 0.f, 0.f);
	btVector3 HitNormal = btVector3(0.f, 0.f, 0.f);
};

// Every object the query object overlaps or touches, once each, in the order Bullet finds them.
struct FBulletOverlapCollector final : public btCollisionWorld::ContactResultCallback
{
	FBulletOverlapCollector(const FBulletQueryFilter& InFilter, const btCollisionObject& InQueryObject, TArray<FCollisionOverlap>& InOverlaps)
		: Filter(InFilter)
		, QueryObject(InQueryObject)
		, Overlaps(InOverlaps)
	{
	}

	bool needsCollision(btBroadphaseProxy* Proxy) const override { return Filter.Accepts(Proxy); }

	btScalar addSingleResult(btManifoldPoint& Point, const btCollisionObjectWrapper* Wrapper0, int PartId0, int Index0,
		const btCollisionObjectWrapper* Wrapper1, int PartId1, int Index1) override;

	const FBulletQueryFilter& Filter;
	const btCollisionObject& QueryObject;
	TArray<FCollisionOverlap>& Overlaps;
};
