// Maps: a loaded map opens into a fresh world with the configuration, its game mode and its
// actors, each placed where the map says with the settings the map gives that one actor.
#include "ContentTestActor.h"
#include "ContentTestSupport.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerStart.h"
#include "UObject/UObjectGlobals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
	using ::testing::HasSubstr;

	// The path within the project folder. It is both the key for changing the map's document
	// through Files and the text that Error.File must carry when opening this map fails.
	const std::string Map = "Content/Maps/Test.json";

	// Each test gets a new fixture. Members are destroyed in reverse order, so World goes before
	// the Project whose classes its actors use.
	class FContentMaps : public ::testing::Test
	{
	protected:
		// Writes the folder and reads it back, so a test makes its changes to Files before calling
		// this. It returns void because ASSERT_TRUE leaves the enclosing function without a value.
		void Load() { ASSERT_TRUE(LoadContentProject(Files, Project)); }

		UClass* Find(const TCHAR* Name) const { return Project.FindContentClass(FName(Name)); }

		FContentTestProject Files;
		FContentProject Project;
		FContentTestWorld World;
	};

	TEST_F(FContentMaps, DefaultMapOpensWithItsActorsAndTheConfiguration)
	{
		Load();
		FContentError Error;
		TArray<AActor*> Actors;
		// The empty path selects defaultMap from Config/Game.json, here Maps/Test. That map names
		// no game mode, so the configured TestGameMode is expected.
		ASSERT_TRUE(Project.OpenMap(*World, FString(), Error, &Actors)) << Error.ToString().GetStdString();

		ASSERT_NE(World->GetAuthGameMode(), nullptr);
		EXPECT_EQ(World->GetAuthGameMode()->GetClass(), Find(TEXT("TestGameMode")));
		EXPECT_NE(World->GetCollisionProfiles().FindProfile(FName(TEXT("Enemy:General"))), nullptr);
		// One mapping for each key, not for each action: Fire1 has two keys, Fire2 and Jump one
		// each, so 2 + 1 + 1 = 4.
		EXPECT_EQ(World->GetInputMappings().ActionMappings.Num(), 4);

		// The array follows the order of the map's entries and leaves out the game mode, so the
		// indexes below are positions in the JSON list.
		ASSERT_EQ(Actors.Num(), 3);
		AActor* Start = Actors[0];
		EXPECT_EQ(Start->GetClass(), APlayerStart::StaticClass());
		EXPECT_EQ(Start->GetFName(), FName(TEXT("Start")));
		EXPECT_EQ(Start->GetOuter(), World.Get());
		EXPECT_EQ(Start->GetActorLocation(), FVector(-100.0f, 0.0f, 0.0f));

		// Its own settings make a class of its own, derived from the class the map names.
		AContentTestActor* Placed = Cast<AContentTestActor>(Actors[1]);
		ASSERT_NE(Placed, nullptr);
		EXPECT_EQ(Placed->GetFName(), FName(TEXT("Placed")));
		EXPECT_EQ(Placed->GetClass()->GetSuperClass(), Find(TEXT("TestChild")));
		// Three levels set Count: TestBase gives 5, TestChild 7 and the map entry 9. The entry
		// wins.
		EXPECT_EQ(Placed->Count, 9);
		EXPECT_EQ(Placed->CountAtConstruction, 9);
		// The entry doesn't mention Tag, so TestChild's value must come through the actor's own
		// class.
		EXPECT_EQ(Placed->Tag, FName(TEXT("Child")));
		// Component settings combine property by property: the entry replaces the extent [10, 20,
		// 30], while the profile that TestBase set on the same box stays.
		EXPECT_EQ(Placed->Box->GetUnscaledBoxExtent(), FVector(1.0f, 2.0f, 3.0f));
		EXPECT_EQ(Placed->Box->GetCollisionProfileName(), FName(TEXT("Test:Ship")));
		EXPECT_EQ(Placed->GetActorLocation(), FVector(100.0f, 50.0f, 0.0f));
		// Yaw is the second number of the map's rotation list [0, 90, 0].
		EXPECT_NEAR(Placed->GetActorRotation().Yaw, 90.0f, 1e-3f);
		EXPECT_EQ(Placed->GetActorScale3D(), FVector(2.0f, 2.0f, 2.0f));

		// No settings of its own: the class the map names, and a name the world chose.
		EXPECT_EQ(Actors[2]->GetClass(), Find(TEXT("TestBase")));
		EXPECT_FALSE(Actors[2]->GetFName().IsNone());
		EXPECT_EQ(Actors[2]->GetActorLocation(), FVector(300.0f, 0.0f, 0.0f));
		// The entry gives no scale, which must mean 1 on each axis rather than 0.
		EXPECT_EQ(Actors[2]->GetActorScale3D(), FVector(1.0f, 1.0f, 1.0f));

		// The world then plays as any other.
		World->BeginPlay();
		World->Tick(0.1f);
		EXPECT_TRUE(World->GetActors().Contains(Placed));
	}

	TEST_F(FContentMaps, MapEntriesNameTheirClasses)
	{
		Load();
		const FContentMap* Loaded = Project.FindMap(TEXT("Maps/Test"));
		ASSERT_NE(Loaded, nullptr);
		EXPECT_EQ(Loaded->AssetPath.GetStdString(), "Maps/Test");
		// Null records that the map names no game mode. The configured one is chosen when the map
		// is opened, not stored here.
		EXPECT_EQ(Loaded->GameModeClass, nullptr);
		ASSERT_EQ(Loaded->Actors.Num(), 3);
		// NamedClass is the class written in the map and Class is the one for the actor. They are
		// equal for an entry without settings and differ for the second entry, which has its own.
		EXPECT_EQ(Loaded->Actors[0].NamedClass, APlayerStart::StaticClass());
		EXPECT_EQ(Loaded->Actors[0].Class, APlayerStart::StaticClass());
		EXPECT_EQ(Loaded->Actors[1].NamedClass, Find(TEXT("TestChild")));
		EXPECT_NE(Loaded->Actors[1].Class, Find(TEXT("TestChild")));
		EXPECT_TRUE(Loaded->Actors[1].Class->IsChildOf(Find(TEXT("TestChild"))));
		EXPECT_EQ(Loaded->Actors[1].Scale, FVector(2.0f, 2.0f, 2.0f));
		EXPECT_EQ(Loaded->Actors[2].Class, Find(TEXT("TestBase")));
		EXPECT_EQ(Project.FindMap(TEXT("Maps/Missing")), nullptr);
	}

	TEST_F(FContentMaps, ActorSettingsStayWithThatActor)
	{
		Load();
		FContentError Error;
		ASSERT_TRUE(Project.OpenMap(*World, FString(), Error)) << Error.ToString().GetStdString();
		// Spawned after the map has placed its own TestChild with Count 9 and extent [1, 2, 3].
		// Had those settings been written to the shared class, this actor would show them instead
		// of 7 and the extent inherited from TestBase.
		AContentTestActor* Other = Cast<AContentTestActor>(World->SpawnActor(Find(TEXT("TestChild"))));
		ASSERT_NE(Other, nullptr);
		EXPECT_EQ(Other->Count, 7);
		EXPECT_EQ(Other->Box->GetUnscaledBoxExtent(), FVector(10.0f, 20.0f, 30.0f));
	}

	TEST_F(FContentMaps, MapMayNameItsOwnGameModeAndBeOpenedByPath)
	{
		// The actor is called Start on purpose, the same name as the player start in Maps/Test,
		// which is opened from the same project below.
		Files.SetRaw("Content/Maps/Second.json", R"({ "type": "Map", "gameMode": "GameModeBase",
			"actors": [ { "class": "TestBase", "name": "Start", "location": [1, 2, 3], "properties": { "Speed": 8 } } ] })");
		Load();
		FContentError Error;
		TArray<AActor*> Actors;
		ASSERT_TRUE(Project.OpenMap(*World, TEXT("Maps/Second"), Error, &Actors)) << Error.ToString().GetStdString();
		ASSERT_NE(World->GetAuthGameMode(), nullptr);
		// The map's own game mode takes precedence over TestGameMode from Config/Game.json.
		EXPECT_EQ(World->GetAuthGameMode()->GetClass(), AGameModeBase::StaticClass());
		ASSERT_EQ(Actors.Num(), 1);
		AContentTestActor* Actor = Cast<AContentTestActor>(Actors[0]);
		ASSERT_NE(Actor, nullptr);
		// Speed 8 replaces TestBase's 2.5, while Count, which the entry leaves out, keeps the
		// class's 5.
		EXPECT_FLOAT_EQ(Actor->Speed, 8.0f);
		EXPECT_EQ(Actor->Count, 5);
		EXPECT_EQ(Actor->GetActorLocation(), FVector(1.0f, 2.0f, 3.0f));

		// The same actor name in another map is that map's own business.
		FContentTestWorld Other;
		ASSERT_TRUE(Project.OpenMap(*Other, FString(), Error)) << Error.ToString().GetStdString();
		// The search is limited to objects whose outer is the second world, so the Start in the
		// first world can't satisfy it.
		EXPECT_NE(StaticFindObjectFast(nullptr, Other.Get(), FName(TEXT("Start"))), nullptr);
	}

	// A native class marked abstract cannot be placed, but a content class made from it can.
	TEST_F(FContentMaps, ContentClassOfAnAbstractClassCanBePlaced)
	{
		Files.SetRaw("Content/Classes/Concrete.json",
			R"({ "type": "Classes", "classes": [ { "name": "Concrete", "parent": "ContentTestAbstractActor" } ] })");
		// Only the class of the first entry changes. Its name stays, which is why the actor is
		// still expected to be called Start.
		Files.Set(Map, "/actors/0/class", "Concrete");
		Load();
		FContentError Error;
		TArray<AActor*> Actors;
		ASSERT_TRUE(Project.OpenMap(*World, FString(), Error, &Actors)) << Error.ToString().GetStdString();
		ASSERT_EQ(Actors.Num(), 3);
		EXPECT_EQ(Actors[0]->GetClass(), Find(TEXT("Concrete")));
		EXPECT_TRUE(Actors[0]->IsA(AContentTestAbstractActor::StaticClass()));
		EXPECT_EQ(Actors[0]->GetFName(), FName(TEXT("Start")));
	}

	TEST_F(FContentMaps, UnknownMapLeavesTheWorldAlone)
	{
		Load();
		FContentError Error;
		EXPECT_FALSE(Project.OpenMap(*World, TEXT("Maps/Nope"), Error));
		// The message must help whoever mistyped the path: it lists a map that exists and repeats
		// the one asked for.
		EXPECT_THAT(Error.Expected.GetStdString(), HasSubstr("Maps/Test"));
		EXPECT_THAT(Error.Expected.GetStdString(), HasSubstr("found \"Maps/Nope\""));
		EXPECT_EQ(World->GetAuthGameMode(), nullptr);
		EXPECT_EQ(World->GetActors().Num(), 0);
		// The project does define Test:Ship, so its absence shows that the refusal came before the
		// configuration reached the world.
		EXPECT_EQ(World->GetCollisionProfiles().FindProfile(FName(TEXT("Test:Ship"))), nullptr);
	}

	TEST_F(FContentMaps, WorldThatIsNotFreshIsRefused)
	{
		Load();
		FContentError Error;

		FContentTestWorld Begun;
		Begun->BeginPlay();
		EXPECT_FALSE(Project.OpenMap(*Begun, FString(), Error));
		EXPECT_EQ(Error.File.GetStdString(), Map);
		EXPECT_THAT(Error.Expected.GetStdString(), HasSubstr("neither begun play nor got a game mode"));
		EXPECT_EQ(Begun->GetActors().Num(), 0);

		// An object already of an actor's name: nothing is placed, not even the game mode.
		FActorSpawnParameters Parameters;
		Parameters.Name = FName(TEXT("Placed"));
		// Takes the name of the map's second entry. Names must be checked before anything is
		// spawned, or the first entry, Start, would already be in the world when the clash is
		// found.
		ASSERT_NE(World->SpawnActor(APlayerStart::StaticClass(), nullptr, nullptr, Parameters), nullptr);
		EXPECT_FALSE(Project.OpenMap(*World, FString(), Error));
		EXPECT_EQ(Error.File.GetStdString(), Map);
		EXPECT_THAT(Error.Expected.GetStdString(), HasSubstr("without an object named Placed"));
		EXPECT_EQ(World->GetAuthGameMode(), nullptr);
		// The one actor is the player start spawned above.
		EXPECT_EQ(World->GetActors().Num(), 1);

		// A world that has its map already.
		FContentTestWorld Opened;
		ASSERT_TRUE(Project.OpenMap(*Opened, FString(), Error)) << Error.ToString().GetStdString();
		// Counted after the first opening, so it includes whatever that opening added. The refused
		// second one must leave the number as it is.
		const int32 Placed = Opened->GetActors().Num();
		EXPECT_FALSE(Project.OpenMap(*Opened, FString(), Error));
		EXPECT_EQ(Opened->GetActors().Num(), Placed);

		// A project that was never loaded has no default map to open, so even a fresh world gets a
		// failure and no actors.
		FContentProject Unloaded;
		FContentTestWorld Fresh;
		EXPECT_FALSE(Unloaded.OpenMap(*Fresh, FString(), Error));
		EXPECT_EQ(Fresh->GetActors().Num(), 0);
	}
}
