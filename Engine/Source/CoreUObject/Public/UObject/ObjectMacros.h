// The reflection vocabulary: the markup macros the header tool reads, the flag enums that
// reflected objects, classes, structs, properties and functions carry, and the macros the
// generated code expands (DECLARE_CLASS, IMPLEMENT_CLASS, DECLARE_FUNCTION, ...).
#pragma once

#include "CoreTypes.h"
#include "HAL/UnrealMemory.h"
#include "Misc/AssertionMacros.h"
#include "UObject/NameTypes.h"

#include <cstddef>
#include <type_traits>

class UObject;
class UClass;
class UPackage;
class FObjectInitializer;
struct FFrame;

#ifndef COREUOBJECT_API
#define COREUOBJECT_API
#endif
#ifndef NO_API
#define NO_API
#endif

// Bit operators for the unscoped flag enums, so that RF_Public | RF_Transient stays an EObjectFlags.
#define ENUM_CLASS_FLAGS(Enum) \
	inline constexpr Enum operator|(Enum A, Enum B) { return Enum(std::underlying_type_t<Enum>(A) | std::underlying_type_t<Enum>(B)); } \
	inline constexpr Enum operator&(Enum A, Enum B) { return Enum(std::underlying_type_t<Enum>(A) & std::underlying_type_t<Enum>(B)); } \
	inline constexpr Enum operator^(Enum A, Enum B) { return Enum(std::underlying_type_t<Enum>(A) ^ std::underlying_type_t<Enum>(B)); } \
	inline constexpr Enum operator~(Enum A) { return Enum(~std::underlying_type_t<Enum>(A)); } \
	inline Enum& operator|=(Enum& A, Enum B) { return A = A | B; } \
	inline Enum& operator&=(Enum& A, Enum B) { return A = A & B; } \
	inline Enum& operator^=(Enum& A, Enum B) { return A = A ^ B; }

#ifndef UE_ARRAY_COUNT
#define UE_ARRAY_COUNT(Array) (sizeof(Array) / sizeof((Array)[0]))
#endif

#define STRUCT_OFFSET(Struct, Member) offsetof(Struct, Member)
// Offset of the interface part inside an implementing class. The fake address is aligned so the
// pointer adjustment is an ordinary upcast; nothing is read through it.
#define VTABLE_OFFSET(Class, MyInterface) \
	((PTRINT) static_cast<MyInterface*>(reinterpret_cast<Class*>(0x1000)) - 0x1000)

// ---------------------------------------------------------------------------------------------
// Object flags (bit values are ours).
enum EObjectFlags : int32
{
	RF_NoFlags = 0x00000000,
	RF_Public = 0x00000001,
	RF_Standalone = 0x00000002,
	RF_MarkAsNative = 0x00000004,
	RF_Transactional = 0x00000008,
	RF_ClassDefaultObject = 0x00000010,
	RF_ArchetypeObject = 0x00000020,
	RF_Transient = 0x00000040,
	RF_MarkAsRootSet = 0x00000080,
	RF_BeginDestroyed = 0x00008000,
	RF_FinishDestroyed = 0x00010000,
	RF_DefaultSubObject = 0x00040000,
	// The garbage mark: the object is destroyed and freed at the next garbage collection.
	RF_MirroredGarbage = 0x40000000,
};
ENUM_CLASS_FLAGS(EObjectFlags)

// Flags a sub-object takes over from the object that creates it.
inline constexpr EObjectFlags RF_PropagateToSubObjects = RF_Public | RF_ArchetypeObject | RF_Transactional | RF_Transient;

// ---------------------------------------------------------------------------------------------
// Class flags: these values are fixed, the construction records of the generated code hold them.
enum EClassFlags : uint32
{
	CLASS_None = 0x00000000u,
	CLASS_Abstract = 0x00000001u,
	CLASS_DefaultConfig = 0x00000002u,
	CLASS_Config = 0x00000004u,
	CLASS_Transient = 0x00000008u,
	CLASS_Native = 0x00000080u,
	CLASS_NoExport = 0x00000100u,
	CLASS_NotPlaceable = 0x00000200u,
	CLASS_EditInlineNew = 0x00001000u,
	CLASS_Interface = 0x00004000u,
	CLASS_Const = 0x00010000u,
	CLASS_CompiledFromBlueprint = 0x00040000u,
	CLASS_MinimalAPI = 0x00080000u,
	CLASS_RequiredAPI = 0x00100000u,
	CLASS_DefaultToInstanced = 0x00200000u,
	CLASS_HasInstancedReference = 0x00800000u,
	CLASS_Hidden = 0x01000000u,
	CLASS_Intrinsic = 0x10000000u,
	CLASS_Constructed = 0x20000000u,
};
ENUM_CLASS_FLAGS(EClassFlags)

