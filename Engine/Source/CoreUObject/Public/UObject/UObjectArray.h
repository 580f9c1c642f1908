// The global object array: one slot per live object, each with a serial number that changes
// when the slot is freed, so an (index, serial) pair names one object for its whole life and
// reads as gone afterwards. Weak pointers and weak delegates hold such pairs.
#pragma once

#include "CoreTypes.h"
#include "UObject/ObjectMacros.h"

class UObjectBase;
class UObject;

class COREUOBJECT_API FUObjectArray
{
public:
	// The object in the slot, or null for a free or out-of-range slot.
	static UObject* IndexToObject(int32 Index);
	// The serial number of the slot (0 for an invalid index).
	static int32 GetSerialNumber(int32 Index);
	// The object if the slot still holds the object with that serial number, else null.
	static UObject* IndexAndSerialToObject(int32 Index, int32 SerialNumber);
	// Slots in use.
	static int32 GetObjectArrayNumMinusAvailable();
	// One past the highest slot index ever used.
	static int32 GetObjectArrayNum();

	// For the object system: takes a free slot for the object; returns its index.
	static int32 AllocateSlot(UObjectBase* Object);
	// Frees the slot; its serial number changes.
	static void FreeSlot(int32 Index);
};
