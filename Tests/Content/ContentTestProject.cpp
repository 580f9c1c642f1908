// The tests' base project. Everything in it loads; each bad-input case breaks one thing.
#include "ContentTestProject.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace
{
	using FJson = FContentTestProject::FJson;

	// Malformed text throws, so a slip in a base document stops the test at construction rather
	// than appearing later as a loader error.
	FJson Parse(const char* Text)
	{
		return FJson::parse(Text);
	}
}

FContentTestProject::FContentTestProject()
{
	static std::atomic<int> Counter{0};
	// The process id separates test programs running at the same time, and the counter separates
	// projects within one program. In process 1234 the first folder ends in -1234-0 and the next
	// in -1234-1.
	Base = std::filesystem::temp_directory_path() /
		   ("OrbitContentTest-" + std::to_string(getpid()) + "-" + std::to_string(Counter.fetch_add(1)));
	// One level below Base, so that WriteOutside can put files beside the project and the
	// destructor still removes them.
	Root = Base / "Project";

	// The shooter's profile names on channels of the test's own naming, so that a test sees the
	// configuration read rather than the shipped one copied.
	Documents["Config/Collision.json"] = Parse(R"({
		"channels": ["Ship", "Enemy", "Shot", "EnemyShot", "Rock"],
		"profiles": [
			{ "name": "Test:Ship", "collisionEnabled": "QueryOnly", "objectType": "Ship",
			  "defaultResponse": "Ignore", "responses": { "Enemy": "Overlap", "EnemyShot": "Block", "Rock": "Overlap" } },
			{ "name": "Bullet:Player", "collisionEnabled": "QueryOnly", "objectType": "Shot",
			  "defaultResponse": "Ignore", "responses": { "Enemy": "Block", "Rock": "Block" } },
			{ "name": "Bullet:Enemy", "collisionEnabled": "QueryOnly", "objectType": "EnemyShot",
			  "defaultResponse": "Ignore", "responses": { "Ship": "Block" } },
			{ "name": "Enemy:General", "collisionEnabled": "QueryOnly", "objectType": "Enemy",
			  "defaultResponse": "Ignore", "responses": { "Ship": "Overlap", "Shot": "Block", "Rock": "Overlap" } },
			{ "name": "Hazard", "objectType": "Rock", "responses": { "Ship": "Overlap", "Enemy": "Overlap", "EnemyShot": "Ignore" } }
		]
	})");
	// W has no scale, which covers the optional form. The map tests count the four action keys, so
	// adding a key here changes the number they expect.
	Documents["Config/Input.json"] = Parse(R"({
		"axes": {
			"MoveX": [ { "key": "A", "scale": -1.0 }, { "key": "D", "scale": 1.0 } ],
			"MoveY": [ { "key": "W" }, { "key": "S", "scale": -0.5 } ]
		},
		"actions": { "Fire1": [ "SpaceBar", "LeftMouseButton" ], "Fire2": [ "LeftShift" ], "Jump": [ "J" ] }
	})");
	// A map is named by its path under Content without the extension: Maps/Test is
	// Content/Maps/Test.json. TestGameMode is a content class, defined in
	// Content/Classes/Test.json.
	Documents["Config/Game.json"] = Parse(R"({ "defaultMap": "Maps/Test", "gameMode": "TestGameMode" })");

	// The two sockets cover both notations: a bare list is a location, and an object can add a
	// rotation.
	Documents["Content/Sprites/Icon.json"] = Parse(R"({
		"type": "Sprite",
		"size": [32, 16],
		"sockets": { "Muzzle": [10, 0, 2], "Tail": { "location": [-10, 0, 0], "rotation": [0, 180, 0] } },
		"collision": { "extent": [8, 6, 4], "offset": [1, 0, 0] }
	})");
	// TestChild overrides Count from 5 to 7 but sets nothing on Box, so inheritance and overriding
	// can be told apart. Its other properties cover one kind of value each, including a class list
	// with a null entry and a reference to TestChild itself.
	Documents["Content/Classes/Test.json"] = Parse(R"({
		"type": "Classes",
		"classes": [
			{
				"name": "TestBase",
				"parent": "ContentTestActor",
				"properties": { "Count": 5, "Speed": 2.5 },
				"components": { "Box": { "BoxExtent": [10, 20, 30], "CollisionProfileName": "Test:Ship" } }
			},
			{
				"name": "TestChild",
				"parent": "TestBase",
				"properties": {
					"Count": 7,
					"Tag": "Child",
					"bBitA": true,
					"bBitB": false,
					"Offset": [1, 2, 3],
					"Turn": { "Yaw": 45 },
					"Point": { "Weight": 3, "Where": [4, 5, 6] },
					"Points": [[1, 0, 0], [0, 1, 0]],
					"Spawnables": ["TestBase", null, "TestChild"],
					"ActorClass": "PlayerStart",
					"Icon": "Sprites/Icon"
				},
				"components": { "Sprite": { "SourceSprite": "Sprites/Icon", "RelativeLocation": [0, 0, 5] } }
			},
			{
				"name": "TestGameMode",
				"parent": "GameModeBase",
				"properties": { "DefaultPawnClass": null }
			}
		]
	})");
	// The three entries differ on purpose: a native class without settings, a content class with
	// its own settings, and an entry without a name. Tests address them by index, so their order
	// matters.
	Documents["Content/Maps/Test.json"] = Parse(R"({
		"type": "Map",
		"actors": [
			{ "class": "PlayerStart", "name": "Start", "location": [-100, 0, 0] },
			{
				"class": "TestChild", "name": "Placed", "location": [100, 50, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2],
				"properties": { "Count": 9 },
				"components": { "Box": { "BoxExtent": [1, 2, 3] } }
			},
			{ "class": "TestBase", "location": [300, 0, 0] }
		]
	})");
}

