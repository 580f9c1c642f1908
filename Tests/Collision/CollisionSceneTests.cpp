// Object life in the scene: handles, moving, reshaping, changing settings and removing, and
// that queries always see the scene as it is now.
#include "CollisionTestScene.h"

#include "Logging/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
	// Just the addresses are used, as user data to tell the two objects apart.
	int GFirst = 0;
	int GSecond = 0;

	// The sweep path shared by these tests runs along X at Y 0, so a stop can be worked out from
	// the X values alone.
	const FVector Start(0.f, 0.f, 0.f);
	const FVector End(600.f, 0.f, 0.f);
}

using FCollisionSceneObjectTest = FCollisionSceneTest;

TEST_F(FCollisionSceneObjectTest, MovedObjectsAreFoundWhereTheyAreNow)
{
	const FCollisionObjectHandle Box = AddBox(FVector(200.f, 0.f, 0.f), FVector(40.f, 40.f, 50.f));
	// Confirms that the box is in the way at first; otherwise the miss after the move would prove
	// nothing.
	ASSERT_TRUE(Sweep(Start, End, BulletCapsule()).bBlockingHit);

	// A step at a time, as a ship flies, and then a jump far away and back.
	for (float Y = 0.f; Y <= 1000.f; Y += 100.f)
	{
		// The box ends up at Y 1000, after eleven updates without a query in between.
		ASSERT_TRUE(Scene->SetObjectTransform(Box, FTransform(FVector(200.f, Y, 0.f))));
	}
	EXPECT_FALSE(Sweep(Start, End, BulletCapsule()).bBlockingHit) << "nothing left at the old place";
	FCollisionSweepHit Hit = Sweep(FVector(0.f, 1000.f, 0.f), FVector(600.f, 1000.f, 0.f), BulletCapsule());
	ASSERT_TRUE(Hit.bBlockingHit);
	// Box centre 200, less its half extent 40 and the capsule radius 20.
	EXPECT_NEAR(Hit.Location.X, 140.f, SweepTolerance);

	ASSERT_TRUE(Scene->SetObjectTransform(Box, FTransform(FVector(-50000.f, 50000.f, 0.f))));
	// Moves and turns the box in one call, straight from the far place. Turned by 45 degrees it
	// meets the sweep corner first: 40 * sqrt(2) = 56.6, so the capsule stops at 300 - 56.6 - 20 =
	// 223.4.
	ASSERT_TRUE(Scene->SetObjectTransform(Box, FTransform(FQuat(FVector(0.f, 0.f, 1.f), UE_PI / 4.f), FVector(300.f, 0.f, 0.f))));
	Hit = Sweep(Start, End, BulletCapsule());
	ASSERT_TRUE(Hit.bBlockingHit);
	EXPECT_NEAR(Hit.Location.X, 300.f - 40.f * std::sqrt(2.f) - 20.f, SweepTolerance) << "moved and turned";

	TArray<FCollisionOverlap> Overlaps;
	const FCollisionObjectHandle Other = AddBox(FVector(300.f, 500.f, 0.f), FVector(40.f, 40.f, 50.f));
	EXPECT_FALSE(Scene->GetOverlappingObjects(Box, Overlaps));
	// Now the other box moves while the turned one is asked. At Y 60 it reaches down to 20, and
	// the turned box's corner reaches up to 56.6.
	ASSERT_TRUE(Scene->SetObjectTransform(Other, FTransform(FVector(300.f, 60.f, 0.f))));
	ASSERT_TRUE(Scene->GetOverlappingObjects(Box, Overlaps));
	EXPECT_EQ(Overlaps[0].Object, Other);
}

TEST_F(FCollisionSceneObjectTest, HugeObjectsMoveLikeAnyOther)
{
	// A floor far larger than anything that moves in a game; Bullet refuses to refit the box of
	// such an object unless it counts as static.
	const FCollisionObjectHandle Floor = AddBox(FVector(0.f, 0.f, -100.f), FVector(2.e6f, 2.e6f, 50.f));
	// The sweep runs from Z 6000 down to 4000, so it can hit the floor at its new height alone;
	// bounds left behind at -100 would give a miss.
	ASSERT_TRUE(Scene->SetObjectTransform(Floor, FTransform(FVector(0.f, 0.f, 5000.f))));
	const FCollisionSweepHit Hit = Sweep(FVector(500.f, 500.f, 6000.f), FVector(500.f, 500.f, 4000.f), FCollisionShape::MakeSphere(10.f));
	ASSERT_TRUE(Hit.bBlockingHit);
	// Floor centre 5000, plus its half height 50 and the sphere's radius 10.
	EXPECT_NEAR(Hit.Location.Z, 5060.f, SweepTolerance);
}

