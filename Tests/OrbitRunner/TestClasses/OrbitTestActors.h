// Test-only actors: a damage receiver that records every hit it is dealt, and a plain box that
// cannot take damage. Both have a box as root so the test profiles decide what touches them.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "DamageInterface.h"
#include "OrbitTestActors.generated.h"

class UBoxComponent;

struct FRecordedHit
{
	int32 Damage = 0;
	FName Source;
};

UCLASS()
class ADamageRecorder : public AActor, public IDamageInterface
{
	GENERATED_BODY()

public:
	ADamageRecorder();

	UPROPERTY(VisibleAnywhere)
	UBoxComponent* Box;

	virtual void HandleDamage(int32 Damage, FName SourceProfile) override;
	virtual int32 GetHealth() override { return Health; }

	TArray<FRecordedHit> Hits;
	int32 Health = 100;
};

UCLASS()
class ABlockerActor : public AActor
{
	GENERATED_BODY()

public:
	ABlockerActor();

	UPROPERTY(VisibleAnywhere)
	UBoxComponent* Box;
};
