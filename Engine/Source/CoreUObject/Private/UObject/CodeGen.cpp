// The builders of generated construction records: functions, classes, structs and packages.
#include "UObject/UECodeGen.h"

#include "ObjectSystem.h"
#include "UObject/Class.h"
#include "UObject/CoreUObjectLog.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

namespace UECodeGen_Private
{
	namespace
	{
		// Builds the property of the record at Index (and, for an array, the element record that
		// follows it); Index moves past what was read.
		FProperty* ConstructFProperty(const FPropertyParamsBase* const* PropertyArray, int32& Index, int32 NumProperties)
		{
			// Index advances before the switch, so in the array case it already points at the
			// element record.
			const FPropertyParamsBase* Record = PropertyArray[Index++];
			const FName Name(Record->NameUTF8);
			const EPropertyFlags Flags = Record->PropertyFlags;
			const int32 ArrayDim = Record->ArrayDim;
			const EObjectFlags ObjectFlags = Record->ObjectFlags;
			FProperty* NewProperty = nullptr;
			// The kind decides which record type the pointer is cast to. The casts are unchecked,
			// so a record whose Flags do not match its real type would be read with the wrong
			// layout.
			switch (Record->Flags)
			{
			case EPropertyGenFlags::Int:
			{
				const auto* Params = static_cast<const FGenericPropertyParams*>(Record);
				NewProperty = new FIntProperty(Name, Flags, Params->Offset, ArrayDim, ObjectFlags);
				break;
			}
			case EPropertyGenFlags::Float:
			{
				const auto* Params = static_cast<const FGenericPropertyParams*>(Record);
				NewProperty = new FFloatProperty(Name, Flags, Params->Offset, ArrayDim, ObjectFlags);
				break;
			}
			case EPropertyGenFlags::Name:
			{
				const auto* Params = static_cast<const FGenericPropertyParams*>(Record);
				NewProperty = new FNameProperty(Name, Flags, Params->Offset, ArrayDim, ObjectFlags);
				break;
			}
			case EPropertyGenFlags::Bool:
			{
				const auto* Params = static_cast<const FBoolPropertyParams*>(Record);
				// A bool record passes a function that sets the bit and the outer's size instead
				// of an offset, as C++ cannot take the offset of a bitfield. ArrayDim is not
				// passed on.
				NewProperty = FBoolProperty::CreateFromSetBit(Name, Flags, Params->ElementSize, Params->bIsNativeBool, Params->SizeOfOuter,
					Params->SetBitFunc, ObjectFlags);
				break;
			}
			case EPropertyGenFlags::Object:
			{
				const auto* Params = static_cast<const FObjectPropertyParams*>(Record);
				// A record without a class getter falls back to UObject; the weak and class kinds
				// below do the same.
				UClass* PropertyClass = Params->ClassFunc ? Params->ClassFunc() : UObject::StaticClass();
				NewProperty = new FObjectProperty(Name, Flags, Params->Offset, PropertyClass, ArrayDim, ObjectFlags);
				break;
			}
			case EPropertyGenFlags::WeakObject:
			{
				const auto* Params = static_cast<const FWeakObjectPropertyParams*>(Record);
				UClass* PropertyClass = Params->ClassFunc ? Params->ClassFunc() : UObject::StaticClass();
				NewProperty = new FWeakObjectProperty(Name, Flags, Params->Offset, PropertyClass, ArrayDim, ObjectFlags);
				break;
			}
			case EPropertyGenFlags::Class:
			{
				const auto* Params = static_cast<const FClassPropertyParams*>(Record);
				UClass* MetaClass = Params->MetaClassFunc ? Params->MetaClassFunc() : UObject::StaticClass();
				NewProperty = new FClassProperty(Name, Flags, Params->Offset, MetaClass, ArrayDim, ObjectFlags);
				break;
			}
			case EPropertyGenFlags::Struct:
			{
				const auto* Params = static_cast<const FStructPropertyParams*>(Record);
				// Unlike the object kinds, a struct property has no fallback type, so a missing
				// getter stops here.
				checkf(Params->ScriptStructFunc != nullptr, "Struct property %s names no struct", Record->NameUTF8);
				NewProperty = new FStructProperty(Name, Flags, Params->Offset, Params->ScriptStructFunc(), ArrayDim, ObjectFlags);
				break;
			}
			case EPropertyGenFlags::Array:
			{
				const auto* Params = static_cast<const FArrayPropertyParams*>(Record);
				FArrayProperty* ArrayProperty = new FArrayProperty(Name, Flags, Params->Offset, ArrayDim, ObjectFlags);
				checkf(Index < NumProperties, "Array property %s has no element record", Record->NameUTF8);
				// The recursive call consumes the element record. For records Array, Int, Float,
				// the array at 0 takes the Int at 1 as its inner and leaves Index at 2. An array
				// of arrays would consume three records.
				ArrayProperty->SetInner(ConstructFProperty(PropertyArray, Index, NumProperties));
				NewProperty = ArrayProperty;
				break;
			}
			default:
				// Stops before the null NewProperty is used below.
				checkf(false, "Property %s has a kind (%d) this engine does not reflect", Record->NameUTF8, static_cast<int32>(Record->Flags));
			}
			NewProperty->SetParams(Record);
			return NewProperty;
		}

