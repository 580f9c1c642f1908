// Content classes and sprites: classes made from content that derive from native classes and
// from each other, whose properties and component settings are set by their reflected names,
// and whose class and asset references are resolved by name.
#include "ContentTestActor.h"
#include "ContentTestSupport.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerStart.h"
#include "PaperSprite.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{
	using FJson = FContentTestProject::FJson;

	// Tests patch this file through JSON pointers before loading it. Entry 0 is TestBase, 1 is
	// TestChild and 2 is TestGameMode, so an added class goes in at index 3.
	const std::string Classes = "Content/Classes/Test.json";

	// googletest builds a new fixture for each test, so edits to Files never reach another test.
	// The order within a test matters: change Files first, then call Load, then look up classes
	// and spawn, because Project is filled from the files as they are when Load runs.
	class FContentClasses : public ::testing::Test
	{
	protected:
		// Loads the files as they stand and gives the world their configuration.
		void Load()
		{
			// A failed ASSERT returns from Load alone and the calling test runs on, so the tests
			// still need their own null checks after it.
			ASSERT_TRUE(LoadContentProject(Files, Project));
			FContentError Error;
			ASSERT_TRUE(Project.ApplyConfiguration(*World, Error)) << Error.ToString().GetStdString();
		}

		UClass* Find(const TCHAR* Name) const { return Project.FindContentClass(FName(Name)); }

		// Gives null both for an unknown class and for one that is not an AContentTestActor, such
		// as TestGameMode. EXPECT records the missing class without ending the test, so callers
		// assert on the result before using it.
		AContentTestActor* SpawnTest(const TCHAR* ClassName)
		{
			UClass* Class = Find(ClassName);
			EXPECT_NE(Class, nullptr) << ClassName;
			return Class ? Cast<AContentTestActor>(World->SpawnActor(Class)) : nullptr;
		}

		// Members are destroyed in reverse order, so World goes before the Project whose classes
		// its actors were spawned from. Keep World declared last.
		FContentTestProject Files;
		FContentProject Project;
		FContentTestWorld World;
	};

	TEST_F(FContentClasses, ClassesDeriveFromNativeAndContentParents)
	{
		Load();
		UClass* Base = Find(TEXT("TestBase"));
		UClass* Child = Find(TEXT("TestChild"));
		UClass* GameMode = Find(TEXT("TestGameMode"));
		ASSERT_NE(Base, nullptr);
		ASSERT_NE(Child, nullptr);
		ASSERT_NE(GameMode, nullptr);

		EXPECT_TRUE(Base->IsContentClass());
		EXPECT_EQ(Base->GetSuperClass(), AContentTestActor::StaticClass());
		EXPECT_EQ(Child->GetSuperClass(), Base);
		// TestChild's direct parent is a content class, so the native class is found further up
		// the chain, past TestBase.
		EXPECT_EQ(Child->GetNativeClass(), AContentTestActor::StaticClass());
		EXPECT_EQ(GameMode->GetSuperClass(), AGameModeBase::StaticClass());
		EXPECT_EQ(Base->GetOuter(), Project.GetPackage());
		EXPECT_EQ(Child->GetOuter(), Project.GetPackage());

		// Parents before children; the classes made for single map actors are not among them.
		const TArray<UClass*>& All = Project.GetContentClasses();
		// TestBase, TestChild and TestGameMode make up the whole list; a class added to the
		// default test content changes this count.
		ASSERT_EQ(All.Num(), 3);
		EXPECT_LT(All.Find(Base), All.Find(Child));
		// The game mode has no content parent, so its place in the list is left open and just its
		// presence is checked.
		EXPECT_NE(All.Find(GameMode), INDEX_NONE);
		EXPECT_EQ(Find(TEXT("Test-Placed")), nullptr);
		// A native class can be named as a parent in content, yet this lookup does not return it.
		EXPECT_EQ(Find(TEXT("ContentTestActor")), nullptr);
	}

	TEST_F(FContentClasses, PropertiesOfEveryKindAreSetByReflectedName)
	{
		Load();
		AContentTestActor* Actor = SpawnTest(TEXT("TestChild"));
		ASSERT_NE(Actor, nullptr);

		// Count has three candidates: 1 from the native class, 5 from TestBase and 7 from
		// TestChild. The most derived one wins.
		EXPECT_EQ(Actor->Count, 7);
		EXPECT_FLOAT_EQ(Actor->Speed, 2.5f); // from TestBase
		EXPECT_EQ(Actor->Tag, FName(TEXT("Child")));
		// Two bits of one word, each set on its own and against its native default.
		EXPECT_TRUE(Actor->bBitA);
		EXPECT_FALSE(Actor->bBitB);
		EXPECT_EQ(Actor->Offset, FVector(1.0f, 2.0f, 3.0f));
		// A struct given by members changes only those.
		EXPECT_FLOAT_EQ(Actor->Turn.Yaw, 45.0f);
		EXPECT_FLOAT_EQ(Actor->Turn.Pitch, 0.0f);
		EXPECT_FLOAT_EQ(Actor->Turn.Roll, 0.0f);
		EXPECT_FLOAT_EQ(Actor->Point.Weight, 3.0f);
		EXPECT_EQ(Actor->Point.Where, FVector(4.0f, 5.0f, 6.0f));
		EXPECT_EQ(Actor->Point.Fixed, 7);
		ASSERT_EQ(Actor->Points.Num(), 2);
		EXPECT_EQ(Actor->Points[0], FVector(1.0f, 0.0f, 0.0f));
		EXPECT_EQ(Actor->Points[1], FVector(0.0f, 1.0f, 0.0f));
		// What content may not set keeps the native value.
		EXPECT_EQ(Actor->ReadOnlyCount, 3);
		EXPECT_EQ(Actor->HiddenCount, 4);
		// Content defaults are in place before the construction step sees the object.
		EXPECT_EQ(Actor->CountAtConstruction, 7);
	}

	TEST_F(FContentClasses, ClassAndAssetReferencesResolveByName)
	{
		Load();
		AContentTestActor* Actor = SpawnTest(TEXT("TestChild"));
		ASSERT_NE(Actor, nullptr);
		UPaperSprite* Icon = Project.FindSprite(TEXT("Sprites/Icon"));
		ASSERT_NE(Icon, nullptr);

		EXPECT_EQ(Actor->ActorClass.Get(), APlayerStart::StaticClass());
		ASSERT_EQ(Actor->Spawnables.Num(), 3);
		EXPECT_EQ(Actor->Spawnables[0].Get(), Find(TEXT("TestBase")));
		// An entry without a class keeps its slot. Were it dropped, the array would hold two
		// elements and TestChild would move to index 1.
		EXPECT_EQ(Actor->Spawnables[1].Get(), nullptr);
		// The actor's own class stands in its own list, so a class must already be resolvable by
		// name while its own defaults are being filled in.
		EXPECT_EQ(Actor->Spawnables[2].Get(), Find(TEXT("TestChild")));
		EXPECT_EQ(Actor->Icon, Icon);
		// The actor's property and its component's setting are separate paths to the sprite, and
		// both must end at the one object that FindSprite returns.
		EXPECT_EQ(Actor->Sprite->GetSprite(), Icon);

		AGameModeBase* GameMode = Cast<AGameModeBase>(Find(TEXT("TestGameMode"))->GetDefaultObject());
		ASSERT_NE(GameMode, nullptr);
		EXPECT_EQ(GameMode->DefaultPawnClass.Get(), nullptr);
	}

	TEST_F(FContentClasses, ComponentSettingsByComponentName)
	{
		Load();
		AContentTestActor* Base = SpawnTest(TEXT("TestBase"));
		AContentTestActor* Child = SpawnTest(TEXT("TestChild"));
		ASSERT_NE(Base, nullptr);
		ASSERT_NE(Child, nullptr);

		for (AContentTestActor* Actor : {Base, Child})
		{
			EXPECT_EQ(Actor->Box->GetUnscaledBoxExtent(), FVector(10.0f, 20.0f, 30.0f));
			EXPECT_EQ(Actor->Box->GetCollisionProfileName(), FName(TEXT("Test:Ship")));
		}
		// TestChild's sprite and offset must not leak upwards: the parent's component still has no
		// sprite and sits at the origin. Count and Tag below check the same for plain properties,
		// 5 against the child's 7.
		EXPECT_EQ(Base->Sprite->GetSprite(), nullptr);
		EXPECT_EQ(Base->Sprite->RelativeLocation, FVector(0.0f, 0.0f, 0.0f));
		EXPECT_EQ(Child->Sprite->RelativeLocation, FVector(0.0f, 0.0f, 5.0f));
		EXPECT_EQ(Base->Count, 5);
		EXPECT_EQ(Base->Tag, FName(TEXT("Plain")));
	}

	TEST_F(FContentClasses, NativeClassKeepsItsOwnDefaults)
	{
		Load();
		// Content values belong in the defaults of the content classes. If loading wrote them to
		// the native default object instead, Count would read 5 or 7 here and every plain
		// AContentTestActor would change with it.
		const AContentTestActor* Defaults = AContentTestActor::StaticClass()->GetDefaultObject<AContentTestActor>();
		EXPECT_EQ(Defaults->Count, 1);
		EXPECT_FLOAT_EQ(Defaults->Speed, 10.0f);
		AContentTestActor* Native = World->SpawnActor<AContentTestActor>();
		ASSERT_NE(Native, nullptr);
		EXPECT_EQ(Native->Count, 1);
		// Compared with the native default rather than a fixed name, so the test holds whatever
		// profile the native class picks.
		EXPECT_EQ(Native->Box->GetCollisionProfileName(), AContentTestActor::StaticClass()->GetDefaultObject<AContentTestActor>()->Box->GetCollisionProfileName());
		EXPECT_EQ(Native->Icon, nullptr);
	}

	TEST_F(FContentClasses, ChildSetsNullAndNoneOverItsParent)
	{
		// The parent needs real values here. Icon is null natively, so without them a null in the
		// child would look the same as a property left out.
		Files.Set(Classes, "/classes/0/properties/Icon", "Sprites/Icon");
		Files.Set(Classes, "/classes/0/properties/ActorClass", "PlayerStart");
		Files.Set(Classes, "/classes/0/properties/Tag", "Base");
		// An explicit null is a value that replaces the parent's; a key that is left out would
		// inherit it.
		Files.Set(Classes, "/classes/1/properties/Icon", nullptr);
		Files.Set(Classes, "/classes/1/properties/ActorClass", nullptr);
		Files.Set(Classes, "/classes/1/properties/Tag", "");
		Load();
		AContentTestActor* Base = SpawnTest(TEXT("TestBase"));
		AContentTestActor* Child = SpawnTest(TEXT("TestChild"));
		ASSERT_NE(Base, nullptr);
		ASSERT_NE(Child, nullptr);
		EXPECT_EQ(Base->Icon, Project.FindSprite(TEXT("Sprites/Icon")));
		EXPECT_EQ(Base->ActorClass.Get(), APlayerStart::StaticClass());
		EXPECT_EQ(Base->Tag, FName(TEXT("Base")));
		EXPECT_EQ(Child->Icon, nullptr);
		EXPECT_EQ(Child->ActorClass.Get(), nullptr);
		EXPECT_TRUE(Child->Tag.IsNone());
	}

	TEST_F(FContentClasses, ReferencesAndParentsMayComeLaterOrFromAnotherFile)
	{
		// TestBase names TestChild, declared after it; A.json (read before Test.json) derives
		// from TestChild.
		Files.Set(Classes, "/classes/0/properties/Spawnables", FJson::array({"TestChild", "Later"}));
		// Later states nothing but Count, so whatever else it holds has to come down through
		// TestChild.
		Files.SetRaw("Content/Classes/A.json", R"({ "type": "Classes", "classes": [
			{ "name": "Later", "parent": "TestChild", "properties": { "Count": 11 } } ] })");
		Load();
		UClass* Later = Find(TEXT("Later"));
		ASSERT_NE(Later, nullptr);
		EXPECT_EQ(Later->GetSuperClass(), Find(TEXT("TestChild")));
		// The list follows derivation, not reading order: Later is read first but comes after its
		// parent.
		EXPECT_LT(Project.GetContentClasses().Find(Find(TEXT("TestChild"))), Project.GetContentClasses().Find(Later));

		AContentTestActor* Base = SpawnTest(TEXT("TestBase"));
		ASSERT_NE(Base, nullptr);
		ASSERT_EQ(Base->Spawnables.Num(), 2);
		EXPECT_EQ(Base->Spawnables[0].Get(), Find(TEXT("TestChild")));
		EXPECT_EQ(Base->Spawnables[1].Get(), Later);

		AContentTestActor* Actor = SpawnTest(TEXT("Later"));
		ASSERT_NE(Actor, nullptr);
		// One value from each level: Count 11 is Later's own and overrides 7 and 5, Tag comes from
		// TestChild, and Speed comes from TestBase two levels up.
		EXPECT_EQ(Actor->Count, 11);
		EXPECT_EQ(Actor->Tag, FName(TEXT("Child")));
		EXPECT_FLOAT_EQ(Actor->Speed, 2.5f);
	}

	TEST_F(FContentClasses, EachLoadMakesItsOwnClasses)
	{
		Load();
		// A second project with the same class names is loaded while the first is still alive.
		// Only its child's Count differs, 70 against 7, which shows whose defaults an actor
		// received.
		FContentTestProject OtherFiles;
		OtherFiles.Set(Classes, "/classes/1/properties/Count", 70);
		FContentProject Other;
		ASSERT_TRUE(LoadContentProject(OtherFiles, Other));
		EXPECT_NE(Other.GetPackage(), Project.GetPackage());
		EXPECT_NE(Other.FindContentClass(FName(TEXT("TestChild"))), Find(TEXT("TestChild")));

		AContentTestActor* Mine = SpawnTest(TEXT("TestChild"));
		// SpawnTest searches Project alone, so the other load's class is looked up and spawned
		// directly, into the same World.
		AContentTestActor* Theirs = Cast<AContentTestActor>(World->SpawnActor(Other.FindContentClass(FName(TEXT("TestChild")))));
		ASSERT_NE(Mine, nullptr);
		ASSERT_NE(Theirs, nullptr);
		EXPECT_EQ(Mine->Count, 7);
		EXPECT_EQ(Theirs->Count, 70);
		// Each load's child derives from its own load's base.
		EXPECT_EQ(Theirs->GetClass()->GetSuperClass(), Other.FindContentClass(FName(TEXT("TestBase"))));
	}

	// Sprite objects live in the package beside the classes, under names the loader makes up
	// from their paths. A class may still be called anything no other class is: here it takes
	// the names the next sprite objects would get, which must then be found elsewhere.
	TEST_F(FContentClasses, ClassNamesNeverClashWithSpriteObjects)
	{
		FContentTestProject EarlierFiles;
		FContentProject Earlier;
		ASSERT_TRUE(LoadContentProject(EarlierFiles, Earlier));
		const std::string Seen = Earlier.FindSprite(TEXT("Sprites/Icon"))->GetName().GetStdString();
		// Splits at the last underscore, so earlier ones stay in the stem. A name like A_B_12
		// would give the stem A_B_ and the number 12.
		const std::size_t Underscore = Seen.rfind('_');
		ASSERT_NE(Underscore, std::string::npos) << Seen;
		const std::string Stem = Seen.substr(0, Underscore + 1);
		const int Number = std::atoi(Seen.c_str() + Underscore + 1);
		std::vector<std::string> Names;
		// Takes five names in a row, 12 to 16 in that example, so the test does not depend on the
		// exact number the next load begins with.
		for (int Next = Number; Next <= Number + 4; ++Next)
		{
			Names.push_back(Stem + std::to_string(Next));
			// The name is pushed before the index is worked out, so the first pass gives 2 + 1 =
			// 3, the first free entry, and the last gives 7, with no gaps between.
			Files.Set(Classes, "/classes/" + std::to_string(2 + Names.size()),
				FJson{{"name", Names.back()}, {"parent", "ContentTestActor"}, {"properties", {{"Icon", "Sprites/Icon"}}}});
		}
		Load();
		UPaperSprite* Icon = Project.FindSprite(TEXT("Sprites/Icon"));
		ASSERT_NE(Icon, nullptr);
		for (const std::string& Name : Names)
		{
			// Kept in a named variable because *ClassName points into its buffer, which must
			// outlive the calls below.
			const FString ClassName(Name);
			UClass* Class = Find(*ClassName);
			ASSERT_NE(Class, nullptr) << Name;
			EXPECT_EQ(Class->GetOuter(), Project.GetPackage());
			// Both objects have the same package as outer, so equal names here would be a real
			// clash.
			EXPECT_NE(Icon->GetFName(), Class->GetFName());
			AContentTestActor* Actor = SpawnTest(*ClassName);
			ASSERT_NE(Actor, nullptr);
			// The sprite path must still lead to the sprite, even with classes holding names of
			// the same form.
			EXPECT_EQ(Actor->Icon, Icon);
		}
	}

	TEST_F(FContentClasses, SpriteAssets)
	{
		// Gives a size and nothing else, so sockets and collision box must be optional. The
		// fractional 4.5 shows that sizes are not rounded to whole units.
		Files.SetRaw("Content/Sprites/Deep/Plain.json", R"({ "type": "Sprite", "size": [4.5, 2] })");
		Load();
		UPaperSprite* Icon = Project.FindSprite(TEXT("Sprites/Icon"));
		ASSERT_NE(Icon, nullptr);
		EXPECT_EQ(Icon->GetOuter(), Project.GetPackage());
		EXPECT_FLOAT_EQ(Icon->GetSize().X, 32.0f);
		EXPECT_FLOAT_EQ(Icon->GetSize().Y, 16.0f);
		const FPaperSpriteSocket* Muzzle = Icon->FindSocket(FName(TEXT("Muzzle")));
		ASSERT_NE(Muzzle, nullptr);
		EXPECT_EQ(Muzzle->LocalTransform.GetLocation(), FVector(10.0f, 0.0f, 2.0f));
		const FPaperSpriteSocket* Tail = Icon->FindSocket(FName(TEXT("Tail")));
		ASSERT_NE(Tail, nullptr);
		EXPECT_EQ(Tail->LocalTransform.GetLocation(), FVector(-10.0f, 0.0f, 0.0f));
		// Yaw 180 and -180 are the same rotation and either may come back from the transform's
		// quaternion, hence the absolute value and the small tolerance.
		EXPECT_NEAR(FMath::Abs(Tail->LocalTransform.Rotator().Yaw), 180.0f, 1e-3f);
		ASSERT_TRUE(Icon->HasCollisionBox());
		EXPECT_EQ(Icon->GetCollisionBoxExtent(), FVector(8.0f, 6.0f, 4.0f));
		EXPECT_EQ(Icon->GetCollisionBoxOffset(), FVector(1.0f, 0.0f, 0.0f));

		UPaperSprite* Plain = Project.FindSprite(TEXT("Sprites/Deep/Plain"));
		ASSERT_NE(Plain, nullptr);
		EXPECT_FLOAT_EQ(Plain->GetSize().X, 4.5f);
		EXPECT_FALSE(Plain->HasAnySockets());
		EXPECT_FALSE(Plain->HasCollisionBox());
		EXPECT_EQ(Project.FindSprite(TEXT("Sprites/Missing")), nullptr);
		// Sprites are looked up by their path below Content without the extension; the file name
		// itself finds nothing.
		EXPECT_EQ(Project.FindSprite(TEXT("Sprites/Icon.json")), nullptr);
	}

	TEST_F(FContentClasses, LinksThatStayInsideContentAreFollowed)
	{
		// Link targets are relative to the folder holding the link: Icon.json lies beside
		// Alias.json, and Sprites beside Shared.
		Files.Link("Content/Sprites/Alias.json", "Icon.json");
		Files.Link("Content/Shared", "Sprites");
		Files.Set(Classes, "/classes/1/properties/Icon", "Sprites/Alias");
		Load();
		UPaperSprite* Alias = Project.FindSprite(TEXT("Sprites/Alias"));
		ASSERT_NE(Alias, nullptr);
		// A linked file becomes a sprite of its own under the link's name, with the same content
		// as its target, unlike the linked folder below.
		EXPECT_NE(Alias, Project.FindSprite(TEXT("Sprites/Icon")));
		EXPECT_FLOAT_EQ(Alias->GetSize().X, 32.0f);
		// A linked folder inside Content/ is read where it really is, so its files come once.
		EXPECT_EQ(Project.FindSprite(TEXT("Shared/Icon")), nullptr);
		AContentTestActor* Actor = SpawnTest(TEXT("TestChild"));
		ASSERT_NE(Actor, nullptr);
		EXPECT_EQ(Actor->Icon, Alias);
	}
}
