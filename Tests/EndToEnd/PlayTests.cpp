// End-to-end runs of the real executable on the shipped configuration and content: the default
// play, what the account shows of the shooter level, determinism, and bad command lines.
#include "OrbitRunnerProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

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
	const FContentClasses Content = ReadContentClasses(ProjectDir() + "/Content");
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
		SCOPED_TRACE(Hit.Dealer + " " + Hit.Profile);
		// An enemy's bullet, or an enemy ship ramming with the profile its content gives its
		// "Collision" box.
		const FShot* Shot = Account.FindShot(Hit.Dealer);
		const bool bEnemyBullet = Shot && Shot->Shooter != Player->Name && Hit.Profile == "Bullet:Enemy";
		const auto Dealer = Account.Ships.find(Hit.Dealer);
		const bool bRam = Dealer != Account.Ships.end() && !Dealer->second.bPlayer
			&& Hit.Profile == Content.FindCollisionProfile(Dealer->second.Class);
		EXPECT_TRUE(bEnemyBullet || bRam);
		// The player's ship takes damage from the enemy bullets' profile only, so a ram hurts it
		// only when the rammer's box carries that profile.
		EXPECT_EQ(Hit.Profile, "Bullet:Enemy");
		// The player's health only goes down, hit by hit, from where it started.
		EXPECT_EQ(Hit.From, LastHealth);
		LastHealth = Hit.To;
		Damage += Hit.Amount;
	}
	EXPECT_GT(Damage, 0.0);
	EXPECT_EQ(std::stod(Account.Summary.at("player health")), LastHealth);
}

TEST(PlayEndToEnd, RamsOnThePlayerCountOnlyWithTheEnemyBulletProfile)
{
	// Every ship that goes on contact with the player did ram it; the ones whose box carries
	// "Enemy:General" leave its health alone, the others take it down by their collision damage.
	const FRunResult& Run = LongPlayRun();
	ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
	const FAccount Account = ParseAccount(Run.Out);
	const FContentClasses Content = ReadContentClasses(ProjectDir() + "/Content");
	const FShip* Player = Account.FindPlayer();
	ASSERT_NE(Player, nullptr);

	int DamagingRams = 0;
	for (const auto& [Name, Ship] : Account.Ships)
	{
		if (Ship.bPlayer || Ship.ContactWith != Player->Name)
		{
			continue;
		}
		SCOPED_TRACE(Name);
		int RamHits = 0;
		for (const FHit& Hit : Account.Hits)
		{
			if (Hit.Dealer == Name && Hit.Victim == Player->Name && Hit.Amount > 0.0)
			{
				++RamHits;
			}
		}
		if (Content.FindCollisionProfile(Ship.Class) == "Bullet:Enemy")
		{
			EXPECT_EQ(RamHits, 1);
			DamagingRams += RamHits;
		}
		else
		{
			EXPECT_EQ(RamHits, 0);
		}
	}
	// The long play has the assassins reach the player.
	EXPECT_GT(DamagingRams, 0);
}

