// Follow pilot: advance, steer into the player's lane, fire on the shot timer.
#include "FollowPlayerAI.h"
#include "BaseEnemySpaceShip.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"

namespace
{
	// Half-width of the player's lane: inside it (edges included) the ship keeps its Y.
	constexpr float LaneHalfWidth = 2.0f;
}

void AFollowPlayerAI::Possess(APawn* InPawn)
{
	Super::Possess(InPawn);
	ControlledShip = Cast<ABaseEnemySpaceShip>(GetPawn());

	UWorld* World = GetWorld();
	APlayerController* PlayerController = World ? World->GetFirstPlayerController() : nullptr;
	PlayerPawn = PlayerController ? PlayerController->GetPawn() : nullptr;

	ArmShotTimer();
}

void AFollowPlayerAI::UnPossess()
{
	Super::UnPossess();
	ControlledShip = nullptr;
	PlayerPawn = nullptr;
}

void AFollowPlayerAI::Tick(float DeltaSeconds)
{
	if (!ControlledShip)
	{
		return;
	}

	const FVector Location = ControlledShip->GetActorLocation();
	const float Step = DeltaSeconds * ControlledShip->GetMoveSpeed();

	// With nobody to follow the ship waits where it is, not even advancing.
	APawn* Player = PlayerPawn.Get();
	if (!Player)
	{
		return;
	}

	const float PlayerY = Player->GetActorLocation().Y;
	float NewY = Location.Y;
	if (Location.Y > PlayerY + LaneHalfWidth)
	{
		NewY = Location.Y - Step;
	}
	else if (Location.Y < PlayerY - LaneHalfWidth)
	{
		NewY = Location.Y + Step;
	}

	ControlledShip->SetActorLocation(FVector(Location.X - Step, NewY, Location.Z), false, nullptr, ETeleportType::None);
}

void AFollowPlayerAI::ShootAndRearm()
{
	if (!ControlledShip)
	{
		return;
	}

	ControlledShip->Shoot();
	ArmShotTimer();
}

void AFollowPlayerAI::ArmShotTimer()
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimer(ShootTimerHandle, this, &AFollowPlayerAI::ShootAndRearm, ShotDelay, false, -1.0f);
	}
}
