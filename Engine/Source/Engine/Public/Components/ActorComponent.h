// UActorComponent: a part of an actor. It belongs to the actor it was created in (its outer),
// is registered with the actor's world while the actor is in play, and may tick after its
// actor each frame.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "Templates/Casts.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "ActorComponent.generated.h"

class AActor;
class UWorld;

UCLASS(Abstract)
class ENGINE_API UActorComponent : public UObject
{
	GENERATED_BODY()

	friend class AActor;

public:
	UActorComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Whether the component ticks (after its actor, each frame); set bCanEverTick in the
	// constructor.
	FActorComponentTickFunction PrimaryComponentTick;

	AActor* GetOwner() const { return Owner; }
	// The world while registered; none before and after.
	virtual UWorld* GetWorld() const override { return WorldPrivate; }

	// Joins the owner's world: the component takes part in transforms, collision and ticking
	// from now on. Does nothing for a component already registered or whose owner has no world.
	void RegisterComponent();
	void UnregisterComponent();
	bool IsRegistered() const { return bRegistered; }

	bool HasBegunPlay() const { return bHasBegunPlay; }

	// Whether the component switches itself on when it is registered; on unless a component
	// asks to wait. Only an active component ticks; one that stays off waits for Activate.
	uint32 bAutoActivate : 1 = true;

	void Activate();
	void Deactivate();
	void SetActive(bool bNewActive);
	bool IsActive() const { return bIsActive; }

	// Per-frame step of a ticking component, run right after its actor's tick.
	virtual void TickComponent(float DeltaTime);

	// Called by the owner when it begins and ends play.
	virtual void BeginPlay();
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason);

	// Marks the component as garbage after unregistering it and taking it off its owner.
	void DestroyComponent();

protected:
	// The world is set while these run.
	virtual void OnRegister();
	virtual void OnUnregister();

	// Told by DestroyComponent after unregistering, before the component becomes garbage.
	virtual void OnComponentDestroyed();

private:
	AActor* Owner = nullptr;
	UWorld* WorldPrivate = nullptr;
	uint32 bRegistered : 1 = false;
	uint32 bHasBegunPlay : 1 = false;
	uint32 bIsActive : 1 = false;
};
