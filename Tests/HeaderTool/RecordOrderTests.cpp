// The orders the engine relies on: property records reversed, function links alphabetical,
// native tables in declaration order, event names alphabetical, and the static registration
// sequence of a generated source.
#include "HeaderToolSandbox.h"

#include <gtest/gtest.h>

namespace
{
// The functions are declared as Shoot, OnCollisionOverlap, Fire2, OnDeath, Fire1, GetCurrentInput,
// so declaration order, its reverse and alphabetical order all differ, and a table's contents show
// which one was used. RawMovementInput has no UPROPERTY and so must not turn up among the records
// of FShipInput.
const char* const ShipHeader = R"(#pragma once
#include "GameFramework/Actor.h"
#include "Ship.generated.h"

USTRUCT(BlueprintType)
struct FShipInput
{
	GENERATED_BODY()
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	FVector2D MovementInput;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	uint32 bFire1 : 1;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	uint32 bFire2 : 1;
	FVector2D RawMovementInput;
};

UCLASS()
class GAME_API AShip : public APawn
{
	GENERATED_BODY()
public:
	UFUNCTION(BlueprintNativeEvent)
	void Shoot();
	UFUNCTION()
	void OnCollisionOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
	UFUNCTION(BlueprintImplementableEvent)
	void Fire2();
	UFUNCTION(BlueprintNativeEvent)
	void OnDeath();
	UFUNCTION(BlueprintImplementableEvent)
	void Fire1();
	UFUNCTION(BlueprintCallable)
	const FShipInput& GetCurrentInput();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Speed = 1.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<TSubclassOf<AShip>> ActorList;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 Health = 10;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UPaperSpriteComponent* Sprite;
};
)";

// Shares one run of the tool over ShipHeader between the tests below. They read the generated text
// and change nothing, so they can run in any order or alone.
class RecordOrder : public testing::Test
{
protected:
	// GoogleTest calls this once before the first test of the suite, so the tool is not run again
	// for each test.
	static void SetUpTestSuite()
	{
		Sandbox = new FEngineSandbox;
		Run = new FModuleRun(Sandbox->RunGame("Ship", ShipHeader));
		// A borrowed pointer into the run's result: it is usable until TearDownTestSuite deletes
		// Run, and it is never deleted itself. Ship.gen.cpp must be among the run's files, as the
		// result of FindFile is used directly.
		Source = &Run->FindFile("Ship.gen.cpp")->Content;
	}
	static void TearDownTestSuite()
	{
		// Released in the reverse of the order of creation, the run before the sandbox that made
		// it.
		delete Run;
		delete Sandbox;
	}
	static FEngineSandbox* Sandbox;
	static FModuleRun* Run;
	static const std::string* Source;
};
FEngineSandbox* RecordOrder::Sandbox = nullptr;
FModuleRun* RecordOrder::Run = nullptr;
const std::string* RecordOrder::Source = nullptr;

// Positions of the lines in Text, in the order given; -1 for a missing one.
std::vector<long> Positions(const std::string& Text, const std::vector<std::string>& Lines)
{
	// Every search starts at the beginning of Text, so the first occurrence counts. In "b a b" the
	// lines "a", "b" give 2 and 0, which is not increasing even though a "b" also follows the "a".
	std::vector<long> Result;
	for (const std::string& Line : Lines)
	{
		const std::size_t At = Text.find(Line);
		Result.push_back(At == std::string::npos ? -1 : static_cast<long>(At));
	}
	return Result;
}

// Demands that every line was found and that the positions strictly rise: {5, 9, 12} passes, {5,
// 5} does not, and an empty list passes.
bool Increasing(const std::vector<long>& Values)
{
	for (std::size_t I = 0; I < Values.size(); ++I)
	{
		// The sign has to be tested for itself, since {-1, 4} rises although its first line is
		// missing. Testing I > 0 first keeps Values[I - 1] from being read at index 0.
		if (Values[I] < 0 || (I > 0 && Values[I] <= Values[I - 1]))
		{
			return false;
		}
	}
	return true;
}

TEST_F(RecordOrder, ClassPropertiesAreReversedWithEachArrayFollowedByItsElement)
{
	// Speed, ActorList, Health, Sprite come out backwards, but an array and its element move as a
	// pair: ActorList_Inner stays behind ActorList instead of being reversed to stand before it.
	EXPECT_EQ(PropPointerRecords(*Source, "Z_Construct_UClass_AShip_Statics"),
		(std::vector<std::string>{"NewProp_Sprite", "NewProp_Health", "NewProp_ActorList", "NewProp_ActorList_Inner", "NewProp_Speed"}));
}

TEST_F(RecordOrder, StructMembersAndParametersAreReversed)
{
	// Bit fields take their place in the reversal like other members.
	EXPECT_EQ(PropPointerRecords(*Source, "Z_Construct_UScriptStruct_FShipInput_Statics"),
		(std::vector<std::string>{"NewProp_bFire2", "NewProp_bFire1", "NewProp_MovementInput"}));
	EXPECT_EQ(PropPointerRecords(*Source, "Z_Construct_UFunction_AShip_OnCollisionOverlap_Statics"),
		(std::vector<std::string>{"NewProp_SweepResult", "NewProp_bFromSweep", "NewProp_OtherBodyIndex", "NewProp_OtherComp", "NewProp_OtherActor",
			"NewProp_OverlappedComp"}));
	// With no parameters, the return value is the single record.
	EXPECT_EQ(PropPointerRecords(*Source, "Z_Construct_UFunction_AShip_GetCurrentInput_Statics"), (std::vector<std::string>{"NewProp_ReturnValue"}));
}

