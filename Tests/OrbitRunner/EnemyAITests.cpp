// The seven enemy pilots in a test world: how each moves its ship frame by frame, when each
// fires, the random draws they make, and what they do without a ship or without a player.
//
// Frames are 0.1 seconds. The world's clock sums that float in double exactly, so a timer of
// rate r armed at frame n fires in the timer step of the first frame m with (m - n) * 0.1f >= r,
// and whatever it enables shows in frame m + 1's controller tick.
#include "OrbitTestWorld.h"

#include "AIController.h"
#include "AssassinEnemyAI.h"
#include "AvoidEnemyAI.h"
#include "BaseEnemyAI.h"
#include "BaseEnemySpaceShip.h"
#include "BounceEnemyAI.h"
#include "FollowPlayerAI.h"
#include "OrbitRandom.h"
#include "PlayerSpaceShip.h"
#include "ShiftEnemyAI.h"
#include "TimerManager.h"
#include "ZigZagEnemyAI.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace
{
	using FPilotClassGetter = UClass* (*)();

	// A generator result no pilot is expected to reach: left pending after the expected draws,
	// it shows that exactly those were made.
	constexpr int32 Sentinel = 12345;

	struct FShot
	{
		int32 Frame = 0;
		TWeakObjectPtr<AActor> Ship;
		FVector Location;
	};

	std::string Describe(const FVector& V)
	{
		char Buffer[96];
		std::snprintf(Buffer, sizeof(Buffer), "(%.9g, %.9g, %.9g)", V.X, V.Y, V.Z);
		return Buffer;
	}

	::testing::AssertionResult IsAt(const AActor* Actor, const FVector& Expected)
	{
		const FVector Actual = Actor->GetActorLocation();
		if (Actual.X == Expected.X && Actual.Y == Expected.Y && Actual.Z == Expected.Z)
		{
			return ::testing::AssertionSuccess();
		}
		return ::testing::AssertionFailure() << "at " << Describe(Actual) << ", expected " << Describe(Expected);
	}

	::testing::AssertionResult IsNear(const AActor* Actor, const FVector& Expected, float Tolerance)
	{
		const FVector Actual = Actor->GetActorLocation();
		if (std::fabs(Actual.X - Expected.X) <= Tolerance && std::fabs(Actual.Y - Expected.Y) <= Tolerance
			&& std::fabs(Actual.Z - Expected.Z) <= Tolerance)
		{
			return ::testing::AssertionSuccess();
		}
		return ::testing::AssertionFailure() << "at " << Describe(Actual) << ", expected about " << Describe(Expected);
	}

	void ForceDraws(const std::vector<int32>& Draws)
	{
		for (int32 Draw : Draws)
		{
			FMath::ForceNextRandResults({Draw});
		}
	}

	class EnemyAITest : public FOrbitTestWorld
	{
	protected:
		void SetUp() override
		{
			FOrbitTestWorld::SetUp();
			FrameTime = 0.1f;
			StartPlay();
		}

		// Whole frames run so far.
		int32 Frame() const { return static_cast<int32>(std::lround(Now() / static_cast<double>(0.1f))); }

		// An enemy ship class flown by Pilot (none: nobody flies it) whose Shoot is recorded
		// instead of firing, and optionally costs the ship.
		UClass* MakeShipClass(UClass* Pilot, float MoveSpeed = 45.0f, bool bDestroyOnShot = false)
		{
			UClass* Class = MakeEnemyClass(Pilot, MoveSpeed);
			OverrideEvent(Class, TEXT("Shoot"), [this, bDestroyOnShot](UObject* Self) {
				AActor* Ship = CastChecked<AActor>(Self);
				Shots.push_back(FShot{Frame(), Ship, Ship->GetActorLocation()});
				if (bDestroyOnShot)
				{
					Ship->Destroy();
				}
			});
			return Class;
		}

		// Spawned, so its pilot possesses it inside the spawn.
		ABaseEnemySpaceShip* SpawnShip(UClass* Pilot, const FVector& Location, float MoveSpeed = 45.0f)
		{
			return Spawn<ABaseEnemySpaceShip>(MakeShipClass(Pilot, MoveSpeed), Location);
		}

		static AAIController* PilotOf(APawn* Ship) { return Ship ? Cast<AAIController>(Ship->GetController()) : nullptr; }

		// A pilot class of the content with its own ShotDelay default.
		UClass* MakePilotClass(UClass* Parent, std::optional<float> ShotDelay = std::nullopt)
		{
			UClass* Class = MakeContentClass(Parent, TEXT("TestPilot"));
			if (ShotDelay)
			{
				SetClassDefault<FFloatProperty>(Class, TEXT("ShotDelay"), *ShotDelay);
			}
			return Class;
		}

		// The player: a player ship held by the world's first player controller. Kept far from
		// the enemies along X, so nobody rams it by accident.
		APlayerSpaceShip* SpawnPlayerPawn(const FVector& Location)
		{
			APlayerSpaceShip* Pawn = Spawn<APlayerSpaceShip>(MakePlayerShipClass(MakeBulletClass()), Location);
			SpawnPlayer(Pawn);
			return Pawn;
		}

		std::vector<int32> ShotFrames() const
		{
			std::vector<int32> Frames;
			for (const FShot& Shot : Shots)
			{
				Frames.push_back(Shot.Frame);
			}
			return Frames;
		}

		int32 ActiveTimers() const { return World->GetTimerManager().GetNumActiveTimers(); }

		std::vector<FShot> Shots;
	};

	// ---- Pilots as table rows ----

	struct FPilotCase
	{
		const char* Name;
		FPilotClassGetter Pilot;
		// Whether a repeating shot timer runs from possession on.
		bool bShotTimer;
		// Timers still running four seconds after a possession with no ship to fly (the
		// generator forced to its top result): the bounce pilot's reversals and the shift
		// pilot's phases go on without a ship, every shot cycle has ended.
		int32 TimersLeftWithoutAShip;
	};

	void PrintTo(const FPilotCase& Case, std::ostream* Out) { *Out << Case.Name; }

	const FPilotCase AllPilots[] = {
		{"Base", &ABaseEnemyAI::StaticClass, true, 0},
		{"Assassin", &AAssassinEnemyAI::StaticClass, false, 0},
		{"Follow", &AFollowPlayerAI::StaticClass, true, 0},
		{"Avoid", &AAvoidEnemyAI::StaticClass, true, 0},
		{"Bounce", &ABounceEnemyAI::StaticClass, true, 1},
		{"Shift", &AShiftEnemyAI::StaticClass, false, 1},
		{"ZigZag", &AZigZagEnemyAI::StaticClass, true, 0},
	};

	std::vector<FPilotCase> ShotTimerPilots()
	{
		std::vector<FPilotCase> Pilots;
		for (const FPilotCase& Case : AllPilots)
		{
			if (Case.bShotTimer)
			{
				Pilots.push_back(Case);
			}
		}
		return Pilots;
	}

	std::vector<FPilotCase> FiringPilots()
	{
		std::vector<FPilotCase> Pilots;
		for (const FPilotCase& Case : AllPilots)
		{
			if (Case.Pilot != &AAssassinEnemyAI::StaticClass)
			{
				Pilots.push_back(Case);
			}
		}
		return Pilots;
	}

	std::string PilotName(const ::testing::TestParamInfo<FPilotCase>& Info) { return Info.param.Name; }

	class EnemyAIPilotTest : public EnemyAITest, public ::testing::WithParamInterface<FPilotCase>
	{
	protected:
		// The generator's top result for every draw of the case: bounce reversals then come
		// after 5 and 20 seconds, the zigzag's band is 200 wide.
		void ForceTopDraws() { ForceRand({32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767}); }
	};

	class EnemyAIFiringPilotTest : public EnemyAIPilotTest
	{
	};
}

