// AAIController: a controller driven by code rather than a player. It possesses pawns like any
// controller; its own per-frame step turns its control rotation towards its focal point, when
// it has one. Subclasses that steer their pawn themselves may skip that step.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Controller.h"
#include "AIController.generated.h"

UCLASS()
class AIMODULE_API AAIController : public AController
{
	GENERATED_BODY()

public:
	AAIController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Takes the pawn; the control rotation starts as the pawn's rotation.
	virtual void Possess(APawn* InPawn) override;
	// Gives the pawn up and forgets the focal point.
	virtual void UnPossess() override;

	// The base per-frame step: the actor tick (content's ReceiveTick), then the control rotation.
	virtual void Tick(float DeltaSeconds) override;

	// A point to look at: each tick turns the control rotation to face it from the pawn.
	void SetFocalPoint(const FVector& InFocalPoint);
	void ClearFocus() { bHasFocalPoint = false; }
	bool HasFocalPoint() const { return bHasFocalPoint; }
	FVector GetFocalPoint() const { return FocalPoint; }

	// Faces the focal point from the pawn's location; leaves the rotation without a focal
	// point, without a pawn, or when the pawn stands on the point.
	virtual void UpdateControlRotation(float DeltaTime);

private:
	FVector FocalPoint;
	bool bHasFocalPoint = false;
};
