// Config/Input.json: which keys drive the input axes (with a scale) and the actions.
//
//   {
//     "axes":    { "MoveX": [ { "key": "A", "scale": -1.0 }, { "key": "D", "scale": 1.0 } ] },
//     "actions": { "Fire1": [ "SpaceBar" ] }
//   }
#pragma once

#include "ContentError.h"
#include "CoreMinimal.h"
#include "GameFramework/PlayerInput.h"
#include "JsonValue.h"

namespace OrbitContent
{
	bool ParseInputConfig(const FJsonValue& Root, FInputMappings& Out, FContentError& OutError);
}
