// Bounce pilot: diagonal slide, random reversals, fire on the shot timer.
#include "BounceEnemyAI.h"
#include "BaseEnemySpaceShip.h"
#include "OrbitRandom.h"
#include "Engine/World.h"

namespace
{
	// The first reversal comes sooner than the later ones.
	constexpr float MaxFirstReversalDelay = 5.0f;
	constexpr float MaxReversalDelay = 20.0f;
}

void ABounceEnemyAI::Possess(APawn* InPawn)
{
	Super::Possess(InPawn);
	ControlledShip = Cast<ABaseEnemySpaceShip>(GetPawn());

	ArmShotTimer();

	// The uniform value scaled, not a draw with maximum 5: the two round differently.
	const float FirstDelay = FOrbitRandom::Uniform() * MaxFirstReversalDelay;
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimer(DirectionTimerHandle, this, &ABounceEnemyAI::FlipDirection, FirstDelay, false, -1.0f);
	}

	bBounceRight = FOrbitRandom::CoinFlip();
}

void ABounceEnemyAI::UnPossess()
{
	Super::UnPossess();
	ControlledShip = nullptr;
}

void ABounceEnemyAI::FlipDirection()
{
	bBounceRight = !bBounceRight;

	// A drawn delay of 0 arms nothing, which ends the reversals.
	const float Delay = FOrbitRandom::Draw(MaxReversalDelay);
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimer(DirectionTimerHandle, this, &ABounceEnemyAI::FlipDirection, Delay, false, -1.0f);
	}
}

void ABounceEnemyAI::Tick(float DeltaSeconds)
{
	if (!ControlledShip)
	{
		return;
	}

	const FVector Location = ControlledShip->GetActorLocation();
	const float Step = DeltaSeconds * ControlledShip->GetMoveSpeed();
	const float NewY = bBounceRight ? Location.Y + (Step + Step) : Location.Y - (Step + Step);
	ControlledShip->SetActorLocation(FVector(Location.X - Step, NewY, Location.Z), false, nullptr, ETeleportType::None);
}

void ABounceEnemyAI::ShootAndRearm()
{
	if (!ControlledShip)
	{
		return;
	}

	ControlledShip->Shoot();
	ArmShotTimer();
}

void ABounceEnemyAI::ArmShotTimer()
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimer(ShootTimerHandle, this, &ABounceEnemyAI::ShootAndRearm, ShotDelay, false, -1.0f);
	}
}
