// AActor: anything placed in a world. An actor is a bundle of components (one of which, the
// root, gives it its place), ticks once a frame if it asks to, begins play, and is destroyed
// synchronously; its memory goes at the end of the frame, with the garbage collector.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "Actor.generated.h"

class FTimerManager;
class UActorComponent;
class UInputComponent;
class USceneComponent;
class UWorld;

UCLASS()
class ENGINE_API AActor : public UObject
{
	GENERATED_BODY()

	friend class UWorld;
	friend class UActorComponent;

public:
	AActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Whether and how the actor ticks; set bCanEverTick in the constructor.
	FActorTickFunction PrimaryActorTick;

	// The world the actor was spawned in; none for class defaults and actors made outside a world.
	virtual UWorld* GetWorld() const override;

	// The timer manager of the actor's world. Only valid for an actor in a world.
	FTimerManager& GetWorldTimerManager() const;

	USceneComponent* GetRootComponent() const { return RootComponent; }
	// Makes the component the root; it must belong to this actor. Returns whether it did.
	bool SetRootComponent(USceneComponent* NewRootComponent);

	// Read from the root component: its world location, its world rotation, and the unit X
	// axis turned by it. Zero (and the unit X axis) without a root.
	FVector GetActorLocation() const;
	FRotator GetActorRotation() const;
	FQuat GetActorQuat() const;
	FVector GetActorForwardVector() const;
	FVector GetActorRightVector() const;
	FVector GetActorUpVector() const;
	FVector GetActorScale3D() const;
	FTransform GetActorTransform() const;
	FVector K2_GetActorLocation() const { return GetActorLocation(); }
	FRotator K2_GetActorRotation() const { return GetActorRotation(); }

	// Moves the root component (and so everything attached). With bSweep the root's collision
	// shape is swept from where it is and stops at the first blocking hit, reported in
	// OutSweepHitResult; an actor whose root has no shape moves without a test. Returns whether
	// the actor moved at all.
	bool SetActorLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	bool SetActorRotation(FRotator NewRotation, ETeleportType Teleport = ETeleportType::None);
	bool SetActorRotation(const FQuat& NewRotation, ETeleportType Teleport = ETeleportType::None);
	bool SetActorLocationAndRotation(const FVector& NewLocation, FRotator NewRotation, bool bSweep = false,
		FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetActorScale3D(const FVector& NewScale3D);
	bool K2_SetActorLocation(FVector NewLocation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport);
	bool K2_SetActorRotation(FRotator NewRotation, bool bTeleportPhysics);

	// Turns the collision of all of the actor's primitive components on or off in the world's
	// collision scene, on top of each component's own setting. Overlaps end at once when it
	// goes off.
	void SetActorEnableCollision(bool bNewActorEnableCollision);
	bool GetActorEnableCollision() const { return bActorEnableCollision; }

	// Destroys the actor now: ends its play (a pawn first lets its controller go), unregisters
	// its components and marks it and them as garbage; the memory is freed at the end of the
	// frame. Destroying an actor already being destroyed does nothing. Returns true.
	bool Destroy(bool bNetForce = false, bool bShouldModifyLevel = true);
	void K2_DestroyActor() { Destroy(); }

	bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }
	bool IsPendingKillPending() const { return bActorIsBeingDestroyed || IsGarbage(); }

	bool HasActorBegunPlay() const { return bActorHasBegunPlay; }
	// Whether the actor came with its level rather than being spawned by gameplay.
	bool WasPlacedInWorld() const { return bWasPlacedInWorld; }
	bool IsActorInitialized() const { return bActorInitialized; }

	// The components the actor owns, in creation order.
	const TArray<UActorComponent*>& GetComponents() const { return OwnedComponents; }

	// The first owned component of the class (or derived from it).
	UActorComponent* FindComponentByClass(const UClass* ComponentClass) const;
	template <class T>
	T* FindComponentByClass() const
	{
		return static_cast<T*>(FindComponentByClass(T::StaticClass()));
	}

	// Registers every owned component with the actor's world (collision objects included).
	void RegisterAllComponents();
	void UnregisterAllComponents();

	// Starts ticking, or pauses it, for an actor whose PrimaryActorTick.bCanEverTick is set.
	void SetActorTickEnabled(bool bEnabled) { PrimaryActorTick.SetTickFunctionEnable(bEnabled); }
	bool IsActorTickEnabled() const { return PrimaryActorTick.IsTickFunctionEnabled(); }

	// The per-frame step: raises the content event ReceiveTick.
	virtual void Tick(float DeltaSeconds);

	// The construction step, run inside the spawn after the components are registered, with
	// the actor's transform.
	virtual void OnConstruction(const FTransform& Transform);

	// Runs once the components are registered and the construction step is done; before
	// begin-play.
	virtual void PostInitializeComponents();

	// Content event of the per-frame step.
	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveTick(float DeltaSeconds);

	// The input component a player controller builds for a possessed pawn; none otherwise.
	UInputComponent* InputComponent = nullptr;

	// Called by the world when play begins for this actor; runs BeginPlay once.
	void DispatchBeginPlay();

protected:
	// Begins play of the components, then raises the content event ReceiveBeginPlay.
	virtual void BeginPlay();

	// The end of play: a destroyed actor's, or one whose world goes away.
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason);

	// Told when Destroy starts, before play ends.
	virtual void Destroyed();

	// Content event of begin-play.
	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveBeginPlay();

	// The component that gives the actor its place in the world.
	UPROPERTY()
	USceneComponent* RootComponent;

private:
	void AddOwnedComponent(UActorComponent* Component);
	void RemoveOwnedComponent(UActorComponent* Component);
	void TickActorAndComponents(float DeltaSeconds);

	UWorld* OwningWorld = nullptr;
	TArray<UActorComponent*> OwnedComponents;

	uint32 bActorEnableCollision : 1 = true;
	uint32 bActorIsBeingDestroyed : 1 = false;
	uint32 bActorHasBegunPlay : 1 = false;
	uint32 bActorInitialized : 1 = false;
	// Set by the world: controllers tick before everything else.
	uint32 bIsController : 1 = false;
	// Spawned as part of a level rather than by gameplay (see FActorSpawnParameters).
	uint32 bWasPlacedInWorld : 1 = false;
};
