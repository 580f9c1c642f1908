// UWorld::SpawnActor: refused classes, and the steps that run inside the call in their order.
#include "EngineTestWorld.h"

#include "Logging/LogCapture.h"
#include "TestClasses/TestActor.h"
#include "TestClasses/TestPawn.h"
#include "UObject/ContentClass.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

using SpawnTest = FEngineTestWorld;

// Covers both the plain and the typed form of the call. Each one warns and returns null, which
// makes two lines.
TEST_F(SpawnTest, NoClassWarnsAndReturnsNone)
{
	FLogCapture Capture(true);
	EXPECT_EQ(World->SpawnActor(nullptr), nullptr);
	EXPECT_EQ(World->SpawnActor<ATestActor>(nullptr), nullptr);
	EXPECT_EQ(Capture.CountLinesContaining(TEXT("LogSpawn: Warning: SpawnActor failed because no class was specified")), 2);
	EXPECT_EQ(World->GetActors().Num(), 0);
}

TEST_F(SpawnTest, AbstractAndNonActorClassesAreRefused)
{
	FLogCapture Capture(true);
	EXPECT_EQ(World->SpawnActor(ATestAbstractActor::StaticClass()), nullptr);
	// A component class is a valid class but not an actor, so it must be refused at run time. No
	// actor may be left in the world by either attempt.
	EXPECT_EQ(World->SpawnActor(UBoxComponent::StaticClass()), nullptr);
	EXPECT_EQ(Capture.CountLinesContaining(TEXT("SpawnActor failed")), 2);
	EXPECT_EQ(World->GetActors().Num(), 0);
}

TEST_F(SpawnTest, StepsRunInsideTheCallInOrderOncePlayHasBegun)
{
	UClass* ContentActor = CreateContentClass(ATestActor::StaticClass(), FName(TEXT("SpawnOrderActor")), CreatePackage(TEXT("/Game/SpawnTests")));
	ASSERT_NE(ContentActor, nullptr);
	// The second argument names the object inside the class that gets the default: NAME_None is
	// the actor itself, while a name such as "Box" picks one of its components.
	ASSERT_TRUE(AddContentDefaultValue<FIntProperty>(ContentActor, NAME_None, FName(TEXT("Value")), 7));
	ASSERT_TRUE(AddContentDefaultValue<FNameProperty>(ContentActor, NAME_None, FName(TEXT("Tag")), FName(TEXT("A"))));

	World->BeginPlay();
	// Cleared right before the spawn, so the log holds just what the call itself writes.
	Log().clear();
	ATestActor* Actor = World->SpawnActor<ATestActor>(ContentActor);
	ASSERT_NE(Actor, nullptr);
	// Value is 1 in the constructor and 7 from OnConstruction on, so constructor code can't rely
	// on content defaults. The list is compared whole: an extra, missing or swapped step fails.
	EXPECT_EQ(Log(), (std::vector<std::string>{
		"Construct:Value=1",                         // the native constructor, before content defaults
		"OnConstruction:A:Value=7:Registered=1",    // content defaults applied, components registered
		"PostInitializeComponents:A",
		"BeginPlay:A",
	}));
	EXPECT_TRUE(Actor->HasActorBegunPlay());
	EXPECT_EQ(Actor->GetWorld(), World);
}

TEST_F(SpawnTest, BeforePlayBeginsBeginPlayWaitsForTheWorld)
{
	ATestActor* First = Spawn<ATestActor>();
	// The log names actors by their tag, so the tags must be set before play begins.
	First->Tag = FName(TEXT("First"));
	ATestActor* Second = Spawn<ATestActor>();
	Second->Tag = FName(TEXT("Second"));
	EXPECT_FALSE(First->HasActorBegunPlay());
	Log().clear();
	World->BeginPlay();
	// The world starts the waiting actors in the order in which they were spawned.
	EXPECT_EQ(Log(), (std::vector<std::string>{ "BeginPlay:First", "BeginPlay:Second" }));
}

TEST_F(SpawnTest, PawnIsPossessedBeforeItsBeginPlay)
{
	World->BeginPlay();
	// The controller class comes from the content, as the game's content does it.
	UClass* ContentPawn = CreateContentClass(ATestPawn::StaticClass(), FName(TEXT("AutoPossessedPawn")), CreatePackage(TEXT("/Game/SpawnTests")));
	ASSERT_NE(ContentPawn, nullptr);
	ASSERT_TRUE(AddContentDefaultValue<FClassProperty>(ContentPawn, NAME_None, FName(TEXT("AIControllerClass")), ATestController::StaticClass()));
	ASSERT_TRUE(AddContentDefaultValue<FNameProperty>(ContentPawn, NAME_None, FName(TEXT("Tag")), FName(TEXT("P"))));
	ATestPawn::NextAutoPossessAI = EAutoPossessAI::PlacedInWorldOrSpawned;

	Log().clear();
	ATestPawn* Pawn = World->SpawnActor<ATestPawn>(ContentPawn);
	// This static outlives the test. It is put back right after the spawn and before the
	// assertions, because a failed ASSERT leaves the test at once and would skip the reset.
	ATestPawn::NextAutoPossessAI = EAutoPossessAI::Disabled;
	ASSERT_NE(Pawn, nullptr);
	ASSERT_NE(Pawn->GetController(), nullptr);
	EXPECT_TRUE(Pawn->GetController()->IsA<ATestController>());
	EXPECT_EQ(Pawn->GetController()->GetPawn(), Pawn);
	// Possession is complete before BeginPlay, so a pawn's BeginPlay can already use its
	// controller.
	EXPECT_EQ(Log(), (std::vector<std::string>{ "PossessedBy:P", "Possess", "BeginPlay:P" }));
}

