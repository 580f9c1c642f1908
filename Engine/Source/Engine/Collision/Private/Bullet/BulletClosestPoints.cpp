// Closest points of two convex shapes through Bullet's pair detector.
#include "BulletClosestPoints.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

bool ComputeClosestPoints(const btConvexShape& ShapeA, const btTransform& TransformA, const btConvexShape& ShapeB,
	const btTransform& TransformB, FBulletClosestPoints& OutClosest)
{
	// A fresh detector per pair: it starts from the same guess every time, so a pair's answer
	// does not depend on which pairs were tested before it.
	btVoronoiSimplexSolver SimplexSolver;
	btGjkEpaPenetrationDepthSolver PenetrationSolver;
	btGjkPairDetector Detector(&ShapeA, &ShapeB, &SimplexSolver, &PenetrationSolver);

	btGjkPairDetector::ClosestPointInput Input;
	Input.m_transformA = TransformA;
	Input.m_transformB = TransformB;
	btPointCollector Collector;
	Detector.getClosestPoints(Input, Collector, nullptr);
	if (!Collector.m_hasResult)
	{
		return false;
	}
	OutClosest.Distance = Collector.m_distance;
	OutClosest.NormalOnB = Collector.m_normalOnBInWorld;
	OutClosest.PointOnB = Collector.m_pointInWorld;
	return true;
}

bool ShapesIntersect(const btConvexShape& ShapeA, const btTransform& TransformA, const btConvexShape& ShapeB,
	const btTransform& TransformB)
{
	// GJK on the shapes' cores (a capsule's segment, a sphere's centre, a box itself); the
	// margins that round them out are added back here.
	btGjkEpaSolver2::sResults Results;
	const btVector3 Guess = TransformB.getOrigin() - TransformA.getOrigin();
	if (btGjkEpaSolver2::Distance(&ShapeA, TransformA, &ShapeB, TransformB, Guess, Results))
	{
		return Results.distance <= ShapeA.getMarginNonVirtual() + ShapeB.getMarginNonVirtual();
	}
	if (Results.status == btGjkEpaSolver2::sResults::Penetrating)
	{
		return true;
	}
	// GJK could not decide (shapes that barely touch): the full test settles it.
	FBulletClosestPoints Closest;
	return ComputeClosestPoints(ShapeA, TransformA, ShapeB, TransformB, Closest) && Closest.Distance <= 0.f;
}
