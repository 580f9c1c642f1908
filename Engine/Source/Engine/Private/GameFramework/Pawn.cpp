// APawn: possession, automatic AI controllers, movement input and letting the controller go
// before destruction.
#include "GameFramework/Pawn.h"

#include "Components/InputComponent.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/PlayerController.h"

// Holds the pawn's side of possession and collects its movement input. A controller's Possess()
// and UnPossess() call PossessedBy() and UnPossessed(), which just store the back pointer. Input
// adds up until ConsumeMovementInputVector() takes it, and Destroyed() releases the controller
// before the base class runs.
APawn::APawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AutoPossessAI = EAutoPossessAI::PlacedInWorld;
	Controller = nullptr;
}

bool APawn::IsPlayerControlled() const
{
	return Controller != nullptr && Controller->IsA<APlayerController>();
}

void APawn::PostInitializeComponents()
{
	Super::PostInitializeComponents();

	if (IsActorBeingDestroyed() || Controller != nullptr || AIControllerClass.Get() == nullptr)
	{
		return;
	}
	const bool bPlaced = WasPlacedInWorld();
	// With the default PlacedInWorld, a pawn spawned during play has bPlaced false and gets no AI
	// controller here.
	const bool bWanted = AutoPossessAI == EAutoPossessAI::PlacedInWorldOrSpawned
		|| (bPlaced && AutoPossessAI == EAutoPossessAI::PlacedInWorld)
		|| (!bPlaced && AutoPossessAI == EAutoPossessAI::Spawned);
	if (bWanted)
	{
		SpawnDefaultController();
	}
}

void APawn::SpawnDefaultController()
{
	UWorld* World = GetWorld();
	UClass* ControllerClass = AIControllerClass.Get();
	if (Controller != nullptr || World == nullptr || ControllerClass == nullptr)
	{
		return;
	}
	if (AController* NewController = World->SpawnActor<AController>(ControllerClass))
	{
		// Possess() sets Controller by calling back into PossessedBy(), so it is not assigned
		// here.
		NewController->Possess(this);
	}
}

void APawn::PossessedBy(AController* NewController)
{
	Controller = NewController;
}

void APawn::UnPossessed()
{
	Controller = nullptr;
}

void APawn::SetupPlayerInputComponent(UInputComponent* /*PlayerInputComponent*/)
{
}

UInputComponent* APawn::CreatePlayerInputComponent()
{
	return NewObject<UInputComponent>(this, UInputComponent::StaticClass(), FName(TEXT("PawnInputComponent0")));
}

void APawn::AddMovementInput(FVector WorldDirection, float ScaleValue, bool /*bForce*/)
{
	// Nothing here ignores movement input, so bForce has nothing to override.
	ControlInputVector += WorldDirection * ScaleValue;
}

FVector APawn::ConsumeMovementInputVector()
{
	// Reading also resets the sum, so input counts for one update. Two inputs of (1, 0, 0) return
	// (2, 0, 0), which the movement component then scales down to unit length.
	LastControlInputVector = ControlInputVector;
	ControlInputVector = FVector::ZeroVector;
	return LastControlInputVector;
}

void APawn::DetachFromControllerPendingDestroy()
{
	if (Controller != nullptr && Controller->GetPawn() == this)
	{
		Controller->PawnPendingDestroy(this);
		// Controller is read again because PawnPendingDestroy() normally ends in UnPossessed(),
		// which has set it to null by now. The extra call covers a controller class whose override
		// does not let go.
		if (Controller != nullptr)
		{
			Controller->UnPossess();
		}
	}
	Controller = nullptr;
}

void APawn::Destroyed()
{
	DetachFromControllerPendingDestroy();
	Super::Destroyed();
}
