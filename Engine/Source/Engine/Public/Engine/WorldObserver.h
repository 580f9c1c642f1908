// IWorldObserver: a watcher of what a world runs on the gameplay's behalf — which actor ticks,
// which timer fires for which object, which component's overlap event goes out, what each sweep
// by profile finds, and which actors come and go. Tools that report on a play (the launcher's
// account of a run) build on it, so that gameplay code stays free of reporting. The world runs
// the same with or without observers; they must not spawn, destroy or move anything.
#pragma once

#include "CoreMinimal.h"
#include "Containers/Array.h"
#include "UObject/NameTypes.h"

class AActor;
class UObject;
class UPrimitiveComponent;
struct FHitResult;

// One piece of gameplay the world is about to run, or has just run.
struct FWorldDispatch
{
	enum class EKind : uint8
	{
		// An actor's tick with its ticking components. Object is the actor.
		ActorTick,
		// A timer's callback. Object is the object the timer calls (none for a timer set with
		// a bare delegate).
		Timer,
		// Component's begin-overlap event, with OtherComponent of OtherActor. Object is Component.
		BeginOverlap,
		// Component's end-overlap event, as BeginOverlap.
		EndOverlap,
	};

	EKind Kind = EKind::ActorTick;
	UObject* Object = nullptr;
	UPrimitiveComponent* Component = nullptr;
	AActor* OtherActor = nullptr;
	UPrimitiveComponent* OtherComponent = nullptr;
};

class IWorldObserver
{
public:
	virtual ~IWorldObserver() = default;

	// At the end of a successful SpawnActor, after begin-play when play has begun.
	virtual void OnActorSpawned(AActor* /*Actor*/) {}

	// At the start of Destroy, while the actor and its components are still whole; once per
	// actor.
	virtual void OnActorDestroyed(AActor* /*Actor*/) {}

	// Around each dispatch; they nest (a tick that moves an actor runs overlap events inside it).
	virtual void OnDispatchBegin(const FWorldDispatch& /*Dispatch*/) {}
	virtual void OnDispatchEnd(const FWorldDispatch& /*Dispatch*/) {}

	// After every sweep by profile, with what it found.
	virtual void OnSweepByProfile(FName /*ProfileName*/, bool /*bBlockingHit*/, const FHitResult& /*Hit*/) {}
};

// Tells the observers that a dispatch runs, for as long as it lives. Costs a test of an empty
// array when nobody watches.
class FScopedWorldDispatch
{
public:
	FScopedWorldDispatch(const TArray<IWorldObserver*>& InObservers, const FWorldDispatch& InDispatch)
		: Observers(InObservers), Dispatch(InDispatch)
	{
		for (int32 Index = 0; Index < Observers.Num(); ++Index)
		{
			Observers[Index]->OnDispatchBegin(Dispatch);
		}
	}
	~FScopedWorldDispatch()
	{
		for (int32 Index = Observers.Num() - 1; Index >= 0; --Index)
		{
			Observers[Index]->OnDispatchEnd(Dispatch);
		}
	}
	FScopedWorldDispatch(const FScopedWorldDispatch&) = delete;
	FScopedWorldDispatch& operator=(const FScopedWorldDispatch&) = delete;

private:
	const TArray<IWorldObserver*>& Observers;
	FWorldDispatch Dispatch;
};
