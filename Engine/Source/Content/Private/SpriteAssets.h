// Sprite asset files. A sprite is given in the space of the component that shows it (its
// picture in the component's X-Z plane, right along X, up along Z):
//
//   {
//     "type": "Sprite",
//     "size": [64, 48],                                        // width (X) and height (Z), above 0
//     "sockets": { "GunBarrel0": { "location": [40, 0, 0], "rotation": [0, 0, 0] } },
//     "collision": { "extent": [30, 30, 30], "offset": [0, 0, 0] }   // half extent, 0 or more
//   }
//
// A socket may also be given as its location alone: "GunBarrel0": [40, 0, 0].
#pragma once

#include "ContentError.h"
#include "CoreMinimal.h"
#include "JsonValue.h"

#include <vector>

class UObject;
class UPaperSprite;

namespace OrbitContent
{
	struct FSpriteDescription
	{
		FVector2D Size;
		std::vector<std::pair<FName, FTransform>> Sockets;
		bool bHasCollisionBox = false;
		FVector CollisionExtent;
		FVector CollisionOffset;
	};

	bool ParseSpriteAsset(const FJsonValue& Root, FSpriteDescription& Out, FContentError& OutError);

	// Makes the sprite object in Outer.
	UPaperSprite* CreateSpriteAsset(const FSpriteDescription& Description, UObject* Outer, const FString& AssetPath);
}
