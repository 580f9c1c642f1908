// Staging and applying content values through reflection. The JSON form of each property kind:
//   int32          a whole number            float     a finite number
//   bool           true or false             FName     a string ("" or null for none)
//   class ref      a class name, or null     object    an asset path, or null
//   struct         { "Member": value, ... } (the members given), or [v0, v1, ...] (all members
//                  in declaration order: [x, y, z] for a vector, [pitch, yaw, roll] for a rotator)
//   TArray         [element, ...], replacing the whole array
#include "PropertyValues.h"

#include "ContentPaths.h"
#include "UObject/Object.h"

namespace OrbitContent
{
	namespace
	{
		// Engine settings whose numbers only make sense in part of their range, and the one
		// engine name that must name something that exists. Keyed by the class that declares the
		// property, so they hold for every subclass.
		struct FEngineRule
		{
			// Sets reflected properties from JSON in three steps. StagePropertyValue checks a
			// value against its property and keeps the result in an FStagedValue tree, touching no
			// object. ResolveStagedValue then turns the class names and asset paths in that tree
			// into pointers, and ApplyStagedValue writes the tree into memory. The order matters:
			// applying relies on the pointers that resolving fills in, and on being given the
			// property the value was staged for. Structs and arrays recurse in each step.
			const TCHAR* OwnerName;
			const TCHAR* PropertyName;
			// The range for the property's floats; for a struct property it is handed down to the
			// members.
			ENumberRule Rule;
			// When set, the name must also be a collision profile that the context knows.
			bool bCollisionProfile;
		};

		const FEngineRule EngineRules[] = {
			{TEXT("SceneComponent"), TEXT("RelativeScale3D"), ENumberRule::NonZero, false},
			{TEXT("BoxComponent"), TEXT("BoxExtent"), ENumberRule::NonNegative, false},
			{TEXT("CapsuleComponent"), TEXT("CapsuleRadius"), ENumberRule::NonNegative, false},
			{TEXT("CapsuleComponent"), TEXT("CapsuleHalfHeight"), ENumberRule::NonNegative, false},
			{TEXT("PrimitiveComponent"), TEXT("CollisionProfileName"), ENumberRule::Any, true},
		};

		const FEngineRule* FindEngineRule(const FProperty* Property)
		{
			const UStruct* Owner = Property->GetOwnerStruct();
			// An array's inner property belongs to another property, not directly to a class, so
			// it matches no row and keeps the rule passed down to it.
			if (!Owner || Property->GetOwnerProperty())
			{
				return nullptr;
			}
			for (const FEngineRule& Rule : EngineRules)
			{
				// Both names must match, so a property of the same name declared by another class
				// is not affected.
				if (Owner->GetFName() == Rule.OwnerName && Property->GetFName() == Rule.PropertyName)
				{
					return &Rule;
				}
			}
			return nullptr;
		}

		int32 CountStructMembers(const UStruct* Struct)
		{
			int32 Count = 0;
			Struct->ForEachProperty([&Count](FProperty*) { ++Count; });
			return Count;
		}

		// The order given by ForEachProperty decides which array element goes to which member in
		// StageStruct.
		std::vector<FProperty*> StructMembers(const UStruct* Struct)
		{
			std::vector<FProperty*> Members;
			Struct->ForEachProperty([&Members](FProperty* Member) { Members.push_back(Member); });
			return Members;
		}

		// Declared ahead because StageStruct and StageValue call each other for nested values.
		bool StageValue(const FProperty* Property, const FJsonValue& Value, ENumberRule Rule, const IValueContext& Context,
			FStagedValue& Out, FContentError& OutError);

