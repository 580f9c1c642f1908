// The account of a play, line by line, in a small world of test ships: who spawned where, who
// fired what, who hit whom for how much and with which profile, who died and how, and the
// summary. The world is stepped exactly as the headless play steps it.
#include "PlayAccount.h"

#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Input/ScriptedInputSource.h"
#include "LaunchOutput.h"
#include "LaunchTestActors.h"
#include "Logging/LogCapture.h"
#include "PlayReportConfig.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
	// SetUp registers both channels under names before any profile refers to them, and the
	// profiles' response lists are keyed by these constants.
	constexpr ECollisionChannel ShipChannel = ECC_GameTraceChannel1;
	constexpr ECollisionChannel BulletChannel = ECC_GameTraceChannel2;

	// One ship class and one bullet class are listed. Escorts, kamikazes and duds derive from
	// LaunchTestShip, so they fall to its entry and their health is read from Hull. The rock and
	// the player controller match no entry.
	const char* const Report = R"({
		"ships":   [ { "class": "LaunchTestShip", "health": "Hull" } ],
		"bullets": [ { "class": "LaunchTestBullet", "profile": "SweepProfile" } ]
	})";
}

// Each case gets a fresh world and account from SetUp, places its ships through StartPlay, steps
// with RunFrames, and reads the account back as log text through Lines. Finish adds the closing
// lines and the summary, so a case that skips it sees just the events.
class FPlayAccountTest : public ::testing::Test
{
protected:
	// Quarter-second frames keep the places and times of the cases easy to work out.
	static constexpr double FrameTime = 0.25;

	// The profiles must stand before the first spawn, since a ship's constructor names Test:Ship
	// and a bullet sweeps with Test:Bullet. If the report fails to parse, the ASSERT leaves
	// Account null; the test body is then skipped, but TearDown still runs.
	void SetUp() override
	{
		World = UWorld::CreateWorld(FName(TEXT("AccountWorld")));
		FCollisionProfileRegistry& Profiles = World->GetCollisionProfiles();
		Profiles.AddChannel(FName(TEXT("TestShip")), ShipChannel);
		Profiles.AddChannel(FName(TEXT("TestBullet")), BulletChannel);
		// Ships stop bullets and touch each other; bullets stop at ships and at the scenery.
		Profiles.AddProfile(FCollisionProfile::QueryOnly(TEXT("Test:Ship"), ShipChannel, { { BulletChannel, ECR_Block }, { ShipChannel, ECR_Overlap } }));
		Profiles.AddProfile(FCollisionProfile::QueryOnly(TEXT("Test:Bullet"), BulletChannel, { { ShipChannel, ECR_Block }, { ECC_WorldStatic, ECR_Block } }));
		Profiles.AddProfile(FCollisionProfile::QueryOnly(TEXT("Test:Rock"), ECC_WorldStatic, { { BulletChannel, ECR_Block } }));
		World->SetInputSource(&Input);

		FString Error;
		ASSERT_TRUE(Config.ParseJson(FString(Report), FString(TEXT("Report.json")), Error)) << *Error;
		Account = std::make_unique<FPlayAccount>(*World, Config);
	}

	// The account goes first, while a world still stands, and the world lets go of Input, a member
	// of this fixture, before it is destroyed. Resetting a null Account is harmless.
	void TearDown() override
	{
		Account.reset();
		World->SetInputSource(nullptr);
		World->DestroyWorld();
	}

	// The name given here is the one the account's lines carry. A failed spawn is recorded with
	// EXPECT, because gtest's ASSERT macros need a function returning void; the null pointer still
	// reaches the caller.
	template <class T = ALaunchTestShip>
	T* Spawn(const TCHAR* Name, const FVector& Location, const FRotator& Rotation = FRotator::ZeroRotator)
	{
		FActorSpawnParameters Parameters;
		Parameters.Name = FName(Name);
		T* Actor = World->SpawnActor<T>(T::StaticClass(), Location, Rotation, Parameters);
		EXPECT_NE(Actor, nullptr) << Name;
		return Actor;
	}

