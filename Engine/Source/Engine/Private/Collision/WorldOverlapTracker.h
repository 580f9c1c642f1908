// The world's record of which primitive components overlap, and the queue of begin- and
// end-overlap events that follows from changes to it.
//
// A change (registration, a move, a collision change) updates the pairs of the changed
// component at once and queues the events; the events are dispatched when the outermost
// operation that made changes is done (FOverlapDispatchScope), so handlers never run in the
// middle of a move and may themselves move, spawn or destroy. A handler that ends a pair whose
// begin has not been dispatched yet cancels that begin, so no side ever hears an end without
// its begin. Components of actors being destroyed hear nothing.
#pragma once

#include "CoreMinimal.h"
#include "CollisionQueryTypes.h"

class ICollisionScene;
class UPrimitiveComponent;
class UWorld;

class FWorldOverlapTracker
{
public:
	explicit FWorldOverlapTracker(ICollisionScene& InScene)
		: Scene(InScene)
	{
	}

	// Brings the component's overlaps up to date with the scene: pairs with the components of
	// other actors that both generate overlap events and do not ignore each other.
	void UpdateOverlaps(UPrimitiveComponent* Component);

	// Ends every overlap of the component (it leaves the scene or stops taking part).
	void ClearOverlaps(UPrimitiveComponent* Component);

	// Calls the queued handlers, unless a deferral scope is open or a dispatch is already
	// running (the running one picks up what was queued).
	void DispatchPendingEvents();

	bool HasPendingEvents() const { return NextToDispatch < Pending.Num(); }

	void BeginDeferral() { ++DeferralDepth; }
	void EndDeferral()
	{
		check(DeferralDepth > 0);
		if (--DeferralDepth == 0)
		{
			DispatchPendingEvents();
		}
	}

private:
	struct FPendingEvent
	{
		UPrimitiveComponent* Self = nullptr;
		UPrimitiveComponent* Other = nullptr;
		bool bBegin = false;
		bool bCancelled = false;
	};

	void BeginPair(UPrimitiveComponent* A, UPrimitiveComponent* B);
	void EndPair(UPrimitiveComponent* A, UPrimitiveComponent* B);
	void QueueEnd(UPrimitiveComponent* Self, UPrimitiveComponent* Other);
	static bool CanPair(const UPrimitiveComponent* A, const UPrimitiveComponent* B);

	ICollisionScene& Scene;
	TArray<FPendingEvent> Pending;
	int32 NextToDispatch = 0;
	int32 DeferralDepth = 0;
	bool bDispatching = false;
	// Reused by every update, so steady-state updates allocate nothing.
	TArray<FCollisionOverlap> ScratchOverlaps;
	TArray<UPrimitiveComponent*> ScratchComponents;
};

// Holds overlap events back while it lives; the outermost one dispatches them as it closes.
class FOverlapDispatchScope
{
public:
	explicit FOverlapDispatchScope(UWorld* World);
	~FOverlapDispatchScope();
	FOverlapDispatchScope(const FOverlapDispatchScope&) = delete;
	FOverlapDispatchScope& operator=(const FOverlapDispatchScope&) = delete;

private:
	FWorldOverlapTracker* Tracker;
};
