// Result handling for the Bullet scene's sweeps and overlap tests.
#include "BulletQueryCallbacks.h"

btScalar FBulletSweepCallback::addSingleResult(btCollisionWorld::LocalConvexResult& Result, bool bNormalInWorldSpace)
{
	const FBulletCollisionObject& Object = FBulletCollisionObject::FromBullet(Result.m_hitCollisionObject);
	const btScalar Fraction = Result.m_hitFraction;
	const bool bClearlyEarlier = HitObject == nullptr || Fraction < HitFraction - TieFraction;
	const bool bTiedAndLower = HitObject != nullptr && Fraction <= HitFraction + TieFraction && Object.Handle < HitObject->Handle;
	if (bClearlyEarlier || bTiedAndLower)
	{
		HitObject = &Object;
		HitFraction = Fraction;
		// Bullet reports the point on the hit object, in world space, under the name of a local one.
		HitPoint = Result.m_hitPointLocal;
		HitNormal = bNormalInWorldSpace ? Result.m_hitNormalLocal : Object.getWorldTransform().getBasis() * Result.m_hitNormalLocal;
	}
	m_closestHitFraction = btMin(HitFraction + TieFraction, btScalar(1.f));
	return m_closestHitFraction;
}

btScalar FBulletStartPenetrationCallback::addSingleResult(btManifoldPoint& Point, const btCollisionObjectWrapper* Wrapper0, int, int,
	const btCollisionObjectWrapper* Wrapper1, int, int)
{
	// Bullet also reports pairs that are merely close.
	const btScalar PointDistance = Point.getDistance();
	if (PointDistance > 0.f)
	{
		return 0.f;
	}

	// m_normalWorldOnB points from B to A; turn it to point from the other object to the query.
	const bool bQueryIsA = Wrapper0->getCollisionObject() == &QueryObject;
	const btCollisionObject* Other = bQueryIsA ? Wrapper1->getCollisionObject() : Wrapper0->getCollisionObject();
	const btVector3 Normal = bQueryIsA ? Point.m_normalWorldOnB : -Point.m_normalWorldOnB;
	const btVector3 PointOnOther = bQueryIsA ? Point.getPositionWorldOnB() : Point.getPositionWorldOnA();

	if (PointDistance > -TouchTolerance && Normal.dot(Delta) >= 0.f && !Delta.fuzzyZero())
	{
		return 0.f;
	}

	const FBulletCollisionObject& Object = FBulletCollisionObject::FromBullet(Other);
	const bool bDeeper = HitObject == nullptr || PointDistance < Distance;
	const bool bSameDepthLower = HitObject != nullptr && PointDistance == Distance && Object.Handle < HitObject->Handle;
	if (bDeeper || bSameDepthLower)
	{
		HitObject = &Object;
		Distance = PointDistance;
		HitPoint = PointOnOther;
		HitNormal = Normal;
	}
	return 0.f;
}

btScalar FBulletOverlapCollector::addSingleResult(btManifoldPoint& Point, const btCollisionObjectWrapper* Wrapper0, int, int,
	const btCollisionObjectWrapper* Wrapper1, int, int)
{
	if (Point.getDistance() > 0.f)
	{
		return 0.f;
	}
	const btCollisionObject* Other =
		Wrapper0->getCollisionObject() == &QueryObject ? Wrapper1->getCollisionObject() : Wrapper0->getCollisionObject();
	const FBulletCollisionObject& Object = FBulletCollisionObject::FromBullet(Other);

	// The points of one pair arrive together; the scene sorts and drops any other repeats.
	if (Overlaps.Num() > 0 && Overlaps.Last().Object == Object.Handle)
	{
		return 0.f;
	}
	FCollisionOverlap Overlap;
	Overlap.Object = Object.Handle;
	Overlap.UserData = Object.UserData;
	Overlap.bGenerateOverlapEvents = Object.bGenerateOverlapEvents;
	Overlap.Response = Filter.GetResponse(Object);
	Overlaps.Add(Overlap);
	return 0.f;
}