	// The start of play as the headless play brackets it: what PlaceActors spawns stands, then
	// play begins.
	void StartPlay(const std::function<void()>& PlaceActors)
	{
		Account->BeginStartOfPlay();
		PlaceActors();
		World->BeginPlay();
		Account->EndStartOfPlay();
	}

	// Possession is what makes a ship the player's in the account; any other ship is told as an
	// enemy. A failed ASSERT leaves this helper but not the test that called it.
	void PossessAsPlayer(ALaunchTestShip* Ship)
	{
		APlayerController* Player = World->SpawnActor<APlayerController>();
		ASSERT_NE(Player, nullptr);
		Player->Possess(Ship);
	}

	// Frames runs on across calls, so a second call continues the clock. The time is set before
	// the tick, so whatever happens inside frame 4 is stamped 1.000, the same moment at which a
	// one-second timer first fires.
	void RunFrames(int32 Count)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			++Frames;
			Account->SetTime(static_cast<double>(Frames) * FrameTime);
			World->Tick(static_cast<float>(FrameTime));
			Account->EndFrame();
		}
	}

	// Call it after the last RunFrames, as it passes on the frames run so far: 16 frames of 0.25
	// make the summary's 4.000 s.
	void Finish() { Account->Finish(Frames, FrameTime); }

	// Entries of other log categories are dropped, so engine messages can't shift the indices the
	// cases use. Each call builds a new list from the capture so far.
	std::vector<std::string> Lines() const
	{
		std::vector<std::string> Result;
		for (const FLogCapture::FEntry& Entry : Capture.GetEntries())
		{
			if (Entry.Category == LogPlay.GetCategoryName())
			{
				Result.push_back(Entry.Text.GetStdString());
			}
		}
		return Result;
	}

	// The lines from "Summary" on.
	std::vector<std::string> SummaryLines() const
	{
		// A finished account gives eight lines: 0 the heading, 1 time, 2 ships spawned, 3 ships
		// destroyed, 4 bullets, 5 hits, 6 player health, 7 outcome. The cases index by these
		// places, and check the size first because the list is empty when Finish has not run.
		const std::vector<std::string> All = Lines();
		for (size_t Index = 0; Index < All.size(); ++Index)
		{
			if (All[Index] == "Summary")
			{
				return std::vector<std::string>(All.begin() + static_cast<std::ptrdiff_t>(Index), All.end());
			}
		}
		return {};
	}

	// Declared ahead of the other members, so it is built before them and destroyed after them,
	// and can catch what they log.
	FLogCapture Capture{ true };
	UWorld* World = nullptr;
	FScriptedInputSource Input;
	FPlayReportConfig Config;
	// Held by pointer because it needs a world and a parsed report, and neither exists until SetUp
	// has run.
	std::unique_ptr<FPlayAccount> Account;
	int64 Frames = 0;
};

// No frame is run, so these lines come from the start of play alone, at time 0. The hero is
// possessed after its spawn returns, yet its line must say "player", so the line can't be settled
// at the spawn itself.
TEST_F(FPlayAccountTest, TheStartOfPlayReportsItsShipsWhereTheyStandAndWhoThePlayerIs)
{
	StartPlay([this]
	{
		PossessAsPlayer(Spawn(TEXT("Hero"), FVector(-50.0f, 12.5f, 0.0f)));
		// The hull changes after the spawn but inside the bracket, and the line must give 3, not
		// the default 10.
		Spawn(TEXT("Grunt"), FVector(300.0f, -40.0f, 0.0f))->Hull = 3;
		// Derived classes go under their own name, on the entry of the class they derive from.
		Spawn<ALaunchTestEscort>(TEXT("Wing"), FVector(300.0f, 100.0f, 0.0f));
		// Neither a ship nor a bullet: not reported.
		Spawn<ALaunchTestRock>(TEXT("Boulder"), FVector(0.0f, 500.0f, 0.0f));
	});
	// The whole list is compared, in order, so an extra line for the boulder or the controller
	// would fail here too. Wing shows 10, its inherited Hull, not its Shield of 0.
	EXPECT_EQ(Lines(), (std::vector<std::string>{
		"[    0.000] spawn  Hero (LaunchTestShip, player) at (-50.0, 12.5), health 10",
		"[    0.000] spawn  Grunt (LaunchTestShip, enemy) at (300.0, -40.0), health 3",
		"[    0.000] spawn  Wing (LaunchTestEscort, enemy) at (300.0, 100.0), health 10",
	}));
}

