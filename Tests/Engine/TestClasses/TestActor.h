// Test actors and components: they log their life steps and answer timers, overlaps and input.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Components/BoxComponent.h"
#include "GameFramework/Actor.h"
#include "TestActor.generated.h"

class UPrimitiveComponent;
struct FHitResult;

UCLASS()
class ATestActor : public AActor
{
	GENERATED_BODY()

public:
	ATestActor();

	virtual void OnConstruction(const FTransform& Transform) override;
	virtual void PostInitializeComponents() override;
	virtual void Tick(float DeltaSeconds) override;
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// Logged with every step, so a test can tell its actors apart.
	UPROPERTY(EditAnywhere)
	FName Tag;

	// Content can give it a default; the construction step logs what it sees.
	UPROPERTY(EditAnywhere)
	int32 Value = 1;

	UPROPERTY(VisibleAnywhere)
	UBoxComponent* Box;

	// Class spawned from the tick (once), to see when an actor spawned mid-frame first ticks.
	UClass* SpawnOnTick = nullptr;
	// Destroys itself when its box begins to overlap something.
	UPROPERTY(EditAnywhere)
	bool bDestroySelfOnOverlap = false;

	int32 TickCount = 0;
	int32 BeginOverlapCount = 0;
	int32 EndOverlapCount = 0;
	int32 TimerCount = 0;

	UFUNCTION()
	void OnBoxBeginOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
		int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	UFUNCTION()
	void OnBoxEndOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
		int32 OtherBodyIndex);

	void OnTimerA();
	void OnTimerB();
	void OnTimerC();

protected:
	virtual void BeginPlay() override;
	virtual void Destroyed() override;
};

// An actor without a root component.
UCLASS()
class ATestBareActor : public AActor
{
	GENERATED_BODY()
};

UCLASS(Abstract)
class ATestAbstractActor : public AActor
{
	GENERATED_BODY()
};

// A component that counts its ticks.
UCLASS()
class UTestTickComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UTestTickComponent();
	virtual void TickComponent(float DeltaTime) override;
	int32 TickCount = 0;
};
