// AActor: transform through the root, and destruction.
#include "EngineTestWorld.h"

#include "Components/SceneComponent.h"
#include "GameFramework/PlayerController.h"
#include "TestClasses/TestActor.h"
#include "TestClasses/TestPawn.h"
#include "UObject/GarbageCollection.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include <algorithm>

using ActorTest = FEngineTestWorld;

namespace
{
	// Returns the position of the first entry equal to Entry, or -1 when there is none. For a log
	// of "UnPossess", "EndPlay:P" the two entries give 0 and 1. Since -1 is less than any real
	// position, check for it before comparing two results.
	int32 IndexOf(const std::vector<std::string>& Log, const std::string& Entry)
	{
		const auto It = std::find(Log.begin(), Log.end(), Entry);
		return It == Log.end() ? -1 : static_cast<int32>(It - Log.begin());
	}
}

TEST_F(ActorTest, LocationRotationAndForwardComeFromTheRoot)
{
	ATestActor* Actor = Spawn<ATestActor>();
	const FRotator Rotation(0.f, 90.f, 0.f);
	Actor->SetActorLocation(FVector(1.f, 2.f, 3.f));
	Actor->SetActorRotation(Rotation);
	EXPECT_EQ(Actor->GetActorLocation(), FVector(1.f, 2.f, 3.f));
	EXPECT_EQ(Actor->GetRootComponent()->GetComponentLocation(), FVector(1.f, 2.f, 3.f));
	EXPECT_EQ(Actor->GetActorRotation(), Rotation) << "a rotation set as a rotator reads back as that rotator";
	// A yaw of 90 degrees turns the forward axis from +X to +Y. The tolerance is there because the
	// cosine of 90 degrees does not come out as exactly zero in floats.
	EXPECT_TRUE(Actor->GetActorForwardVector().Equals(FVector(0.f, 1.f, 0.f), 1e-5f));
}

TEST_F(ActorTest, WithoutARootEverythingReadsAsZero)
{
	ATestBareActor* Actor = Spawn<ATestBareActor>();
	ASSERT_EQ(Actor->GetRootComponent(), nullptr);
	// With no root to hold a transform, the setters report failure and the getters fall back to
	// defaults. Forward is then +X, the direction of a zero rotation, not a zero vector.
	EXPECT_FALSE(Actor->SetActorLocation(FVector(5.f, 5.f, 5.f)));
	EXPECT_FALSE(Actor->SetActorRotation(FRotator(0.f, 45.f, 0.f)));
	EXPECT_EQ(Actor->GetActorLocation(), FVector::ZeroVector);
	EXPECT_EQ(Actor->GetActorRotation(), FRotator::ZeroRotator);
	EXPECT_EQ(Actor->GetActorForwardVector(), FVector(1.f, 0.f, 0.f));
}

TEST_F(ActorTest, DestroyIsSynchronousOnceAndFreesAtTheEndOfTheFrame)
{
	World->BeginPlay();
	ATestActor* Actor = Spawn<ATestActor>();
	Actor->Tag = FName(TEXT("A"));
	TWeakObjectPtr<ATestActor> Weak(Actor);
	TWeakObjectPtr<UBoxComponent> WeakBox(Actor->Box);
	// Drops whatever spawning logged, so the exact comparison below sees only what destruction
	// adds.
	Log().clear();

	EXPECT_TRUE(Actor->Destroy());
	EXPECT_TRUE(Actor->IsActorBeingDestroyed());
	EXPECT_TRUE(Actor->IsPendingKillPending());
	EXPECT_FALSE(Actor->Box->IsRegistered());
	EXPECT_FALSE(Weak.IsValid()) << "a destroyed actor reads as gone at once";
	EXPECT_FALSE(WeakBox.IsValid());
	EXPECT_TRUE(Actor->Destroy()) << "a second destroy does nothing";
	Actor->K2_DestroyActor();
	// The exact match covers the order as well as the count: the two repeated destroy calls add no
	// entries.
	EXPECT_EQ(Log(), (std::vector<std::string>{ "Destroyed:A", "EndPlay:A" }));

	// Still in the list (not ticked) until the frame ends; then gone and freed.
	EXPECT_EQ(World->GetActors().Num(), 1);
	// Actor must not be dereferenced after this frame, which frees it; the checks below use only
	// the weak pointer, the world and the log.
	TickFrames(1);
	EXPECT_EQ(World->GetActors().Num(), 0);
	EXPECT_GE(GetNumObjectsCollectedLastTime(), 2) << "the actor and its box";
	// Passing true also accepts an object that is merely pending kill, so null here means it is
	// really gone, which IsValid alone would not show.
	EXPECT_EQ(Weak.Get(true), nullptr);
	EXPECT_EQ(std::count(Log().begin(), Log().end(), std::string("Tick:A")), 0);
}

