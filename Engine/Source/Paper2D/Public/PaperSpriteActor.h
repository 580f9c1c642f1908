// APaperSpriteActor: a sprite placed in a level, such as a platform or a wall. Its one component,
// the root "RenderComponent", shows the sprite and collides with the sprite's box (blocking by
// default), so content builds solid scenery from sprites alone.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "PaperSpriteActor.generated.h"

class UPaperSpriteComponent;

UCLASS()
class PAPER2D_API APaperSpriteActor : public AActor
{
	GENERATED_BODY()

public:
	APaperSpriteActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPaperSpriteComponent* GetRenderComponent() const { return RenderComponent; }

private:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	UPaperSpriteComponent* RenderComponent;
};
