// The property kinds: numbers, names, bools, object and class references, structs and arrays.
#include "UObject/UnrealType.h"

#include "UObject/CoreUObjectLog.h"
#include "UObject/GarbageCollection.h"

#include <cstdio>

// Describes how a value of each kind is set up, destroyed, copied, compared, printed and searched
// for object references, given only its address. FProperty's whole-value functions loop over a
// fixed array and call the single-value functions that each kind supplies. Struct properties hand
// the work to their UScriptStruct, and array properties hand it to their element property, so
// nested values are handled by recursion. Array elements are reached through FScriptArrayHelper,
// which joins the untyped FScriptArray with the element property's size, alignment and set-up and
// destroy functions.
FProperty::FProperty(FName InName, EPropertyFlags InPropertyFlags, int32 InOffset, int32 InElementSize, int32 InArrayDim,
	EObjectFlags InObjectFlags)
	: ArrayDim(InArrayDim), ElementSize(InElementSize), Offset_Internal(InOffset), NamePrivate(InName), PropertyFlags(InPropertyFlags),
	  ObjectFlags(InObjectFlags)
{
	// The dimension is 1 for a plain member and the element count for a fixed C array; zero would
	// make the whole-value loops skip the member.
	checkf(InArrayDim >= 1, "Property %s has array dimension %d", *InName.ToString(), InArrayDim);
	checkf(InOffset >= 0, "Property %s has offset %d", *InName.ToString(), InOffset);
}

// An array's element property has no struct of its own, only an owning property, so the walk
// climbs to the outermost property and takes the struct from there.
UStruct* FProperty::GetOwnerStruct() const
{
	const FProperty* Property = this;
	while (Property->OwnerProperty)
	{
		Property = Property->OwnerProperty;
	}
	return Property->OwnerStruct;
}

// The default is for kinds that hold no references; those that do supply their own.
void FProperty::CollectReferences(void* Value, FReferenceCollector& Collector) const
{
	(void)Value;
	(void)Collector;
}

// Elements lie ElementSize bytes apart: with ArrayDim 3 and ElementSize 4 the calls get offsets 0,
// 4 and 8. DestroyValue and CopyCompleteValue step the same way.
void FProperty::InitializeValue(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		InitializeSingleValue(static_cast<uint8*>(Dest) + ElementSize * Index);
	}
}

void FProperty::DestroyValue(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		DestroySingleValue(static_cast<uint8*>(Dest) + ElementSize * Index);
	}
}

// Dest must already hold initialised values, because the array kind empties its old contents
// before copying.
void FProperty::CopyCompleteValue(void* Dest, const void* Src) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		CopySingleValue(static_cast<uint8*>(Dest) + ElementSize * Index, static_cast<const uint8*>(Src) + ElementSize * Index);
	}
}

// ---- Numbers and names -----------------------------------------------------------------------

void FIntProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
	ValueStr += FString::Printf(TEXT("%d"), GetPropertyValue(PropertyValue));
}

void FFloatProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
	// %f prints six decimals, so 1.5 becomes 1.500000.
	ValueStr += FString::Printf(TEXT("%f"), static_cast<double>(GetPropertyValue(PropertyValue)));
}

void FNameProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
	ValueStr += GetPropertyValue(PropertyValue).ToString();
}

// ---- Bools -----------------------------------------------------------------------------------

FBoolProperty::FBoolProperty(FName InName, EPropertyFlags InPropertyFlags, int32 InOffset, uint8 InByteOffset, uint8 InByteMask,
	uint32 InElementSize, bool bInIsNativeBool, EObjectFlags InObjectFlags)
	: FProperty(InName, InPropertyFlags, InOffset, static_cast<int32>(InElementSize), 1, InObjectFlags), ByteOffset(InByteOffset),
	  ByteMask(InByteMask), FieldMask(bInIsNativeBool ? 0xFF : InByteMask), bIsNativeBool(bInIsNativeBool)
{
	// A power of two shares no bit with the number below it: 0x08 & 0x07 is 0 and passes, while
	// 0x0C & 0x0B is 0x08 and fails. Zero would pass that test, so it is ruled out separately.
	checkf(InByteMask != 0 && (InByteMask & (InByteMask - 1)) == 0, "Bool property %s needs a one-bit mask", *InName.ToString());
}

