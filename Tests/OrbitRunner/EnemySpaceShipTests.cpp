// The enemy ship in a test world: damage and death, ramming, the native shot, and its
// possession by the AI controller its content names.
#include "OrbitTestWorld.h"
#include "OrbitTestActors.h"

#include "BaseBullet.h"
#include "BaseEnemyAI.h"
#include "BaseEnemySpaceShip.h"
#include "Components/BoxComponent.h"
#include "Components/InputComponent.h"
#include "PaperSpriteComponent.h"
#include "PlayerSpaceShip.h"

#include <string>
#include <vector>

namespace
{
	// Fixture for these tests. Each test gets a fresh instance, with play already started before
	// its body runs, so every ship a test spawns comes into a running world.
	class EnemyShipTest : public FOrbitTestWorld
	{
	protected:
		void SetUp() override
		{
			FOrbitTestWorld::SetUp();
			// An eighth of a second is exact in binary, so distances per frame come out round: a
			// bullet at 100 units per second moves 12.5 units in one Tick.
			FrameTime = 0.125f;
			StartPlay();
		}

		// An enemy ship class with no pilot, so nothing moves it, whose OnDeath is counted and
		// destroys the ship only when asked to.
		UClass* MakeCountingEnemyClass(bool bDestroyOnDeath, FName Profile = FName(TEXT("Enemy:General")))
		{
			UClass* Class = MakeEnemyClass(nullptr, 45.0f, Profile, MakeBulletClass());
			// The override runs in place of the native OnDeath, which would destroy the ship. With
			// bDestroyOnDeath false the ship therefore stays alive at or below zero health and can
			// be hit again, which the health cases depend on. The counter belongs to the fixture,
			// so all ships of this class in a test add to the same number.
			OverrideEvent(Class, TEXT("OnDeath"), [this, bDestroyOnDeath](UObject* Self) {
				++DeathCount;
				if (bDestroyOnDeath)
				{
					CastChecked<AActor>(Self)->Destroy();
				}
			});
			return Class;
		}

		// Places an actor that records each hit it takes as an amount and a source. Its profile is
		// set after the spawn, so tests place the target first and bring the ship to it later.
		ADamageRecorder* SpawnTarget(const FVector& Location)
		{
			ADamageRecorder* Target = Spawn<ADamageRecorder>(ADamageRecorder::StaticClass(), Location);
			Target->Box->SetCollisionProfileName(OrbitTestProfiles::Target);
			return Target;
		}

		int32 DeathCount = 0;
	};

	// One row of the health table. Hits are applied in order to a ship that starts at 10, and
	// ExpectedDeaths counts OnDeath calls rather than ships lost, so it can exceed one.
	struct FHealthCase
	{
		const char* Name;
		std::vector<int32> Hits;
		int32 ExpectedHealth;
		int32 ExpectedDeaths;
	};

	class EnemyShipHealthTest : public EnemyShipTest, public ::testing::WithParamInterface<FHealthCase>
	{
	};
}

TEST_P(EnemyShipHealthTest, EveryAcceptedHitAtNoHealthRaisesOnDeath)
{
	const FHealthCase& Case = GetParam();
	ABaseEnemySpaceShip* Ship = Spawn<ABaseEnemySpaceShip>(MakeCountingEnemyClass(false));
	ASSERT_NE(Ship, nullptr);
	// The expected values in the table are all worked out from this starting health, so a
	// different default has to stop the test here.
	ASSERT_EQ(Ship->GetHealth(), 10);
	for (int32 Hit : Case.Hits)
	{
		// Any source counts, even none.
		Ship->HandleDamage(Hit, NAME_None);
	}
	EXPECT_EQ(Ship->GetHealth(), Case.ExpectedHealth);
	// Reads the same value by property name through reflection, so the getter and the property
	// that content sees must agree.
	EXPECT_EQ(GetProperty<FIntProperty>(Ship, TEXT("Health")), Case.ExpectedHealth);
	EXPECT_EQ(DeathCount, Case.ExpectedDeaths);
}

