// The enemy spawner in a test world: its patrol points, the patrol with its exact arrival, the
// spawn gate and its cooldown, and the random re-pick of speed and class.
#include "OrbitTestWorld.h"
#include "OrbitTestActors.h"
#include "OrbitTestTiming.h"

#include "BaseEnemySpaceShip.h"
#include "EnemySpawner.h"
#include "PaperSpriteComponent.h"
#include "PlayerSpaceShip.h"

#include <ostream>
#include <string>
#include <vector>

namespace
{
	const TCHAR* const NoClassWarning = TEXT("SpawnActor failed because no class was specified");

	struct FSpawnRecord
	{
		double Time = 0.0;
		ABaseEnemySpaceShip* Ship = nullptr;
	};

	class EnemySpawnerTest : public FOrbitTestWorld
	{
	protected:
		void SetUp() override
		{
			FOrbitTestWorld::SetUp();
			FrameTime = 0.25f;
			StartPlay();
		}

		// A ship class with no pilot, so nothing moves it and nothing draws from the generator
		// when it arrives; every ship of it is recorded at its begin-play.
		UClass* MakeShipClass()
		{
			UClass* Class = MakeEnemyClass(nullptr);
			OverrideEvent(Class, TEXT("ReceiveBeginPlay"), [this](UObject* Self) {
				Spawned.push_back(FSpawnRecord{Now(), CastChecked<ABaseEnemySpaceShip>(Self)});
			});
			return Class;
		}

		UClass* MakeSpawnerClass() { return MakeContentClass(AEnemySpawner::StaticClass(), TEXT("TestSpawner")); }

		// The spawner draws its first re-pick delay inside the spawn, so forced results must be
		// in place before this is called. A first draw of 0 keeps the content's class and speed
		// for good.
		AEnemySpawner* SpawnSpawner(UClass* Class = AEnemySpawner::StaticClass(), const FVector& Location = FVector(10.0f, 100.0f, 30.0f),
			const FRotator& Rotation = FRotator::ZeroRotator)
		{
			return Spawn<AEnemySpawner>(Class, Location, Rotation);
		}

		// The patrol points, read through reflection as content reads them.
		static TArray<FVector>* Targets(AEnemySpawner* Spawner)
		{
			const FArrayProperty* Property =
				CastField<FArrayProperty>(AEnemySpawner::StaticClass()->FindPropertyByName(FName(TEXT("TargetsOfMovement"))));
			EXPECT_NE(Property, nullptr);
			return Property ? Property->ContainerPtrToValuePtr<TArray<FVector>>(Spawner) : nullptr;
		}

		int32 LiveShips() const
		{
			int32 Count = 0;
			for (AActor* Actor : World->GetActors())
			{
				Count += Actor->IsA<ABaseEnemySpaceShip>() && !Actor->IsActorBeingDestroyed() ? 1 : 0;
			}
			return Count;
		}

		std::vector<double> SpawnTimes() const
		{
			std::vector<double> Times;
			for (const FSpawnRecord& Record : Spawned)
			{
				Times.push_back(Record.Time);
			}
			return Times;
		}

		std::vector<FSpawnRecord> Spawned;
	};

	void ExpectVector(const FVector& Actual, const FVector& Expected, const char* What)
	{
		EXPECT_EQ(Actual.X, Expected.X) << What;
		EXPECT_EQ(Actual.Y, Expected.Y) << What;
		EXPECT_EQ(Actual.Z, Expected.Z) << What;
	}
}

// ---- Construction ----

