// The object system's private state: the object slots, the name lookups, the construction stack,
// the start-up queues and the default sub-object lists. One instance for the whole program,
// created on first use (static initialisers of generated code queue into it) and never
// destroyed, so everything it holds stays reachable until StaticExit frees it.
#pragma once

#include "CoreTypes.h"
#include "UObject/Class.h"
#include "UObject/CompiledInDefer.h"
#include "UObject/NameTypes.h"
#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"

#include <unordered_map>
#include <vector>

struct FObjectSlot
{
	// The slot of the object's outer, when the outer had one at registration.
	static constexpr int32 OuterUnknown = -2;

	UObjectBase* Object = nullptr;
	// The object's class, so that the collector can pass over objects that hold no references
	// without reading them.
	UClass* Class = nullptr;
	int32 SerialNumber = 0;
	// The slot of the object's outer (INDEX_NONE at the top, OuterUnknown when the outer had no
	// slot of its own yet): the collector follows these instead of the objects' outers, so that
	// telling what is garbage reads this array rather than every object.
	int32 OuterIndex = INDEX_NONE;
	// False once registration has left the object out of FObjectSystem::ByName, so that its
	// removal need not look there.
	bool bMayBeInNameLookup = true;
	// A copy of the object's RF_MirroredGarbage.
	bool bGarbageFlag = false;
};

struct FObjectKey
{
	const UObjectBase* Outer;
	FName Name;
	bool operator==(const FObjectKey& Other) const { return Outer == Other.Outer && Name == Other.Name; }
};

struct FObjectKeyHash
{
	size_t operator()(const FObjectKey& Key) const noexcept
	{
		return std::hash<const void*>{}(Key.Outer) ^ (static_cast<size_t>(GetTypeHash(Key.Name)) * 0x9E3779B97F4A7C15ull);
	}
};

struct FPendingRegistrant
{
	UClass* Class;
	const TCHAR* PackageName;
};

struct FDeferredClassBuilder
{
	UClass* (*Register)();
	UClass* (*StaticClass)();
	const TCHAR* Name;
	const TCHAR* PackageName;
};

struct FDeferredStruct
{
	UScriptStruct* (*Register)();
	const TCHAR* PackageName;
	const TCHAR* Name;
};

struct FObjectSystem
{
	static FObjectSystem& Get();

	// Object slots.
	std::vector<FObjectSlot> Slots;
	std::vector<int32> FreeSlots;
	int32 LastSerialNumber = 0;
	int32 NumLiveObjects = 0;
	// Calls of MarkAsGarbage so far: the collector's gathering repeats only when some came
	// during its round.
	uint64 NumGarbageMarks = 0;

	// Lookups: by (outer, name), by name alone (only objects whose outer is at the top, which
	// are all that lookups by name alone look for), and the objects inside each outer.
	std::unordered_map<FObjectKey, UObjectBase*, FObjectKeyHash> ByOuterAndName;
	std::unordered_multimap<FName, UObjectBase*> ByName;
	std::unordered_map<const UObjectBase*, std::vector<UObjectBase*>> DefaultSubobjects;

	// The initializers of the objects whose constructors are running, innermost last.
	std::vector<FObjectInitializer*> InitializerStack;

	// Start-up queues.
	std::vector<FClassRegistrationRecord> PendingClassRegistrations;
	std::vector<FClassRegistrationRecord> AllClassRegistrations;
	std::vector<FPendingRegistrant> PendingRegistrants;
	std::vector<FDeferredClassBuilder> PendingClassBuilders;
	std::vector<FDeferredStruct> PendingStructs;
	std::unordered_map<FName, UScriptStruct::ICppStructOps*> DeferredCppStructOps;

	bool bStartedUp = false;
	bool bExited = false;
	UPackage* TransientPackage = nullptr;

	// Records the object under (Outer, Name) and gives it a slot; Memory is not yet constructed.
	int32 RegisterObject(UObjectBase* Memory, const UObjectBase* Outer, FName Name);
	void UnregisterObject(UObjectBase* Object);
	UObjectBase* FindByOuterAndName(const UObjectBase* Outer, FName Name) const;

	// Allocates and constructs an object (the default object path included).
	UObject* ConstructObject(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags, bool bIsClassDefaultObject);

	// Puts a class that is still waiting for its package into it now.
	void EnsureRegistered(UClass* Class);
	void ProcessRegistrant(const FPendingRegistrant& Registrant);
	bool HasPendingStartupWork() const;

	// For the hand-built class objects: fills in what NewObject would have.
	static void InitializeStaticClassObject(UClass* Class, UClass* ClassOfClass);
	static void SetOuterAndName(UObjectBase* Object, UObject* Outer, FName Name);
	// Records Outer as the outer in the object's slot.
	void SetSlotOuter(int32 Index, const UObjectBase* Outer);
	static UObject*& ClassDefaultObjectOf(const UClass* Class) { return Class->ClassDefaultObject; }

	// Objects that the garbage collector never frees.
	static bool IsNeverCollected(const UObjectBase* Object);
};
