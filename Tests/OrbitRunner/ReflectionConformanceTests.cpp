// The game's registered types, checked against the tables its content binds to: every class's
// registered name, base, flags, configuration, interfaces and functions, and every property and
// parameter with its flags. Each class has one row; a new class adds its row here.
#include "ReflectionTestTables.h"

#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UECodeGen.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
	// Compared for equality and not as a mask, against both the static records and the live
	// properties, so an extra object flag fails just as a missing one does.
	const EObjectFlags RecordObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative;

	// The characters go straight into std::string with no conversion, so this builds only where
	// TCHAR is a plain char type.
	std::string ToStd(const FString& Text) { return std::string(*Text); }
	std::string ToStd(FName Name) { return ToStd(Name.ToString()); }

	// Looked up by name at each call. The result is null when no such package is registered, so a
	// test that goes on to use the package asserts it first.
	UPackage* GamePackage() { return FindPackage(nullptr, TEXT("/Script/OrbitRunner")); }

	// Each cast also accepts derived property types, so the first match wins and the order of the
	// tests matters.
	EPropertyKind KindOf(const FProperty* Property)
	{
		if (CastField<FIntProperty>(Property)) return EPropertyKind::Int;
		if (CastField<FFloatProperty>(Property)) return EPropertyKind::Float;
		if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property))
		{
			// A real bool owns its whole byte, while a one-bit field shares its storage with
			// others. InPlatformer of BaseBullet gives Bool, bFire1 of ShipInput gives BitFlag.
			return Bool->IsNativeBool() ? EPropertyKind::Bool : EPropertyKind::BitFlag;
		}
		if (CastField<FNameProperty>(Property)) return EPropertyKind::Name;
		// Must stay ahead of the object test: a class property is also an object property, and
		// with the two swapped Projectile would be reported as Object.
		if (CastField<FClassProperty>(Property)) return EPropertyKind::Class;
		if (CastField<FObjectProperty>(Property)) return EPropertyKind::Object;
		if (CastField<FStructProperty>(Property)) return EPropertyKind::Struct;
		if (CastField<FArrayProperty>(Property)) return EPropertyKind::Array;
		// A kind without a branch above ends here and then differs from whatever concrete kind the
		// row names.
		return EPropertyKind::Unknown;
	}

	// The type a property refers to: the class of an object, the meta class of a class
	// reference, the struct of a struct; empty for the plain kinds.
	std::string TypeOf(const FProperty* Property)
	{
		// Class before object again, for the same inheritance. The Projectile property thus yields
		// its meta class, BaseBullet, and not the class of the object it points to.
		if (const FClassProperty* Class = CastField<FClassProperty>(Property))
		{
			// A visible marker in place of an empty string, since a missing type would otherwise
			// match a row that leaves its type empty.
			return Class->MetaClass ? ToStd(Class->MetaClass->GetName()) : std::string("<null>");
		}
		if (const FObjectProperty* Object = CastField<FObjectProperty>(Property))
		{
			return Object->PropertyClass ? ToStd(Object->PropertyClass->GetName()) : std::string("<null>");
		}
		if (const FStructProperty* Struct = CastField<FStructProperty>(Property))
		{
			return Struct->Struct ? ToStd(Struct->Struct->GetName()) : std::string("<null>");
		}
		return std::string();
	}

	// Shared by class properties, function parameters and struct members. A fatal assertion in
	// here returns from this helper alone, so the caller's loop still checks the properties that
	// follow.
	void ExpectProperty(const FProperty* Property, const FPropertyRow& Row, const std::string& Where)
	{
		SCOPED_TRACE(Where + "." + Row.Name);
		ASSERT_NE(Property, nullptr);
		EXPECT_EQ(ToStd(Property->GetFName()), Row.Name);
		EXPECT_EQ(KindOf(Property), Row.Kind);
		EXPECT_EQ(TypeOf(Property), std::string(Row.Type));
		// The XOR leaves just the bits on which the two sides disagree. If a ReadWrite property
		// became read-only in content, the message would show CPF_BlueprintReadOnly and nothing
		// else.
		EXPECT_EQ((uint64)Property->GetPropertyFlags(), (uint64)Row.Flags) << "flags differ by "
			<< std::hex << ((uint64)Property->GetPropertyFlags() ^ (uint64)Row.Flags);
		// The rows have no column for a fixed-size C array, so each property must be a single
		// element.
		EXPECT_EQ(Property->ArrayDim, 1);
		EXPECT_EQ(Property->GetObjectFlags(), RecordObjectFlags);

		const FArrayProperty* Array = CastField<FArrayProperty>(Property);
		// When the row expects an array but the property is something else, KindOf has already
		// reported it. The second condition then keeps Inner from being read through a null
		// pointer.
		if (Row.Kind == EPropertyKind::Array && Array)
		{
			ASSERT_NE(Array->Inner, nullptr);
			EXPECT_EQ(KindOf(Array->Inner), Row.InnerKind);
			EXPECT_EQ(TypeOf(Array->Inner), std::string(Row.InnerType));
			EXPECT_EQ((uint64)Array->Inner->GetPropertyFlags(), (uint64)Row.InnerFlags);
			EXPECT_EQ(Array->Inner->GetObjectFlags(), RecordObjectFlags);
		}
	}

	// The records of a property list, in the order the header tool writes them: reverse
	// declaration order, each array followed by its element.
	std::vector<std::string> ExpectedRecordOrder(const std::vector<FPropertyRow>& Rows)
	{
		std::vector<std::string> Names;
		// For EnemySpawner the seven rows give nine names: Sprite, MovementRange, ActorList twice,
		// Speed, TargetOfMovement, ActorToSpawn, then TargetsOfMovement twice.
		for (auto It = Rows.rbegin(); It != Rows.rend(); ++It)
		{
			Names.push_back(It->Name);
			if (It->Kind == EPropertyKind::Array)
			{
				// The element's record carries the same name as its array, hence the plain repeat.
				Names.push_back(It->Name);
			}
		}
		return Names;
	}

	// Reads the static records and not the live properties, and checks their object flags on the
	// way. With Num at zero the array pointer is never read, so a type without properties yields
	// an empty list.
	std::vector<std::string> RecordNames(const UECodeGen_Private::FPropertyParamsBase* const* Records, int32 Num)
	{
		std::vector<std::string> Names;
		for (int32 Index = 0; Index < Num; ++Index)
		{
			Names.push_back(Records[Index]->NameUTF8);
			EXPECT_EQ(Records[Index]->ObjectFlags, RecordObjectFlags) << Records[Index]->NameUTF8;
		}
		return Names;
	}

	// Each TEST_P below runs once per row, so a failure in one class does not stop the checks of
	// another.
	class ClassConformance : public ::testing::TestWithParam<FClassRow>
	{
	};

	// GoogleTest accepts only letters, digits and underscores here and needs the names to be
	// unique, so two rows may not share a registered name.
	std::string RowName(const ::testing::TestParamInfo<FClassRow>& Info)
	{
		return Info.param.RegisteredName;
	}
}