// ---- The random draws ----

TEST(OrbitRandomTest, DrawFactorIsTheFloatNearestToMaxOver32767)
{
	for (float Max : {1.0f, 5.0f, 20.0f, 195.0f})
	{
		SCOPED_TRACE(Max);
		// A float division rounds once, to the nearest float.
		EXPECT_EQ(FOrbitRandom::DrawFactor(Max), Max / 32767.0f);
		// And no neighbour is nearer; the products are exact in double.
		const float Factor = FOrbitRandom::DrawFactor(Max);
		const double Error = std::fabs(static_cast<double>(Factor) * 32767.0 - Max);
		EXPECT_LE(Error, std::fabs(static_cast<double>(std::nextafter(Factor, 1.0f)) * 32767.0 - Max));
		EXPECT_LE(Error, std::fabs(static_cast<double>(std::nextafter(Factor, 0.0f)) * 32767.0 - Max));
	}
	EXPECT_EQ(FOrbitRandom::DrawFactor(20.0f), 0.00061037019f);
}

TEST(OrbitRandomTest, DrawsSpanZeroToMaxExactly)
{
	FMath::ClearForcedRandResults();
	FMath::ForceNextRandResults({0, 32767, 32767, 0, 32767, 16384});
	EXPECT_EQ(FOrbitRandom::Uniform(), 0.0f);
	EXPECT_EQ(FOrbitRandom::Uniform(), 1.0f);
	EXPECT_EQ(FOrbitRandom::Draw(20.0f), 20.0f);
	EXPECT_EQ(FOrbitRandom::Draw(20.0f), 0.0f);
	EXPECT_EQ(FOrbitRandom::Draw(5.0f), 5.0f);
	// One product of the result and the factor, no division.
	EXPECT_EQ(FOrbitRandom::Uniform(), 16384.0f * (1.0f / 32767.0f));
	EXPECT_EQ(FMath::NumForcedRandResultsPending(), 0);
	FMath::ClearForcedRandResults();
}

TEST(OrbitRandomTest, CoinFlipSplitsTheResultsInHalves)
{
	struct FFlip
	{
		int32 Result;
		bool bExpected;
	};
	const FFlip Flips[] = {{0, false}, {1, false}, {8192, false}, {16383, false}, {16384, true}, {16385, true}, {32766, true}, {32767, true}};
	FMath::ClearForcedRandResults();
	for (const FFlip& Flip : Flips)
	{
		FMath::ForceNextRandResults({Flip.Result});
		EXPECT_EQ(FOrbitRandom::CoinFlip(), Flip.bExpected) << "result " << Flip.Result;
		EXPECT_EQ(FMath::NumForcedRandResultsPending(), 0) << "a flip is one draw";
	}
	FMath::ClearForcedRandResults();
}

// ---- Movement, frame by frame ----

namespace
{
	struct FMoveCase
	{
		const char* Name;
		FPilotClassGetter Pilot;
		FVector Start;
		std::optional<float> PlayerY;
		std::vector<int32> PossessDraws;
		std::vector<int32> FrameDraws;
		std::vector<FVector> After;
		float MoveSpeed = 45.0f;
	};

	void PrintTo(const FMoveCase& Case, std::ostream* Out) { *Out << Case.Name; }

	class EnemyAIMoveTest : public EnemyAITest, public ::testing::WithParamInterface<FMoveCase>
	{
	};

	const auto Base = &ABaseEnemyAI::StaticClass;
	const auto Assassin = &AAssassinEnemyAI::StaticClass;
	const auto Follow = &AFollowPlayerAI::StaticClass;
	const auto Avoid = &AAvoidEnemyAI::StaticClass;
	const auto Bounce = &ABounceEnemyAI::StaticClass;
	const auto Shift = &AShiftEnemyAI::StaticClass;
	const auto ZigZag = &AZigZagEnemyAI::StaticClass;
	constexpr std::optional<float> NoPlayer = std::nullopt;
}

// MoveSpeed 45 and 0.1-second frames make a step of exactly 4.5.
TEST_P(EnemyAIMoveTest, EachFrameMovesTheShipByItsPattern)
{
	const FMoveCase& Case = GetParam();
	if (Case.PlayerY)
	{
		SpawnPlayerPawn(FVector(-5000.0f, *Case.PlayerY, 0.0f));
	}
	ForceDraws(Case.PossessDraws);
	ForceRand({Sentinel});
	ABaseEnemySpaceShip* Ship = SpawnShip(Case.Pilot(), Case.Start, Case.MoveSpeed);
	ASSERT_NE(Ship, nullptr);
	ASSERT_NE(PilotOf(Ship), nullptr);
	EXPECT_TRUE(PilotOf(Ship)->IsA(Case.Pilot()));
	EXPECT_TRUE(IsAt(Ship, Case.Start)) << "possession moves nothing";
	EXPECT_EQ(FMath::NumForcedRandResultsPending(), 1) << "draws made by the possession";

	FMath::ClearForcedRandResults();
	ForceDraws(Case.FrameDraws);
	ForceRand({Sentinel});
	for (size_t Index = 0; Index < Case.After.size(); ++Index)
	{
		Tick(1);
		EXPECT_TRUE(IsAt(Ship, Case.After[Index])) << "after frame " << Index + 1;
	}
	EXPECT_EQ(FMath::NumForcedRandResultsPending(), 1) << "draws made by the frames";
}

