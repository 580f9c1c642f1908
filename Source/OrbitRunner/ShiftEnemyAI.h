// An enemy pilot that alternates 3 seconds of advancing with 1.5 seconds of sliding sideways,
// and fires only while it slides, at most once per ShotDelay.
#pragma once

#include "CoreMinimal.h"
#include "AIController.h"
#include "TimerManager.h"
#include "ShiftEnemyAI.generated.h"

class ABaseEnemySpaceShip;

UCLASS()
class ORBITRUNNER_API AShiftEnemyAI : public AAIController
{
	GENERATED_BODY()

public:
	virtual void Tick(float DeltaSeconds) override;
	virtual void Possess(APawn* InPawn) override;
	virtual void UnPossess() override;

	// The phase timer's callback: ends the current phase and starts the other.
	void SwitchPhase();

	// The cooldown's callback: allows the next shot.
	void EnableShot();

private:
	// Cleared by UnPossess, which the engine runs before a possessed ship goes.
	ABaseEnemySpaceShip* ControlledShip = nullptr;

	FTimerHandle ShotCooldownHandle;
	FTimerHandle PhaseTimerHandle;

public:
	// Cooldown after a shot; shorter than the other pilots' shot interval because this one
	// fires only while it slides.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float ShotDelay = 0.5f;

private:
	bool bAdvancing = true;

	// Drawn again at the start of every sliding phase.
	bool bShiftRight = true;

	// Kept across phases, so a cooldown that ends while advancing fires at the next slide's start.
	bool bCanShoot = true;
};
