// Property flags derived from the markup, the access section and the type.
#include "HeaderToolSandbox.h"

#include <gtest/gtest.h>

namespace
{
// Checks how markup, access section and type of a property turn into engine flags. A table drives
// the main test: each row is spliced into a small actor class and run through the tool, and its
// flags are compared in the parsed declaration and again in the generated source. The rows share
// one engine sandbox, built when the first of them needs it. A separate test runs one class with
// several kinds of property and checks the record types, their targets and the builder
// declarations.
struct FPropertyCase
{
	// Inserted without change and followed by a colon, so it holds just the keyword.
	const char* Access;
	// May be empty, which produces a bare UPROPERTY().
	const char* Markup;
	// The complete member declaration, including its own semicolon.
	const char* Declaration;
	const char* Name;
	// The full expression as text. It is compared as a string, so the order of the flag names
	// matters too.
	const char* Flags;
	// A null pointer skips the check. An element without flags still needs a text,
	// "(EPropertyFlags)0", as in the FVector array row.
	const char* InnerFlags; // arrays only
};

// A game class holding one property, with a bullet and an enemy class for the class references.
std::string ClassWith(const FPropertyCase& Case)
{
	// The std::string wrapper is needed because a literal and a char pointer cannot be added. For
	// "public", "Transient" and "int32 Scratch;" the tail becomes the line "public:", then
	// UPROPERTY(Transient), the member and the closing brace. ABullet stands in the same header so
	// that TSubclassOf<ABullet> has a class to refer to.
	return std::string(R"(#pragma once
#include "GameFramework/Actor.h"
#include "Thing.generated.h"

UCLASS()
class GAME_API ABullet : public AActor
{
	GENERATED_BODY()
};

UCLASS()
class GAME_API AThing : public AActor
{
	GENERATED_BODY()
)") + Case.Access + ":\n\tUPROPERTY(" + Case.Markup + ")\n\t" + Case.Declaration + "\n};\n";
}

class PropertyFlagTest : public testing::TestWithParam<FPropertyCase>
{
protected:
	static FEngineSandbox& Sandbox()
	{
		// A local static is built on the first call and lives until the program ends, so the
		// dependency modules are generated once for all rows. Rows do not disturb one another,
		// because every run overwrites the same Thing.h and keeps its results in memory.
		static FEngineSandbox Instance;
		return Instance;
	}
};

TEST_P(PropertyFlagTest, DerivesTheEngineFlags)
{
	const FPropertyCase& Case = GetParam();
	const FModuleRun Run = Sandbox().RunGame("Thing", ClassWith(Case));
	const FTypeDecl* Thing = Run.FindType("AThing");
	ASSERT_NE(Thing, nullptr);
	// AThing declares nothing but the row's property. The check must stop the test on failure, as
	// element 0 is read next.
	ASSERT_EQ(Thing->Properties.size(), 1u);
	const FPropertyDecl& Property = Thing->Properties[0];
	EXPECT_EQ(Property.Name, Case.Name);
	EXPECT_EQ(PropertyFlagsExpression(Property.Flags), Case.Flags);
	if (Case.InnerFlags)
	{
		EXPECT_EQ(PropertyFlagsExpression(Property.InnerFlags), Case.InnerFlags);
	}
	// The record in the generated source carries the same expression.
	const std::string& Source = Run.FindFile("Thing.gen.cpp")->Content;
	// An array's element record carries the same name as the array, so name and flags are searched
	// for as one piece to hit the outer record.
	EXPECT_NE(Source.find(std::string("\"") + Case.Name + "\", RF_Public|RF_Transient|RF_MarkAsNative, " + Case.Flags + ", 1, nullptr"), std::string::npos)
		<< Source;
}

// Worked row: for the private Sprite, VisibleAnywhere gives CPF_Edit and CPF_EditConst,
// BlueprintReadOnly gives CPF_BlueprintVisible and CPF_BlueprintReadOnly, and the component
// pointer adds CPF_ExportObject and CPF_InstancedReference. CPF_Protected needs Blueprint
// visibility as well as a protected section: MoveSpeed has it, Seen does not. Arrays differ by
// element: a TSubclassOf element puts CPF_UObjectWrapper on both array and element, whereas
// component pointers give the array CPF_ContainsInstancedReference and keep the other two flags on
// the element.
INSTANTIATE_TEST_SUITE_P(Markup, PropertyFlagTest,
	testing::Values(
		FPropertyCase{"public", "EditAnywhere, BlueprintReadWrite", "float Speed = 200.f;", "Speed",
			"(EPropertyFlags)(CPF_Edit|CPF_BlueprintVisible|CPF_NativeAccessSpecifierPublic)", nullptr},
		FPropertyCase{"public", "EditAnywhere, BlueprintReadWrite", "FName MovementCollisionProfile = FName(TEXT(\"Bullet:Player\"));",
			"MovementCollisionProfile", "(EPropertyFlags)(CPF_Edit|CPF_BlueprintVisible|CPF_NativeAccessSpecifierPublic)", nullptr},
		FPropertyCase{"public", "EditAnywhere, BlueprintReadWrite, meta=(ExposeOnSpawn=\"true\")", "int32 TimesUpgraded{1};", "TimesUpgraded",
			"(EPropertyFlags)(CPF_Edit|CPF_BlueprintVisible|CPF_ExposeOnSpawn|CPF_NativeAccessSpecifierPublic)", nullptr},
		FPropertyCase{"public", "EditAnywhere, BlueprintReadWrite, ExposeOnSpawn", "int32 Level;", "Level",
			"(EPropertyFlags)(CPF_Edit|CPF_BlueprintVisible|CPF_ExposeOnSpawn|CPF_NativeAccessSpecifierPublic)", nullptr},
		FPropertyCase{"protected", "EditAnywhere, BlueprintReadOnly, Category=\"Ship\"", "float MoveSpeed = 100.f;", "MoveSpeed",
			"(EPropertyFlags)(CPF_Edit|CPF_BlueprintVisible|CPF_BlueprintReadOnly|CPF_Protected|CPF_NativeAccessSpecifierProtected)", nullptr},
		FPropertyCase{"protected", "EditAnywhere, BlueprintReadWrite", "TSubclassOf<ABullet> Projectile;", "Projectile",
			"(EPropertyFlags)(CPF_Edit|CPF_BlueprintVisible|CPF_Protected|CPF_UObjectWrapper|CPF_NativeAccessSpecifierProtected)", nullptr},
		FPropertyCase{"public", "EditAnywhere, BlueprintReadOnly", "TSubclassOf<ABullet> Projectile;", "Projectile",
			"(EPropertyFlags)(CPF_Edit|CPF_BlueprintVisible|CPF_BlueprintReadOnly|CPF_UObjectWrapper|CPF_NativeAccessSpecifierPublic)", nullptr},
		FPropertyCase{"private", "VisibleAnywhere, BlueprintReadOnly, meta=(AllowPrivateAccess=\"true\")", "class UPaperSpriteComponent* Sprite;", "Sprite",
			"(EPropertyFlags)(CPF_Edit|CPF_BlueprintVisible|CPF_ExportObject|CPF_BlueprintReadOnly|CPF_EditConst|CPF_InstancedReference|CPF_NativeAccessSpecifierPrivate)",
			nullptr},
		FPropertyCase{"public", "VisibleAnywhere, BlueprintReadOnly", "UShapeComponent* Collision;", "Collision",
			"(EPropertyFlags)(CPF_Edit|CPF_BlueprintVisible|CPF_ExportObject|CPF_BlueprintReadOnly|CPF_EditConst|CPF_InstancedReference|CPF_NativeAccessSpecifierPublic)",
			nullptr},
		FPropertyCase{"public", "", "USceneComponent* Root;", "Root",
			"(EPropertyFlags)(CPF_ExportObject|CPF_InstancedReference|CPF_NativeAccessSpecifierPublic)", nullptr},
		FPropertyCase{"protected", "EditAnywhere, BlueprintReadWrite", "UPaperFlipbook* FB_IdleLeft;", "FB_IdleLeft",
			"(EPropertyFlags)(CPF_Edit|CPF_BlueprintVisible|CPF_Protected|CPF_NativeAccessSpecifierProtected)", nullptr},
		FPropertyCase{"public", "EditAnywhere, BlueprintReadWrite", "uint32 IsMovingRight : 1;", "IsMovingRight",
			"(EPropertyFlags)(CPF_Edit|CPF_BlueprintVisible|CPF_NativeAccessSpecifierPublic)", nullptr},
		FPropertyCase{"private", "EditAnywhere", "int32 Secret = 3;", "Secret", "(EPropertyFlags)(CPF_Edit|CPF_NativeAccessSpecifierPrivate)", nullptr},
		FPropertyCase{"protected", "VisibleAnywhere", "int32 Seen;", "Seen",
			"(EPropertyFlags)(CPF_Edit|CPF_EditConst|CPF_NativeAccessSpecifierProtected)", nullptr},
		FPropertyCase{"public", "Transient", "int32 Scratch;", "Scratch", "(EPropertyFlags)(CPF_Transient|CPF_NativeAccessSpecifierPublic)", nullptr},
		FPropertyCase{"public", "EditAnywhere, BlueprintReadWrite", "TArray<TSubclassOf<ABullet>> ActorList;", "ActorList",
			"(EPropertyFlags)(CPF_Edit|CPF_BlueprintVisible|CPF_UObjectWrapper|CPF_NativeAccessSpecifierPublic)", "(EPropertyFlags)(CPF_UObjectWrapper)"},
		FPropertyCase{"protected", "EditAnywhere, BlueprintReadWrite", "TArray<FVector> TargetsOfMovement;", "TargetsOfMovement",
			"(EPropertyFlags)(CPF_Edit|CPF_BlueprintVisible|CPF_Protected|CPF_NativeAccessSpecifierProtected)", "(EPropertyFlags)0"},
		FPropertyCase{"public", "", "TArray<UArrowComponent*> Arrows;", "Arrows",
			"(EPropertyFlags)(CPF_ContainsInstancedReference|CPF_NativeAccessSpecifierPublic)", "(EPropertyFlags)(CPF_ExportObject|CPF_InstancedReference)"},
		FPropertyCase{"public", "VisibleAnywhere", "FHitResult LastHit;", "LastHit",
			"(EPropertyFlags)(CPF_Edit|CPF_EditConst|CPF_ContainsInstancedReference|CPF_NativeAccessSpecifierPublic)", nullptr},
		FPropertyCase{"public", "EditAnywhere", "TWeakObjectPtr<AActor> Target;", "Target", "(EPropertyFlags)(CPF_Edit|CPF_NativeAccessSpecifierPublic)",
			nullptr},
		FPropertyCase{"public", "", "FVector Offset;", "Offset", "(EPropertyFlags)(CPF_NativeAccessSpecifierPublic)", nullptr}));

TEST(PropertyRecords, KindsAndTargetsOfTheRecords)
{
	FEngineSandbox Sandbox;
	// Escort refers to the class being declared, so its record must name a builder from this same
	// module. Sprite and the vector types instead need builders from two other modules.
	const FModuleRun Run = Sandbox.RunGame("Ship", R"(#pragma once
#include "GameFramework/Actor.h"
#include "Ship.generated.h"

UCLASS()
class GAME_API AShip : public AActor
{
	GENERATED_BODY()
public:
	UPROPERTY(EditAnywhere)
	TSubclassOf<AShip> Escort;
	UPROPERTY(EditAnywhere)
	bool InPlatformer = false;
	UPROPERTY(EditAnywhere)
	uint32 bFlagA : 1;
	UPROPERTY(EditAnywhere)
	uint8 bFlagB : 1;
	UPROPERTY(EditAnywhere)
	FVector2D Input;
	UPROPERTY(VisibleAnywhere)
	UPaperSpriteComponent* Sprite;
	UPROPERTY(EditAnywhere)
	TArray<FVector> Points;
};
)");
	const std::string& Source = Run.FindFile("Ship.gen.cpp")->Content;
	// Strings that start with a comma pin the tail of a record, after the flags covered by the
	// table above. A plain bool and a bit-field both get a setter function in place of an offset,
	// since a bit-field has none that could be taken. They differ in the size and the boolean
	// after it: sizeof(bool) with true for InPlatformer, and the size of the declared integer type
	// with false for bFlagA and bFlagB.
	const std::string Expected[] = {
		"FClassPropertyParams Z_Construct_UClass_AShip_Statics::NewProp_Escort = { UECodeGen_Private::EPropertyGenFlags::Class, \"Escort\", ",
		", 1, nullptr, STRUCT_OFFSET(AShip, Escort), &UClass::StaticClass, Z_Construct_UClass_AShip_NoRegister };",
		"static void NewProp_InPlatformer_SetBit(void* Obj) { ((AShip*)Obj)->InPlatformer = 1; }",
		", 1, nullptr, sizeof(bool), true, sizeof(AShip), &NewProp_InPlatformer_SetBit };",
		"static void NewProp_bFlagA_SetBit(void* Obj) { ((AShip*)Obj)->bFlagA = 1; }",
		", 1, nullptr, sizeof(uint32), false, sizeof(AShip), &NewProp_bFlagA_SetBit };",
		", 1, nullptr, sizeof(uint8), false, sizeof(AShip), &NewProp_bFlagB_SetBit };",
		"EPropertyGenFlags::Struct, \"Input\", ",
		", 1, nullptr, STRUCT_OFFSET(AShip, Input), Z_Construct_UScriptStruct_FVector2D };",
		"FObjectPropertyParams Z_Construct_UClass_AShip_Statics::NewProp_Sprite = { UECodeGen_Private::EPropertyGenFlags::Object, \"Sprite\", ",
		", 1, nullptr, STRUCT_OFFSET(AShip, Sprite), Z_Construct_UClass_UPaperSpriteComponent_NoRegister };",
		"FArrayPropertyParams Z_Construct_UClass_AShip_Statics::NewProp_Points = { UECodeGen_Private::EPropertyGenFlags::Array, \"Points\", ",
		", 1, nullptr, STRUCT_OFFSET(AShip, Points) };",
		// The element: named like its array, no offset of its own.
		"FStructPropertyParams Z_Construct_UClass_AShip_Statics::NewProp_Points_Inner = { UECodeGen_Private::EPropertyGenFlags::Struct, \"Points\", " +
			std::string("RF_Public|RF_Transient|RF_MarkAsNative, (EPropertyFlags)0, 1, nullptr, 0, Z_Construct_UScriptStruct_FVector };"),
		// Builders of other modules are declared with their module's export macro.
		"PAPER2D_API UClass* Z_Construct_UClass_UPaperSpriteComponent_NoRegister();",
		"COREUOBJECT_API UScriptStruct* Z_Construct_UScriptStruct_FVector2D();",
		"#ifndef PAPER2D_API\n#define PAPER2D_API\n#endif",
	};
	for (const std::string& Line : Expected)
	{
		// Each string may match anywhere in the source, so the order of records is not checked
		// here.
		EXPECT_NE(Source.find(Line), std::string::npos) << Line;
	}
	// The same value that ManifestTests expects for AActor, whose UCLASS() is empty as well.
	EXPECT_EQ(Run.FindType("AShip")->ClassFlags, 0x00900080u);
}
} // namespace