TEST_F(EnemySpawnerTest, ConstructorGivesARootAndASpriteRolledFlat)
{
	ForceRand({0});
	AEnemySpawner* Spawner = SpawnSpawner();
	ASSERT_NE(Spawner, nullptr);
	EXPECT_TRUE(Spawner->PrimaryActorTick.bCanEverTick);
	EXPECT_EQ(Spawner->Speed, 200.0f);
	EXPECT_EQ(Spawner->MovementRange, 1280.0f);
	EXPECT_EQ(Spawner->TargetOfMovement, 0);
	EXPECT_EQ(Spawner->ActorToSpawn.Get(), nullptr);
	EXPECT_EQ(Spawner->ActorList.Num(), 0);

	USceneComponent* Root = Spawner->GetRootComponent();
	ASSERT_NE(Root, nullptr);
	EXPECT_EQ(Root->GetClass(), USceneComponent::StaticClass());
	EXPECT_EQ(std::string(*Root->GetName()), "SpaceshipBase");

	UPaperSpriteComponent* Sprite = Spawner->FindComponentByClass<UPaperSpriteComponent>();
	ASSERT_NE(Sprite, nullptr);
	EXPECT_EQ(std::string(*Sprite->GetName()), "SpaceShipSprite");
	EXPECT_EQ(Sprite->GetAttachParent(), Root);
	// The roll, not the pitch or the yaw, lays the side-on art flat.
	EXPECT_EQ(Sprite->RelativeRotation.Pitch, 0.0f);
	EXPECT_EQ(Sprite->RelativeRotation.Yaw, 0.0f);
	EXPECT_EQ(Sprite->RelativeRotation.Roll, -90.0f);
	EXPECT_NE(Cast<UPaperSpriteComponent>(GetProperty<FObjectProperty>(Spawner, TEXT("Sprite"))), nullptr);
}

namespace
{
	struct FPatrolPointsCase
	{
		const char* Name;
		float MovementRange;
		// Content that stored points of its own: the construction replaces them.
		bool bContentStoresPoints;
		FVector Expected0;
		FVector Expected1;
	};

	// Failures name the case rather than dumping its bytes.
	void PrintTo(const FPatrolPointsCase& Case, std::ostream* Out) { *Out << Case.Name; }

	class EnemySpawnerPatrolPointsTest : public EnemySpawnerTest, public ::testing::WithParamInterface<FPatrolPointsCase>
	{
	};
}

TEST_P(EnemySpawnerPatrolPointsTest, ConstructionPutsTwoPointsAlongYAroundTheSpawner)
{
	const FPatrolPointsCase& Case = GetParam();
	UClass* Class = MakeSpawnerClass();
	SetClassDefault<FFloatProperty>(Class, TEXT("MovementRange"), Case.MovementRange);
	if (Case.bContentStoresPoints)
	{
		FProperty* Property = FindContentDefaultProperty(Class, NAME_None, FName(TEXT("TargetsOfMovement")));
		ASSERT_NE(Property, nullptr);
		ASSERT_TRUE(Class->AddDefaultOverride(NAME_None, Property, [](void* Value) {
			TArray<FVector>& Points = *static_cast<TArray<FVector>*>(Value);
			Points.Add(FVector(1.0f, 2.0f, 3.0f));
			Points.Add(FVector(4.0f, 5.0f, 6.0f));
			Points.Add(FVector(7.0f, 8.0f, 9.0f));
		}));
	}
	ForceRand({0});
	AEnemySpawner* Spawner = SpawnSpawner(Class, FVector(10.0f, 100.0f, 30.0f));
	ASSERT_NE(Spawner, nullptr);
	TArray<FVector>* Points = Targets(Spawner);
	ASSERT_NE(Points, nullptr);
	ASSERT_EQ(Points->Num(), 2);
	ExpectVector((*Points)[0], Case.Expected0, "point 0");
	ExpectVector((*Points)[1], Case.Expected1, "point 1");
}