// Flags a class takes over from its super class.
inline constexpr EClassFlags CLASS_Inherit = CLASS_Transient | CLASS_DefaultConfig | CLASS_Config | CLASS_NotPlaceable
	| CLASS_Const | CLASS_HasInstancedReference | CLASS_DefaultToInstanced;

#define COMPILED_IN_FLAGS(TStaticFlags) ((TStaticFlags) | CLASS_Intrinsic)

// Cast flags let IsA skip the class walk for common engine types; nothing needs one yet.
enum EClassCastFlags : uint64
{
	CASTCLASS_None = 0x0000000000000000ull,
};
ENUM_CLASS_FLAGS(EClassCastFlags)

enum EPackageFlags : uint32
{
	PKG_None = 0x00000000u,
	PKG_CompiledIn = 0x00000010u,
};
ENUM_CLASS_FLAGS(EPackageFlags)

enum EStructFlags : uint32
{
	STRUCT_NoFlags = 0x00000000u,
	STRUCT_Native = 0x00000001u,
};
ENUM_CLASS_FLAGS(EStructFlags)

// ---------------------------------------------------------------------------------------------
// Property flags (64-bit; bit values are ours).
enum EPropertyFlags : uint64
{
	CPF_None = 0,
	CPF_Edit = 0x0000000000000001ull,
	CPF_ConstParm = 0x0000000000000002ull,
	CPF_BlueprintVisible = 0x0000000000000004ull,
	CPF_ExportObject = 0x0000000000000008ull,
	CPF_BlueprintReadOnly = 0x0000000000000010ull,
	CPF_Parm = 0x0000000000000080ull,
	CPF_OutParm = 0x0000000000000100ull,
	CPF_ZeroConstructor = 0x0000000000000200ull,
	CPF_ReturnParm = 0x0000000000000400ull,
	CPF_Transient = 0x0000000000002000ull,
	CPF_Config = 0x0000000000004000ull,
	CPF_EditConst = 0x0000000000020000ull,
	CPF_InstancedReference = 0x0000000000080000ull,
	CPF_ReferenceParm = 0x0000000008000000ull,
	CPF_BlueprintAssignable = 0x0000000010000000ull,
	CPF_IsPlainOldData = 0x0000000040000000ull,
	CPF_NoDestructor = 0x0000001000000000ull,
	CPF_ContainsInstancedReference = 0x0000008000000000ull,
	CPF_Protected = 0x0000080000000000ull,
	CPF_BlueprintCallable = 0x0000100000000000ull,
	CPF_ExposeOnSpawn = 0x0001000000000000ull,
	CPF_UObjectWrapper = 0x0004000000000000ull,
	CPF_NativeAccessSpecifierPublic = 0x0010000000000000ull,
	CPF_NativeAccessSpecifierProtected = 0x0020000000000000ull,
	CPF_NativeAccessSpecifierPrivate = 0x0040000000000000ull,
};
ENUM_CLASS_FLAGS(EPropertyFlags)

inline constexpr EPropertyFlags CPF_NativeAccessSpecifiers =
	CPF_NativeAccessSpecifierPublic | CPF_NativeAccessSpecifierProtected | CPF_NativeAccessSpecifierPrivate;

// ---------------------------------------------------------------------------------------------
// Function flags (bit values are ours).
enum EFunctionFlags : uint32
{
	FUNC_None = 0x00000000u,
	FUNC_Final = 0x00000001u,
	FUNC_Native = 0x00000400u,
	FUNC_Event = 0x00000800u,
	FUNC_Static = 0x00002000u,
	FUNC_MulticastDelegate = 0x00010000u,
	FUNC_Public = 0x00020000u,
	FUNC_Private = 0x00040000u,
	FUNC_Protected = 0x00080000u,
	FUNC_Delegate = 0x00100000u,
	FUNC_HasOutParms = 0x00400000u,
	FUNC_BlueprintCallable = 0x04000000u,
	FUNC_BlueprintEvent = 0x08000000u,
	FUNC_BlueprintPure = 0x10000000u,
	FUNC_Const = 0x40000000u,
};
ENUM_CLASS_FLAGS(EFunctionFlags)

inline constexpr EFunctionFlags FUNC_AccessSpecifiers = FUNC_Public | FUNC_Private | FUNC_Protected;

