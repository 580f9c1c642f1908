// Start-up registration: getters, builders, registered names, the order effects of
// ProcessNewlyLoadedUObjects, and the construction records the classes were built from.
#include "Reflected/StartupProbe.h"
#include "Reflected/TestInterface.h"
#include "Reflected/TestObjects.h"
#include "UObject/Class.h"
#include "UObject/CompiledInDefer.h"
#include "UObject/Interface.h"
#include "UObject/NoExportTypes.h"
#include "UObject/Package.h"
#include "UObject/UECodeGen.h"
#include "UObject/UObjectArray.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Compares the state that start-up left behind with the generated construction records it was
// built from. The observations taken before and during start-up cover the order effects, and the
// live class objects cover the rest: names, flags, functions and property order. The two local
// helpers turn records and built properties into plain name lists, so that both orders can be
// compared directly. The tests share the process-wide class objects and only read them, apart from
// one that runs a builder again and expects no change.
UClass* Z_Construct_UClass_UTestDerived();
UClass* Z_Construct_UClass_UTestBase();
UScriptStruct* Z_Construct_UScriptStruct_FTestPayload();

namespace
{
	// Compared with equality further down, so an extra flag fails a test just as a missing one
	// does.
	const EObjectFlags RecordObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative;

	// Keeps the order in which the records are stored, which is the point of the comparison. An
	// array property shows up twice, because its element has a record of its own.
	std::vector<std::string> RecordNames(const UECodeGen_Private::FPropertyParamsBase* const* Records, int32 Num)
	{
		std::vector<std::string> Names;
		for (int32 Index = 0; Index < Num; ++Index)
		{
			Names.push_back(Records[Index]->NameUTF8);
		}
		return Names;
	}

	// Lists only the properties the struct itself declares, so inherited ones do not appear, and
	// an array counts once because its element is not an own property.
	std::vector<std::string> PropertyNames(const UStruct* Struct)
	{
		std::vector<std::string> Names;
		for (const FProperty* Property : Struct->GetOwnProperties())
		{
			Names.push_back(*Property->GetName());
		}
		return Names;
	}
}

TEST(Registration, GettersReturnTheSameObjectBeforeDuringAndAfterStartup)
{
	const FStartupObservations& Observations = FStartupObservations::Get();
	// Null is the field's initial value, so the test stops here if nothing was recorded before
	// start-up.
	ASSERT_NE(Observations.ProbeBefore, nullptr);
	EXPECT_EQ(Observations.ProbeBefore, UStartupProbe::StaticClass());
	EXPECT_EQ(Observations.ProbeDuring, UStartupProbe::StaticClass());
	EXPECT_EQ(Observations.DerivedBefore, UTestDerived::StaticClass());
	EXPECT_EQ(Observations.DerivedDuring, UTestDerived::StaticClass());
	EXPECT_EQ(Z_Construct_UClass_UTestDerived(), UTestDerived::StaticClass());
	EXPECT_EQ(FTestPayload::StaticStruct(), Z_Construct_UScriptStruct_FTestPayload());
	// Start-up made exactly the probe's default object.
	EXPECT_EQ(Observations.ProbeConstructions, 1);
}

TEST(Registration, StartupBuildsClassesPutsThemInPackagesAndMakesDefaultObjects)
{
	const FStartupObservations& Observations = FStartupObservations::Get();
	// These three fields start out as true, so a false must have been written by the step before
	// start-up; observations that were never taken fail here instead of passing by accident.
	EXPECT_FALSE(Observations.bDerivedConstructedBefore);
	EXPECT_FALSE(Observations.bDerivedHadDefaultObjectBefore);
	EXPECT_FALSE(Observations.bDerivedInPackageBefore);

	UClass* Derived = UTestDerived::StaticClass();
	EXPECT_TRUE(Derived->HasAnyClassFlags(CLASS_Constructed));
	EXPECT_TRUE(Derived->GetSuperClass()->HasAnyClassFlags(CLASS_Constructed));
	EXPECT_EQ(Derived->GetSuperClass(), UTestBase::StaticClass());
	ASSERT_NE(Derived->GetOuter(), nullptr);
	EXPECT_EQ(Derived->GetOuter()->GetName(), FString(TEXT("/Script/CoreUObjectTests")));
	// Passing false asks for an existing default object without creating one. With the default
	// argument the call could make the object itself and hide that start-up had not.
	UObject* Default = Derived->GetDefaultObject(false);
	ASSERT_NE(Default, nullptr);
	EXPECT_TRUE(Default->HasAllFlags(RF_ClassDefaultObject | RF_ArchetypeObject));
	// The name is the prefix Default__ followed by the registered class name, which has already
	// lost its U.
	EXPECT_EQ(Default->GetName(), FString(TEXT("Default__TestDerived")));
	EXPECT_NE(UTestBase::StaticClass()->GetDefaultObject(false), nullptr);
	EXPECT_EQ(UObject::StaticClass()->GetOuter()->GetName(), FString(TEXT("/Script/CoreUObject")));
}

