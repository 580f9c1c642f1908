// UStruct, UClass, UFunction and UScriptStruct, and the native-function registrar.
#include "UObject/Class.h"

#include "ObjectSystem.h"
#include "UObject/CoreUObjectLog.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Stack.h"
#include "UObject/UnrealType.h"

// Supplies the layout, lookup and per-value work behind reflected structs, functions, classes and
// script structs. A struct owns only the properties it adds and reaches inherited ones through its
// super chain: name searches run from derived to base, while initialising, destroying, copying and
// reference collection run base first. A function treats its properties as a parameter block and
// calls through a native pointer. A class keeps a table of native pointers, which must be filled
// before its native functions are built, since their builder looks them up there. Script structs
// use native operations when these are attached and otherwise fall back on the property walk.
DEFINE_LOG_CATEGORY(LogClass);

// ---- UStruct ---------------------------------------------------------------------------------

UStruct::UStruct(const FObjectInitializer& ObjectInitializer) : UField(ObjectInitializer)
{
}

UStruct::UStruct(EStaticConstructor, int32 InSize, int32 InAlignment, EObjectFlags InFlags, FName InName)
	: UField(EC_StaticConstructor, InFlags, InName), PropertiesSize(InSize), MinAlignment(InAlignment)
{
}

UStruct::~UStruct()
{
	// Only the struct's own list is deleted; inherited properties belong to the super. A function
	// that borrows its super's parameters has an empty list here, so nothing is deleted twice.
	for (FProperty* Property : Properties)
	{
		delete Property;
	}
}

// A struct counts as a child of itself, because the walk starts at this; a null base gives false.
bool UStruct::IsChildOf(const UStruct* SomeBase) const
{
	if (!SomeBase)
	{
		return false;
	}
	for (const UStruct* Struct = this; Struct; Struct = Struct->GetSuperStruct())
	{
		if (Struct == SomeBase)
		{
			return true;
		}
	}
	return false;
}

int32 UStruct::GetStructureSize() const
{
	// Rounds the size up to a multiple of the alignment, with an unset alignment treated as 1. A
	// size of 13 with alignment 4 gives (13 + 3) / 4 * 4 = 16, the stride between array elements
	// in the methods below.
	const int32 Alignment = MinAlignment > 0 ? MinAlignment : 1;
	return (PropertiesSize + Alignment - 1) / Alignment * Alignment;
}

void UStruct::AddPropertyAtEnd(FProperty* Property)
{
	check(Property != nullptr);
	// From here on the struct owns the property and deletes it in its destructor.
	Property->SetOwner(this, nullptr);
	Properties.Add(Property);
}

void UStruct::AddPropertyAtFront(FProperty* Property)
{
	check(Property != nullptr);
	Property->SetOwner(this, nullptr);
	// Inserting at index 0 reverses the order of the calls: adding C, B, then A leaves A, B, C.
	Properties.Insert(Property, 0);
}

FProperty* UStruct::FindPropertyByName(FName InName) const
{
	// The most derived struct is searched first, so its property hides one of the same name in a
	// base. FName equality ignores letter case.
	for (const UStruct* Struct = this; Struct; Struct = Struct->GetSuperStruct())
	{
		for (FProperty* Property : Struct->Properties)
		{
			if (Property->GetFName() == InName)
			{
				return Property;
			}
		}
	}
	return nullptr;
}

void UStruct::ForEachProperty(const std::function<void(FProperty*)>& Visit) const
{
	// The recursion visits the topmost base first, so a visitor sees inherited properties before
	// the struct's own.
	if (SuperStruct)
	{
		SuperStruct->ForEachProperty(Visit);
	}
	for (FProperty* Property : Properties)
	{
		Visit(Property);
	}
}

void UStruct::InitializeStruct(void* Dest, int32 ArrayDim) const
{
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		uint8* Data = static_cast<uint8*>(Dest) + Stride * Index;
		// Dest is treated as raw memory: the whole stride is cleared, padding and unreflected
		// bytes included, before the properties set their initial values. Live values must be
		// destroyed first, or what they hold is overwritten.
		FMemory::Memzero(Data, static_cast<SIZE_T>(Stride));
		ForEachProperty([Data](FProperty* Property) { Property->InitializeValue_InContainer(Data); });
	}
}