TEST_F(RecordOrder, FunctionLinksAreAlphabetical)
{
	// The table is cut out first because the names also occur elsewhere in the source, and
	// Positions would take those earlier hits. The quotes in the searched names keep Fire1 from
	// matching inside Z_Construct_UFunction_AShip_Fire1.
	const std::string Links = Between(*Source, "Z_Construct_UClass_AShip_Statics::FuncInfo[] = {\n", "};");
	EXPECT_TRUE(Increasing(Positions(Links,
		{"\"Fire1\"", "\"Fire2\"", "\"GetCurrentInput\"", "\"OnCollisionOverlap\"", "\"OnDeath\"", "\"Shoot\""})))
		<< Links;
	EXPECT_NE(Links.find("{ &Z_Construct_UFunction_AShip_Fire1, \"Fire1\" },"), std::string::npos);
	EXPECT_NE(Source->find("\tFuncInfo, UE_ARRAY_COUNT(FuncInfo),\n"), std::string::npos);
}

TEST_F(RecordOrder, NativeTableIsInDeclarationOrderWithoutContentEvents)
{
	// Comparing the whole table catches an extra row as well as a moved one. Fire1 and Fire2 are
	// BlueprintImplementableEvent and have no row. The tab at the end of the expected text is the
	// indentation of the closing brace, which Between leaves in.
	const std::string Table = Between(*Source, "static const FNameNativePtrPair Funcs[] = {\n", "};");
	EXPECT_EQ(Table,
		"\t\t{ \"Shoot\", &AShip::execShoot },\n"
		"\t\t{ \"OnCollisionOverlap\", &AShip::execOnCollisionOverlap },\n"
		"\t\t{ \"OnDeath\", &AShip::execOnDeath },\n"
		"\t\t{ \"GetCurrentInput\", &AShip::execGetCurrentInput },\n\t");
}

TEST_F(RecordOrder, StaticRegistrationRunsInTheEngineOrder)
{
	// The first string stops after sizeof(AShip), so the argument that follows it is left
	// unchecked.
	EXPECT_TRUE(Increasing(Positions(*Source,
		{"static TClassCompiledInDefer<AShip> AutoInitializeAShip(TEXT(\"AShip\"), sizeof(AShip), ",
			// event names, alphabetical
			"static FName NAME_AShip_Fire1 = FName(TEXT(\"Fire1\"));", "static FName NAME_AShip_Fire2 = FName(TEXT(\"Fire2\"));",
			"static FName NAME_AShip_OnDeath = FName(TEXT(\"OnDeath\"));", "static FName NAME_AShip_Shoot = FName(TEXT(\"Shoot\"));",
			// the header's struct: operations first, then its registration
			"UScriptStruct::DeferCppStructOps(FName(TEXT(\"ShipInput\")), new UScriptStruct::TCppStructOps<FShipInput>);",
			"static FCompiledInDeferStruct Z_CompiledInDeferStruct_UScriptStruct_FShipInput(FShipInput::StaticStruct, TEXT(\"/Script/Game\"), "
			"TEXT(\"ShipInput\"), false, nullptr, nullptr);",
			"static FCompiledInDefer Z_CompiledInDefer_UClass_AShip(Z_Construct_UClass_AShip, &AShip::StaticClass, TEXT(\"/Script/Game\"), "
			"TEXT(\"AShip\"), false, nullptr, nullptr, nullptr);",
			// and only then the code
			"void AShip::StaticRegisterNativesAShip()"})));
	// Increasing cannot notice surplus lines, so the absence of a name for a plain callable
	// function needs a check of its own.
	EXPECT_EQ(Source->find("NAME_AShip_GetCurrentInput"), std::string::npos) << "only events have name statics";
}

TEST_F(RecordOrder, DependenciesAreTheSuperBuilderThenThePackage)
{
	// An exact match also rules out a third entry: FShipInput, though returned by GetCurrentInput,
	// is not a dependency of the class.
	EXPECT_EQ(Between(*Source, "Z_Construct_UClass_AShip_Statics::DependentSingletons[])() = {\n", "};"),
		"\t(UObject* (*)())Z_Construct_UClass_APawn,\n\t(UObject* (*)())Z_Construct_UPackage__Script_Game,\n");
}

TEST_F(RecordOrder, ExecThunkDeclarationsAndNativeBodies)
{
	// Two directions meet here: the exec declarations run backwards from GetCurrentInput to Shoot,
	// while the _Implementation declarations keep the header's order, Shoot before OnDeath.
	const std::string& Header = Run->FindFile("Ship.generated.h")->Content;
	EXPECT_TRUE(Increasing(Positions(Header,
		{"DECLARE_FUNCTION(execGetCurrentInput);", "DECLARE_FUNCTION(execOnDeath);", "DECLARE_FUNCTION(execOnCollisionOverlap);",
			"DECLARE_FUNCTION(execShoot);", "virtual void Shoot_Implementation();", "virtual void OnDeath_Implementation();"})))
		<< Header;
	// Fire1 is implemented in content, so it gets neither a thunk nor a native body.
	EXPECT_EQ(Header.find("execFire1"), std::string::npos);
	EXPECT_EQ(Header.find("Fire1_Implementation"), std::string::npos);
}
} // namespace
