// Sweeps: what stops them, where they stop, and the cases Bullet alone gets wrong (starting
// inside, zero length, ties).
#include "CollisionTestScene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
	// Just the addresses are used, as user data that must come back with the hit.
	int GNear = 0;
	int GFar = 0;

	// Checks a hit that was reached by moving: where it is, that Time and Location agree, and that
	// it did not start inside. The assertion leaves this helper but not the calling test, which
	// carries on with its own checks.
	void ExpectHitAt(const FCollisionSweepHit& Hit, const FVector& Start, const FVector& End, const FVector& ExpectedLocation)
	{
		ASSERT_TRUE(Hit.bBlockingHit);
		EXPECT_TRUE(Hit.Location.Equals(ExpectedLocation, SweepTolerance))
			<< *Hit.Location.ToString() << " instead of " << *ExpectedLocation.ToString();
		// Time is the fraction of the path covered. A stop at X 140 on a path from 0 to 600 has a
		// Time of 0.233. This is compared more strictly than the expected location, because both
		// values come from the same hit.
		const FVector FromTime = Start + (End - Start) * Hit.Time;
		EXPECT_TRUE(Hit.Location.Equals(FromTime, 1.e-3f)) << "Location is where Time puts the shape";
		EXPECT_FALSE(Hit.bStartPenetrating);
	}

	const float Sqrt2 = std::sqrt(2.f);
}

using FCollisionSweepTest = FCollisionSceneTest;

