// APawn: an actor that a controller can possess: the player's through its input, an AI's
// through its own logic. A pawn gathers movement input for whatever moves it and can get an
// AI controller by itself when it is placed or spawned.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"
#include "Pawn.generated.h"

class AController;
class UInputComponent;

UCLASS(config=Game)
class ENGINE_API APawn : public AActor
{
	GENERATED_BODY()

public:
	APawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// When the pawn spawns its AIControllerClass by itself (in PostInitializeComponents).
	EAutoPossessAI AutoPossessAI;

	// The controller class the pawn gets by itself; the content sets it.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<AController> AIControllerClass;

	// The controller that possesses the pawn, or none.
	UPROPERTY()
	AController* Controller;

	AController* GetController() const { return Controller; }
	template <class T>
	T* GetController() const
	{
		return Cast<T>(Controller);
	}
	bool IsPlayerControlled() const;

	// Spawns an AIControllerClass controller and lets it possess the pawn; does nothing when the
	// pawn has a controller already, has no AIControllerClass or is not in a world.
	virtual void SpawnDefaultController();

	// Called by a controller when it takes and when it gives up the pawn.
	virtual void PossessedBy(AController* NewController);
	virtual void UnPossessed();

	// Called by a player controller when it takes the pawn: the place to bind input.
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent);

	// Accumulates a movement request for whatever moves the pawn this frame.
	virtual void AddMovementInput(FVector WorldDirection, float ScaleValue = 1.f, bool bForce = false);
	FVector GetPendingMovementInputVector() const { return ControlInputVector; }
	FVector GetLastMovementInputVector() const { return LastControlInputVector; }
	// Takes the accumulated input and starts again from zero.
	FVector ConsumeMovementInputVector();

	// Lets the controller go before the pawn is destroyed: the controller unpossesses it, and
	// a controller without a player (an AI's) is destroyed with its pawn.
	virtual void DetachFromControllerPendingDestroy();

	virtual void PostInitializeComponents() override;

protected:
	virtual void Destroyed() override;

	// Creates the input component a player controller binds.
	virtual UInputComponent* CreatePlayerInputComponent();

private:
	FVector ControlInputVector;
	FVector LastControlInputVector;

	friend class APlayerController;
};
