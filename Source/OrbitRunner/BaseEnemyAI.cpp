// Base enemy pilot: possession, the straight advance and the shot cycle.
#include "BaseEnemyAI.h"
#include "BaseEnemySpaceShip.h"
#include "Engine/World.h"

void ABaseEnemyAI::Possess(APawn* InPawn)
{
	Super::Possess(InPawn);
	// Read back from the controller: the base may have refused the pawn.
	ControlledShip = Cast<ABaseEnemySpaceShip>(GetPawn());

	// Armed even without a ship; the first expiry then ends the cycle.
	ArmShotTimer();
}

void ABaseEnemyAI::UnPossess()
{
	Super::UnPossess();
	ControlledShip = nullptr;
}

void ABaseEnemyAI::Tick(float DeltaSeconds)
{
	// The base tick would turn the ship towards a focal point; these ships only slide.
	if (!ControlledShip)
	{
		return;
	}

	const FVector Location = ControlledShip->GetActorLocation();
	const float Step = DeltaSeconds * ControlledShip->GetMoveSpeed();
	ControlledShip->SetActorLocation(FVector(Location.X - Step, Location.Y, Location.Z), false, nullptr, ETeleportType::None);
}

void ABaseEnemyAI::ShootAndRearm()
{
	if (!ControlledShip)
	{
		return;
	}

	ControlledShip->Shoot();
	ArmShotTimer();
}

void ABaseEnemyAI::ArmShotTimer()
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimer(ShootTimerHandle, this, &ABaseEnemyAI::ShootAndRearm, ShotDelay, false, -1.0f);
	}
}