INSTANTIATE_TEST_SUITE_P(EnemySpawner, EnemySpawnerPatrolPointsTest,
	::testing::Values(
		FPatrolPointsCase{"DefaultRange", 1280.0f, false, FVector(10.0f, 740.0f, 30.0f), FVector(10.0f, -540.0f, 30.0f)},
		FPatrolPointsCase{"OddRangeHalvesExactly", 3.0f, false, FVector(10.0f, 101.5f, 30.0f), FVector(10.0f, 98.5f, 30.0f)},
		FPatrolPointsCase{"ZeroRangeGivesTheLocationTwice", 0.0f, false, FVector(10.0f, 100.0f, 30.0f), FVector(10.0f, 100.0f, 30.0f)},
		FPatrolPointsCase{"NegativeRangeSwapsTheSides", -200.0f, false, FVector(10.0f, 0.0f, 30.0f), FVector(10.0f, 200.0f, 30.0f)},
		FPatrolPointsCase{"ContentPointsAreReplaced", 1280.0f, true, FVector(10.0f, 740.0f, 30.0f), FVector(10.0f, -540.0f, 30.0f)}),
	[](const ::testing::TestParamInfo<FPatrolPointsCase>& Info) { return std::string(Info.param.Name); });

TEST_F(EnemySpawnerTest, EachConstructionRebuildsFromTheCurrentLocationAndKeepsTheIndex)
{
	ForceRand({0});
	AEnemySpawner* Spawner = SpawnSpawner();
	Spawner->TargetOfMovement = 1;
	Spawner->SetActorLocation(FVector(-20.0f, 500.0f, 7.0f));
	// The transform handed in plays no part: the actor's own location does.
	Spawner->OnConstruction(FTransform(FVector(9999.0f, 9999.0f, 9999.0f)));
	TArray<FVector>* Points = Targets(Spawner);
	ASSERT_NE(Points, nullptr);
	ASSERT_EQ(Points->Num(), 2);
	ExpectVector((*Points)[0], FVector(-20.0f, 1140.0f, 7.0f), "point 0");
	ExpectVector((*Points)[1], FVector(-20.0f, -140.0f, 7.0f), "point 1");
	EXPECT_EQ(Spawner->TargetOfMovement, 1);
}

// ---- Begin-play and the re-pick chain ----

TEST_F(EnemySpawnerTest, BeginPlayArmsTheFirstRepickWithItsOnlyDraw)
{
	UClass* First = MakeShipClass();
	UClass* Second = MakeShipClass();
	UClass* Class = MakeSpawnerClass();
	SetClassDefault<FClassProperty>(Class, TEXT("ActorToSpawn"), First);
	int32 PendingAtContentBeginPlay = -1;
	OverrideEvent(Class, TEXT("ReceiveBeginPlay"), [&PendingAtContentBeginPlay](UObject*) {
		PendingAtContentBeginPlay = FMath::NumForcedRandResultsPending();
	});

	// 5 s to the first re-pick, which draws speed 500.015..., the top entry, and a delay of 0.
	ForceRand({32767, 16384, 32767, 0, 7, 7});
	AEnemySpawner* Spawner = SpawnSpawner(Class);
	ASSERT_NE(Spawner, nullptr);
	// The content's begin-play runs first, then the one draw of the delay.
	EXPECT_EQ(PendingAtContentBeginPlay, 6);
	EXPECT_EQ(FMath::NumForcedRandResultsPending(), 5);
	Spawner->ActorList.Add(First);
	Spawner->ActorList.Add(Second);

	Tick(19);
	EXPECT_EQ(Now(), 4.75);
	EXPECT_EQ(Spawner->Speed, 200.0f);
	EXPECT_EQ(Spawner->ActorToSpawn.Get(), First);
	EXPECT_EQ(FMath::NumForcedRandResultsPending(), 5);

	Tick(1);
	EXPECT_EQ(Spawner->Speed, 500.015259f);
	// The top result gives u = 1 and so an index of 2 of 2: the last entry is taken.
	EXPECT_EQ(Spawner->ActorToSpawn.Get(), Second);
	EXPECT_EQ(FMath::NumForcedRandResultsPending(), 2);

	// The delay of 0 ended the chain.
	Tick(100);
	EXPECT_EQ(Spawner->Speed, 500.015259f);
	EXPECT_EQ(FMath::NumForcedRandResultsPending(), 2);
}

