// AController: what possesses a pawn and drives it: the player's controller or an AI.
// Controllers tick before every other actor in a frame, so a pawn sees its controller's work of
// the same frame.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Controller.generated.h"

class APawn;

UCLASS(NotPlaceable)
class ENGINE_API AController : public AActor
{
	GENERATED_BODY()

public:
	AController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Takes the pawn (after making any other controller and this one's current pawn let go).
	// A pawn that is null or being destroyed is refused.
	virtual void Possess(APawn* InPawn);
	// Gives the current pawn up.
	virtual void UnPossess();

	APawn* GetPawn() const { return Pawn; }
	template <class T>
	T* GetPawn() const
	{
		return Cast<T>(Pawn);
	}

	// The pawn is being destroyed: let it go; a controller with no player goes with it.
	virtual void PawnPendingDestroy(APawn* InPawn);

	// Pawn and controller point at each other; this sets this side.
	virtual void SetPawn(APawn* InPawn);

	FRotator GetControlRotation() const { return ControlRotation; }
	virtual void SetControlRotation(const FRotator& NewRotation) { ControlRotation = NewRotation; }

protected:
	virtual void Destroyed() override;

	UPROPERTY()
	APawn* Pawn;

	FRotator ControlRotation;
};