INSTANTIATE_TEST_SUITE_P(EnemyAI, EnemyAIMoveTest,
	::testing::Values(
		// Straight on, wherever the player is.
		FMoveCase{"BaseAdvancesPastAPlayerAside", Base, FVector(100, 20, 5), 500.0f, {}, {},
			{FVector(95.5f, 20, 5), FVector(91, 20, 5), FVector(86.5f, 20, 5)}},
		FMoveCase{"BaseAdvancesWithoutAPlayer", Base, FVector(100, 20, 5), NoPlayer, {}, {},
			{FVector(95.5f, 20, 5), FVector(91, 20, 5)}},
		FMoveCase{"BaseAtSpeedZeroStays", Base, FVector(100, 20, 5), NoPlayer, {}, {}, {FVector(100, 20, 5)}, 0.0f},

		// Into the player's lane at the forward speed, with a dead zone of 2 either side.
		FMoveCase{"FollowAboveTheLaneClosesIn", Follow, FVector(100, 10, 5), 0.0f, {}, {},
			{FVector(95.5f, 5.5f, 5), FVector(91, 1, 5), FVector(86.5f, 1, 5)}},
		FMoveCase{"FollowBelowTheLaneClosesIn", Follow, FVector(100, -10, 5), 0.0f, {}, {},
			{FVector(95.5f, -5.5f, 5), FVector(91, -1, 5), FVector(86.5f, -1, 5)}},
		FMoveCase{"FollowOnTheUpperEdgeKeepsItsY", Follow, FVector(100, 2, 5), 0.0f, {}, {},
			{FVector(95.5f, 2, 5), FVector(91, 2, 5)}},
		FMoveCase{"FollowOnTheLowerEdgeKeepsItsY", Follow, FVector(100, -2, 5), 0.0f, {}, {},
			{FVector(95.5f, -2, 5), FVector(91, -2, 5)}},
		FMoveCase{"FollowSwingsPastTheLaneAndStaysOnItsEdge", Follow, FVector(100, 2.5f, 5), 0.0f, {}, {},
			{FVector(95.5f, -2, 5), FVector(91, -2, 5), FVector(86.5f, -2, 5)}},
		FMoveCase{"FollowTakesTheLaneOfThePlayer", Follow, FVector(100, 10, 5), 50.0f, {}, {},
			{FVector(95.5f, 14.5f, 5), FVector(91, 19, 5)}},
		FMoveCase{"FollowWithoutAPlayerStaysPut", Follow, FVector(100, 10, 5), NoPlayer, {}, {},
			{FVector(100, 10, 5), FVector(100, 10, 5)}},

		// Twice as fast forward; away from the lane at half speed, a random jink inside it.
		FMoveCase{"AvoidAboveTheLaneDriftsAway", Avoid, FVector(100, 10, 5), 0.0f, {}, {},
			{FVector(91, 12.25f, 5), FVector(82, 14.5f, 5)}},
		FMoveCase{"AvoidBelowTheLaneDriftsAway", Avoid, FVector(100, -10, 5), 0.0f, {}, {},
			{FVector(91, -12.25f, 5), FVector(82, -14.5f, 5)}},
		FMoveCase{"AvoidJustAboveTheLaneDriftsAway", Avoid, FVector(100, 2.5f, 5), 0.0f, {}, {},
			{FVector(91, 4.75f, 5)}},
		FMoveCase{"AvoidJustBelowTheLaneDriftsAway", Avoid, FVector(100, -2.5f, 5), 0.0f, {}, {},
			{FVector(91, -4.75f, 5)}},
		FMoveCase{"AvoidInTheLaneJinksUpOnTrue", Avoid, FVector(100, 1, 5), 0.0f, {}, {16384},
			{FVector(91, 10, 5), FVector(82, 12.25f, 5)}},
		FMoveCase{"AvoidInTheLaneJinksDownOnFalse", Avoid, FVector(100, 1, 5), 0.0f, {}, {16383},
			{FVector(91, -8, 5), FVector(82, -10.25f, 5)}},
		FMoveCase{"AvoidOnTheUpperEdgeIsInTheLane", Avoid, FVector(100, 2, 5), 0.0f, {}, {0},
			{FVector(91, -7, 5), FVector(82, -9.25f, 5)}},
		FMoveCase{"AvoidOnTheLowerEdgeIsInTheLane", Avoid, FVector(100, -2, 5), 0.0f, {}, {32767},
			{FVector(91, 7, 5), FVector(82, 9.25f, 5)}},
		FMoveCase{"AvoidDrawsAgainEveryFrameInTheLane", Avoid, FVector(100, 0, 5), 0.0f, {}, {16384, 0, 0, 32767},
			{FVector(99, 1, 5), FVector(98, 0, 5), FVector(97, -1, 5), FVector(96, 0, 5)}, 5.0f},
		FMoveCase{"AvoidTakesTheLaneOfThePlayer", Avoid, FVector(100, 10, 5), 50.0f, {}, {},
			{FVector(91, 7.75f, 5)}},
		FMoveCase{"AvoidWithoutAPlayerStaysPut", Avoid, FVector(100, 1, 5), NoPlayer, {}, {},
			{FVector(100, 1, 5), FVector(100, 1, 5)}},

		// Two sideways for one forward; the first draw sets the first reversal, the second the side.
		FMoveCase{"BounceRightOnTrue", Bounce, FVector(100, 0, 5), NoPlayer, {32767, 16384}, {},
			{FVector(95.5f, 9, 5), FVector(91, 18, 5)}},
		FMoveCase{"BounceLeftOnFalse", Bounce, FVector(100, 0, 5), NoPlayer, {32767, 16383}, {},
			{FVector(95.5f, -9, 5), FVector(91, -18, 5)}},

		// The first three seconds are an advance.
		FMoveCase{"ShiftAdvancesFirst", Shift, FVector(100, 0, 5), 0.0f, {}, {},
			{FVector(95.5f, 0, 5), FVector(91, 0, 5), FVector(86.5f, 0, 5)}},

		// Draw 0 gives a band of 5 either side of the first Y; the turns are tested before the move.
		FMoveCase{"ZigZagStartingRightTurnsAtEachLine", ZigZag, FVector(100, 50, 5), NoPlayer, {0, 16384}, {},
			{FVector(95.5f, 54.5f, 5), FVector(91, 59, 5), FVector(86.5f, 54.5f, 5), FVector(82, 50, 5),
				FVector(77.5f, 45.5f, 5), FVector(73, 41, 5), FVector(68.5f, 45.5f, 5), FVector(64, 50, 5)}},
		FMoveCase{"ZigZagStartingLeft", ZigZag, FVector(100, 50, 5), NoPlayer, {0, 16383}, {},
			{FVector(95.5f, 45.5f, 5), FVector(91, 41, 5), FVector(86.5f, 45.5f, 5)}},
		FMoveCase{"ZigZagTurnsOnTheLinesThemselves", ZigZag, FVector(100, 50, 5), NoPlayer, {0, 16384}, {},
			{FVector(95, 55, 5), FVector(90, 50, 5), FVector(85, 45, 5), FVector(80, 50, 5), FVector(75, 55, 5), FVector(70, 50, 5)},
			50.0f},

		// Straight at the strike point, at most one step per frame.
		FMoveCase{"AssassinWithoutAPlayerFliesAtTheOrigin", Assassin, FVector(1000, 0, 0), NoPlayer, {}, {},
			{FVector(995.5f, 0, 0), FVector(991, 0, 0)}},
		FMoveCase{"AssassinAtTheStrikePointStays", Assassin, FVector(0, 0, 0), NoPlayer, {}, {},
			{FVector(0, 0, 0), FVector(0, 0, 0)}}),
	[](const ::testing::TestParamInfo<FMoveCase>& Info) { return std::string(Info.param.Name); });

// ---- Behaviour common to the seven ----

