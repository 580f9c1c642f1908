// UCapsuleComponent: an upright (local Z) capsule collision component, centred on the
// component. The half height runs from the centre to the tip of a cap.
#pragma once

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"
#include "CapsuleComponent.generated.h"

UCLASS()
class ENGINE_API UCapsuleComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	UCapsuleComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// A half height below the radius is raised to it: the capsule is then a sphere.
	void SetCapsuleSize(float InRadius, float InHalfHeight);
	void SetCapsuleRadius(float InRadius) { SetCapsuleSize(InRadius, CapsuleHalfHeight); }
	void SetCapsuleHalfHeight(float InHalfHeight) { SetCapsuleSize(CapsuleRadius, InHalfHeight); }
	float GetUnscaledCapsuleRadius() const { return CapsuleRadius; }
	float GetUnscaledCapsuleHalfHeight() const { return CapsuleHalfHeight; }

	virtual bool GetCollisionShape(FCollisionShape& OutShape, FVector& OutLocalCenter) const override;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float CapsuleHalfHeight;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float CapsuleRadius;
};
