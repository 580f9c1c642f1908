// Making objects (NewObject, default objects, default sub-objects), finding them, and packages.
#include "UObject/UObjectGlobals.h"

#include "ObjectSystem.h"
#include "UObject/Class.h"
#include "UObject/CoreUObjectLog.h"
#include "UObject/Package.h"

#include <string_view>

// Creates objects and looks them up by outer and name. NewObject calls, default objects and
// default sub-objects all end in ConstructObject, which allocates, registers, runs the class
// constructor and then PostInitProperties. While a constructor runs, its initializer sits on a
// stack in FObjectSystem; nested constructions push their own on top, so the top entry belongs to
// the innermost object. The find functions split a path into names and resolve them one outer at a
// time.
DEFINE_LOG_CATEGORY(LogUObjectGlobals);

FObjectInitializer::FObjectInitializer(UObject* InObj, UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags,
	int32 InInternalIndex)
	: Obj(InObj), Class(InClass), Outer(InOuter), Name(InName), Flags(InFlags), InternalIndex(InInternalIndex)
{
}

FObjectInitializer& FObjectInitializer::Get()
{
	FObjectSystem& System = FObjectSystem::Get();
	checkf(!System.InitializerStack.empty(), "FObjectInitializer::Get() can only be used inside of UObject-derived class constructor.");
	return *System.InitializerStack.back();
}

UObject* FObjectInitializer::CreateDefaultSubobject(UObject* InOuter, FName SubobjectFName, UClass* ReturnType,
	UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient) const
{
	(void)bIsRequired;
	FObjectSystem& System = FObjectSystem::Get();
	// The initializer must be on top of the stack, so an owner cannot add sub-objects through it
	// while a nested object is being constructed or after its own construction has ended.
	checkf(!System.InitializerStack.empty() && System.InitializerStack.back() == this,
		"Default sub-objects can only be created inside of the owner's constructor");
	checkf(InOuter != nullptr, "A default sub-object needs an owner");
	if (SubobjectFName.IsNone())
	{
		UE_LOG(LogUObjectGlobals, Fatal, TEXT("Illegal default subobject name: None for %s"), *InOuter->GetFullName());
	}
	checkf(ClassToCreateByDefault && ReturnType && ClassToCreateByDefault->IsChildOf(ReturnType),
		"Default sub-object %s: the class to create is not a %s", *SubobjectFName.ToString(), ReturnType ? *ReturnType->GetName() : "class");
	if (System.FindByOuterAndName(InOuter, SubobjectFName))
	{
		UE_LOG(LogUObjectGlobals, Fatal, TEXT("Default subobject %s %s already exists for %s."), *ClassToCreateByDefault->GetName(),
			*SubobjectFName.ToString(), *InOuter->GetFullName());
	}
	// An abstract class yields null even for a required sub-object, so constructors must allow for
	// a null result.
	if (ClassToCreateByDefault->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogUObjectGlobals, Warning, TEXT("Default subobject %s of %s: class %s is abstract"), *SubobjectFName.ToString(),
			*InOuter->GetFullName(), *ClassToCreateByDefault->GetName());
		return nullptr;
	}

	EObjectFlags SubobjectFlags = (InOuter->GetFlags() & RF_PropagateToSubObjects) | RF_DefaultSubObject;
	// Sub-objects of a template are templates too, so they carry the archetype flag.
	if (InOuter->IsTemplate())
	{
		SubobjectFlags |= RF_ArchetypeObject;
	}
	if (bIsTransient)
	{
		SubobjectFlags |= RF_Transient;
	}
	UObject* Result = System.ConstructObject(ClassToCreateByDefault, InOuter, SubobjectFName, SubobjectFlags, false);
	System.DefaultSubobjects[InOuter].push_back(Result);
	return Result;
}

