// Pair bookkeeping and event dispatch of FWorldOverlapTracker.
#include "WorldOverlapTracker.h"

#include "CollisionScene.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"
#include "Engine/WorldObserver.h"
#include "GameFramework/Actor.h"

namespace
{
	// A component without an owner counts as leaving too, so it gets neither new pairs nor events.
	bool IsOwnerLeaving(const UPrimitiveComponent* Component)
	{
		const AActor* Owner = Component->GetOwner();
		return Owner == nullptr || Owner->IsActorBeingDestroyed();
	}
}

// Checks B and its relation to A only; UpdateOverlaps has already tested the same conditions on A.
bool FWorldOverlapTracker::CanPair(const UPrimitiveComponent* A, const UPrimitiveComponent* B)
{
	return A != B && B->IsInCollisionScene() && B->bGenerateOverlapEvents && B->IsRegistered()
		&& A->GetOwner() != B->GetOwner() && !IsOwnerLeaving(B);
}

void FWorldOverlapTracker::UpdateOverlaps(UPrimitiveComponent* Component)
{
	check(Component != nullptr);
	if (!Component->IsInCollisionScene() || !Component->bGenerateOverlapEvents || !Component->IsRegistered()
		|| IsOwnerLeaving(Component))
	{
		// A component that stops taking part must also give up its old pairs, or its partners
		// would go on listing it.
		ClearOverlaps(Component);
		return;
	}

	ScratchComponents.Reset();
	Scene.GetOverlappingObjects(Component->CollisionObject, ScratchOverlaps);
	for (const FCollisionOverlap& Overlap : ScratchOverlaps)
	{
		UPrimitiveComponent* Other = static_cast<UPrimitiveComponent*>(Overlap.UserData);
		if (Other != nullptr && CanPair(Component, Other))
		{
			ScratchComponents.Add(Other);
		}
	}

	TArray<UPrimitiveComponent*>& Current = Component->CurrentOverlaps;
	// Compares old and new partners: with P and Q current and Q and R found, P ends, Q is left
	// alone and R begins. The loop runs backwards because EndPair removes the entry from this same
	// array.
	for (int32 Index = Current.Num() - 1; Index >= 0; --Index)
	{
		if (Index < Current.Num() && !ScratchComponents.Contains(Current[Index]))
		{
			EndPair(Component, Current[Index]);
		}
	}
	for (UPrimitiveComponent* Other : ScratchComponents)
	{
		if (!Current.Contains(Other))
		{
			BeginPair(Component, Other);
		}
	}
}

void FWorldOverlapTracker::ClearOverlaps(UPrimitiveComponent* Component)
{
	TArray<UPrimitiveComponent*>& Current = Component->CurrentOverlaps;
	while (Current.Num() > 0)
	{
		// EndPair takes the entry out of Current, which is what brings this loop to its end.
		EndPair(Component, Current.Last());
	}
}

// Both lists change together, so a pair is always known to both sides; each side gets its own
// event, A's first.
void FWorldOverlapTracker::BeginPair(UPrimitiveComponent* A, UPrimitiveComponent* B)
{
	A->CurrentOverlaps.Add(B);
	B->CurrentOverlaps.Add(A);
	Pending.Add(FPendingEvent{ A, B, true, false });
	Pending.Add(FPendingEvent{ B, A, true, false });
}

void FWorldOverlapTracker::EndPair(UPrimitiveComponent* A, UPrimitiveComponent* B)
{
	A->CurrentOverlaps.RemoveSingle(B);
	B->CurrentOverlaps.RemoveSingle(A);
	QueueEnd(A, B);
	QueueEnd(B, A);
}

// Each side is settled separately. If A's handler for its begin ends the pair, NextToDispatch is
// already past that event: A gets an end queued, while B's begin, still waiting, is cancelled and
// B hears nothing.
void FWorldOverlapTracker::QueueEnd(UPrimitiveComponent* Self, UPrimitiveComponent* Other)
{
	// A begin still waiting in the queue is taken back instead: Self never hears of the pair.
	for (int32 Index = NextToDispatch; Index < Pending.Num(); ++Index)
	{
		FPendingEvent& Event = Pending[Index];
		if (Event.bBegin && !Event.bCancelled && Event.Self == Self && Event.Other == Other)
		{
			Event.bCancelled = true;
			return;
		}
	}
	Pending.Add(FPendingEvent{ Self, Other, false, false });
}

void FWorldOverlapTracker::DispatchPendingEvents()
{
	if (bDispatching || DeferralDepth > 0)
	{
		return;
	}
	bDispatching = true;

	static const FHitResult NoSweepResult;
	static const TArray<IWorldObserver*> NoObservers;
	// Handlers may queue more events; the loop reads the count afresh and copies each event out
	// before calling, since the queue may grow under it.
	while (NextToDispatch < Pending.Num())
	{
		// The index moves on before the handlers run, so QueueEnd no longer finds this event and
		// cannot cancel a begin that is being delivered.
		const FPendingEvent Event = Pending[NextToDispatch++];
		// Only Self's owner matters here: the other side still hears the end when its partner's
		// actor is being destroyed.
		if (Event.bCancelled || IsOwnerLeaving(Event.Self))
		{
			continue;
		}
		AActor* OtherActor = Event.Other->GetOwner();
		const UWorld* World = Event.Self->GetWorld();
		const FWorldDispatch Dispatch{ Event.bBegin ? FWorldDispatch::EKind::BeginOverlap : FWorldDispatch::EKind::EndOverlap,
			Event.Self, Event.Self, OtherActor, Event.Other };
		FScopedWorldDispatch Watch(World != nullptr ? World->GetObservers() : NoObservers, Dispatch);
		if (Event.bBegin)
		{
			Event.Self->OnComponentBeginOverlap.Broadcast(Event.Self, OtherActor, Event.Other, 0, false, NoSweepResult);
		}
		else
		{
			Event.Self->OnComponentEndOverlap.Broadcast(Event.Self, OtherActor, Event.Other, 0);
		}
	}

	// The queue and its read position must be reset together, or later events would be skipped.
	Pending.Reset();
	NextToDispatch = 0;
	bDispatching = false;
}

// Without a world there is no tracker, and the scope does nothing.
FOverlapDispatchScope::FOverlapDispatchScope(UWorld* World)
	: Tracker(World != nullptr ? &World->GetOverlapTracker() : nullptr)
{
	if (Tracker != nullptr)
	{
		Tracker->BeginDeferral();
	}
}

FOverlapDispatchScope::~FOverlapDispatchScope()
{
	if (Tracker != nullptr)
	{
		Tracker->EndDeferral();
	}
}
