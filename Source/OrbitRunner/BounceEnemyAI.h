// An enemy pilot that slides diagonally, two units sideways for each unit forward, and
// reverses its sideways sense at random intervals.
#pragma once

#include "CoreMinimal.h"
#include "AIController.h"
#include "TimerManager.h"
#include "BounceEnemyAI.generated.h"

class ABaseEnemySpaceShip;

UCLASS()
class ORBITRUNNER_API ABounceEnemyAI : public AAIController
{
	GENERATED_BODY()

public:
	virtual void Tick(float DeltaSeconds) override;
	virtual void Possess(APawn* InPawn) override;
	virtual void UnPossess() override;

	// The shot timer's callback: fires and re-arms while a ship is held.
	void ShootAndRearm();

	// The direction timer's callback: reverses and arms the next reversal, ship or not.
	void FlipDirection();

private:
	void ArmShotTimer();

	// Cleared by UnPossess, which the engine runs before a possessed ship goes.
	ABaseEnemySpaceShip* ControlledShip = nullptr;

	FTimerHandle ShootTimerHandle;
	FTimerHandle DirectionTimerHandle;

	// Sideways sense: true is +Y. Drawn again by every possession before it is ever used.
	bool bBounceRight = true;

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float ShotDelay = 3.0f;
};
