// The static registration objects of generated code. Static initialisation only queues things
// here; ProcessNewlyLoadedUObjects builds them, in queue order.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "UObject/NameTypes.h"

class UClass;
class UScriptStruct;

// The registration info of one native class: its prefixed name, size and declaration checksum,
// and the two operations the engine calls at start-up.
struct COREUOBJECT_API FFieldCompiledInInfo
{
	FFieldCompiledInInfo(SIZE_T InClassSize, uint32 InCrc) : Size(InClassSize), Crc(InCrc) {}
	virtual ~FFieldCompiledInInfo() = default;

	// Calls the class-object getter.
	virtual UClass* Register() const = 0;
	virtual const TCHAR* ClassPackage() const = 0;

	SIZE_T Size;
	uint32 Crc;
	// Reloading code would compare against these; this executable only records them.
	UClass* OldClass = nullptr;
	bool bHasChanged = false;
};

// Appends a class registration to the queue.
COREUOBJECT_API void UClassCompiledInDefer(FFieldCompiledInInfo* ClassInfo, const TCHAR* Name, SIZE_T ClassSize, uint32 Crc);

template <typename TClass>
struct TClassCompiledInDefer : public FFieldCompiledInInfo
{
	TClassCompiledInDefer(const TCHAR* InName, SIZE_T InClassSize, uint32 InCrc) : FFieldCompiledInInfo(InClassSize, InCrc)
	{
		UClassCompiledInDefer(this, InName, InClassSize, InCrc);
	}
	UClass* Register() const override { return TClass::StaticClass(); }
	const TCHAR* ClassPackage() const override { return TClass::StaticPackage(); }
};

// Queues a class builder (with its getter, name and package).
COREUOBJECT_API void UObjectCompiledInDefer(UClass* (*InRegister)(), UClass* (*InStaticClass)(), const TCHAR* Name,
	const TCHAR* PackageName, bool bDynamic, const TCHAR* DynamicPathName);

struct FCompiledInDefer
{
	FCompiledInDefer(UClass* (*InRegister)(), UClass* (*InStaticClass)(), const TCHAR* PackageName, const TCHAR* Name, bool bDynamic,
		const TCHAR* DynamicPackageName = nullptr, const TCHAR* DynamicPathName = nullptr, void (*InitSearchableValues)() = nullptr)
	{
		(void)DynamicPackageName;
		(void)InitSearchableValues;
		UObjectCompiledInDefer(InRegister, InStaticClass, Name, PackageName, bDynamic, DynamicPathName);
	}
};

// Queues a struct getter.
COREUOBJECT_API void UObjectCompiledInDeferStruct(UScriptStruct* (*InRegister)(), const TCHAR* PackageName, const TCHAR* Name,
	bool bDynamic, const TCHAR* DynamicPathName);

struct FCompiledInDeferStruct
{
	FCompiledInDeferStruct(UScriptStruct* (*InRegister)(), const TCHAR* PackageName, const TCHAR* Name, bool bDynamic,
		const TCHAR* DynamicPackageName = nullptr, const TCHAR* DynamicPathName = nullptr)
	{
		(void)DynamicPackageName;
		UObjectCompiledInDeferStruct(InRegister, PackageName, Name, bDynamic, DynamicPathName);
	}
};

// What start-up has seen, for the launcher and for tests: the class registrations in queue
// order (name with prefix, checksum, size).
struct FClassRegistrationRecord
{
	FName Name;
	const FFieldCompiledInInfo* Info;
};
COREUOBJECT_API void GetClassRegistrationRecords(TArray<FClassRegistrationRecord>& OutRecords);
