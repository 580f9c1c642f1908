// The report configuration: which classes the account reports as ships and bullets and which
// of their properties it reads, checked against the registered classes when it is read.
#include "PlayReportConfig.h"

#include "Engine/World.h"
#include "LaunchTestActors.h"
#include "Logging/LogCapture.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
	// The escort's entry names Shield although the escort also inherits Hull, so a lookup that
	// took the parent's entry would read a different number. The bad-file cases load this report
	// first as the one to be kept.
	const char* const GoodReport = R"({
		"ships":   [ { "class": "LaunchTestShip", "health": "Hull" },
		             { "class": "LaunchTestEscort", "health": "Shield" } ],
		"bullets": [ { "class": "LaunchTestBullet", "profile": "SweepProfile" } ]
	})";
}

// Classes and properties come back resolved, as pointers into the reflection data and not as text.
// The count is asserted before the entries are indexed: the two ships at 0 and 1, the bullet at 2.
TEST(PlayReportConfig, AGoodFileListsItsClassesWithTheirProperties)
{
	FPlayReportConfig Config;
	FString Error;
	ASSERT_TRUE(Config.ParseJson(FString(GoodReport), FString(TEXT("Report.json")), Error)) << *Error;
	const TArray<FReportedClass>& Entries = Config.GetEntries();
	ASSERT_EQ(Entries.Num(), 3);
	EXPECT_EQ(Entries[0].Kind, EReportedKind::Ship);
	EXPECT_EQ(Entries[0].Class, ALaunchTestShip::StaticClass());
	EXPECT_EQ(Entries[0].Property->GetFName(), FName(TEXT("Hull")));
	EXPECT_EQ(Entries[1].Class, ALaunchTestEscort::StaticClass());
	EXPECT_EQ(Entries[1].Property->GetFName(), FName(TEXT("Shield")));
	EXPECT_EQ(Entries[2].Kind, EReportedKind::Bullet);
	EXPECT_EQ(Entries[2].Class, ALaunchTestBullet::StaticClass());
	EXPECT_EQ(Entries[2].Property->GetFName(), FName(TEXT("SweepProfile")));
}

TEST(PlayReportConfig, AnActorTakesTheEntryOfTheNearestListedClass)
{
	FPlayReportConfig Config;
	FString Error;
	ASSERT_TRUE(Config.ParseJson(FString(R"({ "ships": [ { "class": "LaunchTestShip", "health": "Hull" } ] })"),
		FString(TEXT("Report.json")), Error)) << *Error;
	// Only the parent listed: the escort is reported as a ship of the parent's kind.
	ASSERT_NE(Config.Find(ALaunchTestEscort::StaticClass()), nullptr);
	// The search climbs from the actor's class towards its parents. It does not go down: AActor is
	// a parent of the listed ship and still finds nothing.
	EXPECT_EQ(Config.Find(ALaunchTestEscort::StaticClass())->Class, ALaunchTestShip::StaticClass());
	EXPECT_EQ(Config.Find(ALaunchTestBullet::StaticClass()), nullptr);
	EXPECT_EQ(Config.Find(AActor::StaticClass()), nullptr);

	// Parsing again into the same Config replaces the old entries. The escort now has an entry of
	// its own, which wins over its parent's, and the bullet is found where it was not before.
	ASSERT_TRUE(Config.ParseJson(FString(GoodReport), FString(TEXT("Report.json")), Error)) << *Error;
	EXPECT_EQ(Config.Find(ALaunchTestEscort::StaticClass())->Class, ALaunchTestEscort::StaticClass());
	EXPECT_EQ(Config.Find(ALaunchTestShip::StaticClass())->Class, ALaunchTestShip::StaticClass());
	EXPECT_EQ(Config.Find(ALaunchTestBullet::StaticClass())->Kind, EReportedKind::Bullet);
}

TEST(PlayReportConfig, HealthAndProfileAreReadFromTheListedProperties)
{
	FPlayReportConfig Config;
	FString Error;
	ASSERT_TRUE(Config.ParseJson(FString(GoodReport), FString(TEXT("Report.json")), Error)) << *Error;

	// This world has none of the ships' collision profiles, which nothing here needs.
	FLogCapture Silence(true);
	// ReadHealth and ReadProfile are given actors to read from, so a world is needed to spawn
	// them; no account and no frames are.
	UWorld* World = UWorld::CreateWorld(FName(TEXT("ReportConfigWorld")));
	ALaunchTestShip* Ship = World->SpawnActor<ALaunchTestShip>();
	ALaunchTestEscort* Escort = World->SpawnActor<ALaunchTestEscort>();
	ALaunchTestBullet* Bullet = World->SpawnActor<ALaunchTestBullet>();
	ASSERT_TRUE(Ship && Escort && Bullet);
	Ship->Hull = 7;
	// Different from the shield on purpose of the check below: reading the wrong property would
	// give 9 instead of 2.5.
	Escort->Hull = 9;
	Escort->Shield = 2.5f;
	Bullet->SweepProfile = FName(TEXT("Bullet:Somebody"));

	// An int32 hull comes back as a floating-point number. Both 7 and 2.5 are exact in binary, so
	// plain equality holds.
	EXPECT_EQ(FPlayReportConfig::ReadHealth(*Config.Find(Ship->GetClass()), Ship), 7.0);
	// The escort's own entry points at its float shield, not the hull it inherits.
	EXPECT_EQ(FPlayReportConfig::ReadHealth(*Config.Find(Escort->GetClass()), Escort), 2.5);
	EXPECT_EQ(FPlayReportConfig::ReadProfile(*Config.Find(Bullet->GetClass()), Bullet), FString(TEXT("Bullet:Somebody")));
	World->DestroyWorld();
}

