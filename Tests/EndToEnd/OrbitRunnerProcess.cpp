// Process running and account parsing for the end-to-end suites.
#include "OrbitRunnerProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace OrbitEndToEnd
{
	namespace
	{
		// Wraps a word in single quotes, between which the shell takes every character literally.
		// A single quote cannot stand there, so it closes the string, adds an escaped quote and
		// opens a new string: it's becomes 'it'\''s'.
		std::string Quote(const std::string& Word)
		{
			std::string Quoted = "'";
			for (const char Char : Word)
			{
				if (Char == '\'')
				{
					Quoted += "'\\''";
				}
				else
				{
					Quoted += Char;
				}
			}
			return Quoted + "'";
		}

		FPlace ParsePlace(const std::string& X, const std::string& Y)
		{
			return FPlace{ std::stod(X), std::stod(Y) };
		}
	}

	std::string ProjectDir()
	{
		return ORBIT_PROJECT_DIR;
	}

	std::string TempPath(const std::string& Name)
	{
		const testing::TestInfo* Info = testing::UnitTest::GetInstance()->current_test_info();
		// Outside a running test there is no test info, and the prefix falls back to "run".
		std::string Prefix = Info ? std::string(Info->test_suite_name()) + "." + Info->name() : "run";
		for (char& Char : Prefix)
		{
			// Names of parameterised tests contain slashes, which the path would treat as
			// directories.
			if (Char == '/')
			{
				Char = '_';
			}
		}
		// The process id keeps apart two builds' runs of the same test on one machine.
		return testing::TempDir() + "OrbitRunnerE2E." + std::to_string(getpid()) + "." + Prefix + "." + Name;
	}

	// Reads the bytes unchanged. A file that cannot be opened gives an empty string and no error,
	// so callers cannot tell it from an empty file.
	std::string ReadFile(const std::string& Path)
	{
		std::ifstream File(Path, std::ios::binary);
		std::ostringstream Text;
		Text << File.rdbuf();
		return Text.str();
	}

	FRunResult RunOrbitRunner(const std::vector<std::string>& Arguments)
	{
		const std::string OutPath = TempPath("stdout");
		const std::string ErrPath = TempPath("stderr");
		// Changes to the project directory first, so relative paths in the arguments start there.
		// If that fails, the && keeps the program from running.
		std::string Command = "cd " + Quote(ProjectDir()) + " && " + Quote(ORBIT_EXECUTABLE);
		for (const std::string& Argument : Arguments)
		{
			Command += " " + Quote(Argument);
		}
		Command += " >" + Quote(OutPath) + " 2>" + Quote(ErrPath);

		FRunResult Result;
		const int Status = std::system(Command.c_str());
		// The result of system is a wait status, not an exit code; -1 stands for anything but a
		// normal exit.
		Result.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
		Result.Out = ReadFile(OutPath);
		Result.Err = ReadFile(ErrPath);
		// Both files have been read by now. Removing one that does not exist is not an error.
		std::filesystem::remove(OutPath);
		std::filesystem::remove(ErrPath);
		return Result;
	}

	// Returns the first ship marked as the player, or null if there is none. The pointer leads
	// into this account and is valid only as long as the account keeps that entry.
	const FShip* FAccount::FindPlayer() const
	{
		for (const auto& [Name, Ship] : Ships)
		{
			if (Ship.bPlayer)
			{
				return &Ship;
			}
		}
		return nullptr;
	}

	const FShot* FAccount::FindShot(const std::string& Bullet) const
	{
		for (const FShot& Shot : Shots)
		{
			if (Shot.Bullet == Bullet)
			{
				return &Shot;
			}
		}
		return nullptr;
	}

	FAccount ParseAccount(const std::string& Output)
	{
		// Splits a line such as "[ 1.50] shot  rest" into the time 1.50, the kind and the
		// remaining text, which the patterns below take apart.
		static const std::regex Stamped(R"(^\[\s*([0-9.]+)\] (\w+)\s+(.*)$)");
		// Contains one capture group, and Place therefore two. The branches below read groups by
		// number, so an added group shifts all the later ones.
		static const std::string Number = R"((-?[0-9.e+-]+))";
		static const std::string Place = R"(\()" + Number + ", " + Number + R"(\))";
		static const std::regex Spawn(R"((\S+) \((\S+), (player|enemy)\) at )" + Place + ", health " + Number + R"((, by \S+)?$)");
		static const std::regex Shot(R"((\S+) fired (\S+) \((\S+)\) at )" + Place + "$");
		static const std::regex Hit(R"((\S+) hit (\S+) for )" + Number + R"( \((\S+)\), health )" + Number + " -> " + Number + "$");
		static const std::regex Impact(R"((\S+) hit (\S+) \((\S+)\), (no damage taken|which has no health)$)");
		// Groups 3 and 4 are the place and 5 the health; 6 is the whole optional ending, 7 and 8
		// name the contact, 9 and 10 the last hitter.
		static const std::regex Death(R"((\S+) \((\S+)\) at )" + Place + ", health " + Number
			+ R"((, on contact with (\S+) \((\S+)\)|, last hit by (\S+) \((\S+)\))?$)");
		static const std::regex Alive(R"((\S+) \((\S+)\) at )" + Place + ", health " + Number + ", spawned at " + Place + "$");
		// The key is matched lazily and so ends at the first gap of two spaces: "  shots fired
		// 12" gives "shots fired" and "12".
		static const std::regex SummaryLine(R"(^  ([a-z' ]+?)\s{2,}(.*)$)");

		FAccount Account;
		std::istringstream Lines(Output);
		std::string Line;
		bool bInSummary = false;
		while (std::getline(Lines, Line))
		{
			// A log file carries each line with its category in front; the console shows the
			// account's lines bare. Both are read the same.
			static const std::string LogFilePrefix = "LogPlay: ";
			if (Line.compare(0, LogFilePrefix.size(), LogFilePrefix) == 0)
			{
				Line.erase(0, LogFilePrefix.size());
			}
			std::smatch Match;
			if (Line == "Summary")
			{
				bInSummary = true;
				continue;
			}
			// A line in the summary that does not fit this form still goes on to the stamped
			// pattern.
			if (bInSummary && std::regex_match(Line, Match, SummaryLine))
			{
				Account.Summary[Match[1]] = Match[2];
				continue;
			}
			// Lines without a time stamp are other output and are dropped without notice.
			if (!std::regex_match(Line, Match, Stamped))
			{
				continue;
			}
			const double Time = std::stod(Match[1]);
			const std::string Kind = Match[2];
			const std::string Rest = Match[3];
			// The match holds iterators into Rest, which is why Rest is a named string that lives
			// as long as Part.
			std::smatch Part;
			if (Kind == "spawn" && std::regex_match(Rest, Part, Spawn))
			{
				// Creates the ship or reuses the entry of that name; a second spawn line replaces
				// these fields but keeps the shots and places gathered so far.
				FShip& Ship = Account.Ships[Part[1]];
				Ship.Name = Part[1];
				Ship.Class = Part[2];
				Ship.bPlayer = Part[3] == "player";
				Ship.Spawn = ParsePlace(Part[4], Part[5]);
				Ship.SpawnHealth = std::stod(Part[6]);
			}
			else if (Kind == "shot" && std::regex_match(Rest, Part, Shot))
			{
				Account.Shots.push_back(FShot{ Time, Part[1], Part[2], Part[3], ParsePlace(Part[4], Part[5]) });
				// Uses find so that a shooter without a ship entry does not get one; the shot
				// itself is kept either way.
				if (auto It = Account.Ships.find(Part[1]); It != Account.Ships.end())
				{
					++It->second.Shots;
					It->second.Places.push_back(ParsePlace(Part[4], Part[5]));
				}
			}
			else if (Kind == "hit" && std::regex_match(Rest, Part, Hit))
			{
				Account.Hits.push_back(FHit{ Time, Part[1], Part[2], std::stod(Part[3]), Part[4], std::stod(Part[5]), std::stod(Part[6]) });
			}
			else if (Kind == "hit" && std::regex_match(Rest, Part, Impact))
			{
				// A hit without damage fits only this second pattern, and zeros fill the damage
				// and both health values.
				Account.Hits.push_back(FHit{ Time, Part[1], Part[2], 0.0, Part[3], 0.0, 0.0 });
			}
			else if (Kind == "death" && std::regex_match(Rest, Part, Death))
			{
				FShip& Ship = Account.Ships[Part[1]];
				Ship.bDied = true;
				Ship.Places.push_back(ParsePlace(Part[3], Part[4]));
				// A group that took no part in the match reads as an empty string. A death by
				// contact therefore leaves LastHitBy empty, and one with no stated cause leaves
				// both empty.
				Ship.ContactWith = Part[7];
				Ship.LastHitBy = Part[9];
			}
			else if (Kind == "alive" && std::regex_match(Rest, Part, Alive))
			{
				Account.Ships[Part[1]].Places.push_back(ParsePlace(Part[3], Part[4]));
			}
			else
			{
				// Gathers stamped lines of an unknown kind, and also those of a known kind whose
				// text does not fit its pattern.
				Account.UnknownLines.push_back(Line);
			}
		}
		return Account;
	}

	// Walks up the parent links. A class counts as derived from itself, and the base may be a name
	// that has no entry of its own. The limit of 64 steps ends the walk if the links form a loop.
	bool FContentClasses::DerivesFrom(const std::string& Class, const std::string& Base) const
	{
		std::string Current = Class;
		for (int Depth = 0; Depth < 64; ++Depth)
		{
			if (Current == Base)
			{
				return true;
			}
			const auto It = Parent.find(Current);
			if (It == Parent.end())
			{
				return false;
			}
			Current = It->second;
		}
		return false;
	}

	// The nearest profile wins: the class's own first, then that of the closest ancestor. The
	// result is empty if none of them sets one.
	std::string FContentClasses::FindCollisionProfile(const std::string& Class) const
	{
		std::string Current = Class;
		for (int Depth = 0; Depth < 64 && !Current.empty(); ++Depth)
		{
			if (const auto It = CollisionProfile.find(Current); It != CollisionProfile.end())
			{
				return It->second;
			}
			// The local name hides the member, hence the explicit this.
			const auto Parent = this->Parent.find(Current);
			Current = Parent != this->Parent.end() ? Parent->second : std::string();
		}
		return std::string();
	}

	std::set<std::string> FContentClasses::ClassesDerivedFrom(const std::string& Base) const
	{
		std::set<std::string> Classes;
		for (const auto& [Name, ParentName] : Parent)
		{
			// Leaves out the base itself, which DerivesFrom would accept.
			if (Name != Base && DerivesFrom(Name, Base))
			{
				Classes.insert(Name);
			}
		}
		return Classes;
	}

	FContentClasses ReadContentClasses(const std::string& ContentDir)
	{
		FContentClasses Classes;
		for (const auto& Entry : std::filesystem::recursive_directory_iterator(ContentDir))
		{
			if (!Entry.is_regular_file() || Entry.path().extension() != ".json")
			{
				continue;
			}
			// With exceptions turned off, malformed JSON gives a discarded value, which is not an
			// object and is skipped below.
			const nlohmann::json Root = nlohmann::json::parse(ReadFile(Entry.path().string()), nullptr, false);
			// The object check has to come first, because value throws on any other kind of JSON.
			if (!Root.is_object() || Root.value("type", "") != "Classes" || !Root.contains("classes"))
			{
				continue;
			}
			for (const nlohmann::json& Class : Root["classes"])
			{
				const std::string Name = Class.value("name", "");
				// A class without a parent is stored with an empty one, which ends the walks
				// above.
				Classes.Parent[Name] = Class.value("parent", "");
				if (Class.contains("properties") && Class["properties"].contains("AIControllerClass"))
				{
					Classes.Controller[Name] = Class["properties"]["AIControllerClass"].get<std::string>();
				}
				// Each level is tested before it is read, since indexing a const object with a
				// missing key is undefined. Classes that set no profile get no entry, so the
				// lookup moves on to their parent.
				if (Class.contains("components") && Class["components"].contains("Collision")
					&& Class["components"]["Collision"].contains("CollisionProfileName"))
				{
					Classes.CollisionProfile[Name] = Class["components"]["Collision"]["CollisionProfileName"].get<std::string>();
				}
			}
		}
		return Classes;
	}
}
