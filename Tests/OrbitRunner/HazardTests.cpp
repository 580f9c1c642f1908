// The hazard in a test world: its components and overlap binding, and the damage it deals to
// whatever damageable actor enters its box.
#include "OrbitTestWorld.h"
#include "OrbitTestActors.h"

#include "BaseEnemySpaceShip.h"
#include "BaseHazardObject.h"
#include "Components/BoxComponent.h"
#include "DamageInterface.h"
#include "PaperSpriteComponent.h"
#include "PlayerSpaceShip.h"

#include <optional>
#include <ostream>
#include <string>

namespace
{
	const FName HazardProfile(TEXT("Hazard"));

	// The hazard suites below share this fixture, so their tests start with a world already in
	// play and a fixed frame time.
	class HazardTest : public FOrbitTestWorld
	{
	protected:
		void SetUp() override
		{
			// The base set-up creates the world that StartPlay acts on, so it has to run first.
			FOrbitTestWorld::SetUp();
			// An eighth of a second is exact in binary, so adding up frames gathers no rounding
			// error.
			FrameTime = 0.125f;
			StartPlay();
		}

		// A hazard as the content makes it: a 50-unit box of the "Hazard" profile, and a damage
		// of its own when one is given.
		UClass* MakeHazardClass(std::optional<int32> DirectDamage = std::nullopt)
		{
			UClass* Class = MakeContentClass(ABaseHazardObject::StaticClass(), TEXT("TestHazard"));
			SetClassDefault<FNameProperty>(Class, TEXT("CollisionProfileName"), HazardProfile, TEXT("Collision"));
			SetStructClassDefault<FVector>(Class, TEXT("BoxExtent"), FVector(50.0f, 50.0f, 50.0f), TEXT("Collision"));
			// This asks whether a value was given, not whether it is non-zero. MakeHazardClass(0)
			// therefore writes 0, while a call without an argument leaves the inherited default of
			// 5.
			if (DirectDamage)
			{
				SetClassDefault<FIntProperty>(Class, TEXT("DirectDamage"), *DirectDamage);
			}
			return Class;
		}

		ABaseHazardObject* SpawnHazard(UClass* Class, const FVector& Location = FVector(0.0f, 0.0f, 0.0f))
		{
			return Spawn<ABaseHazardObject>(Class, Location);
		}

		ADamageRecorder* SpawnTarget(const FVector& Location)
		{
			ADamageRecorder* Target = Spawn<ADamageRecorder>(ADamageRecorder::StaticClass(), Location);
			// The profile goes on after the spawn and replaces whatever the recorder's box was
			// built with. The hazard can only report the target if both boxes respond to each
			// other with an overlap.
			Target->Box->SetCollisionProfileName(OrbitTestProfiles::Target);
			return Target;
		}

		// A parking place 1000 units along Y, far beyond the 50 units that a hazard at the origin
		// reaches. The vector is a function-local static, so the returned reference stays valid.
		static const FVector& Outside()
		{
			static const FVector Far(0.0f, 1000.0f, 0.0f);
			return Far;
		}
	};
}

