// A whole exchange of fire in a test world, with nothing stubbed: the real frame, timers and
// collision carry a shot from the player's button to the enemy ship's death, an enemy shot back
// into the player ship, and enemy ships ramming it.
#include "OrbitTestWorld.h"

#include "BaseBullet.h"
#include "BaseEnemySpaceShip.h"
#include "Engine/WorldObserver.h"
#include "PlayerSpaceShip.h"
#include "TimerManager.h"

#include <ostream>
#include <string>
#include <vector>

namespace
{
	// What the world reports of the exchange: every sweep that stopped at something, and every
	// actor that came or went, each with the world time of its frame.
	class FExchangeRecorder : public IWorldObserver
	{
	public:
		// The actor by name: names stay unique after the actor is gone.
		struct FHit
		{
			double Time;
			std::string Profile;
			std::string Actor;

			bool operator==(const FHit&) const = default;
			friend void PrintTo(const FHit& Hit, std::ostream* Out)
			{
				*Out << "{" << Hit.Time << ", " << Hit.Profile << ", " << Hit.Actor << "}";
			}
		};

		void OnSweepByProfile(FName ProfileName, bool bBlockingHit, const FHitResult& Hit) override
		{
			if (bBlockingHit)
			{
				AActor* HitActor = Hit.Actor.Get();
				Hits.push_back(FHit{World->GetTimeSecondsDouble(), std::string(*ProfileName.ToString()),
					HitActor != nullptr ? std::string(*HitActor->GetName()) : std::string("none")});
			}
		}

		void OnActorSpawned(AActor* Actor) override
		{
			if (Actor->IsA<ABaseBullet>())
			{
				++BulletsSpawned;
			}
		}

		void OnActorDestroyed(AActor* Actor) override
		{
			if (Actor->IsA<ABaseEnemySpaceShip>())
			{
				EnemyDestroyedAt.push_back(World->GetTimeSecondsDouble());
			}
		}

		UWorld* World = nullptr;
		std::vector<FHit> Hits;
		std::vector<double> EnemyDestroyedAt;
		int32 BulletsSpawned = 0;
	};

	class RoadOfAShotTest : public FOrbitTestWorld
	{
	protected:
		void SetUp() override
		{
			FOrbitTestWorld::SetUp();
			// Exact in binary, so every frame's world time below is exact.
			FrameTime = 0.125f;
			Recorder.World = World;
			World->AddObserver(&Recorder);
			StartPlay();
		}

		void TearDown() override
		{
			if (World != nullptr)
			{
				World->RemoveObserver(&Recorder);
			}
			FOrbitTestWorld::TearDown();
		}

		// Runs frames until the world time reaches Time.
		void TickUntil(double Time)
		{
			while (Now() < Time)
			{
				Tick(1);
			}
		}

		FExchangeRecorder Recorder;
	};
}