// Negative hits are dropped, while a zero hit is accepted and raises OnDeath only if health is
// already at or below zero. For {12, 1, 0} health goes 10, -2, -3, -3, and each of the three hits
// raises it. The huge hits go to -2147483637 and then stop at the lowest int32. That limit is
// written as -2147483647 - 1 because 2147483648 does not fit an int. Names become part of the test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(EnemyShip, EnemyShipHealthTest,
	::testing::Values(
		FHealthCase{"OneHit", {5}, 5, 0},
		FHealthCase{"TwoPlayerBulletsKill", {5, 5}, 0, 1},
		FHealthCase{"NegativeNeverHeals", {-3}, 10, 0},
		FHealthCase{"ZeroOnALivingShip", {0}, 10, 0},
		FHealthCase{"ZeroAtNoHealthRaisesAgain", {10, 0}, 0, 2},
		FHealthCase{"EveryHitBelowZeroRaises", {12, 1, 0}, -3, 3},
		FHealthCase{"HugeHitsDoNotWrapAround", {2147483647, 2147483647, 2147483647}, -2147483647 - 1, 3}),
	[](const ::testing::TestParamInfo<FHealthCase>& Info) { return std::string(Info.param.Name); });

TEST_F(EnemyShipTest, SourceOfTheDamageDoesNotMatter)
{
	ABaseEnemySpaceShip* Ship = Spawn<ABaseEnemySpaceShip>(MakeCountingEnemyClass(false));
	// Five hits of 1 take health from 10 to 5, so a single source being ignored would show as a
	// higher number.
	for (const TCHAR* Source : {TEXT("Bullet:Player"), TEXT("Bullet:Enemy"), TEXT("Enemy:General"), TEXT("Hazard"), TEXT("Whatever_3")})
	{
		Ship->HandleDamage(1, FName(Source));
	}
	EXPECT_EQ(Ship->GetHealth(), 5);
}

TEST_F(EnemyShipTest, NativeOnDeathDestroysTheShip)
{
	// A weak pointer reads as none the moment the ship is destroyed; the memory itself stays
	// until the end of the frame, so the plain pointer may still be asked.
	ABaseEnemySpaceShip* Ship = Spawn<ABaseEnemySpaceShip>(MakeEnemyClass(nullptr));
	ASSERT_NE(Ship, nullptr);
	TWeakObjectPtr<ABaseEnemySpaceShip> WeakShip(Ship);
	// The first hit leaves 5 health and must not destroy the ship; the second brings it to exactly
	// 0, which is enough.
	Ship->HandleDamage(5, NAME_None);
	EXPECT_FALSE(Ship->IsActorBeingDestroyed());
	Ship->HandleDamage(5, NAME_None);
	EXPECT_TRUE(Ship->IsActorBeingDestroyed());
	EXPECT_FALSE(WeakShip.IsValid());
	Tick(1);
	// Passing true also accepts an object that is marked for destruction but still in memory, so a
	// false result here means the object itself is gone, not just marked.
	EXPECT_FALSE(WeakShip.IsValid(true));
}

TEST_F(EnemyShipTest, TwoPlayerBulletsKillADefaultShip)
{
	ABaseEnemySpaceShip* Ship = Spawn<ABaseEnemySpaceShip>(MakeCountingEnemyClass(true), FVector(100.0f, 0.0f, 0.0f));
	ASSERT_NE(Ship, nullptr);
	TWeakObjectPtr<ABaseEnemySpaceShip> WeakShip(Ship);
	UClass* Bullet = MakeBulletClass();
	Spawn<ABaseBullet>(Bullet);
	Tick(3);
	// The ship may be read directly here because it has survived the first bullet. After the
	// second one it may be freed, so the later checks use only the fixture's counter and the weak
	// pointer.
	EXPECT_EQ(Ship->GetHealth(), 5);
	EXPECT_EQ(DeathCount, 0);
	Spawn<ABaseBullet>(Bullet);
	Tick(3);
	EXPECT_EQ(DeathCount, 1);
	// Destroyed by the hit, and freed with the end of that frame.
	EXPECT_FALSE(WeakShip.IsValid(true));
}

