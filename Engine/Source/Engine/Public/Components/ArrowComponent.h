// UArrowComponent: a direction marker. It has a place and a facing but no shape, so it takes
// no part in collision; gameplay reads its world rotation as an aim.
#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "ArrowComponent.generated.h"

UCLASS()
class ENGINE_API UArrowComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UArrowComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Length of the arrow as a viewer would draw it, in world units.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float ArrowSize;
};