TEST_P(ClassConformance, IsRegisteredUnderItsNameInTheGamePackage)
{
	const FClassRow& Row = GetParam();
	UClass* Class = Row.StaticClassFn();
	ASSERT_NE(Class, nullptr);

	UPackage* Package = GamePackage();
	ASSERT_NE(Package, nullptr);
	EXPECT_EQ(ToStd(Class->GetName()), Row.RegisteredName);
	EXPECT_EQ(Class->GetOuter(), Package);
	// The same class must be reachable in two ways: by short name inside the package, and by full
	// path, such as /Script/OrbitRunner.BaseBullet.
	EXPECT_EQ(FindObject<UClass>(Package, Row.RegisteredName), Class);
	EXPECT_EQ(FindClassByName((std::string("/Script/OrbitRunner.") + Row.RegisteredName).c_str()), Class);
	// The getter hands out one object whenever it is asked.
	EXPECT_EQ(Row.StaticClassFn(), Class);
}

TEST_P(ClassConformance, HasItsBaseFlagsAndConfiguration)
{
	const FClassRow& Row = GetParam();
	UClass* Class = Row.StaticClassFn();
	ASSERT_NE(Class, nullptr);

	ASSERT_NE(Class->GetSuperClass(), nullptr);
	EXPECT_EQ(ToStd(Class->GetSuperClass()->GetName()), Row.Base);

	ASSERT_NE(Class->ClassParams, nullptr);
	// The static record must match the row exactly. The live class can hold further flags once it
	// is built, so below it is only required to contain the record's flags.
	EXPECT_EQ(Class->ClassParams->ClassFlags, Row.RecordFlags) << std::hex << Class->ClassParams->ClassFlags;
	// Rows name just what a getter adds to CLASS_Intrinsic. That is zero for most classes and
	// CLASS_Transient for OrbitRunnerGameModeBase.
	EXPECT_EQ((uint32)Row.GetterFlags, (uint32)CLASS_Intrinsic | Row.GetterFlagsBeyondIntrinsic) << std::hex << (uint32)Row.GetterFlags;
	EXPECT_TRUE(Class->HasAllClassFlags((EClassFlags)Row.RecordFlags));
	EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native | CLASS_Constructed));

	// No class declares a configuration of its own: the record has none, and the name is the
	// one the class takes over from its base.
	EXPECT_EQ(Class->ClassParams->ClassConfigNameUTF8, nullptr);
	EXPECT_EQ(ToStd(Class->ClassConfigName), Row.Config);

	// Dependencies: the super class's builder, then the package's.
	ASSERT_EQ(Class->ClassParams->NumDependencySingletons, 2);
	// The entries are functions, so they are called and the objects they return are compared. The
	// assertion on the count keeps both indexes in range.
	EXPECT_EQ(Class->ClassParams->DependencySingletonFuncArray[0](), Class->GetSuperClass());
	EXPECT_EQ(Class->ClassParams->DependencySingletonFuncArray[1](), GamePackage());

	ASSERT_NE(Class->CppClassTypeInfo, nullptr);
	EXPECT_EQ(Class->CppClassTypeInfo->bIsAbstract, Row.bAbstract);
}

