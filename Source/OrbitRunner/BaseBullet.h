// The projectile of both sides. It has no collision component: each tick it sweeps a capsule
// along its facing with its own movement profile, and that profile name is also the tag of the
// side that fired it, so one setting decides both what a bullet can hit and whom it may hurt.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "TimerManager.h"
#include "BaseBullet.generated.h"

class UPaperSpriteComponent;

UCLASS()
class ORBITRUNNER_API ABaseBullet : public AActor
{
	GENERATED_BODY()

public:
	ABaseBullet();

	virtual void Tick(float DeltaSeconds) override;

	// World units per second along the facing; negative flies backwards (enemy bullets do).
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Speed = 200.0f;

	// Profile of the movement sweep and the damage tag; read afresh every step.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FName MovementCollisionProfile = FName(TEXT("Bullet:Player"));

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 DirectDamage = 5;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float CollisionRadius = 20.0f;

	// Read once, at begin-play.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float LifeTime = 5.0f;

	// Both of these belong to the content; native code never reads them.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool InPlatformer = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta = (ExposeOnSpawn = "true"))
	int32 TimesUpgraded = 1;

protected:
	virtual void BeginPlay() override;

	// Raised whenever the bullet is spent. The default destroys it; content that keeps the
	// bullet alive gets a bullet that flies on and can hit again.
	UFUNCTION(BlueprintNativeEvent)
	void OnExplode();

	void StepMovement(float DeltaSeconds);
	void OnLifeTimeExpired();

private:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	UPaperSpriteComponent* Sprite;

	FTimerHandle LifeTimerHandle;
};
