// Overlap tests: which objects an object (or a free shape) overlaps, under the same response
// rule as sweeps, in a fixed order.
#include "CollisionTestScene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
	// Just the addresses matter: they serve as user data that tells whose object an overlap
	// reports.
	int GPlayer = 0;
	int GEnemy = 0;

	// Strips the overlaps down to their handles and keeps their order, so that one comparison
	// checks both the members and the order of a result.
	TArray<FCollisionObjectHandle> HandlesOf(const TArray<FCollisionOverlap>& Overlaps)
	{
		TArray<FCollisionObjectHandle> Handles;
		for (const FCollisionOverlap& Overlap : Overlaps)
		{
			Handles.Add(Overlap.Object);
		}
		return Handles;
	}
}

using FCollisionOverlapTest = FCollisionSceneTest;

TEST_F(FCollisionOverlapTest, NeitherSideMayIgnoreTheOther)
{
	const ECollisionResponse Responses[] = {ECR_Ignore, ECR_Overlap, ECR_Block};
	for (ECollisionResponse AToB : Responses)
	{
		for (ECollisionResponse BToA : Responses)
		{
			// A fresh scene for each pair of responses; the objects of the previous pair would
			// otherwise be found too and spoil the count of one.
			Scene = CreateBulletCollisionScene();
			// A is a vehicle, B is on game channel 7; each answers the other's channel with the
			// response under test and everything else with the opposite extreme.
			FCollisionObjectDesc Desc;
			Desc.Shape = FCollisionShape::MakeBox(FVector(50.f, 50.f, 50.f));
			Desc.Settings.ObjectType = ECC_Vehicle;
			// With AToB set to overlap, for example, the other channels ignore, so a lookup on the
			// wrong channel yields no overlap. With AToB set to ignore they block, and the same
			// mistake yields an overlap nobody expects.
			Desc.Settings.Responses.SetAllChannels(AToB == ECR_Ignore ? ECR_Block : ECR_Ignore);
			Desc.Settings.Responses.SetResponse(ECC_GameTraceChannel7, AToB);
			const FCollisionObjectHandle A = Scene->AddObject(Desc);

			// The description is reused, so B has A's shape. The centres are 90 apart and the half
			// extents add up to 100, which leaves the boxes 10 deep in each other: geometry is the
			// same in all nine cases and the responses alone decide.
			Desc.Transform = FTransform(FVector(90.f, 0.f, 0.f));
			Desc.Settings.ObjectType = ECC_GameTraceChannel7;
			Desc.Settings.Responses.SetAllChannels(BToA == ECR_Ignore ? ECR_Block : ECR_Ignore);
			Desc.Settings.Responses.SetResponse(ECC_Vehicle, BToA);
			const FCollisionObjectHandle B = Scene->AddObject(Desc);

			// Relies on the enum order ignore, overlap, block. Overlap one way and block the other
			// gives overlap.
			const ECollisionResponse Expected = AToB < BToA ? AToB : BToA;
			const bool bExpected = Expected != ECR_Ignore;
			TArray<FCollisionOverlap> Overlaps;
			// Asked from both sides, because the result must not depend on which object does the
			// asking.
			for (const auto& [Self, Other] : {std::pair(A, B), std::pair(B, A)})
			{
				EXPECT_EQ(Scene->GetOverlappingObjects(Self, Overlaps), bExpected) << int(AToB) << " / " << int(BToA);
				// An assertion rather than an expectation, since the lines below index the first
				// entry.
				ASSERT_EQ(Overlaps.Num(), bExpected ? 1 : 0);
				if (bExpected)
				{
					EXPECT_EQ(Overlaps[0].Object, Other);
					EXPECT_EQ(Overlaps[0].Response, Expected) << "blocking pairs overlap too, and say so";
				}
			}
		}
	}
}

