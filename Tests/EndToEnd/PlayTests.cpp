// End-to-end runs of the real executable on the shipped configuration and content: the default
// play, what the account shows of the shooter level, determinism, and bad command lines.
#include "OrbitRunnerProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

using namespace OrbitEndToEnd;

namespace
{
	// Long enough for the spawners to have drawn every enemy class.
	const std::vector<std::string> LongPlay = { "--seconds", "120", "--seed", "3" };

	// One long play, shared by the suites that only read its account.
	const FRunResult& LongPlayRun()
	{
		static const FRunResult Result = RunOrbitRunner(LongPlay);
		return Result;
	}

	std::string FindController(const FContentClasses& Content, const std::string& Class)
	{
		for (std::string Current = Class; !Current.empty();)
		{
			if (const auto It = Content.Controller.find(Current); It != Content.Controller.end())
			{
				return It->second;
			}
			const auto Parent = Content.Parent.find(Current);
			Current = Parent != Content.Parent.end() ? Parent->second : std::string();
		}
		return std::string();
	}
}

TEST(PlayEndToEnd, DefaultRunPlaysSixtySecondsOfTheDefaultMapWithTheDemoInput)
{
	const FRunResult Run = RunOrbitRunner({});
	ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
	EXPECT_NE(Run.Out.find("Playing Maps/Shooter for 60.000 s"), std::string::npos) << Run.Out;
	// The demo timeline is what drives the player: its key events are counted in the header.
	EXPECT_NE(Run.Out.find("scripted key events"), std::string::npos) << Run.Out;

	const FAccount Account = ParseAccount(Run.Out);
	EXPECT_TRUE(Account.UnknownLines.empty()) << Account.UnknownLines.front();
	EXPECT_EQ(Account.Summary.at("simulated time"), "60.000 s in 3600 frames of 0.016667 s");
	ASSERT_NE(Account.FindPlayer(), nullptr);
	for (const char* Field : { "ships spawned", "ships destroyed", "bullets fired", "hits", "player health", "outcome" })
	{
		EXPECT_EQ(Account.Summary.count(Field), 1u) << Field;
	}
	EXPECT_NE(Run.Out.find("  wall time"), std::string::npos);
	// The demo fires: the player shoots in the default run.
	int PlayerShots = 0;
	for (const FShot& Shot : Account.Shots)
	{
		PlayerShots += Shot.Shooter == Account.FindPlayer()->Name ? 1 : 0;
	}
	EXPECT_GT(PlayerShots, 0);
}

TEST(PlayEndToEnd, EnemiesOfEveryClassSpawnMoveAndFire)
{
	const FRunResult& Run = LongPlayRun();
	ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
	const FAccount Account = ParseAccount(Run.Out);
	const FContentClasses Content = ReadContentClasses(ProjectDir() + "/Content");
	const std::set<std::string> EnemyClasses = Content.ClassesDerivedFrom("BaseEnemySpaceShip");
	ASSERT_GE(EnemyClasses.size(), 7u) << "one enemy class for each of the seven controllers";

	for (const std::string& Class : EnemyClasses)
	{
		SCOPED_TRACE(Class);
		int Spawned = 0;
		bool bMoved = false;
		int Shots = 0;
		for (const auto& [Name, Ship] : Account.Ships)
		{
			if (Ship.Class != Class || Ship.bPlayer)
			{
				continue;
			}
			++Spawned;
			Shots += Ship.Shots;
			for (const FPlace& Place : Ship.Places)
			{
				bMoved = bMoved || !(Place == Ship.Spawn);
			}
		}
		EXPECT_GT(Spawned, 0);
		EXPECT_TRUE(bMoved);
		// The assassin pattern never shoots; every other one does.
		if (Content.DerivesFrom(FindController(Content, Class), "AssassinEnemyAI")
			|| FindController(Content, Class) == "AssassinEnemyAI")
		{
			EXPECT_EQ(Shots, 0);
		}
		else
		{
			EXPECT_GT(Shots, 0);
		}
	}
}

