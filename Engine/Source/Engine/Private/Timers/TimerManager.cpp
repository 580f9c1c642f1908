// The timer slots, the expiry heap and the firing loop of FTimerManager.
#include "TimerManager.h"

#include "Engine/WorldObserver.h"

// Runs delegates once the manager's own clock, advanced by Tick(), reaches their expiry time.
// Timer data sits in reusable slots, and a binary heap of slot indices keeps the earliest expiry
// at the front. A handle pairs a slot index with a serial number, so it stops matching when its
// slot is freed. Timers armed from a callback wait at least until the next Tick().
void FTimerManager::SetTimer(FTimerHandle& InOutHandle, FTimerDelegate&& InDelegate, float InRate, bool InbLoop,
	float InFirstDelay)
{
	SetTimerForObject(InOutHandle, std::move(InDelegate), nullptr, InRate, InbLoop, InFirstDelay);
}

void FTimerManager::SetTimerForObject(FTimerHandle& InOutHandle, FTimerDelegate&& InDelegate, UObject* InObject, float InRate,
	bool InbLoop, float InFirstDelay)
{
	// Setting a live handle again replaces its timer. This comes before the argument check, so a
	// rejected call still clears the old timer.
	if (FindTimer(InOutHandle) != nullptr)
	{
		RemoveTimer(InOutHandle.GetIndex());
	}

	// Written as a negation so that a NaN rate is rejected too.
	if (!(InRate > 0.f) || !InDelegate.IsBound())
	{
		InOutHandle.Invalidate();
		return;
	}

	const int32 SlotIndex = AllocateSlot();
	FTimerData& Timer = Timers[SlotIndex];
	Timer.Delegate = std::move(InDelegate);
	Timer.Object = InObject;
	Timer.Rate = InRate;
	Timer.bLoop = InbLoop;
	// Without this mark, a callback that arms a new timer with a zero first delay could keep the
	// loop in Tick() running forever.
	Timer.bArmedDuringTick = bInTick;
	Timer.ArmTime = InternalTime;
	// A first delay of 0 counts as given; a negative one means the rate. At time 10 with rate 2, a
	// delay of 0.5 expires at 10.5 and a delay of -1 at 12.
	Timer.ExpireTime = InternalTime + (double)(InFirstDelay >= 0.f ? InFirstDelay : InRate);
	Timer.SetOrder = ++LastSetOrder;
	InOutHandle.SetIndexAndSerialNumber(SlotIndex, Timer.SerialNumber);
	HeapPush(SlotIndex);
}

void FTimerManager::ClearTimer(FTimerHandle& InOutHandle)
{
	if (FindTimer(InOutHandle) != nullptr)
	{
		RemoveTimer(InOutHandle.GetIndex());
	}
	InOutHandle.Invalidate();
}

bool FTimerManager::IsTimerActive(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindTimer(InHandle);
	// A timer whose delegate has come unbound keeps its slot until it comes due, but no longer
	// counts as active.
	return Timer != nullptr && Timer->Delegate.IsBound();
}

float FTimerManager::GetTimerRemaining(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindTimer(InHandle);
	return Timer != nullptr ? (float)(Timer->ExpireTime - InternalTime) : -1.f;
}

float FTimerManager::GetTimerElapsed(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindTimer(InHandle);
	// For a looping timer ArmTime is the last expiry, so this is the time since it was last due,
	// not since SetTimer().
	return Timer != nullptr ? (float)(InternalTime - Timer->ArmTime) : -1.f;
}

float FTimerManager::GetTimerRate(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindTimer(InHandle);
	return Timer != nullptr ? Timer->Rate : -1.f;
}