TEST_F(ActorTest, PawnsControllerUnpossessesFirstAndAnAIControllerGoesWithIt)
{
	World->BeginPlay();
	ATestPawn* Pawn = Spawn<ATestPawn>();
	Pawn->Tag = FName(TEXT("P"));
	ATestController* Controller = Spawn<ATestController>();
	Controller->Possess(Pawn);
	ASSERT_EQ(Pawn->GetController(), Controller);
	Log().clear();

	Pawn->Destroy();
	EXPECT_EQ(Controller->GetPawn(), nullptr);
	EXPECT_EQ(Pawn->GetController(), nullptr);
	EXPECT_TRUE(Controller->IsActorBeingDestroyed()) << "a controller without a player goes with its pawn";
	const int32 UnPossess = IndexOf(Log(), "UnPossess");
	const int32 PawnEndPlay = IndexOf(Log(), "EndPlay:P");
	// Without these guards a missing "UnPossess" would give -1 and still pass the order check.
	ASSERT_GE(UnPossess, 0);
	ASSERT_GE(PawnEndPlay, 0);
	EXPECT_LT(UnPossess, PawnEndPlay);
	TickFrames(1);
	EXPECT_EQ(World->GetActors().Num(), 0);
}

TEST_F(ActorTest, PlayerControllerStaysWhenItsPawnIsDestroyed)
{
	World->BeginPlay();
	ATestPawn* Pawn = Spawn<ATestPawn>();
	APlayerController* Player = Spawn<APlayerController>();
	Player->Possess(Pawn);
	ASSERT_NE(Pawn->InputComponent, nullptr);
	Pawn->Destroy();
	EXPECT_EQ(Player->GetPawn(), nullptr);
	EXPECT_FALSE(Player->IsActorBeingDestroyed());
	TickFrames(1);
	// The controller is still registered with the world after the frame in which its pawn goes.
	EXPECT_EQ(World->GetFirstPlayerController(), Player);
}

TEST_F(ActorTest, DestroyingAControllerReleasesItsPawn)
{
	ATestPawn* Pawn = Spawn<ATestPawn>();
	ATestController* Controller = Spawn<ATestController>();
	Controller->Possess(Pawn);
	Controller->Destroy();
	EXPECT_EQ(Pawn->GetController(), nullptr);
	TickFrames(1);
	// Checked again after the frame, so the pawn keeps no stale pointer once the controller has
	// gone.
	EXPECT_EQ(Pawn->GetController(), nullptr);
	EXPECT_FALSE(Pawn->IsActorBeingDestroyed());
}

TEST_F(ActorTest, MovementInputAccumulatesUntilConsumed)
{
	ATestPawn* Pawn = Spawn<ATestPawn>();
	Pawn->AddMovementInput(FVector(0.f, 1.f, 0.f), 0.5f);
	Pawn->AddMovementInput(FVector(1.f, 0.f, 0.f), -1.f);
	// The scaled inputs add up: 0.5 x (0, 1, 0) plus -1 x (1, 0, 0) is (-1, 0.5, 0). Reading the
	// pending sum leaves it in place; consuming returns it and resets it to zero.
	EXPECT_EQ(Pawn->GetPendingMovementInputVector(), FVector(-1.f, 0.5f, 0.f));
	EXPECT_EQ(Pawn->ConsumeMovementInputVector(), FVector(-1.f, 0.5f, 0.f));
	EXPECT_EQ(Pawn->GetPendingMovementInputVector(), FVector::ZeroVector);
}
