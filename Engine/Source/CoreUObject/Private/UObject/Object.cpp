// UObjectBase and UObject: identity, names and paths, class queries, events and the garbage mark.
#include "UObject/Object.h"

#include "ObjectSystem.h"
#include "UObject/Class.h"
#include "UObject/CoreUObjectLog.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/Stack.h"

// Gives objects their identity and answers questions about their class, outers, sub-objects and
// interfaces. A constructor takes flags, slot index, class, name and outer from the current
// FObjectInitializer. FObjectSystem holds the shared state: slots with a copy of the garbage flag,
// the count of marks and the table of default sub-objects. CollectGarbage reads the slots and the
// count, so changes to marking must keep both in step. ProcessEvent runs a function's content body
// if it has one, otherwise its native function.
DEFINE_LOG_CATEGORY(LogScriptCore);

UObjectBase::UObjectBase()
{
	const FObjectInitializer& Initializer = FObjectInitializer::Get();
	// The initializer must have been set up for this very address, so an object made with a plain
	// new stops here.
	checkf(static_cast<const void*>(Initializer.Obj) == static_cast<const void*>(this),
		"Objects are only made by the engine (NewObject, CreateDefaultSubobject, default objects)");
	ObjectFlagsPrivate = Initializer.Flags;
	InternalIndex = Initializer.InternalIndex;
	ClassPrivate = Initializer.Class;
	NamePrivate = Initializer.Name;
	OuterPrivate = Initializer.Outer;
	MirrorGarbageFlag();
}

// The collector's gathering pass tests the copy in the slot instead of the object, so a stale copy
// would make it miss garbage or take a live object.
void UObjectBase::MirrorGarbageFlag()
{
	FObjectSystem& System = FObjectSystem::Get();
	// An object without a slot has INDEX_NONE, and a slot may hold a different object. In both
	// cases nothing is written.
	if (InternalIndex >= 0 && InternalIndex < static_cast<int32>(System.Slots.size())
		&& System.Slots[static_cast<size_t>(InternalIndex)].Object == this)
	{
		System.Slots[static_cast<size_t>(InternalIndex)].bGarbageFlag = (ObjectFlagsPrivate & RF_MirroredGarbage) != 0;
	}
}

// Takes no part in the initializer scheme: class and outer start null and there is no slot, so
// they must be filled in before anything follows them.
UObjectBase::UObjectBase(EObjectFlags InFlags, FName InName)
	: ObjectFlagsPrivate(InFlags), InternalIndex(INDEX_NONE), ClassPrivate(nullptr), NamePrivate(InName), OuterPrivate(nullptr)
{
}

UObjectBase::~UObjectBase() = default;

UObject::UObject() : UObjectBase()
{
}

UObject::UObject(const FObjectInitializer& ObjectInitializer) : UObjectBase()
{
	(void)ObjectInitializer;
}

UObject::UObject(EStaticConstructor, EObjectFlags InFlags, FName InName) : UObjectBase(InFlags, InName)
{
}

// Must stay empty: the collector compares a class's ClassAddReferencedObjects with this address to
// decide which objects it can pass over unread.
void UObject::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	(void)InThis;
	(void)Collector;
}

void UObject::PostInitProperties()
{
}

void UObject::BeginDestroy()
{
	// Overrides must reach this line, because CollectGarbage checks for the flag after calling
	// BeginDestroy and fails if it is absent.
	SetFlags(RF_BeginDestroyed);
}

UWorld* UObject::GetWorld() const
{
	return nullptr;
}

void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
	checkf(Function != nullptr, "ProcessEvent on %s without a function", *GetFullName());
	if (Function->HasContentBody())
	{
		Function->GetContentBody()(this, Parms);
		return;
	}
	if (Function->GetNativeFunc())
	{
		checkf(Parms != nullptr || Function->ParmsSize == 0, "Function %s takes parameters but was called without them",
			*Function->GetName());
		FFrame Stack(this, Function, Parms);
		// The return value lives inside the parameter block, and 0xFFFF means there is none. With
		// an offset of 8 the result is written at Parms + 8.
		void* const Result = (Parms && Function->ReturnValueOffset != 0xFFFF) ? static_cast<uint8*>(Parms) + Function->ReturnValueOffset : nullptr;
		Function->Invoke(this, Stack, Result);
	}
	// A content event that content does not implement does nothing.
}

UFunction* UObject::FindFunction(FName InName) const
{
	return GetClass()->FindFunctionByName(InName);
}

UFunction* UObject::FindFunctionChecked(FName InName) const
{
	UFunction* Result = FindFunction(InName);
	if (Result == nullptr)
	{
		UE_LOG(LogScriptCore, Fatal, TEXT("Failed to find function %s in %s"), *InName.ToString(), *GetFullName());
	}
	return Result;
}

