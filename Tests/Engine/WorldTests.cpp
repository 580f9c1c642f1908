// UWorld: the order of a frame, the player controllers, the game mode's start of play and the
// timer manager a world uses.
#include "EngineTestWorld.h"

#include "Engine/GameInstance.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"
#include "TestClasses/TestActor.h"
#include "TestClasses/TestPawn.h"
#include "UObject/GarbageCollection.h"

using WorldTest = FEngineTestWorld;

TEST_F(WorldTest, ControllersTickFirstThenActorsInSpawnOrderThenTimers)
{
	World->BeginPlay();
	ATestPawn* Pawn = Spawn<ATestPawn>();
	Pawn->Tag = FName(TEXT("P"));
	ATestActor* Actor = Spawn<ATestActor>();
	Actor->Tag = FName(TEXT("A"));
	// Made outside the actor's constructor, so it has to be registered by hand before it can tick.
	UTestTickComponent* Ticker = NewObject<UTestTickComponent>(Actor);
	Ticker->RegisterComponent();
	// Spawned last, ticks first.
	ATestController* Controller = Spawn<ATestController>();
	Controller->Possess(Pawn);
	FTimerHandle Handle;
	// Half a frame, so the timer falls due within the single frame ticked below.
	World->GetTimerManager().SetTimer(Handle, Actor, &ATestActor::OnTimerA, FrameTime * 0.5f);

	// Drops the entries from spawning and possession, leaving only the frame itself to compare.
	Log().clear();
	TickFrames(1);
	EXPECT_EQ(Log(), (std::vector<std::string>{ "Tick:Controller", "Tick:P", "Tick:A", "TickComponent", "TimerA:A" }));
}

TEST_F(WorldTest, NothingTicksBeforePlayBegins)
{
	ATestActor* Actor = Spawn<ATestActor>();
	TickFrames(2);
	EXPECT_EQ(Actor->TickCount, 0);
	World->BeginPlay();
	TickFrames(2);
	EXPECT_EQ(Actor->TickCount, 2);
	// World time counts all four frames, including the two before play began, although the actor
	// ticked in only two.
	EXPECT_FLOAT_EQ(World->GetTimeSeconds(), 4 * FrameTime);
}

TEST_F(WorldTest, ActorDestroyedByATimerIsFreedInTheSameFrame)
{
	World->BeginPlay();
	ATestActor* Actor = Spawn<ATestActor>();
	FTimerHandle Handle;
	// A delay of half a frame makes the timer fire in the one frame ticked next, so destruction
	// and collection both have to happen there.
	World->GetTimerManager().SetTimer(Handle, FTimerDelegate::CreateLambda([Actor]() { Actor->Destroy(); }), FrameTime * 0.5f);
	TickFrames(1);
	EXPECT_EQ(World->GetActors().Num(), 0) << "garbage collection runs after the timers";
	// A lower bound, because objects belonging to the actor, such as its box, may be collected
	// along with it.
	EXPECT_GE(GetNumObjectsCollectedLastTime(), 1);
}

TEST_F(WorldTest, FirstPlayerControllerIsNoneWhenEmptyOrGone)
{
	EXPECT_EQ(World->GetFirstPlayerController(), nullptr);
	APlayerController* First = Spawn<APlayerController>();
	APlayerController* Second = Spawn<APlayerController>();
	EXPECT_EQ(World->GetFirstPlayerController(), First);
	EXPECT_EQ(World->GetNumPlayerControllers(), 2);
	// The destroyed controller keeps its place at the front of the list. Until the frame ends the
	// getter gives null there and does not move on to Second.
	First->Destroy();
	EXPECT_EQ(World->GetFirstPlayerController(), nullptr) << "its first entry is gone";
	TickFrames(1);
	EXPECT_EQ(World->GetFirstPlayerController(), Second) << "the list loses dead entries at the end of the frame";
}

TEST_F(WorldTest, GameModeSpawnsThePlayerAtAPlayerStartAndPossessesItBeforeBeginPlay)
{
	// Location and yaw both differ from the defaults, so a pawn placed at the origin would fail
	// the checks below.
	APlayerStart* Start = World->SpawnActor<APlayerStart>(APlayerStart::StaticClass(), FVector(100.f, -50.f, 0.f), FRotator(0.f, 180.f, 0.f));
	AGameModeBase* GameMode = World->SetGameMode(AGameModeBase::StaticClass());
	ASSERT_NE(GameMode, nullptr);
	// Has to be set before World->BeginPlay(), which is when the player and its pawn are spawned.
	GameMode->DefaultPawnClass = ATestPawn::StaticClass();
	Log().clear();

	World->BeginPlay();
	APlayerController* Player = World->GetFirstPlayerController();
	ASSERT_NE(Player, nullptr);
	ATestPawn* Pawn = Cast<ATestPawn>(Player->GetPawn());
	ASSERT_NE(Pawn, nullptr);
	EXPECT_EQ(Pawn->GetActorLocation(), Start->GetActorLocation());
	EXPECT_EQ(Pawn->GetActorRotation(), FRotator(0.f, 180.f, 0.f));
	EXPECT_EQ(Pawn->GetController(), Player);
	EXPECT_TRUE(Pawn->IsPlayerControlled());
	// The tags read "None" because the pawn is spawned inside BeginPlay, where the test cannot set
	// its Tag. The order is the point: possession, then input setup, then the pawn's own
	// BeginPlay.
	EXPECT_EQ(Log(), (std::vector<std::string>{ "PossessedBy:None", "SetupPlayerInputComponent:None", "BeginPlay:None" }));
}

TEST_F(WorldTest, GameModeWithoutAPlayerStartUsesTheOrigin)
{
	AGameModeBase* GameMode = World->SetGameMode(AGameModeBase::StaticClass());
	GameMode->DefaultPawnClass = ATestPawn::StaticClass();
	World->BeginPlay();
	APlayerController* Player = World->GetFirstPlayerController();
	ASSERT_NE(Player, nullptr);
	ASSERT_NE(Player->GetPawn(), nullptr);
	// No APlayerStart was spawned in this test, so the pawn must still appear, at the zero vector.
	EXPECT_EQ(Player->GetPawn()->GetActorLocation(), FVector::ZeroVector);
}

TEST_F(WorldTest, TimerManagerIsTheGameInstancesWhenThereIsOne)
{
	// Created without a game instance, so it needs a timer manager of its own, distinct from the
	// instance's.
	UWorld* Alone = UWorld::CreateWorld();
	UGameInstance* Instance = NewObject<UGameInstance>();
	UWorld* Owned = UWorld::CreateWorld(FName(TEXT("Owned")), Instance);
	EXPECT_EQ(&Owned->GetTimerManager(), &Instance->GetTimerManager());
	EXPECT_NE(&Alone->GetTimerManager(), &Instance->GetTimerManager());
	EXPECT_EQ(Owned->GetGameInstance(), Instance);
	// These worlds were made by the test, not the fixture, so it destroys them itself. The
	// instance is marked after the world that uses it is gone, and the collection leaves nothing
	// for later tests.
	Alone->DestroyWorld();
	Owned->DestroyWorld();
	Instance->MarkAsGarbage();
	CollectGarbage();
}
