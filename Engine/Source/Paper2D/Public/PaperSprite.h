// UPaperSprite: a sprite asset. It says how big the sprite is in world units, where its named
// sockets sit and what box, if any, it collides with. All of it is in the space of the
// component that shows the sprite: the sprite's picture lies in the component's X-Z plane,
// its right along X and its up along Z.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "PaperSprite.generated.h"

// A named place on a sprite, such as a gun barrel.
struct FPaperSpriteSocket
{
	FName SocketName;
	FTransform LocalTransform;
};

UCLASS()
class PAPER2D_API UPaperSprite : public UObject
{
	GENERATED_BODY()

public:
	UPaperSprite(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Width (along X) and height (along Z) in world units.
	void SetSize(const FVector2D& InSize) { Size = InSize; }
	FVector2D GetSize() const { return Size; }

	// Adds the socket, or moves it when the sprite has one of that name already.
	void AddSocket(FName SocketName, const FTransform& LocalTransform);
	const FPaperSpriteSocket* FindSocket(FName SocketName) const;
	bool HasAnySockets() const { return Sockets.Num() > 0; }
	const TArray<FPaperSpriteSocket>& GetSockets() const { return Sockets; }

	// The box the sprite collides with: half extent and the offset of its centre. A sprite
	// without one gives its components no collision shape.
	void SetCollisionBox(const FVector& InHalfExtent, const FVector& InOffset = FVector::ZeroVector);
	void ClearCollisionBox() { bHasCollisionBox = false; }
	bool HasCollisionBox() const { return bHasCollisionBox; }
	FVector GetCollisionBoxExtent() const { return CollisionBoxExtent; }
	FVector GetCollisionBoxOffset() const { return CollisionBoxOffset; }

private:
	FVector2D Size;
	TArray<FPaperSpriteSocket> Sockets;
	FVector CollisionBoxExtent;
	FVector CollisionBoxOffset;
	bool bHasCollisionBox = false;
};
