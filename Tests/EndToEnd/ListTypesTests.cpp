// `OrbitRunner --list-types`: the executable's own start-up registers the module's types with
// the flags of the registered-types table.
#include "OrbitRunnerProcess.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>

using namespace OrbitEndToEnd;

namespace
{
	// One expected line of the class table. The fields stand in the order of the printed columns,
	// and all but the functions are compared as exact text, so flags have to be written with the
	// same width and letter case as the output.
	struct FTypeRow
	{
		std::string Name;
		std::string Native;
		std::string Super;
		std::string RecordFlags;
		// Besides CLASS_Intrinsic.
		std::string GetterFlags;
		std::string Config;
		std::string Interfaces;
		// Each "Name (kind" in the functions cell, in alphabetical order.
		std::vector<std::string> Functions;
	};

	// The classes of the module as its registered-types table gives them. Classes that later
	// work adds get their row here.
	const std::vector<FTypeRow> ExpectedClasses = {
		{ "AssassinEnemyAI", "AAssassinEnemyAI", "AAIController", "0x00900280", "0x00000000", "Engine", "-", {} },
		{ "AvoidEnemyAI", "AAvoidEnemyAI", "AAIController", "0x00900280", "0x00000000", "Engine", "-", {} },
		{ "BaseBullet", "ABaseBullet", "AActor", "0x00900080", "0x00000000", "Engine", "-",
			{ "OnExplode (native event, protected" } },
		{ "BaseCharacter", "ABaseCharacter", "APaperCharacter", "0x00900080", "0x00000000", "Game", "DamageInterface",
			{ "Fire1 (content event", "Fire2 (content event", "PlayerDeath (native event" } },
		{ "BaseEnemyAI", "ABaseEnemyAI", "AAIController", "0x00900280", "0x00000000", "Engine", "-", {} },
		{ "BaseEnemySpaceShip", "ABaseEnemySpaceShip", "APawn", "0x00900080", "0x00000000", "Game", "DamageInterface",
			{ "OnCollisionOverlap (native function", "OnDeath (native event", "Shoot (native event" } },
		{ "BaseHazardObject", "ABaseHazardObject", "AActor", "0x00900080", "0x00000000", "Engine", "-",
			{ "OnCollisionOverlap (native function" } },
		{ "BounceEnemyAI", "ABounceEnemyAI", "AAIController", "0x00900280", "0x00000000", "Engine", "-", {} },
		{ "DamageInterface", "UDamageInterface", "UInterface", "0x00084081", "0x00004001", "Engine", "-", {} },
		{ "EnemySpawner", "AEnemySpawner", "AActor", "0x00900080", "0x00000000", "Engine", "-", {} },
		{ "FollowPlayerAI", "AFollowPlayerAI", "AAIController", "0x00900280", "0x00000000", "Engine", "-", {} },
		{ "NewPlayerSpaceship", "ANewPlayerSpaceship", "ABaseCharacter", "0x00900080", "0x00000000", "Game",
			"DamageInterface (through ABaseCharacter)", {} },
		{ "OrbitRunnerGameModeBase", "AOrbitRunnerGameModeBase", "AGameModeBase", "0x00900288", "0x00000008", "Game", "-", {} },
		{ "PlatformerEnemyTemplate", "APlatformerEnemyTemplate", "APaperCharacter", "0x00900080", "0x00000000", "Game", "DamageInterface",
			{ "OnCollisionOverlap (native function" } },
		{ "PlayerPlatformer", "APlayerPlatformer", "ABaseCharacter", "0x00900080", "0x00000000", "Game",
			"DamageInterface (through ABaseCharacter)", { "WallJump (content event" } },
		{ "PlayerSpaceShip", "APlayerSpaceShip", "APawn", "0x00900080", "0x00000000", "Game", "DamageInterface",
			{ "GetCurrentInput (native function, callable from content", "ShipDestroyed (native event" } },
		{ "ShiftEnemyAI", "AShiftEnemyAI", "AAIController", "0x00900280", "0x00000000", "Engine", "-", {} },
		{ "ZigZagEnemyAI", "AZigZagEnemyAI", "AAIController", "0x00900280", "0x00000000", "Engine", "-", {} },
	};

