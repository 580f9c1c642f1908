// The expected reflection of the game's types, as tables: one row per class with its
// properties, functions and defaults, and the members of the ShipInput struct.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/ObjectMacros.h"
#include "UObject/UnrealType.h"
#include "PlayerSpaceShip.h"

#include <string>
#include <variant>
#include <vector>

enum class EPropertyKind
{
	Unknown,
	Int,
	Float,
	Bool,     // a whole C++ bool
	BitFlag,  // one bit of a 32-bit word
	Name,
	Object,
	Class,
	Struct,
	Array,
};

struct FPropertyRow
{
	const char* Name;
	EPropertyKind Kind;
	// The class of an object, the meta class of a class reference, the struct of a struct.
	const char* Type;
	EPropertyFlags Flags;
	// For arrays: the element.
	EPropertyKind InnerKind = EPropertyKind::Unknown;
	const char* InnerType = "";
	EPropertyFlags InnerFlags = CPF_None;
};

struct FFunctionRow
{
	const char* Name;
	EFunctionFlags Flags;
	// In declaration order, the return value last.
	std::vector<FPropertyRow> Parameters;
};

// Expected default values, by kind.
struct FNameValue { const char* Text; };
struct FSubobjectValue { const char* Name; const char* Class; };
struct FNoneValue {};
struct FEmptyArrayValue {};
using FDefaultValue = std::variant<int32, float, bool, FNameValue, FSubobjectValue, FNoneValue, FEmptyArrayValue>;

struct FDefaultRow
{
	const char* Property;
	FDefaultValue Value;
};

struct FClassRow
{
	const char* RegisteredName;
	UClass* (*StaticClassFn)();
	// The C++ class's StaticClassFlags, which its class-object getter passes on.
	EClassFlags GetterFlags;
	const char* Base;
	uint32 RecordFlags;
	uint32 GetterFlagsBeyondIntrinsic;
	const char* Config;
	bool bAbstract;
	std::vector<std::string> Interfaces;
	// Where the interface part sits in an object of the class, worked out by the compiler.
	int32 (*InterfaceOffsetFn)(UObject* Object);
	std::vector<FFunctionRow> Functions;
	std::vector<std::string> NativeFunctionTable;
	std::vector<FPropertyRow> Properties;
	std::vector<FDefaultRow> Defaults;
};

const std::vector<FClassRow>& GetGameClassRows();
const std::vector<FPropertyRow>& GetShipInputRows();

// Checks the value Property holds in Object against Expected (googletest expectations).
void ExpectDefaultValue(const FProperty* Property, UObject* Object, const FDefaultRow& Expected);