TEST_F(FPlayAccountTest, ShotsHitsAndADeathByThePlayersBullets)
{
	ALaunchTestShip* Hero = nullptr;
	StartPlay([&]
	{
		Hero = Spawn(TEXT("Hero"), FVector(0.0f, 0.0f, 0.0f));
		PossessAsPlayer(Hero);
		Hero->FireClass = ALaunchTestBullet::StaticClass();
		// Set before World->BeginPlay, because a ship reads its interval once, when its own play
		// begins. Shots then come at 1, 2, 3 and 4 seconds.
		Hero->FireInterval = 1.0f;
		Spawn(TEXT("Target"), FVector(200.0f, 0.0f, 0.0f));
	});
	// A bullet fired at t from 30 ahead of the hero flies 50 a frame and reaches the target's box
	// (its face at 180, less the bullet's radius 5) in the third frame after: at t + 0.75.
	RunFrames(16);
	// Fire gives its bullets no name of their own, so the names are read back from Fired rather
	// than written into the expected text. The count is asserted first because the lines below
	// index the array.
	ASSERT_EQ(Hero->Fired.Num(), 4);
	const std::string B0 = Hero->Fired[0].GetStdString();
	const std::string B1 = Hero->Fired[1].GetStdString();
	const std::string B2 = Hero->Fired[2].GetStdString();
	const std::string B3 = Hero->Fired[3].GetStdString();
	Finish();
	// At 4 a hit the hull goes 10, 6, 2, -2; it is not clamped, and the death line repeats -2.
	// Destroy runs inside TakeHit, yet the hit must be told before the death it causes. The fourth
	// bullet leaves in the last frame, so it counts as fired but has hit nothing.
	EXPECT_EQ(Lines(), (std::vector<std::string>{
		"[    0.000] spawn  Hero (LaunchTestShip, player) at (0.0, 0.0), health 10",
		"[    0.000] spawn  Target (LaunchTestShip, enemy) at (200.0, 0.0), health 10",
		"[    1.000] shot   Hero fired " + B0 + " (Test:Bullet) at (30.0, 0.0)",
		"[    1.750] hit    " + B0 + " hit Target for 4 (Test:Bullet), health 10 -> 6",
		"[    2.000] shot   Hero fired " + B1 + " (Test:Bullet) at (30.0, 0.0)",
		"[    2.750] hit    " + B1 + " hit Target for 4 (Test:Bullet), health 6 -> 2",
		"[    3.000] shot   Hero fired " + B2 + " (Test:Bullet) at (30.0, 0.0)",
		"[    3.750] hit    " + B2 + " hit Target for 4 (Test:Bullet), health 2 -> -2",
		"[    3.750] death  Target (LaunchTestShip) at (200.0, 0.0), health -2, last hit by " + B2 + " (Test:Bullet)",
		"[    4.000] shot   Hero fired " + B3 + " (Test:Bullet) at (30.0, 0.0)",
		"[    4.000] alive  Hero (LaunchTestShip) at (0.0, 0.0), health 10, spawned at (0.0, 0.0)",
		"Summary",
		"  simulated time   4.000 s in 16 frames of 0.250000 s",
		"  ships spawned    2: player 1, enemies 1 (LaunchTestShip 1)",
		"  ships destroyed  1: player 0, enemies 1 (LaunchTestShip 1)",
		"  bullets fired    4: player 4, enemies 0",
		"  hits             3: on the player 0 (0 damage), on enemies 3 (12 damage)",
		"  player health    10 (Hero)",
		"  outcome          the player survived",
	}));
	const FPlayAccount::FTotals& Totals = Account->GetTotals();
	EXPECT_EQ(Totals.PlayerShots, 4);
	EXPECT_EQ(Totals.HitsOnEnemies, 3);
	EXPECT_EQ(Totals.DamageToEnemies, 12.0);
	EXPECT_EQ(Totals.EnemyShipsDestroyed, 1);
}

