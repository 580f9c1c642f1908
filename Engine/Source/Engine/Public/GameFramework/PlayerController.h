// APlayerController: the player's controller. It possesses the player's pawn, builds the
// pawn's input component and lets the pawn bind it, and at the start of every frame turns the
// player's key events into the bound axis values and action presses and releases.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Controller.h"
#include "GameFramework/PlayerInput.h"
#include "PlayerController.generated.h"

class UInputComponent;

UCLASS()
class ENGINE_API APlayerController : public AController
{
	GENERATED_BODY()

public:
	APlayerController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	virtual void Possess(APawn* InPawn) override;
	virtual void UnPossess() override;
	virtual void PawnPendingDestroy(APawn* InPawn) override;

	// Step 1 of the frame: reads the key events up to the world's time from the world's input
	// source, delivers each to the action bindings in the order they happened, then gives every
	// axis binding its value (the sum of the scales of the held keys mapped to it).
	void ProcessPlayerInput(float DeltaSeconds);

	const FPlayerInput& GetPlayerInput() const { return PlayerInput; }
	bool IsInputKeyDown(FName Key) const { return PlayerInput.IsKeyDown(Key); }

	virtual void PostInitializeComponents() override;

private:
	FPlayerInput PlayerInput;
	// Filled and emptied every frame; kept to reuse its storage.
	TArray<FInputKeyEvent> PendingKeyEvents;
};
