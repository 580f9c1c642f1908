// Content values for reflected properties. A value is checked against its property (type, the
// flags that say whether content may set it, what class a class reference must derive from,
// which numbers make sense) and kept as a staged value; only once the whole project checks out
// are staged values turned into the appliers that content classes run on their new objects.
#pragma once

#include "ContentError.h"
#include "CoreMinimal.h"
#include "JsonValue.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <functional>
#include <vector>

namespace OrbitContent
{
	struct FStagedValue
	{
		enum class EKind : uint8
		{
			Int,
			Float,
			Bool,
			Name,
			// A class by registered name, resolved when the values are applied (the class may be
			// a content class made in the same load); none for no class.
			Class,
			// An asset by asset path, resolved to its object when applied; empty for none.
			Asset,
			// Some members of a struct, each with its property.
			Struct,
			// The whole new contents of an array.
			Array,
		};

		EKind Kind = EKind::Int;
		int32 IntValue = 0;
		float FloatValue = 0.0f;
		bool bBoolValue = false;
		FName NameValue;
		FString AssetPath;
		// Filled by ResolveStagedValue once the classes and assets exist.
		UClass* ClassValue = nullptr;
		UObject* AssetObject = nullptr;
		std::vector<std::pair<const FProperty*, FStagedValue>> Members;
		std::vector<FStagedValue> Elements;
	};

	// What checking a value needs to know about the rest of the project.
	class IValueContext
	{
	public:
		virtual ~IValueContext() = default;

		// The native class that the class Name is or derives from (Name being a native class or a
		// content class of this load), or null when there is no class of that name.
		virtual UClass* FindNativeAncestor(FName Name) const = 0;
		// The class of the object that the asset AssetPath becomes, or null when there is no such
		// asset or it does not become an object (a map).
		virtual UClass* FindAssetObjectClass(const FString& AssetPath) const = 0;
		virtual bool IsKnownCollisionProfile(FName Profile) const = 0;
	};

	// What resolving needs: the objects behind names and paths, which exist by then.
	class IResolveContext
	{
	public:
		virtual ~IResolveContext() = default;
		virtual UClass* ResolveClass(FName Name) const = 0;
		virtual UObject* ResolveAsset(const FString& AssetPath) const = 0;
	};

	// Whether content may set the property: it is editable and not read-only to editors, and
	// it is not a pointer to a component (those are the object's own parts).
	bool CanContentSetProperty(const FProperty* Property);

	// Checks Value for Property and stages it.
	bool StagePropertyValue(const FProperty* Property, const FJsonValue& Value, const IValueContext& Context,
		FStagedValue& OutValue, FContentError& OutError);

	// Fills in the classes and asset objects a staged value names. The names were checked when
	// the value was staged, so every one of them resolves.
	void ResolveStagedValue(FStagedValue& Value, const IResolveContext& Context);

	// Writes a resolved staged value into the property value at ValuePtr (the property's own
	// address, not its container's).
	void ApplyStagedValue(const FProperty* Property, void* ValuePtr, const FStagedValue& Value);

	// "int", "float", "bool", "name", "class derived from BaseBullet", "array of ...", ...
	FString DescribePropertyType(const FProperty* Property);
}
