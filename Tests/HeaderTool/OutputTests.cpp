// Checksums, determinism, and the writing of outputs: unchanged files are left alone, a failing
// run writes nothing, and the program reports errors as "file:line: message".
#include "CodeWriters.h"
#include "Crc32.h"
#include "HeaderToolSandbox.h"
#include "StringUtils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace
{
// Follows a header from its text through checksums to the files on disk. Sandbox runs compare
// checksums and contents in memory; a fixture then calls RunHeaderTool with command-line
// arguments, or starts the program itself, and inspects the output folder. Rewrites are detected
// by modification time: files are first dated back, so that a fresh write stands out from an
// untouched file. The bullet header is the shared input, altered by text replacement where a test
// needs a change.
const char* const BulletHeader = R"(#pragma once
#include "GameFramework/Actor.h"
#include "Bullet.generated.h"

// A comment before the declaration is not part of it.
UCLASS()
class GAME_API ABullet : public AActor
{
	GENERATED_BODY()
public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Speed = 200.f;
};
)";

TEST(Crc32, IsTheCommonCrc)
{
	EXPECT_EQ(Crc32(""), 0x00000000u);
	// The digits 1 to 9 are the customary check input for CRC-32, so this value tells it apart
	// from other CRC variants.
	EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
	EXPECT_EQ(Crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
}

TEST(Checksums, CoverTheDeclarationAsWritten)
{
	FEngineSandbox Sandbox;
	const FModuleRun First = Sandbox.RunGame("Bullet", BulletHeader);
	const FTypeDecl* Bullet = First.FindType("ABullet");
	ASSERT_NE(Bullet, nullptr);
	// Nine characters are "UCLASS()" and its newline. The text thus starts at the macro, not at
	// the comment above it, and ends at the closing brace without the semicolon.
	EXPECT_EQ(Bullet->DeclarationText.substr(0, 9), "UCLASS()\n");
	EXPECT_EQ(Bullet->DeclarationText.back(), '}');
	EXPECT_EQ(Bullet->Crc, Crc32(Bullet->DeclarationText));
	// The generated source carries the checksum in two places, next to the class size and in
	// IMPLEMENT_CLASS, and both must agree with the parsed type.
	EXPECT_NE(First.FindFile("Bullet.gen.cpp")->Content.find("(TEXT(\"ABullet\"), sizeof(ABullet), " + std::string(HexU32(Bullet->Crc)) + ");"),
		std::string::npos);
	EXPECT_NE(First.FindFile("Bullet.gen.cpp")->Content.find("IMPLEMENT_CLASS(ABullet, " + std::string(HexU32(Bullet->Crc)) + ");"), std::string::npos);

	// Text outside the declaration does not change it; a change inside does, even in spacing.
	std::string Outside = BulletHeader;
	// 12 is the length of "// A comment"; the counts in the replacements below match their search
	// texts in the same way.
	Outside.replace(Outside.find("// A comment"), 12, "// Another comment");
	EXPECT_EQ(Sandbox.RunGame("Bullet", Outside).FindType("ABullet")->Crc, Bullet->Crc);
	std::string Inside = BulletHeader;
	// 200.f and 200.0f are the same value, so a differing checksum shows that the text is hashed,
	// not its meaning.
	Inside.replace(Inside.find("200.f"), 5, "200.0f");
	EXPECT_NE(Sandbox.RunGame("Bullet", Inside).FindType("ABullet")->Crc, Bullet->Crc);
	std::string Spacing = BulletHeader;
	Spacing.replace(Spacing.find("float Speed"), 11, "float  Speed");
	EXPECT_NE(Sandbox.RunGame("Bullet", Spacing).FindType("ABullet")->Crc, Bullet->Crc);
}

TEST(Checksums, SameInputGivesTheSameOutput)
{
	FEngineSandbox A;
	FEngineSandbox B;
	const FModuleRun RunA = A.RunGame("Bullet", BulletHeader);
	const FModuleRun RunB = B.RunGame("Bullet", BulletHeader);
	// This has to be an ASSERT: the loop indexes both lists with one counter and would run past
	// the end of a shorter one.
	ASSERT_EQ(RunA.Files.size(), RunB.Files.size());
	for (std::size_t I = 0; I < RunA.Files.size(); ++I)
	{
		// Full paths contain the differing roots, so only the file names can be equal.
		EXPECT_EQ(fs::path(RunA.Files[I].Path).filename(), fs::path(RunB.Files[I].Path).filename());
		// The sandboxes differ only in their root, which the outputs never mention.
		EXPECT_EQ(RunA.Files[I].Content, RunB.Files[I].Content) << RunA.Files[I].Path;
	}
	// With a single type in the package, the body checksum equals that of its declaration text,
	// and the declarations checksum is taken over its name and a newline.
	EXPECT_EQ(PackageBodyCrc(RunA.Headers), Crc32(RunA.FindType("ABullet")->DeclarationText));
	EXPECT_EQ(PackageDeclarationsCrc(RunA.Headers), Crc32("ABullet\n"));
}

fs::file_time_type Backdate(const std::string& Path)
{
	// A whole hour exceeds the timestamp granularity of common file systems, so a rewrite during
	// the test cannot end up with the same time.
	const fs::file_time_type Old = fs::last_write_time(Path) - std::chrono::hours(1);
	fs::last_write_time(Path, Old);
	return Old;
}

TEST(Outputs, UnchangedFilesAreNotRewritten)
{
	FHeaderToolSandbox Sandbox;
	const std::string Path = Sandbox.Path("Out/Some.gen.cpp");
	// The Out folder does not exist yet, since Path only joins strings; the writer has to create
	// it.
	EXPECT_TRUE(WriteFileIfChanged(Path, "first\n"));
	EXPECT_EQ(Sandbox.Read(Path), "first\n");
	const fs::file_time_type Old = Backdate(Path);
	// The return value and the file time are both checked, because a false result alone would not
	// prove that the file was left alone.
	EXPECT_FALSE(WriteFileIfChanged(Path, "first\n"));
	EXPECT_EQ(fs::last_write_time(Path), Old);
	EXPECT_TRUE(WriteFileIfChanged(Path, "second\n"));
	EXPECT_EQ(Sandbox.Read(Path), "second\n");
	EXPECT_NE(fs::last_write_time(Path), Old);
	EXPECT_FALSE(fs::exists(Path + ".tmp"));
}

class ToolRuns : public testing::Test
{
protected:
	std::vector<std::string> Args(const std::vector<std::string>& Headers) const
	{
		// The options come first, then one --types pair per manifest in dependency order, then the
		// headers as absolute paths.
		std::vector<std::string> Result = {"--module", "Game", "--package", "/Script/Game", "--output", Sandbox.Path("Generated/Game"), "--source-root",
			Sandbox.Root};
		for (const std::string& Manifest : Sandbox.Manifests)
		{
			Result.push_back("--types");
			Result.push_back(Manifest);
		}
		for (const std::string& Header : Headers)
		{
			Result.push_back(Sandbox.Path(Header));
		}
		return Result;
	}

	// googletest constructs the fixture anew for each test, so every test starts with its own tree
	// and no Generated/Game folder. The failing run below relies on that.
	FEngineSandbox Sandbox;
};

TEST_F(ToolRuns, SecondRunLeavesEveryOutputAloneAndAChangeRewritesOnlyWhatChanged)
{
	Sandbox.Write("Source/Game/Bullet.h", BulletHeader);
	Sandbox.Write("Source/Game/Other.h",
		"#pragma once\n#include \"GameFramework/Actor.h\"\n#include \"Other.generated.h\"\nUCLASS()\nclass GAME_API AOther : public AActor\n{\n\tGENERATED_BODY()\n};\n");
	std::ostringstream Errors;
	ASSERT_EQ(RunHeaderTool(Args({"Source/Game/Bullet.h", "Source/Game/Other.h"}), Errors), 0) << Errors.str();
	// Two files per header, plus the package's init source and the manifest.
	const std::vector<std::string> Outputs = {"Bullet.generated.h", "Bullet.gen.cpp", "Other.generated.h", "Other.gen.cpp", "Game.init.gen.cpp", "Game.types"};
	std::map<std::string, fs::file_time_type> Times;
	for (const std::string& Output : Outputs)
	{
		const std::string Path = Sandbox.Path("Generated/Game/" + Output);
		ASSERT_TRUE(fs::exists(Path)) << Output;
		// These times serve both later runs: the second run must leave them as they are, and the
		// third is measured against them too.
		Times[Output] = Backdate(Path);
	}
	ASSERT_EQ(RunHeaderTool(Args({"Source/Game/Bullet.h", "Source/Game/Other.h"}), Errors), 0) << Errors.str();
	for (const std::string& Output : Outputs)
	{
		EXPECT_EQ(fs::last_write_time(Sandbox.Path("Generated/Game/" + Output)), Times[Output]) << Output;
	}

	// A changed default changes the bullet's checksum: its files and the package's change, the
	// other header's do not, and neither does the manifest (no type changed its kind or flags).
	std::string Changed = BulletHeader;
	Changed.replace(Changed.find("200.f"), 5, "250.f");
	Sandbox.Write("Source/Game/Bullet.h", Changed);
	ASSERT_EQ(RunHeaderTool(Args({"Source/Game/Bullet.h", "Source/Game/Other.h"}), Errors), 0) << Errors.str();
	// Bullet.generated.h is not listed: it is expected to stay untouched although its header
	// changed.
	const std::set<std::string> Rewritten = {"Bullet.gen.cpp", "Game.init.gen.cpp"};
	for (const std::string& Output : Outputs)
	{
		// Comparing two booleans catches both mistakes, a file rewritten needlessly and one that
		// should have been rewritten but was not.
		EXPECT_EQ(fs::last_write_time(Sandbox.Path("Generated/Game/" + Output)) != Times[Output], Rewritten.count(Output) != 0) << Output;
	}
}

TEST_F(ToolRuns, FailingRunReportsAndWritesNothing)
{
	Sandbox.Write("Source/Game/Good.h",
		"#pragma once\n#include \"GameFramework/Actor.h\"\n#include \"Good.generated.h\"\nUCLASS()\nclass GAME_API AGood : public AActor\n{\n\tGENERATED_BODY()\n};\n");
	Sandbox.Write("Source/Game/Bad.h",
		"#pragma once\n#include \"GameFramework/Actor.h\"\n#include \"Bad.generated.h\"\nUCLASS()\nclass GAME_API ABad : public AActor\n{\n\tGENERATED_BODY()\n"
		"\tUPROPERTY(Sparkly)\n\tint32 A;\n};\n");
	std::ostringstream Errors;
	// The good header comes first, so a tool that wrote outputs header by header would already
	// have created the folder checked below.
	EXPECT_EQ(RunHeaderTool(Args({"Source/Game/Good.h", "Source/Game/Bad.h"}), Errors), 1);
	// The error points at the UPROPERTY line, the eighth of Bad.h: three lines of preamble,
	// UCLASS, class, brace, GENERATED_BODY, then the property.
	EXPECT_EQ(Errors.str(), Sandbox.Path("Source/Game/Bad.h") + ":8: unknown UPROPERTY specifier 'Sparkly'\n");
	EXPECT_FALSE(fs::exists(Sandbox.Path("Generated/Game")));
}

TEST_F(ToolRuns, ProgramExitsNonZeroWithTheMessage)
{
	Sandbox.Write("Source/Game/Bad.h", "#pragma once\n#include \"Bad.generated.h\"\nUCLASS()\nclass GAME_API ABad : public AActor\n{\n};\n");
	std::string Command = HEADER_TOOL_PATH;
	for (const std::string& Arg : Args({"Source/Game/Bad.h"}))
	{
		// The single quotes keep an argument with spaces together as one shell word.
		Command += " '" + Arg + "'";
	}
	// popen captures standard output only, so error output has to be redirected into it.
	Command += " 2>&1";
	FILE* Pipe = popen(Command.c_str(), "r");
	ASSERT_NE(Pipe, nullptr);
	std::string Output;
	char Buffer[512];
	// fgets delivers at most 511 characters at a time; appending joins longer lines again.
	while (std::fgets(Buffer, sizeof(Buffer), Pipe))
	{
		Output += Buffer;
	}
	// pclose waits for the program and returns a wait status, not the plain exit code, so it is
	// compared with zero only.
	const int Status = pclose(Pipe);
	EXPECT_NE(Status, 0);
	EXPECT_EQ(Output, Sandbox.Path("Source/Game/Bad.h") + ":3: 'ABad' has no GENERATED_BODY()\n");

	// The corrected header reuses the path, so the same command line can run again.
	Sandbox.Write("Source/Game/Bad.h", "#pragma once\n#include \"GameFramework/Actor.h\"\n#include \"Bad.generated.h\"\nUCLASS()\nclass GAME_API ABad : public AActor\n{\n\tGENERATED_BODY()\n};\n");
	Pipe = popen(Command.c_str(), "r");
	ASSERT_NE(Pipe, nullptr);
	Output.clear();
	while (std::fgets(Buffer, sizeof(Buffer), Pipe))
	{
		Output += Buffer;
	}
	EXPECT_EQ(pclose(Pipe), 0) << Output;
	// A successful run is expected to print nothing at all.
	EXPECT_EQ(Output, "");
	EXPECT_TRUE(fs::exists(Sandbox.Path("Generated/Game/Bad.gen.cpp")));
}
} // namespace