		// The records come in reverse declaration order, so putting each in front leaves the
		// struct with its properties in declaration order.
		void ConstructFProperties(UStruct* Outer, const FPropertyParamsBase* const* PropertyArray, int32 NumProperties)
		{
			int32 Index = 0;
			// The loop has no increment because ConstructFProperty moves Index, by more than one
			// for arrays. NumProperties therefore counts records, not resulting properties.
			while (Index < NumProperties)
			{
				Outer->AddPropertyAtFront(ConstructFProperty(PropertyArray, Index, NumProperties));
			}
		}
	}

	void ConstructUFunction(UFunction*& OutFunction, const FFunctionParams& Params)
	{
		// The outer first: building it may build this function through its links.
		UObject* Outer = Params.OuterFunc ? Params.OuterFunc() : nullptr;
		// Tested after the outer getter, so a function that was built during that call is not
		// created a second time.
		if (OutFunction)
		{
			return;
		}
		UFunction* SuperFunction = Params.SuperFunc ? Params.SuperFunc() : nullptr;

		UFunction* NewFunction = NewObject<UFunction>(Outer, FName(Params.NameUTF8), Params.ObjectFlags);
		// Stored before the properties are built, so a getter that leads back here finds the
		// function instead of making another.
		OutFunction = NewFunction;
		NewFunction->FunctionParams = &Params;
		NewFunction->FunctionFlags = Params.FunctionFlags;
		NewFunction->ParmsSize = Params.StructureSize;
		NewFunction->SetSuperStruct(SuperFunction);
		ConstructFProperties(NewFunction, Params.PropertyArray, Params.NumProperties);
		// Must follow the size, super and property steps, all of which it reads; a function
		// without records of its own gets its super's parameters here.
		NewFunction->LinkParameters();

		if (NewFunction->HasAnyFunctionFlags(FUNC_Native))
		{
			UClass* OwnerClass = Outer && Outer->IsA(UClass::StaticClass()) ? static_cast<UClass*>(Outer) : nullptr;
			// The thunk has to be registered on the owning class itself before this point. A
			// native function whose outer is not a class finds none and fails the check.
			FNativeFuncPtr Native = OwnerClass ? OwnerClass->FindNativeFunction(NewFunction->GetFName()) : nullptr;
			checkf(Native != nullptr, "Native function %s has no exec thunk registered for %s", Params.NameUTF8,
				Outer ? *Outer->GetName() : "no class");
			NewFunction->SetNativeFunc(Native);
		}
	}