TEST_F(FCollisionSweepTest, StopsAtTheNearestBlockerWhereTheShapeTouchesIt)
{
	// The far box goes in first, so neither insertion order nor handle order can pick the near one.
	const FCollisionObjectHandle Far = AddBox(FVector(400.f, 0.f, 0.f), FVector(50.f, 50.f, 50.f), TEXT("BlockAll"), &GFar);
	const FCollisionObjectHandle Near = AddBox(FVector(200.f, 0.f, 0.f), FVector(40.f, 40.f, 50.f), TEXT("BlockAll"), &GNear);
	// Guards the setup: the nearer box must have the higher handle, or picking the lowest handle
	// would pass as picking the nearest box.
	ASSERT_TRUE(Far < Near);

	struct FCase
	{
		const char* What;
		FCollisionShape Shape;
		FQuat Rotation;
		FVector Start;
		FVector End;
		FVector ExpectedLocation;
		// A zero vector means that the case makes no claim about the exact normal.
		FVector ExpectedNormal;
	};
	// The capsule of radius 20 passes at Y 50, 10 to the side of the box's edge at Y 40. It
	// touches the edge when its axis is sqrt(400 - 100) = 17.3 before it, at X 142.7, and the
	// normal points from the edge to the axis: (-0.87, 0.5, 0).
	const float EdgeOffset = std::sqrt(20.f * 20.f - 10.f * 10.f);
	// The near box spans X 160 to 240, so a stop along X is 160 less the shape's reach: 20 for the
	// upright capsule, 200 for the capsule lying along X, which gives -40, and 10 * sqrt(2) for
	// the box turned corner first. Dropped from above, the capsule rests its tip on the top: 50 +
	// 200 = 250.
	const FCase Cases[] = {
		{"capsule along +X", BulletCapsule(), FQuat::Identity, FVector(0.f, 0.f, 0.f), FVector(600.f, 0.f, 0.f),
			FVector(140.f, 0.f, 0.f), FVector(-1.f, 0.f, 0.f)},
		{"capsule along -Y", BulletCapsule(), FQuat::Identity, FVector(200.f, 300.f, 0.f), FVector(200.f, -300.f, 0.f),
			FVector(200.f, 60.f, 0.f), FVector(0.f, 1.f, 0.f)},
		{"capsule down onto the top, tip first", BulletCapsule(), FQuat::Identity, FVector(200.f, 0.f, 600.f),
			FVector(200.f, 0.f, 0.f), FVector(200.f, 0.f, 250.f), FVector(0.f, 0.f, 1.f)},
		{"capsule grazing a vertical edge", BulletCapsule(), FQuat::Identity, FVector(0.f, 50.f, 0.f), FVector(600.f, 50.f, 0.f),
			FVector(160.f - EdgeOffset, 50.f, 0.f), FVector(-EdgeOffset / 20.f, 0.5f, 0.f)},
		{"capsule lying along X", BulletCapsule(), FQuat(FVector(0.f, 1.f, 0.f), UE_PI / 2.f), FVector(-300.f, 0.f, 0.f),
			FVector(600.f, 0.f, 0.f), FVector(-40.f, 0.f, 0.f), FVector(-1.f, 0.f, 0.f)},
		{"sphere", FCollisionShape::MakeSphere(10.f), FQuat::Identity, FVector(0.f, 0.f, 0.f), FVector(600.f, 0.f, 0.f),
			FVector(150.f, 0.f, 0.f), FVector(-1.f, 0.f, 0.f)},
		{"box", FCollisionShape::MakeBox(FVector(10.f, 10.f, 10.f)), FQuat::Identity, FVector(0.f, 30.f, 0.f),
			FVector(600.f, 30.f, 0.f), FVector(150.f, 30.f, 0.f), FVector(-1.f, 0.f, 0.f)},
		// An edge meeting a face leaves Bullet's normal somewhere between the two features' normals.
		{"box turned 45 degrees", FCollisionShape::MakeBox(FVector(10.f, 10.f, 10.f)), FQuat(FVector(0.f, 0.f, 1.f), UE_PI / 4.f),
			FVector(0.f, 0.f, 0.f), FVector(600.f, 0.f, 0.f), FVector(160.f - 10.f * Sqrt2, 0.f, 0.f), FVector()},
		{"a point, like a ray", FCollisionShape(), FQuat::Identity, FVector(0.f, 0.f, 0.f), FVector(600.f, 0.f, 0.f),
			FVector(160.f, 0.f, 0.f), FVector(-1.f, 0.f, 0.f)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		const FCollisionSweepHit Hit = Sweep(Case.Start, Case.End, Case.Shape, TEXT("BlockAllDynamic"), Case.Rotation);
		ExpectHitAt(Hit, Case.Start, Case.End, Case.ExpectedLocation);
		EXPECT_EQ(Hit.Object, Near);
		EXPECT_EQ(Hit.UserData, &GNear);
		EXPECT_NEAR(Hit.Normal.Size(), 1.f, 1.e-3f);
		// The dot product is negative when the normal points against the motion. It holds for
		// every case, including the one without an exact expected normal.
		EXPECT_LT(Hit.Normal | (Case.End - Case.Start), 0.f) << "the normal faces the sweep";
		EXPECT_EQ(Hit.ImpactNormal, Hit.Normal);
		if (!Case.ExpectedNormal.IsZero())
		{
			EXPECT_TRUE(Hit.Normal.Equals(Case.ExpectedNormal, 1.e-2f)) << *Hit.Normal.ToString();
		}

		// Frame-sized steps of a bullet at 200 units per second end at the same place.
		const FCollisionSweepHit Stepped = SweepInSteps(Case.Start, Case.End, Case.Shape, 200.f / 60.f, TEXT("BlockAllDynamic"), Case.Rotation);
		// A step is 200 / 60 = 3.3 units, so contact is mostly met at the end of a very short
		// sweep. Errors that build up over many steps, or a step that ends slightly inside the
		// box, would show here and not in the single long sweep.
		ASSERT_TRUE(Stepped.bBlockingHit);
		EXPECT_FALSE(Stepped.bStartPenetrating);
		EXPECT_TRUE(Stepped.Location.Equals(Case.ExpectedLocation, SweepTolerance))
			<< "in steps: " << *Stepped.Location.ToString() << " instead of " << *Case.ExpectedLocation.ToString();
		EXPECT_EQ(Stepped.Object, Near);
		EXPECT_LT(Stepped.Normal | (Case.End - Case.Start), 0.f);
	}

	// The impact point lies on the surface that was hit.
	const FCollisionSweepHit Hit = Sweep(FVector(0.f, 0.f, 0.f), FVector(600.f, 0.f, 0.f), BulletCapsule());
	// The point belongs to the box's face at X 160, not to the capsule's axis, which stops at 140.
	EXPECT_NEAR(Hit.ImpactPoint.X, 160.f, SweepTolerance);
	EXPECT_NEAR(Hit.ImpactPoint.Y, 0.f, SweepTolerance);
	// The capsule's straight side lies flat against the face, so contact is a line and not a
	// point. A height anywhere on the box is right, and pinning it to one value would be
	// arbitrary.
	EXPECT_LE(FMath::Abs(Hit.ImpactPoint.Z), 50.f + SweepTolerance);
}

TEST_F(FCollisionSweepTest, MissesEverythingOffItsPath)
{
	// The box reaches Y 40, and with the radius of 20 a capsule clears it beyond 60. The path at
	// 60.5 leaves half a unit, as does the second sweep, which ends at 139.5 where contact comes
	// at 140.
	AddBox(FVector(200.f, 0.f, 0.f), FVector(40.f, 40.f, 50.f));
	// Beside the box by just over the radius, and stopping short of it.
	const FCollisionSweepHit Beside = Sweep(FVector(0.f, 60.5f, 0.f), FVector(600.f, 60.5f, 0.f), BulletCapsule());
	EXPECT_FALSE(Beside.bBlockingHit);
	// A miss has covered the whole path, so Time is 1 and callers can move to Location without
	// asking whether there was a hit.
	EXPECT_EQ(Beside.Time, 1.f);
	EXPECT_EQ(Beside.Location, FVector(600.f, 60.5f, 0.f)) << "a miss reports the end";
	EXPECT_FALSE(Sweep(FVector(0.f, 0.f, 0.f), FVector(139.5f, 0.f, 0.f), BulletCapsule()).bBlockingHit);
}

TEST_F(FCollisionSweepTest, TheLesserResponseOfBothSidesDecidesWhetherASweepStops)
{
	const ECollisionResponse Responses[] = {ECR_Ignore, ECR_Overlap, ECR_Block};
	for (ECollisionResponse QueryToObject : Responses)
	{
		for (ECollisionResponse ObjectToQuery : Responses)
		{
			// A fresh scene for each pair, so the object of the previous pair cannot stop the
			// sweep.
			Scene = CreateBulletCollisionScene();
			// The object is a vehicle; the sweep asks as game channel 5. Every other response is
			// the opposite extreme, so reading the wrong channel shows.
			FCollisionObjectDesc Desc;
			Desc.Shape = FCollisionShape::MakeBox(FVector(40.f, 40.f, 50.f));
			Desc.Transform = FTransform(FVector(200.f, 0.f, 0.f));
			Desc.Settings.ObjectType = ECC_Vehicle;
			Desc.Settings.Responses.SetAllChannels(ObjectToQuery == ECR_Block ? ECR_Ignore : ECR_Block);
			Desc.Settings.Responses.SetResponse(ECC_GameTraceChannel5, ObjectToQuery);
			Scene->AddObject(Desc);

			// The query has its own set of responses, and its answer to the object is stored under
			// the object's type, the vehicle channel.
			FCollisionResponseContainer QueryResponses(QueryToObject == ECR_Block ? ECR_Ignore : ECR_Block);
			QueryResponses.SetResponse(ECC_Vehicle, QueryToObject);
			FCollisionSweepHit Hit;
			const bool bHit = Scene->SweepSingle(Hit, FVector(0.f, 0.f, 0.f), FVector(600.f, 0.f, 0.f), FQuat::Identity,
				BulletCapsule(), ECC_GameTraceChannel5, QueryResponses);

			// The lesser of the two responses is block when both are block and in no other case.
			// An overlap on either side lets the sweep through.
			const bool bExpected = QueryToObject == ECR_Block && ObjectToQuery == ECR_Block;
			EXPECT_EQ(bHit, bExpected) << "query->object " << int(QueryToObject) << ", object->query " << int(ObjectToQuery);
		}
	}
}

TEST_F(FCollisionSweepTest, OverlappingObjectsDoNotStopASweep)
{
	// Sits squarely on the path, from X 70 to 130, so the capsule has to pass through it to reach
	// the wall.
	AddBox(FVector(100.f, 0.f, 0.f), FVector(30.f, 30.f, 50.f), TEXT("OverlapAllDynamic"));
	const FCollisionObjectHandle Wall = AddBox(FVector(400.f, 0.f, 0.f), FVector(40.f, 40.f, 50.f), TEXT("BlockAll"), &GFar);

	const FCollisionSweepHit Hit = Sweep(FVector(0.f, 0.f, 0.f), FVector(600.f, 0.f, 0.f), BulletCapsule());
	// The wall's centre 400, less 40 and the radius 20.
	ExpectHitAt(Hit, FVector(0.f, 0.f, 0.f), FVector(600.f, 0.f, 0.f), FVector(340.f, 0.f, 0.f));
	EXPECT_EQ(Hit.Object, Wall);

	// Starting inside the overlapping box does not count either.
	const FCollisionSweepHit FromInside = Sweep(FVector(100.f, 0.f, 0.f), FVector(600.f, 0.f, 0.f), BulletCapsule());
	// The helper also checks that the hit is not marked as starting inside. From X 100 the stop at
	// 340 is 240 of 500 units along, a Time of 0.48.
	ExpectHitAt(FromInside, FVector(100.f, 0.f, 0.f), FVector(600.f, 0.f, 0.f), FVector(340.f, 0.f, 0.f));
}

TEST_F(FCollisionSweepTest, ObjectsWithoutQueryCollisionAreInvisible)
{
	struct FCase
	{
		ECollisionEnabled::Type Enabled;
		bool bSeen;
	};
	const FCase Cases[] = {
		{ECollisionEnabled::NoCollision, false},
		{ECollisionEnabled::QueryOnly, true},
		{ECollisionEnabled::PhysicsOnly, false},
		{ECollisionEnabled::QueryAndPhysics, true},
	};
	for (const FCase& Case : Cases)
	{
		Scene = CreateBulletCollisionScene();
		FCollisionObjectDesc Desc;
		Desc.Shape = FCollisionShape::MakeBox(FVector(40.f, 40.f, 50.f));
		Desc.Transform = FTransform(FVector(200.f, 0.f, 0.f));
		Desc.Settings.CollisionEnabled = Case.Enabled;
		Scene->AddObject(Desc);

		// Checked twice because a sweep that meets an object on its way and one that starts inside
		// it are different cases: a disabled object has to stay unseen in both.
		EXPECT_EQ(Sweep(FVector(0.f, 0.f, 0.f), FVector(600.f, 0.f, 0.f), BulletCapsule()).bBlockingHit, Case.bSeen)
			<< "collision enabled " << int(Case.Enabled);
		EXPECT_EQ(Sweep(FVector(200.f, 0.f, 0.f), FVector(200.f, 0.f, 0.f), BulletCapsule()).bBlockingHit, Case.bSeen)
			<< "standing inside, collision enabled " << int(Case.Enabled);
	}
}

TEST_F(FCollisionSweepTest, StartingInsideABlockerHitsItAtTimeZero)
{
	// The box spans X 160 to 240 and Y -40 to 40, which the depths below are measured against.
	const FCollisionObjectHandle Box = AddBox(FVector(200.f, 0.f, 0.f), FVector(40.f, 40.f, 50.f), TEXT("BlockAll"), &GNear);

	struct FCase
	{
		const char* What;
		FVector Start;
		FVector End;
		// A negative value marks a case without an exact depth or normal; it gets a looser check
		// instead.
		float ExpectedDepth;
		FVector ExpectedNormal;
	};
	// In the first three cases the capsule's edge is at 150 + 20 = 170, which is 10 past the face
	// at 160. Depth and normal describe the shortest way out and must not change with the
	// direction of the motion. In the last case the nearest way out is towards +X, through 30
	// units of box plus the radius of 20.
	const FCase Cases[] = {
		// Bullet's own sweep reports nothing in these: the motion leaves the box or runs along it.
		{"edge in, moving out", FVector(150.f, 0.f, 0.f), FVector(-300.f, 0.f, 0.f), 10.f, FVector(-1.f, 0.f, 0.f)},
		{"edge in, moving along", FVector(150.f, 0.f, 0.f), FVector(150.f, 300.f, 0.f), 10.f, FVector(-1.f, 0.f, 0.f)},
		{"edge in, moving in", FVector(150.f, 0.f, 0.f), FVector(400.f, 0.f, 0.f), 10.f, FVector(-1.f, 0.f, 0.f)},
		{"centre inside", FVector(210.f, 5.f, 0.f), FVector(600.f, 5.f, 0.f), -1.f, FVector()},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		const FCollisionSweepHit Hit = Sweep(Case.Start, Case.End, BulletCapsule());
		ASSERT_TRUE(Hit.bBlockingHit);
		EXPECT_TRUE(Hit.bStartPenetrating);
		// The shape does not move at all when it starts inside a blocker, even if the sweep would
		// lead it out.
		EXPECT_EQ(Hit.Time, 0.f);
		EXPECT_EQ(Hit.Location, Case.Start);
		EXPECT_EQ(Hit.Object, Box);
		EXPECT_EQ(Hit.UserData, &GNear);
		EXPECT_NEAR(Hit.Normal.Size(), 1.f, 1.e-3f);
		if (Case.ExpectedDepth > 0.f)
		{
			EXPECT_NEAR(Hit.PenetrationDepth, Case.ExpectedDepth, SweepTolerance);
			EXPECT_TRUE(Hit.Normal.Equals(Case.ExpectedNormal, 1.e-3f)) << *Hit.Normal.ToString();
			// The impact point is on the box's surface, not on the part of the capsule that is 10
			// inside it.
			EXPECT_NEAR(Hit.ImpactPoint.X, 160.f, SweepTolerance);
		}
		else
		{
			// With its centre inside the box the capsule is in deeper than its own radius of 20,
			// which is all that is asked here.
			EXPECT_GT(Hit.PenetrationDepth, 20.f);
		}
	}
}

TEST_F(FCollisionSweepTest, StartingInsideSeveralBlockersHitsTheDeepest)
{
	// The capsule at the origin reaches 20 into the box on its right and 5 into the box on its
	// left; the shallow one has the lower handle.
	const FCollisionObjectHandle Shallow = AddBox(FVector(-65.f, 0.f, 0.f), FVector(50.f, 50.f, 50.f));
	const FCollisionObjectHandle Deep = AddBox(FVector(50.f, 0.f, 0.f), FVector(50.f, 50.f, 50.f));
	// Standing still, moving sideways and moving towards the shallow box: the choice depends on
	// depth at the start and not on where the sweep is heading.
	for (const FVector& End : {FVector(0.f, 0.f, 0.f), FVector(0.f, 300.f, 0.f), FVector(-300.f, 0.f, 0.f)})
	{
		const FCollisionSweepHit Hit = Sweep(FVector(0.f, 0.f, 0.f), End, BulletCapsule());
		ASSERT_TRUE(Hit.bStartPenetrating);
		EXPECT_EQ(Hit.Object, Deep) << "towards " << *End.ToString();
		EXPECT_NEAR(Hit.PenetrationDepth, 20.f, SweepTolerance);
	}

	// As deep in both: the lower handle.
	ASSERT_TRUE(Scene->SetObjectTransform(Shallow, FTransform(FVector(-50.f, 0.f, 0.f))));
	// The box on the left now ends at X 0, just where the other begins, so the capsule is 20 deep
	// in both and the handle has to break the tie.
	const FCollisionSweepHit Hit = Sweep(FVector(0.f, 0.f, 0.f), FVector(0.f, 0.f, 0.f), BulletCapsule());
	ASSERT_TRUE(Hit.bStartPenetrating);
	EXPECT_EQ(Hit.Object, Shallow);
}

TEST_F(FCollisionSweepTest, ZeroLengthSweepFindsWhatItStandsIn)
{
	const FCollisionObjectHandle Box = AddBox(FVector(200.f, 0.f, 0.f), FVector(40.f, 40.f, 50.f));

	// The capsule's edge is at 190, 30 past the face at 160. There is no motion to test, so the
	// hit must come from the starting position.
	const FCollisionSweepHit Inside = Sweep(FVector(170.f, 0.f, 0.f), FVector(170.f, 0.f, 0.f), BulletCapsule());
	EXPECT_TRUE(Inside.bBlockingHit);
	EXPECT_TRUE(Inside.bStartPenetrating);
	EXPECT_EQ(Inside.Time, 0.f);
	EXPECT_EQ(Inside.Location, FVector(170.f, 0.f, 0.f));
	EXPECT_EQ(Inside.Object, Box);

	// Here the edge is at 150, still 10 short of the box. The start, which is also the end, is
	// reported back.
	const FCollisionSweepHit Free = Sweep(FVector(130.f, 0.f, 0.f), FVector(130.f, 0.f, 0.f), BulletCapsule());
	EXPECT_FALSE(Free.bBlockingHit);
	EXPECT_EQ(Free.Location, FVector(130.f, 0.f, 0.f));
	// A miss names no object and hands out no user pointer, so nothing is left for a caller to
	// mistake for a hit.
	EXPECT_FALSE(Free.Object.IsSet());
	EXPECT_EQ(Free.UserData, nullptr);
}

TEST_F(FCollisionSweepTest, ASweepCanLeaveOrSlideAlongTheSurfaceItStoppedAt)
{
	AddBox(FVector(200.f, 0.f, 0.f), FVector(40.f, 40.f, 50.f));
	const FCollisionSweepHit First = Sweep(FVector(0.f, 0.f, 0.f), FVector(600.f, 0.f, 0.f), BulletCapsule());
	ASSERT_TRUE(First.bBlockingHit);
	// The stop as the sweep reported it, near 140 but not necessarily exact. The moves below start
	// from it just as a caller continuing from a hit would.
	const FVector Stop = First.Location;

	// The motion runs along the face. Taking the existing contact for a hit would glue the capsule
	// to every wall it reaches.
	const FCollisionSweepHit Slide = Sweep(Stop, Stop + FVector(0.f, 300.f, 0.f), BulletCapsule());
	EXPECT_FALSE(Slide.bBlockingHit) << "slid to " << *Slide.Location.ToString();
	const FCollisionSweepHit Back = Sweep(Stop, Stop - FVector(300.f, 0.f, 0.f), BulletCapsule());
	EXPECT_FALSE(Back.bBlockingHit);

	// Moving further in is blocked at once: the capsule may not gain more than the tolerance,
	// however often this is repeated from the same stop.
	const FCollisionSweepHit Into = Sweep(Stop, Stop + FVector(10.f, 0.f, 0.f), BulletCapsule());
	ASSERT_TRUE(Into.bBlockingHit);
	EXPECT_LE(FVector::Dist(Into.Location, Stop), SweepTolerance);
	EXPECT_FALSE(Into.bStartPenetrating) << "touching is not being inside";

	// The same from exactly touching the face.
	const FCollisionSweepHit FromTouching = Sweep(FVector(140.f, 0.f, 0.f), FVector(150.f, 0.f, 0.f), BulletCapsule());
	// 140 is the exact contact position, 160 - 20, where rounding could tip the result either way.
	// Moving in must hit almost at once without counting as starting inside, while moving out or
	// along stays free.
	ASSERT_TRUE(FromTouching.bBlockingHit);
	EXPECT_LE(FromTouching.Time, 1.e-3f);
	EXPECT_FALSE(FromTouching.bStartPenetrating);
	EXPECT_FALSE(Sweep(FVector(140.f, 0.f, 0.f), FVector(130.f, 0.f, 0.f), BulletCapsule()).bBlockingHit);
	EXPECT_FALSE(Sweep(FVector(140.f, 0.f, 0.f), FVector(140.f, -300.f, 0.f), BulletCapsule()).bBlockingHit);

	// Along a slanted face too, in long and in short steps.
	Scene = CreateBulletCollisionScene();
	// A turn of 30 degrees gives coordinates that have no exact float value, so the slide below is
	// never perfectly parallel to the face.
	const FQuat Turn(FVector(0.f, 0.f, 1.f), UE_PI / 6.f);
	Add(FCollisionShape::MakeBox(FVector(40.f, 40.f, 50.f)), FTransform(Turn, FVector(200.f, 0.f, 0.f)), TEXT("BlockAll"));
	// The face on the -X side, turned with the box: its normal is about (-0.87, -0.5, 0), and the
	// direction along it is at a right angle to that.
	const FVector FaceNormal = Turn.RotateVector(FVector(-1.f, 0.f, 0.f));
	const FVector AlongFace = Turn.RotateVector(FVector(0.f, 1.f, 0.f));
	const FVector Approach = FVector(200.f, 0.f, 0.f) + FaceNormal * 300.f;
	const FCollisionSweepHit OnFace = Sweep(Approach, FVector(200.f, 0.f, 0.f), BulletCapsule());
	ASSERT_TRUE(OnFace.bBlockingHit);
	// Coming in along the normal, the capsule stops 40 + 20 = 60 from the box's centre.
	EXPECT_NEAR(FVector::Dist(OnFace.Location, FVector(200.f, 0.f, 0.f)), 60.f, SweepTolerance);
	// The slide covers 30 units in 1, 10 or 60 sweeps. It starts at the middle of a face that
	// reaches 40 to either side, so it stays on the face to the end.
	for (float Step : {30.f, 3.f, 0.5f})
	{
		FVector From = OnFace.Location;
		for (float Slid = 0.f; Slid < 30.f; Slid += Step)
		{
			const FCollisionSweepHit Along = Sweep(From, From + AlongFace * Step, BulletCapsule());
			ASSERT_FALSE(Along.bBlockingHit) << "steps of " << Step << ", stuck after " << Slid;
			// Each step starts where the last one ended, so a small drift into the face would add
			// up and stop a later step.
			From = Along.Location;
		}
	}
}

TEST_F(FCollisionSweepTest, RotatedAndScaledObjectsBlockWithTheirTrueShape)
{
	struct FCase
	{
		const char* What;
		FCollisionShape Shape;
		FTransform Transform;
		FVector Start;
		FVector End;
		// An X or a Y value, as bAlongX says.
		float ExpectedStop; // along the sweep axis
		bool bAlongX;
	};
	const FQuat Turn45(FVector(0.f, 0.f, 1.f), UE_PI / 4.f);
	const FQuat Turn90(FVector(0.f, 0.f, 1.f), UE_PI / 2.f);
	const FCollisionShape Cube = FCollisionShape::MakeBox(FVector(10.f, 10.f, 10.f));
	const FCollisionShape Ball = FCollisionShape::MakeSphere(5.f);
	// The ball adds 5 to each reach. Corner first the box reaches 40 * sqrt(2) = 56.6, a stop at
	// 138.4. Scaled by 4 the cube reaches 40, a stop at 155; scaled by 2 along Y it reaches 20, a
	// stop at 25. Scale applies before rotation, so in the turned case the long side lies along Y,
	// X keeps its 10 and the stop is 185. The capsule's radius grows from 20 to 40, by 2 and not
	// 3.
	const FCase Cases[] = {
		{"box turned 45 degrees, corner first", FCollisionShape::MakeBox(FVector(40.f, 40.f, 50.f)),
			FTransform(Turn45, FVector(200.f, 0.f, 0.f)), FVector(0.f, 0.f, 0.f), FVector(600.f, 0.f, 0.f),
			200.f - 40.f * Sqrt2 - 5.f, true},
		{"box scaled 4 along X", Cube, FTransform(FQuat::Identity, FVector(200.f, 0.f, 0.f), FVector(4.f, 2.f, 1.f)),
			FVector(0.f, 0.f, 0.f), FVector(600.f, 0.f, 0.f), 155.f, true},
		{"box scaled 2 along Y", Cube, FTransform(FQuat::Identity, FVector(200.f, 0.f, 0.f), FVector(4.f, 2.f, 1.f)),
			FVector(200.f, 300.f, 0.f), FVector(200.f, -300.f, 0.f), 25.f, false},
		{"scaled, then turned: the long side faces Y", Cube, FTransform(Turn90, FVector(200.f, 0.f, 0.f), FVector(4.f, 1.f, 1.f)),
			FVector(0.f, 0.f, 0.f), FVector(600.f, 0.f, 0.f), 185.f, true},
		{"capsule radius scaled by min of X and Y", BulletCapsule(),
			FTransform(FQuat::Identity, FVector(200.f, 0.f, 0.f), FVector(2.f, 3.f, 0.5f)), FVector(0.f, 0.f, 0.f),
			FVector(600.f, 0.f, 0.f), 200.f - 40.f - 5.f, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// The objects of these cases share the same place, so each one needs a scene of its own.
		Scene = CreateBulletCollisionScene();
		Add(Case.Shape, Case.Transform, TEXT("BlockAll"));
		const FCollisionSweepHit Hit = Sweep(Case.Start, Case.End, Ball);
		ASSERT_TRUE(Hit.bBlockingHit);
		EXPECT_NEAR(Case.bAlongX ? Hit.Location.X : Hit.Location.Y, Case.ExpectedStop, SweepTolerance);
	}

	// The scaled capsule's half height: a ball dropped on it stops at 200 * 0.5 + 5.
	Scene = CreateBulletCollisionScene();
	Add(BulletCapsule(), FTransform(FQuat::Identity, FVector(200.f, 0.f, 0.f), FVector(2.f, 3.f, 0.5f)), TEXT("BlockAll"));
	const FCollisionSweepHit Dropped = Sweep(FVector(200.f, 0.f, 500.f), FVector(200.f, 0.f, -500.f), Ball);
	ASSERT_TRUE(Dropped.bBlockingHit);
	EXPECT_NEAR(Dropped.Location.Z, 105.f, SweepTolerance);
	// Only just beside the scaled box, a ball passes.
	Scene = CreateBulletCollisionScene();
	Add(Cube, FTransform(FQuat::Identity, FVector(200.f, 0.f, 0.f), FVector(4.f, 2.f, 1.f)), TEXT("BlockAll"));
	// The scaled box reaches Y 20 and the ball has a radius of 5, so a path at 25.5 clears it by
	// half a unit. Bounds or a scale taken too large would stop the ball.
	EXPECT_FALSE(Sweep(FVector(0.f, 25.5f, 0.f), FVector(600.f, 25.5f, 0.f), Ball).bBlockingHit);
}

TEST_F(FCollisionSweepTest, SimultaneousHitsGoToTheLowestHandle)
{
	// Two boxes whose inner edges the capsule reaches at the same moment, above and below its path.
	const FVector Upper(200.f, 30.f, 0.f);
	// The boxes span Y 10 to 50 and -50 to -10. Their inner edges are 10 from the path on either
	// side, well within the capsule's radius of 20.
	const FVector Lower(200.f, -30.f, 0.f);
	const FVector HalfExtent(20.f, 20.f, 50.f);
	// Both orders of adding are tried, so a rule that favoured one side of the path would fail in
	// one of the two rounds.
	for (bool bUpperFirst : {true, false})
	{
		Scene = CreateBulletCollisionScene();
		// Unrelated objects around them give Bullet's tree a different shape each time.
		for (int32 Filler = 0; Filler < (bUpperFirst ? 3 : 17); ++Filler)
		{
			// The fillers lie at X -1000 and further back, behind the start of the sweep, so they
			// can change the tree but not the hit.
			AddBox(FVector(-1000.f - 100.f * Filler, 500.f * (Filler % 4), 0.f), FVector(10.f, 10.f, 10.f));
		}
		const FCollisionObjectHandle First = AddBox(bUpperFirst ? Upper : Lower, HalfExtent);
		const FCollisionObjectHandle Second = AddBox(bUpperFirst ? Lower : Upper, HalfExtent);
		ASSERT_TRUE(First < Second);

		const FCollisionSweepHit Hit = Sweep(FVector(0.f, 0.f, 0.f), FVector(600.f, 0.f, 0.f), BulletCapsule());
		ASSERT_TRUE(Hit.bBlockingHit);
		EXPECT_EQ(Hit.Object, First) << (bUpperFirst ? "upper" : "lower") << " box added first";
		// The front faces are at X 180, and an edge 10 to the side is touched sqrt(400 - 100) =
		// 17.3 before that, at 162.7.
		EXPECT_NEAR(Hit.Location.X, 180.f - std::sqrt(20.f * 20.f - 10.f * 10.f), SweepTolerance);
		for (int32 Repeat = 0; Repeat < 3; ++Repeat)
		{
			const FCollisionSweepHit Again = Sweep(FVector(0.f, 0.f, 0.f), FVector(600.f, 0.f, 0.f), BulletCapsule());
			EXPECT_EQ(Again.Object, Hit.Object);
			// Compared exactly and not within a tolerance: the same sweep in an unchanged scene
			// has to give the same numbers again.
			EXPECT_EQ(Again.Time, Hit.Time);
			EXPECT_EQ(Again.Location, Hit.Location);
		}
	}
}

TEST_F(FCollisionSweepTest, TheIgnoreFilterDropsCandidates)
{
	const FCollisionObjectHandle Near = AddBox(FVector(200.f, 0.f, 0.f), FVector(40.f, 40.f, 50.f), TEXT("BlockAll"), &GNear);
	const FCollisionObjectHandle Far = AddBox(FVector(400.f, 0.f, 0.f), FVector(40.f, 40.f, 50.f), TEXT("BlockAll"), &GFar);

	int32 NumAsked = 0;
	bool bHandlesMatch = true;
	const auto IgnoreNear = [&](FCollisionObjectHandle Object, void* UserData)
	{
		++NumAsked;
		// The handle and the user pointer passed to the filter must belong to the same object. The
		// result is gathered in a flag and checked once after the sweep.
		bHandlesMatch &= (UserData == &GNear) == (Object == Near);
		return UserData == &GNear;
	};
	const FCollisionSweepHit Hit =
		Sweep(FVector(0.f, 0.f, 0.f), FVector(600.f, 0.f, 0.f), BulletCapsule(), TEXT("BlockAllDynamic"), FQuat::Identity, IgnoreNear);
	ASSERT_TRUE(Hit.bBlockingHit);
	EXPECT_EQ(Hit.Object, Far);
	// The near box would have stopped the capsule at 140; without it the far one does at 400 - 40
	// - 20.
	EXPECT_NEAR(Hit.Location.X, 340.f, SweepTolerance);
	// Both boxes have to be put to the filter. The count is a lower bound, so the test does not
	// fix how often an object is asked about.
	EXPECT_GE(NumAsked, 2);
	EXPECT_TRUE(bHandlesMatch);

	// It also keeps a sweep from stopping in what it starts inside.
	const FCollisionSweepHit FromInside =
		Sweep(FVector(200.f, 0.f, 0.f), FVector(600.f, 0.f, 0.f), BulletCapsule(), TEXT("BlockAllDynamic"), FQuat::Identity, IgnoreNear);
	// This sweep starts at the centre of the near box. With that box filtered out, the start is
	// free and the capsule travels on to the far one.
	ASSERT_TRUE(FromInside.bBlockingHit);
	EXPECT_FALSE(FromInside.bStartPenetrating);
	EXPECT_EQ(FromInside.Object, Far);
}

TEST_F(FCollisionSweepTest, GameProfilesPickTheirTargets)
{
	// Along the path come the hazard at X 80 to 120, the enemy at 160 to 240, the player at 370 to
	// 430 and the wall from 580. Which one a sweep returns tells what its profile passed through
	// on the way.
	const FCollisionObjectHandle Enemy = AddBox(FVector(200.f, 0.f, 0.f), FVector(40.f, 40.f, 50.f), TEXT("Enemy:General"));
	const FCollisionObjectHandle Player =
		Add(FCollisionShape::MakeCapsule(30.f, 60.f), FTransform(FVector(400.f, 0.f, 0.f)), TEXT("Pawn"));
	const FCollisionObjectHandle Wall = AddBox(FVector(600.f, 0.f, 0.f), FVector(20.f, 200.f, 50.f), TEXT("BlockAll"));
	AddBox(FVector(100.f, 0.f, 0.f), FVector(20.f, 20.f, 50.f), TEXT("Hazard"));

	const FVector Start(0.f, 0.f, 0.f);
	const FVector End(800.f, 0.f, 0.f);
	// Stopping at the enemy also shows that the bullet went through the hazard in front of it.
	EXPECT_EQ(Sweep(Start, End, BulletCapsule(), TEXT("Bullet:Player")).Object, Enemy);
	EXPECT_EQ(Sweep(Start, End, BulletCapsule(), TEXT("Bullet:Enemy")).Object, Player) << "enemy bullets pass through enemies";
	// Starts at X 300, past the enemy, so that the player is the next thing on the path and the
	// wall is reached just by passing through it.
	EXPECT_EQ(Sweep(FVector(300.f, 0.f, 0.f), End, BulletCapsule(), TEXT("Bullet:Player")).Object, Wall)
		<< "player bullets pass through the player";
}