void FTimerManager::Tick(float DeltaTime, const TArray<IWorldObserver*>* Observers)
{
	static const TArray<IWorldObserver*> NoObservers;
	const TArray<IWorldObserver*>& Watching = Observers != nullptr ? *Observers : NoObservers;

	// A nested pass would share DeferredSlots and reset bInTick under the outer one.
	checkf(!bInTick, "FTimerManager::Tick must not be called from a timer callback");
	bInTick = true;
	InternalTime += (double)DeltaTime;

	while (Heap.Num() > 0)
	{
		const int32 SlotIndex = Heap[0];
		FTimerData& Top = Timers[SlotIndex];
		// The front of the heap expires first, so nothing behind it can be due either.
		if (Top.ExpireTime > InternalTime)
		{
			break;
		}
		HeapRemoveAt(0);

		if (Top.bArmedDuringTick)
		{
			// Taken off the heap so the loop can reach the due timers behind it; it goes back
			// after the loop and fires in the next Tick().
			DeferredSlots.Add(SlotIndex);
			continue;
		}

		if (!Top.Delegate.IsBound())
		{
			// The object went away while the timer waited: nothing to call, nothing to re-arm.
			FreeSlot(SlotIndex);
			continue;
		}

		if (Top.bLoop)
		{
			// Re-arm first: the callback may clear or re-set this very timer. Copying the
			// delegate keeps the call safe if the callback arms timers and the slots move.
			FTimerDelegate Delegate = Top.Delegate;
			UObject* Object = Top.Object;
			Top.ArmTime = Top.ExpireTime;
			// Counting from the old expiry instead of the clock avoids drift and makes up for long
			// frames. With rate 1 and expiry 1, a Tick() that brings the clock to 3.5 fires three
			// times, for 1, 2 and 3, and leaves the expiry at 4.
			Top.ExpireTime += (double)Top.Rate;
			// A fresh order number puts the timer behind others with the same expiry, so they take
			// turns.
			Top.SetOrder = ++LastSetOrder;
			HeapPush(SlotIndex);
			FScopedWorldDispatch Dispatch(Watching, FWorldDispatch{ FWorldDispatch::EKind::Timer, Object });
			Delegate.ExecuteIfBound();
		}
		else
		{
			// The handle stops naming the timer before the call, so the callback can re-arm it.
			FTimerDelegate Delegate = std::move(Top.Delegate);
			// Read before FreeSlot(), which sets it to null.
			UObject* Object = Top.Object;
			FreeSlot(SlotIndex);
			FScopedWorldDispatch Dispatch(Watching, FWorldDispatch{ FWorldDispatch::EKind::Timer, Object });
			Delegate.ExecuteIfBound();
		}
	}

	for (const int32 SlotIndex : DeferredSlots)
	{
		Timers[SlotIndex].bArmedDuringTick = false;
		HeapPush(SlotIndex);
	}
	DeferredSlots.Reset();

	// Timers armed during this call that did not come due still carry the mark.
	for (const int32 SlotIndex : Heap)
	{
		Timers[SlotIndex].bArmedDuringTick = false;
	}
	bInTick = false;
}

FTimerManager::FTimerData* FTimerManager::FindTimer(FTimerHandle InHandle)
{
	return const_cast<FTimerData*>(static_cast<const FTimerManager*>(this)->FindTimer(InHandle));
}

const FTimerManager::FTimerData* FTimerManager::FindTimer(FTimerHandle InHandle) const
{
	if (!InHandle.IsValid())
	{
		return nullptr;
	}
	const int32 SlotIndex = InHandle.GetIndex();
	if (!Timers.IsValidIndex(SlotIndex))
	{
		return nullptr;
	}
	const FTimerData& Timer = Timers[SlotIndex];
	// A freed slot has serial number 0 and a reused one gets a new number, so an old handle does
	// not reach the slot's next timer.
	return Timer.SerialNumber == InHandle.GetSerialNumber() ? &Timer : nullptr;
}

int32 FTimerManager::AllocateSlot()
{
	// Free slots form a linked list through NextFreeSlot, and the one freed last is reused first.
	// When the list is empty the array grows, which can move the elements, so references into
	// Timers must not be held across this call.
	int32 SlotIndex = FirstFreeSlot;
	if (SlotIndex != INDEX_NONE)
	{
		FirstFreeSlot = Timers[SlotIndex].NextFreeSlot;
	}
	else
	{
		SlotIndex = Timers.AddDefaulted();
	}
	FTimerData& Timer = Timers[SlotIndex];
	Timer.SerialNumber = ++LastSerialNumber;
	Timer.NextFreeSlot = INDEX_NONE;
	Timer.HeapIndex = INDEX_NONE;
	return SlotIndex;
}

