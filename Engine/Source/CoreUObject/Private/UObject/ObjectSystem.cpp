// The object system's state, the global object array and the name lookups.
#include "ObjectSystem.h"

#include "UObject/CoreUObjectLog.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"

// Keeps objects in numbered slots and finds them again by outer and name. RegisterObject takes a
// slot and adds the lookup entries; UnregisterObject removes the entries and then gives the slot
// back. Hand-built class objects come in two steps instead: InitializeStaticClassObject gives them
// a slot, and ProcessRegistrant later adds their package and lookup entries. The FUObjectArray
// functions work on the same slots, free list and counters, and pair an index with a serial number
// so that a reused slot can be told from its earlier use.
FObjectSystem& FObjectSystem::Get()
{
	// Never destroyed: generated static initialisers and destructors of other files may reach
	// it at any time, and what it holds must stay reachable until StaticExit.
	static FObjectSystem* System = new FObjectSystem;
	return *System;
}

int32 FObjectSystem::RegisterObject(UObjectBase* Memory, const UObjectBase* Outer, FName Name)
{
	checkf(!bExited, "The object system was used after shut-down");
	const int32 Index = FUObjectArray::AllocateSlot(Memory);
	// Must follow AllocateSlot, which resets the slot's outer to INDEX_NONE.
	SetSlotOuter(Index, Outer);
	// An object without a name gets a slot but no lookup entry.
	if (!Name.IsNone())
	{
		ByOuterAndName.emplace(FObjectKey{ Outer, Name }, Memory);
		// Lookups by name alone want objects directly inside a package, and packages are at the
		// top. Objects further down (actors in a world, their components) stay out of that
		// lookup, where thousands of equally named components would make every removal a long
		// walk.
		if (Outer == nullptr || Outer->GetOuter() == nullptr)
		{
			ByName.emplace(Name, Memory);
		}
		else
		{
			Slots[static_cast<size_t>(Index)].bMayBeInNameLookup = false;
		}
	}
	return Index;
}

// The outer's address serves only as a lookup key here and is not read through, since the outer
// may have been freed first.
void FObjectSystem::UnregisterObject(UObjectBase* Object)
{
	const FName Name = Object->GetFName();
	const auto It = ByOuterAndName.find(FObjectKey{ Object->GetOuter(), Name });
	// emplace keeps the first entry for a key, so the entry found may belong to another object
	// with the same outer and name; that one must stay.
	if (It != ByOuterAndName.end() && It->second == Object)
	{
		ByOuterAndName.erase(It);
	}
	// Read from the slot: the outer may already be gone when its inner objects are freed.
	if (Slots[static_cast<size_t>(Object->GetUniqueID())].bMayBeInNameLookup)
	{
		// Many objects can share a name, so the walk goes through the equal entries and erases
		// just the one that points to this object.
		auto Range = ByName.equal_range(Name);
		for (auto NameIt = Range.first; NameIt != Range.second; ++NameIt)
		{
			if (NameIt->second == Object)
			{
				ByName.erase(NameIt);
				break;
			}
		}
	}
	DefaultSubobjects.erase(Object);
	if (const UObjectBase* Outer = Object->GetOuter())
	{
		const auto Owner = DefaultSubobjects.find(Outer);
		if (Owner != DefaultSubobjects.end())
		{
			std::erase(Owner->second, Object);
		}
	}
	FUObjectArray::FreeSlot(Object->GetUniqueID());
}

UObjectBase* FObjectSystem::FindByOuterAndName(const UObjectBase* Outer, FName Name) const
{
	const auto It = ByOuterAndName.find(FObjectKey{ Outer, Name });
	return It != ByOuterAndName.end() ? It->second : nullptr;
}

