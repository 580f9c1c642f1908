// Properties: typed descriptors of the members of a class or struct and of the parameters of a
// function. They are plain C++ objects owned by their struct, not engine objects. Each knows
// where its value sits in its container and how to initialise, destroy, copy, compare and print
// it; reflection reads and writes values through them.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "UObject/Class.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtr.h"

class FReferenceCollector;

namespace UECodeGen_Private
{
	struct FPropertyParamsBase;
}

class COREUOBJECT_API FProperty
{
public:
	FProperty(FName InName, EPropertyFlags InPropertyFlags, int32 InOffset, int32 InElementSize, int32 InArrayDim = 1,
		EObjectFlags InObjectFlags = RF_NoFlags);
	virtual ~FProperty() = default;
	FProperty(const FProperty&) = delete;
	FProperty& operator=(const FProperty&) = delete;

	FName GetFName() const { return NamePrivate; }
	FString GetName() const { return NamePrivate.ToString(); }
	EPropertyFlags GetPropertyFlags() const { return PropertyFlags; }
	bool HasAnyPropertyFlags(EPropertyFlags Flags) const { return (PropertyFlags & Flags) != 0; }
	bool HasAllPropertyFlags(EPropertyFlags Flags) const { return (PropertyFlags & Flags) == Flags; }
	void SetPropertyFlags(EPropertyFlags Flags) { PropertyFlags |= Flags; }
	EObjectFlags GetObjectFlags() const { return ObjectFlags; }

	int32 ArrayDim;
	int32 ElementSize;
	// ArrayDim elements of ElementSize bytes.
	int32 GetSize() const { return ArrayDim * ElementSize; }
	int32 GetOffset_ForInternal() const { return Offset_Internal; }
	virtual int32 GetMinAlignment() const = 0;

	// The struct (class, struct or function) this property belongs to, through an array
	// property for an array's element.
	UStruct* GetOwnerStruct() const;
	// The array property this is the element of, or null.
	FProperty* GetOwnerProperty() const { return OwnerProperty; }
	void SetOwner(UStruct* InOwnerStruct, FProperty* InOwnerProperty)
	{
		OwnerStruct = InOwnerStruct;
		OwnerProperty = InOwnerProperty;
	}

	// The record this property was built from, when it came from generated code.
	const UECodeGen_Private::FPropertyParamsBase* GetParams() const { return Params; }
	void SetParams(const UECodeGen_Private::FPropertyParamsBase* InParams) { Params = InParams; }

	template <typename ValueType = void>
	ValueType* ContainerPtrToValuePtr(void* Container, int32 ArrayIndex = 0) const
	{
		check(Container != nullptr && ArrayIndex >= 0 && ArrayIndex < ArrayDim);
		return reinterpret_cast<ValueType*>(static_cast<uint8*>(Container) + Offset_Internal + ElementSize * ArrayIndex);
	}
	template <typename ValueType = void>
	const ValueType* ContainerPtrToValuePtr(const void* Container, int32 ArrayIndex = 0) const
	{
		check(Container != nullptr && ArrayIndex >= 0 && ArrayIndex < ArrayDim);
		return reinterpret_cast<const ValueType*>(static_cast<const uint8*>(Container) + Offset_Internal + ElementSize * ArrayIndex);
	}

	// Value operations on one element at Dest/Src (the property's value address, not the container).
	virtual void InitializeSingleValue(void* Dest) const = 0;
	virtual void DestroySingleValue(void* Dest) const = 0;
	virtual void CopySingleValue(void* Dest, const void* Src) const = 0;
	virtual bool Identical(const void* A, const void* B) const = 0;
	// A printable form of the value.
	virtual void ExportTextItem(FString& ValueStr, const void* PropertyValue) const = 0;
	// Reports every object reference inside the value, so the collector may clear it.
	virtual void CollectReferences(void* Value, FReferenceCollector& Collector) const;
	// Whether the value can hold an object reference (reference walks skip the others).
	virtual bool ContainsObjectReference() const { return false; }
	// How an exec thunk's local receives the value from a parameter block.
	virtual void CopyCompleteValueToScriptVM(void* Dest, const void* Src) const { CopyCompleteValue(Dest, Src); }

	// The same on all ArrayDim elements.
	void InitializeValue(void* Dest) const;
	void DestroyValue(void* Dest) const;
	void CopyCompleteValue(void* Dest, const void* Src) const;
	void InitializeValue_InContainer(void* Container) const { InitializeValue(ContainerPtrToValuePtr<void>(Container)); }
	void DestroyValue_InContainer(void* Container) const { DestroyValue(ContainerPtrToValuePtr<void>(Container)); }
	void CopyCompleteValue_InContainer(void* Dest, const void* Src) const
	{
		CopyCompleteValue(ContainerPtrToValuePtr<void>(Dest), ContainerPtrToValuePtr<void>(Src));
	}

