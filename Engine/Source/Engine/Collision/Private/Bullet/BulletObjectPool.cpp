// Slot and handle bookkeeping of the Bullet scene's objects.
#include "BulletObjectPool.h"

#include <new>

// Constructs objects in place in separately allocated pages, so their addresses stay fixed while
// the pool grows and Bullet can hold pointers to them. Freed slots form a last-in, first-out list
// that Allocate uses before adding a slot. Live objects are destroyed by hand here because the
// pages are only raw storage.
FBulletObjectPool::~FBulletObjectPool()
{
	ForEachLive([](FBulletCollisionObject& Object) { Object.~FBulletCollisionObject(); });
}

FBulletCollisionObject& FBulletObjectPool::GetObject(uint32 Index) const
{
	FPage& Page = *Pages[Index / PageSize];
	return *std::launder(reinterpret_cast<FBulletCollisionObject*>(Page.Storage[Index % PageSize]));
}

FBulletCollisionObject& FBulletObjectPool::Allocate()
{
	uint32 Index = FirstFree;
	if (Index != NoFreeSlot)
	{
		FirstFree = Slots[Index].NextFree;
	}
	else
	{
		Index = static_cast<uint32>(Slots.size());
		if (Index % PageSize == 0)
		{
			Pages.push_back(std::make_unique<FPage>());
		}
		Slots.emplace_back();
	}

	FSlot& Slot = Slots[Index];
	check(!Slot.bLive);
	// Serial 0 marks an unset handle, so a wrapped serial skips it.
	Slot.Serial = Slot.Serial + 1 == 0 ? 1 : Slot.Serial + 1;
	Slot.bLive = true;
	++NumLive;

	FPage& Page = *Pages[Index / PageSize];
	FBulletCollisionObject* Object = new (Page.Storage[Index % PageSize]) FBulletCollisionObject();
	Object->Handle.Index = Index;
	Object->Handle.Serial = Slot.Serial;
	return *Object;
}

void FBulletObjectPool::Free(FBulletCollisionObject& Object)
{
	// A copy, because the slot is still needed after the object holding the handle is destroyed.
	const FCollisionObjectHandle Handle = Object.Handle;
	check(Find(Handle) == &Object);
	check(!Object.bInWorld);
	Object.~FBulletCollisionObject();

	FSlot& Slot = Slots[Handle.Index];
	Slot.bLive = false;
	Slot.NextFree = FirstFree;
	FirstFree = Handle.Index;
	--NumLive;
}

FBulletCollisionObject* FBulletObjectPool::Find(FCollisionObjectHandle Handle) const
{
	if (!Handle.IsSet() || Handle.Index >= Slots.size())
	{
		return nullptr;
	}
	const FSlot& Slot = Slots[Handle.Index];
	// Reuse raises the serial: once a slot freed at serial 1 is live again at 2, the old handle
	// finds nothing.
	if (!Slot.bLive || Slot.Serial != Handle.Serial)
	{
		return nullptr;
	}
	return &GetObject(Handle.Index);
}
