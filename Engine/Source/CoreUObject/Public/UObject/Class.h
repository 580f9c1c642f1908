// The reflected type objects: UField, UStruct (an ordered list of properties with a size),
// UClass, UFunction and UScriptStruct. They are intrinsic classes of "/Script/CoreUObject",
// registered by hand here rather than by the header tool.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "UObject/NameTypes.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include <functional>
#include <type_traits>

class FProperty;
class FReferenceCollector;
struct FCppClassTypeInfoStatic;

namespace UECodeGen_Private
{
	struct FClassParams;
	struct FFunctionParams;
	struct FStructParams;
	struct FPackageParams;
	struct FPropertyParamsBase;
}

// The per-class members of a hand-registered class of this module.
#define DECLARE_INTRINSIC_CLASS(TClass, TSuperClass, TStaticFlags) \
	DECLARE_CLASS(TClass, TSuperClass, COMPILED_IN_FLAGS((TStaticFlags) | CLASS_Native | CLASS_Constructed), CASTCLASS_None, \
		TEXT("/Script/CoreUObject"), COREUOBJECT_API) \
	static void StaticRegisterNatives##TClass() {} \
	static void __DefaultConstructor(const FObjectInitializer& X) { new ((EInternal*)X.GetObj()) TClass(X); } \
	static UObject* __VTableCtorCaller(FVTableHelper&) { return nullptr; } \
	explicit TClass(FVTableHelper& Helper) : Super(Helper) {}

// Base of the reflected type objects.
class COREUOBJECT_API UField : public UObject
{
	DECLARE_INTRINSIC_CLASS(UField, UObject, CLASS_Abstract)

public:
	explicit UField(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
	UField(EStaticConstructor, EObjectFlags InFlags, FName InName) : UObject(EC_StaticConstructor, InFlags, InName) {}
};

// A type with properties: a class, a struct, or a function's parameter list.
class COREUOBJECT_API UStruct : public UField
{
	DECLARE_INTRINSIC_CLASS(UStruct, UField, CLASS_None)

public:
	explicit UStruct(const FObjectInitializer& ObjectInitializer);
	UStruct(EStaticConstructor, int32 InSize, int32 InAlignment, EObjectFlags InFlags, FName InName);
	~UStruct() override;

	UStruct* GetSuperStruct() const { return SuperStruct; }
	void SetSuperStruct(UStruct* NewSuperStruct) { SuperStruct = NewSuperStruct; }
	// True for this struct and everything derived from SomeBase.
	bool IsChildOf(const UStruct* SomeBase) const;

	// Bytes the properties span (the object size for classes).
	int32 GetPropertiesSize() const { return PropertiesSize; }
	int32 GetMinAlignment() const { return MinAlignment; }
	// The size rounded up to the alignment: the stride of an array of these.
	int32 GetStructureSize() const;
	void SetPropertiesSize(int32 NewSize) { PropertiesSize = NewSize; }
	void SetMinAlignment(int32 NewAlignment) { MinAlignment = NewAlignment; }

	// This struct's own properties in declaration order (not its super's).
	const TArray<FProperty*>& GetOwnProperties() const { return Properties; }
	// Takes ownership. Properties are kept in declaration order.
	void AddPropertyAtEnd(FProperty* Property);
	void AddPropertyAtFront(FProperty* Property);
	// Own properties first, then the super struct's.
	FProperty* FindPropertyByName(FName InName) const;
	// Calls Visit for every property, the super struct's first, each in declaration order.
	void ForEachProperty(const std::function<void(FProperty*)>& Visit) const;

	// Value operations on memory laid out as this struct (property by property).
	virtual void InitializeStruct(void* Dest, int32 ArrayDim = 1) const;
	virtual void DestroyStruct(void* Dest, int32 ArrayDim = 1) const;
	virtual void CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim = 1) const;
	virtual bool CompareScriptStruct(const void* A, const void* B) const;
	// Clears, in memory laid out as this struct, every reference the predicate picks.
	void CollectStructReferences(void* Data, FReferenceCollector& Collector) const;
	// Whether any property of this struct or its supers holds an object reference.
	bool HasObjectReferenceProperty() const;

protected:
	UStruct* SuperStruct = nullptr;
	TArray<FProperty*> Properties;
	int32 PropertiesSize = 0;
	int32 MinAlignment = 1;
};