TEST_F(EnemySpawnerTest, DelayOfZeroAtBeginPlayMeansNoRepickEver)
{
	FLogCapture Quiet(true);
	UClass* Ship = MakeShipClass();
	ForceRand({0, 32767, 32767, 32767});
	AEnemySpawner* Spawner = SpawnSpawner();
	Spawner->ActorList.Add(Ship);
	Tick(200);
	EXPECT_EQ(Spawner->Speed, 200.0f);
	EXPECT_EQ(Spawner->ActorToSpawn.Get(), nullptr);
	EXPECT_EQ(FMath::NumForcedRandResultsPending(), 3);
}

TEST_F(EnemySpawnerTest, RepickRearmsWithItsThirdDrawUntilADelayOfZero)
{
	FLogCapture Quiet(true);
	UClass* First = MakeShipClass();
	UClass* Second = MakeShipClass();
	// Re-pick at 5.0: speed, index 0, then a delay of 2.00003 s; re-pick at 7.25 (the first
	// frame past 7.00003): speed, the top entry, then a delay of 0.
	ForceRand({32767, 100, 0, 13107, 200, 32767, 0});
	AEnemySpawner* Spawner = SpawnSpawner();
	Spawner->ActorList.Add(First);
	Spawner->ActorList.Add(Second);

	Tick(20);
	EXPECT_EQ(Spawner->Speed, 3.05185103f);
	EXPECT_EQ(Spawner->ActorToSpawn.Get(), First);

	Tick(8);
	EXPECT_EQ(Now(), 7.0);
	EXPECT_EQ(Spawner->Speed, 3.05185103f);
	EXPECT_EQ(Spawner->ActorToSpawn.Get(), First);

	Tick(1);
	EXPECT_EQ(Spawner->Speed, 6.10370207f);
	EXPECT_EQ(Spawner->ActorToSpawn.Get(), Second);
	EXPECT_EQ(FMath::NumForcedRandResultsPending(), 0);

	// The chain has ended: the generator's own results can no longer change anything.
	Tick(200);
	EXPECT_EQ(Spawner->Speed, 6.10370207f);
	EXPECT_EQ(Spawner->ActorToSpawn.Get(), Second);
}

namespace
{
	struct FRepickCase
	{
		const char* Name;
		int32 SpeedResult;
		int32 PickResult;
		int32 ListSize;
		float ExpectedSpeed;
		// Into the list; -1 for the class the content set, kept.
		int32 ExpectedIndex;
	};

	void PrintTo(const FRepickCase& Case, std::ostream* Out) { *Out << Case.Name; }

	class EnemySpawnerRepickTest : public EnemySpawnerTest, public ::testing::WithParamInterface<FRepickCase>
	{
	};
}

TEST_P(EnemySpawnerRepickTest, DrawsTheSpeedThenTheClass)
{
	const FRepickCase& Case = GetParam();
	UClass* ContentClass = MakeShipClass();
	TArray<UClass*> Candidates;
	for (int32 Index = 0; Index < Case.ListSize; ++Index)
	{
		Candidates.Add(MakeShipClass());
	}

	// The first re-pick comes at exactly 5 s and ends the chain with its delay draw.
	ForceRand({32767, Case.SpeedResult, Case.PickResult, 0});
	AEnemySpawner* Spawner = SpawnSpawner();
	Spawner->ActorToSpawn = ContentClass;
	for (UClass* Candidate : Candidates)
	{
		Spawner->ActorList.Add(Candidate);
	}
	Tick(20);
	EXPECT_EQ(Spawner->Speed, Case.ExpectedSpeed);
	EXPECT_EQ(Spawner->ActorToSpawn.Get(), Case.ExpectedIndex < 0 ? ContentClass : Candidates[Case.ExpectedIndex]);
	EXPECT_EQ(FMath::NumForcedRandResultsPending(), 0);
}