TEST_F(HazardTest, ConstructorHangsSpriteAndBoxUnderTheRootAndBindsTheBox)
{
	// The native class is spawned here instead of one from MakeHazardClass, so the values checked
	// are those the constructor leaves.
	ABaseHazardObject* Hazard = SpawnHazard(ABaseHazardObject::StaticClass());
	ASSERT_NE(Hazard, nullptr);
	EXPECT_TRUE(Hazard->PrimaryActorTick.bCanEverTick);
	EXPECT_EQ(Hazard->DirectDamage, 5);

	ASSERT_NE(Hazard->Root, nullptr);
	// Comparing classes demands a plain scene component, whereas the IsA check on the collision
	// box would also accept a subclass.
	EXPECT_EQ(Hazard->Root->GetClass(), USceneComponent::StaticClass());
	EXPECT_EQ(std::string(*Hazard->Root->GetName()), "Root");
	EXPECT_EQ(Hazard->GetRootComponent(), Hazard->Root);

	ASSERT_NE(Hazard->Sprite, nullptr);
	EXPECT_EQ(std::string(*Hazard->Sprite->GetName()), "Sprite");
	EXPECT_EQ(Hazard->Sprite->GetAttachParent(), Hazard->Root);

	ASSERT_NE(Hazard->Collision, nullptr);
	EXPECT_TRUE(Hazard->Collision->IsA<UBoxComponent>());
	EXPECT_EQ(std::string(*Hazard->Collision->GetName()), "Collision");
	EXPECT_EQ(Hazard->Collision->GetAttachParent(), Hazard->Root);
	EXPECT_EQ(Hazard->Collision->GetComponentScale(), FVector(1.0f, 1.0f, 1.0f));
	EXPECT_TRUE(Hazard->Collision->bGenerateOverlapEvents);

	// One binding, by name, to the reflected handler.
	EXPECT_EQ(Hazard->Collision->OnComponentBeginOverlap.Num(), 1);
	EXPECT_TRUE(Hazard->Collision->OnComponentBeginOverlap.Contains(Hazard, FName(TEXT("OnCollisionOverlap"))));
	// The binding finds its handler by name, so the function must be known to the class under
	// exactly this spelling.
	EXPECT_NE(ABaseHazardObject::StaticClass()->FindFunctionByName(FName(TEXT("OnCollisionOverlap"))), nullptr);

	// A hazard takes no damage itself.
	EXPECT_EQ(Cast<IDamageInterface>(Hazard), nullptr);
}

namespace
{
	struct FDamageCase
	{
		const char* Name;
		// Empty means the content class sets no damage and the native default has to come through.
		std::optional<int32> ContentDamage;
		int32 Expected;
	};

	// Failures name the case rather than dumping its bytes.
	void PrintTo(const FDamageCase& Case, std::ostream* Out) { *Out << Case.Name; }

	class HazardDamageTest : public HazardTest, public ::testing::WithParamInterface<FDamageCase>
	{
	};
}

TEST_P(HazardDamageTest, EnteringTheBoxDealsTheDamageUnchangedTaggedWithTheProfile)
{
	const FDamageCase& Case = GetParam();
	ABaseHazardObject* Hazard = SpawnHazard(MakeHazardClass(Case.ContentDamage));
	ADamageRecorder* Target = SpawnTarget(Outside());
	Tick(1);
	// No hit while the target is parked outside shows that the later one comes from entering the
	// box.
	EXPECT_EQ(Target->Hits.Num(), 0);

	// The box reaches from -50 to 50 on each axis, so 30 lies inside it.
	Target->SetActorLocation(FVector(30.0f, 0.0f, 0.0f));
	Tick(1);
	ASSERT_EQ(Target->Hits.Num(), 1);
	// Zero and negative amounts must arrive as they are: the hit is still delivered, neither
	// skipped nor clamped.
	EXPECT_EQ(Target->Hits[0].Damage, Case.Expected);
	EXPECT_TRUE(Target->Hits[0].Source == TEXT("Hazard"));
	EXPECT_EQ(Hazard->DirectDamage, Case.Expected);
}

INSTANTIATE_TEST_SUITE_P(Hazard, HazardDamageTest,
	::testing::Values(FDamageCase{"Fresh", std::nullopt, 5}, FDamageCase{"Larger", 12, 12}, FDamageCase{"Zero", 0, 0},
		FDamageCase{"Negative", -3, -3}),
	[](const ::testing::TestParamInfo<FDamageCase>& Info) { return std::string(Info.param.Name); });