FString UObject::GetPathName(const UObject* StopOuter) const
{
	if (this == StopOuter)
	{
		return FString(TEXT("None"));
	}
	FString Result;
	const UObject* Outer = GetOuter();
	if (Outer && Outer != StopOuter)
	{
		Result = Outer->GetPathName(StopOuter);
		// A sub-object of a top-level object (one whose outer is a package) is joined with ':'.
		const UObject* OuterOuter = Outer->GetOuter();
		const bool bOuterIsPackage = Outer->IsA(UPackage::StaticClass());
		const bool bOuterOuterIsPackage = OuterOuter && OuterOuter->IsA(UPackage::StaticClass());
		// For package P holding A, A holding B and B holding C, the path of C is "P.A:B.C".
		Result += (!bOuterIsPackage && bOuterOuterIsPackage) ? TEXT(":") : TEXT(".");
	}
	Result += GetName();
	return Result;
}

FString UObject::GetFullName() const
{
	return GetClass()->GetName() + TEXT(" ") + GetPathName();
}

bool UObject::IsA(const UClass* SomeBase) const
{
	return SomeBase && GetClass()->IsChildOf(SomeBase);
}

UObject* UObject::GetTypedOuter(UClass* Target) const
{
	for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (Outer->IsA(Target))
		{
			return Outer;
		}
	}
	return nullptr;
}

UPackage* UObject::GetOutermost() const
{
	const UObject* Top = this;
	while (Top->GetOuter())
	{
		Top = Top->GetOuter();
	}
	// The cast is unchecked, so the outer chain has to end in a package. A package returns itself.
	return static_cast<UPackage*>(const_cast<UObject*>(Top));
}

bool UObject::IsTemplate(EObjectFlags TemplateTypes) const
{
	// Outers count too, so a sub-object inside a default object is also a template.
	for (const UObject* It = this; It; It = It->GetOuter())
	{
		if (It->HasAnyFlags(TemplateTypes))
		{
			return true;
		}
	}
	return false;
}

void UObject::MarkAsGarbage()
{
	checkf(!FObjectSystem::IsNeverCollected(this), "%s is never collected and cannot be marked as garbage", *GetFullName());
	SetFlags(RF_MirroredGarbage);
	// CollectGarbage compares this count before and after its BeginDestroy calls; without the step
	// it could stop gathering before finding objects marked there.
	++FObjectSystem::Get().NumGarbageMarks;
}

void UObject::ClearGarbage()
{
	// Once destruction has begun the collector has the object on its list and will delete it, so
	// the mark can no longer be taken back.
	checkf(!HasAnyFlags(RF_BeginDestroyed), "%s is already being destroyed", *GetFullName());
	ClearFlags(RF_MirroredGarbage);
}

UObject* UObject::GetDefaultSubobjectByName(FName ToFind) const
{
	const FObjectSystem& System = FObjectSystem::Get();
	const auto It = System.DefaultSubobjects.find(this);
	if (It == System.DefaultSubobjects.end())
	{
		return nullptr;
	}
	for (UObjectBase* Subobject : It->second)
	{
		if (Subobject->GetFName() == ToFind)
		{
			return static_cast<UObject*>(Subobject);
		}
	}
	return nullptr;
}

void UObject::GetDefaultSubobjects(TArray<UObject*>& OutDefaultSubobjects) const
{
	// Emptied first, so an object without sub-objects yields an empty array and not the caller's
	// old contents.
	OutDefaultSubobjects.Reset();
	const FObjectSystem& System = FObjectSystem::Get();
	const auto It = System.DefaultSubobjects.find(this);
	if (It != System.DefaultSubobjects.end())
	{
		for (UObjectBase* Subobject : It->second)
		{
			OutDefaultSubobjects.Add(static_cast<UObject*>(Subobject));
		}
	}
}

void* UObject::GetInterfaceAddress(UClass* InterfaceClass)
{
	if (!InterfaceClass || !InterfaceClass->HasAnyClassFlags(CLASS_Interface))
	{
		return nullptr;
	}
	for (const UClass* Class = GetClass(); Class; Class = Class->GetSuperClass())
	{
		for (const FImplementedInterface& Interface : Class->Interfaces)
		{
			// A content implementation has no C++ base to point at, so it is skipped. An interface
			// derived from the requested one also matches.
			if (!Interface.bImplementedByK2 && Interface.Class && Interface.Class->IsChildOf(InterfaceClass))
			{
				return reinterpret_cast<uint8*>(this) + Interface.PointerOffset;
			}
		}
	}
	return nullptr;
}

bool UObject::ImplementsInterface(const UClass* InterfaceClass) const
{
	return GetClass()->ImplementsInterface(InterfaceClass);
}

bool IsValid(const UObject* Test)
{
	// Only the object's own mark is tested, while the collector also takes unmarked objects inside
	// a marked outer. The pointer is read, so it must not outlive its object.
	return Test != nullptr && !Test->IsGarbage();
}