TEST_P(ClassConformance, ImplementsItsInterfacesNatively)
{
	const FClassRow& Row = GetParam();
	UClass* Class = Row.StaticClassFn();
	ASSERT_NE(Class, nullptr);

	// Only interfaces named by the class itself count. PlayerPlatformer expects none, although its
	// base BaseCharacter implements DamageInterface. Both counts are fatal because the loop
	// indexes the row with the live index.
	ASSERT_EQ(Class->Interfaces.Num(), (int32)Row.Interfaces.size());
	ASSERT_EQ(Class->ClassParams->NumImplementedInterfaces, (int32)Row.Interfaces.size());
	for (int32 Index = 0; Index < Class->Interfaces.Num(); ++Index)
	{
		const FImplementedInterface& Entry = Class->Interfaces[Index];
		ASSERT_NE(Entry.Class, nullptr);
		EXPECT_EQ(ToStd(Entry.Class->GetName()), Row.Interfaces[Index]);
		EXPECT_FALSE(Entry.bImplementedByK2);
		ASSERT_NE(Row.InterfaceOffsetFn, nullptr);
		// The expected offset is measured on a real object of the class by a compiler-made cast,
		// so it follows the actual layout and no number needs updating when members change.
		EXPECT_EQ(Entry.PointerOffset, Row.InterfaceOffsetFn(Class->GetDefaultObject()));
	}
}