TEST_P(EnemyAIPilotTest, WithoutAShipNothingMovesAndNoCycleGoesOn)
{
	UClass* PilotClass = GetParam().Pilot();
	AAIController* Pilot = Spawn<AAIController>(PilotClass);
	ASSERT_NE(Pilot, nullptr);
	// Ticks before any possession do nothing.
	Tick(40);
	EXPECT_EQ(ActiveTimers(), 0);

	// A pawn that is no enemy ship is held by the engine's controller but flown by nobody.
	APlayerSpaceShip* Pawn = Spawn<APlayerSpaceShip>(MakePlayerShipClass(MakeBulletClass()), FVector(10, 20, 30));
	ASSERT_NE(Pawn, nullptr);
	const int32 ActorsBefore = World->GetActors().Num();
	ForceTopDraws();
	Pilot->Possess(Pawn);
	EXPECT_EQ(Pilot->GetPawn(), Pawn);
	Tick(40);
	EXPECT_TRUE(IsAt(Pawn, FVector(10, 20, 30)));
	EXPECT_EQ(World->GetActors().Num(), ActorsBefore) << "nothing was fired";
	EXPECT_EQ(ActiveTimers(), GetParam().TimersLeftWithoutAShip);
}

TEST_P(EnemyAIPilotTest, UnPossessLeavesTheShipAndEndsTheShotCycle)
{
	// A player to steer by, so that every pilot flies its ship before letting it go.
	SpawnPlayerPawn(FVector(-5000, 0, 0));
	ForceTopDraws();
	ABaseEnemySpaceShip* Ship = SpawnShip(GetParam().Pilot(), FVector(500, 0, 0));
	AAIController* Pilot = PilotOf(Ship);
	ASSERT_NE(Pilot, nullptr);
	// Two seconds in, a shot is pending and the shift pilot is still advancing.
	Tick(20);
	const FVector Left = Ship->GetActorLocation();
	EXPECT_FALSE(IsAt(Ship, FVector(500, 0, 0))) << "the pilot flew the ship";
	Pilot->UnPossess();
	EXPECT_EQ(Ship->GetController(), nullptr);
	EXPECT_EQ(Pilot->GetPawn(), nullptr);

	Tick(80);
	EXPECT_TRUE(IsAt(Ship, Left));
	EXPECT_TRUE(Shots.empty()) << "first shot at frame " << (Shots.empty() ? 0 : Shots[0].Frame);
	EXPECT_EQ(ActiveTimers(), GetParam().TimersLeftWithoutAShip);
}

TEST_P(EnemyAIPilotTest, DestroyedShipIsLetGoBeforeItIsGone)
{
	ForceTopDraws();
	TWeakObjectPtr<ABaseEnemySpaceShip> Ship(SpawnShip(GetParam().Pilot(), FVector(500, 0, 0)));
	TWeakObjectPtr<AAIController> Pilot(PilotOf(Ship.Get()));
	ASSERT_TRUE(Pilot.IsValid());
	// Into the shift pilot's first slide, past the first shot of the others.
	Tick(35);
	const size_t ShotsBefore = Shots.size();
	Ship->Destroy();
	EXPECT_TRUE(!Pilot.IsValid() || Pilot->GetPawn() == nullptr);
	// The frames and timers that follow must not reach the ship.
	Tick(100);
	EXPECT_FALSE(Ship.IsValid());
	EXPECT_EQ(Shots.size(), ShotsBefore);
}

TEST_P(EnemyAIPilotTest, DestroyedPilotNeitherMovesNorFiresAnyMore)
{
	ForceTopDraws();
	ABaseEnemySpaceShip* Ship = SpawnShip(GetParam().Pilot(), FVector(500, 0, 0));
	TWeakObjectPtr<AAIController> Pilot(PilotOf(Ship));
	ASSERT_TRUE(Pilot.IsValid());
	Tick(10);
	Pilot->Destroy();
	const FVector Left = Ship->GetActorLocation();
	Tick(100);
	EXPECT_FALSE(Pilot.IsValid());
	EXPECT_EQ(Ship->GetController(), nullptr);
	EXPECT_TRUE(IsAt(Ship, Left));
	EXPECT_TRUE(Shots.empty());
	EXPECT_EQ(ActiveTimers(), 0) << "the pilot's timers died with it";
}

TEST_P(EnemyAIPilotTest, ContentTickAndFocusOfTheBaseControllerNeverRun)
{
	UClass* PilotClass = MakePilotClass(GetParam().Pilot());
	int32 ContentTicks = 0;
	OverrideEvent(PilotClass, TEXT("ReceiveTick"), [&ContentTicks](UObject*) { ++ContentTicks; });

	// Idle first, then flying.
	AAIController* Idle = Spawn<AAIController>(PilotClass);
	ASSERT_NE(Idle, nullptr);
	Tick(3);
	EXPECT_EQ(ContentTicks, 0);

	ABaseEnemySpaceShip* Ship = SpawnShip(PilotClass, FVector(500, 0, 0));
	AAIController* Pilot = PilotOf(Ship);
	ASSERT_NE(Pilot, nullptr);
	const FRotator Facing = Pilot->GetControlRotation();
	Pilot->SetFocalPoint(FVector(500, 1000, 0));
	Tick(5);
	EXPECT_EQ(ContentTicks, 0);
	const FRotator After = Pilot->GetControlRotation();
	EXPECT_EQ(After.Pitch, Facing.Pitch);
	EXPECT_EQ(After.Yaw, Facing.Yaw);
	EXPECT_EQ(After.Roll, Facing.Roll);
}

TEST_P(EnemyAIPilotTest, ZeroFrameTimeMovesNothing)
{
	SpawnPlayerPawn(FVector(-5000, 0, 0));
	ForceTopDraws();
	ABaseEnemySpaceShip* Ship = SpawnShip(GetParam().Pilot(), FVector(100, 1, 5));
	ASSERT_NE(PilotOf(Ship), nullptr);
	FMath::ClearForcedRandResults();
	ForceRand({32767, 0, 32767, Sentinel});

	FrameTime = 0.0f;
	Tick(3);
	EXPECT_TRUE(IsAt(Ship, FVector(100, 1, 5)));
	// Only the avoid pilot draws in its frames, once per frame while inside the player's lane.
	const bool bAvoid = GetParam().Pilot == &AAvoidEnemyAI::StaticClass;
	EXPECT_EQ(FMath::NumForcedRandResultsPending(), bAvoid ? 1 : 4);
	if (AZigZagEnemyAI* ZigZagPilot = Cast<AZigZagEnemyAI>(PilotOf(Ship)))
	{
		EXPECT_EQ(ZigZagPilot->OriginalY, 1.0f) << "the centre lane is taken even without a move";
	}
}

TEST_P(EnemyAIFiringPilotTest, ShotThatCostsTheShipIsTheLast)
{
	ForceTopDraws();
	TWeakObjectPtr<ABaseEnemySpaceShip> Ship(
		Spawn<ABaseEnemySpaceShip>(MakeShipClass(GetParam().Pilot(), 45.0f, true), FVector(500, 0, 0)));
	ASSERT_TRUE(Ship.IsValid());
	Tick(100);
	EXPECT_FALSE(Ship.IsValid());
	ASSERT_EQ(Shots.size(), 1u);
	// The shift pilot fires on its first slide, the others at their first shot.
	EXPECT_EQ(Shots[0].Frame, GetParam().Pilot == &AShiftEnemyAI::StaticClass ? 31 : 30);
}

