// The shape of the generated members: thunks, raisers, interfaces, constructors, structs and the
// module file.
#include "CodeWriters.h"
#include "HeaderToolSandbox.h"
#include "StringUtils.h"

#include <gtest/gtest.h>

namespace
{
// Pins down the text the header tool generates by searching it for exact snippets, tabs and line
// breaks included. Most tests build a header, often with Actor, run it through a sandbox and fetch
// the generated files by name from the result. The tests on core types instead read files found
// under the sandbox's Generated folder, so they need no run of their own. Googletest creates a new
// fixture object per test, so no sandbox state passes from one test to the next. The include path
// test calls its helper directly.
class GeneratedCode : public testing::Test
{
protected:
	FModuleRun Run(const std::string& Stem, const std::string& Text) { return Sandbox.RunGame(Stem, Text); }
	FEngineSandbox Sandbox;
};

std::string Actor(const std::string& Stem, const std::string& Head, const std::string& Body)
{
	return "#pragma once\n#include \"GameFramework/Actor.h\"\n#include \"" + Stem + ".generated.h\"\n\nUCLASS()\n" + Head + "\n{\n\tGENERATED_BODY()\n" + Body +
		"};\n";
}

TEST_F(GeneratedCode, ExecThunkReadsEveryParameterInOrderAndCallsTheNative)
{
	// Two functions cover both thunk endings: one returns void, the other a float.
	const FModuleRun Result = Run("Hazard", Actor("Hazard", "class GAME_API AHazard : public AActor",
		"public:\n\tUFUNCTION()\n\tvoid OnCollisionOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, "
		"int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);\n"
		"\tUFUNCTION(BlueprintCallable)\n\tfloat Scale(float Value, FName Tag, TSubclassOf<AActor> Kind, const TArray<FVector>& Points);\n"));
	const std::string& Source = Result.FindFile("Hazard.gen.cpp")->Content;
	// The reads must follow declaration order, because each macro takes the next argument from the
	// script stack, and P_FINISH has to come after the last of them. The const reference is read
	// with a _REF macro and gets the Z_Param_Out_ prefix, although it is an input. With no result
	// to store, the thunk casts Z_Param__Result to void to avoid an unused parameter warning.
	EXPECT_NE(Source.find("DEFINE_FUNCTION(AHazard::execOnCollisionOverlap)\n{\n"
						  "\tP_GET_OBJECT(UPrimitiveComponent, Z_Param_OverlappedComp);\n"
						  "\tP_GET_OBJECT(AActor, Z_Param_OtherActor);\n"
						  "\tP_GET_OBJECT(UPrimitiveComponent, Z_Param_OtherComp);\n"
						  "\tP_GET_PROPERTY(FIntProperty, Z_Param_OtherBodyIndex);\n"
						  "\tP_GET_UBOOL(Z_Param_bFromSweep);\n"
						  "\tP_GET_STRUCT_REF(FHitResult, Z_Param_Out_SweepResult);\n"
						  "\t(void)Z_Param__Result;\n"
						  "\tP_FINISH;\n\tP_NATIVE_BEGIN;\n"
						  "\tP_THIS->OnCollisionOverlap(Z_Param_OverlappedComp, Z_Param_OtherActor, Z_Param_OtherComp, Z_Param_OtherBodyIndex, "
						  "Z_Param_bFromSweep, Z_Param_Out_SweepResult);\n"
						  "\tP_NATIVE_END;\n}\n"),
		std::string::npos)
		<< Source;
	// The result is written through Z_Param__Result, so the void cast is gone and P_FINISH
	// directly follows the last read. TSubclassOf<AActor> is read as a plain UClass object.
	EXPECT_NE(Source.find("\tP_GET_PROPERTY(FFloatProperty, Z_Param_Value);\n"
						  "\tP_GET_PROPERTY(FNameProperty, Z_Param_Tag);\n"
						  "\tP_GET_OBJECT(UClass, Z_Param_Kind);\n"
						  "\tP_GET_TARRAY_REF(FVector, Z_Param_Out_Points);\n"
						  "\tP_FINISH;\n\tP_NATIVE_BEGIN;\n"
						  "\t*(float*)Z_Param__Result = P_THIS->Scale(Z_Param_Value, Z_Param_Tag, Z_Param_Kind, Z_Param_Out_Points);\n"),
		std::string::npos)
		<< Source;
	// The parameter block: value types in declaration order, then the result.
	EXPECT_NE(Source.find("struct Hazard_eventOnCollisionOverlap_Parms\n{\n\tUPrimitiveComponent* OverlappedComp;\n\tAActor* OtherActor;\n"
						  "\tUPrimitiveComponent* OtherComp;\n\tint32 OtherBodyIndex;\n\tbool bFromSweep;\n\tFHitResult SweepResult;\n};"),
		std::string::npos);
	// References become values here: const TArray<FVector>& Points is stored as TArray<FVector>,
	// so the block owns its contents.
	EXPECT_NE(Source.find("struct Hazard_eventScale_Parms\n{\n\tfloat Value;\n\tFName Tag;\n\tTSubclassOf<AActor> Kind;\n\tTArray<FVector> Points;\n"
						  "\tfloat ReturnValue;\n};"),
		std::string::npos);
	EXPECT_NE(Source.find("sizeof(Hazard_eventOnCollisionOverlap_Parms), PropPointers, UE_ARRAY_COUNT(PropPointers), 0, 0 };"), std::string::npos);
	// A bool is set through a function that knows the block type, as the same scheme has to work
	// for bitfields, which have no address or offset.
	EXPECT_NE(Source.find("static void NewProp_bFromSweep_SetBit(void* Obj) { ((Hazard_eventOnCollisionOverlap_Parms*)Obj)->bFromSweep = 1; }"),
		std::string::npos);
	// The true after the size goes with a real bool; the uint32 bitfield in the struct test
	// expects false in this place.
	EXPECT_NE(Source.find("sizeof(bool), true, sizeof(Hazard_eventOnCollisionOverlap_Parms), &NewProp_bFromSweep_SetBit };"), std::string::npos);
}

TEST_F(GeneratedCode, EventsAreRaisedByNameAndNativeEventsReachTheirDefaultBody)
{
	// OnExplode has a native default body and no parameters, while Pick has no native body but
	// takes a value, a reference and returns a result.
	const FModuleRun Result = Run("Bullet", Actor("Bullet", "class GAME_API ABullet : public AActor",
		"protected:\n\tUFUNCTION(BlueprintNativeEvent)\n\tvoid OnExplode();\n"
		"public:\n\tUFUNCTION(BlueprintImplementableEvent)\n\tint32 Pick(float Weight, int32& Count) const;\n"));
	const std::string& Source = Result.FindFile("Bullet.gen.cpp")->Content;
	// Without parameters there is no block to fill, so the raiser passes nullptr.
	EXPECT_NE(Source.find("void ABullet::OnExplode()\n{\n\tProcessEvent(FindFunctionChecked(NAME_ABullet_OnExplode), nullptr);\n}\n"), std::string::npos)
		<< Source;
	// The thunk has to call the _Implementation function. Calling OnExplode would raise the event
	// again and come straight back to this thunk.
	EXPECT_NE(Source.find("DEFINE_FUNCTION(ABullet::execOnExplode)\n{\n\t(void)Z_Param__Result;\n\tP_FINISH;\n\tP_NATIVE_BEGIN;\n"
						  "\tP_THIS->OnExplode_Implementation();\n\tP_NATIVE_END;\n}\n"),
		std::string::npos);
	// The braces zero the block, so Pick returns 0 if nothing writes ReturnValue. Count is copied
	// in before the call and back out after it because it is a non-const reference; Weight is only
	// copied in. The const_cast is needed because Pick is const and ProcessEvent is not.
	EXPECT_NE(Source.find("int32 ABullet::Pick(float Weight, int32& Count) const\n{\n"
						  "\tBullet_eventPick_Parms Parms{};\n"
						  "\tParms.Weight = Weight;\n"
						  "\tParms.Count = Count;\n"
						  "\tconst_cast<ABullet*>(this)->ProcessEvent(const_cast<ABullet*>(this)->FindFunctionChecked(NAME_ABullet_Pick), &Parms);\n"
						  "\tCount = Parms.Count;\n"
						  "\treturn Parms.ReturnValue;\n}\n"),
		std::string::npos)
		<< Source;
	// No function record for an event carries a parameter block when it has no parameters.
	EXPECT_NE(Source.find("\"OnExplode\", RF_Public|RF_Transient|RF_MarkAsNative, nullptr, (EFunctionFlags)(FUNC_Native|FUNC_Event|FUNC_Protected|"
						  "FUNC_BlueprintEvent), 0, nullptr, 0, 0, 0 };"),
		std::string::npos);
	// An implementable event has no C++ body to call, so not even a mention of a thunk may appear.
	EXPECT_EQ(Source.find("execPick"), std::string::npos);
}

TEST_F(GeneratedCode, HandWrittenImplementationDeclarationIsNotRepeated)
{
	// The class declares OnExplode_Implementation itself. A second declaration from the generated
	// body macro would not compile, since a member function cannot be declared twice in a class.
	const FModuleRun Result = Run("Bullet", Actor("Bullet", "class GAME_API ABullet : public AActor",
		"protected:\n\tUFUNCTION(BlueprintNativeEvent)\n\tvoid OnExplode();\n\tvirtual void OnExplode_Implementation();\n"));
	EXPECT_EQ(Result.FindFile("Bullet.generated.h")->Content.find("OnExplode_Implementation"), std::string::npos);
	// Only the declaration is left out; the thunk still calls the function.
	EXPECT_NE(Result.FindFile("Bullet.gen.cpp")->Content.find("P_THIS->OnExplode_Implementation();"), std::string::npos);
}

// Pairs the constructors a class declares with what the tool should generate for it.
struct FConstructorCase
{
	const char* Body;
	bool bGeneratesInitializerConstructor;
	// The text expected after the placement new: "AMode(X)" passes the initializer on, "AMode"
	// runs the default constructor.
	const char* Construction;
};

class ConstructorTest : public testing::TestWithParam<FConstructorCase>
{
protected:
	FEngineSandbox Sandbox;
};

TEST_P(ConstructorTest, InternalConstructorRunsTheConstructorTheClassHas)
{
	const FConstructorCase& Case = GetParam();
	const FModuleRun Result = Sandbox.RunGame("Mode", Actor("Mode", "class GAME_API AMode : public AGameModeBase", Case.Body));
	const std::string& Header = Result.FindFile("Mode.generated.h")->Content;
	const std::string& Source = Result.FindFile("Mode.gen.cpp")->Content;
	// The default argument lets this constructor serve as the default constructor as well.
	const std::string Generated = "AMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) : Super(ObjectInitializer) {}";
	// Comparing two booleans checks both directions: the constructor must be present when the
	// class declares none and absent otherwise.
	EXPECT_EQ(Header.find(Generated) != std::string::npos, Case.bGeneratesInitializerConstructor);
	// The object is built in memory that already exists, so the generated code first checks that
	// the initializer has an object.
	EXPECT_NE(Source.find(std::string("void AMode::__DefaultConstructor(const FObjectInitializer& X)\n{\n\tif (X.GetObj())\n\t{\n\t\tnew ((EInternal*)X.GetObj()) ") +
				  Case.Construction + ";\n\t}\n}\n"),
		std::string::npos)
		<< Source;
	// The hot reload helper constructor is expected in every row, whichever constructors the class
	// declares itself.
	EXPECT_NE(Header.find("static UObject* __VTableCtorCaller(FVTableHelper&) { return nullptr; }"), std::string::npos);
	EXPECT_NE(Header.find("AMode(FVTableHelper& Helper);"), std::string::npos);
	EXPECT_NE(Source.find("AMode::AMode(FVTableHelper& Helper) : Super(Helper) {}"), std::string::npos);
}

// The rows are no constructor, a default one, one taking the initializer, and a defaulted one
// beside an int32 overload. The last shows that "= default" counts as declared and that an
// unrelated overload does not change the choice.
INSTANTIATE_TEST_SUITE_P(Declared, ConstructorTest,
	testing::Values(FConstructorCase{"", true, "AMode(X)"}, FConstructorCase{"public:\n\tAMode();\n", false, "AMode"},
		FConstructorCase{"public:\n\tAMode(const FObjectInitializer& ObjectInitializer);\n", false, "AMode(X)"},
		FConstructorCase{"public:\n\tAMode() = default;\n\texplicit AMode(int32 Unused);\n", false, "AMode"}));

TEST_F(GeneratedCode, InterfaceSidesAndImplementers)
{
	// Both headers go into one run, so that ATarget's base IDamageInterface can be resolved to the
	// interface declared in the other file.
	const FModuleRun Result = Sandbox.RunGame({
		{"Source/Game/DamageInterface.h", R"(#pragma once
#include "UObject/Interface.h"
#include "DamageInterface.generated.h"

UINTERFACE(MinimalAPI)
class UDamageInterface : public UInterface
{
	GENERATED_BODY()
};

class GAME_API IDamageInterface
{
	GENERATED_BODY()
public:
	virtual void HandleDamage(int32 Damage, FName SourceProfile) = 0;
	virtual int32 GetHealth() = 0;
};
)"},
		{"Source/Game/Target.h", Actor("Target", "class GAME_API ATarget : public APawn, public IDamageInterface",
									 "public:\n\tvoid HandleDamage(int32 Damage, FName SourceProfile) override;\n\tint32 GetHealth() override;\n")},
	});
	const std::string& InterfaceHeader = Result.FindFile("DamageInterface.generated.h")->Content;
	EXPECT_NE(InterfaceHeader.find("#define Source_Game_DamageInterface_h_13_GENERATED_BODY \\\n"
								   "protected: \\\n\tvirtual ~IDamageInterface() {} \\\n"
								   "public: \\\n\ttypedef UDamageInterface UClassType; \\\n\ttypedef IDamageInterface ThisClass; \\\n"
								   "\tvirtual UObject* _getUObject() const { checkf(0, TEXT(\"Missing required implementation.\")); return nullptr; } \\\n"
								   "private:\n"),
		std::string::npos)
		<< InterfaceHeader;
	// UDamageInterface is marked abstract and an interface although its markup only says
	// MinimalAPI.
	EXPECT_NE(InterfaceHeader.find("DECLARE_CLASS(UDamageInterface, UInterface, COMPILED_IN_FLAGS(0 | CLASS_Abstract | CLASS_Interface)"), std::string::npos);
	const std::string& InterfaceSource = Result.FindFile("DamageInterface.gen.cpp")->Content;
	EXPECT_NE(InterfaceSource.find("{ TCppClassTypeTraits<IDamageInterface>::IsAbstract };"), std::string::npos);
	EXPECT_NE(InterfaceSource.find("new ((EInternal*)X.GetObj()) UDamageInterface(X);"), std::string::npos);

	const std::string& TargetHeader = Result.FindFile("Target.generated.h")->Content;
	// Replaces the interface's version, which fails with a check. The const_cast is needed because
	// the query is const but returns a mutable object.
	EXPECT_NE(TargetHeader.find("virtual UObject* _getUObject() const override { return const_cast<ATarget*>(this); }"), std::string::npos);
	const std::string& TargetSource = Result.FindFile("Target.gen.cpp")->Content;
	// The offset leads from an ATarget to its IDamageInterface part, which is not at the start of
	// the object because APawn comes first.
	EXPECT_NE(TargetSource.find("{ Z_Construct_UClass_UDamageInterface_NoRegister, (int32)VTABLE_OFFSET(ATarget, IDamageInterface), false },"),
		std::string::npos);
	EXPECT_NE(TargetSource.find("\tInterfaceParams, UE_ARRAY_COUNT(InterfaceParams),\n"), std::string::npos);
	EXPECT_NE(TargetSource.find("{ TCppClassTypeTraits<ATarget>::IsAbstract };"), std::string::npos);

	// A subclass of an implementer lists no interface of its own and adds no object query.
	FEngineSandbox Other;
	// APlain derives directly from AActor and names no interface.
	const FModuleRun Plain = Other.RunGame("Plain", Actor("Plain", "class GAME_API APlain : public AActor", ""));
	EXPECT_EQ(Plain.FindFile("Plain.generated.h")->Content.find("_getUObject"), std::string::npos);
	// An empty list is written as nullptr and 0, since C++ has no arrays of size zero.
	EXPECT_NE(Plain.FindFile("Plain.gen.cpp")->Content.find("\t&StaticCppClassTypeInfo,\n\tnullptr, 0,\n};"), std::string::npos);
}

TEST_F(GeneratedCode, StructBodyGetterAndRecord)
{
	// FShipInput has a plain member and a bitfield; FWideInput adds a base struct and no members
	// of its own.
	const FModuleRun Result = Run("Input", R"(#pragma once
#include "UObject/NoExportTypes.h"
#include "Input.generated.h"

USTRUCT(BlueprintType)
struct FShipInput
{
	GENERATED_BODY()
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	FVector2D MovementInput;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	uint32 bFire1 : 1;
};

USTRUCT()
struct FWideInput : public FShipInput
{
	GENERATED_BODY()
};
)");
	const std::string& Header = Result.FindFile("Input.generated.h")->Content;
	EXPECT_NE(Header.find("#define Source_Game_Input_h_8_GENERATED_BODY \\\n\tfriend struct Z_Construct_UScriptStruct_FShipInput_Statics; \\\n"
						  "\tstatic class UScriptStruct* StaticStruct();\n"),
		std::string::npos)
		<< Header;
	EXPECT_NE(Header.find("\ttypedef FShipInput Super; \\\n"), std::string::npos);
	const std::string& Source = Result.FindFile("Input.gen.cpp")->Content;
	EXPECT_NE(Source.find("Singleton = GetStaticStruct(Z_Construct_UScriptStruct_FShipInput, Z_Construct_UPackage__Script_Game(), TEXT(\"ShipInput\"), "
						  "sizeof(FShipInput), "),
		std::string::npos);
	// The second entry is the base struct's construct function, nullptr here because FShipInput
	// has no base. The record's name drops the F prefix.
	EXPECT_NE(Source.find("ReturnStructParams = { (UObject* (*)())Z_Construct_UPackage__Script_Game, nullptr, &NewStructOps, \"ShipInput\", "
						  "RF_Public|RF_Transient|RF_MarkAsNative, STRUCT_Native, sizeof(FShipInput), alignof(FShipInput), PropPointers, "
						  "UE_ARRAY_COUNT(PropPointers) };"),
		std::string::npos)
		<< Source;
	// With a base, the second entry names FShipInput's construct function. Only a struct's own
	// properties are listed, so FWideInput ends with nullptr and 0 despite the two it inherits.
	EXPECT_NE(Source.find("ReturnStructParams = { (UObject* (*)())Z_Construct_UPackage__Script_Game, Z_Construct_UScriptStruct_FShipInput, &NewStructOps, "
						  "\"WideInput\", RF_Public|RF_Transient|RF_MarkAsNative, STRUCT_Native, sizeof(FWideInput), alignof(FWideInput), nullptr, 0 };"),
		std::string::npos);
	// The size is that of the declared uint32, not of the single bit, and false marks it as not a
	// real bool.
	EXPECT_NE(Source.find("sizeof(uint32), false, sizeof(FShipInput), &NewProp_bFire1_SetBit };"), std::string::npos);
	EXPECT_NE(Source.find("static void* NewStructOps() { return (UScriptStruct::ICppStructOps*)new UScriptStruct::TCppStructOps<FShipInput>(); }"),
		std::string::npos);
	// A header with structs only queues them without any class.
	EXPECT_EQ(Source.find("TClassCompiledInDefer"), std::string::npos);
}

TEST_F(GeneratedCode, NoExportMirrorsRegisterTheCoreTypes)
{
	// Read from the sandbox's engine output, which must exist before this test starts.
	const std::string& Source = Sandbox.Read(Sandbox.Path("Generated/CoreUObject/NoExportTypes.gen.cpp"));
	EXPECT_NE(Source.find("UScriptStruct* TBaseStructure<FVector>::Get()\n{"), std::string::npos) << Source;
	// These types register through TBaseStructure<FVector>::Get where an ordinary struct would use
	// its own StaticStruct.
	EXPECT_NE(Source.find("static FCompiledInDeferStruct Z_CompiledInDeferStruct_UScriptStruct_FVector(TBaseStructure<FVector>::Get, "
						  "TEXT(\"/Script/CoreUObject\"), TEXT(\"Vector\"), false, nullptr, nullptr);"),
		std::string::npos);
	// The offset is taken from FVector itself, and checking its last component shows that the list
	// of members runs to the end.
	EXPECT_NE(Source.find(", 1, nullptr, STRUCT_OFFSET(FVector, Z) };"), std::string::npos);
	EXPECT_NE(Source.find(", 1, nullptr, STRUCT_OFFSET(FVector2D, Y) };"), std::string::npos);
	const std::string& Header = Sandbox.Read(Sandbox.Path("Generated/CoreUObject/NoExportTypes.generated.h"));
	// The trailing backslash matches only a macro definition; no body macro may be defined for
	// these types.
	EXPECT_EQ(Header.find("GENERATED_BODY \\"), std::string::npos);
}

TEST_F(GeneratedCode, RootClassPassesTheHelperToItsNativeBase)
{
	const std::string& Source = Sandbox.Read(Sandbox.Path("Generated/CoreUObject/Object.gen.cpp"));
	// UObject must name UObjectBase here. Its DECLARE_CLASS gives UObject as its own super class,
	// so Super(Helper) would make the constructor delegate to itself.
	EXPECT_NE(Source.find("UObject::UObject(FVTableHelper& Helper) : UObjectBase(Helper) {}"), std::string::npos) << Source;
	// The package is the only dependency, as there is no reflected parent class to construct
	// first.
	EXPECT_NE(Source.find("Z_Construct_UClass_UObject_Statics::DependentSingletons[])() = {\n\t(UObject* (*)())Z_Construct_UPackage__Script_CoreUObject,\n};"),
		std::string::npos);
	const std::string& Header = Sandbox.Read(Sandbox.Path("Generated/CoreUObject/Object.generated.h"));
	EXPECT_NE(Header.find("DECLARE_CLASS(UObject, UObject, COMPILED_IN_FLAGS(0), CASTCLASS_None, TEXT(\"/Script/CoreUObject\"), COREUOBJECT_API)"),
		std::string::npos);
}

TEST_F(GeneratedCode, GeneratedHeaderNamesItsFileAndBodyLines)
{
	const FModuleRun Result = Sandbox.RunGame({{"Source/Game/Sub/Spawner.h",
		"#pragma once\n#include \"GameFramework/Actor.h\"\n#include \"Spawner.generated.h\"\n\nUCLASS()\nclass GAME_API ASpawner : public AActor\n{\n\n\n"
		"\tGENERATED_BODY()\n};\n"}});
	const std::string& Header = Result.FindFile("Spawner.generated.h")->Content;
	// The #undef comes first because a source file can include several generated headers, each
	// setting its own id.
	EXPECT_NE(Header.find("#undef CURRENT_FILE_ID\n#define CURRENT_FILE_ID Source_Game_Sub_Spawner_h\n"), std::string::npos);
	EXPECT_NE(Header.find("#define Source_Game_Sub_Spawner_h_10_GENERATED_BODY \\\n"), std::string::npos);
	// The guard keeps a GAME_API that the build has already defined and supplies an empty one
	// otherwise.
	EXPECT_NE(Header.find("#ifndef GAME_API\n#define GAME_API\n#endif\n"), std::string::npos);
	EXPECT_NE(Result.FindFile("Spawner.gen.cpp")->Content.find("#include \"Sub/Spawner.h\"\n#include \"UObject/GeneratedCppIncludes.h\"\n"),
		std::string::npos);
}

TEST(IncludePaths, FromTheModuleRoot)
{
	// Everything up to and including Public or Classes is cut. Without such a folder the cut falls
	// after the module's folder: Source/OrbitRunner/AI/ShiftEnemyAI.h keeps AI/, and
	// Tests/CoreUObject/TestClasses.h keeps only the file name.
	EXPECT_EQ(IncludePathFor("Engine/Source/Engine/Public/GameFramework/Actor.h"), "GameFramework/Actor.h");
	EXPECT_EQ(IncludePathFor("Engine/Source/Engine/Classes/Components/BoxComponent.h"), "Components/BoxComponent.h");
	EXPECT_EQ(IncludePathFor("Engine/Source/Foo/Public/Bar.h"), "Bar.h");
	EXPECT_EQ(IncludePathFor("Source/OrbitRunner/BaseBullet.h"), "BaseBullet.h");
	EXPECT_EQ(IncludePathFor("Source/OrbitRunner/AI/ShiftEnemyAI.h"), "AI/ShiftEnemyAI.h");
	EXPECT_EQ(IncludePathFor("Tests/CoreUObject/TestClasses.h"), "TestClasses.h");
}

TEST_F(GeneratedCode, ModuleFileBuildsThePackageAndLinksEveryHeader)
{
	const FModuleRun Result = Sandbox.RunGame({
		{"Source/Game/A.h", Actor("A", "class GAME_API AA : public AActor", "")},
		{"Source/Game/B.h", Actor("B", "class GAME_API AB : public AActor", "")},
	});
	const std::string& Source = Result.FindFile("Game.init.gen.cpp")->Content;
	EXPECT_NE(Source.find("UPackage* Z_Construct_UPackage__Script_Game()\n{"), std::string::npos);
	// The expected checksums come from the same helpers applied to this run's headers, so this
	// checks which values are written and in what order, body before declarations, but not the
	// checksum algorithm.
	EXPECT_NE(Source.find("PackageParams = { \"/Script/Game\", PKG_CompiledIn, " + std::string(HexU32(PackageBodyCrc(Result.Headers))) + ", " +
						  HexU32(PackageDeclarationsCrc(Result.Headers)) + ", nullptr, 0 };"),
		std::string::npos)
		<< Source;
	// The names come from the files A and B, not from the classes AA and AB. The calls give the
	// linker a reference into each generated source file, so that its static registration objects
	// are not dropped.
	EXPECT_NE(Source.find("void EmptyLinkFunctionForGeneratedCodeGame()\n{\n\tEmptyLinkFunctionForGeneratedCodeA();\n\tEmptyLinkFunctionForGeneratedCodeB();\n}"),
		std::string::npos);
	EXPECT_NE(Result.FindFile("A.gen.cpp")->Content.find("void EmptyLinkFunctionForGeneratedCodeA() {}"), std::string::npos);
}
} // namespace