TEST(Registration, NativeFunctionsAreBoundToTheirThunksByName)
{
	UClass* Base = UTestBase::StaticClass();
	// Fire1 is the odd one out: it is an implementable event, whose body comes from content, so it
	// has a UFunction but no native thunk.
	const struct
	{
		const TCHAR* Name;
		bool bNative;
	} Cases[] = {
		{ TEXT("OnOverlap"), true }, { TEXT("AddNumbers"), true }, { TEXT("MakePayload"), true },
		{ TEXT("OnExplode"), true }, { TEXT("Fire1"), false },
	};
	for (const auto& Case : Cases)
	{
		UFunction* Function = Base->FindFunctionByName(FName(Case.Name));
		ASSERT_NE(Function, nullptr) << Case.Name;
		EXPECT_EQ(Function->GetNativeFunc() != nullptr, Case.bNative) << Case.Name;
		// For Fire1 both sides have to be null; for the others this ties the pointer in the
		// UFunction to the entry in the class's lookup table.
		EXPECT_EQ(Function->GetNativeFunc(), Base->FindNativeFunction(FName(Case.Name))) << Case.Name;
		EXPECT_EQ(Function->GetOuter(), Base) << Case.Name;
	}
	// Five functions are declared, and Fire1 adds no entry, which leaves four.
	EXPECT_EQ(Base->NativeFunctionLookupTable.Num(), 4);
}

TEST(Registration, RegisteredNamesDropThePrefix)
{
	// Covers classes of this test module as well as the engine's own, since both go through the
	// same naming.
	const struct
	{
		UClass* Class;
		const TCHAR* Registered;
	} Cases[] = {
		{ UTestBase::StaticClass(), TEXT("TestBase") },
		{ UTestDamageInterface::StaticClass(), TEXT("TestDamageInterface") },
		{ UObject::StaticClass(), TEXT("Object") },
		{ UInterface::StaticClass(), TEXT("Interface") },
		{ UClass::StaticClass(), TEXT("Class") },
		{ UScriptStruct::StaticClass(), TEXT("ScriptStruct") },
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(Case.Class->GetName(), FString(Case.Registered));
		EXPECT_EQ(FindClassByName(Case.Registered), Case.Class) << Case.Registered;
	}
	EXPECT_EQ(FTestPayload::StaticStruct()->GetName(), FString(TEXT("TestPayload")));
	EXPECT_EQ(TBaseStructure<FVector>::Get()->GetName(), FString(TEXT("Vector")));
	// The reflected size must equal the C++ size, or code that copies the struct by its reflected
	// size would touch too few or too many bytes.
	EXPECT_EQ(TBaseStructure<FTransform>::Get()->GetPropertiesSize(), static_cast<int32>(sizeof(FTransform)));

	TArray<FClassRegistrationRecord> Records;
	GetClassRegistrationRecords(Records);
	bool bFound = false;
	for (const FClassRegistrationRecord& Record : Records)
	{
		// The registration record keeps the full C++ name, UTestBase, while the class object it
		// registers is called TestBase.
		if (Record.Name == FName(TEXT("UTestBase")))
		{
			bFound = true;
			EXPECT_EQ(Record.Info->Size, sizeof(UTestBase));
			EXPECT_NE(Record.Info->Crc, 0u);
			EXPECT_EQ(Record.Info->Register(), UTestBase::StaticClass());
			EXPECT_STREQ(Record.Info->ClassPackage(), TEXT("/Script/CoreUObjectTests"));
		}
	}
	// Without this the loop would pass silently when no record carries the name.
	EXPECT_TRUE(bFound);
}

