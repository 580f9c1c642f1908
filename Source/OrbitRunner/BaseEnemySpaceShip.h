// The pawn of every enemy ship. It does not move itself: the AI controller that possesses it
// steers it at its MoveSpeed and raises Shoot. It takes damage from any side and rams whatever
// damageable actor its "Collision" box runs into, dying in the act.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "DamageInterface.h"
#include "BaseEnemySpaceShip.generated.h"

class ABaseBullet;
class UInputComponent;
class UPaperSpriteComponent;
class UPrimitiveComponent;
class UShapeComponent;
struct FHitResult;

UCLASS()
class ORBITRUNNER_API ABaseEnemySpaceShip : public APawn, public IDamageInterface
{
	GENERATED_BODY()

public:
	ABaseEnemySpaceShip();

	virtual void Tick(float DeltaSeconds) override;

	// Enemy ships take no player input.
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

	// Bound to the "Collision" box's begin-overlap event by name, so it must stay reflected.
	UFUNCTION()
	void OnCollisionOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
		int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	// Raised at every accepted hit that leaves the ship with no health; the default destroys it.
	UFUNCTION(BlueprintNativeEvent)
	void OnDeath();

	// Raised by the AI controllers; the default fires one enemy bullet.
	UFUNCTION(BlueprintNativeEvent)
	void Shoot();

	virtual void HandleDamage(int32 Damage, FName SourceProfile) override;
	virtual int32 GetHealth() override;

	// The AI controllers steer the ship at this speed; scripts and controllers only read it.
	float GetMoveSpeed() const { return MoveSpeed; }

protected:
	virtual void BeginPlay() override;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	int32 Health;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float MoveSpeed;

public:
	// Its extent and profile come from the content; the profile is the tag of a ram.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UShapeComponent* Collision;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<ABaseBullet> Projectile = nullptr;

	// Belongs to the content; native code never reads it.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	int32 Score = 100;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 CollisionDamage = 5;

private:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	UPaperSpriteComponent* Sprite;
};
