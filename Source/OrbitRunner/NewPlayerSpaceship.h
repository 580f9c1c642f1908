// A player ship built as a sprite character: it flies through the character movement, fed by the
// two movement axes, and takes damage as every sprite character does.
#pragma once

#include "CoreMinimal.h"
#include "BaseCharacter.h"
#include "NewPlayerSpaceship.generated.h"

class UInputComponent;

UCLASS()
class ORBITRUNNER_API ANewPlayerSpaceship : public ABaseCharacter
{
	GENERATED_BODY()

public:
	ANewPlayerSpaceship();

	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

	// The view looks down with world X up the screen, so the axes cross as on the pawn ship:
	// "MoveX" drives world Y and "MoveY" world X.
	void OnMoveX(float Value);
	void OnMoveY(float Value);
};