	void ConstructUClass(UClass*& OutClass, const FClassParams& Params)
	{
		// Cheap exit for repeated calls: the flag, not a non-null pointer, marks a class whose
		// construction has begun.
		if (OutClass && OutClass->HasAnyClassFlags(CLASS_Constructed))
		{
			return;
		}
		for (int32 Index = 0; Index < Params.NumDependencySingletons; ++Index)
		{
			// The getters are run for their effect and their results dropped. One of them may
			// construct this very class, which is why the flag is tested again below.
			Params.DependencySingletonFuncArray[Index]();
		}

		UClass* NewClass = Params.ClassNoRegisterFunc();
		OutClass = NewClass;
		if (NewClass->HasAnyClassFlags(CLASS_Constructed))
		{
			return;
		}
		FObjectSystem::Get().EnsureRegistered(NewClass);

		// Marked before the members are built: their builders reach this builder again.
		NewClass->ClassFlags |= EClassFlags(Params.ClassFlags) | CLASS_Constructed;
		if (const UClass* SuperClass = NewClass->GetSuperClass())
		{
			// Only the flags in the CLASS_Inherit mask pass down, as they stand on the super at
			// this moment; flags it gains later do not reach this class.
			NewClass->ClassFlags |= SuperClass->ClassFlags & CLASS_Inherit;
		}
		NewClass->ClassParams = &Params;

		for (int32 Index = 0; Index < Params.NumFunctions; ++Index)
		{
			const FClassFunctionLinkInfo& Link = Params.FunctionLinkArray[Index];
			// Creating the function calls its outer getter, which can re-enter this builder and
			// return at the CLASS_Constructed test. The thunks must already be in the class's
			// native table.
			NewClass->AddFunctionToFunctionMap(Link.CreateFuncPtr(), FName(Link.FuncNameUTF8));
		}
		ConstructFProperties(NewClass, Params.PropertyArray, Params.NumProperties);
		// Without a name in the record, the class keeps the config name it already had.
		if (Params.ClassConfigNameUTF8)
		{
			NewClass->ClassConfigName = FName(Params.ClassConfigNameUTF8);
		}
		NewClass->CppClassTypeInfo = Params.CppClassInfo;
		for (int32 Index = 0; Index < Params.NumImplementedInterfaces; ++Index)
		{
			const FImplementedInterfaceParams& Interface = Params.ImplementedInterfaceArray[Index];
			NewClass->Interfaces.Add(FImplementedInterface{ Interface.ClassFunc(), Interface.Offset, Interface.bImplementedByK2 });
		}
	}

	void ConstructUScriptStruct(UScriptStruct*& OutStruct, const FStructParams& Params)
	{
		UObject* Outer = Params.OuterFunc ? Params.OuterFunc() : nullptr;
		UScriptStruct* SuperStruct = Params.SuperFunc ? Params.SuperFunc() : nullptr;
		// Both getters run before this test, even for a finished struct, because either may build
		// this struct on the way.
		if (OutStruct)
		{
			return;
		}
		UScriptStruct* NewStruct = NewObject<UScriptStruct>(Outer, FName(Params.NameUTF8), Params.ObjectFlags);
		OutStruct = NewStruct;
		NewStruct->StructParams = &Params;
		NewStruct->StructFlags = Params.StructFlags;
		NewStruct->SetSuperStruct(SuperStruct);
		// Size and alignment come from the record, not from the properties. They are set before
		// PrepareCppStructOps, which compares the size with that of deferred operations.
		NewStruct->SetPropertiesSize(Params.SizeOf);
		NewStruct->SetMinAlignment(Params.AlignOf);
		if (Params.StructOpsFunc)
		{
			// The struct deletes these operations in its destructor, so the getter must hand over
			// an object that nothing else deletes.
			NewStruct->SetCppStructOps(static_cast<UScriptStruct::ICppStructOps*>(Params.StructOpsFunc()));
		}
		ConstructFProperties(NewStruct, Params.PropertyArray, Params.NumProperties);
		// Claims operations deferred under the struct's name if none were attached above;
		// otherwise it returns at once.
		NewStruct->PrepareCppStructOps();
	}

	void ConstructUPackage(UPackage*& OutPackage, const FPackageParams& Params)
	{
		if (OutPackage)
		{
			return;
		}
		UPackage* NewPackage = CreatePackage(Params.NameUTF8);
		// Stored before the singletons run, so one that asks for its package gets this one and
		// does not start the loop again.
		OutPackage = NewPackage;
		NewPackage->SetPackageFlags(EPackageFlags(Params.PackageFlags));
		NewPackage->BodyCRC = Params.BodyCRC;
		NewPackage->DeclarationsCRC = Params.DeclarationsCRC;
		NewPackage->PackageParams = &Params;
		for (int32 Index = 0; Index < Params.NumSingletons; ++Index)
		{
			// Builds the package's listed objects; the returned pointers are not needed here.
			Params.SingletonFuncArray[Index]();
		}
	}
}
