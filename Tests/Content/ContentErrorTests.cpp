// Bad configuration and content, one broken thing a case: every case must fail the load with an
// error that names the file, the JSON pointer of the bad value and what was expected there, and
// must make nothing at all (no object, class, sprite or package; the project it was loading into
// keeps what it had).
#include "ContentProject.h"
#include "ContentTestProject.h"
#include "UObject/UObjectArray.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
	using FJson = FContentTestProject::FJson;
	using ::testing::HasSubstr;

	// These paths serve twice: they pick the file a case edits, and they are compared in full with
	// the file an error names. They must therefore be spelt as the loader reports them, relative
	// to the project folder and with forward slashes.
	const std::string Classes = "Content/Classes/Test.json";
	const std::string Map = "Content/Maps/Test.json";
	const std::string Icon = "Content/Sprites/Icon.json";
	const std::string Collision = "Config/Collision.json";
	const std::string Input = "Config/Input.json";
	const std::string Game = "Config/Game.json";

	// One way to spoil a project that would otherwise load, and the error it must lead to. File
	// and JsonPath are compared exactly, the Expected parts as substrings, so the wording around
	// those parts can change without touching the table.
	struct FBadInputCase
	{
		// Becomes the last part of the test's name, so it must be unique in the table and made of
		// characters GoogleTest accepts there, such as letters and digits.
		const char* Name;
		// Called on a fresh FContentTestProject before it is written to disk. It should break one
		// thing, because a load reports one error and a second fault could hide the one being
		// tested.
		std::function<void(FContentTestProject&)> Break;
		std::string File;
		// Usually the pointer of the bad value itself. Where a key is missing there is no such
		// value, so the pointer names the object that lacks it: "ClassWithoutParent" erases
		// /classes/1/parent and expects /classes/1.
		std::string JsonPath;
		// Each must appear in what the error says was expected.
		std::vector<std::string> Expected;
	};

	// GoogleTest prints the parameter of a failing test through this operator; without it the
	// output would be a dump of the struct's bytes.
	std::ostream& operator<<(std::ostream& Stream, const FBadInputCase& Case)
	{
		return Stream << Case.Name;
	}

	// Changes the first match only. Text is taken by value, so the caller's string stays as it was
	// and the changed copy is returned.
	std::string Replace(std::string Text, const std::string& From, const std::string& To)
	{
		const std::size_t At = Text.find(From);
		// EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
		// function that returns a string. The failure is recorded here, and the next line must
		// then cope with the text not being found.
		EXPECT_NE(At, std::string::npos) << From;
		return At == std::string::npos ? Text : Text.replace(At, From.size(), To);
	}

	// Puts a token JSON cannot hold (NaN, an overflowing number) where a value is.
	std::function<void(FContentTestProject&)> RawValue(const std::string& File, const std::string& Pointer, const std::string& Token)
	{
		// Captures copies. The lambda runs long after the table was built, when the strings passed
		// in as temporaries are gone.
		return [File, Pointer, Token](FContentTestProject& Project)
		{
			// The value is first set to a marker that is legal JSON, since the document itself
			// cannot hold the token. The marker must not occur elsewhere in the file, because
			// Replace takes the first match.
			Project.Set(File, Pointer, "@RAW@");
			// Has to follow the Set, as it works on the text with the marker in it. The quotes
			// belong to the searched text: "Speed": "@RAW@" becomes "Speed": NaN, whereas leaving
			// them would produce the valid string "NaN" and test nothing.
			Project.SetRaw(File, Replace(Project.Text(File), "\"@RAW@\"", Token));
		};
	}

	// For values JSON can hold. The pointer may name an existing value or a new key: Speed is
	// replaced, the misspelt Cuont is added. 1e39 can go this way because it fits a double and is
	// too large only for a float, whose limit is about 3.4e38; 1e400 fits neither and needs
	// RawValue.
	std::function<void(FContentTestProject&)> SetValue(const std::string& File, const std::string& Pointer, FJson Value)
	{
		// Value is captured by copy as well, so the same case can be run more than once, as with
		// --gtest_repeat, and makes the same change each time.
		return [File, Pointer, Value](FContentTestProject& Project) { Project.Set(File, Pointer, Value); };
	}

	// Gives the links and paths that leave Content/ something real to reach, so that the refusal
	// is about where the file lies and not about its absence.
	const char* const OutsideSprite = R"({ "type": "Sprite", "size": [8, 8] })";

	// What the loader says when the form of a path is wrong. A well-formed path that leads nowhere
	// gets a different message, "there is no such asset in Content/", and the cases keep the two
	// apart.
	const std::string AssetPathExpected = "an asset path inside Content/";

	// A row reads: name, change, file, pointer, parts of the message. "UnknownProperty" sets
	// /classes/0/properties/Cuont to 5 and expects that same pointer back, with both "a property
	// of ContentTestActor" and the misspelt name in the text. The strings defined above must stay
	// above: they are built at start-up in the order of the file, and the table copies them.
	// Pointers with an index depend on the order of the entries in the default test project, so
	// moving a class, actor or profile there means changing the rows here.
	const FBadInputCase BadInputCases[] = {
		// --- JSON that is not well formed --------------------------------------------------
		{"ContentSyntaxError",
			[](FContentTestProject& Project)
			{ Project.SetRaw(Classes, R"({ "type": "Classes", "classes": [ { "name": "A", } ] })"); },
			Classes, "/classes/0", {"expected well-formed JSON", "line 1"}},
		{"ConfigSyntaxErrorOnLaterLine",
			[](FContentTestProject& Project) { Project.SetRaw(Game, "{\n  \"defaultMap\": \"Maps/Test\",\n  \"gameMode\": \n}"); },
			Game, "/gameMode", {"expected well-formed JSON", "line 4, column 1"}},
		{"TruncatedFile", [](FContentTestProject& Project) { Project.SetRaw(Icon, R"({ "type": "Sprite", "size": [32, )"); }, Icon,
			"/size/1", {"expected well-formed JSON"}},
		{"EmptyFile", [](FContentTestProject& Project) { Project.SetRaw(Input, ""); }, Input, "", {"expected well-formed JSON"}},
		{"KeyGivenTwice",
			[](FContentTestProject& Project)
			{ Project.SetRaw(Game, R"({ "defaultMap": "Maps/Test", "defaultMap": "Maps/Test", "gameMode": "TestGameMode" })"); },
			Game, "/defaultMap", {"each key once", "\"defaultMap\" appears twice"}},
		{"NaNNumber", RawValue(Classes, "/classes/0/properties/Speed", "NaN"), Classes, "/classes/0/properties/Speed",
			{"expected well-formed JSON"}},
		{"InfinityNumber", RawValue(Classes, "/classes/0/properties/Speed", "Infinity"), Classes, "/classes/0/properties/Speed",
			{"expected well-formed JSON"}},
		{"NumberBeyondDouble", RawValue(Classes, "/classes/0/properties/Speed", "1e400"), Classes, "/classes/0/properties/Speed",
			{"expected well-formed JSON"}},

		// --- Missing and unexpected files ---------------------------------------------------
		{"MissingCollisionConfig", [](FContentTestProject& Project) { Project.Remove(Collision); }, Collision, "",
			{"expected the file to exist"}},
		{"MissingInputConfig", [](FContentTestProject& Project) { Project.Remove(Input); }, Input, "", {"expected the file to exist"}},
		{"MissingGameConfig", [](FContentTestProject& Project) { Project.Remove(Game); }, Game, "", {"expected the file to exist"}},
		{"MissingDefaultMap", [](FContentTestProject& Project) { Project.Remove(Map); }, Game, "/defaultMap",
			{"the asset path of a map in Content/", "there is no such map"}},
		{"MisspeltConfigFile", [](FContentTestProject& Project) { Project.SetRaw("Config/Colision.json", "{}"); },
			"Config/Colision.json", "", {"expected only Collision.json, Input.json, Game.json and Report.json in Config/"}},
		{"ConfigIsAFolder",
			[](FContentTestProject& Project)
			{
				// The file has to go first, because the next line needs a folder of the same name
				// and one path cannot be both.
				Project.Remove(Game);
				// A file below Config/Game.json turns that path into a folder. The name the loader
				// looks for then exists, which sets this case apart from "MissingGameConfig".
				Project.SetRaw("Config/Game.json/Inner.txt", "");
			},
			Game, "", {"expected a regular file"}},

		// --- Links and paths that leave Content/ ------------------------------------------------
		{"LinkToAFileOutsideContent",
			[](FContentTestProject& Project)
			{
				// Puts the target beside the project folder, so that the link is not broken; a
				// link to nothing is a case of its own below.
				Project.WriteOutside("Outside.json", OutsideSprite);
				// A relative link is resolved from the folder it lies in. From Content/Sprites,
				// the three steps up lead to Content, to the project folder and to the folder
				// around it, where Outside.json is.
				Project.Link("Content/Sprites/Outside.json", "../../../Outside.json");
			},
			"Content/Sprites/Outside.json", "", {"a link that leads outside"}},
		{"LinkToAFolderOutsideContent",
			[](FContentTestProject& Project)
			{
				// Lies in the folder the link leads to, so a loader that followed the link would
				// find a sprite description there.
				Project.WriteOutside("Outside.json", OutsideSprite);
				// From Content, two steps up lead to the folder around the project. The error must
				// name the link itself, not a file found behind it.
				Project.Link("Content/External", "../..");
			},
			"Content/External", "", {"a link that leads outside"}},
		{"BrokenLink", [](FContentTestProject& Project) { Project.Link("Content/Sprites/Gone.json", "Nowhere.json"); },
			"Content/Sprites/Gone.json", "", {"a broken link"}},
		{"AssetPathUp", SetValue(Classes, "/classes/1/properties/Icon", "../Sprites/Icon"), Classes, "/classes/1/properties/Icon",
			{AssetPathExpected, "found the string \"../Sprites/Icon\""}},
		{"AssetPathUpToAnExistingFile",
			[](FContentTestProject& Project)
			{
				// The file exists on purpose: the path must be refused for its form even though
				// following it would succeed.
				Project.WriteOutside("Outside.json", OutsideSprite);
				// Counted from Content/, the path climbs to the project folder and then to the one
				// around it, and with .json added it names the file written above.
				Project.Set(Classes, "/classes/1/properties/Icon", "../../Outside");
			},
			Classes, "/classes/1/properties/Icon", {AssetPathExpected}},
		{"AssetPathUpAndBackIn", SetValue(Classes, "/classes/1/properties/Icon", "Sprites/../Sprites/Icon"), Classes,
			"/classes/1/properties/Icon", {AssetPathExpected}},
		{"AssetPathDot", SetValue(Classes, "/classes/1/properties/Icon", "./Sprites/Icon"), Classes, "/classes/1/properties/Icon",
			{AssetPathExpected}},
		{"AssetPathRooted", SetValue(Classes, "/classes/1/properties/Icon", "/Sprites/Icon"), Classes, "/classes/1/properties/Icon",
			{AssetPathExpected}},
		{"AssetPathAbsoluteToTheRealFile",
			[](FContentTestProject& Project)
			{ Project.Set(Classes, "/classes/1/properties/Icon", (Project.GetRoot() / "Content" / "Sprites" / "Icon").string()); },
			Classes, "/classes/1/properties/Icon", {AssetPathExpected}},
		{"AssetPathWithDrive", SetValue(Classes, "/classes/1/properties/Icon", "C:/Sprites/Icon"), Classes,
			"/classes/1/properties/Icon", {AssetPathExpected}},
		{"AssetPathWithBackslash", SetValue(Classes, "/classes/1/properties/Icon", "Sprites\\Icon"), Classes,
			"/classes/1/properties/Icon", {AssetPathExpected}},
		{"AssetPathWithExtension", SetValue(Classes, "/classes/1/properties/Icon", "Sprites/Icon.json"), Classes,
			"/classes/1/properties/Icon", {AssetPathExpected}},
		{"AssetPathEmpty", SetValue(Classes, "/classes/1/components/Sprite/SourceSprite", ""), Classes,
			"/classes/1/components/Sprite/SourceSprite", {AssetPathExpected}},
		{"DefaultMapUp", SetValue(Game, "/defaultMap", "../Maps/Test"), Game, "/defaultMap", {AssetPathExpected}},

		// --- References to what is not there --------------------------------------------------
		{"MissingSpriteAsset", SetValue(Classes, "/classes/1/properties/Icon", "Sprites/Missing"), Classes,
			"/classes/1/properties/Icon", {"the asset path of a PaperSprite", "there is no such asset in Content/"}},
		{"MissingSpriteOfAComponent", SetValue(Classes, "/classes/1/components/Sprite/SourceSprite", "Sprites/Missing"), Classes,
			"/classes/1/components/Sprite/SourceSprite", {"there is no such asset in Content/"}},
		{"AssetThatIsAMap", SetValue(Classes, "/classes/1/properties/Icon", "Maps/Test"), Classes, "/classes/1/properties/Icon",
			{"the asset path of a PaperSprite"}},
		{"DefaultMapThatIsASprite", SetValue(Game, "/defaultMap", "Sprites/Icon"), Game, "/defaultMap", {"there is no such map"}},
		{"UnknownParent", SetValue(Classes, "/classes/0/parent", "NoSuchActor"), Classes, "/classes/0/parent",
			{"the name of a native class or of a content class", "found the string \"NoSuchActor\""}},
		{"ParentLoop", SetValue(Classes, "/classes/0/parent", "TestChild"), Classes, "/classes/0/parent",
			{"TestBase is its own ancestor"}},
		{"ParentThatIsAType", SetValue(Classes, "/classes/0/parent", "Class"), Classes, "/classes/0/parent",
			{"a class that content can derive from"}},
		{"ClassNameUsedTwice",
			[](FContentTestProject& Project)
			{
				// A second file defines a class that Test.json has too. The error is expected in
				// Test.json and names More.json as the holder, so More.json must be taken first;
				// the case relies on the loader reading files in a fixed order, not in whatever
				// order the file system lists them.
				Project.SetRaw("Content/Classes/More.json",
					R"({ "type": "Classes", "classes": [ { "name": "TestBase", "parent": "ContentTestActor" } ] })");
			},
			Classes, "/classes/0/name", {"a class name not used before", "Content/Classes/More.json /classes/0 has it"}},
		{"ClassNameOfANativeClass", SetValue(Classes, "/classes/2/name", "PlayerStart"), Classes, "/classes/2/name",
			{"a class name that no native class has"}},
		{"UnknownClassReference", SetValue(Classes, "/classes/1/properties/ActorClass", "NoSuchClass"), Classes,
			"/classes/1/properties/ActorClass", {"the name of a class derived from Actor", "there is no class of that name"}},
		{"ClassReferenceOfTheWrongBase", SetValue(Classes, "/classes/1/properties/Spawnables/1", "PlayerStart"), Classes,
			"/classes/1/properties/Spawnables/1",
			{"the name of a class derived from ContentTestActor", "that class derives from PlayerStart"}},
		{"UnknownGameMode", SetValue(Game, "/gameMode", "NoSuchMode"), Game, "/gameMode",
			{"the name of a class derived from GameModeBase", "there is no class of that name"}},
		{"GameModeThatIsNotOne", SetValue(Game, "/gameMode", "TestBase"), Game, "/gameMode",
			{"the name of a class derived from GameModeBase", "that class derives from ContentTestActor"}},
		{"UnknownMapActorClass", SetValue(Map, "/actors/0/class", "NoSuchActor"), Map, "/actors/0/class",
			{"the name of a class derived from Actor", "there is no class of that name"}},
		{"MapActorOfANonActorClass", SetValue(Map, "/actors/0/class", "BoxComponent"), Map, "/actors/0/class",
			{"the name of a class derived from Actor", "that class derives from BoxComponent"}},
		{"MapActorOfAnAbstractClass", SetValue(Map, "/actors/0/class", "ContentTestAbstractActor"), Map, "/actors/0/class",
			{"an actor class that can be placed in a map"}},
		{"MapGameModeThatIsNotOne", SetValue(Map, "/gameMode", "TestChild"), Map, "/gameMode",
			{"the name of a class derived from GameModeBase"}},
		{"UnknownCollisionProfile", SetValue(Classes, "/classes/0/components/Box/CollisionProfileName", "Test:Sheep"), Classes,
			"/classes/0/components/Box/CollisionProfileName", {"collision profile", "found the string \"Test:Sheep\""}},

		// --- Properties and components content cannot name or set -----------------------------
		{"UnknownProperty", SetValue(Classes, "/classes/0/properties/Cuont", 5), Classes, "/classes/0/properties/Cuont",
			{"a property of ContentTestActor", "the unknown property \"Cuont\""}},
		{"UnknownPropertyOfAMapActor", SetValue(Map, "/actors/1/properties/Cuont", 5), Map, "/actors/1/properties/Cuont",
			{"the unknown property \"Cuont\""}},
		{"UnknownComponent", SetValue(Classes, "/classes/0/components/Boxx", FJson::object()), Classes, "/classes/0/components/Boxx",
			{"a component of ContentTestActor", "Box", "Sprite", "the unknown component \"Boxx\""}},
		{"UnknownComponentProperty", SetValue(Classes, "/classes/0/components/Box/BoxExtnt", FJson::array({1, 1, 1})), Classes,
			"/classes/0/components/Box/BoxExtnt", {"a property of BoxComponent", "the unknown property \"BoxExtnt\""}},
		{"UnknownStructMember", SetValue(Classes, "/classes/1/properties/Turn/Yawn", 1), Classes, "/classes/1/properties/Turn/Yawn",
			{"the unknown member \"Yawn\""}},
		// Names compare without regard to letter case, so two spellings are one setting given twice.
		{"PropertyNamedTwiceByLetterCase", SetValue(Classes, "/classes/0/properties/count", 9), Classes, "/classes/0/properties/count",
			{"each property once", "Count"}},
		{"ComponentNamedTwiceByLetterCase", SetValue(Classes, "/classes/0/components/box", FJson::parse(R"({ "BoxExtent": [1, 1, 1] })")),
			Classes, "/classes/0/components/box", {"each component once", "Box"}},
		{"StructMemberNamedTwiceByLetterCase", SetValue(Classes, "/classes/1/properties/Turn/yaw", 1), Classes,
			"/classes/1/properties/Turn/yaw", {"each member once", "Yaw"}},
		{"MapActorPropertyNamedTwiceByLetterCase", SetValue(Map, "/actors/1/properties/COUNT", 9), Map, "/actors/1/properties/COUNT",
			{"each property once"}},
		{"VisibleOnlyProperty", SetValue(Classes, "/classes/0/properties/ReadOnlyCount", 5), Classes,
			"/classes/0/properties/ReadOnlyCount", {"a property that content may set", "ReadOnlyCount", "read-only to content"}},
		{"PropertyWithoutEditFlags", SetValue(Classes, "/classes/0/properties/HiddenCount", 5), Classes,
			"/classes/0/properties/HiddenCount", {"read-only to content"}},
		{"ComponentReferenceProperty", SetValue(Classes, "/classes/0/properties/Box", nullptr), Classes, "/classes/0/properties/Box",
			{"read-only to content"}},
		{"VisibleOnlyPropertyOfAMapActor", SetValue(Map, "/actors/1/properties/ReadOnlyCount", 5), Map,
			"/actors/1/properties/ReadOnlyCount", {"read-only to content"}},
		{"VisibleOnlyStructMember", SetValue(Classes, "/classes/1/properties/Point/Fixed", 3), Classes,
			"/classes/1/properties/Point/Fixed", {"ContentTestPoint.Fixed is read-only"}},
		{"StructArrayFormNamingAVisibleOnlyMember", SetValue(Classes, "/classes/1/properties/Point", FJson::parse("[2, [0, 0, 0], 7]")),
			Classes, "/classes/1/properties/Point/2", {"ContentTestPoint.Fixed is read-only"}},

		// --- Values of the wrong type -------------------------------------------------------------
		{"TextForAWholeNumber", SetValue(Classes, "/classes/0/properties/Count", "five"), Classes, "/classes/0/properties/Count",
			{"expected a whole number, found the string \"five\""}},
		{"FractionForAWholeNumber", SetValue(Classes, "/classes/0/properties/Count", 2.5), Classes, "/classes/0/properties/Count",
			{"expected a whole number, found the number 2.5"}},
		{"TextForANumber", SetValue(Classes, "/classes/0/properties/Speed", "fast"), Classes, "/classes/0/properties/Speed",
			{"expected a finite number, found the string \"fast\""}},
		{"NumberForABool", SetValue(Classes, "/classes/1/properties/bBitA", 1), Classes, "/classes/1/properties/bBitA",
			{"expected true or false, found the number 1"}},
		{"NumberForAName", SetValue(Classes, "/classes/1/properties/Tag", 5), Classes, "/classes/1/properties/Tag",
			{"expected a string, found the number 5"}},
		{"ShortVector", SetValue(Classes, "/classes/1/properties/Offset", FJson::array({1, 2})), Classes,
			"/classes/1/properties/Offset", {"an array of the 3 members of Vector"}},
		{"TextInAVector", SetValue(Classes, "/classes/1/properties/Offset/1", "y"), Classes, "/classes/1/properties/Offset/1",
			{"a finite number", "the string \"y\""}},
		{"ObjectForAnArray", SetValue(Classes, "/classes/1/properties/Points", FJson::object()), Classes,
			"/classes/1/properties/Points", {"an array of elements", "found an object"}},
		{"NumberForAClass", SetValue(Classes, "/classes/1/properties/ActorClass", 3), Classes, "/classes/1/properties/ActorClass",
			{"the name of a class derived from Actor, or null", "found the number 3"}},
		{"NumberForAnAsset", SetValue(Classes, "/classes/1/properties/Icon", 3), Classes, "/classes/1/properties/Icon",
			{"the asset path of a PaperSprite, or null"}},
		{"PropertiesNotAnObject", SetValue(Classes, "/classes/0/properties", FJson::array()), Classes, "/classes/0/properties",
			{"an object of property names and values"}},
		{"ComponentsNotAnObject", SetValue(Classes, "/classes/0/components", "Box"), Classes, "/classes/0/components",
			{"an object of component names and their settings"}},
		{"ClassWithUnknownKey", SetValue(Classes, "/classes/0/propertise", FJson::object()), Classes, "/classes/0/propertise",
			{"the unknown key \"propertise\""}},
		{"ClassWithoutParent", [](FContentTestProject& Project) { Project.Erase(Classes, "/classes/1/parent"); }, Classes,
			"/classes/1", {"the key \"parent\", which is missing"}},
		{"MissingType", [](FContentTestProject& Project) { Project.Erase(Icon, "/type"); }, Icon, "", {"the key \"type\""}},
		{"UnknownType", SetValue(Icon, "/type", "Sprites"), Icon, "/type", {"one of \"Sprite\", \"Classes\", \"Map\""}},
		{"ContentFileNotAnObject", [](FContentTestProject& Project) { Project.SetRaw(Icon, "[1, 2]"); }, Icon, "",
			{"an object with a \"type\""}},
		{"SpriteWithUnknownKey", SetValue(Icon, "/colour", "red"), Icon, "/colour", {"the unknown key \"colour\""}},
		{"MapActorLocationWithText", SetValue(Map, "/actors/0/location/0", "x"), Map, "/actors/0/location/0", {"a finite number"}},
		{"MapActorWithUnknownKey", SetValue(Map, "/actors/0/colour", "red"), Map, "/actors/0/colour", {"the unknown key \"colour\""}},
		{"MapActorNameUsedTwice", SetValue(Map, "/actors/2/name", "Start"), Map, "/actors/2/name",
			{"an actor name not used before in this map"}},
		{"MapActorsNotAnArray", SetValue(Map, "/actors", FJson::object()), Map, "/actors", {"expected an array, found an object"}},
		{"GameWithoutGameMode", [](FContentTestProject& Project) { Project.Erase(Game, "/gameMode"); }, Game, "",
			{"the key \"gameMode\", which is missing"}},
		{"ConfigNotAnObject", [](FContentTestProject& Project) { Project.SetRaw(Input, "[]"); }, Input, "",
			{"expected an object, found an array of 0 elements"}},

		// --- Numbers out of the range that makes sense ------------------------------------------
		{"WholeNumberAboveInt32", SetValue(Classes, "/classes/0/properties/Count", 3000000000LL), Classes,
			"/classes/0/properties/Count", {"a whole number from -2147483648 to 2147483647", "3000000000"}},
		{"WholeNumberBelowInt32", SetValue(Classes, "/classes/0/properties/Count", -3000000000LL), Classes,
			"/classes/0/properties/Count", {"a whole number from -2147483648 to 2147483647"}},
		{"NumberBeyondFloat", SetValue(Classes, "/classes/0/properties/Speed", 1e39), Classes, "/classes/0/properties/Speed",
			{"within the range of a float"}},
		{"NegativeBoxExtent", SetValue(Classes, "/classes/0/components/Box/BoxExtent/0", -1), Classes,
			"/classes/0/components/Box/BoxExtent/0", {"a finite number of 0 or more", "the number -1"}},
		{"NegativeBoxExtentOfAMapActor", SetValue(Map, "/actors/1/components/Box/BoxExtent/2", -3), Map,
			"/actors/1/components/Box/BoxExtent/2", {"a finite number of 0 or more"}},
		{"ZeroComponentScale", SetValue(Classes, "/classes/1/components/Sprite/RelativeScale3D", FJson::array({1, 0, 1})), Classes,
			"/classes/1/components/Sprite/RelativeScale3D/1", {"a finite number other than 0"}},
		{"ZeroMapActorScale", SetValue(Map, "/actors/1/scale/0", 0), Map, "/actors/1/scale/0", {"a finite number other than 0"}},
		{"ZeroSpriteSize", SetValue(Icon, "/size/0", 0), Icon, "/size/0", {"a finite number above 0"}},
		{"NegativeSpriteCollisionExtent", SetValue(Icon, "/collision/extent/1", -6), Icon, "/collision/extent/1",
			{"a finite number of 0 or more"}},
		{"ZeroInputScale", SetValue(Input, "/axes/MoveX/0/scale", 0), Input, "/axes/MoveX/0/scale", {"a finite number other than 0"}},
		{"TooManyChannels",
			[](FContentTestProject& Project)
			{
				FJson Channels = FJson::array();
				// Makes Channel0 to Channel18, which is 19 names and so one more than the 18
				// allowed.
				for (int Index = 0; Index < 19; ++Index)
				{
					// The number keeps the names distinct; repeated names would fall under the
					// rule against listing a channel twice, at a pointer such as /channels/1.
					Channels.push_back("Channel" + std::to_string(Index));
				}
				// Replaces the whole list, so the names the profiles use, such as Ship and Enemy,
				// are no longer in it. An error at /channels therefore also requires the count to
				// be checked before the profiles are read.
				Project.Set(Collision, "/channels", Channels);
			},
			Collision, "/channels", {"at most 18 channels"}},

		// --- Collision configuration ------------------------------------------------------------
		{"ResponseToAnUnknownChannel", SetValue(Collision, "/profiles/0/responses/Sheep", "Block"), Collision,
			"/profiles/0/responses/Sheep", {"a built-in channel or one listed in \"channels\"", "\"Sheep\""}},
		{"UnknownResponse", SetValue(Collision, "/profiles/1/responses/Enemy", "Blocks"), Collision, "/profiles/1/responses/Enemy",
			{"one of \"Ignore\", \"Overlap\", \"Block\"", "the string \"Blocks\""}},
		{"UnknownObjectType", SetValue(Collision, "/profiles/2/objectType", "Sheep"), Collision, "/profiles/2/objectType",
			{"a built-in channel"}},
		{"UnknownCollisionEnabled", SetValue(Collision, "/profiles/3/collisionEnabled", "Sometimes"), Collision,
			"/profiles/3/collisionEnabled", {"one of \"NoCollision\", \"QueryOnly\", \"PhysicsOnly\", \"QueryAndPhysics\""}},
		{"ChannelListedTwice", SetValue(Collision, "/channels/3", "Ship"), Collision, "/channels/3",
			{"a channel name that is neither built in nor listed before"}},
		{"ChannelNamedLikeABuiltIn", SetValue(Collision, "/channels/0", "Pawn"), Collision, "/channels/0",
			{"a channel name that is neither built in nor listed before"}},
		{"ProfileDefinedTwice", SetValue(Collision, "/profiles/4/name", "Bullet:Player"), Collision, "/profiles/4/name",
			{"a profile name not defined before in this file"}},
		{"ProfileWithoutObjectType", [](FContentTestProject& Project) { Project.Erase(Collision, "/profiles/0/objectType"); },
			Collision, "/profiles/0", {"the key \"objectType\", which is missing"}},

		{"ResponseChannelNamedTwiceByLetterCase", SetValue(Collision, "/profiles/0/responses/enemy", "Block"), Collision,
			"/profiles/0/responses/enemy", {"each channel once", "Enemy"}},

		// --- Input configuration ----------------------------------------------------------------
		{"UnknownActionKey", SetValue(Input, "/actions/Fire1/0", "Spacebarr"), Input, "/actions/Fire1/0",
			{"a key name such as", "the string \"Spacebarr\""}},
		{"UnknownAxisKey", SetValue(Input, "/axes/MoveY/0/key", "Forward"), Input, "/axes/MoveY/0/key", {"a key name such as"}},
		{"AxisKeyMappedTwice", SetValue(Input, "/axes/MoveX/1/key", "A"), Input, "/axes/MoveX/1/key",
			{"a key not mapped to this axis before"}},
		{"ActionKeyMappedTwice", SetValue(Input, "/actions/Fire1/1", "SpaceBar"), Input, "/actions/Fire1/1",
			{"a key not mapped to this action before"}},
		{"ActionWithoutKeys", SetValue(Input, "/actions/Jump", FJson::array()), Input, "/actions/Jump", {"a non-empty array of key names"}},
		{"AxisNamedTwiceByLetterCase", SetValue(Input, "/axes/movex", FJson::parse(R"([ { "key": "A" } ])")), Input, "/axes/movex",
			{"each axis once", "MoveX"}},
		{"ActionNamedTwiceByLetterCase", SetValue(Input, "/actions/FIRE1", FJson::array({"F"})), Input, "/actions/FIRE1",
			{"each action once", "Fire1"}},
		{"InputWithUnknownKey", SetValue(Input, "/axis", FJson::object()), Input, "/axis", {"the unknown key \"axis\""}},
	};

	// Empty because the cases share no set-up; it exists to give TEST_P its parameter type. The
	// tests with fixed input further down use the suite name ContentBadInput, without the F, since
	// TEST and fixture-based tests cannot share a suite.
	class FContentBadInput : public ::testing::TestWithParam<FBadInputCase>
	{
	};

	// Loads the same broken folder twice, into a project that already holds something and into a
	// new one. The first shows that a failed load leaves earlier content alone, the second that it
	// leaves nothing half filled, and comparing the two errors shows that the target has no
	// influence on the report.
	TEST_P(FContentBadInput, FailsNamingThePlaceAndMakesNothing)
	{
		const FBadInputCase& Case = GetParam();

		// What the broken load must leave alone: an earlier project already loaded into the
		// same object.
		FContentTestProject Good;
		FContentProject Project;
		FContentError Error;
		// An ASSERT, because the checks at the end mean nothing unless the earlier load succeeded.
		ASSERT_TRUE(FContentProject::Load(Good.Write(), Project, Error)) << Error.ToString().GetStdString();
		// Class and package are remembered as pointers, so that the end of the test can tell the
		// same objects from new ones with the same names.
		UClass* EarlierClass = Project.FindContentClass(FName(TEXT("TestChild")));
		// Without this, a class missing both before and after would compare equal and pass.
		ASSERT_NE(EarlierClass, nullptr);
		UPackage* EarlierPackage = Project.GetPackage();

		FContentTestProject Broken;
		// The change must come before Write, which puts the project on disk for the loader to
		// read.
		Case.Break(Broken);
		const FString Folder = Broken.Write();

		// Taken after the good load and just before the broken ones, so the objects of the earlier
		// project are part of the baseline. The later comparison is exact: whatever a failing load
		// creates on the way must be gone again when it returns.
		const int32 ObjectsBefore = FUObjectArray::GetObjectArrayNumMinusAvailable();
		FContentError Failure;
		// The target is the loaded project. Load must not clear it first and then fail.
		EXPECT_FALSE(FContentProject::Load(Folder, Project, Failure));
		FContentProject Fresh;
		FContentError FreshFailure;
		// Gets an error object of its own, so the two reports can be compared and neither can be a
		// leftover of the other.
		EXPECT_FALSE(FContentProject::Load(Folder, Fresh, FreshFailure));
		// No class, default object, sprite or package of the failed loads is left behind.
		EXPECT_EQ(FUObjectArray::GetObjectArrayNumMinusAvailable(), ObjectsBefore);

		// File and pointer must match in full. A substring would let /classes/1 pass for
		// /classes/1/properties/Icon.
		EXPECT_EQ(Failure.File.GetStdString(), Case.File);
		EXPECT_EQ(Failure.JsonPath.GetStdString(), Case.JsonPath);
		// The parts are searched one by one and their order is not checked, so a row can ask for
		// what was expected and what was found separately.
		for (const std::string& Part : Case.Expected)
		{
			EXPECT_THAT(Failure.Expected.GetStdString(), HasSubstr(Part));
		}
		// The readable message must carry the three fields together, since a person who sees only
		// this text still needs the file, the place and the reason.
		const std::string Message = Failure.ToString().GetStdString();
		EXPECT_THAT(Message, HasSubstr(Case.File));
		EXPECT_THAT(Message, HasSubstr(Case.JsonPath));
		EXPECT_THAT(Message, HasSubstr(Failure.Expected.GetStdString()));
		// The same project fails the same way whatever it loads into.
		EXPECT_EQ(FreshFailure.ToString().GetStdString(), Message);

		EXPECT_TRUE(Project.IsLoaded());
		// Pointer comparison: a loader that threw the old classes away and built equal ones would
		// fail here.
		EXPECT_EQ(Project.FindContentClass(FName(TEXT("TestChild"))), EarlierClass);
		EXPECT_EQ(Project.GetPackage(), EarlierPackage);
		// Configuration and maps are checked next to the classes, so a load that swaps in its
		// parts one after another and fails midway is noticed.
		EXPECT_NE(Project.GetCollisionProfiles().FindProfile(FName(TEXT("Test:Ship"))), nullptr);
		EXPECT_NE(Project.FindMap(TEXT("Maps/Test")), nullptr);
		// For the new project the lookups are reversed: profile, class and map must be absent even
		// in cases where the fault lies in a file other than the one that defines them.
		EXPECT_FALSE(Fresh.IsLoaded());
		EXPECT_EQ(Fresh.GetCollisionProfiles().FindProfile(FName(TEXT("Test:Ship"))), nullptr);
		EXPECT_EQ(Fresh.FindContentClass(FName(TEXT("TestBase"))), nullptr);
		EXPECT_EQ(Fresh.FindMap(TEXT("Maps/Test")), nullptr);
	}

	// Makes one test for each row, named after it, for example
	// Cases/FContentBadInput.FailsNamingThePlaceAndMakesNothing/KeyGivenTwice. A single row can
	// then be run with --gtest_filter.
	INSTANTIATE_TEST_SUITE_P(Cases, FContentBadInput, ::testing::ValuesIn(BadInputCases),
		[](const ::testing::TestParamInfo<FBadInputCase>& Info) { return std::string(Info.param.Name); });

	// A NUL in a key or name would end it early in the C strings names are made from, so
	// "Count<NUL>Extra" must not quietly set Count, nor "TestBase<NUL>Extra" name TestBase.
	TEST(ContentBadInput, NamesWithNulCharactersAreRefused)
	{
		using namespace std::string_literals;
		// Uses std::string and not const char*, because a C string would end at the NUL and the
		// case would lose the very part it tests.
		struct FNulCase
		{
			std::string File;
			std::string Pointer;
			FJson Value;
			std::string Expected;
		};
		// The s suffix keeps the full length, so "TestBase\0Extra"s has 14 characters and not 8.
		// The text after \0 must not begin with a digit from 0 to 7, which the compiler would read
		// as part of the escape. The first three rows put the NUL in a key through the pointer,
		// with a value of a fitting type so that the key alone is wrong; the last two put it in a
		// value.
		const FNulCase Cases[] = {
			{Classes, "/classes/0/properties/Count\0Extra"s, 9, "the unknown property"},
			{Classes, "/classes/0/components/Box\0Extra"s, FJson::object(), "the unknown component"},
			{Classes, "/classes/1/properties/Turn/Yaw\0Extra"s, 1, "the unknown member"},
			{Classes, "/classes/1/parent", "TestBase\0Extra"s, "a non-empty string without NUL characters"},
			{Map, "/actors/0/name", "Start\0Extra"s, "a non-empty string without NUL characters"},
		};
		for (const FNulCase& Case : Cases)
		{
			// The cases run in one test, so the trace is what tells them apart in a failure
			// message.
			SCOPED_TRACE(Case.Pointer);
			FContentTestProject Files;
			Files.Set(Case.File, Case.Pointer, Case.Value);
			const FString Folder = Files.Write();
			// Counted again for each case, so objects left behind by one case are not blamed on
			// the next.
			const int32 ObjectsBefore = FUObjectArray::GetObjectArrayNumMinusAvailable();
			FContentProject Project;
			FContentError Error;
			// Were the name cut at the NUL, the first row would set Count to 9 and the load would
			// succeed, which is the outcome this line rules out.
			EXPECT_FALSE(FContentProject::Load(Folder, Project, Error));
			EXPECT_EQ(FUObjectArray::GetObjectArrayNumMinusAvailable(), ObjectsBefore);
			EXPECT_EQ(Error.File.GetStdString(), Case.File);
			// Checks the reason as well as the file, because a load can fail in the right file for
			// an unrelated cause.
			EXPECT_THAT(Error.Expected.GetStdString(), HasSubstr(Case.Expected));
		}
	}

	TEST(ContentBadInput, MissingProjectFolderNamesIt)
	{
		// A path that is not expected to exist on the machine running the tests. The test creates
		// nothing, so there is nothing to clean up.
		const FString Folder = TEXT("/nonexistent/OrbitContentTestProject");
		FContentProject Project;
		FContentError Error;
		const int32 ObjectsBefore = FUObjectArray::GetObjectArrayNumMinusAvailable();
		EXPECT_FALSE(FContentProject::Load(Folder, Project, Error));
		EXPECT_EQ(FUObjectArray::GetObjectArrayNumMinusAvailable(), ObjectsBefore);
		// With no project folder there is no relative path to report, so the error gives the
		// folder exactly as it was passed in.
		EXPECT_EQ(Error.File.GetStdString(), Folder.GetStdString());
		EXPECT_THAT(Error.Expected.GetStdString(), HasSubstr("a project folder with Config/ and Content/"));
		EXPECT_FALSE(Project.IsLoaded());
	}

	TEST(ContentBadInput, MissingContentFolderNamesIt)
	{
		FContentTestProject Good;
		// Writes a complete project first and keeps its path, so the folder removed next is the
		// one thing wrong with it.
		const std::filesystem::path Root(Good.Write().GetStdString());
		// Done on disk after Write, since it takes away a whole folder and not single files.
		// Config/ stays, so the error can be about Content alone.
		std::filesystem::remove_all(Root / "Content");
		FContentProject Project;
		FContentError Error;
		EXPECT_FALSE(FContentProject::Load(FString(Root.string()), Project, Error));
		// Relative to the project folder, unlike the case above, because here the project folder
		// itself exists.
		EXPECT_EQ(Error.File.GetStdString(), "Content");
		EXPECT_THAT(Error.Expected.GetStdString(), HasSubstr("the folder Content/ to exist"));
		EXPECT_FALSE(Project.IsLoaded());
	}

	TEST(ContentBadInput, MissingConfigFolderNamesIt)
	{
		FContentTestProject Good;
		const std::filesystem::path Root(Good.Write().GetStdString());
		// The counterpart of the test before: Content/ stays complete and the configuration is
		// gone as a folder, which must be reported as such and not as the first missing file in
		// it.
		std::filesystem::remove_all(Root / "Config");
		FContentProject Project;
		FContentError Error;
		EXPECT_FALSE(FContentProject::Load(FString(Root.string()), Project, Error));
		// The folder's name and not "Config/Collision.json", which is what the error names when
		// that file alone is missing.
		EXPECT_EQ(Error.File.GetStdString(), "Config");
		EXPECT_THAT(Error.Expected.GetStdString(), HasSubstr("the folder Config/ to exist"));
	}
}