TEST(Registration, BuilderRunTwiceBuildsNothingNew)
{
	UClass* Base = UTestBase::StaticClass();
	// Counts the object slots in use, so a single stray object made by the second run shows up as
	// a difference. Nothing else between here and the last check may create objects.
	const int32 ObjectsBefore = FUObjectArray::GetObjectArrayNumMinusAvailable();
	const int32 FunctionsBefore = Base->GetFunctionMap().Num();
	// A copy of the pointer list, so the later comparison proves that the same FProperty objects
	// are still there and were not replaced by equal ones.
	const TArray<FProperty*> PropertiesBefore = Base->GetOwnProperties();

	// The builder gets an empty variable in place of the getter's cached pointer, so it has to
	// come back with the existing class by itself.
	UClass* Again = nullptr;
	UECodeGen_Private::ConstructUClass(Again, *Base->ClassParams);
	EXPECT_EQ(Again, Base);
	EXPECT_EQ(Z_Construct_UClass_UTestBase(), Base);
	EXPECT_EQ(Base->GetFunctionMap().Num(), FunctionsBefore);
	EXPECT_TRUE(Base->GetOwnProperties() == PropertiesBefore);
	EXPECT_EQ(FUObjectArray::GetObjectArrayNumMinusAvailable(), ObjectsBefore);
}

TEST(Registration, RecordsAreInReverseDeclarationOrderAndClassesInDeclarationOrder)
{
	const UClass* Base = UTestBase::StaticClass();
	ASSERT_NE(Base->ClassParams, nullptr);
	// A property added to UTestBase belongs here at its declared position and in the record list
	// below at the mirrored one.
	const std::vector<std::string> Declared = { "Speed", "Health", "bWholeBool", "bFlagA", "bFlagB", "Tag", "Target", "SpawnClass",
		"Payload", "Payloads", "Targets", "Location", "WeakTarget" };
	EXPECT_EQ(PropertyNames(Base), Declared);

	// Records: reversed, each array followed by its element.
	const std::vector<std::string> Records = RecordNames(Base->ClassParams->PropertyArray, Base->ClassParams->NumProperties);
	// Thirteen properties give fifteen records, because Targets and Payloads each add an element
	// record under the same name.
	const std::vector<std::string> Expected = { "WeakTarget", "Location", "Targets", "Targets", "Payloads", "Payloads", "Payload",
		"SpawnClass", "Target", "Tag", "bFlagB", "bFlagA", "bWholeBool", "Health", "Speed" };
	EXPECT_EQ(Records, Expected);

	const UFunction* Overlap = Base->FindFunctionByName(TEXT("OnOverlap"));
	EXPECT_EQ(PropertyNames(Overlap),
		(std::vector<std::string>{ "OverlappedComp", "OtherActor", "OtherComp", "OtherBodyIndex", "bFromSweep", "SweepResult" }));
	// Parameters follow the same rule as class properties: the records run backwards and the built
	// function has them in declaration order again.
	EXPECT_EQ(RecordNames(Overlap->FunctionParams->PropertyArray, Overlap->FunctionParams->NumProperties),
		(std::vector<std::string>{ "SweepResult", "bFromSweep", "OtherBodyIndex", "OtherComp", "OtherActor", "OverlappedComp" }));
	EXPECT_EQ(PropertyNames(FTestPayload::StaticStruct()), (std::vector<std::string>{ "Count", "Label", "Values", "Ref" }));
}

TEST(Registration, FunctionLinksAreAlphabetical)
{
	const UECodeGen_Private::FClassParams* Params = UTestBase::StaticClass()->ClassParams;
	std::vector<std::string> Links;
	for (int32 Index = 0; Index < Params->NumFunctions; ++Index)
	{
		Links.push_back(Params->FunctionLinkArray[Index].FuncNameUTF8);
	}
	// OnOverlap is declared first but is linked last, so the order comes from the names and not
	// from the header.
	EXPECT_EQ(Links, (std::vector<std::string>{ "AddNumbers", "Fire1", "MakePayload", "OnExplode", "OnOverlap" }));
}