TEST_P(ClassConformance, DeclaresExactlyItsFunctions)
{
	const FClassRow& Row = GetParam();
	UClass* Class = Row.StaticClassFn();
	ASSERT_NE(Class, nullptr);

	std::vector<std::string> ExpectedNames;
	for (const FFunctionRow& Function : Row.Functions)
	{
		ExpectedNames.push_back(Function.Name);
	}
	// The expected names are sorted but the class's own list is not, so the comparison below also
	// tests the order of the links. A row may therefore list its functions in any order.
	std::sort(ExpectedNames.begin(), ExpectedNames.end());

	// Function links in alphabetical order.
	std::vector<std::string> LinkNames;
	for (int32 Index = 0; Index < Class->ClassParams->NumFunctions; ++Index)
	{
		LinkNames.push_back(Class->ClassParams->FunctionLinkArray[Index].FuncNameUTF8);
	}
	EXPECT_EQ(LinkNames, ExpectedNames);
	// Catches a function that is in the map but has no row, which the loop over the rows would not
	// notice.
	EXPECT_EQ(Class->GetFunctionMap().Num(), (int32)Row.Functions.size());

	for (const FFunctionRow& FunctionRow : Row.Functions)
	{
		SCOPED_TRACE(std::string(Row.RegisteredName) + "::" + FunctionRow.Name);
		UFunction* Function = Class->FindFunctionByName(FName(FunctionRow.Name), false);
		// In the test body a fatal failure ends the whole test for this class, so the functions
		// after a missing one go unchecked in that run.
		ASSERT_NE(Function, nullptr);
		// The outer shows that the function belongs to this class and was not found on a base.
		EXPECT_EQ(Function->GetOuter(), Class);
		EXPECT_EQ((uint32)Function->FunctionFlags, (uint32)FunctionRow.Flags) << "flags differ by " << std::hex
			<< ((uint32)Function->FunctionFlags ^ (uint32)FunctionRow.Flags);

		ASSERT_NE(Function->FunctionParams, nullptr);
		EXPECT_EQ(Function->FunctionParams->ObjectFlags, RecordObjectFlags);
		EXPECT_EQ(Function->FunctionParams->SuperFunc, nullptr);
		EXPECT_EQ(Function->FunctionParams->RPCId, 0);
		EXPECT_EQ(Function->FunctionParams->RPCResponseId, 0);
		// The size itself is not pinned, since it depends on pointer size and layout. What is
		// fixed is that it is zero exactly when there are no parameters.
		if (FunctionRow.Parameters.empty())
		{
			EXPECT_EQ(Function->ParmsSize, 0);
		}
		else
		{
			EXPECT_GT(Function->ParmsSize, 0);
		}

		// The live list is in declaration order and the records are in reverse, so both orders get
		// tested. For OnCollisionOverlap the first live parameter is OverlappedComp and the first
		// record is SweepResult. A return value counts as a parameter too.
		const TArray<FProperty*>& Parameters = Function->GetParameters();
		ASSERT_EQ(Parameters.Num(), (int32)FunctionRow.Parameters.size());
		for (int32 Index = 0; Index < Parameters.Num(); ++Index)
		{
			ExpectProperty(Parameters[Index], FunctionRow.Parameters[Index], FunctionRow.Name);
		}
		EXPECT_EQ(RecordNames(Function->FunctionParams->PropertyArray, Function->FunctionParams->NumProperties),
			ExpectedRecordOrder(FunctionRow.Parameters));

		// Native functions and native events are bound to an exec thunk; content events are not.
		EXPECT_EQ(Function->GetNativeFunc() != nullptr, Function->HasAnyFunctionFlags(FUNC_Native));
	}

	std::vector<std::string> NativeNames;
	// Not sorted before the comparison, so the row's NativeFunctionTable must list the names in
	// table order. Content events such as Fire1 have no place in it.
	for (const FNativeFunctionLookup& Entry : Class->NativeFunctionLookupTable)
	{
		NativeNames.push_back(ToStd(Entry.Name));
		EXPECT_NE(Entry.Pointer, nullptr);
	}
	EXPECT_EQ(NativeNames, Row.NativeFunctionTable);
}

TEST_P(ClassConformance, DeclaresExactlyItsProperties)
{
	const FClassRow& Row = GetParam();
	UClass* Class = Row.StaticClassFn();
	ASSERT_NE(Class, nullptr);

	// Own properties only: CurrentHealth is expected on BaseCharacter and must not show up again
	// under PlayerPlatformer. The row order is the declaration order.
	const TArray<FProperty*>& Properties = Class->GetOwnProperties();
	ASSERT_EQ(Properties.Num(), (int32)Row.Properties.size());
	for (int32 Index = 0; Index < Properties.Num(); ++Index)
	{
		ExpectProperty(Properties[Index], Row.Properties[Index], Row.RegisteredName);
	}
	EXPECT_EQ(RecordNames(Class->ClassParams->PropertyArray, Class->ClassParams->NumProperties),
		ExpectedRecordOrder(Row.Properties));
}

