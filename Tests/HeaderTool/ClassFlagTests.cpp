// Class construction-record flags, the getter's static flags and the configuration name.
#include "HeaderToolSandbox.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace
{
// One row of the table: Declaration and Body go into a generated header for the tool to read, Name
// finds the resulting type, and the last three fields are what the run must produce.
struct FClassCase
{
	const char* Declaration; // markup and head up to the opening brace
	const char* Body;        // members after GENERATED_BODY()
	const char* Name;
	uint32_t RecordFlags;
	const char* StaticFlags; // inside COMPILED_IN_FLAGS(...)
	const char* ConfigName;  // nullptr: none declared
};

class ClassFlagTest : public testing::TestWithParam<FClassCase>
{
protected:
	static FEngineSandbox& Sandbox()
	{
		// Built on first use and then shared by all rows, so the sandbox is set up once per test
		// program rather than once per row.
		static FEngineSandbox Instance;
		return Instance;
	}
};

TEST_P(ClassFlagTest, RecordsAndStaticFlags)
{
	const FClassCase& Case = GetParam();
	std::string Text = R"(#pragma once
#include "GameFramework/Actor.h"
#include "Thing.generated.h"

)";
	// Declaration stops before the brace and Body ends with its own newline or is empty, so the
	// pieces join into a complete class.
	Text += std::string(Case.Declaration) + "\n{\n\tGENERATED_BODY()\n" + Case.Body + "};\n";
	if (std::string(Case.Declaration).find("UINTERFACE") != std::string::npos)
	{
		// An interface also needs its native class in the same header. Name + 1 skips the leading
		// U, so "UThing" gives "class IThing".
		Text += std::string("class I") + (Case.Name + 1) + "\n{\n\tGENERATED_BODY()\n};\n";
	}
	const FModuleRun Run = Sandbox().RunGame("Thing", Text);
	const FTypeDecl* Type = Run.FindType(Case.Name);
	// An assertion, not an expectation, because the pointer is used right after it.
	ASSERT_NE(Type, nullptr);
	char Hex[16];
	// Compared as text so that a failure prints hex digits. The expected text is used again for
	// the search in the generated source; ten characters and the terminator fit the buffer.
	std::snprintf(Hex, sizeof(Hex), "0x%08X", Type->ClassFlags);
	char ExpectedHex[16];
	std::snprintf(ExpectedHex, sizeof(ExpectedHex), "0x%08X", Case.RecordFlags);
	EXPECT_STREQ(Hex, ExpectedHex);

	const std::string& Header = Run.FindFile("Thing.generated.h")->Content;
	// The closing parenthesis right after the flags makes the match exact: "0" does not match
	// inside "0 | CLASS_Transient".
	EXPECT_NE(Header.find(std::string("COMPILED_IN_FLAGS(") + Case.StaticFlags + "), CASTCLASS_None, TEXT(\"/Script/Game\"), GAME_API)"), std::string::npos)
		<< Header;
	const std::string& Source = Run.FindFile("Thing.gen.cpp")->Content;
	// The tab before and the "u,\n" after pin the value to a whole line of the record.
	EXPECT_NE(Source.find(std::string("\t") + ExpectedHex + "u,\n"), std::string::npos) << Source;
	const std::string ConfigGetter = "static const TCHAR* StaticConfigName() { return TEXT(\"";
	// A declared name must appear both in the header's getter and in the record, just before the
	// type info. Without one the getter must be absent and the record holds nullptr in the same
	// place.
	if (Case.ConfigName)
	{
		EXPECT_NE(Header.find(ConfigGetter + Case.ConfigName + "\"); }"), std::string::npos);
		EXPECT_NE(Source.find(std::string("\t\"") + Case.ConfigName + "\",\n\t&StaticCppClassTypeInfo,"), std::string::npos);
	}
	else
	{
		EXPECT_EQ(Header.find(ConfigGetter), std::string::npos);
		EXPECT_NE(Source.find("\tnullptr,\n\t&StaticCppClassTypeInfo,"), std::string::npos);
	}
}

