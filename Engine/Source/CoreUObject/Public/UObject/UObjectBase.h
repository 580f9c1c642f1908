// UObjectBase: the identity every engine object carries (class, name, outer, flags and its slot
// in the global object array), set by the engine before the object's constructor runs.
#pragma once

#include "CoreTypes.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"

class COREUOBJECT_API UObjectBase
{
	friend class UObjectBaseUtility;
	friend struct FObjectSystem;
	friend class FObjectInitializer;

protected:
	// Takes the identity from the initializer of the object under construction: the engine
	// allocated this memory and recorded who it is before running the constructor chain.
	UObjectBase();
	explicit UObjectBase(FVTableHelper&) {}
	// For the hand-registered class objects, made before the object system can construct.
	UObjectBase(EObjectFlags InFlags, FName InName);

public:
	virtual ~UObjectBase();

	UClass* GetClass() const { return ClassPrivate; }
	UObject* GetOuter() const { return OuterPrivate; }
	FName GetFName() const { return NamePrivate; }
	EObjectFlags GetFlags() const { return ObjectFlagsPrivate; }
	// Index in the global object array.
	int32 GetUniqueID() const { return InternalIndex; }

	bool HasAnyFlags(EObjectFlags Flags) const { return (ObjectFlagsPrivate & Flags) != 0; }
	bool HasAllFlags(EObjectFlags Flags) const { return (ObjectFlagsPrivate & Flags) == Flags; }
	void SetFlags(EObjectFlags Flags)
	{
		ObjectFlagsPrivate |= Flags;
		if (Flags & RF_MirroredGarbage)
		{
			MirrorGarbageFlag();
		}
	}
	void ClearFlags(EObjectFlags Flags)
	{
		ObjectFlagsPrivate &= ~Flags;
		if (Flags & RF_MirroredGarbage)
		{
			MirrorGarbageFlag();
		}
	}

private:
	// Copies the garbage flag into the object's slot, where the collector reads it.
	void MirrorGarbageFlag();

	EObjectFlags ObjectFlagsPrivate;
	int32 InternalIndex;
	UClass* ClassPrivate;
	FName NamePrivate;
	UObject* OuterPrivate;
};