TEST_F(EnemyShipTest, RammingADamageableActorHurtsItAndDestroysTheShip)
{
	ADamageRecorder* Target = SpawnTarget(FVector(0.0f, 0.0f, 0.0f));
	// Starts well clear of the target, so no overlap can begin during the spawn and the ram is
	// caused by the move alone.
	ABaseEnemySpaceShip* Ship = Spawn<ABaseEnemySpaceShip>(MakeEnemyClass(nullptr), FVector(500.0f, 0.0f, 0.0f));
	ASSERT_NE(Ship, nullptr);
	TWeakObjectPtr<ABaseEnemySpaceShip> WeakShip(Ship);
	EXPECT_TRUE(Target->Hits.IsEmpty());

	// Flown into the target, as its pilot would: the ram comes with the move.
	Ship->SetActorLocation(FVector(10.0f, 0.0f, 0.0f));
	ASSERT_EQ(Target->Hits.Num(), 1);
	EXPECT_EQ(Target->Hits[0].Damage, 5);
	// The tag is the profile of the ship's own box.
	EXPECT_TRUE(Target->Hits[0].Source == TEXT("Enemy:General"));
	EXPECT_TRUE(Ship->IsActorBeingDestroyed());

	Tick(1);
	EXPECT_FALSE(WeakShip.IsValid(true));
	// The hit count is checked again after a full frame, since one ram must deal its damage once.
	EXPECT_EQ(Target->Hits.Num(), 1);
}

TEST_F(EnemyShipTest, ShipSpawnedOntoADamageableActorRamsItWithinTheSpawn)
{
	ADamageRecorder* Target = SpawnTarget(FVector(0.0f, 0.0f, 0.0f));
	const FVector Location(10.0f, 0.0f, 0.0f);
	const FRotator Rotation = FRotator::ZeroRotator;

	// The box begins to overlap as it is registered, so the ship rams and is gone before the
	// spawn is done, and the spawn hands back nothing.
	EXPECT_EQ(World->SpawnActor(MakeEnemyClass(nullptr), &Location, &Rotation), nullptr);
	ASSERT_EQ(Target->Hits.Num(), 1);
	EXPECT_EQ(Target->Hits[0].Damage, 5);
	EXPECT_TRUE(Target->Hits[0].Source == TEXT("Enemy:General"));

	Tick(1);
	// The spawn gave no pointer to check, so the world's actors are searched for a ship left
	// behind.
	for (AActor* Actor : World->GetActors())
	{
		EXPECT_FALSE(Actor->IsA<ABaseEnemySpaceShip>());
	}
}

TEST_F(EnemyShipTest, RamDamageAndTagFollowTheShipsCurrentSettings)
{
	UClass* Class = MakeEnemyClass(nullptr);
	// Set on the class default before the spawn, so the new ship starts with 7 instead of the
	// usual 5.
	SetClassDefault<FIntProperty>(Class, TEXT("CollisionDamage"), 7);
	ABaseEnemySpaceShip* Ship = Spawn<ABaseEnemySpaceShip>(Class, FVector(500.0f, 0.0f, 0.0f));
	// The profile is changed on the live ship, after construction and BeginPlay. The hit still
	// carries the new name, so the tag has to be read at the moment of the ram and not stored
	// earlier.
	Ship->Collision->SetCollisionProfileName(OrbitTestProfiles::Rammer);
	ADamageRecorder* Target = SpawnTarget(FVector(0.0f, 0.0f, 0.0f));
	Target->Box->SetCollisionProfileName(OrbitTestProfiles::Rammer);

	Ship->SetActorLocation(FVector(10.0f, 0.0f, 0.0f));
	Tick(1);
	ASSERT_EQ(Target->Hits.Num(), 1);
	EXPECT_EQ(Target->Hits[0].Damage, 7);
	EXPECT_TRUE(Target->Hits[0].Source == TEXT("Enemy:Rammer"));
}

