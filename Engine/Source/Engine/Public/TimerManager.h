// FTimerManager: calls member functions of objects after a delay, once or repeatedly, driven
// by the world's frame (step 3 of UWorld::Tick).
//
// Timers live in slots named by FTimerHandle (index + serial). Due timers sit in a binary heap
// ordered by expiry time, then by the order they were set in, so equal expiry times fire in
// set order. The delegate holds its object weakly: a timer whose object is gone is dropped
// without calling anything. Slots, heap and the inline delegates are reused, so arming,
// clearing and firing allocate nothing once the manager has seen its peak number of timers.
#pragma once

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "Engine/EngineTypes.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include <type_traits>

using FTimerDelegate = TDelegate<void()>;

class IWorldObserver;

class ENGINE_API FTimerManager
{
public:
	FTimerManager() = default;
	FTimerManager(const FTimerManager&) = delete;
	FTimerManager& operator=(const FTimerManager&) = delete;

	// Clears whatever timer InOutHandle names, then, only when InRate > 0, arms a timer that
	// calls (InObj->*InTimerMethod)() after InFirstDelay seconds (after InRate when
	// InFirstDelay < 0) and, when InbLoop, every InRate seconds after that. The handle names
	// the new timer, or is invalidated when nothing was armed.
	template <class UserClass>
	void SetTimer(FTimerHandle& InOutHandle, UserClass* InObj, void (UserClass::*InTimerMethod)(), float InRate,
		bool InbLoop = false, float InFirstDelay = -1.f)
	{
		static_assert(std::is_base_of_v<UObject, UserClass>, "Timers call methods of engine objects");
		SetTimerForObject(InOutHandle, MakeObjectDelegate(InObj, InTimerMethod), InObj, InRate, InbLoop, InFirstDelay);
	}

	// The same with a ready delegate. An unbound delegate arms nothing.
	void SetTimer(FTimerHandle& InOutHandle, FTimerDelegate&& InDelegate, float InRate, bool InbLoop = false,
		float InFirstDelay = -1.f);

	// Stops the timer the handle names, if any, and invalidates the handle.
	void ClearTimer(FTimerHandle& InOutHandle);

	// Whether the handle names a timer that is still waiting to fire.
	bool IsTimerActive(FTimerHandle InHandle) const;

	// Seconds until the timer fires; -1 when the handle names no timer.
	float GetTimerRemaining(FTimerHandle InHandle) const;

	// Seconds since the timer was (re-)armed; -1 when the handle names no timer.
	float GetTimerElapsed(FTimerHandle InHandle) const;

	// The rate the timer was armed with; -1 when the handle names no timer.
	float GetTimerRate(FTimerHandle InHandle) const;

	// Advances the manager's clock and fires every timer that is due, earliest first, ties in
	// the order they were set. A fired one-shot timer's handle names nothing before its
	// callback runs, so the callback may arm the same handle again. Timers armed by callbacks
	// during this call fire in a later call at the earliest; a looping timer fires as many
	// times as its rate fits into the elapsed time. Observers, when given, are told about each
	// callback (a world passes its own).
	void Tick(float DeltaTime, const TArray<IWorldObserver*>* Observers = nullptr);

	// The manager's clock: the sum of the delta times it was ticked with.
	double GetTime() const { return InternalTime; }

	// Number of timers waiting to fire.
	int32 GetNumActiveTimers() const { return Heap.Num(); }

private:
	// InObject is the object the delegate calls, or none; observers are told about it.
	void SetTimerForObject(FTimerHandle& InOutHandle, FTimerDelegate&& InDelegate, UObject* InObject, float InRate,
		bool InbLoop, float InFirstDelay);

	template <class UserClass>
	static FTimerDelegate MakeObjectDelegate(UserClass* InObj, void (UserClass::*InTimerMethod)())
	{
		if (InObj == nullptr || InTimerMethod == nullptr)
		{
			return FTimerDelegate();
		}
		TWeakObjectPtr<UserClass> WeakObject(InObj);
		return FTimerDelegate::CreateWeakLambda(
			InObj,
			[WeakObject, InTimerMethod]()
			{
				if (UserClass* Object = WeakObject.Get())
				{
					(Object->*InTimerMethod)();
				}
			},
			[WeakObject]() { return WeakObject.IsValid(); });
	}

	struct FTimerData
	{
		FTimerDelegate Delegate;
		// What the delegate calls, for observers; only read while the delegate is bound.
		UObject* Object = nullptr;
		double ExpireTime = 0.0;
		double ArmTime = 0.0;
		float Rate = 0.f;
		bool bLoop = false;
		// Armed by a callback during Tick: waits for the next Tick.
		bool bArmedDuringTick = false;
		// 0 while the slot is free.
		uint64 SerialNumber = 0;
		// Breaks ties between equal expiry times: the order timers were set in.
		uint64 SetOrder = 0;
		// Position in Heap; INDEX_NONE while not waiting.
		int32 HeapIndex = INDEX_NONE;
		int32 NextFreeSlot = INDEX_NONE;
	};

	FTimerData* FindTimer(FTimerHandle InHandle);
	const FTimerData* FindTimer(FTimerHandle InHandle) const;
	int32 AllocateSlot();
	void FreeSlot(int32 SlotIndex);
	void RemoveTimer(int32 SlotIndex);

	bool HeapLess(int32 SlotA, int32 SlotB) const;
	void HeapPush(int32 SlotIndex);
	void HeapRemoveAt(int32 HeapPosition);
	void HeapSiftUp(int32 HeapPosition);
	void HeapSiftDown(int32 HeapPosition);
	void HeapPlace(int32 HeapPosition, int32 SlotIndex);

	TArray<FTimerData> Timers;
	// Slot indices, a min-heap under HeapLess.
	TArray<int32> Heap;
	// Timers that came due during a Tick but were armed in it; they go back on the heap after.
	TArray<int32> DeferredSlots;
	int32 FirstFreeSlot = INDEX_NONE;
	uint64 LastSerialNumber = 0;
	uint64 LastSetOrder = 0;
	double InternalTime = 0.0;
	bool bInTick = false;
};
