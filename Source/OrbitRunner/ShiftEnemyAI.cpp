// Shift pilot: the two phases, the slide's shots and their cooldown.
#include "ShiftEnemyAI.h"
#include "BaseEnemySpaceShip.h"
#include "OrbitRandom.h"
#include "Engine/World.h"

namespace
{
	constexpr float AdvancePhaseLength = 3.0f;
	constexpr float ShiftPhaseLength = 1.5f;
}

void AShiftEnemyAI::Possess(APawn* InPawn)
{
	Super::Possess(InPawn);
	ControlledShip = Cast<ABaseEnemySpaceShip>(GetPawn());

	// Whatever the phase, it now lasts 3 seconds from here; the flags keep their values.
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimer(PhaseTimerHandle, this, &AShiftEnemyAI::SwitchPhase, AdvancePhaseLength, false, -1.0f);
	}
}

void AShiftEnemyAI::UnPossess()
{
	Super::UnPossess();
	ControlledShip = nullptr;
}

void AShiftEnemyAI::SwitchPhase()
{
	float NextPhaseLength;
	if (bAdvancing)
	{
		bAdvancing = false;
		bShiftRight = FOrbitRandom::CoinFlip();
		NextPhaseLength = ShiftPhaseLength;
	}
	else
	{
		bAdvancing = true;
		NextPhaseLength = AdvancePhaseLength;
	}

	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimer(PhaseTimerHandle, this, &AShiftEnemyAI::SwitchPhase, NextPhaseLength, false, -1.0f);
	}
}

void AShiftEnemyAI::EnableShot()
{
	bCanShoot = true;
}

void AShiftEnemyAI::Tick(float DeltaSeconds)
{
	if (!ControlledShip)
	{
		return;
	}

	const FVector Location = ControlledShip->GetActorLocation();
	const float Step = DeltaSeconds * ControlledShip->GetMoveSpeed();

	FVector NewLocation;
	if (bAdvancing)
	{
		NewLocation = FVector(Location.X - Step, Location.Y, Location.Z);
	}
	else
	{
		const float Sideways = Step + Step;
		NewLocation = FVector(Location.X, bShiftRight ? Location.Y + Sideways : Location.Y - Sideways, Location.Z);

		// Fired before the move, so the bullet leaves from where the ship stood this tick.
		if (bCanShoot)
		{
			ControlledShip->Shoot();
			bCanShoot = false;
			if (UWorld* World = GetWorld())
			{
				World->GetTimerManager().SetTimer(ShotCooldownHandle, this, &AShiftEnemyAI::EnableShot, ShotDelay, false, -1.0f);
			}
		}
	}

	// The shot may have cost the ship (content can destroy it in Shoot), which unpossesses it.
	if (ControlledShip)
	{
		ControlledShip->SetActorLocation(NewLocation, false, nullptr, ETeleportType::None);
	}
}
