// The plainest enemy pilot: straight towards -X at the ship's speed, one shot every ShotDelay.
#pragma once

#include "CoreMinimal.h"
#include "AIController.h"
#include "TimerManager.h"
#include "BaseEnemyAI.generated.h"

class ABaseEnemySpaceShip;

UCLASS()
class ORBITRUNNER_API ABaseEnemyAI : public AAIController
{
	GENERATED_BODY()

public:
	virtual void Tick(float DeltaSeconds) override;
	virtual void Possess(APawn* InPawn) override;
	virtual void UnPossess() override;

	// The shot timer's callback: fires and re-arms while a ship is held, so the cycle ends by
	// itself once the controller lets its ship go.
	void ShootAndRearm();

private:
	void ArmShotTimer();

	// Cleared by UnPossess, which the engine runs before a possessed ship goes, so it never
	// outlives its ship.
	ABaseEnemySpaceShip* ControlledShip = nullptr;

	FTimerHandle ShootTimerHandle;

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float ShotDelay = 3.0f;
};
