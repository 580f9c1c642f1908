// Small ships, bullets and a rock for the account's suites: just enough gameplay to give the
// account something to watch. Like the game's classes, they know nothing of being watched.
#pragma once

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"
#include "TimerManager.h"
#include "LaunchTestActors.generated.h"

class UPrimitiveComponent;
struct FHitResult;

// A ship: a box that takes hits on its Hull, may fly at a fixed velocity, may fire a class of
// its choosing on a looping timer, and may ram: on touching another ship it deals RamDamage
// and goes.
UCLASS()
class ALaunchTestShip : public APawn
{
	GENERATED_BODY()

public:
	ALaunchTestShip();

	virtual void Tick(float DeltaSeconds) override;

	UPROPERTY(EditAnywhere)
	int32 Hull = 10;

	// A second number of the same kind, so a report can be pointed at the wrong one.
	UPROPERTY(EditAnywhere)
	float Shield = 0.0f;

	UPROPERTY(EditAnywhere)
	int32 RamDamage = 0;

	UPROPERTY(VisibleAnywhere)
	UBoxComponent* Collision;

	// World units per second, added every tick.
	FVector Velocity = FVector::ZeroVector;

	// What Fire spawns, FireOffset ahead of the ship and turned as the ship; a bullet is given
	// BulletProfile and BulletDamage. With FireInterval > 0, Fire runs on a looping timer from
	// begin-play.
	UClass* FireClass = nullptr;
	FName BulletProfile = FName(TEXT("Test:Bullet"));
	int32 BulletDamage = 4;
	float FireOffset = 30.0f;
	float FireInterval = 0.0f;

	// The names of what Fire spawned, oldest first.
	TArray<FString> Fired;

	// Takes Amount off the hull (a negative amount is ignored) and goes below 1.
	void TakeHit(int32 Amount);

	void Fire();

	UFUNCTION()
	void OnCollisionBeginOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
		int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

protected:
	virtual void BeginPlay() override;

private:
	FTimerHandle FireTimer;
};

// A ship that rams whatever ship it touches, from the moment it is spawned.
UCLASS()
class ALaunchTestKamikaze : public ALaunchTestShip
{
	GENERATED_BODY()

public:
	ALaunchTestKamikaze();
};

// A ship that goes as soon as its play begins, so its spawn never returns it.
UCLASS()
class ALaunchTestDud : public ALaunchTestShip
{
	GENERATED_BODY()

public:
	ALaunchTestDud();

protected:
	virtual void BeginPlay() override;
};

// A ship of its own kind, so that a report can list it apart from its parent.
UCLASS()
class ALaunchTestEscort : public ALaunchTestShip
{
	GENERATED_BODY()

public:
	ALaunchTestEscort();
};

// A bullet: each tick it sweeps a sphere along its facing with SweepProfile, and on a blocking
// hit deals Damage to a ship it hit and goes.
UCLASS()
class ALaunchTestBullet : public AActor
{
	GENERATED_BODY()

public:
	ALaunchTestBullet();

	virtual void Tick(float DeltaSeconds) override;

	UPROPERTY(EditAnywhere)
	FName SweepProfile = FName(TEXT("Test:Bullet"));

	UPROPERTY(EditAnywhere)
	int32 Damage = 4;

	UPROPERTY(EditAnywhere)
	float Speed = 200.0f;

	float Radius = 5.0f;
};

// Scenery that stops bullets and has no health.
UCLASS()
class ALaunchTestRock : public AActor
{
	GENERATED_BODY()

public:
	ALaunchTestRock();

	UPROPERTY(VisibleAnywhere)
	UBoxComponent* Collision;
};
