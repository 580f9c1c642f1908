// Config/Collision.json: the names of the game's collision channels and the collision
// profiles built on them.
//
//   {
//     "channels": ["PlayerShip", "EnemyShip"],          // game trace channels 1, 2, ... in order
//     "profiles": [
//       { "name": "Bullet:Player", "collisionEnabled": "QueryOnly", "objectType": "PlayerBullet",
//         "defaultResponse": "Ignore", "responses": { "EnemyShip": "Block" } }
//     ]
//   }
#pragma once

#include "CollisionProfiles.h"
#include "ContentError.h"
#include "CoreMinimal.h"
#include "JsonValue.h"

namespace OrbitContent
{
	struct FCollisionConfig
	{
		// In game trace channel order: the first is ECC_GameTraceChannel1.
		TArray<FName> Channels;
		TArray<FCollisionProfile> Profiles;
	};

	bool ParseCollisionConfig(const FJsonValue& Root, FCollisionConfig& Out, FContentError& OutError);

	// Adds the channels and profiles to Registry, or, when one of them cannot go in (the
	// registry already names a channel differently), changes nothing and says why.
	bool ApplyCollisionConfig(const FCollisionConfig& Config, FCollisionProfileRegistry& Registry, FString& OutProblem);
}
