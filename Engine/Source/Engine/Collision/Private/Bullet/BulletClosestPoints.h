// The exact tests behind the queries of the Bullet scene: how far apart two convex shapes are,
// or how deep they are in each other, by Bullet's GJK (and EPA once they interpenetrate); and
// the cheaper yes-or-no question whether they touch at all.
#pragma once

#include <btBulletCollisionCommon.h>

struct FBulletClosestPoints
{
	// Negative while the shapes interpenetrate.
	btScalar Distance = 0.f;

	// Unit vector from shape B towards shape A.
	btVector3 NormalOnB = btVector3(0.f, 0.f, 0.f);

	btVector3 PointOnB = btVector3(0.f, 0.f, 0.f);
};

// False when Bullet finds no answer (a degenerate pair); callers then treat the pair as apart.
bool ComputeClosestPoints(const btConvexShape& ShapeA, const btTransform& TransformA, const btConvexShape& ShapeB,
	const btTransform& TransformB, FBulletClosestPoints& OutClosest);

// Whether the shapes touch or interpenetrate. Needs no penetration depth, so it stays with GJK.
bool ShapesIntersect(const btConvexShape& ShapeA, const btTransform& TransformA, const btConvexShape& ShapeB,
	const btTransform& TransformB);
