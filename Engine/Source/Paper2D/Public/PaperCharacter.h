// APaperCharacter: a character shown by a flipbook. The flipbook component "Sprite" hangs under
// the capsule and follows it; the capsule alone collides.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Character.h"
#include "PaperCharacter.generated.h"

class UPaperFlipbookComponent;

UCLASS()
class PAPER2D_API APaperCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	APaperCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static const FName SpriteComponentName;

	UPaperFlipbookComponent* GetSprite() const { return Sprite; }

private:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	UPaperFlipbookComponent* Sprite;
};