INSTANTIATE_TEST_SUITE_P(EnemyAI, EnemyAIPilotTest, ::testing::ValuesIn(AllPilots), PilotName);
INSTANTIATE_TEST_SUITE_P(EnemyAI, EnemyAIFiringPilotTest, ::testing::ValuesIn(FiringPilots()), PilotName);

// ---- The repeating shot timer of the base, follow, avoid, bounce and zigzag pilots ----

namespace
{
	struct FShotDelayCase
	{
		const char* Name;
		std::optional<float> ShotDelay; // none: the class default of 3
		std::vector<int32> Frames;      // shots in the first 100 frames
	};

	void PrintTo(const FShotDelayCase& Case, std::ostream* Out) { *Out << Case.Name; }

	const FShotDelayCase ShotDelayCases[] = {
		{"Default", std::nullopt, {30, 60, 90}},
		{"OneAndAHalf", 1.5f, {15, 30, 45, 60, 75, 90}},
		{"Zero", 0.0f, {}},
		{"Negative", -1.0f, {}},
	};

	class EnemyAIShotTimerTest : public EnemyAITest, public ::testing::WithParamInterface<std::tuple<FPilotCase, FShotDelayCase>>
	{
	protected:
		UClass* PilotClass() const { return std::get<0>(GetParam()).Pilot(); }
	};

	class EnemyAIShotTimerPilotTest : public EnemyAITest, public ::testing::WithParamInterface<FPilotCase>
	{
	};
}

TEST_P(EnemyAIShotTimerTest, FirstShotOneDelayAfterPossessionThenEveryDelay)
{
	const FShotDelayCase& Case = std::get<1>(GetParam());
	// Draws of 0 keep the bounce pilot's reversal timer unarmed, so only shot timers are counted.
	ForceRand({0, 0, 0, 0});
	ABaseEnemySpaceShip* Ship = SpawnShip(MakePilotClass(PilotClass(), Case.ShotDelay), FVector(500, 0, 0));
	ASSERT_NE(PilotOf(Ship), nullptr);
	EXPECT_EQ(ActiveTimers(), Case.Frames.empty() ? 0 : 1);
	Tick(100);
	EXPECT_EQ(ShotFrames(), Case.Frames);
	for (const FShot& Shot : Shots)
	{
		EXPECT_EQ(Shot.Ship.Get(), Ship);
	}
}

INSTANTIATE_TEST_SUITE_P(EnemyAI, EnemyAIShotTimerTest,
	::testing::Combine(::testing::ValuesIn(ShotTimerPilots()), ::testing::ValuesIn(ShotDelayCases)),
	[](const ::testing::TestParamInfo<std::tuple<FPilotCase, FShotDelayCase>>& Info) {
		return std::string(std::get<0>(Info.param).Name) + "_" + std::get<1>(Info.param).Name;
	});

TEST_P(EnemyAIShotTimerPilotTest, NewShotDelayTakesEffectAtTheNextRearm)
{
	ABaseEnemySpaceShip* Ship = SpawnShip(GetParam().Pilot(), FVector(500, 0, 0));
	AAIController* Pilot = PilotOf(Ship);
	ASSERT_NE(Pilot, nullptr);
	Tick(10);
	SetProperty<FFloatProperty>(Pilot, TEXT("ShotDelay"), 2.0f);
	Tick(90);
	EXPECT_EQ(ShotFrames(), (std::vector<int32>{30, 50, 70, 90}));
}

TEST_P(EnemyAIShotTimerPilotTest, SecondPossessionReplacesThePendingShot)
{
	for (bool bOtherShip : {false, true})
	{
		SCOPED_TRACE(bOtherShip ? "another ship" : "the same ship");
		Shots.clear();
		ABaseEnemySpaceShip* First = SpawnShip(GetParam().Pilot(), FVector(500, bOtherShip ? 300.0f : -300.0f, 0));
		AAIController* Pilot = PilotOf(First);
		ASSERT_NE(Pilot, nullptr);
		ABaseEnemySpaceShip* Second = bOtherShip ? SpawnShip(nullptr, FVector(500, 600, 0)) : First;
		const int32 Start = Frame();
		Tick(20);
		Pilot->Possess(Second);
		EXPECT_EQ(Second->GetController(), Pilot);
		Tick(70);
		// Three seconds after the second possession, not one.
		EXPECT_EQ(ShotFrames(), (std::vector<int32>{Start + 50, Start + 80}));
		for (const FShot& Shot : Shots)
		{
			EXPECT_EQ(Shot.Ship.Get(), Second);
		}
		if (bOtherShip)
		{
			EXPECT_EQ(First->GetController(), nullptr);
		}
		Pilot->UnPossess();
	}
}

INSTANTIATE_TEST_SUITE_P(EnemyAI, EnemyAIShotTimerPilotTest, ::testing::ValuesIn(ShotTimerPilots()), PilotName);

// ---- Follow and avoid: the player's pawn ----

namespace
{
	class EnemyAIPlayerLaneTest : public EnemyAITest, public ::testing::WithParamInterface<FPilotCase>
	{
	};

	const FPilotCase PlayerLanePilots[] = {
		{"Follow", &AFollowPlayerAI::StaticClass, true, 0},
		{"Avoid", &AAvoidEnemyAI::StaticClass, true, 0},
	};
}

TEST_P(EnemyAIPlayerLaneTest, DestroyedPlayerStopsTheShipButNotItsShots)
{
	APlayerSpaceShip* Player = SpawnPlayerPawn(FVector(-5000, 0, 0));
	ABaseEnemySpaceShip* Ship = SpawnShip(GetParam().Pilot(), FVector(500, 10, 0));
	Tick(1);
	EXPECT_FALSE(IsAt(Ship, FVector(500, 10, 0))) << "the player's lane steers the ship";
	Player->Destroy();
	const FVector Left = Ship->GetActorLocation();
	Tick(69);
	EXPECT_TRUE(IsAt(Ship, Left));
	EXPECT_EQ(ShotFrames(), (std::vector<int32>{30, 60}));
}

TEST_P(EnemyAIPlayerLaneTest, PlayerWhoComesLaterIsSeenFromTheNextPossession)
{
	ABaseEnemySpaceShip* Ship = SpawnShip(GetParam().Pilot(), FVector(500, 10, 0));
	AAIController* Pilot = PilotOf(Ship);
	ASSERT_NE(Pilot, nullptr);
	SpawnPlayerPawn(FVector(-5000, 0, 0));
	Tick(5);
	EXPECT_TRUE(IsAt(Ship, FVector(500, 10, 0)));
	Pilot->Possess(Ship);
	Tick(1);
	EXPECT_EQ(Ship->GetActorLocation().X, GetParam().Pilot == &AAvoidEnemyAI::StaticClass ? 491.0f : 495.5f);
}