// Adds no lookup entries: the class cannot be found by name until SetOuterAndName has run for it.
void FObjectSystem::InitializeStaticClassObject(UClass* Class, UClass* ClassOfClass)
{
	FObjectSystem& System = Get();
	Class->ClassPrivate = ClassOfClass;
	Class->InternalIndex = FUObjectArray::AllocateSlot(Class);
	System.Slots[static_cast<size_t>(Class->InternalIndex)].Class = ClassOfClass;
	System.SetSlotOuter(Class->InternalIndex, Class->OuterPrivate);
	Class->MirrorGarbageFlag();
}

void FObjectSystem::SetSlotOuter(int32 Index, const UObjectBase* Outer)
{
	FObjectSlot& Slot = Slots[static_cast<size_t>(Index)];
	if (Outer == nullptr)
	{
		Slot.OuterIndex = INDEX_NONE;
	}
	else
	{
		// The outer's index counts only if that slot points back to the outer. With index 7 and
		// Slots[7].Object equal to Outer, 7 is stored; if the slot holds something else,
		// OuterUnknown is stored.
		const int32 OuterIndex = Outer->InternalIndex;
		const bool bOuterInSlot = OuterIndex >= 0 && OuterIndex < static_cast<int32>(Slots.size())
			&& Slots[static_cast<size_t>(OuterIndex)].Object == Outer;
		Slot.OuterIndex = bOuterInSlot ? OuterIndex : FObjectSlot::OuterUnknown;
	}
}

// Only adds lookup entries and leaves earlier ones in place, so the object must not already be
// listed under another outer or name. ProcessRegistrant keeps to this by passing only classes that
// have no outer yet.
void FObjectSystem::SetOuterAndName(UObjectBase* Object, UObject* Outer, FName Name)
{
	FObjectSystem& System = Get();
	Object->OuterPrivate = Outer;
	Object->NamePrivate = Name;
	if (Object->InternalIndex >= 0 && Object->InternalIndex < static_cast<int32>(System.Slots.size())
		&& System.Slots[static_cast<size_t>(Object->InternalIndex)].Object == Object)
	{
		System.SetSlotOuter(Object->InternalIndex, Outer);
	}
	System.ByOuterAndName.emplace(FObjectKey{ Outer, Name }, Object);
	System.ByName.emplace(Name, Object);
}

void FObjectSystem::ProcessRegistrant(const FPendingRegistrant& Registrant)
{
	UClass* Class = Registrant.Class;
	// A class that has an outer is already in its package, so a second call does nothing.
	if (Class->GetOuter())
	{
		return;
	}
	UPackage* Package = CreatePackage(Registrant.PackageName);
	checkf(FindByOuterAndName(Package, Class->GetFName()) == nullptr, "Class %s is registered twice in %s",
		*Class->GetName(), Registrant.PackageName);
	SetOuterAndName(Class, Package, Class->GetFName());
}

// Takes the class out of turn from the start-up queue. If it is not queued, nothing happens.
void FObjectSystem::EnsureRegistered(UClass* Class)
{
	if (Class->GetOuter())
	{
		return;
	}
	for (size_t Index = 0; Index < PendingRegistrants.size(); ++Index)
	{
		if (PendingRegistrants[Index].Class == Class)
		{
			// Copied before the erase, which would leave a reference into the vector pointing at
			// another entry or past the end.
			const FPendingRegistrant Registrant = PendingRegistrants[Index];
			PendingRegistrants.erase(PendingRegistrants.begin() + static_cast<std::ptrdiff_t>(Index));
			ProcessRegistrant(Registrant);
			return;
		}
	}
}

bool FObjectSystem::HasPendingStartupWork() const
{
	return !PendingClassRegistrations.empty() || !PendingRegistrants.empty() || !PendingClassBuilders.empty()
		|| !PendingStructs.empty();
}

// The null test on the class must come before the IsChildOf calls, which go through that pointer.
bool FObjectSystem::IsNeverCollected(const UObjectBase* Object)
{
	return Object->HasAnyFlags(RF_ClassDefaultObject) || Object->GetClass() == nullptr
		|| Object->GetClass()->IsChildOf(UField::StaticClass()) || Object->GetClass()->IsChildOf(UPackage::StaticClass());
}