INSTANTIATE_TEST_SUITE_P(EnemySpawner, EnemySpawnerRepickTest,
	::testing::Values(
		FRepickCase{"TopResultsGiveFullSpeedAndTheLastEntry", 32767, 32767, 3, 1000.0f, 2},
		FRepickCase{"BottomResultsGiveStandstillAndTheFirstEntry", 0, 0, 3, 0.0f, 0},
		FRepickCase{"SmallestStep", 1, 16384, 2, 0.0305185094f, 1},
		FRepickCase{"JustBelowHalfOfTwo", 12345, 16383, 2, 376.751007f, 0},
		FRepickCase{"JustBelowAThirdOfThree", 16383, 10922, 3, 499.984741f, 0},
		FRepickCase{"JustAboveAThirdOfThree", 16384, 10923, 3, 500.015259f, 1},
		FRepickCase{"TwoThirdsOfThree", 32766, 21845, 3, 999.969482f, 2},
		FRepickCase{"SingleEntryAtTheTop", 6554, 32767, 1, 200.018311f, 0},
		FRepickCase{"SevenEntriesSecondBucket", 3277, 4681, 7, 100.009155f, 1},
		FRepickCase{"SevenEntriesLastBucket", 19661, 28086, 7, 600.024414f, 6},
		FRepickCase{"EmptyListKeepsTheContentClass", 6554, 32767, 0, 200.018311f, -1}),
	[](const ::testing::TestParamInfo<FRepickCase>& Info) { return std::string(Info.param.Name); });

TEST_F(EnemySpawnerTest, ListEntryOfNoneLeavesNoClassAndEveryTickWarns)
{
	UClass* Ship = MakeShipClass();
	ForceRand({32767, 0, 0, 0});
	AEnemySpawner* Spawner = SpawnSpawner();
	Spawner->ActorToSpawn = Ship;
	Spawner->ActorList.Add(nullptr);
	Spawner->ActorList.Add(Ship);
	Tick(20);
	EXPECT_EQ(Spawner->ActorToSpawn.Get(), nullptr);
	const size_t ShipsBefore = Spawned.size();
	EXPECT_GT(ShipsBefore, 0u);

	FLogCapture Log(true);
	Tick(4);
	EXPECT_EQ(Log.CountLinesContaining(NoClassWarning), 4);
	EXPECT_EQ(Spawned.size(), ShipsBefore);
}

TEST_F(EnemySpawnerTest, EmptyListWithAContentClassKeepsSpawningItEverySecond)
{
	UClass* Ship = MakeShipClass();
	// Three re-picks about a second apart, then the chain ends.
	ForceRand({6554, 100, 32767, 6554, 200, 0, 6554, 300, 16384, 0});
	AEnemySpawner* Spawner = SpawnSpawner();
	Spawner->ActorToSpawn = Ship;
	Tick(40);
	EXPECT_EQ(FMath::NumForcedRandResultsPending(), 0);
	EXPECT_EQ(Spawner->Speed, 9.15555286f);
	EXPECT_EQ(Spawner->ActorToSpawn.Get(), Ship);
	EXPECT_EQ(SpawnTimes(), FirstTicksAtOrAfterEachCooldown(0.25, 1.0f, FrameTime, 10.0));
	for (const FSpawnRecord& Record : Spawned)
	{
		EXPECT_EQ(Record.Ship->GetClass(), Ship);
	}
}

// ---- The patrol ----