TEST_P(EnemyAIPlayerLaneTest, PossessionWhileThePlayerHoldsNoPawnForgetsTheOldOne)
{
	APlayerSpaceShip* Player = SpawnPlayerPawn(FVector(-5000, 0, 0));
	ABaseEnemySpaceShip* Ship = SpawnShip(GetParam().Pilot(), FVector(500, 10, 0));
	AAIController* Pilot = PilotOf(Ship);
	ASSERT_NE(Pilot, nullptr);
	// The player's ship is still there, but its controller no longer holds it.
	World->GetFirstPlayerController()->UnPossess();
	Pilot->Possess(Ship);
	Tick(3);
	EXPECT_TRUE(IsAt(Ship, FVector(500, 10, 0)));
	EXPECT_FALSE(Player->IsActorBeingDestroyed());
}

INSTANTIATE_TEST_SUITE_P(EnemyAI, EnemyAIPlayerLaneTest, ::testing::ValuesIn(PlayerLanePilots), PilotName);

TEST_F(EnemyAITest, FollowReadsThePlayersLaneEveryFrame)
{
	APlayerSpaceShip* Player = SpawnPlayerPawn(FVector(-5000, 0, 0));
	ABaseEnemySpaceShip* Ship = SpawnShip(AFollowPlayerAI::StaticClass(), FVector(100, 10, 5));
	Tick(1);
	EXPECT_TRUE(IsAt(Ship, FVector(95.5f, 5.5f, 5)));
	Player->SetActorLocation(FVector(-5000, 100, 0));
	Tick(1);
	EXPECT_TRUE(IsAt(Ship, FVector(91, 10, 5)));
	// The player's X and Z play no part: the ship goes on towards -X past the player.
	Player->SetActorLocation(FVector(500, 10, -300));
	Tick(1);
	EXPECT_TRUE(IsAt(Ship, FVector(86.5f, 10, 5)));
}

// ---- Assassin ----

TEST_F(EnemyAITest, AssassinLandsExactlyOnItsStrikePointAndHolds)
{
	ABaseEnemySpaceShip* Ship = SpawnShip(AAssassinEnemyAI::StaticClass(), FVector(1000, 0, 0));
	Tick(1);
	EXPECT_TRUE(IsAt(Ship, FVector(995.5f, 0, 0)));
	// 221 more steps of 4.5 leave 1 unit, which the next frame covers exactly.
	Tick(221);
	EXPECT_TRUE(IsAt(Ship, FVector(1, 0, 0)));
	Tick(1);
	EXPECT_TRUE(IsAt(Ship, FVector(0, 0, 0)));
	Tick(30);
	EXPECT_TRUE(IsAt(Ship, FVector(0, 0, 0)));
	EXPECT_TRUE(Shots.empty());
	EXPECT_EQ(ActiveTimers(), 0);
}

TEST_F(EnemyAITest, AssassinFliesInAllThreeAxes)
{
	SpawnPlayerPawn(FVector(300, 0, 400));
	ABaseEnemySpaceShip* Ship = SpawnShip(AAssassinEnemyAI::StaticClass(), FVector(0, 0, 0));
	// 500 away along (0.6, 0, 0.8).
	Tick(1);
	EXPECT_TRUE(IsNear(Ship, FVector(2.7f, 0, 3.6f), 1e-4f));
	Tick(9);
	EXPECT_TRUE(IsNear(Ship, FVector(27, 0, 36), 1e-3f));
}

TEST_F(EnemyAITest, AssassinTakesItsStrikePointOncePerPossession)
{
	APlayerSpaceShip* Player = SpawnPlayerPawn(FVector(-300, 400, 0));
	ABaseEnemySpaceShip* Ship = SpawnShip(AAssassinEnemyAI::StaticClass(), FVector(0, 0, 0));
	AAIController* Pilot = PilotOf(Ship);
	ASSERT_NE(Pilot, nullptr);

	// The player moves away: the ship still flies at where the player was, along (-0.6, 0.8, 0).
	Player->SetActorLocation(FVector(-3000, -4000, 0));
	Tick(10);
	EXPECT_TRUE(IsNear(Ship, FVector(-27, 36, 0), 1e-3f));

	// A new possession aims afresh: now along (-0.6, -0.8, 0) from where the ship is.
	Ship->SetActorLocation(FVector(0, 0, 0));
	Pilot->Possess(Ship);
	Tick(10);
	EXPECT_TRUE(IsNear(Ship, FVector(-27, -36, 0), 1e-3f));

	// With the player gone, a possession keeps the last strike point.
	Player->Destroy();
	Ship->SetActorLocation(FVector(0, 0, 0));
	Pilot->UnPossess();
	Pilot->Possess(Ship);
	Tick(10);
	EXPECT_TRUE(IsNear(Ship, FVector(-27, -36, 0), 1e-3f));
}

TEST_F(EnemyAITest, AssassinWithoutSpeedStays)
{
	for (float MoveSpeed : {0.0f, -45.0f})
	{
		SCOPED_TRACE(MoveSpeed);
		ABaseEnemySpaceShip* Ship = SpawnShip(AAssassinEnemyAI::StaticClass(), FVector(1000, 300, 5), MoveSpeed);
		Tick(5);
		EXPECT_TRUE(IsAt(Ship, FVector(1000, 300, 5)));
	}
}

// ---- Bounce: the reversals ----

namespace
{
	struct FBounceCase
	{
		const char* Name;
		std::vector<int32> Draws; // the possession's two, then one per reversal
		int32 Frames;
		bool bStartsRight;
		std::vector<int32> TurnFrames; // the first frame of each new direction
	};

	void PrintTo(const FBounceCase& Case, std::ostream* Out) { *Out << Case.Name; }

	class EnemyAIBounceTest : public EnemyAITest, public ::testing::WithParamInterface<FBounceCase>
	{
	};
}

TEST_P(EnemyAIBounceTest, ReversesOnItsDrawnDelays)
{
	const FBounceCase& Case = GetParam();
	ForceDraws(Case.Draws);
	ForceRand({Sentinel});
	ABaseEnemySpaceShip* Ship = SpawnShip(ABounceEnemyAI::StaticClass(), FVector(2000, 0, 5));
	ASSERT_NE(PilotOf(Ship), nullptr);

	bool bRight = Case.bStartsRight;
	size_t NextTurn = 0;
	for (int32 FrameIndex = 1; FrameIndex <= Case.Frames; ++FrameIndex)
	{
		if (NextTurn < Case.TurnFrames.size() && Case.TurnFrames[NextTurn] == FrameIndex)
		{
			bRight = !bRight;
			++NextTurn;
		}
		const FVector Before = Ship->GetActorLocation();
		Tick(1);
		const FVector Expected(Before.X - 4.5f, bRight ? Before.Y + 9.0f : Before.Y - 9.0f, 5.0f);
		ASSERT_TRUE(IsAt(Ship, Expected)) << "frame " << FrameIndex;
	}
	EXPECT_EQ(FMath::NumForcedRandResultsPending(), 1) << "one draw per reversal";
}

