// The construction records the header tool generates, and the builders that turn them into
// classes, functions, structs and packages. The records are aggregates initialised in field
// order by the generated code, so their layout is part of the contract with the tool.
#pragma once

#include "CoreTypes.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UClass;
class UFunction;
class UScriptStruct;
class UPackage;

// One function link of a class record: the function builder and the function's name.
struct FClassFunctionLinkInfo
{
	UFunction* (*CreateFuncPtr)();
	const char* FuncNameUTF8;
};

// What a class record tells about its C++ type.
struct FCppClassTypeInfoStatic
{
	bool bIsAbstract;
};

template <typename CPPCLASS>
struct TCppClassTypeTraits
{
	static constexpr bool IsAbstract = std::is_abstract_v<CPPCLASS>;
};

namespace UECodeGen_Private
{
	enum class EPropertyGenFlags : uint8
	{
		None = 0x00,
		Byte = 0x01,
		Int = 0x02,
		Float = 0x03,
		Bool = 0x04,
		Name = 0x05,
		Object = 0x06,
		Class = 0x07,
		WeakObject = 0x08,
		Struct = 0x09,
		Array = 0x0A,
		Enum = 0x0B,
	};

	struct FPropertyParamsBase
	{
		EPropertyGenFlags Flags;
		const char* NameUTF8;
		EObjectFlags ObjectFlags;
		EPropertyFlags PropertyFlags;
		int32 ArrayDim;
		const char* RepNotifyFuncUTF8;
	};

	struct FPropertyParamsBaseWithOffset : FPropertyParamsBase
	{
		int32 Offset;
	};

	// Int, Float and Name.
	struct FGenericPropertyParams : FPropertyParamsBaseWithOffset
	{
	};

	// No offset: the builder finds the byte and the mask by calling SetBitFunc on a zeroed owner.
	struct FBoolPropertyParams : FPropertyParamsBase
	{
		uint32 ElementSize;
		bool bIsNativeBool;
		SIZE_T SizeOfOuter;
		void (*SetBitFunc)(void* Obj);
	};

	struct FObjectPropertyParams : FPropertyParamsBaseWithOffset
	{
		UClass* (*ClassFunc)();
	};

	struct FWeakObjectPropertyParams : FPropertyParamsBaseWithOffset
	{
		UClass* (*ClassFunc)();
	};

	struct FClassPropertyParams : FPropertyParamsBaseWithOffset
	{
		UClass* (*ClassFunc)();
		UClass* (*MetaClassFunc)();
	};

	struct FStructPropertyParams : FPropertyParamsBaseWithOffset
	{
		UScriptStruct* (*ScriptStructFunc)();
	};

	// Followed in the property list by the record of its element.
	struct FArrayPropertyParams : FPropertyParamsBaseWithOffset
	{
	};

	struct FImplementedInterfaceParams
	{
		UClass* (*ClassFunc)();
		int32 Offset;
		bool bImplementedByK2;
	};

	struct FClassParams
	{
		UClass* (*ClassNoRegisterFunc)();
		UObject* (*const* DependencySingletonFuncArray)();
		int32 NumDependencySingletons;
		uint32 ClassFlags;
		const FClassFunctionLinkInfo* FunctionLinkArray;
		int32 NumFunctions;
		const FPropertyParamsBase* const* PropertyArray;
		int32 NumProperties;
		const char* ClassConfigNameUTF8;
		const FCppClassTypeInfoStatic* CppClassInfo;
		const FImplementedInterfaceParams* ImplementedInterfaceArray;
		int32 NumImplementedInterfaces;
	};

	struct FFunctionParams
	{
		UObject* (*OuterFunc)();
		const char* NameUTF8;
		EObjectFlags ObjectFlags;
		UFunction* (*SuperFunc)();
		EFunctionFlags FunctionFlags;
		uint16 StructureSize;
		const FPropertyParamsBase* const* PropertyArray;
		int32 NumProperties;
		uint16 RPCId;
		uint16 RPCResponseId;
	};

	struct FStructParams
	{
		UObject* (*OuterFunc)();
		UScriptStruct* (*SuperFunc)();
		void* (*StructOpsFunc)();
		const char* NameUTF8;
		EObjectFlags ObjectFlags;
		EStructFlags StructFlags;
		int32 SizeOf;
		int32 AlignOf;
		const FPropertyParamsBase* const* PropertyArray;
		int32 NumProperties;
	};

	struct FPackageParams
	{
		const char* NameUTF8;
		uint32 PackageFlags;
		uint32 BodyCRC;
		uint32 DeclarationsCRC;
		UObject* (*const* SingletonFuncArray)();
		int32 NumSingletons;
	};

	// Each builds its object once: a call finding OutX set (or the class already marked
	// constructed) builds nothing new.
	COREUOBJECT_API void ConstructUFunction(UFunction*& OutFunction, const FFunctionParams& Params);
	COREUOBJECT_API void ConstructUClass(UClass*& OutClass, const FClassParams& Params);
	COREUOBJECT_API void ConstructUScriptStruct(UScriptStruct*& OutStruct, const FStructParams& Params);
	COREUOBJECT_API void ConstructUPackage(UPackage*& OutPackage, const FPackageParams& Params);
}