TEST_F(EnemySpawnerTest, PatrolsTowardsPointZeroFirstAndTurnsOnExactArrival)
{
	FLogCapture Quiet(true);
	ForceRand({0});
	AEnemySpawner* Spawner = SpawnSpawner();
	struct FCheckpoint
	{
		int32 Tick;
		float Y;
		int32 Index;
	};
	// 50 units a tick at the content speed of 200: point 0 (740) is 12 steps and 40 units
	// away, the way back to point 1 (-540) 25 steps and 30 units.
	const FCheckpoint Checkpoints[] = {
		{1, 150.0f, 0}, {12, 700.0f, 0}, {13, 740.0f, 1}, {14, 690.0f, 1}, {38, -510.0f, 1}, {39, -540.0f, 0}, {40, -490.0f, 0}};
	int32 Ticked = 0;
	for (const FCheckpoint& Checkpoint : Checkpoints)
	{
		Tick(Checkpoint.Tick - Ticked);
		Ticked = Checkpoint.Tick;
		SCOPED_TRACE(Checkpoint.Tick);
		ExpectVector(Spawner->GetActorLocation(), FVector(10.0f, Checkpoint.Y, 30.0f), "location");
		EXPECT_EQ(Spawner->TargetOfMovement, Checkpoint.Index);
	}
}

namespace
{
	struct FArrivalCase
	{
		const char* Name;
		float MovementRange;
		float Speed;
		int32 StartIndex;
		// Added to the Z of both points after the construction, as content could.
		float TargetZOffset;
		// Keep only the first point, as content that shortens the list could.
		bool bSinglePoint;
		std::vector<int32> IndexAfterEachTick;
		float FinalY;
	};

	void PrintTo(const FArrivalCase& Case, std::ostream* Out) { *Out << Case.Name; }

	class EnemySpawnerArrivalTest : public EnemySpawnerTest, public ::testing::WithParamInterface<FArrivalCase>
	{
	};
}

TEST_P(EnemySpawnerArrivalTest, IndexAdvancesOnlyOnExactArrival)
{
	FLogCapture Quiet(true);
	const FArrivalCase& Case = GetParam();
	UClass* Class = MakeSpawnerClass();
	SetClassDefault<FFloatProperty>(Class, TEXT("MovementRange"), Case.MovementRange);
	ForceRand({0});
	AEnemySpawner* Spawner = SpawnSpawner(Class);
	Spawner->Speed = Case.Speed;
	Spawner->TargetOfMovement = Case.StartIndex;
	TArray<FVector>* Points = Targets(Spawner);
	ASSERT_NE(Points, nullptr);
	for (FVector& Point : *Points)
	{
		Point.Z += Case.TargetZOffset;
	}
	if (Case.bSinglePoint)
	{
		Points->SetNum(1);
	}

	for (size_t Index = 0; Index < Case.IndexAfterEachTick.size(); ++Index)
	{
		Tick(1);
		EXPECT_EQ(Spawner->TargetOfMovement, Case.IndexAfterEachTick[Index]) << "tick " << Index + 1;
	}
	EXPECT_EQ(Spawner->GetActorLocation().X, 10.0f);
	EXPECT_EQ(Spawner->GetActorLocation().Y, Case.FinalY);
}

INSTANTIATE_TEST_SUITE_P(EnemySpawner, EnemySpawnerArrivalTest,
	::testing::Values(
		FArrivalCase{"ZeroRangeTurnsEveryTick", 0.0f, 200.0f, 0, 0.0f, false, {1, 0, 1, 0}, 100.0f},
		FArrivalCase{"ZeroRangeAtZeroSpeedStillArrives", 0.0f, 0.0f, 0, 0.0f, false, {1, 0, 1}, 100.0f},
		// Barely off in Z: no tolerance lets that count as arrived.
		FArrivalCase{"TargetAHairOffIsNeverReachedAtZeroSpeed", 0.0f, 0.0f, 0, 1e-5f, false, {0, 0, 0}, 100.0f},
		FArrivalCase{"ZeroSpeedStandsStill", 1280.0f, 0.0f, 0, 0.0f, false, {0, 0, 0}, 100.0f},
		FArrivalCase{"IndexPastTheEndSkipsThePatrol", 1280.0f, 200.0f, 2, 0.0f, false, {2, 2, 2}, 100.0f},
		FArrivalCase{"NegativeIndexSkipsThePatrol", 1280.0f, 200.0f, -1, 0.0f, false, {-1, -1, -1}, 100.0f},
		// 40 units to go at 50 a tick: there at once, and there it stays.
		FArrivalCase{"SinglePointIsReachedAndKept", 80.0f, 200.0f, 0, 0.0f, true, {0, 0, 0}, 140.0f}),
	[](const ::testing::TestParamInfo<FArrivalCase>& Info) { return std::string(Info.param.Name); });

