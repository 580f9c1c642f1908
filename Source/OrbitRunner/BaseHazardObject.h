// A static hazard: whatever damageable actor begins to overlap its box takes DirectDamage,
// tagged with the box's own collision profile. It never moves, takes no damage and outlives
// every overlap, so each new entry hurts again.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "BaseHazardObject.generated.h"

class UPaperSpriteComponent;
class UPrimitiveComponent;
class USceneComponent;
class UShapeComponent;
struct FHitResult;

UCLASS()
class ORBITRUNNER_API ABaseHazardObject : public AActor
{
	GENERATED_BODY()

public:
	ABaseHazardObject();

	virtual void Tick(float DeltaSeconds) override;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USceneComponent* Root;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UPaperSpriteComponent* Sprite;

	// Extent and profile come from the content; the profile is the damage tag.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UShapeComponent* Collision;

	// Passed on unchanged, whatever its sign: what it does is the receiver's rule.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 DirectDamage = 5;

	// Bound to the box's begin-overlap event by name, so it must stay reflected.
	UFUNCTION()
	void OnCollisionOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
		int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

protected:
	virtual void BeginPlay() override;
};
