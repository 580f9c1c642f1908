// UPaperSpriteComponent: the sprite's collision box and sockets on the component.
#include "PaperSpriteComponent.h"

#include "PaperSprite.h"

// Answers collision and socket queries from the sprite set at that moment, keeping no copy of the
// sprite's data here. SetSprite rebuilds the collision state of a registered component.
UPaperSpriteComponent::UPaperSpriteComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SourceSprite = nullptr;
	SetCollisionProfileName(FName(TEXT("BlockAllDynamic")));
}

bool UPaperSpriteComponent::SetSprite(UPaperSprite* NewSprite)
{
	if (NewSprite == SourceSprite)
	{
		return false;
	}
	SourceSprite = NewSprite;
	if (IsRegistered())
	{
		// GetCollisionShape reads SourceSprite, so the new sprite has to be in place before this
		// rebuild.
		RecreateCollisionState();
	}
	return true;
}

bool UPaperSpriteComponent::GetCollisionShape(FCollisionShape& OutShape, FVector& OutLocalCenter) const
{
	if (SourceSprite == nullptr || !SourceSprite->HasCollisionBox())
	{
		return false;
	}
	OutShape = FCollisionShape::MakeBox(SourceSprite->GetCollisionBoxExtent());
	OutLocalCenter = SourceSprite->GetCollisionBoxOffset();
	return true;
}

FTransform UPaperSpriteComponent::GetSocketTransform(FName InSocketName) const
{
	if (SourceSprite != nullptr)
	{
		if (const FPaperSpriteSocket* Socket = SourceSprite->FindSocket(InSocketName))
		{
			// Socket first, then component: a socket at X 10 on an unrotated, unscaled component
			// at X 100 comes out at X 110.
			return Socket->LocalTransform * GetComponentTransform();
		}
	}
	return Super::GetSocketTransform(InSocketName);
}

bool UPaperSpriteComponent::DoesSocketExist(FName InSocketName) const
{
	// Asks the sprite alone, so a false here can still go with a transform from
	// GetSocketTransform's fallback.
	return SourceSprite != nullptr && SourceSprite->FindSocket(InSocketName) != nullptr;
}