TEST_F(FCollisionOverlapTest, ListsEachIntersectingObjectOnceInHandleOrder)
{
	const FCollisionObjectHandle Centre = AddBox(FVector(0.f, 0.f, 0.f), FVector(50.f, 50.f, 50.f));
	// Added second and far from the centre box, just to hold a slot with a lower index than those
	// of the objects that follow. Its removal frees that slot for Left.
	const FCollisionObjectHandle Removed = AddBox(FVector(1000.f, 0.f, 0.f), FVector(10.f, 10.f, 10.f));
	const FCollisionObjectHandle Right = AddBox(FVector(99.5f, 0.f, 0.f), FVector(50.f, 50.f, 50.f)); // 0.5 deep
	AddBox(FVector(100.5f, 50.f, 0.f), FVector(50.f, 50.f, 50.f));                                  // 0.5 apart
	// The sphere reaches from 40 to 80 in Z and so dips 10 into the top of the centre box at 50.
	const FCollisionObjectHandle Above = Add(FCollisionShape::MakeSphere(20.f), FTransform(FVector(0.f, 0.f, 60.f)), TEXT("BlockAll"));
	// Lies wholly within the centre box, so no surfaces cross; containment has to count as
	// overlap.
	const FCollisionObjectHandle Inside = AddBox(FVector(10.f, 10.f, 0.f), FVector(5.f, 5.f, 5.f));
	// Its bounding box overlaps the centre box, its shape does not: a box turned 45 degrees with
	// its flat side towards the centre box's corner.
	AddBox(FVector(1000.f, 1000.f, 0.f), FVector(1.f, 1.f, 1.f));
	// The turned box's bounds reach 30 * sqrt(2) = 42.4 from its centre, down to 42.6 in X and Y,
	// which is inside the centre box's 50. Along the diagonal its flat side is at 85 * sqrt(2) -
	// 30 = 90.2, while the corner is at 50 * sqrt(2) = 70.7, so the shapes stay about 19.5 apart.
	Add(FCollisionShape::MakeBox(FVector(30.f, 30.f, 50.f)), FTransform(FQuat(FVector(0.f, 0.f, 1.f), UE_PI / 4.f), FVector(85.f, 85.f, 0.f)),
		TEXT("BlockAll"));
	// The removed object's slot goes to the next object, which therefore sorts first.
	ASSERT_TRUE(Scene->RemoveObject(Removed));
	const FCollisionObjectHandle Left = AddBox(FVector(-60.f, 0.f, 0.f), FVector(20.f, 20.f, 20.f));
	// Left was added last yet must sort before Right; without the reused slot the expected order
	// below would be wrong.
	ASSERT_TRUE(Left < Right);

	TArray<FCollisionOverlap> Overlaps;
	ASSERT_TRUE(Scene->GetOverlappingObjects(Centre, Overlaps));
	// Handle order, not distance or time of insertion. The queried box itself is not in the list.
	const TArray<FCollisionObjectHandle> Expected = {Left, Right, Above, Inside};
	EXPECT_TRUE(HandlesOf(Overlaps) == Expected) << Overlaps.Num() << " overlaps";

	// A separated object overlaps nothing, and the list is replaced, not appended to.
	const FCollisionObjectHandle Alone = AddBox(FVector(-5000.f, 0.f, 0.f), FVector(10.f, 10.f, 10.f));
	// The list still holds the four entries from the query above, so an empty result shows that a
	// query finding nothing clears it.
	EXPECT_FALSE(Scene->GetOverlappingObjects(Alone, Overlaps));
	EXPECT_EQ(Overlaps.Num(), 0);
}

TEST_F(FCollisionOverlapTest, ObjectsWithoutQueryCollisionOverlapNothing)
{
	const FCollisionObjectHandle Box = AddBox(FVector(0.f, 0.f, 0.f), FVector(50.f, 50.f, 50.f));
	const FCollisionObjectHandle Off = AddBox(FVector(20.f, 0.f, 0.f), FVector(50.f, 50.f, 50.f), TEXT("NoCollision"));
	FCollisionObjectSettings PhysicsOnly;
	PhysicsOnly.CollisionEnabled = ECollisionEnabled::PhysicsOnly;
	const FCollisionObjectHandle Physics = AddBox(FVector(-20.f, 0.f, 0.f), FVector(50.f, 50.f, 50.f));
	// The three boxes are 20 apart with half extents of 50, so they intersect deeply and the
	// collision-enabled state is all that keeps them apart.
	ASSERT_TRUE(Scene->SetObjectSettings(Physics, PhysicsOnly));

	TArray<FCollisionOverlap> Overlaps;
	// Asked from each of the three: a box with queries on must not see the other two, and those
	// two must find nothing when they do the asking.
	EXPECT_FALSE(Scene->GetOverlappingObjects(Box, Overlaps));
	EXPECT_FALSE(Scene->GetOverlappingObjects(Off, Overlaps));
	EXPECT_FALSE(Scene->GetOverlappingObjects(Physics, Overlaps));
	EXPECT_EQ(Overlaps.Num(), 0);
}

