// AAIController: possession and facing the focal point.
#include "AIController.h"

#include "GameFramework/Pawn.h"

AAIController::AAIController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

// The base class settles which pawn is held, so GetPawn() is read after that call instead of using
// InPawn; with no pawn held, the control rotation stays as it was.
void AAIController::Possess(APawn* InPawn)
{
	Super::Possess(InPawn);
	if (GetPawn() != nullptr)
	{
		SetControlRotation(GetPawn()->GetActorRotation());
	}
}

void AAIController::UnPossess()
{
	Super::UnPossess();
	ClearFocus();
}

void AAIController::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	UpdateControlRotation(DeltaSeconds);
}

void AAIController::SetFocalPoint(const FVector& InFocalPoint)
{
	FocalPoint = InFocalPoint;
	bHasFocalPoint = true;
}

void AAIController::UpdateControlRotation(float /*DeltaTime*/)
{
	const APawn* ControlledPawn = GetPawn();
	if (!bHasFocalPoint || ControlledPawn == nullptr)
	{
		return;
	}
	const FVector Direction = FocalPoint - ControlledPawn->GetActorLocation();
	if (Direction.IsNearlyZero())
	{
		return;
	}
	// Yaw is the heading in the XY plane and pitch the climb over the horizontal distance: a
	// direction of (100, 0, 100) gives yaw 0 and pitch 45.
	const float Yaw = FMath::RadiansToDegrees(FMath::Atan2(Direction.Y, Direction.X));
	const float Pitch = FMath::RadiansToDegrees(FMath::Atan2(Direction.Z, Direction.Size2D()));
	SetControlRotation(FRotator(Pitch, Yaw, 0.f));
}