TEST_F(FPlayAccountTest, AnEnemysShotsAreItsOwnAndItsHitsOnThePlayerCount)
{
	StartPlay([&]
	{
		PossessAsPlayer(Spawn(TEXT("Hero"), FVector(0.0f, 0.0f, 0.0f)));
		// Facing the hero, 200 away: the same flight as the hero's bullets, backwards.
		ALaunchTestShip* Gunner = Spawn(TEXT("Gunner"), FVector(200.0f, 0.0f, 0.0f), FRotator(0.0f, 180.0f, 0.0f));
		// From the muzzle at 170 the bullet steps to 120, then 70, and on the way to 20 meets the
		// hero's face at 20 plus the radius 5. That is the third step, at 1.750, the last of the
		// seven frames.
		Gunner->FireClass = ALaunchTestBullet::StaticClass();
		Gunner->FireInterval = 1.0f;
		Gunner->BulletProfile = FName(TEXT("Test:Bullet"));
		Gunner->BulletDamage = 3;
	});
	RunFrames(7);
	Finish();
	const std::vector<std::string> All = Lines();
	ASSERT_GE(All.size(), 4u);
	EXPECT_EQ(All[2].rfind("[    1.000] shot   Gunner fired ", 0), 0u) << All[2];
	// Turned by half a circle, the muzzle is a hair off the axis; it still reads as 0.0.
	EXPECT_NE(All[2].find(" (Test:Bullet) at (170.0, 0.0)"), std::string::npos) << All[2];
	EXPECT_EQ(All[3].rfind("[    1.750] hit    ", 0), 0u) << All[3];
	EXPECT_NE(All[3].find(" hit Hero for 3 (Test:Bullet), health 10 -> 7"), std::string::npos) << All[3];
	const std::vector<std::string> Summary = SummaryLines();
	ASSERT_EQ(Summary.size(), 8u);
	EXPECT_EQ(Summary[4], "  bullets fired    1: player 0, enemies 1");
	EXPECT_EQ(Summary[5], "  hits             1: on the player 1 (3 damage), on enemies 0 (0 damage)");
	EXPECT_EQ(Summary[6], "  player health    7 (Hero)");
}

TEST_F(FPlayAccountTest, ARamIsAHitWithTheRammersProfileAndItsDeathIsOnContact)
{
	StartPlay([&]
	{
		PossessAsPlayer(Spawn(TEXT("Hero"), FVector(0.0f, 0.0f, 0.0f)));
		ALaunchTestShip* Rammer = Spawn(TEXT("Rammer"), FVector(200.0f, 0.0f, 0.0f));
		// At 100 a second the rammer covers 25 a frame, and six frames bring it from 200 to 50. It
		// rams, rather than merely touches, because RamDamage is above 0; the hero's own handler
		// returns at once with its 0.
		Rammer->Velocity = FVector(-100.0f, 0.0f, 0.0f);
		Rammer->RamDamage = 5;
	});
	// 25 a frame: at 50 the boxes (20 each way) are apart, at 25 they touch, in frame 7.
	RunFrames(8);
	Finish();
	// The rammer damages the hero before it destroys itself, so the hit precedes the death.
	// Nothing was taken off its own hull, still 10, so its death names a contact instead of a last
	// hit.
	EXPECT_EQ(Lines(), (std::vector<std::string>{
		"[    0.000] spawn  Hero (LaunchTestShip, player) at (0.0, 0.0), health 10",
		"[    0.000] spawn  Rammer (LaunchTestShip, enemy) at (200.0, 0.0), health 10",
		"[    1.750] hit    Rammer hit Hero for 5 (Test:Ship), health 10 -> 5",
		"[    1.750] death  Rammer (LaunchTestShip) at (25.0, 0.0), health 10, on contact with Hero (Test:Ship)",
		"[    2.000] alive  Hero (LaunchTestShip) at (0.0, 0.0), health 5, spawned at (0.0, 0.0)",
		"Summary",
		"  simulated time   2.000 s in 8 frames of 0.250000 s",
		"  ships spawned    2: player 1, enemies 1 (LaunchTestShip 1)",
		"  ships destroyed  1: player 0, enemies 1 (LaunchTestShip 1)",
		"  bullets fired    0: player 0, enemies 0",
		"  hits             1: on the player 1 (5 damage), on enemies 0 (0 damage)",
		"  player health    5 (Hero)",
		"  outcome          the player survived",
	}));
}

