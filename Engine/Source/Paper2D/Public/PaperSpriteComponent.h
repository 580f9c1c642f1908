// UPaperSpriteComponent: shows a sprite asset. Its collision shape is the sprite's collision
// box (none without a sprite or without a box), and its sockets are the sprite's.
#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "PaperSpriteComponent.generated.h"

class UPaperSprite;

UCLASS()
class PAPER2D_API UPaperSpriteComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UPaperSpriteComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Changes the sprite, and with it the collision shape. Returns whether it changed.
	bool SetSprite(UPaperSprite* NewSprite);
	UPaperSprite* GetSprite() const { return SourceSprite; }

	virtual bool GetCollisionShape(FCollisionShape& OutShape, FVector& OutLocalCenter) const override;

	// A socket of the sprite, in the world; the component's own transform without a sprite or
	// without a socket of that name.
	virtual FTransform GetSocketTransform(FName InSocketName) const override;
	virtual bool DoesSocketExist(FName InSocketName) const override;

protected:
	// Content sets the asset here.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	UPaperSprite* SourceSprite;
};