TEST_P(ClassConformance, DefaultObjectHoldsTheClassDefaults)
{
	const FClassRow& Row = GetParam();
	UClass* Class = Row.StaticClassFn();
	ASSERT_NE(Class, nullptr);

	UObject* Default = Class->GetDefaultObject();
	ASSERT_NE(Default, nullptr);
	EXPECT_TRUE(Default->HasAnyFlags(RF_ClassDefaultObject));
	// A row without defaults still has its default object checked above, and this loop simply does
	// nothing.
	for (const FDefaultRow& Expected : Row.Defaults)
	{
		SCOPED_TRACE(std::string(Row.RegisteredName) + "." + Expected.Property);
		FProperty* Property = Class->FindPropertyByName(FName(Expected.Property));
		ASSERT_NE(Property, nullptr);
		ExpectDefaultValue(Property, Default, Expected);
	}
}

// The row name becomes the last part of the test name, as in
// OrbitRunner/ClassConformance.DeclaresExactlyItsProperties/BaseBullet, which can be used as a
// filter.
INSTANTIATE_TEST_SUITE_P(OrbitRunner, ClassConformance, ::testing::ValuesIn(GetGameClassRows()), RowName);

TEST(StructConformance, ShipInputIsANativeStructOfTheGamePackage)
{
	UScriptStruct* Struct = FShipInput::StaticStruct();
	ASSERT_NE(Struct, nullptr);
	EXPECT_EQ(FShipInput::StaticStruct(), Struct);
	// The registered name drops the F prefix of the C++ type.
	EXPECT_EQ(ToStd(Struct->GetName()), "ShipInput");
	EXPECT_EQ(Struct->GetOuter(), GamePackage());
	EXPECT_EQ(Struct->GetSuperStruct(), nullptr);

	ASSERT_NE(Struct->StructParams, nullptr);
	EXPECT_EQ(Struct->StructParams->StructFlags, STRUCT_Native);
	EXPECT_EQ(Struct->StructParams->ObjectFlags, RecordObjectFlags);
	EXPECT_EQ(Struct->StructParams->SizeOf, (int32)sizeof(FShipInput));
	EXPECT_EQ(Struct->StructParams->AlignOf, (int32)alignof(FShipInput));
	EXPECT_EQ(Struct->StructParams->SuperFunc, nullptr);

	const std::vector<FPropertyRow>& Rows = GetShipInputRows();
	const TArray<FProperty*>& Members = Struct->GetOwnProperties();
	ASSERT_EQ(Members.Num(), (int32)Rows.size());
	for (int32 Index = 0; Index < Members.Num(); ++Index)
	{
		ExpectProperty(Members[Index], Rows[Index], "ShipInput");
	}
	EXPECT_EQ(RecordNames(Struct->StructParams->PropertyArray, Struct->StructParams->NumProperties), ExpectedRecordOrder(Rows));
}