TEST_F(EnemyShipTest, OverlappingSomethingThatCannotTakeDamageLeavesTheShip)
{
	ABlockerActor* Blocker = Spawn<ABlockerActor>(ABlockerActor::StaticClass(), FVector(0.0f, 0.0f, 0.0f));
	Blocker->Box->SetCollisionProfileName(OrbitTestProfiles::Target);
	ABaseEnemySpaceShip* Ship = Spawn<ABaseEnemySpaceShip>(MakeEnemyClass(nullptr), FVector(10.0f, 0.0f, 0.0f));
	Tick(2);
	// Confirms that the two boxes really touch; without this the test would also pass if the
	// profiles simply ignored each other.
	ASSERT_TRUE(Ship->Collision->IsOverlappingActor(Blocker));
	EXPECT_FALSE(Ship->IsActorBeingDestroyed());
	EXPECT_EQ(Ship->GetHealth(), 10);
}

TEST_F(EnemyShipTest, OverlapHandlerIgnoresANullActor)
{
	ABaseEnemySpaceShip* Ship = Spawn<ABaseEnemySpaceShip>(MakeEnemyClass(nullptr));
	// Calls the handler directly, with no other actor or component, to reach a case that moving
	// ships around would not produce.
	Ship->OnCollisionOverlap(Ship->Collision, nullptr, nullptr, 0, false, FHitResult());
	EXPECT_FALSE(Ship->IsActorBeingDestroyed());
}

TEST_F(EnemyShipTest, RammingThePlayerShipCostsTheShipButNotThePlayer)
{
	APlayerSpaceShip* Player = Spawn<APlayerSpaceShip>(MakePlayerShipClass(MakeBulletClass()));
	ABaseEnemySpaceShip* Ship = Spawn<ABaseEnemySpaceShip>(MakeEnemyClass(nullptr), FVector(500.0f, 0.0f, 0.0f));
	ASSERT_NE(Player, nullptr);
	ASSERT_NE(Ship, nullptr);
	TWeakObjectPtr<ABaseEnemySpaceShip> WeakShip(Ship);

	// The player ship only takes enemy bullets, yet the ram still costs the enemy its life.
	Ship->SetActorLocation(FVector(10.0f, 0.0f, 0.0f));
	EXPECT_TRUE(Ship->IsActorBeingDestroyed());
	Tick(1);
	EXPECT_FALSE(WeakShip.IsValid(true));
	EXPECT_FALSE(Player->IsActorBeingDestroyed());
	// Health is unchanged because the ram's tag is the enemy's profile, not that of an enemy
	// bullet. The ship is spent whether or not its target accepts the damage.
	EXPECT_FLOAT_EQ(Player->CurrentHealth, 100.0f);
}

TEST_F(EnemyShipTest, RammingAnotherEnemyShipHurtsIt)
{
	UClass* Class = MakeCountingEnemyClass(false, OrbitTestProfiles::Rammer);
	ABaseEnemySpaceShip* Standing = Spawn<ABaseEnemySpaceShip>(Class, FVector(0.0f, 0.0f, 0.0f));
	ABaseEnemySpaceShip* Rammer = Spawn<ABaseEnemySpaceShip>(Class, FVector(500.0f, 0.0f, 0.0f));
	ASSERT_NE(Standing, nullptr);
	ASSERT_NE(Rammer, nullptr);
	TWeakObjectPtr<ABaseEnemySpaceShip> WeakRammer(Rammer);
	// The standing ship's own handler is unbound, so only the newcomer rams.
	Standing->Collision->OnComponentBeginOverlap.Clear();

	Rammer->SetActorLocation(FVector(10.0f, 0.0f, 0.0f));
	EXPECT_EQ(Standing->GetHealth(), 5);
	// The rammer is destroyed although its OnDeath is overridden and never called, so ramming
	// removes a ship directly and not through the death event. Content that reacts to OnDeath will
	// not see it.
	EXPECT_EQ(DeathCount, 0);
	EXPECT_TRUE(Rammer->IsActorBeingDestroyed());
	Tick(1);
	EXPECT_FALSE(WeakRammer.IsValid(true));
	EXPECT_FALSE(Standing->IsActorBeingDestroyed());
}

