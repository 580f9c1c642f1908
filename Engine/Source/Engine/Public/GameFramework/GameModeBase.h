// AGameModeBase: the rules of a world. When play begins it spawns the player's controller,
// spawns the default pawn at a player start (or at the origin without one) and lets the
// controller possess it.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"
#include "GameModeBase.generated.h"

class AController;
class APawn;
class APlayerController;
class APlayerStart;

UCLASS(config=Game, NotPlaceable, Transient)
class ENGINE_API AGameModeBase : public AActor
{
	GENERATED_BODY()

public:
	AGameModeBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The pawn the player gets at the start of play; none spawns no pawn.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<APawn> DefaultPawnClass;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<APlayerController> PlayerControllerClass;

	// Run by the world as play begins, before any actor's begin-play.
	virtual void StartPlay();

	// Spawns a player controller and, if there is a default pawn class, the player's pawn at
	// the chosen start, possessed by it. Returns the controller (none if it could not spawn).
	virtual APlayerController* SpawnPlayer();

	// The first player start in spawn order, or none.
	virtual AActor* ChoosePlayerStart(AController* Player);

	virtual APawn* SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot);
};