TEST_F(HazardTest, StayingInsideHurtsOnceAndReenteringHurtsAgain)
{
	ABaseHazardObject* Hazard = SpawnHazard(MakeHazardClass());
	ADamageRecorder* Target = SpawnTarget(Outside());
	Target->SetActorLocation(FVector(0.0f, 20.0f, 0.0f));
	// Ten frames inside would give ten hits if damage were dealt per frame instead of per entry.
	Tick(10);
	EXPECT_EQ(Target->Hits.Num(), 1);

	Target->SetActorLocation(Outside());
	Tick(3);
	EXPECT_EQ(Target->Hits.Num(), 1);
	// The overlap must really have ended, or moving back in would not count as a new one.
	EXPECT_FALSE(Hazard->Collision->IsOverlappingActor(Target));

	Target->SetActorLocation(FVector(-40.0f, 0.0f, 0.0f));
	Tick(3);
	EXPECT_EQ(Target->Hits.Num(), 2);
	// Two hits of 5 take 10 off a starting health of 100.
	EXPECT_EQ(Target->Health, 90);

	// The hazard is neither moved nor spent by dealing damage.
	EXPECT_FALSE(Hazard->IsActorBeingDestroyed());
	EXPECT_EQ(Hazard->GetActorLocation(), FVector(0.0f, 0.0f, 0.0f));
	EXPECT_EQ(Hazard->DirectDamage, 5);
}

TEST_F(HazardTest, HazardSpawnedOnAStandingTargetHurtsItOnce)
{
	ADamageRecorder* Target = SpawnTarget(FVector(500.0f, 0.0f, 0.0f));
	// The hazard appears 30 units from the target, within its extent of 50. Neither actor moves,
	// so the overlap has to be found when the hazard spawns.
	SpawnHazard(MakeHazardClass(), FVector(500.0f, 30.0f, 0.0f));
	Tick(4);
	ASSERT_EQ(Target->Hits.Num(), 1);
	EXPECT_EQ(Target->Hits[0].Damage, 5);
}

TEST_F(HazardTest, SourceIsTheProfileOfTheBoxAtTheMomentOfTheOverlap)
{
	ABaseHazardObject* Hazard = SpawnHazard(MakeHazardClass());
	ADamageRecorder* Target = SpawnTarget(FVector(0.0f, 0.0f, 0.0f));
	Tick(1);
	// Leaving first ends the overlap, so the profile changes with nobody inside and the next entry
	// is a fresh event that reads the new name.
	Target->SetActorLocation(Outside());
	Tick(1);

	// Another profile that still overlaps the target; content may re-tag its hazard in play.
	Hazard->Collision->SetCollisionProfileName(FName(TEXT("Enemy:General")));
	Target->SetActorLocation(FVector(0.0f, 0.0f, 0.0f));
	Tick(1);
	ASSERT_EQ(Target->Hits.Num(), 2);
	EXPECT_TRUE(Target->Hits[0].Source == TEXT("Hazard"));
	EXPECT_TRUE(Target->Hits[1].Source == TEXT("Enemy:General"));
}

TEST_F(HazardTest, ActorThatCannotTakeDamageIsPassedOver)
{
	ABaseHazardObject* Hazard = SpawnHazard(MakeHazardClass());
	ABlockerActor* Blocker = Spawn<ABlockerActor>(ABlockerActor::StaticClass(), Outside());
	// With the targets' profile the blocker does overlap the hazard, which leaves its inability to
	// take damage as the only reason for nothing to happen.
	Blocker->Box->SetCollisionProfileName(OrbitTestProfiles::Target);
	Blocker->SetActorLocation(FVector(10.0f, 0.0f, 0.0f));
	Tick(2);
	// Without a real overlap the checks below would pass even if the handler never ran.
	ASSERT_TRUE(Hazard->Collision->IsOverlappingActor(Blocker));
	EXPECT_FALSE(Hazard->IsActorBeingDestroyed());
	EXPECT_FALSE(Blocker->IsActorBeingDestroyed());
	EXPECT_EQ(Hazard->DirectDamage, 5);

	// A damageable actor entering next to it is still served.
	ADamageRecorder* Target = SpawnTarget(Outside());
	Target->SetActorLocation(FVector(-10.0f, 0.0f, 0.0f));
	Tick(1);
	EXPECT_EQ(Target->Hits.Num(), 1);
}