// Does not itself test for an abstract class or a taken name; StaticConstructObject_Internal does
// that first. GetDefaultObject skips the abstract test, so an abstract class with a constructor
// can have a default object.
UObject* FObjectSystem::ConstructObject(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags, bool bIsClassDefaultObject)
{
	checkf(Class->ClassConstructor != nullptr, "Class %s has no constructor", *Class->GetName());
	const int32 Size = Class->GetPropertiesSize();
	const int32 Alignment = Class->GetMinAlignment();
	checkf(Size > 0, "Class %s has no size", *Class->GetName());
	// Raises the alignment to at least 16: a class that asks for 8 gets 16, one that asks for 64
	// keeps 64.
	void* Memory = FMemory::MallocZeroed(static_cast<SIZE_T>(Size), static_cast<uint32>(Alignment < 16 ? 16 : Alignment));
	// The memory is not an object yet; it is named by address until its constructor has run.
	UObject* Object = static_cast<UObject*>(Memory);
	const int32 Index = RegisterObject(static_cast<UObjectBase*>(Memory), Outer, Name);
	Slots[static_cast<size_t>(Index)].Class = Class;
	// Published before the constructor runs, so a GetDefaultObject call made during construction
	// gets this object instead of starting a second one.
	if (bIsClassDefaultObject)
	{
		ClassDefaultObjectOf(Class) = Object;
	}

	FObjectInitializer Initializer(Object, Class, Outer, Name, Flags, Index);
	InitializerStack.push_back(&Initializer);
	(*Class->ClassConstructor)(Initializer);
	// Content defaults come after the native constructor so that they override the values it set.
	if (Class->IsContentClass())
	{
		Class->ApplyContentDefaults(Object);
	}
	check(InitializerStack.back() == &Initializer);
	InitializerStack.pop_back();

	// The initializer is already popped, so PostInitProperties can no longer create default
	// sub-objects through it.
	Object->PostInitProperties();
	return Object;
}

UObject* StaticConstructObject_Internal(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags, UClass* RequiredBase)
{
	checkf(Class != nullptr, "NewObject needs a class");
	checkf(!RequiredBase || Class->IsChildOf(RequiredBase), "NewObject: class %s is not a %s", *Class->GetName(), *RequiredBase->GetName());
	checkf((Flags & RF_ClassDefaultObject) == 0, "Default objects are made by UClass::GetDefaultObject");
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogUObjectGlobals, Warning, TEXT("Can't create an object of class %s: it is abstract"), *Class->GetName());
		return nullptr;
	}
	FObjectSystem& System = FObjectSystem::Get();
	// Packages are exempt because they have no outer. The exemption also prevents endless
	// recursion: GetTransientPackage creates its package through this function before its cached
	// pointer is set.
	if (!Outer && !Class->IsChildOf(UPackage::StaticClass()))
	{
		Outer = GetTransientPackage();
	}
	if (Name.IsNone())
	{
		Name = MakeUniqueObjectName(Outer, Class);
	}
	else
	{
		checkf(System.FindByOuterAndName(Outer, Name) == nullptr, "An object named %s already exists in %s", *Name.ToString(),
			Outer ? *Outer->GetPathName() : "no outer");
	}
	return System.ConstructObject(Class, Outer, Name, Flags, false);
}

UObject* UClass::GetDefaultObject(bool bCreateIfNeeded) const
{
	if (!ClassDefaultObject && bCreateIfNeeded)
	{
		if (UClass* SuperClass = GetSuperClass())
		{
			SuperClass->GetDefaultObject();
		}
		// Tested again because making the super class's default object may already have made this
		// one.
		if (!ClassDefaultObject)
		{
			FObjectSystem& System = FObjectSystem::Get();
			UClass* MutableThis = const_cast<UClass*>(this);
			System.EnsureRegistered(MutableThis);
			UObject* Outer = GetOuter() ? GetOuter() : GetTransientPackage();
			const FName Name(*(FString(TEXT("Default__")) + GetName()));
			// The final argument makes ConstructObject store the result in ClassDefaultObject,
			// which is what gets returned below.
			System.ConstructObject(MutableThis, Outer, Name, RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject, true);
		}
	}
	return ClassDefaultObject;
}

FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName)
{
	checkf(Class != nullptr, "A unique name needs a class");
	const FObjectSystem& System = FObjectSystem::Get();
	const FString Base = BaseName.IsNone() ? Class->GetFName().GetPlainNameString() : BaseName.GetPlainNameString();
	UClass* MutableClass = const_cast<UClass*>(Class);
	for (;;)
	{
		// The counter belongs to the class and is shared by all outers and base names. From 0 it
		// tries number 1, then 2 if 1 is taken in this outer, so numbers can have gaps within one
		// outer.
		const FName TestName(*Base, ++MutableClass->ClassUnique);
		if (!System.FindByOuterAndName(Outer, TestName))
		{
			return TestName;
		}
	}
}