// ---------------------------------------------------------------------------------------------

int32 FUObjectArray::AllocateSlot(UObjectBase* Object)
{
	FObjectSystem& System = FObjectSystem::Get();
	int32 Index;
	// The slot freed last is reused first, and the array grows only when none is free. With slots
	// 0 to 2 in use and slot 1 freed, the next two objects get 1 and 3.
	if (!System.FreeSlots.empty())
	{
		Index = System.FreeSlots.back();
		System.FreeSlots.pop_back();
	}
	else
	{
		Index = static_cast<int32>(System.Slots.size());
		System.Slots.emplace_back();
	}
	FObjectSlot& Slot = System.Slots[static_cast<size_t>(Index)];
	Slot.Object = Object;
	// Serial numbers are unique over the whole run, so a reused slot never matches an old pair.
	Slot.SerialNumber = ++System.LastSerialNumber;
	// FreeSlot leaves this flag, the outer index and the garbage flag as they were, so they are
	// reset here for the new object.
	Slot.bMayBeInNameLookup = true;
	Slot.Class = nullptr;
	Slot.OuterIndex = INDEX_NONE;
	Slot.bGarbageFlag = false;
	++System.NumLiveObjects;
	return Index;
}

void FUObjectArray::FreeSlot(int32 Index)
{
	FObjectSystem& System = FObjectSystem::Get();
	checkf(Index >= 0 && Index < static_cast<int32>(System.Slots.size()) && System.Slots[static_cast<size_t>(Index)].Object,
		"Freed object slot %d is not in use", Index);
	FObjectSlot& Slot = System.Slots[static_cast<size_t>(Index)];
	Slot.Object = nullptr;
	Slot.Class = nullptr;
	// Zero never belongs to a live object, because serial numbers are counted up before use and so
	// start at 1.
	Slot.SerialNumber = 0;
	System.FreeSlots.push_back(Index);
	--System.NumLiveObjects;
}

// Gives null for a free slot as well as for an index out of range.
UObject* FUObjectArray::IndexToObject(int32 Index)
{
	const FObjectSystem& System = FObjectSystem::Get();
	if (Index < 0 || Index >= static_cast<int32>(System.Slots.size()))
	{
		return nullptr;
	}
	return static_cast<UObject*>(System.Slots[static_cast<size_t>(Index)].Object);
}

int32 FUObjectArray::GetSerialNumber(int32 Index)
{
	const FObjectSystem& System = FObjectSystem::Get();
	if (Index < 0 || Index >= static_cast<int32>(System.Slots.size()))
	{
		return 0;
	}
	return System.Slots[static_cast<size_t>(Index)].SerialNumber;
}

// Turns a remembered pair back into an object. If slot 5 held serial 12 and was reused with serial
// 13, the pair (5, 12) gives null. Serial 0 is refused up front because a free slot carries it
// too.
UObject* FUObjectArray::IndexAndSerialToObject(int32 Index, int32 SerialNumber)
{
	const FObjectSystem& System = FObjectSystem::Get();
	if (Index < 0 || Index >= static_cast<int32>(System.Slots.size()) || SerialNumber == 0)
	{
		return nullptr;
	}
	const FObjectSlot& Slot = System.Slots[static_cast<size_t>(Index)];
	return Slot.SerialNumber == SerialNumber ? static_cast<UObject*>(Slot.Object) : nullptr;
}

int32 FUObjectArray::GetObjectArrayNumMinusAvailable()
{
	return FObjectSystem::Get().NumLiveObjects;
}

// Counts free slots too, so it is the upper bound for a walk by index, while
// GetObjectArrayNumMinusAvailable counts live objects only.
int32 FUObjectArray::GetObjectArrayNum()
{
	return static_cast<int32>(FObjectSystem::Get().Slots.size());
}