TEST(PlayEndToEnd, ThePlayersBulletsDestroyEnemies)
{
	const FRunResult& Run = LongPlayRun();
	ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
	const FAccount Account = ParseAccount(Run.Out);
	const FShip* Player = Account.FindPlayer();
	ASSERT_NE(Player, nullptr);

	int KilledByPlayer = 0;
	for (const auto& [Name, Ship] : Account.Ships)
	{
		if (Ship.bPlayer || !Ship.bDied || Ship.LastHitBy.empty())
		{
			continue;
		}
		const FShot* Shot = Account.FindShot(Ship.LastHitBy);
		if (Shot && Shot->Shooter == Player->Name)
		{
			EXPECT_EQ(Shot->Profile, "Bullet:Player");
			++KilledByPlayer;
		}
	}
	EXPECT_GT(KilledByPlayer, 0);

	// Every hit by a player bullet on an enemy took health away, by the bullet's profile.
	int PlayerHits = 0;
	for (const FHit& Hit : Account.Hits)
	{
		const FShot* Shot = Account.FindShot(Hit.Dealer);
		if (Shot && Shot->Shooter == Player->Name && Account.Ships.count(Hit.Victim))
		{
			++PlayerHits;
			EXPECT_EQ(Hit.Profile, "Bullet:Player");
			EXPECT_GT(Hit.Amount, 0.0);
			EXPECT_EQ(Hit.From - Hit.Amount, Hit.To);
		}
	}
	EXPECT_GE(PlayerHits, KilledByPlayer);
}

TEST(PlayEndToEnd, EnemyFireOrRammingDamagesThePlayer)
{
	const FRunResult& Run = LongPlayRun();
	ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
	const FAccount Account = ParseAccount(Run.Out);
	const FShip* Player = Account.FindPlayer();
	ASSERT_NE(Player, nullptr);

	double Damage = 0.0;
	double LastHealth = Player->SpawnHealth;
	for (const FHit& Hit : Account.Hits)
	{
		if (Hit.Victim != Player->Name || Hit.Amount == 0.0)
		{
			continue;
		}
		const FShot* Shot = Account.FindShot(Hit.Dealer);
		const bool bEnemyBullet = Shot && Shot->Shooter != Player->Name && Hit.Profile == "Bullet:Enemy";
		const bool bRam = Account.Ships.count(Hit.Dealer) && Hit.Profile == "Enemy:General";
		EXPECT_TRUE(bEnemyBullet || bRam) << Hit.Dealer << " " << Hit.Profile;
		// The player's health only goes down, hit by hit, from where it started.
		EXPECT_EQ(Hit.From, LastHealth);
		LastHealth = Hit.To;
		Damage += Hit.Amount;
	}
	EXPECT_GT(Damage, 0.0);
	EXPECT_EQ(std::stod(Account.Summary.at("player health")), LastHealth);
}

TEST(PlayEndToEnd, SameSeedAndInputGiveTheSameLogByteForByteAnotherSeedAnother)
{
	const std::string First = TempPath("first.log");
	const std::string Second = TempPath("second.log");
	const std::string Other = TempPath("other.log");
	const std::vector<std::string> Common = { "--seconds", "30", "--quiet" };
	auto Play = [&Common](const std::string& Seed, const std::string& LogFile)
	{
		std::vector<std::string> Arguments = Common;
		Arguments.insert(Arguments.end(), { "--seed", Seed, "--log", LogFile });
		return RunOrbitRunner(Arguments);
	};

	const FRunResult A = Play("11", First);
	const FRunResult B = Play("11", Second);
	const FRunResult C = Play("12", Other);
	for (const FRunResult* Run : { &A, &B, &C })
	{
		ASSERT_EQ(Run->ExitCode, 0) << Run->Err;
		// Quiet: the account went to the log file only.
		EXPECT_EQ(Run->Out, "");
	}
	const std::string LogA = ReadFile(First);
	const std::string LogB = ReadFile(Second);
	const std::string LogC = ReadFile(Other);
	ASSERT_NE(LogA.find("LogPlay: Summary"), std::string::npos) << LogA;
	EXPECT_GT(ParseAccount(LogA).Shots.size(), 0u);
	EXPECT_EQ(LogA, LogB);
	EXPECT_NE(LogA, LogC);
	EXPECT_EQ(LogA.find("wall time"), std::string::npos);
	for (const std::string& Path : { First, Second, Other })
	{
		std::filesystem::remove(Path);
	}
}