namespace
{
	bool IsWanted(const UObjectBase* Object, const UClass* Class, bool bExactClass)
	{
		// Objects marked as garbage count as not found, whatever class was asked for.
		if (!Object || static_cast<const UObject*>(Object)->IsGarbage())
		{
			return false;
		}
		if (!Class)
		{
			return true;
		}
		return bExactClass ? Object->GetClass() == Class : Object->GetClass() && Object->GetClass()->IsChildOf(Class);
	}

	bool IsPackage(const UObjectBase* Object)
	{
		return Object && Object->GetClass() && Object->GetClass()->IsChildOf(UPackage::StaticClass());
	}
}

UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool bExactClass)
{
	if (InName.IsNone())
	{
		return nullptr;
	}
	const FObjectSystem& System = FObjectSystem::Get();
	if (InOuter == ANY_PACKAGE)
	{
		const auto Range = System.ByName.equal_range(InName);
		for (auto It = Range.first; It != Range.second; ++It)
		{
			// Only objects directly inside a package qualify, so a sub-object with the same name
			// is passed over. If several packages hold a match, the first one met is returned.
			if (IsPackage(It->second->GetOuter()) && IsWanted(It->second, Class, bExactClass))
			{
				return static_cast<UObject*>(It->second);
			}
		}
		return nullptr;
	}
	UObjectBase* Found = System.FindByOuterAndName(InOuter, InName);
	return IsWanted(Found, Class, bExactClass) ? static_cast<UObject*>(Found) : nullptr;
}

UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool bExactClass)
{
	if (!Name || !*Name)
	{
		return nullptr;
	}
	std::string_view Path(Name);
	if (InOuter == nullptr)
	{
		// "/Script/Package.Object" or "/Script/Package.Object:Sub": the first part names a package.
		const size_t Split = Path.find_first_of(".:");
		if (Split != std::string_view::npos)
		{
			// FNAME_Find does not add unknown names to the name table; they come back as None, for
			// which StaticFindObjectFast returns null.
			UObject* Outer = StaticFindObjectFast(UPackage::StaticClass(), nullptr, FName(FString(Path.substr(0, Split)), FNAME_Find));
			Path.remove_prefix(Split + 1);
			// For "/Script/Engine.Actor:Root" the package is already found and "Actor:Root" is
			// left: the first pass makes Actor the outer, the second returns Root. A missing part
			// ends the loop with null.
			while (Outer)
			{
				const size_t Next = Path.find_first_of(".:");
				const FName PartName(FString(Path.substr(0, Next)), FNAME_Find);
				if (Next == std::string_view::npos)
				{
					return StaticFindObjectFast(Class, Outer, PartName, bExactClass);
				}
				Outer = StaticFindObjectFast(nullptr, Outer, PartName, false);
				Path.remove_prefix(Next + 1);
			}
			return nullptr;
		}
	}
	// With an outer given, or no separator in the text, the whole text is taken as one name.
	return StaticFindObjectFast(Class, InOuter, FName(Name, FNAME_Find), bExactClass);
}

UClass* FindClassByName(const TCHAR* NameOrPath)
{
	if (!NameOrPath || !*NameOrPath)
	{
		return nullptr;
	}
	// A leading slash marks a full path; a bare name is searched for across packages.
	UObject* Outer = NameOrPath[0] == '/' ? nullptr : ANY_PACKAGE;
	return static_cast<UClass*>(StaticFindObject(UClass::StaticClass(), Outer, NameOrPath));
}

UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName)
{
	checkf(InOuter == nullptr, "Packages have no outer");
	return static_cast<UPackage*>(StaticFindObjectFast(UPackage::StaticClass(), nullptr, FName(PackageName, FNAME_Find), false));
}

UPackage* CreatePackage(const TCHAR* PackageName)
{
	checkf(PackageName && *PackageName, "A package needs a name");
	if (UPackage* Existing = FindPackage(nullptr, PackageName))
	{
		return Existing;
	}
	return static_cast<UPackage*>(StaticConstructObject_Internal(UPackage::StaticClass(), nullptr, FName(PackageName), RF_Public));
}

UPackage* GetTransientPackage()
{
	FObjectSystem& System = FObjectSystem::Get();
	if (!System.TransientPackage)
	{
		System.TransientPackage = CreatePackage(TEXT("/Engine/Transient"));
		System.TransientPackage->SetFlags(RF_Transient);
	}
	return System.TransientPackage;
}
