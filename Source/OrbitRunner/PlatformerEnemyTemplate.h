// The base of the platformer's enemies: a sprite character with an integer health and a box that
// hurts whatever damageable actor walks into it, tagged with the box's own collision profile. It
// takes damage from every source and is destroyed when its health is spent; how it moves and what
// it looks like are the content's.
#pragma once

#include "CoreMinimal.h"
#include "PaperCharacter.h"
#include "DamageInterface.h"
#include "PlatformerEnemyTemplate.generated.h"

class UPrimitiveComponent;
class UShapeComponent;
struct FHitResult;

UCLASS()
class ORBITRUNNER_API APlatformerEnemyTemplate : public APaperCharacter, public IDamageInterface
{
	GENERATED_BODY()

public:
	APlatformerEnemyTemplate();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 CurrentHealth = 100;

	// Dealt at every new begin-overlap of the box; the enemy itself is not spent by it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 CollisionDamage = 5;

	// Extent and profile come from the content; the profile is the damage tag.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UShapeComponent* Collision;

	// Bound to the box's begin-overlap event by name, so it must stay reflected.
	UFUNCTION()
	void OnCollisionOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
		int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	// Every source counts, whatever the amount's sign.
	virtual void HandleDamage(int32 Damage, FName SourceProfile) override;
	virtual int32 GetHealth() override;
};