TEST_F(EnemySpawnerTest, ContentTickRunsBeforeThePatrolStep)
{
	FLogCapture Quiet(true);
	UClass* Class = MakeSpawnerClass();
	OverrideEvent(Class, TEXT("ReceiveTick"), [](UObject* Self) { CastChecked<AEnemySpawner>(Self)->Speed = 0.0f; });
	ForceRand({0});
	AEnemySpawner* Spawner = SpawnSpawner(Class);
	Tick(3);
	ExpectVector(Spawner->GetActorLocation(), FVector(10.0f, 100.0f, 30.0f), "location");
}

// ---- The spawn step ----

TEST_F(EnemySpawnerTest, SpawnsAtItsLocationAfterThePatrolMoveTurnedLikeItsRoot)
{
	UClass* Ship = MakeShipClass();
	ForceRand({0});
	AEnemySpawner* Spawner = SpawnSpawner(AEnemySpawner::StaticClass(), FVector(10.0f, 100.0f, 30.0f), FRotator(0.0f, 30.0f, 0.0f));
	Spawner->ActorToSpawn = Ship;
	Tick(1);
	ASSERT_EQ(Spawned.size(), 1u);
	ABaseEnemySpaceShip* First = Spawned[0].Ship;
	EXPECT_EQ(First->GetClass(), Ship);
	// Its begin-play ran inside the spawn, before it was placed.
	EXPECT_EQ(Spawned[0].Time, 0.25);
	ExpectVector(First->GetActorLocation(), FVector(10.0f, 150.0f, 30.0f), "ship location");
	EXPECT_NEAR(First->GetActorRotation().Yaw, 30.0f, 1e-4f);
	EXPECT_NEAR(First->GetActorRotation().Pitch, 0.0f, 1e-4f);
	// The sprite's roll stays with the spawner.
	EXPECT_NEAR(First->GetActorRotation().Roll, 0.0f, 1e-4f);
}

TEST_F(EnemySpawnerTest, OneSpawnPerCooldownAndTheNextOnTheFirstTickAfterIt)
{
	UClass* Ship = MakeShipClass();
	for (float Frame : {0.25f, 0.3f})
	{
		SCOPED_TRACE(Frame);
		FrameTime = Frame;
		Spawned.clear();
		ForceRand({0});
		AEnemySpawner* Spawner = SpawnSpawner();
		Spawner->ActorToSpawn = Ship;
		const double Start = Now();
		Tick(20);
		std::vector<double> Relative;
		for (double Time : SpawnTimes())
		{
			Relative.push_back(Time - Start);
		}
		const std::vector<double> Expected = FirstTicksAtOrAfterEachCooldown(Frame, 1.0f, Frame, 20.0 * Frame + 1e-6);
		ASSERT_EQ(Relative.size(), Expected.size());
		for (size_t Index = 0; Index < Expected.size(); ++Index)
		{
			EXPECT_NEAR(Relative[Index], Expected[Index], 1e-9) << Index;
		}
		Spawner->Destroy();
	}
}

namespace
{
	struct FNoClassCase
	{
		const char* Name;
		UClass* (*Class)();
	};

	void PrintTo(const FNoClassCase& Case, std::ostream* Out) { *Out << Case.Name; }