	template <typename T>
	bool IsA() const
	{
		return dynamic_cast<const T*>(this) != nullptr;
	}

protected:
	// Properties are placed by their builder; an array's element sits at offset 0 of each slot.
	int32 Offset_Internal;

private:
	FName NamePrivate;
	EPropertyFlags PropertyFlags;
	EObjectFlags ObjectFlags;
	UStruct* OwnerStruct = nullptr;
	FProperty* OwnerProperty = nullptr;
	const UECodeGen_Private::FPropertyParamsBase* Params = nullptr;
};

template <typename FieldType>
FieldType* CastField(FProperty* Src)
{
	return dynamic_cast<FieldType*>(Src);
}
template <typename FieldType>
const FieldType* CastField(const FProperty* Src)
{
	return dynamic_cast<const FieldType*>(Src);
}
template <typename FieldType>
FieldType* CastFieldChecked(FProperty* Src)
{
	FieldType* Result = dynamic_cast<FieldType*>(Src);
	checkf(Src == nullptr || Result != nullptr, "Property %s is not of the expected kind", *Src->GetName());
	return Result;
}

// A property whose value is a plain C++ value of type InTCppType.
template <typename InTCppType>
class TProperty_WithValue : public FProperty
{
public:
	typedef InTCppType TCppType;

	using FProperty::FProperty;

	static TCppType GetDefaultPropertyValue() { return TCppType(); }
	static const TCppType& GetPropertyValue(const void* A) { return *static_cast<const TCppType*>(A); }
	static void SetPropertyValue(void* A, const TCppType& Value) { *static_cast<TCppType*>(A) = Value; }
	static TCppType* GetPropertyValuePtr(void* A) { return static_cast<TCppType*>(A); }

	TCppType GetPropertyValue_InContainer(const void* Container, int32 ArrayIndex = 0) const
	{
		return GetPropertyValue(ContainerPtrToValuePtr<void>(Container, ArrayIndex));
	}
	void SetPropertyValue_InContainer(void* Container, const TCppType& Value, int32 ArrayIndex = 0) const
	{
		SetPropertyValue(ContainerPtrToValuePtr<void>(Container, ArrayIndex), Value);
	}
	TCppType* GetPropertyValuePtr_InContainer(void* Container, int32 ArrayIndex = 0) const
	{
		return GetPropertyValuePtr(ContainerPtrToValuePtr<void>(Container, ArrayIndex));
	}

	int32 GetMinAlignment() const override { return alignof(TCppType); }
	void InitializeSingleValue(void* Dest) const override { ::new (Dest) TCppType(); }
	void DestroySingleValue(void* Dest) const override
	{
		static_cast<TCppType*>(Dest)->~TCppType();
		FMemory::Memzero(Dest, sizeof(TCppType));
	}
	void CopySingleValue(void* Dest, const void* Src) const override
	{
		if (Dest != Src)
		{
			*static_cast<TCppType*>(Dest) = *static_cast<const TCppType*>(Src);
		}
	}
	bool Identical(const void* A, const void* B) const override
	{
		return *static_cast<const TCppType*>(A) == *static_cast<const TCppType*>(B);
	}
};

class COREUOBJECT_API FIntProperty : public TProperty_WithValue<int32>
{
public:
	FIntProperty(FName InName, EPropertyFlags InPropertyFlags, int32 InOffset, int32 InArrayDim = 1, EObjectFlags InObjectFlags = RF_NoFlags)
		: TProperty_WithValue(InName, InPropertyFlags, InOffset, sizeof(int32), InArrayDim, InObjectFlags)
	{
	}
	void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
};

class COREUOBJECT_API FFloatProperty : public TProperty_WithValue<float>
{
public:
	FFloatProperty(FName InName, EPropertyFlags InPropertyFlags, int32 InOffset, int32 InArrayDim = 1, EObjectFlags InObjectFlags = RF_NoFlags)
		: TProperty_WithValue(InName, InPropertyFlags, InOffset, sizeof(float), InArrayDim, InObjectFlags)
	{
	}
	void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
};

class COREUOBJECT_API FNameProperty : public TProperty_WithValue<FName>
{
public:
	FNameProperty(FName InName, EPropertyFlags InPropertyFlags, int32 InOffset, int32 InArrayDim = 1, EObjectFlags InObjectFlags = RF_NoFlags)
		: TProperty_WithValue(InName, InPropertyFlags, InOffset, sizeof(FName), InArrayDim, InObjectFlags)
	{
	}
	void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
};

// A bool: either a whole C++ bool or one bit of a word. Offset and mask are found by calling
// the generated set-bit function on a zeroed buffer the size of the owner, so the layout the
// compiler chose for a bit field is read back rather than assumed.
class COREUOBJECT_API FBoolProperty : public FProperty
{
public:
	typedef bool TCppType;

