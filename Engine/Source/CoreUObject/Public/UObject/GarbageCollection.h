// Garbage collection of objects marked as garbage, at a point the caller chooses (the world runs
// it at the end of each frame).
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "UObject/ObjectMacros.h"

class UObject;

// Sees every object reference an object reports (its reflected object properties, and what its
// class's AddReferencedObjects adds). The garbage collector's collector clears references to
// the objects it is about to destroy.
class COREUOBJECT_API FReferenceCollector
{
public:
	virtual ~FReferenceCollector() = default;

	// Object may be changed (the garbage collector sets it to null).
	virtual void HandleObjectReference(UObject*& Object, const UObject* ReferencingObject) = 0;

	template <class T>
	void AddReferencedObject(T*& Object, const UObject* ReferencingObject = nullptr)
	{
		UObject* Reference = Object;
		HandleObjectReference(Reference, ReferencingObject);
		Object = static_cast<T*>(Reference);
	}
	template <class T>
	void AddReferencedObjects(TArray<T*>& Objects, const UObject* ReferencingObject = nullptr)
	{
		for (T*& Object : Objects)
		{
			AddReferencedObject(Object, ReferencingObject);
		}
	}
};

// Destroys every object marked as garbage, and every object inside one (by outer): each gets
// BeginDestroy, then references to it from the surviving objects are cleared, then it is
// destroyed and its memory freed; weak pointers to it read null from then on. Classes,
// packages and class default objects are never collected. Not to be called while an object is
// being constructed.
COREUOBJECT_API void CollectGarbage();

// Objects destroyed by the last CollectGarbage.
COREUOBJECT_API int32 GetNumObjectsCollectedLastTime();
