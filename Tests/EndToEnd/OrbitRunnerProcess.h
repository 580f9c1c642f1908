// Runs the real OrbitRunner executable and reads back what it printed, and parses the lines of
// its account of a play, for the end-to-end suites.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace OrbitEndToEnd
{
	struct FRunResult
	{
		int ExitCode = -1;
		std::string Out;
		std::string Err;
	};

	// Runs the executable with the arguments (each passed as one word) from the project folder.
	FRunResult RunOrbitRunner(const std::vector<std::string>& Arguments);

	std::string ReadFile(const std::string& Path);
	// A fresh path under the test's temporary folder.
	std::string TempPath(const std::string& Name);
	std::string ProjectDir();

	struct FPlace
	{
		double X = 0.0;
		double Y = 0.0;
		bool operator==(const FPlace& Other) const { return X == Other.X && Y == Other.Y; }
	};

	// One ship or bullet as the account tells its life.
	struct FShip
	{
		std::string Name;
		std::string Class;
		bool bPlayer = false;
		FPlace Spawn;
		double SpawnHealth = 0.0;
		std::vector<FPlace> Places;
		bool bDied = false;
		std::string LastHitBy;
		std::string ContactWith;
		int Shots = 0;
	};
	struct FShot
	{
		double Time = 0.0;
		std::string Shooter;
		std::string Bullet;
		std::string Profile;
		FPlace Place;
	};
	struct FHit
	{
		double Time = 0.0;
		std::string Dealer;
		std::string Victim;
		double Amount = 0.0;
		std::string Profile;
		double From = 0.0;
		double To = 0.0;
	};

	struct FAccount
	{
		std::map<std::string, FShip> Ships;
		std::vector<FShot> Shots;
		std::vector<FHit> Hits;
		std::map<std::string, std::string> Summary;
		// Lines that start with a time stamp but are of no known kind.
		std::vector<std::string> UnknownLines;

		const FShip* FindPlayer() const;
		const FShot* FindShot(const std::string& Bullet) const;
	};

	// Reads the account lines out of a run's output or its log file (other lines are ignored).
	FAccount ParseAccount(const std::string& Output);

	// What the shipped content declares: its content classes and their parents, the class its
	// "AIControllerClass" property names, and the profile it gives its "Collision" box, if any.
	struct FContentClasses
	{
		std::map<std::string, std::string> Parent;
		std::map<std::string, std::string> Controller;
		std::map<std::string, std::string> CollisionProfile;

		// The "Collision" profile the class has, its own or the nearest content parent's; empty
		// when none of them sets one.
		std::string FindCollisionProfile(const std::string& Class) const;

		bool DerivesFrom(const std::string& Class, const std::string& Base) const;
		// Content classes derived from Base.
		std::set<std::string> ClassesDerivedFrom(const std::string& Base) const;
	};
	FContentClasses ReadContentClasses(const std::string& ContentDir);
}