FContentTestProject::~FContentTestProject()
{
	// The overload taking an error code reports failure instead of throwing, and an exception
	// leaving a destructor would end the program. remove_all deletes symbolic links themselves,
	// not what they point to.
	std::error_code Error;
	std::filesystem::remove_all(Base, Error);
}

void FContentTestProject::Set(const std::string& File, const std::string& Pointer, const FJson& Value)
{
	// at() throws for a file without a document, which includes one given to SetRaw. The pointer's
	// operator[] creates what is missing, so this can add a value as well as change one.
	Documents.at(File)[FJson::json_pointer(Pointer)] = Value;
}

void FContentTestProject::Erase(const std::string& File, const std::string& Pointer)
{
	const FJson::json_pointer Path(Pointer);
	// The pointer is split into parent and last key: /classes/0/parent removes "parent" from the
	// object at /classes/0. The key is passed as a string, so the parent must be an object; an
	// array throws.
	Documents.at(File).at(Path.parent_pointer()).erase(Path.back());
}

std::string FContentTestProject::Text(const std::string& File) const
{
	return Documents.at(File).dump(2);
}

void FContentTestProject::SetRaw(const std::string& File, const std::string& Text)
{
	// A file is held as a document or as raw text. After this, Set, Erase and Text throw for it.
	Documents.erase(File);
	RawFiles[File] = Text;
}

void FContentTestProject::Remove(const std::string& File)
{
	// Affects what Write will produce; nothing already on disk is deleted. A name that isn't
	// present is ignored.
	Documents.erase(File);
	RawFiles.erase(File);
}

void FContentTestProject::Link(const std::string& File, const std::string& Target)
{
	Links[File] = Target;
}

void FContentTestProject::WriteOutside(const std::string& Name, const std::string& Text)
{
	// Created here because a test may call this before Write has made any folder.
	std::filesystem::create_directories(Base);
	std::ofstream(Base / Name) << Text;
}

FString FContentTestProject::Write()
{
	// Both folders are made even if no file is left in them, so a test that removes a file gets a
	// missing file, not a missing folder.
	std::filesystem::create_directories(Root / "Config");
	std::filesystem::create_directories(Root / "Content");
	auto WriteText = [this](const std::string& File, const std::string& Text)
	{
		const std::filesystem::path Path = Root / File;
		std::filesystem::create_directories(Path.parent_path());
		// The temporary stream closes at the end of the statement, so the text is on disk before
		// the loader opens the file.
		std::ofstream(Path) << Text;
	};
	for (const auto& Document : Documents)
	{
		WriteText(Document.first, Document.second.dump(2));
	}
	for (const auto& Raw : RawFiles)
	{
		WriteText(Raw.first, Raw.second);
	}
	for (const auto& Entry : Links)
	{
		const std::filesystem::path Path = Root / Entry.first;
		std::filesystem::create_directories(Path.parent_path());
		// Throws if something already exists at Path. A file to be linked therefore has to be
		// taken out with Remove first, and a project with links can be written once.
		std::filesystem::create_symlink(Entry.second, Path);
	}
	return FString(Root.string());
}
