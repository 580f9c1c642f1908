// The simple collision shapes: UShapeComponent, UBoxComponent and UCapsuleComponent.
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/ShapeComponent.h"

// Supplies box and capsule shapes, centred on the component's origin, through GetCollisionShape.
// The size setters store the new dimensions and, once the component is registered, rebuild its
// collision state; before that only the numbers change.
UShapeComponent::UShapeComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// A shape on its own is a trigger volume until a profile says otherwise.
	SetCollisionProfileName(FName(TEXT("OverlapAllDynamic")));
}

UBoxComponent::UBoxComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	BoxExtent = FVector(32.f, 32.f, 32.f);
}

void UBoxComponent::SetBoxExtent(FVector InBoxExtent)
{
	BoxExtent = InBoxExtent;
	if (IsRegistered())
	{
		RecreateCollisionState();
	}
}

bool UBoxComponent::GetCollisionShape(FCollisionShape& OutShape, FVector& OutLocalCenter) const
{
	OutShape = FCollisionShape::MakeBox(BoxExtent);
	OutLocalCenter = FVector::ZeroVector;
	return true;
}

UCapsuleComponent::UCapsuleComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	CapsuleRadius = 22.f;
	CapsuleHalfHeight = 44.f;
}

void UCapsuleComponent::SetCapsuleSize(float InRadius, float InHalfHeight)
{
	CapsuleRadius = FMath::Max(0.f, InRadius);
	// The half height includes the rounded end, so it cannot be less than the radius: (50, 30) is
	// stored as 50 and 50, a sphere. The radius is clamped first because it is the lower bound
	// here.
	CapsuleHalfHeight = FMath::Max(CapsuleRadius, InHalfHeight);
	if (IsRegistered())
	{
		RecreateCollisionState();
	}
}

bool UCapsuleComponent::GetCollisionShape(FCollisionShape& OutShape, FVector& OutLocalCenter) const
{
	// Repeats the bound for sizes that did not come through SetCapsuleSize.
	OutShape = FCollisionShape::MakeCapsule(CapsuleRadius, FMath::Max(CapsuleRadius, CapsuleHalfHeight));
	OutLocalCenter = FVector::ZeroVector;
	return true;
}
