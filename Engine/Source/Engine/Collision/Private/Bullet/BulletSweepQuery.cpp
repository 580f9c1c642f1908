// The sweep of the Bullet scene: candidates from the broadphase, start tests, and Bullet's
// exact convex sweep against each candidate within reach.
#include "BulletSweepQuery.h"

#include "BulletClosestPoints.h"

namespace
{
	// Sweeps shorter than this are tests of where they start.
	constexpr btScalar MinSweepLength = 1.e-4f;

	// Hits closer together along a sweep than this count as simultaneous. It sits above the
	// float spacing at the far end of a large level, so two equally near objects tie there too.
	constexpr btScalar TieDistance = 0.01f;

	// Closer to a surface than this, on either side, a shape touches it. Bullet stops a sweep
	// about a thousandth of a unit from the surface, and the next sweep starts there.
	constexpr btScalar TouchTolerance = 0.01f;

	// Up to this many times its own size, a sweep's candidates come from a box test around the
	// whole sweep, which is cheaper than Bullet's ray walk of the tree; longer sweeps walk the ray.
	constexpr btScalar ShortSweepFactor = 2.f;
}

FBulletSweepQuery::FBulletSweepQuery(const FBulletQueryFilter& InFilter, const btConvexShape& InShape, const btTransform& InFrom,
	const btTransform& InTo)
	: Filter(InFilter)
	, Shape(InShape)
	, From(InFrom)
	, To(InTo)
	, Delta(InTo.getOrigin() - InFrom.getOrigin())
	, Length(Delta.length())
	, bMoving(Length > MinSweepLength)
{
	SweepHit.TieFraction = bMoving ? TieDistance / Length : 0.f;

	// The ray data Bullet's tree walk expects, set up the way Bullet sets it up for its own sweeps.
	const btVector3 Direction = bMoving ? Delta / Length : btVector3(0.f, 0.f, 0.f);
	for (int Axis = 0; Axis < 3; ++Axis)
	{
		m_rayDirectionInverse[Axis] = Direction[Axis] == 0.f ? btScalar(BT_LARGE_FLOAT) : 1.f / Direction[Axis];
		m_signs[Axis] = m_rayDirectionInverse[Axis] < 0.f;
	}
	m_lambda_max = bMoving ? Length : 0.f;
}

bool FBulletSweepQuery::Run(btBroadphaseInterface& Broadphase, FResult& OutResult)
{
	btVector3 ShapeMin;
	btVector3 ShapeMax;
	Shape.getAabb(btTransform(From.getBasis()), ShapeMin, ShapeMax);
	const btVector3 ShapeSize = ShapeMax - ShapeMin;
	const btScalar SmallestSize = btMin(ShapeSize.x(), btMin(ShapeSize.y(), ShapeSize.z()));

	if (bMoving && Length > ShortSweepFactor * SmallestSize)
	{
		Broadphase.rayTest(From.getOrigin(), To.getOrigin(), *this, ShapeMin, ShapeMax);
	}
	else
	{
		btVector3 Lowest = From.getOrigin();
		btVector3 Highest = From.getOrigin();
		Lowest.setMin(To.getOrigin());
		Highest.setMax(To.getOrigin());
		Broadphase.aabbTest(ShapeMin + Lowest, ShapeMax + Highest, *this);
	}

	// What the shape starts in stops it before anything further along.
	if (StartHit.Object != nullptr)
	{
		OutResult = StartHit;
		return true;
	}
	if (SweepHit.Best.Object != nullptr)
	{
		OutResult = SweepHit.Best;
		return true;
	}
	return false;
}

bool FBulletSweepQuery::process(const btBroadphaseProxy* Proxy)
{
	const FBulletCollisionObject& Object = FBulletCollisionObject::FromProxy(Proxy);
	if (!Filter.Accepts(Object))
	{
		return true;
	}

	FBulletClosestPoints Closest;
	const bool bKnown = ComputeClosestPoints(Shape, From, Object.GetConvexShape(), Object.getWorldTransform(), Closest);
	if (bKnown)
	{
		// A shape that starts at the object's surface and stays within touching distance of the
		// plane there, leaving the surface or sliding along it, cannot be held back by the
		// object: a convex object lies wholly behind that plane. Bullet's own sweep would often
		// report a hit at Time 0 here, and a sliding shape would stick.
		const btScalar EndPlaneDistance = Closest.Distance + Closest.NormalOnB.dot(Delta);
		if (bMoving && btFabs(Closest.Distance) <= TouchTolerance && EndPlaneDistance >= -TouchTolerance)
		{
			return true;
		}
		if (Closest.Distance <= 0.f)
		{
			ConsiderStartPenetration(Object, Closest.Distance, Closest.PointOnB, Closest.NormalOnB);
			return true;
		}
		// The gap closes at most by the sweep's length.
		if (!bMoving || Closest.Distance > Length + TieDistance)
		{
			return true;
		}
	}
	else if (!bMoving)
	{
		return true;
	}
	// No allowed penetration: a sweep stops at the surface, not inside it.
	btCollisionWorld::objectQuerySingle(&Shape, From, To, const_cast<FBulletCollisionObject*>(&Object), &Object.GetConvexShape(),
		Object.getWorldTransform(), SweepHit, 0.f);
	return true;
}

void FBulletSweepQuery::ConsiderStartPenetration(const FBulletCollisionObject& Object, btScalar Distance, const btVector3& Point,
	const btVector3& Normal)
{
	// Of several, the deepest; of (nearly) equally deep ones, the lowest handle.
	const btScalar Depth = -Distance;
	const bool bDeeper = StartHit.Object == nullptr || Depth > StartHit.PenetrationDepth + TieDistance;
	const bool bAsDeepAndLower =
		StartHit.Object != nullptr && Depth >= StartHit.PenetrationDepth - TieDistance && Object.Handle < StartHit.Object->Handle;
	if (bDeeper || bAsDeepAndLower)
	{
		StartHit.Object = &Object;
		// Merely touching is not being inside: the shape is where a sweep into it stops.
		StartHit.bStartPenetrating = Depth > TouchTolerance;
		StartHit.Fraction = 0.f;
		StartHit.PenetrationDepth = Depth;
		StartHit.Point = Point;
		StartHit.Normal = Normal;
	}
}

btScalar FBulletSweepQuery::FEarliestHit::addSingleResult(btCollisionWorld::LocalConvexResult& Result, bool bNormalInWorldSpace)
{
	const FBulletCollisionObject& Object = *static_cast<const FBulletCollisionObject*>(Result.m_hitCollisionObject);
	const btScalar Fraction = Result.m_hitFraction;
	const bool bClearlyEarlier = Best.Object == nullptr || Fraction < Best.Fraction - TieFraction;
	const bool bTiedAndLower = Best.Object != nullptr && Fraction <= Best.Fraction + TieFraction && Object.Handle < Best.Object->Handle;
	if (bClearlyEarlier || bTiedAndLower)
	{
		Best.Object = &Object;
		Best.Fraction = Fraction;
		// Bullet reports the point on the hit object, in world space, under the name of a local one.
		Best.Point = Result.m_hitPointLocal;
		Best.Normal = bNormalInWorldSpace ? Result.m_hitNormalLocal : Object.getWorldTransform().getBasis() * Result.m_hitNormalLocal;
	}
	m_closestHitFraction = btMin(Best.Fraction + TieFraction, btScalar(1.f));
	return m_closestHitFraction;
}
