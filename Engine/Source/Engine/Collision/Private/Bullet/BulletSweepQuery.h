// One sweep through the Bullet scene, in a single pass over the broadphase: each candidate is
// first tested where the sweep starts (so that what the shape starts in is found, which Bullet's
// own sweep mostly misses), and only then, if it is within reach, swept against. Lives on the
// caller's stack for one sweep and allocates nothing.
#pragma once

#include "BulletCollisionObject.h"
#include "BulletQueryFilter.h"

#include <btBulletCollisionCommon.h>

class FBulletSweepQuery final : public btBroadphaseRayCallback
{
public:
	struct FResult
	{
		const FBulletCollisionObject* Object = nullptr;
		bool bStartPenetrating = false;
		btScalar Fraction = 1.f;
		btScalar PenetrationDepth = 0.f;
		btVector3 Point = btVector3(0.f, 0.f, 0.f);
		btVector3 Normal = btVector3(0.f, 0.f, 0.f);
	};

	FBulletSweepQuery(const FBulletQueryFilter& InFilter, const btConvexShape& InShape, const btTransform& InFrom, const btTransform& InTo);

	// Visits the candidates and returns the sweep's blocking hit, if any.
	bool Run(btBroadphaseInterface& Broadphase, FResult& OutResult);

	bool process(const btBroadphaseProxy* Proxy) override;

private:
	// The earliest blocking hit of the sweeps against single candidates. Bullet only passes on
	// hits earlier than the bar kept here; the bar stays a little above the best hit so that
	// near-ties reach the callback and are settled by handle, whatever order they come in.
	struct FEarliestHit final : public btCollisionWorld::ConvexResultCallback
	{
		btScalar addSingleResult(btCollisionWorld::LocalConvexResult& Result, bool bNormalInWorldSpace) override;

		btScalar TieFraction = 0.f;
		FResult Best;
	};

	void ConsiderStartPenetration(const FBulletCollisionObject& Object, btScalar Distance, const btVector3& Point, const btVector3& Normal);

	const FBulletQueryFilter& Filter;
	const btConvexShape& Shape;
	const btTransform From;
	const btTransform To;
	const btVector3 Delta;
	const btScalar Length;
	const bool bMoving;

	FResult StartHit;
	FEarliestHit SweepHit;
};
