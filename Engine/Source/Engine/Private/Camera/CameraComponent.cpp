// UCameraComponent defaults.
#include "Camera/CameraComponent.h"

// Starts a camera in perspective, with a field of view of 90 and a 16:9 aspect ratio.
UCameraComponent::UCameraComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	FieldOfView = 90.f;
	OrthoWidth = 512.f;
	AspectRatio = 1.777778f;
	bUsePawnControlRotation = false;
	ProjectionMode = ECameraProjectionMode::Perspective;
}