// ---------------------------------------------------------------------------------------------
// Markup. The header tool reads these; the compiler sees nothing.
#define UCLASS(...)
#define UINTERFACE(...)
#define USTRUCT(...)
#define UPROPERTY(...)
#define UFUNCTION(...)
#define UENUM(...)
#define UMETA(...)
#define UPARAM(...)
#define UDELEGATE(...)

#define BODY_MACRO_COMBINE_INNER(A, B, C, D) A##B##C##D
#define BODY_MACRO_COMBINE(A, B, C, D) BODY_MACRO_COMBINE_INNER(A, B, C, D)

#define GENERATED_BODY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY)
#define GENERATED_UCLASS_BODY(...) GENERATED_BODY()
#define GENERATED_USTRUCT_BODY(...) GENERATED_BODY()
#define GENERATED_UINTERFACE_BODY(...) GENERATED_BODY()
#define GENERATED_IINTERFACE_BODY(...) GENERATED_BODY()

// ---------------------------------------------------------------------------------------------
// What the generated code expands.

// Tag types of the engine-only construction paths.
enum class EInternal
{
	Internal
};
enum EStaticConstructor
{
	EC_StaticConstructor
};

// Passed to the vtable-helper constructors, which exist for code reloading; this executable never
// makes an object through them.
struct FVTableHelper
{
};

// Exec thunk: reads its parameters from the frame and calls the native function.
typedef void (*FNativeFuncPtr)(UObject* Context, FFrame& TheStack, void* const Z_Param__Result);

#define DECLARE_FUNCTION(func) static void func(UObject* Context, FFrame& Stack, void* const Z_Param__Result)
#define DEFINE_FUNCTION(func) void func(UObject* Context, FFrame& Stack, void* const Z_Param__Result)
#define RESULT_PARAM Z_Param__Result

// The per-class statics and operators every reflected class has. Objects are only ever made by
// the engine (placement on memory it allocated), so ordinary new is hidden; delete frees through
// FMemory, which is what the deleting destructor uses.
#define DECLARE_CLASS(TClass, TSuperClass, TStaticFlags, TStaticCastFlags, TPackage, TRequiredAPI) \
private: \
	TClass& operator=(TClass&&); \
	TClass& operator=(const TClass&); \
	TRequiredAPI static UClass* GetPrivateStaticClass(); \
\
public: \
	static constexpr EClassFlags StaticClassFlags = EClassFlags(TStaticFlags); \
	typedef TSuperClass Super; \
	typedef TClass ThisClass; \
	typedef UObject WithinClass; \
	inline static UClass* StaticClass() { return GetPrivateStaticClass(); } \
	inline static const TCHAR* StaticPackage() { return TPackage; } \
	inline static EClassCastFlags StaticClassCastFlags() { return EClassCastFlags(TStaticCastFlags); } \
	inline void* operator new(const size_t InSize, EInternal* InMem) { (void)InSize; return static_cast<void*>(InMem); } \
	inline void operator delete(void* InMem, EInternal*) { (void)InMem; } \
	inline void operator delete(void* InMem) { ::FMemory::Free(InMem); }

// Defines the class-object getter. The registration info (TClassCompiledInDefer) is a separate
// static that the generated file places before it, so static initialisation queues it first.
#define IMPLEMENT_CLASS(TClass, TClassCrc) \
	UClass* TClass::GetPrivateStaticClass() \
	{ \
		static UClass* PrivateStaticClass = nullptr; \
		if (!PrivateStaticClass) \
		{ \
			GetPrivateStaticClassBody(StaticPackage(), TEXT(#TClass) + 1, PrivateStaticClass, \
				StaticRegisterNatives##TClass, sizeof(TClass), alignof(TClass), (EClassFlags)TClass::StaticClassFlags, \
				TClass::StaticClassCastFlags(), TClass::StaticConfigName(), \
				(UClass::ClassConstructorType)InternalConstructor<TClass>, \
				(UClass::ClassVTableHelperCtorCallerType)InternalVTableHelperCtorCaller<TClass>, \
				&TClass::AddReferencedObjects, &TClass::Super::StaticClass, &TClass::WithinClass::StaticClass); \
		} \
		return PrivateStaticClass; \
	}

#define DEFINE_VTABLE_PTR_HELPER_CTOR(TClass) \
	TClass::TClass(FVTableHelper& Helper) : Super(Helper) {}

#define DECLARE_VTABLE_PTR_HELPER_CTOR(API, TClass) API TClass(FVTableHelper& Helper);