TEST(PlayEndToEnd, TheInputTimelineDrivesThePlayer)
{
	// Without input the player never fires; with a timeline holding the fire key it does.
	const std::string Timeline = TempPath("fire.json");
	{
		std::ofstream File(Timeline);
		File << R"({ "presses": [ { "key": "SpaceBar", "down": 1.0, "up": 2.0 } ] })";
	}
	const FRunResult Idle = RunOrbitRunner({ "--seconds", "3", "--no-input" });
	const FRunResult Firing = RunOrbitRunner({ "--seconds", "3", "--input", Timeline });
	std::filesystem::remove(Timeline);
	ASSERT_EQ(Idle.ExitCode, 0) << Idle.Err;
	ASSERT_EQ(Firing.ExitCode, 0) << Firing.Err;

	auto PlayerShotTimes = [](const FAccount& Account)
	{
		std::vector<double> Times;
		for (const FShot& Shot : Account.Shots)
		{
			if (Account.FindPlayer() && Shot.Shooter == Account.FindPlayer()->Name)
			{
				Times.push_back(Shot.Time);
			}
		}
		return Times;
	};
	EXPECT_TRUE(PlayerShotTimes(ParseAccount(Idle.Out)).empty());
	const std::vector<double> Times = PlayerShotTimes(ParseAccount(Firing.Out));
	ASSERT_FALSE(Times.empty());
	for (const double Time : Times)
	{
		EXPECT_GE(Time, 1.0);
		EXPECT_LE(Time, 2.0 + 1.0 / 60.0);
	}
}

TEST(PlayEndToEnd, BadInputIsRefusedWithAClearMessageAndNonZeroStatus)
{
	const std::string BadTimeline = TempPath("bad.json");
	{
		std::ofstream File(BadTimeline);
		File << R"({ "presses": [ { "key": "SpaceBar", "down": "soon" } ] })";
	}
	struct FCase
	{
		std::vector<std::string> Arguments;
		std::string Message;
	};
	const std::vector<FCase> Cases = {
		{ { "--seconds", "nan" }, "--seconds" },
		{ { "--fixed-dt", "0" }, "--fixed-dt" },
		{ { "--seconds", "-5" }, "--seconds" },
		{ { "--frobnicate" }, "frobnicate" },
		{ { "--input", BadTimeline }, BadTimeline + ": /presses/0/down: expected a number of seconds" },
		{ { "--input", TempPath("missing.json") }, "cannot read the input timeline" },
		{ { "--input", BadTimeline, "--no-input" }, "excludes" },
		{ { "--map", "Maps/NoSuchMap" }, "Maps/NoSuchMap" },
		{ { "--seconds", "1e9", "--fixed-dt", "0.001" }, "frames" },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Arguments.front() + " " + (Case.Arguments.size() > 1 ? Case.Arguments[1] : ""));
		const FRunResult Run = RunOrbitRunner(Case.Arguments);
		EXPECT_NE(Run.ExitCode, 0);
		EXPECT_NE(Run.Err.find(Case.Message), std::string::npos) << Run.Err;
		EXPECT_EQ(Run.Out.find("Summary"), std::string::npos);
	}
	std::filesystem::remove(BadTimeline);
}

TEST(PlayEndToEnd, HelpListsTheOptions)
{
	const FRunResult Run = RunOrbitRunner({ "--help" });
	EXPECT_EQ(Run.ExitCode, 0);
	for (const char* Option : { "--map", "--seconds", "--fixed-dt", "--seed", "--input", "--log", "--quiet", "--list-types" })
	{
		EXPECT_NE(Run.Out.find(Option), std::string::npos) << Option;
	}
}