TEST_F(RoadOfAShotTest, PlayerFireKillsTheEnemyAndTheEnemysShotHurtsThePlayer)
{
	// The player at the origin facing +X, its muzzle 40 ahead; default bullets (200 units a
	// second, 5 damage, "Bullet:Player").
	APlayerSpaceShip* Player = Spawn<APlayerSpaceShip>(MakePlayerShipClass(MakeBulletClass()));
	ASSERT_NE(Player, nullptr);
	SpawnPlayer(Player);

	// An enemy 300 ahead, facing +X like the player, so its bullets (class speed 200, flown at
	// -100) come back along -X. Nobody pilots it; a repeating timer raises its Shoot each
	// second, as its controller would.
	ABaseEnemySpaceShip* Enemy = Spawn<ABaseEnemySpaceShip>(
		MakeEnemyClass(nullptr, 45.0f, FName(TEXT("Enemy:General")), MakeBulletClass()), FVector(300.0f, 0.0f, 0.0f));
	ASSERT_NE(Enemy, nullptr);
	TWeakObjectPtr<ABaseEnemySpaceShip> WeakEnemy(Enemy);
	const std::string EnemyName(*Enemy->GetName());
	FTimerHandle EnemyFire;
	World->GetTimerManager().SetTimer(EnemyFire, Enemy, &ABaseEnemySpaceShip::Shoot, 1.0f, true);

	// Fire1 held long enough for two shots: at 0.125 and, after the 0.3 s cooldown, at 0.5.
	Input.AddKeyDown(0.0, OrbitTestKeys::Fire1);
	Input.AddKeyUp(0.6, OrbitTestKeys::Fire1);

	// Each player bullet first moves in the frame after its shot and stops with its capsule
	// (radius 20) on the enemy's box (front face at 280), at X 260: 220 units from the muzzle,
	// inside its ninth step.
	TickUntil(1.125);
	EXPECT_TRUE(Recorder.Hits.empty());
	EXPECT_EQ(Enemy->GetHealth(), 10);
	Tick(1);
	EXPECT_EQ(Enemy->GetHealth(), 5);
	EXPECT_FALSE(Enemy->IsActorBeingDestroyed());

	// The second bullet, three frames behind, takes the rest: the native death destroys the
	// ship, and by the end of that frame it is gone.
	TickUntil(1.5);
	EXPECT_EQ(Enemy->GetHealth(), 5);
	EXPECT_TRUE(Recorder.EnemyDestroyedAt.empty());
	TickUntil(1.625);
	EXPECT_EQ(Recorder.EnemyDestroyedAt, (std::vector<double>{1.625}));
	EXPECT_FALSE(WeakEnemy.IsValid(true));

	// The enemy fired once, at 1.0 (its timer holds it weakly, so its death ends the fire).
	// That bullet starts at the enemy's place and stops on the player's sprite box (front face
	// at 20) at X 40: 260 units at 12.5 a step, inside its twenty-first step.
	TickUntil(3.5);
	EXPECT_FLOAT_EQ(Player->CurrentHealth, 100.0f);
	Tick(1);
	EXPECT_FLOAT_EQ(Player->CurrentHealth, 95.0f);
	EXPECT_FALSE(Player->IsActorBeingDestroyed());

	// Each side's bullets stopped only at the other side's ship, tagged with their side's
	// profile, and nothing else was hit.
	const std::vector<FExchangeRecorder::FHit> Expected{
		{1.25, "Bullet:Player", EnemyName},
		{1.625, "Bullet:Player", EnemyName},
		{3.625, "Bullet:Enemy", std::string(*Player->GetName())},
	};
	EXPECT_EQ(Recorder.Hits, Expected);
	EXPECT_EQ(Recorder.EnemyDestroyedAt, (std::vector<double>{1.625}));
	EXPECT_EQ(Recorder.BulletsSpawned, 3);

	// Every bullet is spent; only the player's ship and controller are left.
	Tick(1);
	for (AActor* Actor : World->GetActors())
	{
		EXPECT_FALSE(Actor->IsA<ABaseBullet>()) << *Actor->GetName();
		EXPECT_FALSE(Actor->IsA<ABaseEnemySpaceShip>()) << *Actor->GetName();
	}
	EXPECT_FALSE(World->GetTimerManager().IsTimerActive(EnemyFire));
}

TEST_F(RoadOfAShotTest, EnemyShipsRammingThePlayerShipGoAndOnlyAnEnemyTaggedRamHurtsIt)
{
	APlayerSpaceShip* Player = Spawn<APlayerSpaceShip>(MakePlayerShipClass(MakeBulletClass()));
	ASSERT_NE(Player, nullptr);
	SpawnPlayer(Player);

	struct FCase
	{
		const TCHAR* BoxProfile;
		float HealthAfter;
	};
	// The player ship takes damage tagged as enemy fire only: a ship whose box carries the
	// general enemy profile dies on the ram for nothing, one tagged like an enemy bullet hurts
	// it by its collision damage (5).
	const FCase Cases[] = {
		{TEXT("Enemy:General"), 100.0f},
		{TEXT("Bullet:Enemy"), 95.0f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.BoxProfile);
		Recorder.EnemyDestroyedAt.clear();
		ABaseEnemySpaceShip* Rammer =
			Spawn<ABaseEnemySpaceShip>(MakeEnemyClass(nullptr, 45.0f, FName(Case.BoxProfile)), FVector(300.0f, 0.0f, 0.0f));
		ASSERT_NE(Rammer, nullptr);
		TWeakObjectPtr<ABaseEnemySpaceShip> WeakRammer(Rammer);

		// Flown straight at the player, 50 units a frame, as a homing pilot would.
		double RammedAt = -1.0;
		for (int32 Step = 1; Step <= 8 && WeakRammer.IsValid(); ++Step)
		{
			Rammer->SetActorLocation(FVector(300.0f - 50.0f * Step, 0.0f, 0.0f));
			if (Rammer->IsActorBeingDestroyed())
			{
				RammedAt = Now();
			}
			Tick(1);
		}
		EXPECT_GE(RammedAt, 0.0) << "the rammer reached the player ship without touching it";
		EXPECT_FALSE(WeakRammer.IsValid(true));
		EXPECT_EQ(Recorder.EnemyDestroyedAt.size(), 1u);
		EXPECT_FLOAT_EQ(Player->CurrentHealth, Case.HealthAfter);
		EXPECT_FALSE(Player->IsActorBeingDestroyed());
	}
	EXPECT_TRUE(Recorder.Hits.empty()) << "no bullet took part";
}