INSTANTIATE_TEST_SUITE_P(EnemyAI, EnemyAIBounceTest,
	::testing::Values(
		// A first delay of 0 arms nothing: no reversal for the whole possession.
		FBounceCase{"ZeroFirstDelayNeverReverses", {0, 16384}, 300, true, {}},
		// Five seconds exactly, then a drawn 0 ends the reversals.
		FBounceCase{"ZeroLaterDelayEndsTheReversals", {32767, 0, 0}, 300, false, {51}},
		// Five seconds, then twenty.
		FBounceCase{"FiveThenTwentySeconds", {32767, 16384, 32767, 32767}, 260, true, {51, 251}}),
	[](const ::testing::TestParamInfo<FBounceCase>& Info) { return std::string(Info.param.Name); });

// ---- Shift: phases and the shot cooldown ----

namespace
{
	// From a possession at frame 0: advancing in frames 1-30, sliding 31-45, advancing 46-75,
	// sliding 76-90, advancing 91-120, sliding 121-135, advancing from 136.
	bool IsSlideFrame(int32 FrameIndex)
	{
		const int32 InCycle = (FrameIndex - 1) % 45;
		return InCycle >= 30;
	}

	struct FShiftShotCase
	{
		const char* Name;
		float ShotDelay;
		std::vector<int32> Frames; // shots in the first 140 frames
	};

	void PrintTo(const FShiftShotCase& Case, std::ostream* Out) { *Out << Case.Name; }

	class EnemyAIShiftShotTest : public EnemyAITest, public ::testing::WithParamInterface<FShiftShotCase>
	{
	};
}

TEST_F(EnemyAITest, ShiftAlternatesAdvancingAndSlidingOnFreshDirections)
{
	// Right, left, right; the initial direction is never used.
	ForceRand({16384, 0, 32767, Sentinel});
	ABaseEnemySpaceShip* Ship = SpawnShip(AShiftEnemyAI::StaticClass(), FVector(1000, 0, 5));
	ASSERT_NE(PilotOf(Ship), nullptr);
	const float SlideSign[] = {1.0f, -1.0f, 1.0f};
	for (int32 FrameIndex = 1; FrameIndex <= 140; ++FrameIndex)
	{
		const FVector Before = Ship->GetActorLocation();
		Tick(1);
		const FVector Expected = IsSlideFrame(FrameIndex)
			? FVector(Before.X, Before.Y + SlideSign[(FrameIndex - 1) / 45] * 9.0f, 5.0f)
			: FVector(Before.X - 4.5f, Before.Y, 5.0f);
		ASSERT_TRUE(IsAt(Ship, Expected)) << "frame " << FrameIndex;
	}
	EXPECT_TRUE(IsAt(Ship, FVector(1000 - 4.5f * 95, 135, 5)));
	EXPECT_EQ(FMath::NumForcedRandResultsPending(), 1) << "one draw per slide";
}

TEST_P(EnemyAIShiftShotTest, FiresOnlyWhileSlidingAtMostOncePerCooldown)
{
	const FShiftShotCase& Case = GetParam();
	ForceRand({16384, 16384, 16384});
	ABaseEnemySpaceShip* Ship = SpawnShip(MakePilotClass(AShiftEnemyAI::StaticClass(), Case.ShotDelay), FVector(1000, 0, 5));
	ASSERT_NE(PilotOf(Ship), nullptr);
	EXPECT_EQ(ActiveTimers(), 1) << "only the phase timer";

	std::vector<FVector> Locations{Ship->GetActorLocation()};
	for (int32 FrameIndex = 1; FrameIndex <= 140; ++FrameIndex)
	{
		Tick(1);
		Locations.push_back(Ship->GetActorLocation());
	}
	EXPECT_EQ(ShotFrames(), Case.Frames);
	for (const FShot& Shot : Shots)
	{
		// Fired before the frame's move: from where the ship stood after the frame before.
		const FVector& Stood = Locations[Shot.Frame - 1];
		EXPECT_TRUE(Shot.Location.X == Stood.X && Shot.Location.Y == Stood.Y && Shot.Location.Z == Stood.Z)
			<< "shot of frame " << Shot.Frame << " from " << Describe(Shot.Location) << ", ship stood at " << Describe(Stood);
	}
	if (Case.ShotDelay <= 0.0f)
	{
		EXPECT_EQ(ActiveTimers(), 1) << "no cooldown was armed";
	}
}

INSTANTIATE_TEST_SUITE_P(EnemyAI, EnemyAIShiftShotTest,
	::testing::Values(
		// The default: three shots per slide, none while advancing though the gate is open.
		FShiftShotCase{"HalfASecond", 0.5f, {31, 36, 41, 76, 81, 86, 121, 126, 131}},
		// A cooldown that ends while advancing lets the next slide fire on its first frame.
		FShiftShotCase{"TwoSeconds", 2.0f, {31, 76, 121}},
		// A cooldown runs on across the phases and into the next slide.
		FShiftShotCase{"FiveSeconds", 5.0f, {31, 81, 131}},
		// No cooldown is armed, so the gate never opens again.
		FShiftShotCase{"Zero", 0.0f, {31}},
		FShiftShotCase{"Negative", -1.0f, {31}}),
	[](const ::testing::TestParamInfo<FShiftShotCase>& Info) { return std::string(Info.param.Name); });

TEST_F(EnemyAITest, ShiftPossessedWhileSlidingSlidesThreeSecondsFromThere)
{
	ForceRand({16384, 16384});
	ABaseEnemySpaceShip* Ship = SpawnShip(AShiftEnemyAI::StaticClass(), FVector(1000, 0, 5));
	AAIController* Pilot = PilotOf(Ship);
	ASSERT_NE(Pilot, nullptr);
	Tick(35);
	Pilot->Possess(Ship);
	for (int32 FrameIndex = 36; FrameIndex <= 70; ++FrameIndex)
	{
		const FVector Before = Ship->GetActorLocation();
		Tick(1);
		const FVector Expected = FrameIndex <= 65 ? FVector(Before.X, Before.Y + 9.0f, 5.0f) : FVector(Before.X - 4.5f, Before.Y, 5.0f);
		ASSERT_TRUE(IsAt(Ship, Expected)) << "frame " << FrameIndex;
	}
	// The cooldown is not touched by the possession.
	EXPECT_EQ(ShotFrames(), (std::vector<int32>{31, 36, 41, 46, 51, 56, 61}));
}

TEST_F(EnemyAITest, ShiftPhasesGoOnWithoutAShip)
{
	ForceRand({16384, 16384, 16384});
	ABaseEnemySpaceShip* Ship = SpawnShip(AShiftEnemyAI::StaticClass(), FVector(1000, 0, 5));
	AAIController* Pilot = PilotOf(Ship);
	ASSERT_NE(Pilot, nullptr);
	Tick(10);
	Pilot->UnPossess();
	// Let go for three seconds: the first slide begins at frame 31 without the ship.
	Tick(30);
	// Taken back at frame 40, mid-slide: the slide now lasts three seconds from here, and its
	// first frame with the ship fires.
	Pilot->Possess(Ship);
	for (int32 FrameIndex = 41; FrameIndex <= 75; ++FrameIndex)
	{
		const FVector Before = Ship->GetActorLocation();
		Tick(1);
		const FVector Expected = FrameIndex <= 70 ? FVector(Before.X, Before.Y + 9.0f, 5.0f) : FVector(Before.X - 4.5f, Before.Y, 5.0f);
		ASSERT_TRUE(IsAt(Ship, Expected)) << "frame " << FrameIndex;
	}
	EXPECT_EQ(ShotFrames(), (std::vector<int32>{41, 46, 51, 56, 61, 66}));
}

