// UBoxComponent: a box-shaped collision component, centred on the component.
#pragma once

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"
#include "BoxComponent.generated.h"

UCLASS()
class ENGINE_API UBoxComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	UBoxComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Half the box's size along each local axis, before the component's scale.
	void SetBoxExtent(FVector InBoxExtent);
	FVector GetUnscaledBoxExtent() const { return BoxExtent; }
	FVector GetScaledBoxExtent() const { return BoxExtent * GetComponentScale(); }

	virtual bool GetCollisionShape(FCollisionShape& OutShape, FVector& OutLocalCenter) const override;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FVector BoxExtent;
};
