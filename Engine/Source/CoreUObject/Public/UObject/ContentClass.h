// Content classes: classes made at run time from content. Each has a parent (a native class or
// another content class); its objects are built by the nearest native class's constructor and
// then take the content defaults of every content class from the top-most one down. Content
// bodies override events by name. The content loader and the tests use this same API.
#pragma once

#include "CoreTypes.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <type_traits>

class UPackage;

// Makes the class Name in Package with the given parent. Returns null, with a warning, when the
// parent is missing, is an interface, or the name is taken in the package.
COREUOBJECT_API UClass* CreateContentClass(UClass* Parent, FName Name, UPackage* Package);

// The property PropertyName of the class's objects (SubobjectName none) or of their default
// sub-object SubobjectName, or null when there is none.
COREUOBJECT_API FProperty* FindContentDefaultProperty(UClass* ContentClass, FName SubobjectName, FName PropertyName);

namespace UE::CoreUObject::Private
{
	// Warns that the content default PropertyName of ContentClass was refused, and why.
	COREUOBJECT_API void ReportRefusedContentDefault(const UClass* ContentClass, FName SubobjectName, FName PropertyName, const TCHAR* Reason);
}

// Records a typed default for PropertyName; false, with a warning, when the property is missing
// or of another kind, or when an object reference is given an object (or class) it may not hold:
// the default would otherwise put an object of the wrong type behind a typed member.
template <typename TProperty>
bool AddContentDefaultValue(UClass* ContentClass, FName SubobjectName, FName PropertyName, typename TProperty::TCppType Value)
{
	const TProperty* Property = CastField<TProperty>(FindContentDefaultProperty(ContentClass, SubobjectName, PropertyName));
	if (!Property)
	{
		UE::CoreUObject::Private::ReportRefusedContentDefault(ContentClass, SubobjectName, PropertyName,
			TEXT("there is no property of that name and kind"));
		return false;
	}
	bool bAllowed = true;
	if constexpr (std::is_base_of_v<FObjectPropertyBase, TProperty>)
	{
		bAllowed = Property->AllowObjectValue(Value);
	}
	else if constexpr (std::is_base_of_v<FWeakObjectProperty, TProperty>)
	{
		const UObject* Object = Value.Get(true);
		bAllowed = Object == nullptr || Object->IsA(Property->PropertyClass);
	}
	if (!bAllowed)
	{
		UE::CoreUObject::Private::ReportRefusedContentDefault(ContentClass, SubobjectName, PropertyName,
			TEXT("the property cannot hold that object"));
		return false;
	}
	return ContentClass->AddDefaultOverride(SubobjectName, const_cast<TProperty*>(Property),
		[Property, Value](void* ValuePtr) { Property->SetPropertyValue(ValuePtr, Value); });
}