// ---- Zigzag: the band and its centre lane ----

namespace
{
	struct FStrafeCase
	{
		const char* Name;
		int32 StrafeDraw;
		int32 SideDraw;
		float ExpectedStrafe;
		bool bExpectedRight;
	};

	void PrintTo(const FStrafeCase& Case, std::ostream* Out) { *Out << Case.Name; }

	class EnemyAIZigZagDrawTest : public EnemyAITest, public ::testing::WithParamInterface<FStrafeCase>
	{
	};
}

TEST_P(EnemyAIZigZagDrawTest, PossessionDrawsTheBandAndTheSide)
{
	const FStrafeCase& Case = GetParam();
	ForceRand({Case.StrafeDraw, Case.SideDraw, Sentinel});
	ABaseEnemySpaceShip* Ship = SpawnShip(AZigZagEnemyAI::StaticClass(), FVector(100, 50, 5));
	AZigZagEnemyAI* Pilot = Cast<AZigZagEnemyAI>(PilotOf(Ship));
	ASSERT_NE(Pilot, nullptr);
	EXPECT_EQ(Pilot->StrafeValue, Case.ExpectedStrafe);
	EXPECT_EQ(Pilot->MovingRight, Case.bExpectedRight);
	EXPECT_EQ(Pilot->OriginalY, 0.0f) << "taken at the first frame, not at the possession";
	EXPECT_EQ(FMath::NumForcedRandResultsPending(), 1);
	EXPECT_EQ(GetProperty<FFloatProperty>(Pilot, TEXT("StrafeValue")), Case.ExpectedStrafe);
	EXPECT_EQ(GetProperty<FBoolProperty>(Pilot, TEXT("MovingRight")), Case.bExpectedRight);
}

INSTANTIATE_TEST_SUITE_P(EnemyAI, EnemyAIZigZagDrawTest,
	::testing::Values(
		FStrafeCase{"BottomGivesFiveAndLeft", 0, 0, 5.0f, false},
		FStrafeCase{"TopGivesTwoHundredAndRight", 32767, 32767, 200.0f, true},
		FStrafeCase{"LastLeft", 16383, 16383, 16383.0f * (1.0f / 32767.0f) * 195.0f + 5.0f, false},
		FStrafeCase{"FirstRight", 16384, 16384, 16384.0f * (1.0f / 32767.0f) * 195.0f + 5.0f, true}),
	[](const ::testing::TestParamInfo<FStrafeCase>& Info) { return std::string(Info.param.Name); });

TEST_F(EnemyAITest, ZigZagTakesItsCentreLaneAtTheFirstFrameAndKeepsIt)
{
	ForceRand({0, 16384});
	ABaseEnemySpaceShip* Ship = SpawnShip(AZigZagEnemyAI::StaticClass(), FVector(1000, 50, 5));
	AZigZagEnemyAI* Pilot = Cast<AZigZagEnemyAI>(PilotOf(Ship));
	ASSERT_NE(Pilot, nullptr);
	Tick(1);
	EXPECT_EQ(Pilot->OriginalY, 50.0f);
	Tick(20);
	EXPECT_EQ(Pilot->OriginalY, 50.0f);
	// Within one step of the band of 5 either side.
	EXPECT_GE(Ship->GetActorLocation().Y, 45.0f - 4.5f);
	EXPECT_LE(Ship->GetActorLocation().Y, 55.0f + 4.5f);

	// Another ship far off the band: the centre lane stays, and the new ship heads for it.
	ABaseEnemySpaceShip* Other = SpawnShip(nullptr, FVector(1000, -300, 5));
	ForceRand({0, 0});
	Pilot->Possess(Other);
	EXPECT_EQ(Pilot->OriginalY, 50.0f);
	Tick(1);
	EXPECT_TRUE(IsAt(Other, FVector(995.5f, -295.5f, 5)));
	EXPECT_EQ(Pilot->OriginalY, 50.0f);
}

TEST_F(EnemyAITest, ZigZagStartingOnZeroTakesItsCentreLaneAStepLater)
{
	ForceRand({0, 16384});
	ABaseEnemySpaceShip* Ship = SpawnShip(AZigZagEnemyAI::StaticClass(), FVector(1000, 0, 5));
	AZigZagEnemyAI* Pilot = Cast<AZigZagEnemyAI>(PilotOf(Ship));
	ASSERT_NE(Pilot, nullptr);
	Tick(1);
	EXPECT_EQ(Pilot->OriginalY, 0.0f);
	EXPECT_TRUE(IsAt(Ship, FVector(995.5f, 4.5f, 5)));
	Tick(1);
	EXPECT_EQ(Pilot->OriginalY, 4.5f);
	EXPECT_TRUE(IsAt(Ship, FVector(991, 9, 5)));
	// The band is now 5 either side of 4.5: the turn comes after passing 9.5.
	Tick(1);
	EXPECT_TRUE(IsAt(Ship, FVector(986.5f, 13.5f, 5)));
	Tick(1);
	EXPECT_TRUE(IsAt(Ship, FVector(982, 9, 5)));
}

TEST_F(EnemyAITest, ZigZagWithAContentCentreLaneHeadsBackIntoItsBand)
{
	struct FCase
	{
		float StartY;
		int32 SideDraw;
		float FirstY;
	};
	// Below the band it turns right whatever the draw, above it turns left.
	for (const FCase& Case : {FCase{0.0f, 0, 4.5f}, FCase{300.0f, 32767, 295.5f}})
	{
		SCOPED_TRACE(Case.StartY);
		UClass* PilotClass = MakePilotClass(AZigZagEnemyAI::StaticClass());
		SetClassDefault<FFloatProperty>(PilotClass, TEXT("OriginalY"), 100.0f);
		ForceRand({0, Case.SideDraw});
		ABaseEnemySpaceShip* Ship = SpawnShip(PilotClass, FVector(1000, Case.StartY, 5));
		AZigZagEnemyAI* Pilot = Cast<AZigZagEnemyAI>(PilotOf(Ship));
		ASSERT_NE(Pilot, nullptr);
		Tick(1);
		EXPECT_TRUE(IsAt(Ship, FVector(995.5f, Case.FirstY, 5)));
		Tick(100);
		EXPECT_EQ(Pilot->OriginalY, 100.0f);
		EXPECT_GE(Ship->GetActorLocation().Y, 95.0f - 4.5f);
		EXPECT_LE(Ship->GetActorLocation().Y, 105.0f + 4.5f);
		Ship->Destroy();
	}
}
