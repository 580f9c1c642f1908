// The world's collision: sweeps by profile with the response rule, and begin/end overlap
// events on registration, movement and collision changes.
#include "EngineTestWorld.h"

#include "Components/BoxComponent.h"
#include "Logging/LogCapture.h"
#include "TestClasses/TestActor.h"

namespace
{
	// Actors are built through SpawnBox and probed through SweepCapsule, so a test mostly picks
	// positions and a pair of profile names. Overlap tests need no sweep: they read the counters
	// and the log that the spawned actors fill.
	class CollisionTest : public FEngineTestWorld
	{
	protected:
		// Extent is a half size: the default box reaches 50 units from its centre on each axis.
		// The actor already stands in the world when its profile is set, so overlaps allowed by
		// that profile can begin inside this call. The size is set first, so they are judged with
		// the final box.
		ATestActor* SpawnBox(const TCHAR* Tag, const FVector& Location, const TCHAR* Profile, const FVector& Extent = FVector(50.f))
		{
			ATestActor* Actor = Spawn<ATestActor>(Location);
			Actor->Tag = FName(Tag);
			Actor->Box->SetBoxExtent(Extent);
			Actor->Box->SetCollisionProfileName(FName(Profile));
			return Actor;
		}

		// Returns true only for a blocking hit. The capsule has radius 20 and half height 200 and
		// stands upright, so on the X axis sweeps used here just the radius counts.
		bool SweepCapsule(const FVector& Start, const FVector& End, const TCHAR* Profile, FHitResult& Hit)
		{
			return World->SweepSingleByProfile(Hit, Start, End, FQuat::Identity, FName(Profile),
				FCollisionShape::MakeCapsule(20.f, 200.f), FCollisionQueryParams::DefaultQueryParam);
		}
	};
}

TEST_F(CollisionTest, DefaultQueryParamsCarryTheirTraceTag)
{
	EXPECT_EQ(FCollisionQueryParams::DefaultQueryParam.TraceTag, FName(TEXT("DefaultQueryParam")));
}

TEST_F(CollisionTest, SweepByProfileStopsAtTheFirstBlockingComponentAndReportsItsActor)
{
	ATestActor* Enemy = SpawnBox(TEXT("Enemy"), FVector(500.f, 0.f, 0.f), TEXT("Enemy:General"));
	FHitResult Hit;
	ASSERT_TRUE(SweepCapsule(FVector::ZeroVector, FVector(1000.f, 0.f, 0.f), TEXT("Bullet:Player"), Hit));
	EXPECT_TRUE(Hit.bBlockingHit);
	EXPECT_NEAR(Hit.Location.X, 500.f - 50.f - 20.f, 0.05f) << "the capsule stops touching the box";
	// Time is the fraction of the path covered: 430 of 1000 units.
	EXPECT_NEAR(Hit.Time, 0.43f, 1e-3f);
	// The normal points from the box back against the direction of the sweep.
	EXPECT_TRUE(Hit.Normal.Equals(FVector(-1.f, 0.f, 0.f), 1e-3f));
	EXPECT_EQ(Hit.Actor.Get(), Enemy);
	EXPECT_EQ(Hit.GetComponent(), Enemy->Box);
}

// The querying profile's response to the object's channel and the object's response to the query's
// channel are combined, with Ignore below Overlap below Block. A hit therefore needs Block on both
// sides.
TEST_F(CollisionTest, ResponseIsTheLesserOfBothSides)
{
	struct FCase
	{
		const TCHAR* QueryProfile;
		const TCHAR* ObjectProfile;
		bool bHit;
	};
	const FCase Cases[] = {
		{ TEXT("Bullet:Player"), TEXT("Enemy:General"), true },   // both block
		{ TEXT("Bullet:Enemy"), TEXT("Enemy:General"), false },   // the bullet ignores enemies
		{ TEXT("Bullet:Enemy"), TEXT("Pawn"), true },             // enemy bullets hit pawns
		{ TEXT("Bullet:Player"), TEXT("Pawn"), false },           // player bullets do not
		{ TEXT("Bullet:Player"), TEXT("Hazard"), false },         // the hazard ignores bullets
		{ TEXT("Bullet:Player"), TEXT("OverlapAllDynamic"), false }, // an overlap never stops a sweep
		{ TEXT("Bullet:Player"), TEXT("NoCollision"), false },
	};
	for (const FCase& Case : Cases)
	{
		ATestActor* Target = SpawnBox(TEXT("Target"), FVector(300.f, 0.f, 0.f), Case.ObjectProfile);
		// A fresh result for each case, so a flag left by an earlier hit can't leak into a case
		// that expects none.
		FHitResult Hit;
		EXPECT_EQ(SweepCapsule(FVector::ZeroVector, FVector(600.f, 0.f, 0.f), Case.QueryProfile, Hit), Case.bHit)
			<< *FString(Case.QueryProfile) << " against " << *FString(Case.ObjectProfile);
		EXPECT_EQ((bool)Hit.bBlockingHit, Case.bHit);
		// The next target goes to the same spot. If the first "Enemy:General" box stayed, it would
		// stop the later "Bullet:Player" sweeps that must pass.
		Target->Destroy();
	}
}