TEST(Registration, EveryRecordCarriesExactlyThePublicTransientNativeFlags)
{
	// The list mixes structs, classes and, from the loop below, their functions, since all of them
	// are UStructs that own properties.
	std::vector<const UStruct*> Structs = { FTestPayload::StaticStruct(), TBaseStructure<FVector>::Get() };
	for (UClass* Class : { UTestBase::StaticClass(), UTestDerived::StaticClass(), UTestComponent::StaticClass(), UTestDamageable::StaticClass() })
	{
		Structs.push_back(Class);
		for (const auto& Pair : Class->GetFunctionMap())
		{
			Structs.push_back(Pair.Value);
			// Has to stop the test, because the next line reads through the pointer.
			ASSERT_NE(Pair.Value->FunctionParams, nullptr);
			EXPECT_EQ(Pair.Value->FunctionParams->ObjectFlags, RecordObjectFlags) << *Pair.Value->GetName();
			EXPECT_EQ(Pair.Value->GetFlags(), RecordObjectFlags) << *Pair.Value->GetName();
		}
	}
	int32 Checked = 0;
	for (const UStruct* Struct : Structs)
	{
		for (const FProperty* Property : Struct->GetOwnProperties())
		{
			EXPECT_EQ(Property->GetObjectFlags(), RecordObjectFlags) << *Property->GetName();
			ASSERT_NE(Property->GetParams(), nullptr);
			EXPECT_EQ(Property->GetParams()->ObjectFlags, RecordObjectFlags) << *Property->GetName();
			if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
			{
				// The element of an array is reached through Inner and is not among the own
				// properties, so it needs a check of its own.
				EXPECT_EQ(Array->Inner->GetObjectFlags(), RecordObjectFlags) << *Property->GetName();
			}
			++Checked;
		}
	}
	// Guards against empty property lists, with which the loop would check nothing. FTestPayload
	// has 4 properties, UTestBase 13, UTestDerived and UTestComponent 2 each and UTestDamageable
	// 1, which makes 22 before any vector component or function parameter is counted.
	EXPECT_GT(Checked, 20);
	EXPECT_EQ(FTestPayload::StaticStruct()->StructParams->ObjectFlags, RecordObjectFlags);
	EXPECT_EQ(FTestPayload::StaticStruct()->GetFlags(), RecordObjectFlags);
	EXPECT_EQ(FTestPayload::StaticStruct()->StructFlags, STRUCT_Native);
}

TEST(Registration, ClassFlagsCombineGetterRecordAndInheritedFlags)
{
	const UClass* Interface = UTestDamageInterface::StaticClass();
	EXPECT_EQ(UTestDamageInterface::StaticClassFlags, CLASS_Intrinsic | CLASS_Interface | CLASS_Abstract);
	// The class carries the getter's three flags together with CLASS_Native from its record and
	// CLASS_Constructed, which is set once the class has been built.
	EXPECT_TRUE(Interface->HasAllClassFlags(CLASS_Intrinsic | CLASS_Interface | CLASS_Abstract | CLASS_Native | CLASS_Constructed));
	EXPECT_EQ(Interface->ClassParams->ClassFlags & CLASS_Native, static_cast<uint32>(CLASS_Native));
	EXPECT_EQ(Interface->ClassConfigName, FName(TEXT("Engine")));
	// The two flags masked out are not part of the record; whatever remains must equal it exactly.
	EXPECT_EQ(UTestBase::StaticClass()->ClassFlags & ~(CLASS_Intrinsic | CLASS_Constructed),
		EClassFlags(UTestBase::StaticClass()->ClassParams->ClassFlags));
	EXPECT_TRUE(UTestAbstract::StaticClass()->HasAnyClassFlags(CLASS_Abstract));

	const UPackage* Package = static_cast<const UPackage*>(UTestBase::StaticClass()->GetOuter());
	EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
	ASSERT_NE(Package->PackageParams, nullptr);
	EXPECT_STREQ(Package->PackageParams->NameUTF8, "/Script/CoreUObjectTests");
	EXPECT_EQ(Package->BodyCRC, Package->PackageParams->BodyCRC);
}

TEST(Registration, VTableHelperConstructorCallerMakesNoObject)
{
	FVTableHelper Helper;
	// The caller must give back null for a test class and for UObject alike, so no object comes
	// out of the helper constructor.
	EXPECT_EQ(UTestBase::StaticClass()->ClassVTableHelperCtorCaller(Helper), nullptr);
	EXPECT_EQ(UObject::StaticClass()->ClassVTableHelperCtorCaller(Helper), nullptr);
}
