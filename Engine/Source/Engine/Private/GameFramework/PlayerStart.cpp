// APlayerStart: a place, so it has a root to be placed by.
#include "GameFramework/PlayerStart.h"

#include "Components/SceneComponent.h"

APlayerStart::APlayerStart(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("SceneComponent"));
}
