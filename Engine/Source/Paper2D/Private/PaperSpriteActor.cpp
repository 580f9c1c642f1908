// APaperSpriteActor: the sprite component as root.
#include "PaperSpriteActor.h"

#include "PaperSpriteComponent.h"

// Makes the sprite component the actor's root, so placing the actor places the sprite and its box.
APaperSpriteActor::APaperSpriteActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	RenderComponent = CreateDefaultSubobject<UPaperSpriteComponent>(TEXT("RenderComponent"));
	RootComponent = RenderComponent;
}