TEST_F(FPlayAccountTest, ThePlayersDeathIsTheOutcome)
{
	StartPlay([&]
	{
		PossessAsPlayer(Spawn(TEXT("Hero"), FVector(0.0f, 0.0f, 0.0f)));
		ALaunchTestShip* Rammer = Spawn(TEXT("Rammer"), FVector(200.0f, 0.0f, 0.0f));
		Rammer->Velocity = FVector(-100.0f, 0.0f, 0.0f);
		// Exactly the hero's hull: 10 - 10 = 0 is below 1, so the hero goes inside TakeHit, before
		// the rammer destroys itself. That fixes the order of the two death lines.
		Rammer->RamDamage = 10;
	});
	RunFrames(8);
	Finish();
	// Neither ship is left, so no "alive" line appears. The outcome keeps the moment of death,
	// 1.750, though the play ran on to 2.000, and the hero's last health is still known after it
	// is gone.
	EXPECT_EQ(Lines(), (std::vector<std::string>{
		"[    0.000] spawn  Hero (LaunchTestShip, player) at (0.0, 0.0), health 10",
		"[    0.000] spawn  Rammer (LaunchTestShip, enemy) at (200.0, 0.0), health 10",
		"[    1.750] hit    Rammer hit Hero for 10 (Test:Ship), health 10 -> 0",
		"[    1.750] death  Hero (LaunchTestShip) at (0.0, 0.0), health 0, last hit by Rammer (Test:Ship)",
		"[    1.750] death  Rammer (LaunchTestShip) at (25.0, 0.0), health 10, on contact with Hero (Test:Ship)",
		"Summary",
		"  simulated time   2.000 s in 8 frames of 0.250000 s",
		"  ships spawned    2: player 1, enemies 1 (LaunchTestShip 1)",
		"  ships destroyed  2: player 1, enemies 1 (LaunchTestShip 1)",
		"  bullets fired    0: player 0, enemies 0",
		"  hits             1: on the player 1 (10 damage), on enemies 0 (0 damage)",
		"  player health    0 (Hero)",
		"  outcome          the player's ship was destroyed at 1.750 s",
	}));
}

TEST_F(FPlayAccountTest, ShipsSpawnedInPlayNameTheirSpawnerAndPlace)
{
	ALaunchTestShip* Carrier = nullptr;
	StartPlay([&]
	{
		Carrier = Spawn(TEXT("Carrier"), FVector(200.0f, 50.0f, 0.0f));
		// Firing a ship class makes the result a spawn "by Carrier" and not a shot. With an offset
		// of 100 the escort appears at x 200 + 100 = 300.
		Carrier->FireClass = ALaunchTestEscort::StaticClass();
		Carrier->FireOffset = 100.0f;
		Carrier->FireInterval = 0.5f;
	});
	RunFrames(2);
	ASSERT_EQ(Carrier->Fired.Num(), 1);
	Finish();
	const std::vector<std::string> All = Lines();
	ASSERT_GE(All.size(), 2u);
	EXPECT_EQ(All[1], "[    0.500] spawn  " + Carrier->Fired[0].GetStdString() + " (LaunchTestEscort, enemy) at (300.0, 50.0), health 10, by Carrier");
	// No player took part.
	const std::vector<std::string> Summary = SummaryLines();
	ASSERT_EQ(Summary.size(), 8u);
	// The escort was spawned after the carrier but is listed before it, so the breakdown by class
	// does not follow the order of spawning.
	EXPECT_EQ(Summary[2], "  ships spawned    2: player 0, enemies 2 (LaunchTestEscort 1, LaunchTestShip 1)");
	EXPECT_EQ(Summary[6], "  player health    none (the player had no ship)");
	EXPECT_EQ(Summary[7], "  outcome          no player ship took part");
}

