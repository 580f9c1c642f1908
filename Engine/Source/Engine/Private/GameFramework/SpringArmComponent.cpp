// The end socket of USpringArmComponent.
#include "GameFramework/SpringArmComponent.h"

// Offers one socket at the end of an arm that reaches back from the component, and leaves other
// socket names to the base class.
const FName USpringArmComponent::SocketName(TEXT("SpringEndpoint"));

USpringArmComponent::USpringArmComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	TargetArmLength = 300.f;
	bDoCollisionTest = false;
	bUsePawnControlRotation = false;
	bEnableCameraLag = false;
	bEnableCameraRotationLag = false;
	CameraLagSpeed = 10.f;
	CameraRotationLagSpeed = 10.f;
}

FTransform USpringArmComponent::GetSocketRelativeTransform() const
{
	// With a length of 300 and no SocketOffset the socket sits at (-300, 0, 0), behind the
	// component along its local X axis.
	return FTransform(FQuat::Identity, FVector(-TargetArmLength, 0.f, 0.f) + SocketOffset);
}

FTransform USpringArmComponent::GetSocketTransform(FName InSocketName) const
{
	if (InSocketName == SocketName)
	{
		return GetSocketRelativeTransform() * GetComponentTransform();
	}
	return Super::GetSocketTransform(InSocketName);
}

bool USpringArmComponent::DoesSocketExist(FName InSocketName) const
{
	return InSocketName == SocketName;
}