// C++ has no offsetof for a bit field, so the position is found by trial: SetBit runs on a zeroed
// block as large as the owner, and the byte that changed gives the offset and mask. No owner
// constructor runs on the block, so SetBit must do nothing but set its one member.
FBoolProperty* FBoolProperty::CreateFromSetBit(FName InName, EPropertyFlags InPropertyFlags, uint32 InElementSize, bool bInIsNativeBool,
	SIZE_T SizeOfOuter, void (*SetBit)(void* Obj), EObjectFlags InObjectFlags)
{
	checkf(SetBit != nullptr && SizeOfOuter > 0 && InElementSize > 0, "Bool property %s has no set-bit function or owner size",
		*InName.ToString());
	uint8* Buffer = static_cast<uint8*>(FMemory::MallocZeroed(SizeOfOuter, 16));
	SetBit(Buffer);
	// One past the last byte stands for "nothing found yet".
	SIZE_T SetByte = SizeOfOuter;
	int32 NumSetBytes = 0;
	for (SIZE_T Index = 0; Index < SizeOfOuter; ++Index)
	{
		if (Buffer[Index] != 0)
		{
			// Keeps the first changed byte; the count goes on so that a second one is noticed.
			SetByte = NumSetBytes == 0 ? Index : SetByte;
			++NumSetBytes;
		}
	}
	// Read only when exactly one byte changed: with none, SetByte is still SizeOfOuter and would
	// index past the block.
	const uint8 Mask = NumSetBytes == 1 ? Buffer[SetByte] : 0;
	FMemory::Free(Buffer);
	checkf(NumSetBytes == 1 && (Mask & (Mask - 1)) == 0, "The set-bit function of %s did not set exactly one bit", *InName.ToString());

	// A bit field's property sits at the start of its word; a whole bool at its own byte.
	const SIZE_T WordStart = bInIsNativeBool ? SetByte : SetByte - SetByte % InElementSize;
	// With four-byte words and the bit found in byte 13, the word starts at 13 - 13 % 4 = 12 and
	// the byte offset is 1. For a native bool the offset is 13 and the byte offset 0.
	return new FBoolProperty(InName, InPropertyFlags, static_cast<int32>(WordStart), static_cast<uint8>(SetByte - WordStart), Mask,
		InElementSize, bInIsNativeBool, InObjectFlags);
}

void FBoolProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
	ValueStr += GetPropertyValue(PropertyValue) ? TEXT("True") : TEXT("False");
}

// ---- Object and class references -------------------------------------------------------------

FObjectPropertyBase::FObjectPropertyBase(FName InName, EPropertyFlags InPropertyFlags, int32 InOffset, UClass* InPropertyClass,
	int32 InArrayDim, EObjectFlags InObjectFlags)
	: TProperty_WithValue(InName, InPropertyFlags, InOffset, sizeof(UObject*), InArrayDim, InObjectFlags), PropertyClass(InPropertyClass)
{
	checkf(InPropertyClass != nullptr, "Object property %s names no class", *InName.ToString());
}

bool FObjectPropertyBase::AllowObjectValue(const UObject* Value) const
{
	return Value == nullptr || Value->IsA(PropertyClass);
}

bool FObjectPropertyBase::SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const
{
	// Null is always accepted, so the message below can call through Value.
	if (!AllowObjectValue(Value))
	{
		UE_LOG(LogClass, Warning, TEXT("Property %s cannot hold %s"), *GetName(), *Value->GetFullName());
		return false;
	}
	// Reached only for an accepted value; after a refusal the property keeps its old one.
	SetPropertyValue(PropertyValueAddress, Value);
	return true;
}

void FObjectPropertyBase::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
	const UObject* Value = GetPropertyValue(PropertyValue);
	ValueStr += Value ? Value->GetPathName() : FString(TEXT("None"));
}

// Handles a single reference and does not look at ArrayDim, so for a fixed array the caller has to
// step through the elements.
void FObjectPropertyBase::CollectReferences(void* Value, FReferenceCollector& Collector) const
{
	Collector.HandleObjectReference(*static_cast<UObject**>(Value), nullptr);
}

