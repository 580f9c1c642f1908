// The game's game mode. Which pawn and controller a map plays with comes from configuration
// and content, so the class adds nothing to the engine's game mode beyond its own name.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "OrbitRunnerGameModeBase.generated.h"

// A game mode is rebuilt for every match and never saved with a level.
UCLASS(Transient)
class ORBITRUNNER_API AOrbitRunnerGameModeBase : public AGameModeBase
{
	GENERATED_BODY()
};