// ---------------------------------------------------------------------------------------------
// Content function bodies: a callable that gets the object and its parameter block.
using FContentFunctionBody = std::function<void(UObject* Self, void* Parms)>;

// A function of a class: its parameters are its properties; it runs a content body, a native
// exec thunk or nothing.
class COREUOBJECT_API UFunction : public UStruct
{
	DECLARE_INTRINSIC_CLASS(UFunction, UStruct, CLASS_None)

public:
	explicit UFunction(const FObjectInitializer& ObjectInitializer);

	EFunctionFlags FunctionFlags = FUNC_None;
	uint8 NumParms = 0;
	uint16 ParmsSize = 0;
	// Where the return value sits in the parameter block; 0xFFFF when there is none.
	uint16 ReturnValueOffset = 0xFFFF;
	// The record the function was built from, when it came from generated code.
	const UECodeGen_Private::FFunctionParams* FunctionParams = nullptr;

	bool HasAnyFunctionFlags(EFunctionFlags Flags) const { return (FunctionFlags & Flags) != 0; }
	bool HasAllFunctionFlags(EFunctionFlags Flags) const { return (FunctionFlags & Flags) == Flags; }

	FNativeFuncPtr GetNativeFunc() const { return Func; }
	void SetNativeFunc(FNativeFuncPtr InFunc) { Func = InFunc; }

	bool HasContentBody() const { return static_cast<bool>(ContentBody); }
	const FContentFunctionBody& GetContentBody() const { return ContentBody; }
	void SetContentBody(FContentFunctionBody InBody) { ContentBody = std::move(InBody); }

	// The function this one overrides (content overrides only).
	UFunction* GetSuperFunction() const { return static_cast<UFunction*>(GetSuperStruct()); }
	// Parameters in declaration order, the return value last; an override uses those of the
	// function it overrides.
	const TArray<FProperty*>& GetParameters() const;
	FProperty* GetReturnProperty() const;

	// Works out NumParms, ReturnValueOffset and the alignment from the parameters.
	void LinkParameters();

	// Runs the native thunk with a frame over the parameter block.
	void Invoke(UObject* Obj, FFrame& Stack, void* const Result) const;

private:
	FNativeFuncPtr Func = nullptr;
	FContentFunctionBody ContentBody;
};

// ---------------------------------------------------------------------------------------------
// An interface a class implements: where its native part sits inside the object, or that
// content implements it (and there is no native part).
struct FImplementedInterface
{
	UClass* Class = nullptr;
	int32 PointerOffset = 0;
	bool bImplementedByK2 = false;
};

struct FNativeFunctionLookup
{
	FName Name;
	FNativeFuncPtr Pointer = nullptr;
};

// A content default: sets one property of the object (or of its default sub-object of that name)
// when an object of the class is made. Apply receives the address of the property's value.
using FContentValueApplier = std::function<void(void* ValuePtr)>;
struct FContentDefaultOverride
{
	FName SubobjectName;
	FProperty* Property = nullptr;
	FContentValueApplier Apply;
};

class COREUOBJECT_API UClass : public UStruct
{
	DECLARE_INTRINSIC_CLASS(UClass, UStruct, CLASS_None)

public:
	typedef void (*ClassConstructorType)(const FObjectInitializer&);
	typedef UObject* (*ClassVTableHelperCtorCallerType)(FVTableHelper& Helper);
	typedef void (*ClassAddReferencedObjectsType)(UObject*, FReferenceCollector&);
	typedef UClass* (*StaticClassFunctionType)();

	explicit UClass(const FObjectInitializer& ObjectInitializer);
	UClass(EStaticConstructor, FName InName, uint32 InSize, uint32 InAlignment, EClassFlags InClassFlags,
		EClassCastFlags InClassCastFlags, const TCHAR* InConfigName, EObjectFlags InFlags, ClassConstructorType InClassConstructor,
		ClassVTableHelperCtorCallerType InClassVTableHelperCtorCaller, ClassAddReferencedObjectsType InClassAddReferencedObjects);