// The value is itself a class object, so the property class is fixed to UClass and MetaClass
// narrows which classes may be stored.
FClassProperty::FClassProperty(FName InName, EPropertyFlags InPropertyFlags, int32 InOffset, UClass* InMetaClass, int32 InArrayDim,
	EObjectFlags InObjectFlags)
	: FObjectProperty(InName, InPropertyFlags, InOffset, UClass::StaticClass(), InArrayDim, InObjectFlags), MetaClass(InMetaClass)
{
	checkf(InMetaClass != nullptr, "Class property %s names no meta class", *InName.ToString());
}

bool FClassProperty::AllowObjectValue(const UObject* Value) const
{
	if (Value == nullptr)
	{
		return true;
	}
	// The IsA test comes first because the cast to UClass is valid only for a class object.
	return Value->IsA(UClass::StaticClass()) && static_cast<const UClass*>(Value)->IsChildOf(MetaClass);
}

FWeakObjectProperty::FWeakObjectProperty(FName InName, EPropertyFlags InPropertyFlags, int32 InOffset, UClass* InPropertyClass,
	int32 InArrayDim, EObjectFlags InObjectFlags)
	: TProperty_WithValue(InName, InPropertyFlags, InOffset, sizeof(FWeakObjectPtr), InArrayDim, InObjectFlags), PropertyClass(InPropertyClass)
{
	checkf(InPropertyClass != nullptr, "Weak object property %s names no class", *InName.ToString());
}

// Checks the type against the object now, since the weak pointer is stored without any record of
// PropertyClass.
bool FWeakObjectProperty::SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const
{
	if (Value && !Value->IsA(PropertyClass))
	{
		UE_LOG(LogClass, Warning, TEXT("Property %s cannot hold %s"), *GetName(), *Value->GetFullName());
		return false;
	}
	SetPropertyValue(PropertyValueAddress, FWeakObjectPtr(Value));
	return true;
}

void FWeakObjectProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
	// A weak reference that no longer resolves to an object prints as None, just like one that was
	// never set.
	const UObject* Value = GetObjectPropertyValue(PropertyValue);
	ValueStr += Value ? Value->GetPathName() : FString(TEXT("None"));
}

// ---- Structs ---------------------------------------------------------------------------------

FStructProperty::FStructProperty(FName InName, EPropertyFlags InPropertyFlags, int32 InOffset, UScriptStruct* InStruct, int32 InArrayDim,
	EObjectFlags InObjectFlags)
	: FProperty(InName, InPropertyFlags, InOffset, InStruct ? InStruct->GetStructureSize() : 0, InArrayDim, InObjectFlags), Struct(InStruct)
{
	// The base initialiser runs before this check, which is why it tests InStruct itself and
	// passes size 0 for null.
	checkf(InStruct != nullptr, "Struct property %s names no struct", *InName.ToString());
}

int32 FStructProperty::GetMinAlignment() const
{
	return Struct->GetMinAlignment();
}

void FStructProperty::InitializeSingleValue(void* Dest) const
{
	Struct->InitializeStruct(Dest);
}

void FStructProperty::DestroySingleValue(void* Dest) const
{
	Struct->DestroyStruct(Dest);
	// Leaves no stale pointers behind in the destroyed bytes. The value still needs
	// InitializeSingleValue before it is used again.
	FMemory::Memzero(Dest, static_cast<SIZE_T>(ElementSize));
}

void FStructProperty::CopySingleValue(void* Dest, const void* Src) const
{
	// A value copied onto itself is left untouched.
	if (Dest != Src)
	{
		Struct->CopyScriptStruct(Dest, Src);
	}
}

bool FStructProperty::Identical(const void* A, const void* B) const
{
	return Struct->CompareScriptStruct(A, B);
}

// Writes the members as name and value pairs in brackets: integers X of 1 and Y of 2 give
// (X=1,Y=2). The struct's address is the container for its members, so each one finds its value by
// its own offset, and a struct inside a struct repeats the pattern.
void FStructProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
	ValueStr += TEXT("(");
	bool bFirst = true;
	Struct->ForEachProperty([&](FProperty* Member) {
		if (!bFirst)
		{
			ValueStr += TEXT(",");
		}
		bFirst = false;
		ValueStr += Member->GetName();
		ValueStr += TEXT("=");
		Member->ExportTextItem(ValueStr, Member->ContainerPtrToValuePtr<void>(PropertyValue));
	});
	ValueStr += TEXT(")");
}

