// AAIController: possession, automatic possession of spawned pawns, and its own tick.
#include "EngineTestWorld.h"

#include "AIController.h"
#include "TestClasses/TestPawn.h"

using AIControllerTest = FEngineTestWorld;

TEST_F(AIControllerTest, PossessAndUnPossess)
{
	// The yaw of 45 differs from the default zero rotation, so the control rotation check below
	// passes only if Possess copies the pawn's facing.
	ATestPawn* Pawn = World->SpawnActor<ATestPawn>(ATestPawn::StaticClass(), FVector::ZeroVector, FRotator(0.f, 45.f, 0.f));
	AAIController* Controller = Spawn<AAIController>();
	Controller->Possess(Pawn);
	EXPECT_EQ(Controller->GetPawn(), Pawn);
	EXPECT_EQ(Pawn->GetController(), Controller);
	EXPECT_EQ(Controller->GetControlRotation(), FRotator(0.f, 45.f, 0.f)) << "starts facing as the pawn does";
	EXPECT_FALSE(Pawn->IsPlayerControlled());

	// A second controller takes the pawn away from the first.
	AAIController* Other = Spawn<AAIController>();
	Other->Possess(Pawn);
	EXPECT_EQ(Controller->GetPawn(), nullptr);
	EXPECT_EQ(Pawn->GetController(), Other);

	Other->UnPossess();
	EXPECT_EQ(Other->GetPawn(), nullptr);
	EXPECT_EQ(Pawn->GetController(), nullptr);
}

TEST_F(AIControllerTest, SpawnedPawnGetsItsAIControllerAndTakesItAlongWhenDestroyed)
{
	// Play begins before the spawn, so the controller made for the pawn can be expected to have
	// begun play too.
	World->BeginPlay();
	ATestPawn::NextAutoPossessAI = EAutoPossessAI::PlacedInWorldOrSpawned;
	ATestPawn::NextAIControllerClass = AAIController::StaticClass();
	ATestPawn* Pawn = Spawn<ATestPawn>();
	// The statics are put back before the first assertion can leave the test; otherwise pawns
	// spawned by later tests would get AI controllers as well.
	ATestPawn::NextAutoPossessAI = EAutoPossessAI::Disabled;
	ATestPawn::NextAIControllerClass = nullptr;

	AAIController* Controller = Cast<AAIController>(Pawn->GetController());
	ASSERT_NE(Controller, nullptr);
	EXPECT_TRUE(Controller->HasActorBegunPlay());
	Pawn->Destroy();
	EXPECT_EQ(Controller->GetPawn(), nullptr);
	EXPECT_TRUE(Controller->IsActorBeingDestroyed());
}

TEST_F(AIControllerTest, TickTurnsTheControlRotationToTheFocalPoint)
{
	World->BeginPlay();
	ATestPawn* Pawn = Spawn<ATestPawn>();
	AAIController* Controller = Spawn<AAIController>();
	Controller->Possess(Pawn);
	// Seen from the origin, (0, 100, 100) lies at yaw 90 and, rising 100 over a distance of 100,
	// at pitch 45.
	Controller->SetFocalPoint(FVector(0.f, 100.f, 100.f));
	TickFrames(1);
	EXPECT_TRUE(Controller->GetControlRotation().Equals(FRotator(45.f, 90.f, 0.f), 1e-3f));

	Controller->ClearFocus();
	// From here the old focal point would lie at yaw -90, so a focus that outlived ClearFocus
	// would turn the controller and show.
	Pawn->SetActorLocation(FVector(0.f, 200.f, 0.f));
	TickFrames(1);
	EXPECT_TRUE(Controller->GetControlRotation().Equals(FRotator(45.f, 90.f, 0.f), 1e-3f)) << "no focus, no turn";
	Controller->UnPossess();
	EXPECT_FALSE(Controller->HasFocalPoint());
}
