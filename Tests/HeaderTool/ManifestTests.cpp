// Type manifests: what one module's run records for the runs of the modules that depend on it.
#include "HeaderToolSandbox.h"
#include "TypeRegistry.h"

#include <gtest/gtest.h>

namespace
{
// Checks the tab-separated type manifests from both sides: the text that a run records and what
// FTypeRegistry makes of it. Two tests use the manifests generated by the sandbox, and another
// feeds hand-written records to the parser to pin its error messages. The last one chains modules,
// so that a class recorded by Game decides the property flags in Mod.
TEST(Manifest, RecordsKindsNamesBasesFlagsAndInstancing)
{
	FEngineSandbox Sandbox;
	const std::string Engine = Sandbox.Read(Sandbox.Manifests[1]);
	// Entries ending in a newline pin a record to its end, while those ending in a tab leave the
	// remaining fields open. Each is searched for on its own, so the order of records is not
	// tested.
	const char* const Expected[] = {
		"module\tname=Engine\tpackage=/Script/Engine\tapi=ENGINE_API\n",
		"header\tstem=Actor\tpath=Engine/Source/Engine/Public/GameFramework/Actor.h\n",
		"class\tcpp=AActor\tname=Actor\tsuper=UObject\tflags=0x00900080\tinstanced=0\theader=Engine/Source/Engine/Public/GameFramework/Actor.h\n",
		"class\tcpp=AController\tname=Controller\tsuper=AActor\tflags=0x00900280\tinstanced=0\t",
		"class\tcpp=AGameModeBase\tname=GameModeBase\tsuper=AActor\tflags=0x00900288\tinstanced=0\t",
		"class\tcpp=UActorComponent\tname=ActorComponent\tsuper=UObject\tflags=0x00100081\tinstanced=1\t",
		"class\tcpp=UArrowComponent\tname=ArrowComponent\tsuper=USceneComponent\tflags=0x00100080\tinstanced=1\t",
		"struct\tcpp=FHitResult\tname=HitResult\tsuper=\tinstanced=1\tnoexport=0\theader=Engine/Source/Engine/Public/Engine/EngineTypes.h\n",
	};
	for (const char* Line : Expected)
	{
		EXPECT_NE(Engine.find(Line), std::string::npos) << Line << "\n" << Engine;
	}
	const std::string Core = Sandbox.Read(Sandbox.Manifests[0]);
	EXPECT_NE(Core.find("interface\tcpp=UInterface\tname=Interface\tsuper=UObject\tflags=0x00084081\tnative=IInterface\tinstanced=0\t"), std::string::npos) << Core;
	EXPECT_NE(Core.find("struct\tcpp=FVector\tname=Vector\tsuper=\tinstanced=0\tnoexport=1\t"), std::string::npos);
	// The fixture derives UObject from UObjectBase, yet the super field is expected to be empty.
	EXPECT_NE(Core.find("class\tcpp=UObject\tname=Object\tsuper=\tflags=0x00100080\tinstanced=0\t"), std::string::npos);
}

TEST(Manifest, ReadsBackWhatWasWritten)
{
	FEngineSandbox Sandbox;
	FTypeRegistry Registry;
	// All manifests go into one registry, so the lookups below can cross module borders.
	for (const std::string& Manifest : Sandbox.Manifests)
	{
		Registry.ReadManifest(Manifest);
	}
	const FKnownType* Sprite = Registry.Find("UPaperSpriteComponent");
	ASSERT_NE(Sprite, nullptr);
	EXPECT_EQ(Sprite->Module, "Paper2D");
	EXPECT_EQ(Sprite->Package, "/Script/Paper2D");
	EXPECT_EQ(Sprite->ApiMacro, "PAPER2D_API");
	EXPECT_EQ(Sprite->Super, "UPrimitiveComponent");
	EXPECT_EQ(Sprite->NoRegisterName(), "Z_Construct_UClass_UPaperSpriteComponent_NoRegister");
	// The sprite component reaches UActorComponent through its bases. The flipbook derives
	// directly from UObject and AActor is no component, so neither counts as instanced.
	EXPECT_TRUE(Registry.IsInstancedClass("UPaperSpriteComponent"));
	EXPECT_FALSE(Registry.IsInstancedClass("UPaperFlipbook"));
	EXPECT_FALSE(Registry.IsInstancedClass("AActor"));
	const FKnownType* Hit = Registry.Find("FHitResult");
	ASSERT_NE(Hit, nullptr);
	EXPECT_EQ(Hit->Kind, EKnownKind::Struct);
	EXPECT_EQ(Hit->RegisteredName, "HitResult");
	// The builder name keeps the F prefix that the registered name "HitResult" drops.
	EXPECT_EQ(Hit->BuilderName(), "Z_Construct_UScriptStruct_FHitResult");
	EXPECT_TRUE(Hit->bInstanced);
	const FKnownType* Interface = Registry.FindInterfaceByNative("IInterface");
	ASSERT_NE(Interface, nullptr);
	EXPECT_EQ(Interface->CppName, "UInterface");
	EXPECT_EQ(Registry.Find("AGameModeBase")->ClassFlags, 0x00900288u);
	// The key is the header's file name without its extension, and the value is the module that
	// owns it.
	EXPECT_EQ(Registry.DependencyStems().at("PaperSpriteComponent"), "Paper2D");
}

TEST(Manifest, MalformedRecordsNameTheLine)
{
	const std::vector<std::pair<std::string, std::string>> Cases = {
		{"class\tcpp=AThing\n", "M.types:1: 'class' record before the 'module' record"},
		{"# c\nmodule\tname=M\tpackage=/Script/M\tapi=M_API\nwidget\tcpp=X\n", "M.types:3: unknown record 'widget'"},
		{"module\tname=M\tpackage=/Script/M\n", "M.types:1: record lacks the field 'api'"},
		{"module\tname=M\tpackage=/Script/M\tapi=M_API\nclass\tcpp=AX\tname=X\tsuper=\tflags=12zz\tinstanced=0\theader=h\n", "M.types:2: malformed class flags '12zz'"},
		{"module\tname=M\tpackage=/Script/M\tapi=M_API\nstruct\tcpp=FX\tname=X\tsuper=\tinstanced=yes\tnoexport=0\theader=h\n", "M.types:2: expected 0 or 1, found 'yes'"},
		{"module\tname=M\tpackage=/Script/M\tapi=M_API\nclass\tcpp\n", "M.types:2: malformed field 'cpp' (expected key=value)"},
		{"# nothing\n", "M.types: type manifest has no 'module' record"},
	};
	for (const auto& [Text, Message] : Cases)
	{
		// A fresh registry per case keeps an earlier module record from leaking in; the first case
		// depends on none having been seen.
		FTypeRegistry Registry;
		try
		{
			Registry.ParseManifest(Text, "M.types");
			// Reached only if the parser accepted the text, which is itself a failure.
			ADD_FAILURE() << Message;
		}
		catch (const FHeaderToolError& Error)
		{
			EXPECT_EQ(std::string(Error.what()), Message);
		}
	}
	FTypeRegistry Registry;
	try
	{
		Registry.ReadManifest("/nonexistent/Engine.types");
		ADD_FAILURE();
	}
	catch (const FHeaderToolError& Error)
	{
		// The first 50 characters cover the path and the start of the message; the rest is left
		// open.
		EXPECT_EQ(std::string(Error.what()).substr(0, 50), "/nonexistent/Engine.types: cannot read the type ma");
	}
}

TEST(Manifest, DependentModuleUsesTheRecordedTypes)
{
	FEngineSandbox Sandbox;
	// A game component deriving from an engine component is itself instanced, so a pointer to
	// it in a third module is an instanced reference.
	const FModuleRun Game = Sandbox.RunGame("Turret", R"(#pragma once
#include "Components/Components.h"
#include "Turret.generated.h"

UCLASS()
class GAME_API UTurretComponent : public UArrowComponent
{
	GENERATED_BODY()
};
)");
	const std::string Manifest = Sandbox.Path("Generated/Game/Game.types");
	// RunGame returns its files in memory, but the next run takes manifests by path, so this one
	// has to be on disk first.
	WriteFileIfChanged(Manifest, Game.FindFile("Game.types")->Content);
	EXPECT_NE(Game.FindFile("Game.types")->Content.find("class\tcpp=UTurretComponent\tname=TurretComponent\tsuper=UArrowComponent\tflags=0x00100080\tinstanced=1\t"),
		std::string::npos);

	Sandbox.Write("Source/Mod/Tank.h", R"(#pragma once
#include "Turret.h"
#include "Tank.generated.h"

UCLASS()
class MOD_API ATank : public APawn
{
	GENERATED_BODY()
public:
	UPROPERTY(VisibleAnywhere)
	UTurretComponent* Turret;
};
)");
	std::vector<std::string> Manifests = Sandbox.Manifests;
	// The game manifest goes last, after the modules its types derive from.
	Manifests.push_back(Manifest);
	const FModuleRun Mod = RunModule(Sandbox.Options("Mod", {"Source/Mod/Tank.h"}, Manifests));
	// VisibleAnywhere accounts for CPF_Edit and CPF_EditConst. CPF_ExportObject and
	// CPF_InstancedReference come from the instanced=1 that Game recorded for the target class.
	EXPECT_EQ(PropertyFlagsExpression(Mod.FindType("ATank")->Properties[0].Flags),
		"(EPropertyFlags)(CPF_Edit|CPF_ExportObject|CPF_EditConst|CPF_InstancedReference|CPF_NativeAccessSpecifierPublic)");
	// A pointer target is declared through its NoRegister function and a base class through its
	// full builder, each with the export macro of the module that owns it.
	EXPECT_NE(Mod.FindFile("Tank.gen.cpp")->Content.find("GAME_API UClass* Z_Construct_UClass_UTurretComponent_NoRegister();"), std::string::npos);
	EXPECT_NE(Mod.FindFile("Tank.gen.cpp")->Content.find("ENGINE_API UClass* Z_Construct_UClass_APawn();"), std::string::npos);
}
} // namespace
