// Making and finding objects: FObjectInitializer, NewObject, CreateDefaultSubobject, FindObject,
// packages, and the start-up and shut-down of the object system.
#pragma once

#include "CoreTypes.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UClass;
class UPackage;

// What an object's constructor runs with. The engine makes one per object it constructs and
// keeps it on a stack for as long as the constructor chain runs, which is what lets constructors
// (and their default argument FObjectInitializer::Get()) reach it; construction can nest, since
// constructors make sub-objects.
class COREUOBJECT_API FObjectInitializer
{
public:
	FObjectInitializer(UObject* InObj, UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags, int32 InInternalIndex);
	FObjectInitializer(const FObjectInitializer&) = delete;
	FObjectInitializer& operator=(const FObjectInitializer&) = delete;

	// The object under construction.
	UObject* GetObj() const { return Obj; }
	UClass* GetClass() const { return Class; }

	// Makes a sub-object of Outer (the object under construction) named SubobjectName, with the
	// flag RF_DefaultSubObject; a sub-object of a template is itself a template. Each name may
	// be used once per owner.
	UObject* CreateDefaultSubobject(UObject* Outer, FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault,
		bool bIsRequired, bool bIsTransient) const;
	template <class TReturnType>
	TReturnType* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(CreateDefaultSubobject(Outer, SubobjectName, ReturnType, ReturnType, true, bTransient));
	}

	// The initializer of the object whose constructor is running; calling it anywhere else is a bug.
	static FObjectInitializer& Get();

private:
	friend class UObjectBase;

	UObject* Obj;
	UClass* Class;
	UObject* Outer;
	FName Name;
	EObjectFlags Flags;
	int32 InternalIndex;
};

// The internal constructor every reflected class registers: runs the class's constructor on the
// memory the engine allocated.
template <class T>
void InternalConstructor(const FObjectInitializer& X)
{
	T::__DefaultConstructor(X);
}

template <class T>
UObject* InternalVTableHelperCtorCaller(FVTableHelper& Helper)
{
	return T::__VTableCtorCaller(Helper);
}

// Allocates, constructs and initialises an object: zero-filled memory of the class's size, the
// class's internal constructor, the content defaults of its class, then PostInitProperties.
// A null outer means the transient package; a none name makes a unique "ClassName_N".
// RequiredBase, when given, is a class the object's class must derive from.
COREUOBJECT_API UObject* StaticConstructObject_Internal(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags,
	UClass* RequiredBase = nullptr);

template <class T>
T* NewObject(UObject* Outer, UClass* Class, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags)
{
	return static_cast<T*>(StaticConstructObject_Internal(Class, Outer, Name, Flags, T::StaticClass()));
}

template <class T>
T* NewObject(UObject* Outer = nullptr)
{
	return static_cast<T*>(StaticConstructObject_Internal(T::StaticClass(), Outer, NAME_None, RF_NoFlags));
}

template <class T>
T* NewObject(UObject* Outer, FName Name, EObjectFlags Flags = RF_NoFlags)
{
	return static_cast<T*>(StaticConstructObject_Internal(T::StaticClass(), Outer, Name, Flags));
}

// A name not yet used inside Outer: the class name with the class's next number ("Actor_3").
COREUOBJECT_API FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName = NAME_None);

// Passed as the outer to search every package.
#define ANY_PACKAGE (reinterpret_cast<UObject*>(-1))

// Finds an object by name inside InOuter (ANY_PACKAGE: inside any package). With a null outer
// the name is a path "/Script/Package.Object". Class, when given, is a class the object must be
// of (exactly, with bExactClass).
COREUOBJECT_API UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool bExactClass = false);
COREUOBJECT_API UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool bExactClass = false);

template <class T>
T* FindObject(UObject* Outer, const TCHAR* Name, bool bExactClass = false)
{
	return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer, Name, bExactClass));
}

template <class T>
T* FindObjectFast(UObject* Outer, FName Name, bool bExactClass = false)
{
	return static_cast<T*>(StaticFindObjectFast(T::StaticClass(), Outer, Name, bExactClass));
}

// A class by its registered name ("BaseBullet", found in any package) or by its path
// ("/Script/OrbitRunner.BaseBullet"); null when there is none.
COREUOBJECT_API UClass* FindClassByName(const TCHAR* NameOrPath);

// The package of that name, made when missing.
COREUOBJECT_API UPackage* CreatePackage(const TCHAR* PackageName);
// The package of that name, or null. Packages have no outer, so InOuter must be null.
COREUOBJECT_API UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName);
// "/Engine/Transient": the outer of objects made without one.
COREUOBJECT_API UPackage* GetTransientPackage();

// Start-up: registers every queued class, then, until nothing new is pending, puts the classes
// into their packages, builds the queued structs and classes and makes the default objects.
COREUOBJECT_API void ProcessNewlyLoadedUObjects();

// Shut-down: destroys every object, class and package and frees their memory. Nothing of the
// object system may be used afterwards.
COREUOBJECT_API void StaticExit();