TEST_F(CollisionTest, SweepThatStartsInsideHitsAtItsStartEvenWithoutLength)
{
	ATestActor* Enemy = SpawnBox(TEXT("Enemy"), FVector::ZeroVector, TEXT("Enemy:General"));
	// One sweep runs 10 units back and the other 290 forward. Both start at X = 10, inside a box
	// that spans -50 to 50, so the result must not depend on the direction.
	for (const FVector& End : { FVector(0.f, 0.f, 0.f), FVector(300.f, 0.f, 0.f) })
	{
		FHitResult Hit;
		ASSERT_TRUE(SweepCapsule(FVector(10.f, 0.f, 0.f), End, TEXT("Bullet:Player"), Hit));
		EXPECT_TRUE(Hit.bStartPenetrating);
		// Exact comparison works because nothing is travelled: the hit keeps time zero and the
		// unchanged start point.
		EXPECT_EQ(Hit.Time, 0.f);
		EXPECT_EQ(Hit.Location, FVector(10.f, 0.f, 0.f));
		EXPECT_EQ(Hit.Actor.Get(), Enemy);
	}
}

TEST_F(CollisionTest, DestroyedOrCollisionlessActorsAreNotHit)
{
	ATestActor* Enemy = SpawnBox(TEXT("Enemy"), FVector(300.f, 0.f, 0.f), TEXT("Enemy:General"));
	FHitResult Hit;
	Enemy->SetActorEnableCollision(false);
	EXPECT_FALSE(SweepCapsule(FVector::ZeroVector, FVector(600.f, 0.f, 0.f), TEXT("Bullet:Player"), Hit));
	// Switching the actor's collision back on restores the hit without setting the profile again,
	// so the switch must leave the profile alone.
	Enemy->SetActorEnableCollision(true);
	EXPECT_TRUE(SweepCapsule(FVector::ZeroVector, FVector(600.f, 0.f, 0.f), TEXT("Bullet:Player"), Hit));
	Enemy->Destroy();
	EXPECT_FALSE(SweepCapsule(FVector::ZeroVector, FVector(600.f, 0.f, 0.f), TEXT("Bullet:Player"), Hit));
	// Destroy takes the box out of the collision scene within the call; no tick is needed first.
	EXPECT_EQ(World->GetCollisionScene().GetNumObjects(), 0);
}

TEST_F(CollisionTest, UnknownProfilesWarn)
{
	FLogCapture Capture(true);
	ATestActor* Actor = SpawnBox(TEXT("A"), FVector::ZeroVector, TEXT("Enemy:General"));
	Actor->Box->SetCollisionProfileName(FName(TEXT("NoSuchProfile")));
	EXPECT_EQ(Actor->Box->GetCollisionProfileName(), FName(TEXT("Enemy:General"))) << "the old profile stays";
	FHitResult Hit;
	// The box stands around the sweep's start, so a profile that blocks it would report a hit
	// here. An unknown name yields none.
	EXPECT_FALSE(SweepCapsule(FVector::ZeroVector, FVector(10.f, 0.f, 0.f), TEXT("NoSuchProfile"), Hit));
	// One warning comes from the component's setter and one from the sweep.
	EXPECT_EQ(Capture.CountLinesContaining(TEXT("NoSuchProfile")), 2);
}

TEST_F(CollisionTest, OverlapBeginsOnceOnRegistrationAndEndsWhenTheyPart)
{
	ATestActor* Hazard = SpawnBox(TEXT("Hazard"), FVector::ZeroVector, TEXT("Hazard"));
	// Its box gets its profile by content before it is registered, as the game's content does.
	ATestActor* Enemy = SpawnBox(TEXT("Enemy"), FVector(500.f, 0.f, 0.f), TEXT("Enemy:General"));
	// The centres are 500 apart and two half sizes of 50 touch at 100, so nothing overlaps yet.
	EXPECT_EQ(Hazard->BeginOverlapCount, 0);
	Log().clear();

	Enemy->SetActorLocation(FVector(60.f, 0.f, 0.f));
	// At 60 apart the boxes overlap. Both actors are told, the one that moved first; the exact
	// list also fixes that order.
	EXPECT_EQ(Log(), (std::vector<std::string>{ "BeginOverlap:Enemy:Hazard", "BeginOverlap:Hazard:Enemy" }));
	// Still overlapping at 40, so a move within an overlap must not announce it again.
	Enemy->SetActorLocation(FVector(40.f, 0.f, 0.f));
	EXPECT_EQ(Hazard->BeginOverlapCount, 1) << "once per begin";
	EXPECT_TRUE(Hazard->Box->IsOverlappingActor(Enemy));

	Log().clear();
	Enemy->SetActorLocation(FVector(500.f, 0.f, 0.f));
	// Ends are sent in the same order as begins, the mover first.
	EXPECT_EQ(Log(), (std::vector<std::string>{ "EndOverlap:Enemy:Hazard", "EndOverlap:Hazard:Enemy" }));
	Enemy->SetActorLocation(FVector(0.f, 0.f, 0.f));
	EXPECT_EQ(Hazard->BeginOverlapCount, 2) << "a new begin after parting";
}