TEST_F(SpawnTest, AutoPossessionFollowsHowThePawnCameIntoTheWorld)
{
	struct FCase
	{
		EAutoPossessAI Mode;
		bool bPlaced;
		bool bExpectController;
	};
	// Each mode is tried for a spawned and for a placed pawn. A mode gives a controller only if it
	// covers the way the pawn arrived: Spawned, for example, does for the first and not for the
	// second.
	const FCase Cases[] = {
		{ EAutoPossessAI::Disabled, false, false },
		{ EAutoPossessAI::Disabled, true, false },
		{ EAutoPossessAI::PlacedInWorld, false, false },
		{ EAutoPossessAI::PlacedInWorld, true, true },
		{ EAutoPossessAI::Spawned, false, true },
		{ EAutoPossessAI::Spawned, true, false },
		{ EAutoPossessAI::PlacedInWorldOrSpawned, false, true },
		{ EAutoPossessAI::PlacedInWorldOrSpawned, true, true },
	};
	ATestPawn::NextAIControllerClass = ATestController::StaticClass();
	// The world hasn't begun play here, so possession must not wait for BeginPlay.
	for (const FCase& Case : Cases)
	{
		ATestPawn::NextAutoPossessAI = Case.Mode;
		FActorSpawnParameters Parameters;
		// This flag alone makes the spawn count as placed in the world.
		Parameters.bPlacedInWorld = Case.bPlaced;
		ATestPawn* Pawn = World->SpawnActor<ATestPawn>(ATestPawn::StaticClass(), Parameters);
		ASSERT_NE(Pawn, nullptr);
		EXPECT_EQ(Pawn->GetController() != nullptr, Case.bExpectController)
			<< "mode " << (int)Case.Mode << " placed " << Case.bPlaced;
	}
	// Both statics outlive the test, so they go back to the values that give later pawns no
	// controller.
	ATestPawn::NextAIControllerClass = nullptr;
	ATestPawn::NextAutoPossessAI = EAutoPossessAI::Disabled;
}

TEST_F(SpawnTest, LocationAndRotationPlaceTheRoot)
{
	const FVector Location(10.f, 20.f, 30.f);
	const FRotator Rotation(0.f, 90.f, 0.f);
	ATestActor* Actor = World->SpawnActor<ATestActor>(ATestActor::StaticClass(), Location, Rotation);
	ASSERT_NE(Actor, nullptr);
	// Compared exactly: the given transform must reach the root unchanged.
	EXPECT_EQ(Actor->GetActorLocation(), Location);
	EXPECT_EQ(Actor->GetActorRotation(), Rotation);
}

TEST_F(SpawnTest, ActorSpawnedDuringTheTickStepFirstTicksNextFrame)
{
	World->BeginPlay();
	ATestActor* Spawner = Spawn<ATestActor>();
	Spawner->Tag = FName(TEXT("Spawner"));
	UClass* TickingClass = CreateContentClass(ATestActor::StaticClass(), FName(TEXT("LateActor")), CreatePackage(TEXT("/Game/SpawnTests")));
	ASSERT_TRUE(AddContentDefaultValue<FNameProperty>(TickingClass, NAME_None, FName(TEXT("Tag")), FName(TEXT("Late"))));
	// Makes the spawner create the late actor from within its own tick, while the world is going
	// through its actors.
	Spawner->SpawnOnTick = TickingClass;

	Log().clear();
	TickFrames(1);
	// The new actor begins play in the frame of its spawn but isn't ticked in it. The world must
	// not pick up actors added during the tick step.
	EXPECT_EQ(std::count(Log().begin(), Log().end(), std::string("Tick:Late")), 0);
	EXPECT_EQ(std::count(Log().begin(), Log().end(), std::string("BeginPlay:Late")), 1);
	TickFrames(1);
	// The log isn't cleared between the frames, so this is the total over both: none in the first
	// and one in the second.
	EXPECT_EQ(std::count(Log().begin(), Log().end(), std::string("Tick:Late")), 1);
}

TEST_F(SpawnTest, ActorDestroyedDuringItsSpawnComesBackAsNone)
{
	ATestActor* Blocker = Spawn<ATestActor>();
	Blocker->Tag = FName(TEXT("Blocker"));
	// Makes the blocker's box overlap the new actor's, which gets the same profile from content
	// below.
	Blocker->Box->SetCollisionProfileName(FName(TEXT("OverlapAllDynamic")));

	UClass* Rammer = CreateContentClass(ATestActor::StaticClass(), FName(TEXT("SelfDestroyingActor")), CreatePackage(TEXT("/Game/SpawnTests")));
	ASSERT_NE(Rammer, nullptr);
	ASSERT_TRUE(AddContentDefaultValue<FBoolProperty>(Rammer, NAME_None, FName(TEXT("bDestroySelfOnOverlap")), true));
	// Given as a class default, the profile is already in place when the box is registered, so the
	// overlap can begin inside the spawn call.
	ASSERT_TRUE(AddContentDefaultValue<FNameProperty>(Rammer, FName(TEXT("Box")), FName(TEXT("CollisionProfileName")), FName(TEXT("OverlapAllDynamic"))));
	World->BeginPlay();
	// The new actor meets the blocker, and its own handler destroys it before the call returns.
	// Callers therefore have to check for null even when the class is valid.
	EXPECT_EQ(World->SpawnActor(Rammer), nullptr);
	EXPECT_EQ(Blocker->BeginOverlapCount, 0) << "no begin for an overlap whose other side is gone";
	// An end without a begin would be just as wrong, so both counters must stay at 0.
	EXPECT_EQ(Blocker->EndOverlapCount, 0);
}
