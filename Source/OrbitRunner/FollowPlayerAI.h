// An enemy pilot that advances towards -X and closes in on the player's lane along Y.
#pragma once

#include "CoreMinimal.h"
#include "AIController.h"
#include "TimerManager.h"
#include "FollowPlayerAI.generated.h"

class ABaseEnemySpaceShip;

UCLASS()
class ORBITRUNNER_API AFollowPlayerAI : public AAIController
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

	// The player's pawn as it was at possession; reads as none once it is destroyed.
	TWeakObjectPtr<APawn> PlayerPawn;

	FTimerHandle ShootTimerHandle;

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float ShotDelay = 3.0f;
};