TEST_F(FCollisionSceneObjectTest, ScaleAndShapeChangesTakeEffect)
{
	// The stop is 200 less the box's half extent in X less the capsule radius 20: with a half
	// extent of 10 that is 170.
	const FCollisionObjectHandle Box = AddBox(FVector(200.f, 0.f, 0.f), FVector(10.f, 10.f, 50.f));
	EXPECT_NEAR(Sweep(Start, End, BulletCapsule()).Location.X, 170.f, SweepTolerance);

	// Scale 3 turns the half extent of 10 into 30, so the stop moves from 170 to 150.
	ASSERT_TRUE(Scene->SetObjectTransform(Box, FTransform(FQuat::Identity, FVector(200.f, 0.f, 0.f), FVector(3.f, 1.f, 1.f))));
	EXPECT_NEAR(Sweep(Start, End, BulletCapsule()).Location.X, 150.f, SweepTolerance) << "scaled";

	// The object still has the scale (3, 1, 1). The smallest axis leaves the radius at 20 and the
	// stop at 160; scaling by X would give a radius of 60 and a stop at 120.
	ASSERT_TRUE(Scene->SetObjectShape(Box, FCollisionShape::MakeSphere(20.f)));
	EXPECT_NEAR(Sweep(Start, End, BulletCapsule()).Location.X, 160.f, SweepTolerance) << "a sphere keeps the scale's smallest axis";

	ASSERT_TRUE(Scene->SetObjectTransform(Box, FTransform(FVector(200.f, 0.f, 0.f))));
	EXPECT_NEAR(Sweep(Start, End, BulletCapsule()).Location.X, 160.f, SweepTolerance) << "unscaled again";
	// A larger shape must be found beyond the old one's bounds: 200 - 60 - 20 = 120.
	ASSERT_TRUE(Scene->SetObjectShape(Box, FCollisionShape::MakeBox(FVector(60.f, 60.f, 50.f))));
	EXPECT_NEAR(Sweep(Start, End, BulletCapsule()).Location.X, 120.f, SweepTolerance) << "grown";
}

TEST_F(FCollisionSceneObjectTest, SettingsChangesTakeEffect)
{
	const FCollisionObjectHandle Box = AddBox(FVector(200.f, 0.f, 0.f), FVector(40.f, 40.f, 50.f), TEXT("BlockAll"), &GFirst);
	struct FStep
	{
		const TCHAR* Profile;
		bool bBlocks;
		bool bOverlaps;
	};
	// Each step expects something different from the state before it, starting from BlockAll, so a
	// change that has no effect fails at once.
	const FStep Steps[] = {
		{TEXT("NoCollision"), false, false},
		{TEXT("OverlapAllDynamic"), false, true},
		{TEXT("BlockAll"), true, true},
		{TEXT("Hazard"), false, false},
		{TEXT("Pawn"), true, true},
	};
	// The probe spans Y 35 to 55. It reaches 5 into the box, which ends at 40, but stays clear of
	// the swept capsule, which reaches just to Y 20. The sweep can therefore stop at nothing but
	// the box.
	const FCollisionObjectHandle Probe = AddBox(FVector(200.f, 45.f, 0.f), FVector(10.f, 10.f, 10.f), TEXT("BlockAllDynamic"));
	TArray<FCollisionOverlap> Overlaps;
	for (const FStep& Step : Steps)
	{
		ASSERT_TRUE(Scene->SetObjectSettings(Box, FCollisionObjectSettings::FromProfile(Profile(Step.Profile), true)));
		const FCollisionSweepHit Hit = Sweep(Start, End, BulletCapsule());
		EXPECT_EQ(Hit.bBlockingHit, Step.bBlocks) << Step.Profile;
		if (Hit.bBlockingHit)
		{
			EXPECT_EQ(Hit.UserData, &GFirst) << "the user pointer survives settings changes";
		}
		EXPECT_EQ(Scene->GetOverlappingObjects(Probe, Overlaps), Step.bOverlaps) << Step.Profile;
	}

	// The same blocking profile with overlap events switched off. The probe does the asking,
	// because an overlap reports the flag of the other object.
	FCollisionObjectSettings Quiet = FCollisionObjectSettings::FromProfile(Profile(TEXT("BlockAll")), false);
	ASSERT_TRUE(Scene->SetObjectSettings(Box, Quiet));
	ASSERT_TRUE(Scene->GetOverlappingObjects(Probe, Overlaps));
	EXPECT_FALSE(Overlaps[0].bGenerateOverlapEvents);
}

