// AController: taking and giving up pawns.
#include "GameFramework/Controller.h"

#include "GameFramework/Pawn.h"

// Keeps a controller's Pawn and that pawn's Controller in step. Possess() undoes the old links on
// both sides before it makes the new one, and destruction of either party goes through
// UnPossess().
DEFINE_LOG_CATEGORY_STATIC(LogController, Log, All);

AController::AController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Pawn = nullptr;
}

void AController::Possess(APawn* InPawn)
{
	if (InPawn == nullptr || InPawn->IsActorBeingDestroyed() || InPawn->IsGarbage())
	{
		UE_LOG(LogController, Warning, TEXT("%s: Possess refused a pawn that is missing or being destroyed"), *GetName());
		return;
	}
	if (IsActorBeingDestroyed())
	{
		return;
	}
	if (InPawn == Pawn)
	{
		return;
	}
	// The former controller must let go first, or it would keep pointing at a pawn that now
	// answers to this one.
	if (AController* Previous = InPawn->GetController())
	{
		Previous->UnPossess();
	}
	if (Pawn != nullptr)
	{
		UnPossess();
	}
	SetPawn(InPawn);
	InPawn->PossessedBy(this);
}

void AController::UnPossess()
{
	if (Pawn == nullptr)
	{
		return;
	}
	APawn* OldPawn = Pawn;
	// Cleared before the pawn is told, so a nested UnPossess() returns early.
	SetPawn(nullptr);
	OldPawn->UnPossessed();
}

void AController::SetPawn(APawn* InPawn)
{
	Pawn = InPawn;
}

void AController::PawnPendingDestroy(APawn* InPawn)
{
	if (InPawn != Pawn)
	{
		return;
	}
	UnPossess();
	// A controller with no player behind it has nothing left to do without its pawn.
	Destroy();
}

void AController::Destroyed()
{
	UnPossess();
	Super::Destroyed();
}
