// APlayerController: the pawn's input component and the per-frame delivery of input to it.
#include "GameFramework/PlayerController.h"

#include "Components/InputComponent.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"

// Gives the possessed pawn an input component and feeds it the frame's input. Possess() creates
// the component and lets the pawn bind its handlers; UnPossess() destroys it. ProcessPlayerInput()
// runs the gathered key events through PlayerInput, dispatches those that changed a key's state,
// and dispatches the axes last, when the held keys are up to date.
APlayerController::APlayerController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void APlayerController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (UWorld* World = GetWorld())
	{
		World->AddPlayerController(this);
	}
}

void APlayerController::Possess(APawn* InPawn)
{
	Super::Possess(InPawn);
	// The base class may have refused the pawn. Possessing the current pawn again finds its input
	// component in place, so the handlers are not bound twice.
	if (Pawn == nullptr || Pawn != InPawn || Pawn->InputComponent != nullptr)
	{
		return;
	}
	UInputComponent* NewInputComponent = Pawn->CreatePlayerInputComponent();
	Pawn->InputComponent = NewInputComponent;
	NewInputComponent->RegisterComponent();
	Pawn->SetupPlayerInputComponent(NewInputComponent);
}

void APlayerController::UnPossess()
{
	// This has to come before Super::UnPossess(), which sets Pawn to null.
	if (Pawn != nullptr && Pawn->InputComponent != nullptr)
	{
		UInputComponent* OldInputComponent = Pawn->InputComponent;
		Pawn->InputComponent = nullptr;
		OldInputComponent->DestroyComponent();
	}
	Super::UnPossess();
}

void APlayerController::PawnPendingDestroy(APawn* InPawn)
{
	// The player stays when the pawn goes.
	if (InPawn == Pawn)
	{
		UnPossess();
	}
}

void APlayerController::ProcessPlayerInput(float /*DeltaSeconds*/)
{
	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return;
	}
	const FInputMappings& Mappings = World->GetInputMappings();

	PendingKeyEvents.Reset();
	if (IInputSource* Source = World->GetInputSource())
	{
		Source->GatherKeyEvents(World->GetTimeSecondsDouble(), PendingKeyEvents);
	}

	// The pawn is looked up afresh after every handler: a handler may destroy it.
	for (const FInputKeyEvent& Event : PendingKeyEvents)
	{
		// Held keys are tracked even without a pawn, so a key pressed before possession still
		// counts afterwards.
		if (!PlayerInput.InputKey(Event))
		{
			continue;
		}
		UInputComponent* Bindings = Pawn != nullptr ? Pawn->InputComponent : nullptr;
		if (Bindings != nullptr)
		{
			Bindings->DispatchKeyEvent(Mappings, Event);
		}
		// A handler may also destroy this controller; the remaining events are then dropped.
		if (IsActorBeingDestroyed())
		{
			return;
		}
	}

	if (UInputComponent* Bindings = Pawn != nullptr ? Pawn->InputComponent : nullptr)
	{
		Bindings->DispatchAxes(Mappings, PlayerInput);
	}
}
