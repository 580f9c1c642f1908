// Start-up: the queues that static initialisation of generated code fills, the class-object
// getters' body, and ProcessNewlyLoadedUObjects, which empties the queues in a fixed order.
#include "ObjectSystem.h"
#include "UObject/Class.h"
#include "UObject/CompiledInDefer.h"
#include "UObject/CoreUObjectLog.h"
#include "UObject/Package.h"

// Collects classes and structs while static initialisers run, then builds them once
// ProcessNewlyLoadedUObjects is called. The deferring functions only store records and function
// pointers. Running a class record leads to GetPrivateStaticClassBody, which builds the class
// object and queues it for its package; later steps place it there, build the structs and full
// classes, and create the default objects. All queues live in FObjectSystem, whose bStartedUp
// decides whether a new class is queued or put in its package at once.
void UClassCompiledInDefer(FFieldCompiledInInfo* ClassInfo, const TCHAR* Name, SIZE_T ClassSize, uint32 Crc)
{
	(void)ClassSize;
	(void)Crc;
	FObjectSystem& System = FObjectSystem::Get();
	const FClassRegistrationRecord Record{ FName(Name), ClassInfo };
	System.PendingClassRegistrations.push_back(Record);
	// This second list is not emptied by start-up, so GetClassRegistrationRecords can still report
	// every class afterwards.
	System.AllClassRegistrations.push_back(Record);
}

void UObjectCompiledInDefer(UClass* (*InRegister)(), UClass* (*InStaticClass)(), const TCHAR* Name, const TCHAR* PackageName,
	bool bDynamic, const TCHAR* DynamicPathName)
{
	(void)DynamicPathName;
	checkf(!bDynamic, "Dynamic classes are not supported");
	FObjectSystem::Get().PendingClassBuilders.push_back(FDeferredClassBuilder{ InRegister, InStaticClass, Name, PackageName });
}

void UObjectCompiledInDeferStruct(UScriptStruct* (*InRegister)(), const TCHAR* PackageName, const TCHAR* Name, bool bDynamic,
	const TCHAR* DynamicPathName)
{
	(void)DynamicPathName;
	checkf(!bDynamic, "Dynamic structs are not supported");
	FObjectSystem::Get().PendingStructs.push_back(FDeferredStruct{ InRegister, PackageName, Name });
}

void GetClassRegistrationRecords(TArray<FClassRegistrationRecord>& OutRecords)
{
	// Whatever the caller's array held before is dropped.
	OutRecords.Reset();
	for (const FClassRegistrationRecord& Record : FObjectSystem::Get().AllClassRegistrations)
	{
		OutRecords.Add(Record);
	}
}

void GetPrivateStaticClassBody(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass, void (*RegisterNativeFunc)(),
	uint32 InSize, uint32 InAlignment, EClassFlags InClassFlags, EClassCastFlags InClassCastFlags, const TCHAR* InConfigName,
	UClass::ClassConstructorType InClassConstructor, UClass::ClassVTableHelperCtorCallerType InClassVTableHelperCtorCaller,
	UClass::ClassAddReferencedObjectsType InClassAddReferencedObjects, UClass::StaticClassFunctionType InSuperClassFn,
	UClass::StaticClassFunctionType InWithinClassFn)
{
	FObjectSystem& System = FObjectSystem::Get();
	checkf(!System.bExited, "Class %s requested after shut-down", Name);

	// Zeroed so that members the constructor does not set start as zero.
	void* Memory = FMemory::MallocZeroed(sizeof(UClass), alignof(UClass));
	ReturnClass = ::new (Memory) UClass(EC_StaticConstructor, FName(Name), InSize, InAlignment, InClassFlags, InClassCastFlags,
		InConfigName, RF_Public | RF_Standalone | RF_Transient | RF_MarkAsNative | RF_MarkAsRootSet, InClassConstructor,
		InClassVTableHelperCtorCaller, InClassAddReferencedObjects);
	// Kept before anything else runs, so getters reached from here (UClass's own, this class's
	// from its natives registrar) return this object instead of building another.
	FObjectSystem::InitializeStaticClassObject(ReturnClass, UClass::StaticClass());

	if (InSuperClassFn)
	{
		UClass* SuperClass = InSuperClassFn();
		// A class whose super getter returns the class itself is a root; linking it to itself
		// would make a walk up the supers endless.
		if (SuperClass != ReturnClass)
		{
			ReturnClass->SetSuperStruct(SuperClass);
		}
	}
	ReturnClass->ClassWithin = InWithinClassFn ? InWithinClassFn() : nullptr;

	const FPendingRegistrant Registrant{ ReturnClass, PackageName };
	// Once start-up is over nothing drains the queue as a matter of course, so the class goes into
	// its package right away.
	if (System.bStartedUp)
	{
		System.ProcessRegistrant(Registrant);
	}
	else
	{
		System.PendingRegistrants.push_back(Registrant);
	}

	if (RegisterNativeFunc)
	{
		RegisterNativeFunc();
	}
}