	// A bool at a known place: ByteOffset into the word at InOffset, masked by InByteMask.
	FBoolProperty(FName InName, EPropertyFlags InPropertyFlags, int32 InOffset, uint8 InByteOffset, uint8 InByteMask,
		uint32 InElementSize, bool bInIsNativeBool, EObjectFlags InObjectFlags = RF_NoFlags);
	// Finds the place by calling SetBit on a zeroed buffer of SizeOfOuter bytes.
	static FBoolProperty* CreateFromSetBit(FName InName, EPropertyFlags InPropertyFlags, uint32 InElementSize, bool bInIsNativeBool,
		SIZE_T SizeOfOuter, void (*SetBit)(void* Obj), EObjectFlags InObjectFlags = RF_NoFlags);

	bool IsNativeBool() const { return bIsNativeBool; }
	uint8 GetByteOffset() const { return ByteOffset; }
	uint8 GetByteMask() const { return ByteMask; }
	uint8 GetFieldMask() const { return FieldMask; }

	static bool GetDefaultPropertyValue() { return false; }
	// A points at the property's value (container plus offset); only the property's bit counts.
	bool GetPropertyValue(const void* A) const { return (static_cast<const uint8*>(A)[ByteOffset] & FieldMask) != 0; }
	void SetPropertyValue(void* A, bool bValue) const
	{
		uint8* Byte = static_cast<uint8*>(A) + ByteOffset;
		*Byte = static_cast<uint8>((*Byte & ~FieldMask) | (bValue ? ByteMask : 0));
	}
	bool GetPropertyValue_InContainer(const void* Container, int32 ArrayIndex = 0) const
	{
		return GetPropertyValue(ContainerPtrToValuePtr<void>(Container, ArrayIndex));
	}
	void SetPropertyValue_InContainer(void* Container, bool bValue, int32 ArrayIndex = 0) const
	{
		SetPropertyValue(ContainerPtrToValuePtr<void>(Container, ArrayIndex), bValue);
	}

	int32 GetMinAlignment() const override { return static_cast<int32>(ElementSize); }
	void InitializeSingleValue(void* Dest) const override { SetPropertyValue(Dest, false); }
	void DestroySingleValue(void* Dest) const override { SetPropertyValue(Dest, false); }
	void CopySingleValue(void* Dest, const void* Src) const override { SetPropertyValue(Dest, GetPropertyValue(Src)); }
	bool Identical(const void* A, const void* B) const override { return GetPropertyValue(A) == GetPropertyValue(B); }
	void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
	// Thunks read a bool parameter into a zeroed 32-bit local: it receives 0 or 1.
	void CopyCompleteValueToScriptVM(void* Dest, const void* Src) const override
	{
		*static_cast<bool*>(Dest) = GetPropertyValue(Src);
	}

private:
	uint8 ByteOffset;
	uint8 ByteMask;
	uint8 FieldMask;
	bool bIsNativeBool;
};

// A reference to an object of PropertyClass (or a class derived from it).
class COREUOBJECT_API FObjectPropertyBase : public TProperty_WithValue<UObject*>
{
public:
	FObjectPropertyBase(FName InName, EPropertyFlags InPropertyFlags, int32 InOffset, UClass* InPropertyClass, int32 InArrayDim = 1,
		EObjectFlags InObjectFlags = RF_NoFlags);

	UClass* PropertyClass;

	UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const { return GetPropertyValue(PropertyValueAddress); }
	UObject* GetObjectPropertyValue_InContainer(const void* Container, int32 ArrayIndex = 0) const
	{
		return GetPropertyValue_InContainer(Container, ArrayIndex);
	}
	// Refuses (with a warning, returning false) a value this property cannot hold.
	virtual bool SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const;
	bool SetObjectPropertyValue_InContainer(void* Container, UObject* Value, int32 ArrayIndex = 0) const
	{
		return SetObjectPropertyValue(ContainerPtrToValuePtr<void>(Container, ArrayIndex), Value);
	}
	// Whether Value may be stored here.
	virtual bool AllowObjectValue(const UObject* Value) const;

	void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
	void CollectReferences(void* Value, FReferenceCollector& Collector) const override;
	bool ContainsObjectReference() const override { return true; }
};

class COREUOBJECT_API FObjectProperty : public FObjectPropertyBase
{
public:
	using FObjectPropertyBase::FObjectPropertyBase;
};

// A reference to a class that derives from MetaClass (a TSubclassOf, or a plain UClass*).
class COREUOBJECT_API FClassProperty : public FObjectProperty
{
public:
	FClassProperty(FName InName, EPropertyFlags InPropertyFlags, int32 InOffset, UClass* InMetaClass, int32 InArrayDim = 1,
		EObjectFlags InObjectFlags = RF_NoFlags);