	ClassConstructorType ClassConstructor = nullptr;
	ClassVTableHelperCtorCallerType ClassVTableHelperCtorCaller = nullptr;
	ClassAddReferencedObjectsType ClassAddReferencedObjects = nullptr;
	EClassFlags ClassFlags = CLASS_None;
	// The flags the class-object getter passed, before the construction record added its own;
	// kept apart because the two overlap (a transient class has CLASS_Transient in both).
	EClassFlags GetterClassFlags = CLASS_None;
	EClassCastFlags ClassCastFlags = CASTCLASS_None;
	UClass* ClassWithin = nullptr;
	FName ClassConfigName;
	TArray<FImplementedInterface> Interfaces;
	TArray<FNativeFunctionLookup> NativeFunctionLookupTable;
	// Numbers the unique names of this class's objects.
	int32 ClassUnique = 0;
	// The construction record the class was built from, when it came from generated code.
	const UECodeGen_Private::FClassParams* ClassParams = nullptr;
	const FCppClassTypeInfoStatic* CppClassTypeInfo = nullptr;

	UClass* GetSuperClass() const { return static_cast<UClass*>(GetSuperStruct()); }
	bool HasAnyClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) != 0; }
	bool HasAllClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) == Flags; }
	// The nearest class up the chain (this one included) that native code defines.
	UClass* GetNativeClass() const;

	// The class default object, made on first request (its super class's first).
	UObject* GetDefaultObject(bool bCreateIfNeeded = true) const;
	template <class T>
	T* GetDefaultObject() const
	{
		return static_cast<T*>(GetDefaultObject());
	}

	void AddFunctionToFunctionMap(UFunction* Function, FName FuncName);
	// The function of this name on this class or (with bIncludeSuper) the nearest super class.
	UFunction* FindFunctionByName(FName InName, bool bIncludeSuper = true) const;
	const TMap<FName, UFunction*>& GetFunctionMap() const { return FuncMap; }

	// The native-function table: exec thunks by function name, which the function builders
	// bind the native functions to.
	void AddNativeFunction(const ANSICHAR* InName, FNativeFuncPtr InPointer);
	FNativeFuncPtr FindNativeFunction(FName InName) const;

	// True when this class or a super class implements the interface or one derived from it,
	// natively or in content.
	bool ImplementsInterface(const UClass* SomeInterface) const;

	// ---- Content classes (see UObject/ContentClass.h) ----
	bool IsContentClass() const { return HasAnyClassFlags(CLASS_CompiledFromBlueprint); }
	// Records a default that every object of this class (and of its content subclasses) takes
	// right after its native constructor, the default object included. SubobjectName none means
	// the object itself. Returns false, with a warning, when the property does not belong to
	// that object's class or there is no such sub-object.
	bool AddDefaultOverride(FName SubobjectName, FProperty* Property, FContentValueApplier Apply);
	const TArray<FContentDefaultOverride>& GetDefaultOverrides() const { return DefaultOverrides; }
	// Overrides the event EventName of the parent class with a content body. Returns the new
	// function, or null with a warning when no super class has a content-overridable event of
	// that name.
	UFunction* AddFunctionBody(FName EventName, FContentFunctionBody Body);
	// Declares that content implements the interface; such an implementation has no native part.
	bool AddContentInterface(UClass* InterfaceClass);
	// Applies the content defaults of this class's content chain, top-most first.
	void ApplyContentDefaults(UObject* Object) const;

private:
	friend struct FObjectSystem;

	TMap<FName, UFunction*> FuncMap;
	mutable UObject* ClassDefaultObject = nullptr;
	TArray<FContentDefaultOverride> DefaultOverrides;
};

// ---------------------------------------------------------------------------------------------
// A reflected struct type, with the native value operations of its C++ type when it has one.
class COREUOBJECT_API UScriptStruct : public UStruct
{
	DECLARE_INTRINSIC_CLASS(UScriptStruct, UStruct, CLASS_None)

public:
	// The native operations on values of the struct's C++ type.
	struct COREUOBJECT_API ICppStructOps
	{
		ICppStructOps(int32 InSize, int32 InAlignment) : Size(InSize), Alignment(InAlignment) {}
		virtual ~ICppStructOps() = default;

