// An enemy pilot that advances towards -X while swinging along Y between two turning lines,
// StrafeValue either side of the lane it started in.
#pragma once

#include "CoreMinimal.h"
#include "AIController.h"
#include "TimerManager.h"
#include "ZigZagEnemyAI.generated.h"

class ABaseEnemySpaceShip;

UCLASS()
class ORBITRUNNER_API AZigZagEnemyAI : public AAIController
{
	GENERATED_BODY()

public:
	virtual void Tick(float DeltaSeconds) override;
	virtual void Possess(APawn* InPawn) override;
	virtual void UnPossess() override;

	// The shot timer's callback: fires and re-arms while a ship is held.
	void ShootAndRearm();

private:
	void ArmShotTimer();

	// Cleared by UnPossess, which the engine runs before a possessed ship goes.
	ABaseEnemySpaceShip* ControlledShip = nullptr;

	FTimerHandle ShootTimerHandle;

public:
	// Distance of each turning line from the centre lane; drawn by every possession.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float StrafeValue = 0.0f;

	// The centre lane. Exactly 0 means not yet captured: the first tick with a ship takes its Y.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float OriginalY = 0.0f;

	// Sideways sense, true is +Y; drawn by every possession.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool MovingRight = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float ShotDelay = 3.0f;
};