TEST_F(FCollisionOverlapTest, GameProfilesDecideWhoMeetsWhom)
{
	// The player's capsule spans -30 to 30 in X and Y. The enemy starts at X 20 and the hazard at
	// Y 10, so both reach into it. Enemy and hazard also intersect each other, between X 20 and
	// 40, which makes their profiles the reason they do not meet.
	const FCollisionObjectHandle Player =
		Add(FCollisionShape::MakeCapsule(30.f, 60.f), FTransform(FVector(0.f, 0.f, 0.f)), TEXT("Pawn"), &GPlayer, true);
	const FCollisionObjectHandle Enemy =
		Add(FCollisionShape::MakeBox(FVector(40.f, 40.f, 50.f)), FTransform(FVector(60.f, 0.f, 0.f)), TEXT("Enemy:General"), &GEnemy, true);
	const FCollisionObjectHandle Hazard =
		Add(FCollisionShape::MakeBox(FVector(40.f, 40.f, 50.f)), FTransform(FVector(0.f, 50.f, 0.f)), TEXT("Hazard"), nullptr, false);

	TArray<FCollisionOverlap> Overlaps;
	ASSERT_TRUE(Scene->GetOverlappingObjects(Player, Overlaps));
	// Enemy comes before Hazard in the list because it was added first and has the lower handle.
	ASSERT_EQ(Overlaps.Num(), 2);
	EXPECT_EQ(Overlaps[0].Object, Enemy);
	EXPECT_EQ(Overlaps[0].UserData, &GEnemy);
	EXPECT_TRUE(Overlaps[0].bGenerateOverlapEvents);
	EXPECT_EQ(Overlaps[0].Response, ECR_Overlap);
	EXPECT_EQ(Overlaps[1].Object, Hazard);
	EXPECT_FALSE(Overlaps[1].bGenerateOverlapEvents) << "the other side's flag comes back as it was set";

	// The enemy overlaps world-dynamic objects, but the hazard ignores enemies.
	ASSERT_TRUE(Scene->GetOverlappingObjects(Enemy, Overlaps));
	ASSERT_EQ(Overlaps.Num(), 1);
	EXPECT_EQ(Overlaps[0].Object, Player);
	EXPECT_EQ(Overlaps[0].UserData, &GPlayer);

	ASSERT_TRUE(Scene->GetOverlappingObjects(Hazard, Overlaps));
	ASSERT_EQ(Overlaps.Num(), 1);
	EXPECT_EQ(Overlaps[0].Object, Player);
}

TEST_F(FCollisionOverlapTest, AFreeShapeCanBeTestedAgainstTheScene)
{
	// The query sphere below spans Y 10 to 70. It reaches this box, which ends at 50, and the
	// next, which starts at 60. The small box without collision sits right at the sphere's centre,
	// and the last box is out of reach.
	const FCollisionObjectHandle Near = AddBox(FVector(0.f, 0.f, 0.f), FVector(50.f, 50.f, 50.f));
	const FCollisionObjectHandle Pass = AddBox(FVector(0.f, 80.f, 0.f), FVector(20.f, 20.f, 50.f), TEXT("OverlapAllDynamic"));
	AddBox(FVector(0.f, 40.f, 0.f), FVector(5.f, 5.f, 5.f), TEXT("NoCollision"));
	AddBox(FVector(200.f, 0.f, 0.f), FVector(20.f, 20.f, 50.f));

	const FCollisionProfile& Query = Profile(TEXT("BlockAllDynamic"));
	TArray<FCollisionOverlap> Overlaps;
	ASSERT_TRUE(Scene->OverlapMulti(Overlaps, FVector(0.f, 40.f, 0.f), FQuat::Identity, FCollisionShape::MakeSphere(30.f),
		Query.ObjectType, Query.Responses));
	ASSERT_EQ(Overlaps.Num(), 2);
	EXPECT_EQ(Overlaps[0].Object, Near);
	// The response is worked out per object: the same blocking query gets block from one box and
	// overlap from the other.
	EXPECT_EQ(Overlaps[0].Response, ECR_Block);
	EXPECT_EQ(Overlaps[1].Object, Pass);
	EXPECT_EQ(Overlaps[1].Response, ECR_Overlap);

	// A shape turned so that it misses: a flat box lying across the gap between two boxes.
	const FQuat Turn90(FVector(0.f, 0.f, 1.f), UE_PI / 2.f);
	// Lying along X the box spans 25 to 225 and touches the boxes on either side. Turned by 90
	// degrees it spans just 120 to 130, inside the gap from 50 to 180.
	EXPECT_TRUE(Scene->OverlapMulti(Overlaps, FVector(125.f, 0.f, 0.f), FQuat::Identity, FCollisionShape::MakeBox(FVector(100.f, 5.f, 5.f)),
		Query.ObjectType, Query.Responses));
	EXPECT_FALSE(Scene->OverlapMulti(Overlaps, FVector(125.f, 0.f, 0.f), Turn90, FCollisionShape::MakeBox(FVector(100.f, 5.f, 5.f)),
		Query.ObjectType, Query.Responses));

	// Returning true drops the object from the result.
	const auto IgnoreNear = [&](FCollisionObjectHandle Object, void*) { return Object == Near; };
	ASSERT_TRUE(Scene->OverlapMulti(Overlaps, FVector(0.f, 40.f, 0.f), FQuat::Identity, FCollisionShape::MakeSphere(30.f),
		Query.ObjectType, Query.Responses, IgnoreNear));
	// The same sphere found two objects above, so the filter accounts for the difference.
	ASSERT_EQ(Overlaps.Num(), 1);
	EXPECT_EQ(Overlaps[0].Object, Pass);
}