void FTimerManager::FreeSlot(int32 SlotIndex)
{
	FTimerData& Timer = Timers[SlotIndex];
	// A slot still in the heap would be freed and reused while its old entry could fire it.
	check(Timer.HeapIndex == INDEX_NONE);
	Timer.Delegate.Unbind();
	Timer.Object = nullptr;
	Timer.SerialNumber = 0;
	Timer.bArmedDuringTick = false;
	Timer.NextFreeSlot = FirstFreeSlot;
	FirstFreeSlot = SlotIndex;
}

void FTimerManager::RemoveTimer(int32 SlotIndex)
{
	FTimerData& Timer = Timers[SlotIndex];
	if (Timer.HeapIndex != INDEX_NONE)
	{
		HeapRemoveAt(Timer.HeapIndex);
	}
	else
	{
		// Came due during this Tick and waits in the deferred list.
		DeferredSlots.RemoveSingle(SlotIndex);
	}
	FreeSlot(SlotIndex);
}

bool FTimerManager::HeapLess(int32 SlotA, int32 SlotB) const
{
	const FTimerData& A = Timers[SlotA];
	const FTimerData& B = Timers[SlotB];
	// Equal expiry times fall back to the order of setting, which a heap alone would not keep.
	return A.ExpireTime != B.ExpireTime ? A.ExpireTime < B.ExpireTime : A.SetOrder < B.SetOrder;
}

// Heap and HeapIndex have to change together: RemoveTimer() relies on HeapIndex to find an entry
// without a search.
void FTimerManager::HeapPlace(int32 HeapPosition, int32 SlotIndex)
{
	Heap[HeapPosition] = SlotIndex;
	Timers[SlotIndex].HeapIndex = HeapPosition;
}

void FTimerManager::HeapPush(int32 SlotIndex)
{
	const int32 Position = Heap.Add(SlotIndex);
	Timers[SlotIndex].HeapIndex = Position;
	HeapSiftUp(Position);
}

void FTimerManager::HeapRemoveAt(int32 HeapPosition)
{
	const int32 Removed = Heap[HeapPosition];
	const int32 LastPosition = Heap.Num() - 1;
	if (HeapPosition != LastPosition)
	{
		// The last entry fills the gap and may belong lower or, coming from another branch,
		// higher. With expiries 1, 10, 2, 11, 12, 3, removing 11 puts 3 below 10, so it must rise.
		// At most one of the two sifts moves anything.
		HeapPlace(HeapPosition, Heap[LastPosition]);
		Heap.RemoveAt(LastPosition);
		HeapSiftDown(HeapPosition);
		HeapSiftUp(HeapPosition);
	}
	else
	{
		Heap.RemoveAt(LastPosition);
	}
	// Also tells RemoveTimer() that a live timer is not in the heap and must be in the deferred
	// list.
	Timers[Removed].HeapIndex = INDEX_NONE;
}

void FTimerManager::HeapSiftUp(int32 HeapPosition)
{
	const int32 SlotIndex = Heap[HeapPosition];
	while (HeapPosition > 0)
	{
		const int32 Parent = (HeapPosition - 1) / 2;
		if (!HeapLess(SlotIndex, Heap[Parent]))
		{
			break;
		}
		// Later parents shift down one level, and the slot itself is written once, where the climb
		// ends.
		HeapPlace(HeapPosition, Heap[Parent]);
		HeapPosition = Parent;
	}
	HeapPlace(HeapPosition, SlotIndex);
}

void FTimerManager::HeapSiftDown(int32 HeapPosition)
{
	const int32 Count = Heap.Num();
	const int32 SlotIndex = Heap[HeapPosition];
	for (;;)
	{
		const int32 Left = HeapPosition * 2 + 1;
		if (Left >= Count)
		{
			break;
		}
		const int32 Right = Left + 1;
		// The earlier child has to move up, or it would end up below a later sibling. Without a
		// right child the left one is taken.
		const int32 Smaller = (Right < Count && HeapLess(Heap[Right], Heap[Left])) ? Right : Left;
		if (!HeapLess(Heap[Smaller], SlotIndex))
		{
			break;
		}
		HeapPlace(HeapPosition, Heap[Smaller]);
		HeapPosition = Smaller;
	}
	HeapPlace(HeapPosition, SlotIndex);
}
