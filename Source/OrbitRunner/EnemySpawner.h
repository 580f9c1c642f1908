// Brings the enemy ships into a level: it patrols a line along world Y around where it was
// built, drops one ship of its current class at most once a second, and every 0 to 5 seconds
// draws a new patrol speed and a new class from its list.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "TimerManager.h"
#include "EnemySpawner.generated.h"

class ABaseEnemySpaceShip;
class UPaperSpriteComponent;

UCLASS()
class ORBITRUNNER_API AEnemySpawner : public AActor
{
	GENERATED_BODY()

public:
	AEnemySpawner();

	virtual void Tick(float DeltaSeconds) override;

	// Rebuilds the two patrol points around the current location every time it runs.
	virtual void OnConstruction(const FTransform& Transform) override;

protected:
	virtual void BeginPlay() override;

	// The patrol points; the construction step replaces whatever the content stored here.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FVector> TargetsOfMovement;

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<ABaseEnemySpaceShip> ActorToSpawn = nullptr;

	// Index of the patrol point the spawner is heading for.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 TargetOfMovement = 0;

	// Patrol speed; every re-pick draws it again.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Speed = 200.0f;

	// Candidates for ActorToSpawn; an entry may be none.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<TSubclassOf<ABaseEnemySpaceShip>> ActorList;

	// Length of the patrol line, centred on the construction location.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MovementRange = 1280.0f;

private:
	// Draws a new speed and class and re-arms itself; a drawn delay of 0 ends the chain.
	void RandomizeSpawn();

	// Ends the spawn cooldown.
	void EnableSpawn();

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	UPaperSpriteComponent* Sprite;

	FTimerHandle SpawnCooldownHandle;
	FTimerHandle RepickTimerHandle;

	// A spawn may be made now.
	uint32 bCanSpawn : 1;
};