	// Splits a printed line into its columns. "BaseBullet  ABaseBullet  AActor" gives three cells,
	// while "native event, protected" stays whole because its spaces are single.
	std::vector<std::string> SplitCells(const std::string& Line)
	{
		// Columns are separated by at least two spaces; cells hold single spaces only.
		static const std::regex Gap(R"(\s{2,})");
		// The index -1 selects the text between the matches instead of the matches themselves.
		std::vector<std::string> Cells(std::sregex_token_iterator(Line.begin(), Line.end(), Gap, -1), std::sregex_token_iterator());
		return Cells;
	}

	// Collects the rows of the table whose header starts with the given word, keyed by their first
	// cell. The output holds more than one table, so rows are taken only between that header and
	// the line that ends the table. If a name comes up twice, the later row wins.
	std::map<std::string, std::vector<std::string>> ReadRows(const std::string& Output, const std::string& FirstHeader)
	{
		std::map<std::string, std::vector<std::string>> Rows;
		std::istringstream Lines(Output);
		std::string Line;
		bool bInTable = false;
		while (std::getline(Lines, Line))
		{
			const std::vector<std::string> Cells = SplitCells(Line);
			if (!Cells.empty() && Cells[0] == FirstHeader)
			{
				bInTable = true;
				// Skips the header so that it is not stored as a row.
				continue;
			}
			// An empty line or one that opens with a parenthesis ends the table; the test for
			// empty has to come first, before the first character is read.
			if (Line.empty() || Line[0] == '(')
			{
				bInTable = false;
			}
			if (bInTable && !Cells.empty())
			{
				// The name stays in cell 0, so the other columns start at index 1.
				Rows[Cells[0]] = Cells;
			}
		}
		return Rows;
	}
}

TEST(ListTypesEndToEnd, PrintsTheModulesTypesWithTheirRegistrationFlags)
{
	const FRunResult Run = RunOrbitRunner({ "--list-types" });
	ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
	EXPECT_NE(Run.Out.find("Registered types of \"/Script/OrbitRunner\" (package flags 0x00000010)"), std::string::npos)
		<< Run.Out;

	const auto Rows = ReadRows(Run.Out, "Class");
	// Goes through the expected rows only: a listed class that is missing fails, whereas an
	// additional class in the output does not.
	for (const FTypeRow& Expected : ExpectedClasses)
	{
		SCOPED_TRACE(Expected.Name);
		const auto It = Rows.find(Expected.Name);
		ASSERT_NE(It, Rows.end()) << Run.Out;
		const std::vector<std::string>& Cells = It->second;
		// Stops before the fixed indexes below, up to 7, could run past the end of a shorter row.
		ASSERT_EQ(Cells.size(), 8u);
		EXPECT_EQ(Cells[1], Expected.Native);
		EXPECT_EQ(Cells[2], Expected.Super);
		EXPECT_EQ(Cells[3], Expected.RecordFlags);
		EXPECT_EQ(Cells[4], Expected.GetterFlags);
		EXPECT_EQ(Cells[5], Expected.Config);
		EXPECT_EQ(Cells[6], Expected.Interfaces);
		// A class without functions must print a lone dash, which the search loop below would not
		// check, as it has nothing to look for.
		if (Expected.Functions.empty())
		{
			EXPECT_EQ(Cells[7], "-");
		}
		size_t Position = 0;
		for (const std::string& Function : Expected.Functions)
		{
			// Each search starts where the previous function was found, so the order counts as
			// well. Only the beginning of an entry is given: "OnDeath (native event" also matches
			// if more text follows inside the parentheses.
			const size_t Found = Cells[7].find(Function, Position);
			EXPECT_NE(Found, std::string::npos) << Function << " in " << Cells[7];
			// After a miss the position stays where it was, so the remaining functions are still
			// checked and reported.
			Position = Found == std::string::npos ? Position : Found;
		}
	}

	const auto Structs = ReadRows(Run.Out, "Struct");
	const auto ShipInput = Structs.find("ShipInput");
	ASSERT_NE(ShipInput, Structs.end()) << Run.Out;
	EXPECT_EQ(ShipInput->second[1], "FShipInput");
	EXPECT_EQ(ShipInput->second[2], "0x00000001");
	// Takes the last cell, whatever the number of columns. The member names are separated by a
	// comma and one space, so they stay together in one cell.
	EXPECT_EQ(ShipInput->second.back(), "MovementInput, bFire1, bFire2");
}
