// Content classes: run-time subclasses with content defaults, content function bodies and
// content-implemented interfaces.
#include "UObject/ContentClass.h"

#include "ObjectSystem.h"
#include "UObject/CoreUObjectLog.h"
#include "UObject/Package.h"

// Builds classes at run time on top of an existing class and attaches property defaults, function
// bodies and interfaces to them. CreateContentClass takes over the parent's layout and
// construction hooks, so a new class adds no storage. AddDefaultOverride records setters in
// DefaultOverrides, and ApplyContentDefaults replays them on an object, ancestors first.
// AddFunctionBody puts an overriding UFunction into the class, whose body UObject::ProcessEvent
// then runs. The functions that create or add answer a bad request with a logged warning and null
// or false.
DEFINE_LOG_CATEGORY(LogContentClass);

UClass* CreateContentClass(UClass* Parent, FName Name, UPackage* Package)
{
	if (!Parent)
	{
		UE_LOG(LogContentClass, Warning, TEXT("Content class %s has no parent class"), *Name.ToString());
		return nullptr;
	}
	if (Parent->HasAnyClassFlags(CLASS_Interface))
	{
		UE_LOG(LogContentClass, Warning, TEXT("Content class %s cannot derive from the interface %s"), *Name.ToString(), *Parent->GetName());
		return nullptr;
	}
	if (!Package)
	{
		Package = GetTransientPackage();
	}
	if (Name.IsNone() || StaticFindObjectFast(nullptr, Package, Name))
	{
		UE_LOG(LogContentClass, Warning, TEXT("Content class name %s is already used in %s"), *Name.ToString(), *Package->GetName());
		return nullptr;
	}

	UClass* NewClass = NewObject<UClass>(Package, Name, RF_Public);
	NewClass->SetSuperStruct(Parent);
	// Of the parent's flags only those in CLASS_Inherit pass down, so a flag outside that mask has
	// to be set on the new class itself.
	NewClass->ClassFlags = CLASS_CompiledFromBlueprint | CLASS_Constructed | (Parent->ClassFlags & CLASS_Inherit);
	NewClass->ClassCastFlags = Parent->ClassCastFlags;
	NewClass->ClassWithin = Parent->ClassWithin;
	NewClass->ClassConfigName = Parent->ClassConfigName;
	// Objects of the class are built by the nearest native class's constructor.
	NewClass->ClassConstructor = Parent->ClassConstructor;
	NewClass->ClassVTableHelperCtorCaller = Parent->ClassVTableHelperCtorCaller;
	NewClass->ClassAddReferencedObjects = Parent->ClassAddReferencedObjects;
	NewClass->CppClassTypeInfo = Parent->CppClassTypeInfo;
	// Size and alignment equal the parent's because the parent's constructor builds the objects,
	// and inherited property offsets must stay valid in them.
	NewClass->SetPropertiesSize(Parent->GetPropertiesSize());
	NewClass->SetMinAlignment(Parent->GetMinAlignment());
	return NewClass;
}

namespace
{
	// The class of the object a default is aimed at: the class's own objects, or their default
	// sub-object of that name (looked up on the default object).
	UClass* FindDefaultTargetClass(const UClass* ContentClass, FName SubobjectName)
	{
		if (SubobjectName.IsNone())
		{
			return const_cast<UClass*>(ContentClass);
		}
		const UObject* Default = ContentClass->GetDefaultObject();
		const UObject* Subobject = Default ? Default->GetDefaultSubobjectByName(SubobjectName) : nullptr;
		// This is the sub-object's actual class, which may derive from the type it was declared
		// with. Null covers both a missing default object and an unknown name.
		return Subobject ? Subobject->GetClass() : nullptr;
	}

	// The sub-object is looked up by name on each object, so one recorded override writes to every
	// object's own copy. A missing sub-object skips only this override.
	void ApplyOverride(UObject* Object, const FContentDefaultOverride& Override)
	{
		UObject* Target = Override.SubobjectName.IsNone() ? Object : Object->GetDefaultSubobjectByName(Override.SubobjectName);
		if (!Target)
		{
			UE_LOG(LogContentClass, Warning, TEXT("%s has no sub-object %s for its content default %s"), *Object->GetFullName(),
				*Override.SubobjectName.ToString(), *Override.Property->GetName());
			return;
		}
		// No class check is repeated here: AddDefaultOverride compared the property's owner with
		// the target's class when the override was recorded.
		Override.Apply(Override.Property->ContainerPtrToValuePtr<void>(Target));
	}
}

namespace UE::CoreUObject::Private
{
	void ReportRefusedContentDefault(const UClass* ContentClass, FName SubobjectName, FName PropertyName, const TCHAR* Reason)
	{
		// For a sub-object Mesh and a property Scale the message names "Mesh.Scale"; without a
		// sub-object it names just "Scale".
		const FString Target = SubobjectName.IsNone() ? PropertyName.ToString() : SubobjectName.ToString() + TEXT(".") + PropertyName.ToString();
		UE_LOG(LogContentClass, Warning, TEXT("Content default %s of %s refused: %s"), *Target,
			ContentClass ? *ContentClass->GetName() : TEXT("no class"), Reason);
	}
}

