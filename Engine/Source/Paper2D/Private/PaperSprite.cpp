// UPaperSprite sockets and collision box.
#include "PaperSprite.h"

// Holds a sprite's sockets and collision box as data for components to read. Sockets are searched
// by name in order, and adding under a known name overwrites the transform, so names stay unique.
UPaperSprite::UPaperSprite(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UPaperSprite::AddSocket(FName SocketName, const FTransform& LocalTransform)
{
	for (FPaperSpriteSocket& Socket : Sockets)
	{
		if (Socket.SocketName == SocketName)
		{
			Socket.LocalTransform = LocalTransform;
			return;
		}
	}
	Sockets.Add(FPaperSpriteSocket{ SocketName, LocalTransform });
}

const FPaperSpriteSocket* UPaperSprite::FindSocket(FName SocketName) const
{
	for (const FPaperSpriteSocket& Socket : Sockets)
	{
		if (Socket.SocketName == SocketName)
		{
			// Points into the array, so do not keep it across an AddSocket, which may move the
			// elements.
			return &Socket;
		}
	}
	return nullptr;
}

void UPaperSprite::SetCollisionBox(const FVector& InHalfExtent, const FVector& InOffset)
{
	CollisionBoxExtent = InHalfExtent;
	CollisionBoxOffset = InOffset;
	bHasCollisionBox = true;
}
