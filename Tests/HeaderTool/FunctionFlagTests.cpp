// Function flags and parameter flags derived from the markup and the declaration.
#include "HeaderToolSandbox.h"

#include <gtest/gtest.h>

namespace
{
// Checks function and parameter flags by running small headers through the header tool and
// comparing the results with literal text. ClassWith turns a table row into a complete header, the
// test runs it under the stem "Thing", and then looks at both the parsed declaration and the
// generated source. The rows share one sandbox, but each run's result is local to its test. A new
// combination of markup and declaration needs only a new row.
struct FFunctionCase
{
	const char* Access;
	const char* Markup;
	// Needs its own semicolon, because ClassWith adds only a line break after it.
	const char* Declaration;
	const char* Name;
	// Compared as text, so the cast prefix and the order of the flag names matter as much as the
	// set of flags.
	const char* Flags;
	// "Name=flags" per parameter in declaration order, the result last as "ReturnValue=flags".
	std::vector<std::string> Params;
};

// FShipInput is part of the header in every row so that a declaration can return it. AThing gets
// exactly one function, which the size check in the test relies on.
std::string ClassWith(const FFunctionCase& Case)
{
	return std::string(R"(#pragma once
#include "GameFramework/Actor.h"
#include "Thing.generated.h"

USTRUCT(BlueprintType)
struct FShipInput
{
	GENERATED_BODY()
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	FVector2D MovementInput;
};

UCLASS()
class GAME_API AThing : public AActor
{
	GENERATED_BODY()
)") + Case.Access + ":\n\tUFUNCTION(" + Case.Markup + ")\n\t" + Case.Declaration + "\n};\n";
}

class FunctionFlagTest : public testing::TestWithParam<FFunctionCase>
{
protected:
	static FEngineSandbox& Sandbox()
	{
		// Built on first use and reused by the later rows, which saves setting up an engine
		// sandbox per row. Since the stem is the same each time, a row depends on its run
		// reflecting its own text and not the previous row's.
		static FEngineSandbox Instance;
		return Instance;
	}
};

TEST_P(FunctionFlagTest, DerivesTheEngineFlags)
{
	const FFunctionCase& Case = GetParam();
	const FModuleRun Run = Sandbox().RunGame("Thing", ClassWith(Case));
	const FTypeDecl* Thing = Run.FindType("AThing");
	ASSERT_NE(Thing, nullptr);
	ASSERT_EQ(Thing->Functions.size(), 1u);
	const FFunctionDecl& Function = Thing->Functions[0];
	EXPECT_EQ(Function.Name, Case.Name);
	EXPECT_EQ(FunctionFlagsExpression(Function.Flags), Case.Flags);
	std::vector<std::string> Params;
	for (const FParamDecl& Param : Function.Params)
	{
		Params.push_back(Param.Name + "=" + PropertyFlagsExpression(Param.Flags));
	}
	// A void function adds no entry, so a void row without parameters expects an empty list.
	if (Function.bHasReturn)
	{
		Params.push_back("ReturnValue=" + PropertyFlagsExpression(Function.Return.Flags));
	}
	EXPECT_EQ(Params, Case.Params);
	const std::string& Source = Run.FindFile("Thing.gen.cpp")->Content;
	// The quoted name in front and the comma behind tie the flags to this function's record, so
	// the same flags elsewhere in the source cannot satisfy the search.
	EXPECT_NE(Source.find(std::string("\"") + Case.Name + "\", RF_Public|RF_Transient|RF_MarkAsNative, nullptr, " + Case.Flags + ", "), std::string::npos)
		<< Source;
}

const char* const OverlapParams = "UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, "
								  "bool bFromSweep, const FHitResult& SweepResult";

// Plain, callable and pure functions expect Final and Native; a native event drops Final, and an
// implementable event drops Native too. Out parameters set FUNC_HasOutParms, a const reference
// included, but a result does not: GetCurrentInput returns a reference and lacks it. Among
// parameters, only the const reference carries CPF_ReferenceParm; int32& OutCount has just
// CPF_OutParm. The access flag on parameters stays Public even for the protected Fill.
INSTANTIATE_TEST_SUITE_P(Markup, FunctionFlagTest,
	testing::Values(
		FFunctionCase{"public", "", "void OnCollisionOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, "
									"int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);",
			"OnCollisionOverlap", "(EFunctionFlags)(FUNC_Final|FUNC_Native|FUNC_Public|FUNC_HasOutParms)",
			{"OverlappedComp=(EPropertyFlags)(CPF_Parm|CPF_InstancedReference|CPF_NativeAccessSpecifierPublic)",
				"OtherActor=(EPropertyFlags)(CPF_Parm|CPF_NativeAccessSpecifierPublic)",
				"OtherComp=(EPropertyFlags)(CPF_Parm|CPF_InstancedReference|CPF_NativeAccessSpecifierPublic)",
				"OtherBodyIndex=(EPropertyFlags)(CPF_Parm|CPF_NativeAccessSpecifierPublic)",
				"bFromSweep=(EPropertyFlags)(CPF_Parm|CPF_NativeAccessSpecifierPublic)",
				"SweepResult=(EPropertyFlags)(CPF_ConstParm|CPF_Parm|CPF_OutParm|CPF_ReferenceParm|CPF_ContainsInstancedReference|CPF_NativeAccessSpecifierPublic)"}},
		FFunctionCase{"protected", "BlueprintNativeEvent", "void OnExplode();", "OnExplode",
			"(EFunctionFlags)(FUNC_Native|FUNC_Event|FUNC_Protected|FUNC_BlueprintEvent)", {}},
		FFunctionCase{"public", "BlueprintNativeEvent, Category=\"Ship\"", "void ShipDestroyed();", "ShipDestroyed",
			"(EFunctionFlags)(FUNC_Native|FUNC_Event|FUNC_Public|FUNC_BlueprintEvent)", {}},
		FFunctionCase{"public", "BlueprintImplementableEvent", "void Fire1();", "Fire1", "(EFunctionFlags)(FUNC_Event|FUNC_Public|FUNC_BlueprintEvent)", {}},
		FFunctionCase{"private", "BlueprintImplementableEvent", "void Hidden();", "Hidden", "(EFunctionFlags)(FUNC_Event|FUNC_Private|FUNC_BlueprintEvent)",
			{}},
		FFunctionCase{"public", "BlueprintCallable", "const FShipInput& GetCurrentInput();", "GetCurrentInput",
			"(EFunctionFlags)(FUNC_Final|FUNC_Native|FUNC_Public|FUNC_BlueprintCallable)",
			{"ReturnValue=(EPropertyFlags)(CPF_ConstParm|CPF_Parm|CPF_OutParm|CPF_ReturnParm|CPF_ReferenceParm|CPF_NativeAccessSpecifierPublic)"}},
		FFunctionCase{"public", "BlueprintPure", "int32 GetHealthValue() const;", "GetHealthValue",
			"(EFunctionFlags)(FUNC_Final|FUNC_Native|FUNC_Public|FUNC_BlueprintCallable|FUNC_BlueprintPure|FUNC_Const)",
			{"ReturnValue=(EPropertyFlags)(CPF_Parm|CPF_OutParm|CPF_ReturnParm|CPF_NativeAccessSpecifierPublic)"}},
		FFunctionCase{"public", "BlueprintCallable", "static TSubclassOf<AActor> Pick(int32 Index = 0);", "Pick",
			"(EFunctionFlags)(FUNC_Final|FUNC_Native|FUNC_Public|FUNC_Static|FUNC_BlueprintCallable)",
			{"Index=(EPropertyFlags)(CPF_Parm|CPF_NativeAccessSpecifierPublic)",
				"ReturnValue=(EPropertyFlags)(CPF_Parm|CPF_OutParm|CPF_ReturnParm|CPF_UObjectWrapper|CPF_NativeAccessSpecifierPublic)"}},
		FFunctionCase{"protected", "", "void Fill(int32& OutCount, TArray<FVector>& OutPoints, const FName Tag);", "Fill",
			"(EFunctionFlags)(FUNC_Final|FUNC_Native|FUNC_Protected|FUNC_HasOutParms)",
			{"OutCount=(EPropertyFlags)(CPF_Parm|CPF_OutParm|CPF_NativeAccessSpecifierPublic)",
				"OutPoints=(EPropertyFlags)(CPF_Parm|CPF_OutParm|CPF_NativeAccessSpecifierPublic)",
				"Tag=(EPropertyFlags)(CPF_ConstParm|CPF_Parm|CPF_NativeAccessSpecifierPublic)"}},
		FFunctionCase{"public", "BlueprintImplementableEvent", "void ReceiveHit(float Amount, FName Source);", "ReceiveHit",
			"(EFunctionFlags)(FUNC_Event|FUNC_Public|FUNC_BlueprintEvent)",
			{"Amount=(EPropertyFlags)(CPF_Parm|CPF_NativeAccessSpecifierPublic)", "Source=(EPropertyFlags)(CPF_Parm|CPF_NativeAccessSpecifierPublic)"}}));
} // namespace