// Returns null without logging, whether the class is null, the sub-object is unknown or the
// property does not exist.
FProperty* FindContentDefaultProperty(UClass* ContentClass, FName SubobjectName, FName PropertyName)
{
	UClass* TargetClass = ContentClass ? FindDefaultTargetClass(ContentClass, SubobjectName) : nullptr;
	return TargetClass ? TargetClass->FindPropertyByName(PropertyName) : nullptr;
}

bool UClass::AddDefaultOverride(FName SubobjectName, FProperty* Property, FContentValueApplier Apply)
{
	if (!IsContentClass())
	{
		UE_LOG(LogContentClass, Warning, TEXT("%s is not a content class; its defaults come from its constructor"), *GetName());
		return false;
	}
	// A property owned by another property, such as an array's element, is refused because its
	// offset does not count from the start of an object.
	if (!Property || !Apply || Property->GetOwnerProperty())
	{
		UE_LOG(LogContentClass, Warning, TEXT("Content default of %s needs a property and a value"), *GetName());
		return false;
	}
	const UClass* TargetClass = FindDefaultTargetClass(this, SubobjectName);
	if (!TargetClass)
	{
		UE_LOG(LogContentClass, Warning, TEXT("%s has no default sub-object %s"), *GetName(), *SubobjectName.ToString());
		return false;
	}
	const UStruct* Owner = Property->GetOwnerStruct();
	// The test runs from the target up to the owner, so inherited properties pass. A property of
	// an unrelated class would have its offset applied to the wrong layout.
	if (!Owner || !TargetClass->IsChildOf(Owner))
	{
		UE_LOG(LogContentClass, Warning, TEXT("Property %s does not belong to %s"), *Property->GetName(), *TargetClass->GetName());
		return false;
	}
	// Apply is moved from here, so the code below must use Added. Earlier entries for the same
	// property stay, and the later one wins by running last.
	const FContentDefaultOverride& Added = DefaultOverrides.Emplace_GetRef(FContentDefaultOverride{ SubobjectName, Property, std::move(Apply) });
	// A default object made already (for instance to find a sub-object) takes it now.
	if (ClassDefaultObject)
	{
		ApplyOverride(ClassDefaultObject, Added);
	}
	return true;
}

void UClass::ApplyContentDefaults(UObject* Object) const
{
	TArray<const UClass*> Chain;
	// The walk stops at the first class that is not a content class, since from there up the
	// constructor has already set the values.
	for (const UClass* Class = this; Class && Class->IsContentClass(); Class = Class->GetSuperClass())
	{
		Chain.Add(Class);
	}
	// The chain was gathered from the most derived class up, so it is read backwards. If content
	// class C derives from content class B, Chain is [C, B]; B's defaults run first and C's can
	// replace them.
	for (int32 Index = Chain.Num() - 1; Index >= 0; --Index)
	{
		for (const FContentDefaultOverride& Override : Chain[Index]->DefaultOverrides)
		{
			ApplyOverride(Object, Override);
		}
	}
}

UFunction* UClass::AddFunctionBody(FName EventName, FContentFunctionBody Body)
{
	if (!IsContentClass() || !Body)
	{
		UE_LOG(LogContentClass, Warning, TEXT("Function body %s: %s is not a content class or the body is empty"), *EventName.ToString(),
			*GetName());
		return nullptr;
	}
	// The search starts at the parent, so a body added to this class earlier is not mistaken for
	// the function being overridden.
	UFunction* ParentFunction = GetSuperClass() ? GetSuperClass()->FindFunctionByName(EventName) : nullptr;
	if (!ParentFunction)
	{
		UE_LOG(LogContentClass, Warning, TEXT("%s has no function %s to override"), *GetName(), *EventName.ToString());
		return nullptr;
	}
	if (!ParentFunction->HasAnyFunctionFlags(FUNC_BlueprintEvent))
	{
		UE_LOG(LogContentClass, Warning, TEXT("%s of %s is not an event content can implement"), *EventName.ToString(), *GetName());
		return nullptr;
	}
	// Only this class is searched. A second body for the same event replaces the first inside the
	// same UFunction, so pointers handed out before stay valid.
	if (UFunction* Existing = FindFunctionByName(EventName, false))
	{
		Existing->SetContentBody(std::move(Body));
		return Existing;
	}
	UFunction* Override = NewObject<UFunction>(this, EventName, RF_Public);
	Override->SetSuperStruct(ParentFunction);
	// The override runs a content body, so it is not native. The other flags stay, among them
	// FUNC_BlueprintEvent, which lets a further content class override this one in turn.
	Override->FunctionFlags = ParentFunction->FunctionFlags & ~FUNC_Native;
	Override->ParmsSize = ParentFunction->ParmsSize;
	Override->LinkParameters();
	Override->SetContentBody(std::move(Body));
	AddFunctionToFunctionMap(Override, EventName);
	return Override;
}

bool UClass::AddContentInterface(UClass* InterfaceClass)
{
	if (!IsContentClass() || !InterfaceClass || !InterfaceClass->HasAnyClassFlags(CLASS_Interface))
	{
		UE_LOG(LogContentClass, Warning, TEXT("%s cannot implement %s in content"), *GetName(),
			InterfaceClass ? *InterfaceClass->GetName() : TEXT("nothing"));
		return false;
	}
	// The offset is 0 because no C++ base stands behind a content implementation. The last value
	// marks it as such, and UObject::GetInterfaceAddress passes over marked entries.
	Interfaces.Add(FImplementedInterface{ InterfaceClass, 0, true });
	return true;
}
