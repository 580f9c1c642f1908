// UCameraComponent: a point of view. It holds the projection a viewer renders the world with;
// its place and facing are its world transform (or the owner's control rotation when
// bUsePawnControlRotation is set and the owner has one).
#pragma once

#include "CoreMinimal.h"
#include "Camera/CameraTypes.h"
#include "Components/SceneComponent.h"
#include "CameraComponent.generated.h"

UCLASS()
class ENGINE_API UCameraComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UCameraComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Horizontal field of view in degrees, for the perspective projection.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float FieldOfView;

	// Width of the view in world units, for the orthographic projection.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float OrthoWidth;

	// Width over height of the view.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float AspectRatio;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bUsePawnControlRotation;

	ECameraProjectionMode::Type ProjectionMode;

	void SetProjectionMode(ECameraProjectionMode::Type InProjectionMode) { ProjectionMode = InProjectionMode; }
	void SetOrthoWidth(float InOrthoWidth) { OrthoWidth = InOrthoWidth; }
	void SetFieldOfView(float InFieldOfView) { FieldOfView = InFieldOfView; }
	void SetAspectRatio(float InAspectRatio) { AspectRatio = InAspectRatio; }
};