UScriptStruct* GetStaticStruct(UScriptStruct* (*InRegister)(), UObject* StructOuter, const TCHAR* StructName, SIZE_T Size, uint32 Crc)
{
	(void)StructOuter;
	(void)Crc;
	UScriptStruct* Struct = InRegister();
	// Compares the size the struct was built with against the size the caller gives, so a layout
	// mismatch stops here and not in later reads at wrong offsets.
	checkf(Struct && Struct->GetPropertiesSize() == static_cast<int32>(Size), "Struct %s was built with another size", StructName);
	return Struct;
}

namespace
{
	void RegisterAllCompiledInClasses(FObjectSystem& System)
	{
		// Registering may queue more (a getter runs its super's), so take the queue as it grows.
		while (!System.PendingClassRegistrations.empty())
		{
			// Copied and removed before Register runs, since Register may push onto this vector
			// and move its storage.
			const FClassRegistrationRecord Record = System.PendingClassRegistrations.front();
			System.PendingClassRegistrations.erase(System.PendingClassRegistrations.begin());
			Record.Info->Register();
		}
	}

	void ProcessRegistrants(FObjectSystem& System)
	{
		while (!System.PendingRegistrants.empty())
		{
			// Taken from the front, so classes enter their packages in the order they were queued.
			const FPendingRegistrant Registrant = System.PendingRegistrants.front();
			System.PendingRegistrants.erase(System.PendingRegistrants.begin());
			System.ProcessRegistrant(Registrant);
		}
	}

	void LoadAllCompiledInStructs(FObjectSystem& System)
	{
		std::vector<FDeferredStruct> Structs;
		// Works on a private list, so a struct queued meanwhile does not disturb the loop; it
		// waits in the shared queue for the next round of ProcessNewlyLoadedUObjects.
		Structs.swap(System.PendingStructs);
		for (const FDeferredStruct& Struct : Structs)
		{
			// The package is created before the struct that belongs in it is built.
			CreatePackage(Struct.PackageName);
			Struct.Register();
		}
	}

	void LoadAllCompiledInDefaultProperties(FObjectSystem& System)
	{
		std::vector<FDeferredClassBuilder> Builders;
		Builders.swap(System.PendingClassBuilders);
		std::vector<UClass*> NewClasses;
		for (const FDeferredClassBuilder& Builder : Builders)
		{
			NewClasses.push_back(Builder.Register());
		}
		// A second pass, so every class of this batch is built before the first default object is
		// made and its constructor can refer to the others.
		for (UClass* Class : NewClasses)
		{
			Class->GetDefaultObject();
		}
	}
}

void ProcessNewlyLoadedUObjects()
{
	FObjectSystem& System = FObjectSystem::Get();
	checkf(!System.bExited, "Start-up after shut-down");
	RegisterAllCompiledInClasses(System);
	// One step can queue work for an earlier one, so the rounds repeat until all four queues are
	// empty.
	while (System.HasPendingStartupWork())
	{
		RegisterAllCompiledInClasses(System);
		ProcessRegistrants(System);
		LoadAllCompiledInStructs(System);
		LoadAllCompiledInDefaultProperties(System);
	}
	// Set last: classes first requested during the rounds above still go through the queue.
	System.bStartedUp = true;
}