void UStruct::DestroyStruct(void* Dest, int32 ArrayDim) const
{
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		uint8* Data = static_cast<uint8*>(Dest) + Stride * Index;
		ForEachProperty([Data](FProperty* Property) { Property->DestroyValue_InContainer(Data); });
	}
}

void UStruct::CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim) const
{
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		uint8* DestData = static_cast<uint8*>(Dest) + Stride * Index;
		const uint8* SrcData = static_cast<const uint8*>(Src) + Stride * Index;
		// Only bytes that belong to a property are copied, so padding and unreflected members of
		// Dest keep what they had.
		ForEachProperty([DestData, SrcData](FProperty* Property) { Property->CopyCompleteValue_InContainer(DestData, SrcData); });
	}
}

bool UStruct::CompareScriptStruct(const void* A, const void* B) const
{
	bool bIdentical = true;
	ForEachProperty([A, B, &bIdentical](FProperty* Property) {
		// ForEachProperty cannot stop early, so after the first difference the remaining visits
		// continue but this loop ends at once. Fixed-size arrays are compared element by element,
		// and differences in unreflected members go unnoticed.
		for (int32 Index = 0; bIdentical && Index < Property->ArrayDim; ++Index)
		{
			bIdentical = Property->Identical(Property->ContainerPtrToValuePtr<void>(A, Index), Property->ContainerPtrToValuePtr<void>(B, Index));
		}
	});
	return bIdentical;
}

void UStruct::CollectStructReferences(void* Data, FReferenceCollector& Collector) const
{
	// The garbage collector runs this on every surviving object each time, so it walks the
	// properties directly rather than through ForEachProperty's callable; the order is the same.
	if (SuperStruct)
	{
		SuperStruct->CollectStructReferences(Data, Collector);
	}
	for (FProperty* Property : Properties)
	{
		// Skipping properties without object references spares the collector their elements.
		if (Property->ContainsObjectReference())
		{
			for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
			{
				Property->CollectReferences(Property->ContainerPtrToValuePtr<void>(Data, Index), Collector);
			}
		}
	}
}

bool UStruct::HasObjectReferenceProperty() const
{
	for (const UStruct* Struct = this; Struct; Struct = Struct->SuperStruct)
	{
		for (const FProperty* Property : Struct->Properties)
		{
			if (Property->ContainsObjectReference())
			{
				return true;
			}
		}
	}
	return false;
}

// ---- UFunction -------------------------------------------------------------------------------

UFunction::UFunction(const FObjectInitializer& ObjectInitializer) : UStruct(ObjectInitializer)
{
}

const TArray<FProperty*>& UFunction::GetParameters() const
{
	// An override that declares no properties shares its super function's list, and this repeats
	// upwards until a list is found or the chain ends. The returned array may therefore belong to
	// another function.
	if (Properties.IsEmpty() && GetSuperFunction())
	{
		return GetSuperFunction()->GetParameters();
	}
	return Properties;
}

FProperty* UFunction::GetReturnProperty() const
{
	for (FProperty* Property : GetParameters())
	{
		if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			return Property;
		}
	}
	return nullptr;
}

// ParmsSize, the super function and the properties must be set before this runs, since the counts,
// the bounds check and the alignment all come from them.
void UFunction::LinkParameters()
{
	NumParms = 0;
	// 0xFFFF stays in place when no return property is found.
	ReturnValueOffset = 0xFFFF;
	int32 Alignment = 1;
	for (FProperty* Property : GetParameters())
	{
		if (Property->HasAnyPropertyFlags(CPF_Parm))
		{
			++NumParms;
		}
		if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			ReturnValueOffset = static_cast<uint16>(Property->GetOffset_ForInternal());
		}
		// A parameter may end exactly at the block's end: offset 8 and size 4 fit a 12-byte block,
		// but not an 8-byte one.
		checkf(Property->GetOffset_ForInternal() + Property->GetSize() <= ParmsSize,
			"Parameter %s of %s lies outside its %d-byte parameter block", *Property->GetName(), *GetName(), static_cast<int32>(ParmsSize));
		Alignment = Property->GetMinAlignment() > Alignment ? Property->GetMinAlignment() : Alignment;
	}
	MinAlignment = Alignment;
	// The size is stored unrounded; with 12 bytes and alignment 8, GetStructureSize reports 16.
	PropertiesSize = ParmsSize;
}

