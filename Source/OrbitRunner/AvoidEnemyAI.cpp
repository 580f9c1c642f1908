// Avoid pilot: fast advance, lane avoidance, fire on the shot timer.
#include "AvoidEnemyAI.h"
#include "BaseEnemySpaceShip.h"
#include "OrbitRandom.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"

namespace
{
	// Half-width of the player's lane; its edges count as inside.
	constexpr float LaneHalfWidth = 2.0f;
}

void AAvoidEnemyAI::Possess(APawn* InPawn)
{
	Super::Possess(InPawn);
	ControlledShip = Cast<ABaseEnemySpaceShip>(GetPawn());

	// Taken only here: a player who arrives later is not seen until the next possession.
	UWorld* World = GetWorld();
	APlayerController* PlayerController = World ? World->GetFirstPlayerController() : nullptr;
	PlayerPawn = PlayerController ? PlayerController->GetPawn() : nullptr;

	ArmShotTimer();
}

void AAvoidEnemyAI::UnPossess()
{
	Super::UnPossess();
	ControlledShip = nullptr;
	PlayerPawn = nullptr;
}

void AAvoidEnemyAI::Tick(float DeltaSeconds)
{
	if (!ControlledShip)
	{
		return;
	}

	const FVector Location = ControlledShip->GetActorLocation();
	const float Step = DeltaSeconds * ControlledShip->GetMoveSpeed();
	const float NewX = Location.X - (Step + Step);

	// Without a player there is no lane to avoid, and the ship holds still.
	APawn* Player = PlayerPawn.Get();
	if (!Player)
	{
		return;
	}

	const float PlayerY = Player->GetActorLocation().Y;
	float NewY;
	if (Location.Y > PlayerY + LaneHalfWidth)
	{
		NewY = Location.Y + Step * 0.5f;
	}
	else if (Location.Y < PlayerY - LaneHalfWidth)
	{
		NewY = Location.Y - Step * 0.5f;
	}
	else
	{
		NewY = FOrbitRandom::CoinFlip() ? Location.Y + (Step + Step) : Location.Y - (Step + Step);
	}

	ControlledShip->SetActorLocation(FVector(NewX, NewY, Location.Z), false, nullptr, ETeleportType::None);
}

void AAvoidEnemyAI::ShootAndRearm()
{
	if (!ControlledShip)
	{
		return;
	}

	ControlledShip->Shoot();
	ArmShotTimer();
}

void AAvoidEnemyAI::ArmShotTimer()
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimer(ShootTimerHandle, this, &AAvoidEnemyAI::ShootAndRearm, ShotDelay, false, -1.0f);
	}
}