TEST_F(FPlayAccountTest, AShipThatRamsInsideItsOwnSpawnIsStillReported)
{
	// Components touch as they register, so a ship spawned onto the hero rams it before its spawn
	// returns, and the spawn then gives nothing back. The account tells it all the same.
	ALaunchTestShip* Carrier = nullptr;
	StartPlay([&]
	{
		PossessAsPlayer(Spawn(TEXT("Hero"), FVector(0.0f, 0.0f, 0.0f)));
		Carrier = Spawn(TEXT("Carrier"), FVector(100.0f, 0.0f, 0.0f), FRotator(0.0f, 180.0f, 0.0f));
		Carrier->FireClass = ALaunchTestKamikaze::StaticClass();
		// The carrier faces backwards from x 100, so an offset of 100 puts the kamikaze on the
		// hero at 0. Its ram damage comes from its constructor and is therefore already set when
		// its box first touches.
		Carrier->FireOffset = 100.0f;
		Carrier->FireInterval = 0.5f;
	});
	RunFrames(2);
	EXPECT_EQ(Carrier->Fired.Num(), 0) << "the spawn came back empty";
	Finish();
	const std::vector<std::string> All = Lines();
	ASSERT_GE(All.size(), 5u);
	const std::string Prefix = "[    0.500] spawn  ";
	ASSERT_EQ(All[2].rfind(Prefix, 0), 0u) << All[2];
	// Fired holds no name, as Fire returns early on an empty spawn. The name is cut out of the
	// spawn line instead, from the end of the prefix to the next space, and must then recur in the
	// hit and death lines.
	const std::string Name = All[2].substr(Prefix.size(), All[2].find(' ', Prefix.size()) - Prefix.size());
	EXPECT_EQ(All[2], Prefix + Name + " (LaunchTestKamikaze, enemy) at (0.0, 0.0), health 10, by Carrier");
	EXPECT_EQ(All[3], "[    0.500] hit    " + Name + " hit Hero for 5 (Test:Ship), health 10 -> 5");
	EXPECT_EQ(All[4], "[    0.500] death  " + Name + " (LaunchTestKamikaze) at (0.0, 0.0), health 10, on contact with Hero (Test:Ship)");
	const std::vector<std::string> Summary = SummaryLines();
	ASSERT_EQ(Summary.size(), 8u);
	EXPECT_EQ(Summary[2], "  ships spawned    3: player 1, enemies 2 (LaunchTestKamikaze 1, LaunchTestShip 1)");
	EXPECT_EQ(Summary[3], "  ships destroyed  1: player 0, enemies 1 (LaunchTestKamikaze 1)");
	EXPECT_EQ(Summary[5], "  hits             1: on the player 1 (5 damage), on enemies 0 (0 damage)");
}

TEST_F(FPlayAccountTest, AShipThatGoesInItsOwnBeginPlayIsReportedSpawnedAndDead)
{
	ALaunchTestShip* Carrier = nullptr;
	StartPlay([&]
	{
		Carrier = Spawn(TEXT("Carrier"), FVector(100.0f, 0.0f, 0.0f));
		// A dud destroys itself in BeginPlay, which for a ship spawned during play runs inside the
		// spawn. Fire again gets nothing back.
		Carrier->FireClass = ALaunchTestDud::StaticClass();
		// Clear of the carrier, so nothing but its own end names it.
		Carrier->FireOffset = 100.0f;
		Carrier->FireInterval = 0.5f;
	});
	RunFrames(2);
	EXPECT_EQ(Carrier->Fired.Num(), 0);
	const std::vector<std::string> All = Lines();
	// Finish is not called, so there are exactly three lines: the carrier's spawn, then the dud's
	// spawn and death. With no hit and no contact, the death line ends after the health.
	ASSERT_EQ(All.size(), 3u);
	const std::string Prefix = "[    0.500] spawn  ";
	ASSERT_EQ(All[1].rfind(Prefix, 0), 0u) << All[1];
	const std::string Name = All[1].substr(Prefix.size(), All[1].find(' ', Prefix.size()) - Prefix.size());
	EXPECT_EQ(All[1], Prefix + Name + " (LaunchTestDud, enemy) at (200.0, 0.0), health 1, by Carrier");
	EXPECT_EQ(All[2], "[    0.500] death  " + Name + " (LaunchTestDud) at (200.0, 0.0), health 1");
}