	UClass* NoClass() { return nullptr; }
	UClass* NotAShipClass() { return ABlockerActor::StaticClass(); }
	UClass* PlayerShip() { return APlayerSpaceShip::StaticClass(); }

	class EnemySpawnerNoClassTest : public EnemySpawnerTest, public ::testing::WithParamInterface<FNoClassCase>
	{
	};
}

TEST_P(EnemySpawnerNoClassTest, EveryTickTriesAndFailsWithTheEngineWarning)
{
	UClass* Ship = MakeShipClass();
	ForceRand({0});
	AEnemySpawner* Spawner = SpawnSpawner();
	Spawner->ActorToSpawn = GetParam().Class();
	const int32 ActorsBefore = World->GetActors().Num();
	{
		FLogCapture Log(true);
		Tick(6);
		EXPECT_EQ(Log.CountLinesContaining(NoClassWarning), 6);
		EXPECT_EQ(Log.CountLinesContaining(TEXT("SpawnActor failed")), 6);
	}
	EXPECT_EQ(World->GetActors().Num(), ActorsBefore);

	// The failures never closed the gate: a usable class spawns on the very next tick.
	Spawner->ActorToSpawn = Ship;
	Tick(1);
	ASSERT_EQ(Spawned.size(), 1u);
	EXPECT_EQ(Spawned[0].Time, Now());
}

INSTANTIATE_TEST_SUITE_P(EnemySpawner, EnemySpawnerNoClassTest,
	::testing::Values(FNoClassCase{"None", &NoClass}, FNoClassCase{"NotAShip", &NotAShipClass},
		FNoClassCase{"PawnButNotAnEnemy", &PlayerShip}),
	[](const ::testing::TestParamInfo<FNoClassCase>& Info) { return std::string(Info.param.Name); });

TEST_F(EnemySpawnerTest, SpawnRefusedByTheEngineIsTriedAgainNextTick)
{
	// A ship that is destroyed during its own spawn comes back as none.
	int32 Attempts = 0;
	UClass* Ship = MakeEnemyClass(nullptr);
	OverrideEvent(Ship, TEXT("ReceiveBeginPlay"), [&Attempts](UObject* Self) {
		++Attempts;
		CastChecked<AActor>(Self)->Destroy();
	});
	ForceRand({0});
	AEnemySpawner* Spawner = SpawnSpawner();
	Spawner->ActorToSpawn = Ship;
	Tick(5);
	EXPECT_EQ(Attempts, 5);
	EXPECT_EQ(LiveShips(), 0);
}

TEST_F(EnemySpawnerTest, EmptyListAndNoClassNeverSpawn)
{
	// The chain runs on with the generator's own results; with nothing to draw from it can
	// never find a class.
	FLogCapture Log(true);
	AEnemySpawner* Spawner = SpawnSpawner();
	ASSERT_NE(Spawner, nullptr);
	Tick(80);
	EXPECT_EQ(Log.CountLinesContaining(NoClassWarning), 80);
	EXPECT_TRUE(Spawned.empty());
	EXPECT_EQ(Spawner->ActorToSpawn.Get(), nullptr);
}

TEST_F(EnemySpawnerTest, DestroyedSpawnerLeavesNoTimerBehindThatTouchesIt)
{
	UClass* Ship = MakeShipClass();
	// A re-pick due in 1 s and a spawn cooldown, both pending when the spawner goes.
	ForceRand({6554, 100, 0, 6554});
	AEnemySpawner* Spawner = SpawnSpawner();
	Spawner->ActorToSpawn = Ship;
	Spawner->ActorList.Add(Ship);
	Tick(1);
	ASSERT_EQ(Spawned.size(), 1u);
	TWeakObjectPtr<AEnemySpawner> Weak(Spawner);
	Spawner->Destroy();
	Tick(20);
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_EQ(Spawned.size(), 1u);
	// The re-pick never ran, so its draws are still waiting.
	EXPECT_EQ(FMath::NumForcedRandResultsPending(), 3);
}