TEST(PlayEndToEnd, SameSeedAndInputGiveTheSameLogByteForByteAnotherSeedAnother)
{
	// The event log is the --log file: every line of the run but the console's wall time.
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

TEST(PlayEndToEnd, TheLogFileHoldsTheAccountTheConsoleShowsWithoutTheWallTime)
{
	// The event log of a run is its log file: the account's lines, under their category, and
	// nothing that depends on the machine. The console shows the same lines and, last, the wall
	// time.
	const std::string LogPath = TempPath("play.log");
	const FRunResult Run = RunOrbitRunner({ "--seconds", "10", "--log", LogPath });
	ASSERT_EQ(Run.ExitCode, 0) << Run.Err;

	std::vector<std::string> Console;
	{
		std::istringstream Lines(Run.Out);
		for (std::string Line; std::getline(Lines, Line);)
		{
			Console.push_back(Line);
		}
	}
	ASSERT_FALSE(Console.empty());
	EXPECT_EQ(Console.back().rfind("  wall time", 0), 0u) << Console.back();
	Console.pop_back();

	std::vector<std::string> Logged;
	{
		std::istringstream Lines(ReadFile(LogPath));
		for (std::string Line; std::getline(Lines, Line);)
		{
			if (Line.rfind("LogPlay: ", 0) == 0)
			{
				Logged.push_back(Line.substr(9));
			}
		}
	}
	std::filesystem::remove(LogPath);
	EXPECT_EQ(Logged, Console);
	EXPECT_GT(ParseAccount(Run.Out).Shots.size(), 0u);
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

TEST(PlayEndToEnd, BadProjectFilesAreRefusedNamingTheFileAndThePlace)
{
	// A copy of the shipped project with one file spoilt at a time.
	namespace fs = std::filesystem;
	struct FCase
	{
		std::string File;
		std::string From;
		std::string To;
		std::string Message;
	};
	const std::vector<FCase> Cases = {
		{ "Content/Classes/Enemies.json", "\"Health\": 5,", "\"Helth\": 5,", "Content/Classes/Enemies.json: /classes/" },
		{ "Content/Classes/Enemies.json", "\"classes\"", "\"classes\" [", "Content/Classes/Enemies.json" },
		{ "Config/Collision.json", "\"Bullet:Enemy\"", "\"Bullet:Enemy\", \"bogus\": 1", "Config/Collision.json" },
		{ "Config/Report.json", "\"BaseBullet\"", "\"NoSuchBullet\"", "Config/Report.json: /bullets/0/class" },
		{ "Config/Report.json", "\"CurrentHealth\"", "\"NoSuchHealth\"", "Config/Report.json: /ships/0/health" },
		{ "Demo/DemoInput.json", "\"SpaceBar\"", "\"NoSuchKey\"", "Demo/DemoInput.json: /presses/0/key" },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.File + ": " + Case.To);
		const std::string Copy = TempPath("project");
		fs::remove_all(Copy);
		fs::create_directories(Copy);
		for (const char* Folder : { "Config", "Content", "Demo" })
		{
			fs::copy(ProjectDir() + "/" + Folder, Copy + "/" + Folder, fs::copy_options::recursive);
		}
		std::string Text = ReadFile(Copy + "/" + Case.File);
		const size_t At = Text.find(Case.From);
		ASSERT_NE(At, std::string::npos) << "the shipped file changed; update the case";
		Text.replace(At, Case.From.size(), Case.To);
		std::ofstream(Copy + "/" + Case.File, std::ios::binary | std::ios::trunc) << Text;

		const FRunResult Run = RunOrbitRunner({ "--project", Copy, "--seconds", "1" });
		fs::remove_all(Copy);
		EXPECT_NE(Run.ExitCode, 0);
		EXPECT_NE(Run.Err.find(Case.Message), std::string::npos) << Run.Err;
		EXPECT_EQ(Run.Out.find("Summary"), std::string::npos) << Run.Out;
	}

	const FRunResult Missing = RunOrbitRunner({ "--project", TempPath("no-such-project") });
	EXPECT_NE(Missing.ExitCode, 0);
	EXPECT_NE(Missing.Err.find("expected a project folder"), std::string::npos) << Missing.Err;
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

TEST(PlayEndToEnd, PlatformerMapReportsItsRunnerAsThePlayerAndItsGruntsAsEnemies)
{
	const FRunResult Run = RunOrbitRunner({ "--map", "Maps/Platformer", "--seconds", "2", "--no-input" });
	ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
	const FAccount Account = ParseAccount(Run.Out);
	EXPECT_TRUE(Account.UnknownLines.empty()) << Account.UnknownLines.front();

	const FContentClasses Content = ReadContentClasses(ProjectDir() + "/Content");
	const FShip* Player = Account.FindPlayer();
	ASSERT_NE(Player, nullptr) << Run.Out;
	EXPECT_TRUE(Content.DerivesFrom(Player->Class, "PlayerPlatformer")) << Player->Class;
	EXPECT_EQ(Player->SpawnHealth, 100.0);

	int Enemies = 0;
	for (const auto& [Name, Ship] : Account.Ships)
	{
		if (!Ship.bPlayer)
		{
			++Enemies;
			EXPECT_TRUE(Content.DerivesFrom(Ship.Class, "PlatformerEnemyTemplate")) << Name << " " << Ship.Class;
		}
	}
	EXPECT_GT(Enemies, 0) << Run.Out;
	EXPECT_EQ(Account.Summary.at("outcome"), "the player survived");
}
