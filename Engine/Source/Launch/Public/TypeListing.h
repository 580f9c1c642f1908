// The registered types of a script package as a readable table: for each class its registered
// and native names, super class, the flags of its construction record and of its class-object
// getter, configuration name, interfaces and reflected functions with their kinds; for each
// struct its flags. What `OrbitRunner --list-types` prints.
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"

class UClass;
class UFunction;

struct FTypeListing
{
	// The table for the package ("/Script/<Project>"), classes and then structs, each by name.
	// A package that does not exist gives a one-line note saying so.
	static FString DescribePackage(const TCHAR* PackageName);

	// "native event, protected", "content event", "native function, callable from content", ...
	static FString DescribeFunctionKind(const UFunction* Function);

	// The name native code spells the class with: the registered name behind its prefix letter.
	static FString GetNativeName(const UClass* Class);
};