TEST_F(EnemyShipTest, ShootFiresOneEnemyBulletBackwardsAtHalfSpeed)
{
	// The bullet class has speed 200, and the shot is expected to carry -100: half of it, with the
	// sign reversed.
	ABaseEnemySpaceShip* Ship = Spawn<ABaseEnemySpaceShip>(MakeEnemyClass(nullptr, 45.0f, FName(TEXT("Enemy:General")), MakeBulletClass(200.0f)),
		FVector(100.0f, 50.0f, 10.0f), FRotator(0.0f, 90.0f, 0.0f));
	Ship->Shoot();

	// The bullet is found by searching the world. The loop keeps the last match, so the count must
	// be asserted as one before the pointer is used.
	ABaseBullet* Bullet = nullptr;
	int32 Bullets = 0;
	for (AActor* Actor : World->GetActors())
	{
		if (ABaseBullet* Found = Cast<ABaseBullet>(Actor))
		{
			Bullet = Found;
			++Bullets;
		}
	}
	ASSERT_EQ(Bullets, 1);
	EXPECT_FLOAT_EQ(Bullet->Speed, -100.0f);
	EXPECT_TRUE(Bullet->MovementCollisionProfile == TEXT("Bullet:Enemy"));
	EXPECT_NEAR(Bullet->GetActorLocation().X, 100.0f, 1e-3f);
	EXPECT_NEAR(Bullet->GetActorLocation().Y, 50.0f, 1e-3f);
	EXPECT_NEAR(Bullet->GetActorLocation().Z, 10.0f, 1e-3f);
	EXPECT_NEAR(Bullet->GetActorRotation().Yaw, 90.0f, 1e-3f);

	// Away from where the ship points, and past its own ship, which its profile ignores.
	Tick(1);
	// With a yaw of 90 the ship faces +Y, so the negative speed carries the bullet towards -Y: 100
	// * 0.125 = 12.5 units, from 50 to 37.5.
	EXPECT_NEAR(Bullet->GetActorLocation().Y, 50.0f - 12.5f, 1e-3f);
	EXPECT_EQ(Ship->GetHealth(), 10);
}

TEST_F(EnemyShipTest, ShootWithoutABulletClassDoesNothing)
{
	ABaseEnemySpaceShip* Ship = Spawn<ABaseEnemySpaceShip>(MakeEnemyClass(nullptr));
	const int32 ActorsBefore = World->GetActors().Num();
	Ship->Shoot();
	// Covers the second way to have no usable bullet: first the property is empty, then it holds a
	// class that is not a bullet. Neither may add an actor.
	SetProperty<FClassProperty>(Ship, TEXT("Projectile"), ABlockerActor::StaticClass());
	Ship->Shoot();
	EXPECT_EQ(World->GetActors().Num(), ActorsBefore);
}

TEST_F(EnemyShipTest, ShootCanBeOverriddenByContent)
{
	int32 ContentShots = 0;
	// The class is given a valid bullet, so the native shot would add an actor. An unchanged actor
	// count then shows that the override replaces the native body and does not run beside it.
	UClass* Class = MakeEnemyClass(nullptr, 45.0f, FName(TEXT("Enemy:General")), MakeBulletClass());
	OverrideEvent(Class, TEXT("Shoot"), [&ContentShots](UObject*) { ++ContentShots; });
	ABaseEnemySpaceShip* Ship = Spawn<ABaseEnemySpaceShip>(Class);
	const int32 ActorsBefore = World->GetActors().Num();
	Ship->Shoot();
	EXPECT_EQ(ContentShots, 1);
	EXPECT_EQ(World->GetActors().Num(), ActorsBefore);
}