		virtual bool HasNoopConstructor() = 0;
		virtual bool HasZeroConstructor() = 0;
		virtual void Construct(void* Dest) = 0;
		virtual bool HasDestructor() = 0;
		virtual void Destruct(void* Dest) = 0;
		virtual bool HasCopy() = 0;
		virtual bool Copy(void* Dest, const void* Src, int32 ArrayDim) = 0;
		virtual EPropertyFlags GetComputedPropertyFlags() const = 0;

		int32 GetSize() const { return Size; }
		int32 GetAlignment() const { return Alignment; }

	private:
		int32 Size;
		int32 Alignment;
	};

	template <class CPPSTRUCT>
	struct TCppStructOps : public ICppStructOps
	{
		TCppStructOps() : ICppStructOps(sizeof(CPPSTRUCT), alignof(CPPSTRUCT)) {}

		bool HasNoopConstructor() override { return false; }
		bool HasZeroConstructor() override { return false; }
		void Construct(void* Dest) override { ::new (Dest) CPPSTRUCT(); }
		bool HasDestructor() override { return !std::is_trivially_destructible_v<CPPSTRUCT>; }
		void Destruct(void* Dest) override { static_cast<CPPSTRUCT*>(Dest)->~CPPSTRUCT(); }
		bool HasCopy() override { return true; }
		bool Copy(void* Dest, const void* Src, int32 ArrayDim) override
		{
			CPPSTRUCT* TypedDest = static_cast<CPPSTRUCT*>(Dest);
			const CPPSTRUCT* TypedSrc = static_cast<const CPPSTRUCT*>(Src);
			for (int32 Index = 0; Index < ArrayDim; ++Index)
			{
				TypedDest[Index] = TypedSrc[Index];
			}
			return true;
		}
		EPropertyFlags GetComputedPropertyFlags() const override
		{
			return std::is_trivially_destructible_v<CPPSTRUCT> ? CPF_NoDestructor : CPF_None;
		}
	};

	// Hands over the operations of a native struct, found by name when the struct is built.
	static void DeferCppStructOps(FName Target, ICppStructOps* InCppStructOps);

	explicit UScriptStruct(const FObjectInitializer& ObjectInitializer);
	~UScriptStruct() override;

	EStructFlags StructFlags = STRUCT_NoFlags;
	// The record the struct was built from.
	const UECodeGen_Private::FStructParams* StructParams = nullptr;

	ICppStructOps* GetCppStructOps() const { return CppStructOps; }
	void SetCppStructOps(ICppStructOps* InOps) { CppStructOps = InOps; }
	// Takes the deferred operations of this struct's name when it has none yet.
	void PrepareCppStructOps();

	void InitializeStruct(void* Dest, int32 ArrayDim = 1) const override;
	void DestroyStruct(void* Dest, int32 ArrayDim = 1) const override;
	void CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim = 1) const override;

private:
	ICppStructOps* CppStructOps = nullptr;
};

// ---------------------------------------------------------------------------------------------
// What the generated code calls.

struct FNameNativePtrPair
{
	const char* NameUTF8;
	FNativeFuncPtr Pointer;
};

struct COREUOBJECT_API FNativeFunctionRegistrar
{
	static void RegisterFunction(UClass* Class, const ANSICHAR* InName, FNativeFuncPtr InPointer);
	static void RegisterFunctions(UClass* Class, const FNameNativePtrPair* InArray, int32 NumFunctions);
};

// Builds a native class object (once; ReturnClass keeps it): super and within classes first,
// then queues it for its package and runs its natives registrar.
COREUOBJECT_API void GetPrivateStaticClassBody(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass,
	void (*RegisterNativeFunc)(), uint32 InSize, uint32 InAlignment, EClassFlags InClassFlags, EClassCastFlags InClassCastFlags,
	const TCHAR* InConfigName, UClass::ClassConstructorType InClassConstructor,
	UClass::ClassVTableHelperCtorCallerType InClassVTableHelperCtorCaller,
	UClass::ClassAddReferencedObjectsType InClassAddReferencedObjects, UClass::StaticClassFunctionType InSuperClassFn,
	UClass::StaticClassFunctionType InWithinClassFn);

// The struct getter of a native struct: builds it through its builder.
COREUOBJECT_API UScriptStruct* GetStaticStruct(UScriptStruct* (*InRegister)(), UObject* StructOuter, const TCHAR* StructName,
	SIZE_T Size, uint32 Crc);
