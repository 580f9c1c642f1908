// The key names that input mappings and scripted input may use ("A", "SpaceBar", "Left", ...).
// Keys are plain names to the engine; this list is what lets a mapping to "Spacebarr" fail at
// load instead of silently never firing.
#pragma once

#include "CoreMinimal.h"

namespace OrbitContent
{
	// Whether Key is one of the known key names (letter case is ignored, as for any name).
	bool IsKnownInputKey(FName Key);
}