	UClass* MetaClass;

	bool AllowObjectValue(const UObject* Value) const override;
};

// A TWeakObjectPtr to an object of PropertyClass. It holds no reference the garbage collector
// needs to clear: it reads null by itself once the object is gone.
class COREUOBJECT_API FWeakObjectProperty : public TProperty_WithValue<FWeakObjectPtr>
{
public:
	FWeakObjectProperty(FName InName, EPropertyFlags InPropertyFlags, int32 InOffset, UClass* InPropertyClass, int32 InArrayDim = 1,
		EObjectFlags InObjectFlags = RF_NoFlags);

	UClass* PropertyClass;

	UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const { return GetPropertyValue(PropertyValueAddress).Get(); }
	// Refuses (with a warning, returning false) an object that is not of PropertyClass.
	bool SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const;

	void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
};

// A struct value, handled through the struct's native operations when it has them.
class COREUOBJECT_API FStructProperty : public FProperty
{
public:
	FStructProperty(FName InName, EPropertyFlags InPropertyFlags, int32 InOffset, UScriptStruct* InStruct, int32 InArrayDim = 1,
		EObjectFlags InObjectFlags = RF_NoFlags);

	UScriptStruct* Struct;

	int32 GetMinAlignment() const override;
	void InitializeSingleValue(void* Dest) const override;
	void DestroySingleValue(void* Dest) const override;
	void CopySingleValue(void* Dest, const void* Src) const override;
	bool Identical(const void* A, const void* B) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
	void CollectReferences(void* Value, FReferenceCollector& Collector) const override;
	bool ContainsObjectReference() const override;
};

// A TArray of Inner's values, handled through FScriptArray with the inner's size, alignment and
// value operations, so any TArray layout works without knowing its C++ element type.
class COREUOBJECT_API FArrayProperty : public FProperty
{
public:
	FArrayProperty(FName InName, EPropertyFlags InPropertyFlags, int32 InOffset, int32 InArrayDim = 1, EObjectFlags InObjectFlags = RF_NoFlags);
	~FArrayProperty() override;

	FProperty* Inner = nullptr;
	// Takes ownership of the element property.
	void SetInner(FProperty* InInner);

	int32 GetMinAlignment() const override { return alignof(FScriptArray); }
	void InitializeSingleValue(void* Dest) const override;
	void DestroySingleValue(void* Dest) const override;
	void CopySingleValue(void* Dest, const void* Src) const override;
	bool Identical(const void* A, const void* B) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
	void CollectReferences(void* Value, FReferenceCollector& Collector) const override;
	bool ContainsObjectReference() const override { return Inner && Inner->ContainsObjectReference(); }
};

// Reads and changes an array property's value knowing only the property.
class COREUOBJECT_API FScriptArrayHelper
{
public:
	FScriptArrayHelper(const FArrayProperty* InProperty, const void* InArray);

	int32 Num() const { return Array->Num(); }
	bool IsValidIndex(int32 Index) const { return Array->IsValidIndex(Index); }
	uint8* GetRawPtr(int32 Index = 0);
	// Appends Count elements made by the inner property; returns the first new index.
	int32 AddValues(int32 Count);
	int32 AddValue() { return AddValues(1); }
	// Inserts Count elements made by the inner property before Index.
	void InsertValues(int32 Index, int32 Count = 1);
	// Destroys and removes Count elements from Index, keeping the order.
	void RemoveValues(int32 Index, int32 Count = 1);
	void EmptyValues();
	// Grows with made elements or shrinks by destroying from the end.
	void Resize(int32 NewNum);

private:
	const FArrayProperty* Property;
	const FProperty* Inner;
	FScriptArray* Array;
	int32 ElementSize;
	uint32 ElementAlignment;
};

// Every property of a struct, its own first and then its super struct's.
template <class T>
class TFieldIterator
{
public:
	explicit TFieldIterator(const UStruct* InStruct) : Struct(InStruct) { SkipToValid(); }

	explicit operator bool() const { return Struct != nullptr; }
	TFieldIterator& operator++()
	{
		++Index;
		SkipToValid();
		return *this;
	}
	T* operator*() const { return static_cast<T*>(Struct->GetOwnProperties()[Index]); }
	T* operator->() const { return **this; }

private:
	void SkipToValid()
	{
		while (Struct)
		{
			const TArray<FProperty*>& Props = Struct->GetOwnProperties();
			while (Index < Props.Num() && dynamic_cast<T*>(Props[Index]) == nullptr)
			{
				++Index;
			}
			if (Index < Props.Num())
			{
				return;
			}
			Struct = Struct->GetSuperStruct();
			Index = 0;
		}
	}

	const UStruct* Struct;
	int32 Index = 0;
};