void UFunction::Invoke(UObject* Obj, FFrame& Stack, void* const Result) const
{
	checkf(Func != nullptr, "Function %s has no native body", *GetName());
	Func(Obj, Stack, Result);
}

// ---- UClass ----------------------------------------------------------------------------------

UClass::UClass(const FObjectInitializer& ObjectInitializer) : UStruct(ObjectInitializer)
{
}

UClass::UClass(EStaticConstructor, FName InName, uint32 InSize, uint32 InAlignment, EClassFlags InClassFlags,
	EClassCastFlags InClassCastFlags, const TCHAR* InConfigName, EObjectFlags InFlags, ClassConstructorType InClassConstructor,
	ClassVTableHelperCtorCallerType InClassVTableHelperCtorCaller, ClassAddReferencedObjectsType InClassAddReferencedObjects)
	: UStruct(EC_StaticConstructor, static_cast<int32>(InSize), static_cast<int32>(InAlignment), InFlags, InName),
	  ClassConstructor(InClassConstructor), ClassVTableHelperCtorCaller(InClassVTableHelperCtorCaller),
	  ClassAddReferencedObjects(InClassAddReferencedObjects), ClassFlags(InClassFlags), GetterClassFlags(InClassFlags), ClassCastFlags(InClassCastFlags),
	  ClassConfigName(InConfigName ? FName(InConfigName) : FName())
{
}

// Returns this class itself when it is native, otherwise its nearest native ancestor, or null when
// there is none.
UClass* UClass::GetNativeClass() const
{
	const UClass* Class = this;
	while (Class && !Class->HasAnyClassFlags(CLASS_Native))
	{
		Class = Class->GetSuperClass();
	}
	return const_cast<UClass*>(Class);
}

void UClass::AddFunctionToFunctionMap(UFunction* Function, FName FuncName)
{
	check(Function != nullptr);
	FuncMap.Add(FuncName, Function);
}

UFunction* UClass::FindFunctionByName(FName InName, bool bIncludeSuper) const
{
	// Without bIncludeSuper the step yields null, so only this class is searched. With it, the
	// derived class's entry wins over a base's.
	for (const UClass* Class = this; Class; Class = bIncludeSuper ? Class->GetSuperClass() : nullptr)
	{
		if (UFunction* const* Found = Class->FuncMap.Find(InName))
		{
			return *Found;
		}
	}
	return nullptr;
}

void UClass::AddNativeFunction(const ANSICHAR* InName, FNativeFuncPtr InPointer)
{
	const FName Name(InName);
	for (FNativeFunctionLookup& Lookup : NativeFunctionLookupTable)
	{
		// Registering a name again replaces its pointer, which keeps one entry per name and lets
		// FindNativeFunction stop at the first match.
		if (Lookup.Name == Name)
		{
			Lookup.Pointer = InPointer;
			return;
		}
	}
	NativeFunctionLookupTable.Add(FNativeFunctionLookup{ Name, InPointer });
}

// Looks in this class's own table only; a thunk registered on a super class is not found.
FNativeFuncPtr UClass::FindNativeFunction(FName InName) const
{
	for (const FNativeFunctionLookup& Lookup : NativeFunctionLookupTable)
	{
		if (Lookup.Name == InName)
		{
			return Lookup.Pointer;
		}
	}
	return nullptr;
}

bool UClass::ImplementsInterface(const UClass* SomeInterface) const
{
	if (!SomeInterface || !SomeInterface->HasAnyClassFlags(CLASS_Interface))
	{
		return false;
	}
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		for (const FImplementedInterface& Interface : Class->Interfaces)
		{
			// IsChildOf makes a class that implements a derived interface count as implementing
			// the base interface too.
			if (Interface.Class && Interface.Class->IsChildOf(SomeInterface))
			{
				return true;
			}
		}
	}
	return false;
}