		bool StageStruct(const FStructProperty* Property, const FJsonValue& Value, ENumberRule Rule, const IValueContext& Context,
			FStagedValue& Out, FContentError& OutError)
		{
			const std::vector<FProperty*> Members = StructMembers(Property->Struct);
			Out.Kind = FStagedValue::EKind::Struct;
			if (Value->is_array())
			{
				// The array form has no names to tell members apart, so it must cover all of them:
				// a struct of three members refuses [1, 2].
				if (Value->size() != Members.size())
				{
					return Value.Fail(OutError, FString::Printf(TEXT("an array of the %d members of %s"), static_cast<int32>(Members.size()),
													*Property->Struct->GetName()));
				}
				for (int32 Index = 0; Index < static_cast<int32>(Members.size()); ++Index)
				{
					const FJsonValue Element = Value.Element(Index);
					// In the array form a single read-only member rules out the whole struct, as
					// no element can be skipped; the object form can simply leave that member out.
					if (!CanContentSetProperty(Members[Index]))
					{
						return Element.FailWith(OutError, FString::Printf(TEXT("expected only members that content may set, but %s.%s is read-only"),
															  *Property->Struct->GetName(), *Members[Index]->GetName()));
					}
					FStagedValue Member;
					if (!StageValue(Members[Index], Element, Rule, Context, Member, OutError))
					{
						return false;
					}
					Out.Members.emplace_back(Members[Index], std::move(Member));
				}
				return true;
			}
			if (!Value->is_object())
			{
				return Value.Fail(OutError, FString::Printf(TEXT("an object of %s members or an array of all %d of them"),
												*Property->Struct->GetName(), static_cast<int32>(Members.size())));
			}
			// Only the members named here are staged, so the others keep their current value when
			// the struct is applied. An empty object is accepted and changes nothing.
			for (const auto& Item : Value->items())
			{
				const FJsonValue Element = Value.Child(Item.key());
				// IsNameText keeps a key with a NUL character from being cut short and matching a
				// real member. FNAME_Find looks the name up without adding it, so unknown keys do
				// not grow the name table.
				const FProperty* Member =
					IsNameText(Item.key()) ? Property->Struct->FindPropertyByName(FName(Item.key().c_str(), FNAME_Find)) : nullptr;
				if (!Member)
				{
					return Element.FailWith(OutError, FString::Printf(TEXT("expected a member of %s, found the unknown member \"%s\""),
														  *Property->Struct->GetName(), Item.key().c_str()));
				}
				// Names ignore letter case, so "Yaw" and "yaw" are one member set twice.
				for (const auto& Earlier : Out.Members)
				{
					if (Earlier.first == Member)
					{
						return Element.FailWith(OutError, FString::Printf(TEXT("expected each member once, but \"%s\" names %s.%s again"),
															  Item.key().c_str(), *Property->Struct->GetName(), *Member->GetName()));
					}
				}
				if (!CanContentSetProperty(Member))
				{
					return Element.FailWith(OutError, FString::Printf(TEXT("expected a member that content may set, but %s.%s is read-only"),
														  *Property->Struct->GetName(), *Member->GetName()));
				}
				FStagedValue Staged;
				if (!StageValue(Member, Element, Rule, Context, Staged, OutError))
				{
					return false;
				}
				Out.Members.emplace_back(Member, std::move(Staged));
			}
			return true;
		}

