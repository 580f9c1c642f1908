// UArrowComponent defaults.
#include "Components/ArrowComponent.h"

// Gives a new arrow component a default size of 1.
UArrowComponent::UArrowComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	ArrowSize = 1.f;
}