// Neither actor moves in this test. Both boxes share the origin, so each begin and end comes from
// a collision setting alone, and the setters have to refresh overlaps themselves.
TEST_F(CollisionTest, OverlapFollowsProfileAndCollisionChanges)
{
	ATestActor* Hazard = SpawnBox(TEXT("Hazard"), FVector::ZeroVector, TEXT("Hazard"));
	ATestActor* Enemy = SpawnBox(TEXT("Enemy"), FVector::ZeroVector, TEXT("NoCollision"));
	EXPECT_EQ(Hazard->BeginOverlapCount, 0);
	Enemy->Box->SetCollisionProfileName(FName(TEXT("Enemy:General")));
	EXPECT_EQ(Hazard->BeginOverlapCount, 1);

	// Losing collision ends the running overlap for both actors, not just for the one that was
	// switched off.
	Enemy->SetActorEnableCollision(false);
	EXPECT_EQ(Hazard->EndOverlapCount, 1);
	EXPECT_EQ(Enemy->EndOverlapCount, 1);
	Enemy->SetActorEnableCollision(true);
	EXPECT_EQ(Hazard->BeginOverlapCount, 2);

	Enemy->Box->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	EXPECT_EQ(Hazard->EndOverlapCount, 2);
	// Neither profile names the other's channel, so both sides answer Ignore and the count stays
	// at 2.
	Enemy->Box->SetCollisionProfileName(FName(TEXT("Bullet:Player")));
	EXPECT_EQ(Hazard->BeginOverlapCount, 2) << "the hazard ignores bullets";
}

TEST_F(CollisionTest, BothSidesMustGenerateOverlapEventsAndBeDifferentActors)
{
	ATestActor* Hazard = SpawnBox(TEXT("Hazard"), FVector::ZeroVector, TEXT("Hazard"));
	// Switched off before the enemy arrives, so the flag already counts when the enemy's overlaps
	// are worked out. The enemy's own flag isn't enough to get an event.
	Hazard->Box->bGenerateOverlapEvents = false;
	ATestActor* Enemy = SpawnBox(TEXT("Enemy"), FVector::ZeroVector, TEXT("Enemy:General"));
	EXPECT_EQ(Enemy->BeginOverlapCount, 0);

	// A second box of the same actor does not overlap its own actor.
	UBoxComponent* Second = NewObject<UBoxComponent>(Enemy);
	Second->SetupAttachment(Enemy->Box);
	Second->RegisterComponent();
	// "Hazard" and "Enemy:General" overlap each other and the boxes share a centre, so the
	// profiles would allow this pair. The shared owner is what rules it out.
	Second->SetCollisionProfileName(FName(TEXT("Hazard")));
	EXPECT_FALSE(Second->IsOverlappingComponent(Enemy->Box));
	EXPECT_EQ(Enemy->BeginOverlapCount, 0);
}

TEST_F(CollisionTest, HandlerThatDestroysItsOwnActorIsSafe)
{
	ATestActor* Player = SpawnBox(TEXT("Player"), FVector::ZeroVector, TEXT("Pawn"));
	Player->Box->bGenerateOverlapEvents = true;
	ATestActor* Rammer = SpawnBox(TEXT("Rammer"), FVector(500.f, 0.f, 0.f), TEXT("Enemy:General"));
	Rammer->bDestroySelfOnOverlap = true;
	Log().clear();

	// The begin event fires inside this move, and its handler destroys the actor that is still
	// being moved. The overlap update must check after each handler whether both sides still
	// exist.
	Rammer->SetActorLocation(FVector::ZeroVector);
	EXPECT_TRUE(Rammer->IsActorBeingDestroyed());
	// The rammer heard its begin first and went; the player hears neither a begin nor an end.
	EXPECT_EQ(Log(), (std::vector<std::string>{ "BeginOverlap:Rammer:Player", "Destroyed:Rammer" }));
	EXPECT_FALSE(Player->Box->IsOverlappingActor(Rammer));
	TickFrames(1);
	// After a frame just the player is left in the world's list.
	EXPECT_EQ(World->GetActors().Num(), 1);
}