		bool StageValue(const FProperty* Property, const FJsonValue& Value, ENumberRule Rule, const IValueContext& Context,
			FStagedValue& Out, FContentError& OutError)
		{
			// An engine rule replaces the incoming one; without a match the caller's rule stays.
			// For RelativeScale3D given as [1, 0, 1], NonZero is set here for the struct and
			// passed to each member, so the 0 is refused at /1.
			if (const FEngineRule* EngineRule = FindEngineRule(Property))
			{
				Rule = EngineRule->Rule;
			}
			if (CastField<FIntProperty>(Property))
			{
				Out.Kind = FStagedValue::EKind::Int;
				return ReadInt32(Value, Out.IntValue, OutError);
			}
			if (CastField<FFloatProperty>(Property))
			{
				Out.Kind = FStagedValue::EKind::Float;
				return ReadFloat(Value, Out.FloatValue, Rule, OutError);
			}
			if (CastField<FBoolProperty>(Property))
			{
				Out.Kind = FStagedValue::EKind::Bool;
				return ReadBool(Value, Out.bBoolValue, OutError);
			}
			if (CastField<FNameProperty>(Property))
			{
				Out.Kind = FStagedValue::EKind::Name;
				if (Value->is_null())
				{
					Out.NameValue = NAME_None;
				}
				else if (Value->is_string())
				{
					Out.NameValue = Value->get<std::string>().empty() ? FName(NAME_None) : FName(Value->get<std::string>().c_str());
				}
				else
				{
					return Value.Fail(OutError, TEXT("a string"));
				}
				// The rule found above is out of scope by now, so it is looked up again. The check
				// also covers null and "", which count only if the context knows the empty name as
				// a profile.
				const FEngineRule* EngineRule = FindEngineRule(Property);
				if (EngineRule && EngineRule->bCollisionProfile && !Context.IsKnownCollisionProfile(Out.NameValue))
				{
					return Value.Fail(OutError, TEXT("the name of a built-in collision profile or of one in Config/Collision.json"));
				}
				return true;
			}
			// Must come before the FObjectPropertyBase case: a class property is an object
			// property as well and would otherwise be read as an asset path.
			if (const FClassProperty* ClassProperty = CastField<FClassProperty>(Property))
			{
				Out.Kind = FStagedValue::EKind::Class;
				const FString Expected = FString::Printf(TEXT("the name of a class derived from %s, or null"), *ClassProperty->MetaClass->GetName());
				if (Value->is_null())
				{
					Out.NameValue = NAME_None;
					return true;
				}
				if (!Value->is_string() || Value->get<std::string>().empty())
				{
					return Value.Fail(OutError, Expected);
				}
				const FName ClassName(Value->get<std::string>().c_str());
				// The type check is made on the native ancestor, while the name is what gets
				// staged; ResolveStagedValue looks up the class itself later.
				UClass* Native = Context.FindNativeAncestor(ClassName);
				if (!Native)
				{
					return Value.Fail(OutError, Expected + TEXT(" (there is no class of that name)"));
				}
				if (!Native->IsChildOf(ClassProperty->MetaClass))
				{
					return Value.Fail(OutError, Expected + FString::Printf(TEXT(" (that class derives from %s)"), *Native->GetName()));
				}
				Out.NameValue = ClassName;
				return true;
			}
			if (const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Property))
			{
				Out.Kind = FStagedValue::EKind::Asset;
				const FString Expected = FString::Printf(TEXT("the asset path of a %s, or null"), *ObjectProperty->PropertyClass->GetName());
				if (Value->is_null())
				{
					// The path stays empty, which ResolveStagedValue turns into a null reference.
					return true;
				}
				FString AssetPath;
				if (!Value->is_string())
				{
					return Value.Fail(OutError, Expected);
				}
				if (!ReadAssetPath(Value, AssetPath, OutError))
				{
					return false;
				}
				// Staging needs only the class of the asset's object to check the type; the object
				// itself is fetched when the value is resolved.
				UClass* AssetClass = Context.FindAssetObjectClass(AssetPath);
				if (!AssetClass)
				{
					return Value.Fail(OutError, Expected + TEXT(" (there is no such asset in Content/)"));
				}
				if (!AssetClass->IsChildOf(ObjectProperty->PropertyClass))
				{
					return Value.Fail(OutError, Expected + FString::Printf(TEXT(" (that asset is a %s)"), *AssetClass->GetName()));
				}
				Out.AssetPath = AssetPath;
				return true;
			}
			if (const FStructProperty* StructProperty = CastField<FStructProperty>(Property))
			{
				return StageStruct(StructProperty, Value, Rule, Context, Out, OutError);
			}
			if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
			{
				Out.Kind = FStagedValue::EKind::Array;
				if (!Value->is_array())
				{
					return Value.Fail(OutError, DescribePropertyType(Property));
				}
				for (int32 Index = 0; Index < static_cast<int32>(Value->size()); ++Index)
				{
					FStagedValue Element;
					// Each element goes through the full check with the array's rule, so arrays of
					// structs work too, and one bad element fails the whole array.
					if (!StageValue(ArrayProperty->Inner, Value.Element(Index), Rule, Context, Element, OutError))
					{
						return false;
					}
					Out.Elements.push_back(std::move(Element));
				}
				return true;
			}
			return Value.FailWith(OutError, FString::Printf(TEXT("expected a property of a kind content can set, but %s is not one"),
												*Property->GetName()));
		}
	}

	namespace
	{
		// A staged value is only ever applied to the property it was staged for.
		template <typename TField>
		const TField* CheckedField(const FProperty* Property)
		{
			// CastField gives null for another kind of property, so a value that is applied to the
			// wrong one stops at the check.
			const TField* Field = CastField<TField>(Property);
			check(Field);
			return Field;
		}
	}

	bool CanContentSetProperty(const FProperty* Property)
	{
		// Content may set only what is editable and neither edit-const nor an instanced reference.
		// StageStruct asks this for each member, but StagePropertyValue does not ask it for the
		// property it is given, so that is up to its caller.
		if (!Property->HasAnyPropertyFlags(CPF_Edit) || Property->HasAnyPropertyFlags(CPF_EditConst | CPF_InstancedReference))
		{
			return false;
		}
		return true;
	}

	bool StagePropertyValue(const FProperty* Property, const FJsonValue& Value, const IValueContext& Context, FStagedValue& OutValue,
		FContentError& OutError)
	{
		// A staged value stands for a single element and is written through one pointer, so a
		// property declared with a size, such as four floats, has no form here.
		if (Property->ArrayDim != 1)
		{
			return Value.FailWith(OutError, FString::Printf(TEXT("expected a property of a kind content can set, but %s is a fixed array"),
												*Property->GetName()));
		}
		// Staged locally, so a failure halfway through a struct or an array leaves OutValue
		// untouched.
		FStagedValue Staged;
		if (!StageValue(Property, Value, ENumberRule::Any, Context, Staged, OutError))
		{
			return false;
		}
		OutValue = std::move(Staged);
		return true;
	}

	// Fills in the pointers in place and recurses through structs and arrays. It cannot report an
	// error: staging has already accepted each name and path, so one that does not resolve now
	// trips a check.
	void ResolveStagedValue(FStagedValue& Value, const IResolveContext& Context)
	{
		switch (Value.Kind)
		{
		case FStagedValue::EKind::Class:
			Value.ClassValue = Value.NameValue.IsNone() ? nullptr : Context.ResolveClass(Value.NameValue);
			check(Value.NameValue.IsNone() || Value.ClassValue);
			break;
		case FStagedValue::EKind::Asset:
			Value.AssetObject = Value.AssetPath.IsEmpty() ? nullptr : Context.ResolveAsset(Value.AssetPath);
			check(Value.AssetPath.IsEmpty() || Value.AssetObject);
			break;
		case FStagedValue::EKind::Struct:
			for (auto& Member : Value.Members)
			{
				ResolveStagedValue(Member.second, Context);
			}
			break;
		case FStagedValue::EKind::Array:
			for (FStagedValue& Element : Value.Elements)
			{
				ResolveStagedValue(Element, Context);
			}
			break;
		// Numbers, booleans and names are final once staged and need no lookup.
		default:
			break;
		}
	}

	void ApplyStagedValue(const FProperty* Property, void* ValuePtr, const FStagedValue& Value)
	{
		switch (Value.Kind)
		{
		case FStagedValue::EKind::Int:
			CheckedField<FIntProperty>(Property)->SetPropertyValue(ValuePtr, Value.IntValue);
			break;
		case FStagedValue::EKind::Float:
			CheckedField<FFloatProperty>(Property)->SetPropertyValue(ValuePtr, Value.FloatValue);
			break;
		case FStagedValue::EKind::Bool:
			CheckedField<FBoolProperty>(Property)->SetPropertyValue(ValuePtr, Value.bBoolValue);
			break;
		case FStagedValue::EKind::Name:
			CheckedField<FNameProperty>(Property)->SetPropertyValue(ValuePtr, Value.NameValue);
			break;
		case FStagedValue::EKind::Class:
		{
			// The write is kept outside check(), so it still happens in builds where check() is
			// compiled out.
			const bool bSet = CheckedField<FObjectPropertyBase>(Property)->SetObjectPropertyValue(ValuePtr, Value.ClassValue);
			check(bSet);
			break;
		}
		case FStagedValue::EKind::Asset:
		{
			const bool bSet = CheckedField<FObjectPropertyBase>(Property)->SetObjectPropertyValue(ValuePtr, Value.AssetObject);
			check(bSet);
			break;
		}
		case FStagedValue::EKind::Struct:
			for (const auto& Member : Value.Members)
			{
				// ValuePtr is the start of the struct, and each member's address is worked out
				// from it. Members that were not staged are not written.
				ApplyStagedValue(Member.first, Member.first->ContainerPtrToValuePtr<void>(ValuePtr), Member.second);
			}
			break;
		case FStagedValue::EKind::Array:
		{
			const FArrayProperty* ArrayProperty = CheckedField<FArrayProperty>(Property);
			FScriptArrayHelper Helper(ArrayProperty, ValuePtr);
			// Old elements are dropped first, so nothing of them shows through: three old elements
			// and two staged ones leave exactly two. A struct element given only some members has
			// new values in the rest, not those of a former element.
			Helper.EmptyValues();
			Helper.AddValues(static_cast<int32>(Value.Elements.size()));
			for (int32 Index = 0; Index < static_cast<int32>(Value.Elements.size()); ++Index)
			{
				// The address is asked for after all elements have been added, since growing the
				// array can move its storage.
				ApplyStagedValue(ArrayProperty->Inner, Helper.GetRawPtr(Index), Value.Elements[Index]);
			}
			break;
		}
		}
	}

	// Describes what StageValue accepts for each kind, in words that fit after "expected". The
	// kinds are tested in the same order, with class properties ahead of object properties.
	FString DescribePropertyType(const FProperty* Property)
	{
		if (CastField<FIntProperty>(Property))
		{
			return TEXT("a whole number");
		}
		if (CastField<FFloatProperty>(Property))
		{
			return TEXT("a finite number");
		}
		if (CastField<FBoolProperty>(Property))
		{
			return TEXT("true or false");
		}
		if (CastField<FNameProperty>(Property))
		{
			return TEXT("a string");
		}
		if (const FClassProperty* ClassProperty = CastField<FClassProperty>(Property))
		{
			return FString::Printf(TEXT("the name of a class derived from %s, or null"), *ClassProperty->MetaClass->GetName());
		}
		if (const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Property))
		{
			return FString::Printf(TEXT("the asset path of a %s, or null"), *ObjectProperty->PropertyClass->GetName());
		}
		if (const FStructProperty* StructProperty = CastField<FStructProperty>(Property))
		{
			return FString::Printf(TEXT("a %s (an object of its members or an array of all %d)"), *StructProperty->Struct->GetName(),
				CountStructMembers(StructProperty->Struct));
		}
		if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
		{
			// Recurses into the element type, so an array of whole numbers reads "an array of
			// elements, each a whole number".
			return FString(TEXT("an array of elements, each ")) + DescribePropertyType(ArrayProperty->Inner);
		}
		return TEXT("a value of a kind content cannot set");
	}
}