void FStructProperty::CollectReferences(void* Value, FReferenceCollector& Collector) const
{
	Struct->CollectStructReferences(Value, Collector);
}

bool FStructProperty::ContainsObjectReference() const
{
	return Struct->HasObjectReferenceProperty();
}

// ---- Arrays ----------------------------------------------------------------------------------

FArrayProperty::FArrayProperty(FName InName, EPropertyFlags InPropertyFlags, int32 InOffset, int32 InArrayDim, EObjectFlags InObjectFlags)
	: FProperty(InName, InPropertyFlags, InOffset, sizeof(FScriptArray), InArrayDim, InObjectFlags)
{
}

// The array property owns its element property.
FArrayProperty::~FArrayProperty()
{
	delete Inner;
}

// Takes ownership of InInner and deletes the element property held before. The dimension must be 1
// because elements are handled by the single-value functions only.
void FArrayProperty::SetInner(FProperty* InInner)
{
	checkf(InInner != nullptr && InInner->ArrayDim == 1, "Array property %s needs a single element property", *GetName());
	delete Inner;
	Inner = InInner;
	// Lets GetOwnerStruct climb from the element property through this one to the struct.
	Inner->SetOwner(nullptr, this);
}

void FArrayProperty::InitializeSingleValue(void* Dest) const
{
	// All zero bytes are an empty array that has no storage, and DestroySingleValue returns the
	// value to this state.
	FMemory::Memzero(Dest, sizeof(FScriptArray));
}

// The elements must go first: FScriptArray does not know their type, so its destructor frees the
// storage without destroying what lies in it.
void FArrayProperty::DestroySingleValue(void* Dest) const
{
	FScriptArrayHelper Helper(this, Dest);
	Helper.EmptyValues();
	FScriptArray* Array = static_cast<FScriptArray*>(Dest);
	Array->~FScriptArray();
	FMemory::Memzero(Dest, sizeof(FScriptArray));
}

void FArrayProperty::CopySingleValue(void* Dest, const void* Src) const
{
	// Needed for more than speed: emptying the destination would also empty the source if both
	// were the same array.
	if (Dest == Src)
	{
		return;
	}
	FScriptArrayHelper DestHelper(this, Dest);
	FScriptArrayHelper SrcHelper(this, Src);
	DestHelper.EmptyValues();
	// Initialises the new elements before the loop copies into them, because an element's
	// CopySingleValue expects a live destination; an inner array, for example, empties it first.
	DestHelper.AddValues(SrcHelper.Num());
	for (int32 Index = 0; Index < SrcHelper.Num(); ++Index)
	{
		Inner->CopySingleValue(DestHelper.GetRawPtr(Index), SrcHelper.GetRawPtr(Index));
	}
}

bool FArrayProperty::Identical(const void* A, const void* B) const
{
	FScriptArrayHelper HelperA(this, A);
	FScriptArrayHelper HelperB(this, B);
	// Comparing lengths first also keeps every index in the loop valid for both arrays.
	if (HelperA.Num() != HelperB.Num())
	{
		return false;
	}
	for (int32 Index = 0; Index < HelperA.Num(); ++Index)
	{
		if (!Inner->Identical(HelperA.GetRawPtr(Index), HelperB.GetRawPtr(Index)))
		{
			return false;
		}
	}
	return true;
}

// Three integers print as (1,2,3) and an empty array as (). Elements carry no names, unlike struct
// members.
void FArrayProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
	FScriptArrayHelper Helper(this, PropertyValue);
	ValueStr += TEXT("(");
	for (int32 Index = 0; Index < Helper.Num(); ++Index)
	{
		if (Index > 0)
		{
			ValueStr += TEXT(",");
		}
		Inner->ExportTextItem(ValueStr, Helper.GetRawPtr(Index));
	}
	ValueStr += TEXT(")");
}

