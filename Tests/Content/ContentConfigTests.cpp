// Configuration: the collision channels and profiles, the input mappings, the default map and
// game mode, read from Config/ and given to a world.
#include "ContentTestSupport.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace
{
	using ::testing::HasSubstr;

	// The test configuration names its channels in this order; each takes the next game trace channel.
	constexpr ECollisionChannel Ship = ECC_GameTraceChannel1;
	constexpr ECollisionChannel Enemy = ECC_GameTraceChannel2;
	constexpr ECollisionChannel Shot = ECC_GameTraceChannel3;
	constexpr ECollisionChannel EnemyShot = ECC_GameTraceChannel4;
	constexpr ECollisionChannel Rock = ECC_GameTraceChannel5;

	// A row is filled by position, so the order of these members must match the braces in
	// ProfileCases. The response members carry the same names as the channel constants above:
	// Case.Ship is an expected response, while a plain Ship outside the struct is a channel.
	struct FProfileCase
	{
		const TCHAR* Profile;
		ECollisionChannel ObjectType;
		ECollisionEnabled::Type Enabled;
		// Every channel of the configuration and one built-in one, in the order above.
		ECollisionResponse Ship, Enemy, Shot, EnemyShot, Rock, WorldStatic;
	};

	// Example: "Bullet:Player" is of object type Shot, blocks Enemy and Rock, and ignores Ship,
	// Shot, EnemyShot and WorldStatic. Swapping two responses of the same type in a row still
	// compiles, so check new rows against the member order.
	const FProfileCase ProfileCases[] = {
		{TEXT("Test:Ship"), Ship, ECollisionEnabled::QueryOnly, ECR_Ignore, ECR_Overlap, ECR_Ignore, ECR_Block, ECR_Overlap, ECR_Ignore},
		{TEXT("Bullet:Player"), Shot, ECollisionEnabled::QueryOnly, ECR_Ignore, ECR_Block, ECR_Ignore, ECR_Ignore, ECR_Block, ECR_Ignore},
		{TEXT("Bullet:Enemy"), EnemyShot, ECollisionEnabled::QueryOnly, ECR_Block, ECR_Ignore, ECR_Ignore, ECR_Ignore, ECR_Ignore,
			ECR_Ignore},
		{TEXT("Enemy:General"), Enemy, ECollisionEnabled::QueryOnly, ECR_Overlap, ECR_Ignore, ECR_Block, ECR_Ignore, ECR_Overlap,
			ECR_Ignore},
		// No "collisionEnabled" and no "defaultResponse": queries and physics, blocking what it does not name.
		{TEXT("Hazard"), Rock, ECollisionEnabled::QueryAndPhysics, ECR_Overlap, ECR_Overlap, ECR_Block, ECR_Ignore, ECR_Block, ECR_Block},
	};

	// Shared by the tests that look at a project's registry and at a world's, so both are held to
	// the same table. The ASSERT inside returns from this function alone: a missing profile skips
	// the remaining rows, and the calling test carries on.
	void ExpectProfiles(const FCollisionProfileRegistry& Registry)
	{
		// Must keep the order of the channel constants, because the loop works out each expected
		// channel from the position in this list.
		const char* const ChannelNames[] = {"Ship", "Enemy", "Shot", "EnemyShot", "Rock"};
		for (int32 Index = 0; Index < 5; ++Index)
		{
			// Set anew in each round to a value that is none of the expected channels, so a lookup
			// that fails without writing cannot pass on the result of the round before.
			ECollisionChannel Channel = ECC_MAX;
			EXPECT_TRUE(Registry.FindChannel(FName(ChannelNames[Index]), Channel)) << ChannelNames[Index];
			// Index 3 is "EnemyShot" and gives ECC_GameTraceChannel1 + 3, which is
			// ECC_GameTraceChannel4, the value of the constant EnemyShot.
			EXPECT_EQ(Channel, static_cast<ECollisionChannel>(ECC_GameTraceChannel1 + Index)) << ChannelNames[Index];
		}
		for (const FProfileCase& Case : ProfileCases)
		{
			// The expectations below do not say which profile they belong to; the trace adds its
			// name to their failure messages.
			SCOPED_TRACE(Case.Profile);
			const FCollisionProfile* Profile = Registry.FindProfile(FName(Case.Profile));
			ASSERT_NE(Profile, nullptr);
			EXPECT_EQ(Profile->ObjectType, Case.ObjectType);
			EXPECT_EQ(Profile->CollisionEnabled, Case.Enabled);
			EXPECT_EQ(Profile->Responses.GetResponse(Ship), Case.Ship);
			EXPECT_EQ(Profile->Responses.GetResponse(Enemy), Case.Enemy);
			EXPECT_EQ(Profile->Responses.GetResponse(Shot), Case.Shot);
			EXPECT_EQ(Profile->Responses.GetResponse(EnemyShot), Case.EnemyShot);
			EXPECT_EQ(Profile->Responses.GetResponse(Rock), Case.Rock);
			// The channels above come from the configuration, this one is built in. "Hazard"
			// expects Block here and the other rows Ignore, so the default response is tested both
			// ways.
			EXPECT_EQ(Profile->Responses.GetResponse(ECC_WorldStatic), Case.WorldStatic);
		}
	}

	TEST(ContentConfig, CollisionChannelsAndProfilesAreReadAsWritten)
	{
		FContentTestProject Files;
		FContentProject Project;
		ASSERT_TRUE(LoadContentProject(Files, Project));
		ExpectProfiles(Project.GetCollisionProfiles());
		// The engine's own profiles stay beside them.
		for (const TCHAR* BuiltIn : {TEXT("NoCollision"), TEXT("BlockAll"), TEXT("OverlapAll"), TEXT("Pawn")})
		{
			EXPECT_NE(Project.GetCollisionProfiles().FindProfile(FName(BuiltIn)), nullptr) << BuiltIn;
		}
	}

	TEST(ContentConfig, ProfileOfABuiltInNameReplacesIt)
	{
		FContentTestProject Files;
		// The entry names no single response, so whatever the profile answers has to come from its
		// "defaultResponse".
		Files.Set("Config/Collision.json", "/profiles/5",
			FContentTestProject::FJson::parse(R"({ "name": "Pawn", "objectType": "Ship", "defaultResponse": "Overlap" })"));
		FContentProject Project;
		ASSERT_TRUE(LoadContentProject(Files, Project));
		const FCollisionProfile* Pawn = Project.GetCollisionProfiles().FindProfile(FName(TEXT("Pawn")));
		ASSERT_NE(Pawn, nullptr);
		EXPECT_EQ(Pawn->ObjectType, Ship);
		// ECC_Pawn is not mentioned in the entry, so Overlap here shows that the default was
		// applied to a built-in channel.
		EXPECT_EQ(Pawn->Responses.GetResponse(ECC_Pawn), ECR_Overlap);
	}

	TEST(ContentConfig, InputMappingsAreReadInOrderWithTheirScales)
	{
		FContentTestProject Files;
		FContentProject Project;
		ASSERT_TRUE(LoadContentProject(Files, Project));
		const FInputMappings& Mappings = Project.GetInputMappings();

		struct FAxisCase
		{
			const TCHAR* Axis;
			const TCHAR* Key;
			float Scale;
		};
		// "W" gives no scale, so it drives its axis at 1.
		const FAxisCase Axes[] = {{TEXT("MoveX"), TEXT("A"), -1.0f}, {TEXT("MoveX"), TEXT("D"), 1.0f}, {TEXT("MoveY"), TEXT("W"), 1.0f},
			{TEXT("MoveY"), TEXT("S"), -0.5f}};
		// Stops the test before the loop, which indexes 0 to 3 and would read past the end of a
		// shorter array.
		ASSERT_EQ(Mappings.AxisMappings.Num(), 4);
		for (int32 Index = 0; Index < 4; ++Index)
		{
			EXPECT_EQ(Mappings.AxisMappings[Index].AxisName, FName(Axes[Index].Axis)) << Index;
			EXPECT_EQ(Mappings.AxisMappings[Index].Key, FName(Axes[Index].Key)) << Index;
			EXPECT_FLOAT_EQ(Mappings.AxisMappings[Index].Scale, Axes[Index].Scale) << Index;
		}

		// One action may have several keys: Fire1 appears as two mappings, one for each key, in
		// the order the file gives them.
		const std::pair<const TCHAR*, const TCHAR*> Actions[] = {{TEXT("Fire1"), TEXT("SpaceBar")},
			{TEXT("Fire1"), TEXT("LeftMouseButton")}, {TEXT("Fire2"), TEXT("LeftShift")}, {TEXT("Jump"), TEXT("J")}};
		ASSERT_EQ(Mappings.ActionMappings.Num(), 4);
		for (int32 Index = 0; Index < 4; ++Index)
		{
			EXPECT_EQ(Mappings.ActionMappings[Index].ActionName, FName(Actions[Index].first)) << Index;
			EXPECT_EQ(Mappings.ActionMappings[Index].Key, FName(Actions[Index].second)) << Index;
		}

		// What a player's keys then do.
		FPlayerInput Player;
		// With A and S held, MoveX gets -1 from A and MoveY gets -0.5 from S. D and W are not
		// pressed and add nothing, so the axis values equal those two scales.
		Player.InputKey({FName(TEXT("A")), IE_Pressed, 0.0});
		Player.InputKey({FName(TEXT("S")), IE_Pressed, 0.0});
		EXPECT_FLOAT_EQ(Player.GetAxisValue(Mappings, FName(TEXT("MoveX"))), -1.0f);
		EXPECT_FLOAT_EQ(Player.GetAxisValue(Mappings, FName(TEXT("MoveY"))), -0.5f);
		EXPECT_TRUE(FPlayerInput::IsKeyMappedToAction(Mappings, FName(TEXT("LeftMouseButton")), FName(TEXT("Fire1"))));
		EXPECT_TRUE(FPlayerInput::IsKeyMappedToAction(Mappings, FName(TEXT("J")), FName(TEXT("Jump"))));
		// J is mapped, but to Jump; the check fails if the lookup matches the key and ignores the
		// action.
		EXPECT_FALSE(FPlayerInput::IsKeyMappedToAction(Mappings, FName(TEXT("J")), FName(TEXT("Fire1"))));
	}

	TEST(ContentConfig, KeyNamesIgnoreLetterCase)
	{
		FContentTestProject Files;
		// Takes the place of Jump's first key in lower case, while the query below asks for
		// "SpaceBar".
		Files.Set("Config/Input.json", "/actions/Jump/0", "spacebar");
		FContentProject Project;
		ASSERT_TRUE(LoadContentProject(Files, Project));
		EXPECT_TRUE(FPlayerInput::IsKeyMappedToAction(Project.GetInputMappings(), FName(TEXT("SpaceBar")), FName(TEXT("Jump"))));
	}

	TEST(ContentConfig, DefaultMapAndGameMode)
	{
		FContentTestProject Files;
		FContentProject Project;
		ASSERT_TRUE(LoadContentProject(Files, Project));
		EXPECT_EQ(Project.GetDefaultMapPath().GetStdString(), "Maps/Test");
		// The path has to lead to a map the project really loaded, not just be read as text.
		EXPECT_NE(Project.FindMap(Project.GetDefaultMapPath()), nullptr);
		UClass* GameMode = Project.GetDefaultGameModeClass();
		ASSERT_NE(GameMode, nullptr);
		// Compares class pointers: the game mode must be the very class object the project holds
		// under that name, not a second one built from the same description.
		EXPECT_EQ(GameMode, Project.FindContentClass(FName(TEXT("TestGameMode"))));
		EXPECT_TRUE(GameMode->IsChildOf(AGameModeBase::StaticClass()));
	}

	TEST(ContentConfig, NativeGameModeByName)
	{
		FContentTestProject Files;
		// The configuration uses the class name without its C++ prefix, so AGameModeBase is
		// written "GameModeBase".
		Files.Set("Config/Game.json", "/gameMode", "GameModeBase");
		FContentProject Project;
		ASSERT_TRUE(LoadContentProject(Files, Project));
		EXPECT_EQ(Project.GetDefaultGameModeClass(), AGameModeBase::StaticClass());
	}

	TEST(ContentConfig, LauncherReportFileAndOtherFilesAreAccepted)
	{
		FContentTestProject Files;
		// The launcher reads Report.json; the loader only lets it be. A file that is not JSON is
		// no configuration at all.
		Files.SetRaw("Config/Report.json", R"({ "ships": [ { "class": "Whatever", "health": "Health" } ] })");
		Files.SetRaw("Config/Notes.txt", "not JSON");
		FContentProject Project;
		ASSERT_TRUE(LoadContentProject(Files, Project));
		EXPECT_TRUE(Project.IsLoaded());
	}

	TEST(ContentConfig, WorldTakesTheConfiguration)
	{
		FContentTestProject Files;
		FContentProject Project;
		ASSERT_TRUE(LoadContentProject(Files, Project));
		FContentTestWorld World;
		FContentError Error;
		ASSERT_TRUE(Project.ApplyConfiguration(*World, Error)) << Error.ToString().GetStdString();
		// Same table as for the project itself, so a channel or profile lost on the way to the
		// world shows up here.
		ExpectProfiles(World->GetCollisionProfiles());
		EXPECT_EQ(World->GetInputMappings().AxisMappings.Num(), 4);
		EXPECT_EQ(World->GetInputMappings().ActionMappings.Num(), 4);
		// Again on the same world: the channels it has are the ones it would get.
		EXPECT_TRUE(Project.ApplyConfiguration(*World, Error)) << Error.ToString().GetStdString();
		ExpectProfiles(World->GetCollisionProfiles());
	}

	TEST(ContentConfig, WorldWhoseChannelsClashKeepsItsOwnSettings)
	{
		FContentTestProject Files;
		FContentProject Project;
		ASSERT_TRUE(LoadContentProject(Files, Project));
		FContentTestWorld World;
		// Takes the channel that the configuration gives to Ship, under another name. That single
		// clash has to make ApplyConfiguration fail.
		ASSERT_TRUE(World->GetCollisionProfiles().AddChannel(FName(TEXT("Other")), ECC_GameTraceChannel1));
		FContentError Error;
		EXPECT_FALSE(Project.ApplyConfiguration(*World, Error));
		EXPECT_EQ(Error.File.GetStdString(), "Config/Collision.json");
		EXPECT_THAT(Error.Expected.GetStdString(), HasSubstr("game trace channel 1"));
		ECollisionChannel Channel = ECC_MAX;
		EXPECT_TRUE(World->GetCollisionProfiles().FindChannel(FName(TEXT("Other")), Channel));
		EXPECT_EQ(Channel, ECC_GameTraceChannel1);
		// Enemy would go to channel 2, which this test leaves free. Its absence shows that the
		// channels without a clash were not added either.
		EXPECT_FALSE(World->GetCollisionProfiles().FindChannel(FName(TEXT("Enemy")), Channel));
		EXPECT_EQ(World->GetCollisionProfiles().FindProfile(FName(TEXT("Bullet:Player"))), nullptr);
		// The input mappings clash with nothing, yet they must be held back too: the configuration
		// is applied as a whole or not at all.
		EXPECT_EQ(World->GetInputMappings().AxisMappings.Num(), 0);
	}

	TEST(ContentConfig, UnloadedProjectConfiguresNothing)
	{
		FContentProject Project;
		FContentTestWorld World;
		FContentError Error;
		// The project was never loaded, so the call must report that through Error instead of
		// giving the world an empty configuration as a success.
		EXPECT_FALSE(Project.ApplyConfiguration(*World, Error));
		EXPECT_THAT(Error.Expected.GetStdString(), HasSubstr("a loaded project"));
		EXPECT_EQ(World->GetCollisionProfiles().FindProfile(FName(TEXT("Hazard"))), nullptr);
	}
}