// ---- UScriptStruct ---------------------------------------------------------------------------

UScriptStruct::UScriptStruct(const FObjectInitializer& ObjectInitializer) : UStruct(ObjectInitializer)
{
}

UScriptStruct::~UScriptStruct()
{
	delete CppStructOps;
}

// Parks the operations under the struct's name until PrepareCppStructOps claims them. The table
// owns them meanwhile, so a second registration deletes the one it replaces.
void UScriptStruct::DeferCppStructOps(FName Target, ICppStructOps* InCppStructOps)
{
	FObjectSystem& System = FObjectSystem::Get();
	const auto Existing = System.DeferredCppStructOps.find(Target);
	if (Existing != System.DeferredCppStructOps.end())
	{
		delete Existing->second;
		Existing->second = InCppStructOps;
	}
	else
	{
		System.DeferredCppStructOps.emplace(Target, InCppStructOps);
	}
}

void UScriptStruct::PrepareCppStructOps()
{
	// Operations that are already attached win: they skip the size check below, and a deferred
	// entry of the same name stays in the table.
	if (CppStructOps)
	{
		return;
	}
	FObjectSystem& System = FObjectSystem::Get();
	const auto Deferred = System.DeferredCppStructOps.find(GetFName());
	if (Deferred != System.DeferredCppStructOps.end())
	{
		CppStructOps = Deferred->second;
		// Ownership moves to the struct, whose destructor deletes the operations; leaving the
		// entry would let a later DeferCppStructOps delete them as well.
		System.DeferredCppStructOps.erase(Deferred);
	}
	if (CppStructOps)
	{
		// Compares with the raw PropertiesSize, not the rounded size, so the size must be set
		// before this call.
		checkf(CppStructOps->GetSize() == PropertiesSize, "Struct %s is %d bytes but its native type has %d", *GetName(), PropertiesSize,
			CppStructOps->GetSize());
	}
}

void UScriptStruct::InitializeStruct(void* Dest, int32 ArrayDim) const
{
	if (!CppStructOps)
	{
		UStruct::InitializeStruct(Dest, ArrayDim);
		return;
	}
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		// Native construction replaces both the clearing and the property walk, so the initial
		// contents are whatever Construct leaves.
		CppStructOps->Construct(static_cast<uint8*>(Dest) + Stride * Index);
	}
}

void UScriptStruct::DestroyStruct(void* Dest, int32 ArrayDim) const
{
	if (!CppStructOps)
	{
		UStruct::DestroyStruct(Dest, ArrayDim);
		return;
	}
	// With native operations but no destructor there is nothing to run, and the property walk is
	// not used as a fallback.
	if (CppStructOps->HasDestructor())
	{
		const int32 Stride = GetStructureSize();
		for (int32 Index = 0; Index < ArrayDim; ++Index)
		{
			CppStructOps->Destruct(static_cast<uint8*>(Dest) + Stride * Index);
		}
	}
}

void UScriptStruct::CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim) const
{
	// The tests run left to right, so Copy is called only when the operations exist and offer it.
	// A false result from Copy still leads to the property-by-property copy.
	if (!CppStructOps || !CppStructOps->HasCopy() || !CppStructOps->Copy(Dest, Src, ArrayDim))
	{
		UStruct::CopyScriptStruct(Dest, Src, ArrayDim);
	}
}

// ---- Registrar -------------------------------------------------------------------------------

void FNativeFunctionRegistrar::RegisterFunction(UClass* Class, const ANSICHAR* InName, FNativeFuncPtr InPointer)
{
	check(Class != nullptr && InName != nullptr && InPointer != nullptr);
	Class->AddNativeFunction(InName, InPointer);
}

void FNativeFunctionRegistrar::RegisterFunctions(UClass* Class, const FNameNativePtrPair* InArray, int32 NumFunctions)
{
	for (int32 Index = 0; Index < NumFunctions; ++Index)
	{
		// Each pair goes through the null checks of RegisterFunction, so one incomplete entry
		// stops the run there instead of leaving a null pointer in the table.
		RegisterFunction(Class, InArray[Index].NameUTF8, InArray[Index].Pointer);
	}
}
