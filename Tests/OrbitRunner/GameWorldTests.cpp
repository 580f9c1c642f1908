// The shooter's world as a level runs it, with nothing stubbed: the frame, the timers and the
// collision carry a spawner's stream of enemy ships of every pilot, their fire at a player ship
// that hunts them, the player's fire back, and a hazard strip across their way.
#include "OrbitTestWorld.h"
#include "OrbitTestActors.h"

#include "AssassinEnemyAI.h"
#include "AvoidEnemyAI.h"
#include "BaseBullet.h"
#include "BaseEnemyAI.h"
#include "BaseEnemySpaceShip.h"
#include "BaseHazardObject.h"
#include "BounceEnemyAI.h"
#include "Components/BoxComponent.h"
#include "EnemySpawner.h"
#include "FollowPlayerAI.h"
#include "PlayerSpaceShip.h"
#include "ShiftEnemyAI.h"
#include "ZigZagEnemyAI.h"

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
	enum EPilot : int32
	{
		Base,
		Assassin,
		Follow,
		Avoid,
		Bounce,
		Shift,
		ZigZag,
		NumPilots
	};

	struct FPilotRow
	{
		const char* Name;
		UClass* (*StaticClass)();
		// The pilot has a shot interval the content can shorten.
		bool bHasShotDelay;
		bool bFires;
	};

	const FPilotRow Pilots[NumPilots] = {
		{"Base", &ABaseEnemyAI::StaticClass, true, true},
		{"Assassin", &AAssassinEnemyAI::StaticClass, false, false},
		{"Follow", &AFollowPlayerAI::StaticClass, true, true},
		{"Avoid", &AAvoidEnemyAI::StaticClass, true, true},
		{"Bounce", &ABounceEnemyAI::StaticClass, true, true},
		// Its own cooldown of 0.5 s is already short.
		{"Shift", &AShiftEnemyAI::StaticClass, false, true},
		{"ZigZag", &AZigZagEnemyAI::StaticClass, true, true},
	};

	constexpr float ShipSpeed = 40.0f;
	constexpr float Frame = 0.125f;
	// One frame's move at the ship speed.
	constexpr float Step = ShipSpeed * Frame;
	constexpr float Tolerance = 1e-3f;
	const FVector PlayerStart(-400.0f, 0.0f, 0.0f);
	const FVector SpawnerStart(600.0f, 0.0f, 0.0f);
	constexpr float PatrolRange = 400.0f;
	// A strip across every lane between the spawner and the player, clear of the origin where
	// new actors are put together before they are placed.
	const FVector HazardStart(-150.0f, 0.0f, 0.0f);
	constexpr int32 HazardDamage = 1;
	constexpr int32 BulletDamage = 5;

	// The generator result whose class pick lands in the middle of list entry Index of seven.
	int32 ResultPicking(int32 Index)
	{
		return static_cast<int32>((static_cast<double>(Index) + 0.5) * 32767.0 / static_cast<double>(NumPilots));
	}

	struct FShipTrack
	{
		TWeakObjectPtr<ABaseEnemySpaceShip> Ship;
		int32 Pilot = 0;
		double SpawnTime = 0.0;
		FVector Last;
		// Where the player was when the ship was taken over: the assassin's target.
		FVector PlayerAtPossession;
		int32 LastHealth = 0;
		bool bInHazard = false;
	};

	struct FPilotTally
	{
		int32 Spawned = 0;
		int32 MovesChecked = 0;
		int32 Shots = 0;
		int32 BulletDeaths = 0;
		int32 AdvancingMoves = 0;
		int32 SlidingMoves = 0;
	};

	bool Near(float A, float B) { return std::fabs(A - B) <= Tolerance; }

	// Whether one frame's move from Last to Now is the pilot's pattern, given the player lane
	// the pilot saw (the player's Y at the end of the frame before).
	bool MovesInPattern(const FShipTrack& Track, const FVector& Now, float PlayerLaneY, FPilotTally& Tally)
	{
		const FVector& Last = Track.Last;
		const float DX = Now.X - Last.X;
		const float DY = Now.Y - Last.Y;
		if (!Near(Now.Z, Last.Z))
		{
			return false;
		}
		switch (Track.Pilot)
		{
		case Base:
			return Near(DX, -Step) && Near(DY, 0.0f);
		case Assassin:
		{
			const FVector Target = Track.PlayerAtPossession;
			const float Before = FVector::Dist(Last, Target);
			const float After = FVector::Dist(Now, Target);
			// Straight at the point: the way left shrinks by a step, and the move points there.
			const FVector Move = Now - Last;
			const FVector ToTarget = Target - Last;
			const float Cross = Move.X * ToTarget.Y - Move.Y * ToTarget.X;
			return Near(After, FMath::Max(0.0f, Before - Step)) && std::fabs(Cross) <= 0.05f;
		}
		case Follow:
		{
			const float Expected = Last.Y > PlayerLaneY + 2.0f ? -Step : (Last.Y < PlayerLaneY - 2.0f ? Step : 0.0f);
			return Near(DX, -Step) && Near(DY, Expected);
		}
		case Avoid:
		{
			if (!Near(DX, -2.0f * Step))
			{
				return false;
			}
			if (Last.Y > PlayerLaneY + 2.0f)
			{
				return Near(DY, 0.5f * Step);
			}
			if (Last.Y < PlayerLaneY - 2.0f)
			{
				return Near(DY, -0.5f * Step);
			}
			return Near(std::fabs(DY), 2.0f * Step);
		}
		case Bounce:
			return Near(DX, -Step) && Near(std::fabs(DY), 2.0f * Step);
		case Shift:
			if (Near(DX, -Step) && Near(DY, 0.0f))
			{
				++Tally.AdvancingMoves;
				return true;
			}
			if (Near(DX, 0.0f) && Near(std::fabs(DY), 2.0f * Step))
			{
				++Tally.SlidingMoves;
				return true;
			}
			return false;
		case ZigZag:
			return Near(DX, -Step) && Near(std::fabs(DY), Step);
		default:
			return false;
		}
	}

	class GameWorldTest : public FOrbitTestWorld
	{
	protected:
		void SetUp() override
		{
			FOrbitTestWorld::SetUp();
			FrameTime = Frame;
			StartPlay();
		}

		// The key is held from the next frame on, or released from it.
		void SetKey(FName Key, bool bDown, bool& bHeld)
		{
			if (bDown != bHeld)
			{
				bDown ? Input.AddKeyDown(Now(), Key) : Input.AddKeyUp(Now(), Key);
				bHeld = bDown;
			}
		}
	};
}

