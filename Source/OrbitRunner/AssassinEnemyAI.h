// An enemy pilot that dives at where the player was when it took the ship, then holds there.
// It never fires: the ship itself is the weapon.
#pragma once

#include "CoreMinimal.h"
#include "AIController.h"
#include "AssassinEnemyAI.generated.h"

class ABaseEnemySpaceShip;

UCLASS()
class ORBITRUNNER_API AAssassinEnemyAI : public AAIController
{
	GENERATED_BODY()

public:
	virtual void Tick(float DeltaSeconds) override;
	virtual void Possess(APawn* InPawn) override;
	virtual void UnPossess() override;

private:
	// Cleared by UnPossess, which the engine runs before a possessed ship goes.
	ABaseEnemySpaceShip* ControlledShip = nullptr;

	// Taken once per possession; kept when there is no player to aim at.
	FVector StrikeLocation = FVector(0.0f, 0.0f, 0.0f);
};