TEST(StructConformance, ShipInputValueOperationsAreThePlainOnes)
{
	UScriptStruct* Struct = FShipInput::StaticStruct();
	ASSERT_NE(Struct, nullptr);
	UScriptStruct::ICppStructOps* Ops = Struct->GetCppStructOps();
	ASSERT_NE(Ops, nullptr);
	EXPECT_EQ(Ops->GetSize(), (int32)sizeof(FShipInput));
	EXPECT_EQ(Ops->GetAlignment(), (int32)alignof(FShipInput));
	// Equality leaves no room for another computed trait, such as plain old data: values need no
	// destruction, but they must be built and copied through these operations.
	EXPECT_EQ(Ops->GetComputedPropertyFlags(), CPF_NoDestructor);
	EXPECT_TRUE(Ops->HasCopy());
	EXPECT_FALSE(Ops->HasDestructor());

	// Construction zeroes everything, the raw sums included, whatever the memory held.
	alignas(FShipInput) uint8 Memory[sizeof(FShipInput)];
	// A non-zero fill, so that a member the constructor leaves alone shows up as garbage and does
	// not pass as zero by luck.
	FMemory::Memset(Memory, 0xAB, sizeof(Memory));
	Ops->Construct(Memory);
	const FShipInput& Constructed = *reinterpret_cast<const FShipInput*>(Memory);
	EXPECT_EQ(Constructed.MovementInput, FVector2D(0.0f, 0.0f));
	EXPECT_EQ(Constructed.RawMovementInput, FVector2D(0.0f, 0.0f));
	EXPECT_FALSE(Constructed.bFire1);
	EXPECT_FALSE(Constructed.bFire2);

	// A copy carries every member, the unreflected raw sums too.
	FShipInput Source;
	Source.MovementInput = FVector2D(0.5f, -1.0f);
	Source.RawMovementInput = FVector2D(3.0f, 4.0f);
	// One of the two fire bits is set, so a copy that dropped, swapped or spread the bits would
	// fail one of the last two checks.
	Source.bFire2 = true;
	FShipInput Copy;
	EXPECT_TRUE(Ops->Copy(&Copy, &Source, 1));
	EXPECT_EQ(Copy.MovementInput, Source.MovementInput);
	EXPECT_EQ(Copy.RawMovementInput, Source.RawMovementInput);
	EXPECT_FALSE(Copy.bFire1);
	EXPECT_TRUE(Copy.bFire2);
}

TEST(StructConformance, ShipInputFireBitsShareOneWordBitZeroFirst)
{
	UScriptStruct* Struct = FShipInput::StaticStruct();
	ASSERT_NE(Struct, nullptr);
	const FBoolProperty* Fire1 = CastField<FBoolProperty>(Struct->FindPropertyByName(FName(TEXT("bFire1"))));
	const FBoolProperty* Fire2 = CastField<FBoolProperty>(Struct->FindPropertyByName(FName(TEXT("bFire2"))));
	ASSERT_NE(Fire1, nullptr);
	ASSERT_NE(Fire2, nullptr);
	EXPECT_EQ(Fire1->ElementSize, (int32)sizeof(uint32));
	// Property offset plus byte offset gives the byte that holds the bit. Equal sums put both bits
	// in one byte, and the masks 0x01 and 0x02 then tell them apart.
	EXPECT_EQ(Fire1->GetOffset_ForInternal() + Fire1->GetByteOffset(), Fire2->GetOffset_ForInternal() + Fire2->GetByteOffset());
	EXPECT_EQ(Fire1->GetFieldMask(), 0x01);
	EXPECT_EQ(Fire2->GetFieldMask(), 0x02);

	// Reflection reaches the same bits the struct's own members use.
	FShipInput Input;
	// The write must touch only the bit under mask 0x02, so bFire1 next to it has to stay false.
	Fire2->SetPropertyValue_InContainer(&Input, true);
	EXPECT_FALSE(Input.bFire1);
	EXPECT_TRUE(Input.bFire2);
}

TEST(PackageConformance, GamePackageIsACompiledInScriptPackage)
{
	UPackage* Package = GamePackage();
	ASSERT_NE(Package, nullptr);
	EXPECT_EQ(ToStd(Package->GetName()), "/Script/OrbitRunner");
	EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
}

TEST(PackageConformance, VTableHelperConstructorCallersMakeNoObject)
{
	// A plain loop and not a parameterised test, so the first class that trips a fatal assertion
	// ends the check for the rows after it.
	for (const FClassRow& Row : GetGameClassRows())
	{
		UClass* Class = Row.StaticClassFn();
		ASSERT_NE(Class, nullptr);
		// The caller has to be set even for the abstract interface class, although calling it
		// yields no object.
		ASSERT_NE(Class->ClassVTableHelperCtorCaller, nullptr) << Row.RegisteredName;
		FVTableHelper Helper;
		EXPECT_EQ(Class->ClassVTableHelperCtorCaller(Helper), nullptr) << Row.RegisteredName;
	}
}