TEST_F(GameWorldTest, SpawnerStreamsEveryPilotThroughAFightWithThePlayerAndAHazard)
{
	// ---- The content ----
	UClass* PlayerBullet = MakeBulletClass(500.0f, 4.0f);
	UClass* EnemyBullet = MakeBulletClass(400.0f, 6.0f);

	UClass* PlayerClass = MakePlayerShipClass(PlayerBullet);
	SetClassDefault<FFloatProperty>(PlayerClass, TEXT("MaxHealth"), 1000.0f);
	SetClassDefault<FFloatProperty>(PlayerClass, TEXT("MoveSpeed"), 160.0f);
	APlayerSpaceShip* Player = Spawn<APlayerSpaceShip>(PlayerClass, PlayerStart);
	ASSERT_NE(Player, nullptr);
	SpawnPlayer(Player);
	ASSERT_EQ(Player->CurrentHealth, 1000.0f);

	FPilotTally Tally[NumPilots];
	UClass* ShipClasses[NumPilots] = {};
	for (int32 Pilot = 0; Pilot < NumPilots; ++Pilot)
	{
		UClass* PilotClass = Pilots[Pilot].StaticClass();
		if (Pilots[Pilot].bHasShotDelay)
		{
			// Quicker to fire than the shipped pilots, so every ship gets shots off before the
			// player can bring it down.
			PilotClass = MakeContentClass(PilotClass, TEXT("TestPilot"));
			SetClassDefault<FFloatProperty>(PilotClass, TEXT("ShotDelay"), 1.0f);
		}
		ShipClasses[Pilot] = MakeEnemyClass(PilotClass, ShipSpeed, FName(TEXT("Enemy:General")), EnemyBullet);
		OverrideEvent(ShipClasses[Pilot], TEXT("OnDeath"), [&Tally, Pilot](UObject* Self) {
			++Tally[Pilot].BulletDeaths;
			CastChecked<AActor>(Self)->Destroy();
		});
	}

	UClass* HazardClass = MakeContentClass(ABaseHazardObject::StaticClass(), TEXT("TestHazardStrip"));
	SetClassDefault<FNameProperty>(HazardClass, TEXT("CollisionProfileName"), FName(TEXT("Hazard")), TEXT("Collision"));
	SetStructClassDefault<FVector>(HazardClass, TEXT("BoxExtent"), FVector(10.0f, 8000.0f, 100.0f), TEXT("Collision"));
	SetClassDefault<FIntProperty>(HazardClass, TEXT("DirectDamage"), HazardDamage);
	ABaseHazardObject* Hazard = Spawn<ABaseHazardObject>(HazardClass, HazardStart);
	ASSERT_NE(Hazard, nullptr);

	// A damageable bystander far from every lane, walked into the strip later on.
	ADamageRecorder* Bystander = Spawn<ADamageRecorder>(ADamageRecorder::StaticClass(), FVector(300.0f, 7000.0f, 0.0f));
	Bystander->Box->SetCollisionProfileName(OrbitTestProfiles::Target);

	UClass* SpawnerClass = MakeContentClass(AEnemySpawner::StaticClass(), TEXT("TestSpawner"));
	SetClassDefault<FFloatProperty>(SpawnerClass, TEXT("MovementRange"), PatrolRange);

	// Every draw of a frame returns the same result, the one that makes the spawner's next
	// class pick land on the pilot whose turn it is; the pilots' own draws take it too.
	int32 Turn = 0;
	auto ForceTheFrame = [&Turn]() {
		FMath::ClearForcedRandResults();
		for (int32 Draw = 0; Draw < 256; ++Draw)
		{
			FMath::ForceNextRandResults({ResultPicking(Turn % NumPilots)});
		}
	};
	ForceTheFrame();
	AEnemySpawner* Spawner = Spawn<AEnemySpawner>(SpawnerClass, SpawnerStart);
	ASSERT_NE(Spawner, nullptr);
	for (UClass* ShipClass : ShipClasses)
	{
		Spawner->ActorList.Add(ShipClass);
	}

	// ---- The run ----
	FLogCapture Quiet(true);
	std::vector<FShipTrack> Tracks;
	// By name: names stay unique, while the memory of a destroyed actor is reused.
	std::set<std::string> SeenBullets;
	std::set<std::string> SeenShips;
	std::set<float> SpawnLanes;
	int32 PatternMismatches = 0;
	std::string FirstMismatch;
	int32 HazardEntries = 0;
	int32 HazardMisdealings = 0;
	int32 UnexplainedHealthDrops = 0;
	int32 EnemyBullets = 0;
	int32 UnattributedEnemyBullets = 0;
	int32 PlayerBullets = 0;
	bool bRight = false;
	bool bLeft = false;
	bool bFire = false;
	bool bBystanderMoved = false;
	float PlayerLaneSeen = Player->GetActorLocation().Y;
	float LastPlayerHealth = Player->CurrentHealth;
	int32 PlayerHealthDrops = 0;
	int32 OddPlayerHealthDrops = 0;

	const int32 Frames = 720;
	for (int32 FrameIndex = 0; FrameIndex < Frames; ++FrameIndex)
	{
		// The player hunts the oldest ship that has been out for a while, so each has time to
		// show its pattern and fire, lining up on its lane and firing while it has a target.
		const FVector PlayerNow = Player->GetActorLocation();
		const FShipTrack* Quarry = nullptr;
		for (const FShipTrack& Track : Tracks)
		{
			if (Track.Ship.IsValid() && Now() - Track.SpawnTime >= 4.5 && Track.Last.X > PlayerNow.X + 60.0f
				&& (Quarry == nullptr || Track.SpawnTime < Quarry->SpawnTime))
			{
				Quarry = &Track;
			}
		}
		const float Aim = Quarry != nullptr ? Quarry->Last.Y - PlayerNow.Y : 0.0f;
		SetKey(OrbitTestKeys::Right, Aim > 5.0f, bRight);
		SetKey(OrbitTestKeys::Left, Aim < -5.0f, bLeft);
		SetKey(OrbitTestKeys::Fire1, Quarry != nullptr, bFire);
		if (!bBystanderMoved && Now() >= 10.0)
		{
			Bystander->SetActorLocation(FVector(HazardStart.X, 7000.0f, 0.0f));
			bBystanderMoved = true;
		}

		ForceTheFrame();
		Tick(1);

		// Ships that this frame brought: placed on the spawner, turned like it.
		const FVector SpawnerNow = Spawner->GetActorLocation();
		for (AActor* Actor : World->GetActors())
		{
			ABaseEnemySpaceShip* Ship = Cast<ABaseEnemySpaceShip>(Actor);
			if (Ship == nullptr || Ship->IsActorBeingDestroyed() || !SeenShips.insert(std::string(*Ship->GetName())).second)
			{
				continue;
			}
			int32 Pilot = 0;
			while (Pilot < NumPilots && Ship->GetClass() != ShipClasses[Pilot])
			{
				++Pilot;
			}
			ASSERT_LT(Pilot, NumPilots) << "a ship of a class the spawner was not given";
			++Tally[Pilot].Spawned;
			EXPECT_EQ(Ship->GetActorLocation(), SpawnerNow) << Pilots[Pilot].Name << " at " << Now();
			EXPECT_NEAR(Ship->GetActorRotation().Yaw, 0.0f, 1e-4f);
			EXPECT_NEAR(Ship->GetActorRotation().Roll, 0.0f, 1e-4f);
			ASSERT_NE(Ship->GetController(), nullptr);
			EXPECT_TRUE(Ship->GetController()->IsA(Pilots[Pilot].StaticClass()));
			SpawnLanes.insert(SpawnerNow.Y);
			FShipTrack Track;
			Track.Ship = Ship;
			Track.Pilot = Pilot;
			Track.SpawnTime = Now();
			Track.Last = Ship->GetActorLocation();
			Track.PlayerAtPossession = Player->GetActorLocation();
			Track.LastHealth = Ship->GetHealth();
			Track.bInHazard = Hazard->Collision->IsOverlappingActor(Ship);
			Tracks.push_back(Track);
			if (Pilot == Turn % NumPilots)
			{
				++Turn;
			}
		}

		// Every ship that was already out moved in its pilot's pattern; health it lost came from
		// whole player bullets, plus the strip's damage on the frame it entered the strip.
		for (FShipTrack& Track : Tracks)
		{
			ABaseEnemySpaceShip* Ship = Track.Ship.Get();
			if (Ship == nullptr || Ship->IsActorBeingDestroyed() || Track.SpawnTime == Now())
			{
				continue;
			}
			const FVector Location = Ship->GetActorLocation();
			++Tally[Track.Pilot].MovesChecked;
			if (!MovesInPattern(Track, Location, PlayerLaneSeen, Tally[Track.Pilot]))
			{
				if (PatternMismatches++ == 0)
				{
					std::ostringstream Out;
					Out << Pilots[Track.Pilot].Name << " at " << Now() << ": (" << Track.Last.X << ", " << Track.Last.Y << ") to ("
						<< Location.X << ", " << Location.Y << "), player lane " << PlayerLaneSeen;
					FirstMismatch = Out.str();
				}
			}
			const bool bInHazard = Hazard->Collision->IsOverlappingActor(Ship);
			const int32 Lost = Track.LastHealth - Ship->GetHealth();
			if (bInHazard && !Track.bInHazard)
			{
				++HazardEntries;
				HazardMisdealings += Lost % BulletDamage == HazardDamage ? 0 : 1;
			}
			else
			{
				UnexplainedHealthDrops += Lost % BulletDamage == 0 && Lost >= 0 ? 0 : 1;
			}
			Track.Last = Location;
			Track.LastHealth = Ship->GetHealth();
			Track.bInHazard = bInHazard;
		}

		// Bullets fired this frame: the player's forwards, the enemies' backwards from where
		// the ship stood as it fired.
		for (AActor* Actor : World->GetActors())
		{
			ABaseBullet* Bullet = Cast<ABaseBullet>(Actor);
			if (Bullet == nullptr || Bullet->IsActorBeingDestroyed() || !SeenBullets.insert(std::string(*Bullet->GetName())).second)
			{
				continue;
			}
			if (Bullet->MovementCollisionProfile == TEXT("Bullet:Player"))
			{
				++PlayerBullets;
				EXPECT_EQ(Bullet->Speed, 500.0f);
				continue;
			}
			ASSERT_TRUE(Bullet->MovementCollisionProfile == TEXT("Bullet:Enemy"));
			EXPECT_EQ(Bullet->Speed, -200.0f);
			++EnemyBullets;
			const FShipTrack* Shooter = nullptr;
			float Best = 0.0f;
			for (const FShipTrack& Track : Tracks)
			{
				if (!Track.Ship.IsValid())
				{
					continue;
				}
				// A sliding shift ship fires before its move of two steps.
				const float Distance = FVector::Dist(Bullet->GetActorLocation(), Track.Ship->GetActorLocation());
				if (Distance <= 2.0f * Step + Tolerance && (Shooter == nullptr || Distance < Best))
				{
					Shooter = &Track;
					Best = Distance;
				}
			}
			if (Shooter != nullptr)
			{
				++Tally[Shooter->Pilot].Shots;
			}
			else
			{
				++UnattributedEnemyBullets;
			}
		}

		const float PlayerHealth = Player->CurrentHealth;
		if (PlayerHealth != LastPlayerHealth)
		{
			++PlayerHealthDrops;
			const float Lost = LastPlayerHealth - PlayerHealth;
			OddPlayerHealthDrops += Lost > 0.0f && std::fmod(Lost, static_cast<float>(BulletDamage)) == 0.0f ? 0 : 1;
			LastPlayerHealth = PlayerHealth;
		}
		PlayerLaneSeen = Player->GetActorLocation().Y;
		ASSERT_FALSE(Player->IsActorBeingDestroyed()) << "the player ship was lost at " << Now();
	}

	// ---- What the run must have shown ----
	for (int32 Pilot = 0; Pilot < NumPilots; ++Pilot)
	{
		SCOPED_TRACE(Pilots[Pilot].Name);
		EXPECT_GE(Tally[Pilot].Spawned, 1);
		EXPECT_GE(Tally[Pilot].MovesChecked, 20);
		if (Pilots[Pilot].bFires)
		{
			EXPECT_GE(Tally[Pilot].Shots, 1);
		}
		else
		{
			EXPECT_EQ(Tally[Pilot].Shots, 0);
		}
		EXPECT_GE(Tally[Pilot].BulletDeaths, 1);
	}
	EXPECT_GE(Tally[Shift].AdvancingMoves, 1);
	EXPECT_GE(Tally[Shift].SlidingMoves, 1);
	EXPECT_EQ(PatternMismatches, 0) << FirstMismatch;

	// The spawner patrolled while it spawned.
	EXPECT_GE(SpawnLanes.size(), 3u);
	for (float Lane : SpawnLanes)
	{
		EXPECT_LE(std::fabs(Lane), PatrolRange * 0.5f);
	}

	EXPECT_GT(PlayerBullets, 0);
	EXPECT_GT(EnemyBullets, 0);
	EXPECT_EQ(UnattributedEnemyBullets, 0);
	// Enemy bullets, and nothing else, wore the player ship down.
	EXPECT_GE(PlayerHealthDrops, 1);
	EXPECT_EQ(OddPlayerHealthDrops, 0);
	EXPECT_LT(Player->CurrentHealth, 1000.0f);

	EXPECT_GE(HazardEntries, 1);
	EXPECT_EQ(HazardMisdealings, 0);
	EXPECT_EQ(UnexplainedHealthDrops, 0);
	ASSERT_EQ(Bystander->Hits.Num(), 1);
	EXPECT_EQ(Bystander->Hits[0].Damage, HazardDamage);
	EXPECT_TRUE(Bystander->Hits[0].Source == TEXT("Hazard"));
}
