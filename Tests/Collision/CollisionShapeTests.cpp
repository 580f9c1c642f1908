// Shape descriptions and how scaling changes them.
#include "CollisionShape.h"

#include <gtest/gtest.h>

TEST(CollisionShape, MakersSetTypeAndSize)
{
	const FCollisionShape Box = FCollisionShape::MakeBox(FVector(1.f, 2.f, 3.f));
	EXPECT_TRUE(Box.IsBox());
	EXPECT_FALSE(Box.IsSphere() || Box.IsCapsule());
	EXPECT_EQ(Box.GetBox(), FVector(1.f, 2.f, 3.f));
	// The extents are half sizes measured from the centre, the same values the box was made with.
	EXPECT_EQ(Box.GetExtent(), FVector(1.f, 2.f, 3.f));

	const FCollisionShape Sphere = FCollisionShape::MakeSphere(5.f);
	EXPECT_TRUE(Sphere.IsSphere());
	EXPECT_EQ(Sphere.GetSphereRadius(), 5.f);
	EXPECT_EQ(Sphere.GetExtent(), FVector(5.f, 5.f, 5.f));

	const FCollisionShape Capsule = FCollisionShape::MakeCapsule(20.f, 200.f);
	EXPECT_TRUE(Capsule.IsCapsule());
	EXPECT_EQ(Capsule.GetCapsuleRadius(), 20.f);
	EXPECT_EQ(Capsule.GetCapsuleHalfHeight(), 200.f);
	EXPECT_EQ(Capsule.GetExtent(), FVector(20.f, 20.f, 200.f)) << "the half height includes the caps";
	// A half height of 5 cannot hold caps of radius 20, so the extent uses the larger of the two
	// and the capsule degenerates to a sphere.
	EXPECT_EQ(FCollisionShape::MakeCapsule(20.f, 5.f).GetExtent(), FVector(20.f, 20.f, 20.f)) << "too short: a sphere";

	// A default shape is a box of zero size, which the sweep tests use as a point.
	const FCollisionShape Point;
	EXPECT_TRUE(Point.IsBox());
	EXPECT_EQ(Point.GetExtent(), FVector(0.f, 0.f, 0.f));
}

TEST(CollisionShape, ScalingFollowsTheShapeComponents)
{
	struct FCase
	{
		const char* What;
		FCollisionShape Shape;
		FVector Scale;
		FVector ExpectedExtent;
	};
	// Signs do not matter: 10 scaled by -2 gives 20. For the capsules, the scale (3, 2, 0.5) takes
	// the lesser factor 2 for the radius, 10 to 20, and 0.5 for the half height, 50 to 25. With
	// (4, 4, 0.1) the half height would be 5, below the radius of 40, and is raised to 40.
	const FCase Cases[] = {
		{"box scales per axis", FCollisionShape::MakeBox(FVector(10.f, 20.f, 30.f)), FVector(2.f, 0.5f, 3.f), FVector(20.f, 10.f, 90.f)},
		{"mirrored box keeps its size", FCollisionShape::MakeBox(FVector(10.f, 20.f, 30.f)), FVector(-2.f, 1.f, -1.f),
			FVector(20.f, 20.f, 30.f)},
		{"sphere by the smallest axis", FCollisionShape::MakeSphere(10.f), FVector(3.f, 2.f, 4.f), FVector(20.f, 20.f, 20.f)},
		{"capsule radius by min of X and Y, half height by Z", FCollisionShape::MakeCapsule(10.f, 50.f), FVector(3.f, 2.f, 0.5f),
			FVector(20.f, 20.f, 25.f)},
		{"capsule half height never below the radius", FCollisionShape::MakeCapsule(10.f, 50.f), FVector(4.f, 4.f, 0.1f),
			FVector(40.f, 40.f, 40.f)},
		{"capsule radius ignores Z", FCollisionShape::MakeCapsule(10.f, 50.f), FVector(1.f, 1.f, 0.4f), FVector(10.f, 10.f, 20.f)},
	};
	for (const FCase& Case : Cases)
	{
		const FCollisionShape Scaled = Case.Shape.GetScaled(Case.Scale);
		// Scaling never changes the type, not even for a capsule squashed into a sphere.
		EXPECT_EQ(Scaled.ShapeType, Case.Shape.ShapeType) << Case.What;
		// Compared with a tolerance, since factors such as 0.1 and 0.4 have no exact float value.
		EXPECT_TRUE(Scaled.GetExtent().Equals(Case.ExpectedExtent, 1.e-4f))
			<< Case.What << ": " << *Scaled.GetExtent().ToString() << " instead of " << *Case.ExpectedExtent.ToString();
	}
}