TEST(PlayReportConfig, BadFilesAreRefusedWithTheirPlaceAndTheOldEntriesKept)
{
	// Error is the start of the expected message, not the whole. The malformed cases stop after
	// the colon, which leaves the parser's own wording free.
	struct FCase
	{
		const char* Text;
		const char* Error;
	};
	// Places in the messages count from 0, so /ships/1 is the second ship. Some names exist but
	// are of the wrong sort: World is a class but no actor, Collision is an object pointer and not
	// a number, and Damage is an int32 where a name is wanted. A class may be listed once across
	// both sections, so a ship repeated under "bullets" is refused too. The number 1e999 is too
	// large for a double and counts as malformed.
	const FCase Cases[] = {
		{ R"({ "ships": [ )", "Report.json: malformed JSON: " },
		{ R"({ "ships": [ { "class": "LaunchTestShip", "health": 1e999 } ] })", "Report.json: malformed JSON: " },
		{ R"([])", "Report.json: /: expected an object with \"ships\" and \"bullets\"" },
		{ R"({ "ships": [], "hazards": [] })", "Report.json: /hazards: unknown field; the report has \"ships\" and \"bullets\"" },
		{ R"({ "ships": { "class": "LaunchTestShip" } })", "Report.json: /ships: expected an array of classes" },
		{ R"({ "bullets": [ "LaunchTestBullet" ] })",
			"Report.json: /bullets/0: expected an object with \"class\" and \"profile\"" },
		{ R"({ "ships": [ { "class": "LaunchTestShip", "health": "Hull", "colour": "red" } ] })",
			"Report.json: /ships/0/colour: unknown field; an entry has \"class\" and \"health\"" },
		// The fields belong to their section: a ship has no profile.
		{ R"({ "ships": [ { "class": "LaunchTestShip", "profile": "Hull" } ] })",
			"Report.json: /ships/0/profile: unknown field; an entry has \"class\" and \"health\"" },
		{ R"({ "ships": [ { "health": "Hull" } ] })", "Report.json: /ships/0/class: expected the name of a class" },
		{ R"({ "ships": [ { "class": 3, "health": "Hull" } ] })", "Report.json: /ships/0/class: expected the name of a class" },
		{ R"({ "ships": [ { "class": "NoSuchShip", "health": "Hull" } ] })",
			"Report.json: /ships/0/class: expected the name of an actor class, found \"NoSuchShip\"" },
		{ R"({ "ships": [ { "class": "World", "health": "Hull" } ] })",
			"Report.json: /ships/0/class: expected the name of an actor class, found \"World\"" },
		{ R"({ "ships": [ { "class": "LaunchTestShip", "health": "Hull" }, { "class": "LaunchTestShip", "health": "Hull" } ] })",
			"Report.json: /ships/1/class: \"LaunchTestShip\" is listed twice" },
		{ R"({ "ships": [ { "class": "LaunchTestShip", "health": "Hull" } ],
		       "bullets": [ { "class": "LaunchTestShip", "profile": "Hull" } ] })",
			"Report.json: /bullets/0/class: \"LaunchTestShip\" is listed twice" },
		{ R"({ "ships": [ { "class": "LaunchTestShip" } ] })", "Report.json: /ships/0/health: expected the name of a property" },
		{ R"({ "ships": [ { "class": "LaunchTestShip", "health": "Armour" } ] })",
			"Report.json: /ships/0/health: expected an int32 or float property of LaunchTestShip, found \"Armour\"" },
		{ R"({ "ships": [ { "class": "LaunchTestShip", "health": "Collision" } ] })",
			"Report.json: /ships/0/health: expected an int32 or float property of LaunchTestShip, found \"Collision\"" },
		{ R"({ "bullets": [ { "class": "LaunchTestBullet", "profile": "Damage" } ] })",
			"Report.json: /bullets/0/profile: expected a name property of LaunchTestBullet, found \"Damage\"" },
		{ R"({ "bullets": [ { "class": "LaunchTestBullet", "profile": "" } ] })",
			"Report.json: /bullets/0/profile: expected the name of a property" },
	};
	for (const FCase& Case : Cases)
	{
		// Every case fails on the same lines, so the trace adds its JSON text to the failure
		// message.
		SCOPED_TRACE(Case.Text);
		FPlayReportConfig Config;
		FString Error;
		// A fresh Config holds three entries before each bad text. If a refused parse cleared the
		// list or added to it, the count checked at the end would no longer be 3.
		ASSERT_TRUE(Config.ParseJson(FString(GoodReport), FString(TEXT("Report.json")), Error)) << *Error;
		EXPECT_FALSE(Config.ParseJson(FString(Case.Text), FString(TEXT("Report.json")), Error));
		// Position 0 makes this a test of how the message begins.
		EXPECT_EQ(Error.GetStdString().rfind(Case.Error, 0), 0u) << *Error;
		// Nothing of the bad file is applied.
		EXPECT_EQ(Config.GetEntries().Num(), 3);
	}
}

TEST(PlayReportConfig, LoadFileNamesAFileItCannotRead)
{
	FPlayReportConfig Config;
	FString Error;
	// The first path is the one opened, the second the name that errors use. They differ here, so
	// the message shows which of the two it quotes.
	EXPECT_FALSE(Config.LoadFile(FString(testing::TempDir() + "no-such-report.json"), FString(TEXT("Config/Report.json")), Error));
	EXPECT_EQ(Error, FString(TEXT("Config/Report.json: cannot read the report configuration")));
}
