// The overlap test of the Bullet scene.
#include "BulletOverlapQuery.h"

#include "BulletClosestPoints.h"

#include <algorithm>

void FBulletOverlapQuery::Run(btBroadphaseInterface& Broadphase)
{
	btVector3 Min;
	btVector3 Max;
	Shape.getAabb(Transform, Min, Max);
	const int32 FirstNew = Overlaps.Num();
	Broadphase.aabbTest(Min, Max, *this);

	// The tree hands each object over once, in an order that depends on its history.
	std::sort(Overlaps.GetData() + FirstNew, Overlaps.GetData() + Overlaps.Num(),
		[](const FCollisionOverlap& A, const FCollisionOverlap& B) { return A.Object < B.Object; });
}

bool FBulletOverlapQuery::process(const btBroadphaseProxy* Proxy)
{
	const FBulletCollisionObject& Object = FBulletCollisionObject::FromProxy(Proxy);
	if (!Filter.Accepts(Object))
	{
		return true;
	}
	if (!ShapesIntersect(Shape, Transform, Object.GetConvexShape(), Object.getWorldTransform()))
	{
		return true;
	}
	FCollisionOverlap Overlap;
	Overlap.Object = Object.Handle;
	Overlap.UserData = Object.UserData;
	Overlap.bGenerateOverlapEvents = Object.bGenerateOverlapEvents;
	Overlap.Response = Filter.GetResponse(Object);
	Overlaps.Add(Overlap);
	return true;
}