// Passes each element to the element property, so references in arrays of structs are reached as
// well.
void FArrayProperty::CollectReferences(void* Value, FReferenceCollector& Collector) const
{
	FScriptArrayHelper Helper(this, Value);
	for (int32 Index = 0; Index < Helper.Num(); ++Index)
	{
		Inner->CollectReferences(Helper.GetRawPtr(Index), Collector);
	}
}

// One helper serves reading and writing, so the const is cast away here; a caller that came with a
// const array must use only the reading functions.
FScriptArrayHelper::FScriptArrayHelper(const FArrayProperty* InProperty, const void* InArray)
	: Property(InProperty), Inner(InProperty->Inner), Array(static_cast<FScriptArray*>(const_cast<void*>(InArray)))
{
	checkf(Inner != nullptr, "Array property %s has no element property", *InProperty->GetName());
	ElementSize = Inner->ElementSize;
	ElementAlignment = static_cast<uint32>(Inner->GetMinAlignment());
}

uint8* FScriptArrayHelper::GetRawPtr(int32 Index)
{
	// An empty array gives null for any index, before the range check is made.
	if (Array->Num() == 0)
	{
		return nullptr;
	}
	checkf(Index >= 0 && Index < Array->Num(), "Index %d out of range of array %s (%d elements)", Index, *Property->GetName(), Array->Num());
	// Widened before multiplying, so a large array does not overflow int32. Index 2 with 12-byte
	// elements gives byte 24.
	return static_cast<uint8*>(Array->GetData()) + static_cast<SIZE_T>(Index) * static_cast<SIZE_T>(ElementSize);
}

// Returns the index of the first new element: adding 2 to an array of 3 returns 3 and initialises
// elements 3 and 4. Growing may move the storage, so pointers taken from GetRawPtr earlier must be
// fetched again.
int32 FScriptArrayHelper::AddValues(int32 Count)
{
	checkf(Count >= 0, "Negative count");
	const int32 First = Array->AddZeroed(Count, ElementSize, ElementAlignment);
	for (int32 Index = First; Index < First + Count; ++Index)
	{
		Inner->InitializeSingleValue(GetRawPtr(Index));
	}
	return First;
}

void FScriptArrayHelper::InsertValues(int32 Index, int32 Count)
{
	// An index equal to the element count is allowed and appends.
	checkf(Index >= 0 && Index <= Array->Num() && Count >= 0, "Insert of %d elements at %d into array %s of %d", Count, Index,
		*Property->GetName(), Array->Num());
	Array->Insert(Index, Count, ElementSize, ElementAlignment);
	for (int32 Offset = 0; Offset < Count; ++Offset)
	{
		uint8* Element = GetRawPtr(Index + Offset);
		// Gives InitializeSingleValue the same zeroed bytes that AddValues provides through
		// AddZeroed.
		FMemory::Memzero(Element, static_cast<SIZE_T>(ElementSize));
		Inner->InitializeSingleValue(Element);
	}
}

// Destroys the elements before Remove closes the gap over them. Removing 2 at index 1 from 5
// elements destroys 1 and 2, after which the old 3 and 4 become 1 and 2.
void FScriptArrayHelper::RemoveValues(int32 Index, int32 Count)
{
	checkf(Index >= 0 && Count >= 0 && Index + Count <= Array->Num(), "Removal of %d elements at %d from array %s of %d", Count, Index,
		*Property->GetName(), Array->Num());
	for (int32 Offset = 0; Offset < Count; ++Offset)
	{
		Inner->DestroySingleValue(GetRawPtr(Index + Offset));
	}
	Array->Remove(Index, Count, ElementSize, ElementAlignment);
}

void FScriptArrayHelper::EmptyValues()
{
	// On an empty array this is a removal of 0 elements at 0, which passes the checks and destroys
	// nothing.
	RemoveValues(0, Array->Num());
}

// Grows or shrinks at the end only: going from 5 to 3 destroys elements 3 and 4, and an equal size
// changes nothing.
void FScriptArrayHelper::Resize(int32 NewNum)
{
	checkf(NewNum >= 0, "Negative array size");
	if (NewNum > Array->Num())
	{
		AddValues(NewNum - Array->Num());
	}
	else if (NewNum < Array->Num())
	{
		RemoveValues(NewNum, Array->Num() - NewNum);
	}
}
