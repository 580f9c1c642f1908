// Weak object references over the object array's (index, serial number) pairs.
#include "UObject/WeakObjectPtr.h"

#include "UObject/Object.h"
#include "UObject/UObjectArray.h"

// Refers to an object by its array index and serial number, so a reference whose slot has been
// reused by another object resolves to null.
FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
	if (Object)
	{
		ObjectIndex = Object->GetUniqueID();
		ObjectSerialNumber = FUObjectArray::GetSerialNumber(ObjectIndex);
	}
	else
	{
		Reset();
	}
	return *this;
}

UObject* FWeakObjectPtr::Get(bool bEvenIfPendingKill) const
{
	UObject* Object = FUObjectArray::IndexAndSerialToObject(ObjectIndex, ObjectSerialNumber);
	if (!Object || (!bEvenIfPendingKill && Object->IsGarbage()))
	{
		return nullptr;
	}
	return Object;
}

bool FWeakObjectPtr::IsStale() const
{
	// A zero serial number means the reference is unset, which does not count as stale.
	return ObjectSerialNumber != 0 && !IsValid();
}
