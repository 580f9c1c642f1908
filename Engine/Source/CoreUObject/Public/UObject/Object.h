// UObject: the base of every reflected engine and game class. It is itself reflected (under
// "/Script/CoreUObject"), so content and events see it like any other class.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"
#include "UObject/UObjectBase.h"
#include "Object.generated.h"

class UFunction;
class UWorld;
class FReferenceCollector;

UCLASS()
class COREUOBJECT_API UObject : public UObjectBase
{
	GENERATED_BODY()

public:
	UObject();
	UObject(const FObjectInitializer& ObjectInitializer);
	// For the hand-registered class objects of this module.
	UObject(EStaticConstructor, EObjectFlags InFlags, FName InName);

	static const TCHAR* StaticConfigName() { return TEXT("Engine"); }
	// Reports object references that no reflected property holds; the garbage collector clears
	// any that point at objects it destroys. Subclasses extend it and call their Super's.
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	// Runs after the native constructor and the content defaults.
	virtual void PostInitProperties();
	// Called by the garbage collector before the object is destroyed; overrides must call Super.
	virtual void BeginDestroy();
	// The world this object belongs to; plain objects belong to none.
	virtual UWorld* GetWorld() const;

	// Runs the function on this object with its parameter block: the content body when there is
	// one, else the native exec thunk, else nothing.
	virtual void ProcessEvent(UFunction* Function, void* Parms);

	// The function of that name on this object's class, most derived first, or null.
	UFunction* FindFunction(FName InName) const;
	// As FindFunction, but a missing function stops the program.
	UFunction* FindFunctionChecked(FName InName) const;

	FString GetName() const { return GetFName().ToString(); }
	// "Outer.Name" up to the package; a sub-object of a top-level object is joined with ':'.
	FString GetPathName(const UObject* StopOuter = nullptr) const;
	// "ClassName PathName".
	FString GetFullName() const;

	bool IsA(const UClass* SomeBase) const;
	template <typename OtherClassType>
	bool IsA() const
	{
		return IsA(OtherClassType::StaticClass());
	}

	UObject* GetTypedOuter(UClass* Target) const;
	template <typename T>
	T* GetTypedOuter() const
	{
		return static_cast<T*>(GetTypedOuter(T::StaticClass()));
	}
	UPackage* GetOutermost() const;
	UPackage* GetPackage() const { return GetOutermost(); }

	// A class default object, an archetype, or something inside one.
	bool IsTemplate(EObjectFlags TemplateTypes = RF_ClassDefaultObject | RF_ArchetypeObject) const;
	bool IsDefaultSubobject() const { return HasAnyFlags(RF_DefaultSubObject); }

	// Marks the object for destruction at the next garbage collection; from then on it reads as
	// invalid and weak pointers to it read null.
	void MarkAsGarbage();
	void ClearGarbage();
	bool IsGarbage() const { return HasAnyFlags(RF_MirroredGarbage); }

	// Makes a sub-object owned by this object while it is being constructed; only valid inside
	// a constructor.
	template <typename TReturnType>
	TReturnType* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false);
	// The default sub-object of that name, or null.
	UObject* GetDefaultSubobjectByName(FName ToFind) const;
	void GetDefaultSubobjects(TArray<UObject*>& OutDefaultSubobjects) const;

	// The address of the interface part of this object for a natively implemented interface, or
	// null. Content-only implementations have no native part and are not found.
	void* GetInterfaceAddress(UClass* InterfaceClass);
	// True for native and content implementations alike.
	bool ImplementsInterface(const UClass* InterfaceClass) const;
};

// Not null and not marked as garbage.
COREUOBJECT_API bool IsValid(const UObject* Test);

#include "UObject/UObjectGlobals.h"

template <typename TReturnType>
TReturnType* UObject::CreateDefaultSubobject(FName SubobjectName, bool bTransient)
{
	UClass* ReturnType = TReturnType::StaticClass();
	return static_cast<TReturnType*>(FObjectInitializer::Get().CreateDefaultSubobject(this, SubobjectName, ReturnType, ReturnType, true, bTransient));
}
