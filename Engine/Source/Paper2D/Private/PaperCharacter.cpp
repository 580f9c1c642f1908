// APaperCharacter: the flipbook under the capsule.
#include "PaperCharacter.h"

#include "Components/CapsuleComponent.h"
#include "PaperFlipbookComponent.h"

// Construction creates the flipbook component under this shared name and hangs it on the capsule,
// which the base constructor must already have made.
const FName APaperCharacter::SpriteComponentName(TEXT("Sprite"));

APaperCharacter::APaperCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Sprite = CreateDefaultSubobject<UPaperFlipbookComponent>(SpriteComponentName);
	Sprite->SetupAttachment(GetCapsuleComponent());
}