TEST_F(FPlayAccountTest, BulletsThatHitWithoutDamageAreToldApart)
{
	ALaunchTestShip* Hero = nullptr;
	StartPlay([&]
	{
		Hero = Spawn(TEXT("Hero"), FVector(0.0f, 0.0f, 0.0f));
		PossessAsPlayer(Hero);
		Hero->FireClass = ALaunchTestBullet::StaticClass();
		Hero->FireInterval = 1.0f;
		Spawn<ALaunchTestRock>(TEXT("Boulder"), FVector(200.0f, 0.0f, 0.0f));
	});
	// The boulder's box is as large as a ship's and stands where the target stood in the earlier
	// case, so the bullet again arrives at 1.750, in frame 7.
	RunFrames(7);
	ASSERT_EQ(Hero->Fired.Num(), 1);
	const std::string B0 = Hero->Fired[0].GetStdString();
	EXPECT_EQ(Lines().back(), "[    1.750] hit    " + B0 + " hit Boulder (Test:Bullet), which has no health");

	// A ship in the way whose hull the bullet leaves whole.
	Spawn(TEXT("Decoy"), FVector(100.0f, 0.0f, 0.0f));
	// Fire copies BulletDamage at each shot, so this reaches the bullet of 2.0. TakeHit accepts 0
	// and leaves the hull at 10. Four more frames end at 2.75, before a third shot.
	Hero->BulletDamage = 0;
	RunFrames(4);
	ASSERT_EQ(Hero->Fired.Num(), 2);
	// Fired at 2.0 from 30; its first step, 30 -> 80, meets the decoy's face at 80 less 5.
	EXPECT_EQ(Lines().back(), "[    2.250] hit    " + Hero->Fired[1].GetStdString() + " hit Decoy (Test:Bullet), no damage taken");
	// Neither the boulder nor the unharmed decoy adds to the count, although each hit got its
	// line.
	EXPECT_EQ(Account->GetTotals().HitsOnEnemies, 0);
}

TEST_F(FPlayAccountTest, AHealthChangeNoDispatchAccountsForIsStillReported)
{
	ALaunchTestShip* Target = nullptr;
	StartPlay([&] { Target = Spawn(TEXT("Target"), FVector(0.0f, 0.0f, 0.0f)); });
	// Written straight to the hull, past TakeHit and outside any frame, so no bullet or ram can be
	// named for it.
	Target->Hull = 7;
	RunFrames(1);
	EXPECT_EQ(Lines().back(), "[    0.250] health Target 10 -> 7, in no dispatch that names a dealer");
	// Said once: the account now holds 7.
	RunFrames(1);
	// The spawn and the one health line; the second frame adds nothing.
	EXPECT_EQ(Lines().size(), 2u);
	EXPECT_EQ(Account->GetTotals().HitsOnEnemies, 0);
}

TEST_F(FPlayAccountTest, AfterTheSummaryTheWorldIsNoLongerWatched)
{
	StartPlay([&] { PossessAsPlayer(Spawn(TEXT("Hero"), FVector(0.0f, 0.0f, 0.0f))); });
	RunFrames(1);
	Finish();
	// Counted after Finish, so that it includes the summary. The hero is still alive at this
	// point, and its removal with the world would otherwise read as a death.
	const size_t Told = Lines().size();
	// Tearing the world down is not a play's deaths.
	World->DestroyWorld();
	// TearDown uses World again, so it must point at a live world.
	World = UWorld::CreateWorld(FName(TEXT("AccountWorldAfter")));
	EXPECT_EQ(Lines().size(), Told);
	EXPECT_EQ(Account->GetTotals().PlayerShipsDestroyed, 0);
}