TEST_F(EnemyShipTest, SpawnedOrPlacedShipIsPossessedByItsPilotBeforeItsBeginPlay)
{
	for (bool bPlaced : {false, true})
	{
		SCOPED_TRACE(bPlaced ? "placed" : "spawned");
		UClass* Class = MakeEnemyClass(ABaseEnemyAI::StaticClass());
		// Recorded inside BeginPlay, because a check after the spawn could not tell whether
		// possession came before or after it. It is declared inside the loop so the second pass
		// cannot succeed on the first pass's pilot.
		AController* ControllerAtBeginPlay = nullptr;
		OverrideEvent(Class, TEXT("ReceiveBeginPlay"), [&ControllerAtBeginPlay](UObject* Self) {
			ControllerAtBeginPlay = CastChecked<APawn>(Self)->GetController();
		});
		FActorSpawnParameters Parameters;
		Parameters.bPlacedInWorld = bPlaced;
		ABaseEnemySpaceShip* Ship = Cast<ABaseEnemySpaceShip>(World->SpawnActor(Class, nullptr, nullptr, Parameters));
		ASSERT_NE(Ship, nullptr);
		ASSERT_NE(ControllerAtBeginPlay, nullptr);
		EXPECT_TRUE(ControllerAtBeginPlay->IsA<ABaseEnemyAI>());
		EXPECT_EQ(ControllerAtBeginPlay->GetPawn(), Ship);
		EXPECT_EQ(Ship->GetController(), ControllerAtBeginPlay);
	}
}

TEST_F(EnemyShipTest, DestroyingTheShipLetsItsPilotGoFirst)
{
	ABaseEnemySpaceShip* Ship = Spawn<ABaseEnemySpaceShip>(MakeEnemyClass(ABaseEnemyAI::StaticClass()));
	TWeakObjectPtr<AController> Pilot(Ship->GetController());
	ASSERT_TRUE(Pilot.IsValid());
	Ship->Destroy();
	// The pilot may already be gone or may only have released its pawn. Validity is tested first,
	// so the pointer is followed only while it is valid.
	EXPECT_TRUE(!Pilot.IsValid() || Pilot->GetPawn() == nullptr);
	// Frames after the ship is gone: the pilot must not touch it.
	Tick(40);
	EXPECT_FALSE(Pilot.IsValid());
}

TEST_F(EnemyShipTest, TakesNoPlayerInput)
{
	ABaseEnemySpaceShip* Ship = Spawn<ABaseEnemySpaceShip>(MakeEnemyClass(nullptr));
	SpawnPlayer(Ship);
	// Ensures that an input component was created for the possessed ship, so the zero counts below
	// describe a real component.
	ASSERT_NE(Ship->InputComponent, nullptr);
	EXPECT_EQ(Ship->InputComponent->GetNumAxisBindings(), 0);
	EXPECT_EQ(Ship->InputComponent->GetNumActionBindings(), 0);
}

TEST_F(EnemyShipTest, ConstructorHangsTheBoxUnderTheSprite)
{
	ABaseEnemySpaceShip* Ship = Spawn<ABaseEnemySpaceShip>(MakeEnemyClass(nullptr));
	EXPECT_TRUE(Ship->PrimaryActorTick.bCanEverTick);
	// This setting covers both placed and spawned ships, the two cases the possession test runs
	// through.
	EXPECT_EQ(Ship->AutoPossessAI, EAutoPossessAI::PlacedInWorldOrSpawned);
	USceneComponent* Root = Ship->GetRootComponent();
	ASSERT_NE(Root, nullptr);
	EXPECT_EQ(std::string(*Root->GetName()), "SpaceshipBase");
	UPaperSpriteComponent* Sprite = Ship->FindComponentByClass<UPaperSpriteComponent>();
	ASSERT_NE(Sprite, nullptr);
	EXPECT_EQ(Sprite->GetAttachParent(), Root);
	ASSERT_NE(Ship->Collision, nullptr);
	EXPECT_TRUE(Ship->Collision->IsA<UBoxComponent>());
	EXPECT_EQ(Ship->Collision->GetAttachParent(), Sprite);
	// Ramming starts from the box's begin-overlap event, which is not raised when this flag is
	// off.
	EXPECT_TRUE(Ship->Collision->bGenerateOverlapEvents);
	EXPECT_EQ(Ship->Collision->GetComponentScale(), FVector(1.0f, 1.0f, 1.0f));
	// Exactly one handler must be bound, the one that performs the ram. With none, ships would
	// pass through targets without effect.
	EXPECT_EQ(Ship->Collision->OnComponentBeginOverlap.Num(), 1);
}
