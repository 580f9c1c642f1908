// Zigzag pilot: lane capture, the turning lines and fire on the shot timer.
#include "ZigZagEnemyAI.h"
#include "BaseEnemySpaceShip.h"
#include "OrbitRandom.h"
#include "Engine/World.h"

namespace
{
	// The turning lines lie 5 to 200 units either side of the centre lane.
	constexpr float MinStrafe = 5.0f;
	constexpr float StrafeWidth = 195.0f;
}

void AZigZagEnemyAI::Possess(APawn* InPawn)
{
	Super::Possess(InPawn);
	ControlledShip = Cast<ABaseEnemySpaceShip>(GetPawn());

	// The centre lane is left alone, so a second possession keeps the one captured before.
	StrafeValue = FOrbitRandom::Uniform() * StrafeWidth + MinStrafe;
	MovingRight = FOrbitRandom::CoinFlip();

	ArmShotTimer();
}

void AZigZagEnemyAI::UnPossess()
{
	Super::UnPossess();
	ControlledShip = nullptr;
}

void AZigZagEnemyAI::Tick(float DeltaSeconds)
{
	if (!ControlledShip)
	{
		return;
	}

	const FVector Location = ControlledShip->GetActorLocation();
	if (OriginalY == 0.0f)
	{
		OriginalY = Location.Y;
	}

	const float Step = DeltaSeconds * ControlledShip->GetMoveSpeed();

	// Tested before the move, so the ship may overshoot a line by up to one step.
	if (Location.Y >= OriginalY + StrafeValue)
	{
		MovingRight = false;
	}
	else if (Location.Y <= OriginalY - StrafeValue)
	{
		MovingRight = true;
	}

	const float NewY = MovingRight ? Location.Y + Step : Location.Y - Step;
	ControlledShip->SetActorLocation(FVector(Location.X - Step, NewY, Location.Z), false, nullptr, ETeleportType::None);
}

void AZigZagEnemyAI::ShootAndRearm()
{
	if (!ControlledShip)
	{
		return;
	}

	ControlledShip->Shoot();
	ArmShotTimer();
}

void AZigZagEnemyAI::ArmShotTimer()
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimer(ShootTimerHandle, this, &AZigZagEnemyAI::ShootAndRearm, ShotDelay, false, -1.0f);
	}
}