TEST_F(HazardTest, HandlerCalledDirectlyIgnoresNoActorAndServesADamageableOne)
{
	// The hazard sits 4000 units from the target, so the hits counted here can only come from the
	// direct calls.
	ABaseHazardObject* Hazard = SpawnHazard(MakeHazardClass(7), FVector(0.0f, 5000.0f, 0.0f));
	ADamageRecorder* Target = SpawnTarget(Outside());
	Hazard->OnCollisionOverlap(Hazard->Collision, nullptr, nullptr, 0, false, FHitResult());
	EXPECT_EQ(Target->Hits.Num(), 0);
	// The body index and sweep flag differ from the first call and must not affect the damage,
	// which is the 7 set on the class.
	Hazard->OnCollisionOverlap(Hazard->Collision, Target, Target->Box, 3, true, FHitResult());
	ASSERT_EQ(Target->Hits.Num(), 1);
	EXPECT_EQ(Target->Hits[0].Damage, 7);
	EXPECT_TRUE(Target->Hits[0].Source == TEXT("Hazard"));
}

namespace
{
	struct FEnemyCase
	{
		const char* Name;
		int32 DirectDamage;
		bool bShipSurvives;
		// Read only when the ship survives, so the value in a killed case has no effect.
		int32 HealthLeft;
	};

	void PrintTo(const FEnemyCase& Case, std::ostream* Out) { *Out << Case.Name; }

	class HazardEnemyTest : public HazardTest, public ::testing::WithParamInterface<FEnemyCase>
	{
	};
}

TEST_P(HazardEnemyTest, EnemyShipTakesTheDamageAndDoesNotRamTheHazard)
{
	const FEnemyCase& Case = GetParam();
	SpawnHazard(MakeHazardClass(Case.DirectDamage));
	// A weak pointer, because the ship may be destroyed during the ticks and a raw pointer would
	// then dangle. The null pilot class leaves the ship without a controller class to steer it.
	TWeakObjectPtr<ABaseEnemySpaceShip> Ship(Spawn<ABaseEnemySpaceShip>(MakeEnemyClass(nullptr), Outside()));
	ASSERT_TRUE(Ship.IsValid());
	Ship->SetActorLocation(FVector(40.0f, 0.0f, 0.0f));
	Tick(2);
	ASSERT_EQ(Ship.IsValid(), Case.bShipSurvives);
	if (Case.bShipSurvives)
	{
		EXPECT_EQ(Ship->GetHealth(), Case.HealthLeft);
		EXPECT_FALSE(Ship->IsActorBeingDestroyed());
	}
}

// A ship with 10 health is left with 5 by a hit of 5, and is gone after a hit of 10.
INSTANTIATE_TEST_SUITE_P(Hazard, HazardEnemyTest,
	::testing::Values(FEnemyCase{"Wounded", 5, true, 5}, FEnemyCase{"Killed", 10, false, 0}),
	[](const ::testing::TestParamInfo<FEnemyCase>& Info) { return std::string(Info.param.Name); });

TEST_F(HazardTest, PlayerShipIgnoresTheHazardTag)
{
	ABaseHazardObject* Hazard = SpawnHazard(MakeHazardClass());
	APlayerSpaceShip* Player = Spawn<APlayerSpaceShip>(MakePlayerShipClass(MakeBulletClass()), Outside());
	ASSERT_NE(Player, nullptr);
	Player->SetActorLocation(FVector(30.0f, 0.0f, 0.0f));
	Tick(2);
	// The overlap is asserted first so that full health cannot simply mean that the ship missed
	// the box. A default hit that counted would leave 95.
	ASSERT_TRUE(Hazard->Collision->IsOverlappingActor(Player));
	EXPECT_EQ(Player->CurrentHealth, 100.0f);
}