// Rows can be read against each other. Abstract turns 0x00900080 into 0x00900081. AController as
// base gives 0x00900280, and Placeable on such a class brings it back to 0x00900080, so a
// specifier can undo an inherited flag. Static flags hold less than the record: the "notplaceable"
// row shows only CLASS_Transient there.
INSTANTIATE_TEST_SUITE_P(Markup, ClassFlagTest,
	testing::Values(
		// Exported, and instanced references inherited from the actor base's component.
		FClassCase{"UCLASS()\nclass GAME_API AThing : public AActor", "", "AThing", 0x00900080u, "0", nullptr},
		FClassCase{"UCLASS()\nclass GAME_API AThing : public APawn", "", "AThing", 0x00900080u, "0", nullptr},
		// Not placeable, inherited.
		FClassCase{"UCLASS()\nclass GAME_API AThing : public AController", "", "AThing", 0x00900280u, "0", nullptr},
		// Transient and not placeable, inherited; the getter carries the transient flag.
		FClassCase{"UCLASS()\nclass GAME_API AThing : public AGameModeBase", "", "AThing", 0x00900288u, "0 | CLASS_Transient", nullptr},
		FClassCase{"UINTERFACE(MinimalAPI)\nclass UThing : public UInterface", "", "UThing", 0x00084081u, "0 | CLASS_Abstract | CLASS_Interface", nullptr},
		FClassCase{"UCLASS(Abstract)\nclass GAME_API AThing : public AActor", "", "AThing", 0x00900081u, "0 | CLASS_Abstract", nullptr},
		FClassCase{"UCLASS(config=Game)\nclass GAME_API AThing : public AActor", "", "AThing", 0x00900080u, "0", "Game"},
		FClassCase{"UCLASS(Placeable)\nclass GAME_API AThing : public AController", "", "AThing", 0x00900080u, "0", nullptr},
		FClassCase{"UCLASS(transient, notplaceable)\nclass GAME_API UThing : public UObject", "", "UThing", 0x00100288u, "0 | CLASS_Transient", nullptr},
		FClassCase{"UCLASS()\nclass UThing : public UObject", "", "UThing", 0x00000080u, "0", nullptr},
		FClassCase{"UCLASS(MinimalAPI, BlueprintType, Blueprintable)\nclass UThing : public UObject", "", "UThing", 0x00080080u, "0", nullptr},
		FClassCase{"UCLASS(DefaultToInstanced, EditInlineNew)\nclass GAME_API UThing : public UObject", "", "UThing", 0x00301080u, "0", nullptr},
		// A component property of its own.
		FClassCase{"UCLASS(ClassGroup=(Custom), meta=(BlueprintSpawnableComponent))\nclass GAME_API UThing : public UObject",
			"public:\n\tUPROPERTY()\n\tUArrowComponent* Arrow;\n", "UThing", 0x00900080u, "0", nullptr}));

TEST(ClassFlags, InheritanceWithinTheModuleFollowsTheSuperChain)
{
	FEngineSandbox Sandbox;
	// The subclass is declared first and in another header: resolution does not depend on order.
	const FModuleRun Run = Sandbox.RunGame({
		{"Source/Game/Derived.h", "#pragma once\n#include \"Base.h\"\n#include \"Derived.generated.h\"\n"
								  "UCLASS()\nclass GAME_API ADerived : public ABase\n{\n\tGENERATED_BODY()\n};\n"},
		{"Source/Game/Base.h", "#pragma once\n#include \"GameFramework/Actor.h\"\n#include \"Base.generated.h\"\n"
							   "UCLASS()\nclass GAME_API ABase : public AGameModeBase\n{\n\tGENERATED_BODY()\n};\n"},
	});
	// The value of the AGameModeBase row in the table above. ADerived has to reach it through
	// ABase, two steps up the chain.
	EXPECT_EQ(Run.FindType("ABase")->ClassFlags, 0x00900288u);
	EXPECT_EQ(Run.FindType("ADerived")->ClassFlags, 0x00900288u);
	// Same-module references are declared without another module's macro.
	EXPECT_NE(Run.FindFile("Derived.gen.cpp")->Content.find("GAME_API UClass* Z_Construct_UClass_ABase();"), std::string::npos);
}
} // namespace