TEST_F(FCollisionSceneObjectTest, RemovalInvalidatesTheHandleForGood)
{
	const FCollisionObjectHandle First = AddBox(FVector(200.f, 0.f, 0.f), FVector(40.f, 40.f, 50.f), TEXT("BlockAll"), &GFirst);
	// Lies far beyond the end of the sweep, so it never affects a hit but keeps the object count
	// from dropping to zero.
	const FCollisionObjectHandle Kept = AddBox(FVector(5000.f, 0.f, 0.f), FVector(40.f, 40.f, 50.f));
	EXPECT_TRUE(First.IsSet());
	EXPECT_NE(First, Kept);
	EXPECT_TRUE(Scene->IsValidObject(First));
	EXPECT_EQ(Scene->GetNumObjects(), 2);

	ASSERT_TRUE(Scene->RemoveObject(First));
	EXPECT_FALSE(Scene->IsValidObject(First));
	EXPECT_EQ(Scene->GetNumObjects(), 1);
	EXPECT_FALSE(Sweep(Start, End, BulletCapsule()).bBlockingHit);

	// The freed slot goes to the next object, under a new serial; the old handle names nothing.
	const FCollisionObjectHandle Second = AddBox(FVector(300.f, 0.f, 0.f), FVector(40.f, 40.f, 50.f), TEXT("BlockAll"), &GSecond);
	// The index alone does not identify an object. The handles differ by their serial, which is
	// what keeps the old one from reaching the new object in the same slot.
	EXPECT_EQ(Second.Index, First.Index);
	EXPECT_NE(Second, First);
	EXPECT_FALSE(Scene->IsValidObject(First));

	// Using the old handle is a caller's slip: each use is refused with a warning.
	{
		FLogCapture Log(true);
		TArray<FCollisionOverlap> Overlaps;
		// A placeholder entry, so that the refused overlap query has to empty the list and not
		// merely leave it alone.
		Overlaps.Add(FCollisionOverlap());
		EXPECT_FALSE(Scene->RemoveObject(First));
		EXPECT_FALSE(Scene->SetObjectTransform(First, FTransform(FVector(0.f, 0.f, 0.f))));
		// Were this applied to the slot's new object, a sphere of radius 1000 around X 300 would
		// swallow the start of the sweep below and change its result.
		EXPECT_FALSE(Scene->SetObjectShape(First, FCollisionShape::MakeSphere(1000.f)));
		EXPECT_FALSE(Scene->SetObjectSettings(First, FCollisionObjectSettings()));
		EXPECT_FALSE(Scene->GetOverlappingObjects(First, Overlaps));
		EXPECT_EQ(Overlaps.Num(), 0);
		EXPECT_FALSE(Scene->RemoveObject(FCollisionObjectHandle()));
		// Five uses of the old handle and one of a handle that was never set make six warnings.
		EXPECT_EQ(Log.CountLinesContaining(TEXT("LogCollision: Warning: ")), 6);
		EXPECT_TRUE(Log.ContainsLine(TEXT("SetObjectShape: no collision object with handle")));
	}

	// None of that touched the new tenant.
	EXPECT_EQ(Scene->GetNumObjects(), 2);
	const FCollisionSweepHit Hit = Sweep(Start, End, BulletCapsule());
	ASSERT_TRUE(Hit.bBlockingHit);
	EXPECT_EQ(Hit.Object, Second);
	EXPECT_EQ(Hit.UserData, &GSecond);
	// The new box's own place and size: 300 - 40 - 20.
	EXPECT_NEAR(Hit.Location.X, 240.f, SweepTolerance);

	ASSERT_TRUE(Scene->RemoveObject(Second));
	ASSERT_TRUE(Scene->RemoveObject(Kept));
	EXPECT_EQ(Scene->GetNumObjects(), 0);
}

TEST_F(FCollisionSceneObjectTest, ManyObjectsComeAndGo)
{
	// Enough objects to spread over several storage pages, removed in an interleaved order
	// while queries keep seeing exactly the live ones.
	TArray<FCollisionObjectHandle> Handles;
	for (int32 Index = 0; Index < 600; ++Index)
	{
		// Boxes 100 apart with half extents of 10 leave gaps of 80, so the thin vertical sweeps
		// below meet one box at most.
		Handles.Add(AddBox(FVector(100.f * Index, 0.f, 0.f), FVector(10.f, 10.f, 10.f)));
	}
	// Takes out the even indices, which leaves every freed slot between two live ones.
	for (int32 Index = 0; Index < 600; Index += 2)
	{
		ASSERT_TRUE(Scene->RemoveObject(Handles[Index]));
	}
	EXPECT_EQ(Scene->GetNumObjects(), 300);
	for (int32 Index = 0; Index < 600; ++Index)
	{
		const FCollisionSweepHit Hit =
			Sweep(FVector(100.f * Index, 0.f, 100.f), FVector(100.f * Index, 0.f, -100.f), FCollisionShape::MakeSphere(1.f));
		// Odd indices must still be hit and even ones missed, and the handles must agree with what
		// the sweeps see.
		EXPECT_EQ(Hit.bBlockingHit, Index % 2 == 1) << Index;
		EXPECT_EQ(Scene->IsValidObject(Handles[Index]), Index % 2 == 1);
	}
}
