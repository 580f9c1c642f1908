// Markup the tool does not understand stops the run with "file:line: message".
#include "HeaderToolSandbox.h"

#include <gtest/gtest.h>

namespace
{
// One faulty header and the error it must cause. What is only printed when the check fails, so it
// can be worded freely.
struct FErrorCase
{
	const char* What;
	const char* Header; // Source/Game/Bad.h
	// Counted from 1 at the top of Header. It is the line the tool must blame, which is not always
	// the line of the markup.
	int Line;
	const char* Message; // the start of the message
};

class MarkupError : public testing::TestWithParam<FErrorCase>
{
protected:
	static FEngineSandbox& Sandbox()
	{
		// Shared by all rows and built on first use. Each row passes its own text for the header
		// named Bad.
		static FEngineSandbox Instance;
		return Instance;
	}
};

// Runs the tool on the row's header and checks that the error starts with the full path, the line
// and the message, for example "<sandbox>/Source/Game/Bad.h:10: type 'double' is not supported by
// reflection".
TEST_P(MarkupError, NamesTheFileAndLine)
{
	const FErrorCase& Case = GetParam();
	const std::string Error = Sandbox().GameError("Bad", Case.Header);
	const std::string Prefix = Sandbox().Path("Source/Game/Bad.h") + ":" + std::to_string(Case.Line) + ": " + Case.Message;
	// Only the start is compared, so a row may leave off the tail of a long message; "private
	// access refused" omits the advice that "private and visible" spells out. An empty error, from
	// a header that was accepted, gives an empty string here and fails.
	EXPECT_EQ(Error.substr(0, Prefix.size()), Prefix) << Case.What << "\n" << Error;
}

#define HEAD "#pragma once\n#include \"GameFramework/Actor.h\"\n#include \"Bad.generated.h\"\n"
#define CLASS_OPEN HEAD "UCLASS()\nclass GAME_API ABad : public AActor\n{\n\tGENERATED_BODY()\npublic:\n" // member lines start at 9

INSTANTIATE_TEST_SUITE_P(Markup, MarkupError,
	testing::Values(
		FErrorCase{"unknown property specifier", CLASS_OPEN "\tUPROPERTY(EditAnywhere,\n\t\tEditEverywhere)\n\tint32 A;\n};\n", 10,
			"unknown UPROPERTY specifier 'EditEverywhere'"},
		FErrorCase{"unknown class specifier", HEAD "UCLASS(Blueprintable, Sparkly)\nclass GAME_API ABad : public AActor\n{\n\tGENERATED_BODY()\n};\n", 4,
			"unknown UCLASS specifier 'Sparkly'"},
		FErrorCase{"unknown function specifier", CLASS_OPEN "\tUFUNCTION(Exec)\n\tvoid Go();\n};\n", 9, "unknown UFUNCTION specifier 'Exec'"},
		FErrorCase{"unknown struct specifier", HEAD "USTRUCT(Placeable)\nstruct FBad\n{\n\tGENERATED_BODY()\n};\n", 4, "unknown USTRUCT specifier 'Placeable'"},
		FErrorCase{"specifier with a stray value", CLASS_OPEN "\tUPROPERTY(EditAnywhere=true)\n\tint32 A;\n};\n", 9,
			"UPROPERTY specifier 'EditAnywhere' takes no value"},
		FErrorCase{"double", CLASS_OPEN "\tUPROPERTY()\n\tdouble A;\n};\n", 10, "type 'double' is not supported by reflection"},
		FErrorCase{"text", CLASS_OPEN "\tUPROPERTY()\n\tFString A;\n};\n", 10, "type 'FString' is not supported by reflection"},
		FErrorCase{"plain word", CLASS_OPEN "\tUPROPERTY()\n\tuint32 Mask;\n};\n", 10, "'uint32' can only be reflected as a one-bit bool field"},
		FErrorCase{"unsigned", CLASS_OPEN "\tUPROPERTY()\n\tunsigned int A;\n};\n", 10, "type 'unsigned' is not supported by reflection"},
		FErrorCase{"unreflected class", CLASS_OPEN "\tUPROPERTY()\n\tclass UTimerThing* A;\n};\n", 10, "'UTimerThing' is not a reflected class"},
		FErrorCase{"unreflected meta class", CLASS_OPEN "\tUPROPERTY()\n\tTSubclassOf<AMissing> A;\n};\n", 10, "'AMissing' is not a reflected class"},
		FErrorCase{"class by value", CLASS_OPEN "\tUPROPERTY()\n\tAActor Other;\n};\n", 10, "'AActor' is a class: hold it by pointer"},
		FErrorCase{"struct by pointer", CLASS_OPEN "\tUPROPERTY()\n\tFVector* Where;\n};\n", 10, "'FVector' is a struct, not a class"},
		FErrorCase{"wide bit field", CLASS_OPEN "\tUPROPERTY()\n\tuint32 bA : 2;\n};\n", 10, "bit field 'bA' must be one bit wide"},
		FErrorCase{"fixed array", CLASS_OPEN "\tUPROPERTY()\n\tint32 A[4];\n};\n", 10, "fixed-size array members cannot be reflected"},
		FErrorCase{"two members", CLASS_OPEN "\tUPROPERTY()\n\tint32 A, B;\n};\n", 10, "one member per UPROPERTY"},
		FErrorCase{"static member", CLASS_OPEN "\tUPROPERTY()\n\tstatic int32 A;\n};\n", 10, "static members cannot be reflected"},
		FErrorCase{"bool array", CLASS_OPEN "\tUPROPERTY()\n\tTArray<bool> Flags;\n};\n", 10, "TArray<bool> is not supported"},
		FErrorCase{"nested array", CLASS_OPEN "\tUPROPERTY()\n\tTArray<TArray<int32>> Grid;\n};\n", 10, "arrays of arrays are not supported"},
		FErrorCase{"private and visible", CLASS_OPEN "private:\n\tUPROPERTY(VisibleAnywhere, BlueprintReadOnly)\n\tUPaperSpriteComponent* Sprite;\n};\n", 11,
			"'Sprite' of 'ABad' is private and Blueprint-visible; add meta=(AllowPrivateAccess=\"true\")"},
		FErrorCase{"private access refused", CLASS_OPEN "private:\n\tUPROPERTY(BlueprintReadWrite, meta=(AllowPrivateAccess=\"false\"))\n\tint32 A;\n};\n", 11,
			"'A' of 'ABad' is private and Blueprint-visible"},
		FErrorCase{"private by default after the body", HEAD "UCLASS()\nclass GAME_API ABad : public AActor\n{\n\tGENERATED_BODY()\n\tUPROPERTY(BlueprintReadOnly)\n\tint32 A;\n};\n", 9,
			"'A' of 'ABad' is private and Blueprint-visible"},
		FErrorCase{"two edit specifiers", CLASS_OPEN "\tUPROPERTY(EditAnywhere, VisibleAnywhere)\n\tint32 A;\n};\n", 9,
			"'A' has more than one of EditAnywhere and VisibleAnywhere"},
		FErrorCase{"missing body", HEAD "UCLASS()\nclass GAME_API ABad : public AActor\n{\npublic:\n\tint32 A;\n};\n", 4, "'ABad' has no GENERATED_BODY()"},
		FErrorCase{"missing struct body", HEAD "USTRUCT()\nstruct FBad\n{\n\tUPROPERTY()\n\tint32 A;\n};\n", 4, "'FBad' has no GENERATED_BODY()"},
		FErrorCase{"missing generated include", "#pragma once\n#include \"GameFramework/Actor.h\"\n\nUCLASS()\nclass GAME_API ABad : public AActor\n{\n\tGENERATED_BODY()\n};\n", 4,
			"missing #include \"Bad.generated.h\""},
		FErrorCase{"generated include not last", "#pragma once\n#include \"Bad.generated.h\"\n#include \"GameFramework/Actor.h\"\nUCLASS()\nclass GAME_API ABad : public AActor\n{\n\tGENERATED_BODY()\n};\n",
			3, "#include \"GameFramework/Actor.h\" comes after \"Bad.generated.h\", which must be the header's last include"},
		FErrorCase{"generated include after the type", "#pragma once\n#include \"GameFramework/Actor.h\"\nUCLASS()\nclass GAME_API ABad : public AActor\n{\n\tGENERATED_BODY()\n};\n#include \"Bad.generated.h\"\n",
			8, "\"Bad.generated.h\" must be included before the first reflected type"},
		FErrorCase{"another header's generated include", "#pragma once\n#include \"GameFramework/Actor.h\"\n#include \"Good.generated.h\"\n", 3,
			"includes \"Good.generated.h\", but this header's generated header is \"Bad.generated.h\""},
		FErrorCase{"base not reflected", HEAD "UCLASS()\nclass GAME_API ABad : public FTickable\n{\n\tGENERATED_BODY()\n};\n", 4,
			"base 'FTickable' of 'ABad' is not a reflected class"},
		FErrorCase{"no base", HEAD "UCLASS()\nclass GAME_API UBad\n{\n\tGENERATED_BODY()\n};\n", 4, "class 'UBad' needs a reflected base class"},
		FErrorCase{"extra base not an interface", HEAD "UCLASS()\nclass GAME_API ABad : public AActor, public FTickable\n{\n\tGENERATED_BODY()\n};\n", 4,
			"base 'FTickable' of 'ABad' is not the native side of a reflected interface"},
		FErrorCase{"wrong prefix", HEAD "UCLASS()\nclass GAME_API Bad : public AActor\n{\n\tGENERATED_BODY()\n};\n", 5,
			"class 'Bad' must be named with the prefix 'U' or 'A'"},
		FErrorCase{"interface without native side", "#pragma once\n#include \"UObject/Interface.h\"\n#include \"Bad.generated.h\"\nUINTERFACE()\nclass UBad : public UInterface\n{\n\tGENERATED_BODY()\n};\n",
			4, "interface 'UBad' has no native side 'class IBad' in this header"},
		FErrorCase{"native side without body", "#pragma once\n#include \"UObject/Interface.h\"\n#include \"Bad.generated.h\"\nUINTERFACE()\nclass UBad : public UInterface\n{\n\tGENERATED_BODY()\n};\nclass IBad\n{\n};\n",
			9, "'IBad' has no GENERATED_BODY()"},
		FErrorCase{"reflected function on native side", "#pragma once\n#include \"UObject/Interface.h\"\n#include \"Bad.generated.h\"\nUINTERFACE()\nclass UBad : public UInterface\n{\n\tGENERATED_BODY()\n};\nclass IBad\n{\n\tGENERATED_BODY()\n\tUFUNCTION()\n\tvoid Go();\n};\n",
			12, "UFUNCTION on the native side of interface 'UBad' is not supported"},
		FErrorCase{"unnamed parameter", CLASS_OPEN "\tUFUNCTION()\n\tvoid Go(int32, float Speed);\n};\n", 10, "parameter 1 of reflected function 'Go' needs a name"},
		FErrorCase{"event with a body", CLASS_OPEN "\tUFUNCTION(BlueprintNativeEvent)\n\tvoid Boom() {}\n};\n", 10,
			"event 'Boom' must not have a body here: its raiser is generated; write the native default as Boom_Implementation"},
		FErrorCase{"virtual event", CLASS_OPEN "\tUFUNCTION(BlueprintImplementableEvent)\n\tvirtual void Boom();\n};\n", 10, "event 'Boom' must not be virtual"},
		FErrorCase{"static event", CLASS_OPEN "\tUFUNCTION(BlueprintImplementableEvent)\n\tstatic void Boom();\n};\n", 10, "event 'Boom' cannot be static"},
		FErrorCase{"both event kinds", CLASS_OPEN "\tUFUNCTION(BlueprintNativeEvent, BlueprintImplementableEvent)\n\tvoid Boom();\n};\n", 10,
			"'Boom' cannot be both BlueprintNativeEvent and BlueprintImplementableEvent"},
		FErrorCase{"pure function", CLASS_OPEN "\tUFUNCTION()\n\tvirtual void Go() = 0;\n};\n", 10, "reflected function 'Go' cannot be pure, defaulted or deleted"},
		FErrorCase{"mutable reference result", CLASS_OPEN "\tUFUNCTION()\n\tFVector& Where();\n};\n", 10, "'Where' returns a non-const reference"},
		FErrorCase{"weak parameter", CLASS_OPEN "\tUFUNCTION()\n\tvoid Go(TWeakObjectPtr<AActor> Who);\n};\n", 10, "TWeakObjectPtr parameters are not supported"},
		FErrorCase{"reserved parameter name", CLASS_OPEN "\tUFUNCTION()\n\tvoid Go(int32 ReturnValue);\n};\n", 10, "parameter name 'ReturnValue' is used twice or reserved"},
		FErrorCase{"duplicate member", CLASS_OPEN "\tUPROPERTY()\n\tint32 A;\n\tUFUNCTION()\n\tvoid A();\n};\n", 12, "second reflected member named 'A'"},
		FErrorCase{"markup outside a type", HEAD "UPROPERTY()\nint32 Loose;\n", 4, "UPROPERTY outside a reflected class or struct"},
		FErrorCase{"markup in a plain class", HEAD "class FPlain\n{\n\tUPROPERTY()\n\tint32 A;\n};\n", 6, "UPROPERTY outside a reflected class or struct"},
		FErrorCase{"markup in a nested scope", CLASS_OPEN "\tstruct FInner\n\t{\n\t\tUPROPERTY()\n\t\tint32 A;\n\t};\n};\n", 11,
			"UPROPERTY inside a nested scope is not supported"},
		FErrorCase{"enumerations", HEAD "UENUM()\nenum class EBad : uint8 { A };\n", 4, "UENUM is not supported by this header tool"},
		FErrorCase{"within", HEAD "UCLASS(Within=AActor)\nclass GAME_API UBad : public UObject\n{\n\tGENERATED_BODY()\n};\n", 4, "Within=AActor is not supported"},
		FErrorCase{"config without a name", HEAD "UCLASS(config)\nclass GAME_API ABad : public AActor\n{\n\tGENERATED_BODY()\n};\n", 4, "config needs a configuration name"},
		FErrorCase{"unusable constructors", CLASS_OPEN "\tABad(int32 Seed);\n};\n", 4, "'ABad' declares constructors, but none the engine can call"},
		FErrorCase{"unterminated comment", CLASS_OPEN "\t/* never closed\n\tint32 A;\n};\n", 9, "unterminated comment"},
		FErrorCase{"unterminated string", CLASS_OPEN "\tUPROPERTY(Category=\"Open)\n\tint32 A;\n};\n", 9, "unterminated string literal"},
		FErrorCase{"unclosed class", CLASS_OPEN "\tUPROPERTY()\n\tint32 A;\n", 11, "end of file inside the declaration of 'ABad'"},
		FErrorCase{"forward declaration", HEAD "UCLASS()\nclass ABad;\n", 5, "UCLASS on a forward declaration of 'ABad'"},
		FErrorCase{"function marked as property", CLASS_OPEN "\tUPROPERTY()\n\tint32 Count();\n};\n", 10, "UPROPERTY on function 'Count'; use UFUNCTION"},
		FErrorCase{"property marked as function", CLASS_OPEN "\tUFUNCTION()\n\tint32 Count;\n};\n", 10, "UFUNCTION on member 'Count', which is not a function"},
		FErrorCase{"redeclared type", HEAD "UCLASS()\nclass GAME_API AActor : public UObject\n{\n\tGENERATED_BODY()\n};\n", 4,
			"'AActor' is already declared for reflection by module Engine"}));

// Covers the refusals first, each expected as an exception whose text starts with "HeaderTool: ",
// and then one accepted command line, to check how repeated options and plain arguments are
// collected.
TEST(CommandLine, RejectsWhatItCannotUse)
{
	// The first four rows each leave out one of the four required options; the later ones add a
	// single fault. The "--frobnicate" row also lacks three required options, yet the unknown
	// option is what must be reported, so that check has to come before the one for missing
	// options. The "--types" row ends right after the option, leaving it without a value.
	const std::vector<std::pair<std::vector<std::string>, std::string>> Cases = {
		{{"--package", "/Script/Game", "--output", "/tmp/o", "--source-root", "/tmp"}, "HeaderTool: missing --module"},
		{{"--module", "Game", "--output", "/tmp/o", "--source-root", "/tmp"}, "HeaderTool: missing --package"},
		{{"--module", "Game", "--package", "/Script/Game", "--source-root", "/tmp"}, "HeaderTool: missing --output"},
		{{"--module", "Game", "--package", "/Script/Game", "--output", "/tmp/o"}, "HeaderTool: missing --source-root"},
		{{"--module", "Game", "--package", "/Game", "--output", "/tmp/o", "--source-root", "/tmp"}, "HeaderTool: package '/Game' must be a script package"},
		{{"--module", "Game", "--package", "/Script/Game", "--output", "/tmp/o", "--source-root", "/tmp", "--types"}, "HeaderTool: option --types needs a value"},
		{{"--module", "Game", "--frobnicate"}, "HeaderTool: unknown option --frobnicate"},
		{{"--module", "Ga-me", "--package", "/Script/Game", "--output", "/tmp/o", "--source-root", "/tmp"}, "HeaderTool: module name 'Ga-me' must be an identifier"},
	};
	for (const auto& [Args, Expected] : Cases)
	{
		try
		{
			ParseCommandLine(Args);
			// Reached only when the call returns instead of throwing. It records the failure and
			// lets the loop go on, so one run shows every row that was wrongly accepted.
			ADD_FAILURE() << "accepted: " << Expected;
		}
		catch (const FHeaderToolError& Error)
		{
			// A prefix comparison again: the tool may add more after the expected text without
			// breaking the test.
			EXPECT_EQ(std::string(Error.what()).substr(0, Expected.size()), Expected);
		}
	}
	// "--types" is given twice and the headers stand between and after the options. An argument
	// that is neither an option nor an option's value counts as a header, wherever it appears.
	const FHeaderToolOptions Options = ParseCommandLine(
		{"--module", "Game", "--package", "/Script/Game", "--output", "/o", "--source-root", "/r", "--types", "/a.types", "/h1.h", "--types", "/b.types", "/h2.h"});
	// Both lists must keep the order of the command line; a second "--types" adds to the first and
	// does not replace it.
	EXPECT_EQ(Options.TypeManifests, (std::vector<std::string>{"/a.types", "/b.types"}));
	EXPECT_EQ(Options.Headers, (std::vector<std::string>{"/h1.h", "/h2.h"}));
}

// Each run below breaks one rule about header paths or names. The four files written first are
// shared by the runs, and a run reads only those its options list.
TEST(HeaderPaths, MustBeAbsoluteBelowTheRootAndDistinct)
{
	FEngineSandbox Sandbox;
	// The text includes "A.generated.h", so it suits any file called A.h, whatever its folder.
	// That lets the same content be written twice below.
	const std::string Good = "#pragma once\n#include \"GameFramework/Actor.h\"\n#include \"A.generated.h\"\nUCLASS()\nclass GAME_API AA : public AActor\n{\n\tGENERATED_BODY()\n};\n";
	Sandbox.Write("Source/Game/A.h", Good);
	Sandbox.Write("Source/Game/Other/A.h", Good);
	// This header and the next hold no reflected type at all, so their file names alone must cause
	// the errors expected for them.
	Sandbox.Write("Source/Game/Game.h", "#pragma once\n");
	Sandbox.Write("Source/Game/Actor.h", "#pragma once\n");
	// Turns a run into its error text. A run that succeeds gives an empty string, which matches
	// none of the expectations below, so a header accepted by mistake fails its check.
	auto ErrorOf = [&](FHeaderToolOptions Options) -> std::string {
		try
		{
			RunModule(Options);
		}
		catch (const FHeaderToolError& Error)
		{
			return Error.what();
		}
		return "";
	};
	// Starts with no headers and gets its path by hand, because names passed to Options come back
	// as full sandbox paths, as the later messages show.
	FHeaderToolOptions Relative = Sandbox.Options("Game", {}, Sandbox.Manifests);
	Relative.Headers = {"Source/Game/A.h"};
	EXPECT_EQ(ErrorOf(Relative), "Source/Game/A.h: header paths must be absolute");
	FHeaderToolOptions Outside = Sandbox.Options("Game", {"Source/Game/A.h"}, Sandbox.Manifests);
	// The header stays where it is and the root moves to the sandbox's Engine folder, so A.h now
	// lies outside it.
	Outside.SourceRoot = Sandbox.Path("Engine");
	// A result of 0 means the message begins with this text; an empty message gives npos and
	// fails.
	EXPECT_EQ(ErrorOf(Outside).find(Sandbox.Path("Source/Game/A.h") + ": header is outside the source root"), 0u);
	// The header listed second is the one blamed, and the message names the first as well. Both
	// files also declare the class AA, but the clash of file names is what must be reported, even
	// though the folders differ.
	EXPECT_EQ(ErrorOf(Sandbox.Options("Game", {"Source/Game/A.h", "Source/Game/Other/A.h"}, Sandbox.Manifests)),
		Sandbox.Path("Source/Game/Other/A.h") + ": a second reflected header named A (the first is " + Sandbox.Path("Source/Game/A.h") + ")");
	EXPECT_EQ(ErrorOf(Sandbox.Options("Game", {"Source/Game/Game.h"}, Sandbox.Manifests)),
		Sandbox.Path("Source/Game/Game.h") + ": a reflected header cannot be named after its module (Game)");
	// Sandbox.Manifests describes module Engine, which already has a header named Actor. The clash
	// therefore reaches across modules, not just within the headers of this run.
	EXPECT_EQ(ErrorOf(Sandbox.Options("Game", {"Source/Game/Actor.h"}, Sandbox.Manifests)),
		Sandbox.Path("Source/Game/Actor.h") + ": module Engine already has a reflected header named Actor");
	// This file was never written to the sandbox. The failed read has to surface as the tool's own
	// error, with the path in front but no line number.
	EXPECT_EQ(ErrorOf(Sandbox.Options("Game", {"Source/Game/Missing.h"}, Sandbox.Manifests)), Sandbox.Path("Source/Game/Missing.h") + ": cannot read the file");
}
} // namespace
