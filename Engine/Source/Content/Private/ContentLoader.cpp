// Loading a project: read and check everything, then make it. The first half only reads files
// and asks the reflection system questions; nothing is created until every file and value has
// passed, so a load that fails leaves the object system exactly as it found it.
//
// Content files ("type" says which):
//   "Sprite"   a sprite asset (SpriteAssets.h)
//   "Classes"  { "type": "Classes", "classes": [ { "name", "parent", "properties", "components" } ] }
//   "Map"      { "type": "Map", "gameMode": class, "actors": [ { "class", "name", "location",
//              "rotation", "scale", "properties", "components" } ] }
// "properties" set reflected properties of the class's objects by name; "components" set
// reflected properties of their default sub-objects, by sub-object name:
//   "components": { "Collision": { "BoxExtent": [40, 40, 40], "CollisionProfileName": "Enemy:General" } }
#include "ContentProject.h"

#include "CollisionConfig.h"
#include "ContentPaths.h"
#include "ContentProjectData.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "InputConfig.h"
#include "JsonDocument.h"
#include "JsonValue.h"
#include "PaperSprite.h"
#include "PropertyValues.h"
#include "SpriteAssets.h"
#include "UObject/Class.h"
#include "UObject/ContentClass.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace OrbitContent
{
	namespace
	{
		// One JSON file, kept for the whole load because later steps go back to its values.
		// FLoadState holds each one through a unique_ptr, so its address stays the same while the
		// vector of files grows.
		struct FParsedFile
		{
			FString File;
			// Empty for the files of Config/, which is how StageMaps tells them from content.
			FString AssetPath;
			FJson Root;
		};

		// One checked value waiting to become a class default. Staging fills it in and Commit
		// hands it to the created class.
		struct FOverride
		{
			// NAME_None for a property of the object itself, otherwise the default sub-object that
			// owns the property.
			FName Subobject;
			const FProperty* Property = nullptr;
			FStagedValue Value;
		};

		// A class to be made, filled in by stages: parsing gives the names and nodes,
		// ResolveParents the parent and native ancestor, StageSettings the overrides, and Commit
		// the class itself. Once the parent is resolved, exactly one of ContentParent and
		// NativeParent is set. Declarations refer to each other by index, since StageMap still
		// adds to the vector and would invalidate pointers into it.
		struct FClassDecl
		{
			FName Name;
			// Where the declaration is, for errors about it.
			std::optional<FJsonValue> Node;
			// Not set for per-actor declarations. Only ResolveParents reads it after parsing, and
			// that runs before any of those exist.
			std::optional<FJsonValue> ParentNode;
			FName ParentName;
			// The parent: a content class of this load (index) or a native class.
			int32 ContentParent = INDEX_NONE;
			UClass* NativeParent = nullptr;
			// The nearest native class up the parent chain. Properties and components are looked
			// up on it while staging, when the content classes themselves do not exist yet.
			UClass* NativeAncestor = nullptr;
			std::vector<FOverride> Overrides;
			// Made for one actor of a map; not found by name.
			bool bPerActor = false;
			// Null until Commit has made the class.
			UClass* Created = nullptr;
		};

		struct FMapActorDecl
		{
			FName ClassName;
			// The declaration whose class is spawned when the actor has settings of its own.
			int32 PerActorClass = INDEX_NONE;
			// NAME_None when the map gives the actor no name.
			FName Name;
			FVector Location = FVector(0.0f, 0.0f, 0.0f);
			FRotator Rotation = FRotator(0.0f, 0.0f, 0.0f);
			FVector Scale = FVector(1.0f, 1.0f, 1.0f);
		};

		struct FMapDecl
		{
			// NAME_None when the map names no game mode; Commit then leaves the map's
			// GameModeClass null.
			FName GameModeName;
			std::vector<FMapActorDecl> Actors;
		};

		// Everything one load knows. While staging it answers questions about names from the
		// declarations and native classes alone; while committing it turns the same names into the
		// classes and sprites that have been made.
		class FLoadState final : public IValueContext, public IResolveContext
		{
		public:
			std::filesystem::path ProjectDir;
			std::vector<std::unique_ptr<FParsedFile>> Files;

			FCollisionConfig CollisionConfig;
			FCollisionProfileRegistry CollisionProfiles;
			FInputMappings InputMappings;
			FString DefaultMapPath;
			FName DefaultGameModeName;

			std::map<FString, FSpriteDescription> Sprites;
			std::map<FString, FMapDecl> Maps;
			std::vector<FClassDecl> Classes;
			// Indices into Classes, which stay right when the vector reallocates.
			std::unordered_map<FName, int32> ClassIndexByName;
			// The classes made for single map actors; content cannot name them.
			std::unordered_map<FName, int32> PerActorClassNames;
			// Parents before children.
			std::vector<int32> CreationOrder;

			// Filled while committing.
			std::map<FString, UPaperSprite*> SpriteObjects;

			// Gives an answer for a content class only after ResolveParents; before that the
			// ancestor is still null. Per-actor classes are not searched, which keeps content from
			// referring to them.
			UClass* FindNativeAncestor(FName Name) const override
			{
				if (const auto It = ClassIndexByName.find(Name); It != ClassIndexByName.end())
				{
					return Classes[It->second].NativeAncestor;
				}
				return FindNativeClass(Name);
			}

			// Tells the class an asset will have before the asset exists, so a reference to it can
			// be type-checked while staging.
			UClass* FindAssetObjectClass(const FString& AssetPath) const override
			{
				return Sprites.count(AssetPath) ? UPaperSprite::StaticClass() : nullptr;
			}

			bool IsKnownCollisionProfile(FName Profile) const override { return CollisionProfiles.FindProfile(Profile) != nullptr; }

			// The counterpart of FindNativeAncestor for committing. It returns null for a content
			// class not yet created, so Commit makes all classes before it resolves any value.
			UClass* ResolveClass(FName Name) const override
			{
				if (const auto It = ClassIndexByName.find(Name); It != ClassIndexByName.end())
				{
					return Classes[It->second].Created;
				}
				return FindNativeClass(Name);
			}

			UObject* ResolveAsset(const FString& AssetPath) const override
			{
				const auto It = SpriteObjects.find(AssetPath);
				return It != SpriteObjects.end() ? It->second : nullptr;
			}

			// Native classes only: a content class of an earlier load is not this project's.
			static UClass* FindNativeClass(FName Name)
			{
				if (Name.IsNone())
				{
					return nullptr;
				}
				UClass* Class = FindClassByName(*Name.ToString());
				return Class && !Class->IsContentClass() ? Class : nullptr;
			}
		};

		// For errors about a whole file or folder, where there is no place inside a JSON document
		// to point at. Returns false so that callers can fail in one statement.
		bool FailAt(FContentError& OutError, const FString& File, const FString& Expected)
		{
			OutError.File = File;
			OutError.JsonPath = FString();
			OutError.Expected = Expected;
			return false;
		}

		// --- Config/ ------------------------------------------------------------------------

		const char* const ConfigFiles[] = {"Collision.json", "Input.json", "Game.json"};
		// Read by the launcher, not by the content loader (what the account of a play reports).
		const char* const LauncherConfigFiles[] = {"Report.json"};

		bool ReadConfigFile(FLoadState& State, const char* Name, const FParsedFile*& OutFile, FContentError& OutError)
		{
			auto Parsed = std::make_unique<FParsedFile>();
			Parsed->File = FString(TEXT("Config/")) + Name;
			if (!ReadJsonFile(State.ProjectDir / "Config" / Name, Parsed->File, Parsed->Root, OutError))
			{
				return false;
			}
			// The pointer is taken before the move, which leaves Parsed empty. It stays valid
			// because the vector owns the file through a pointer.
			OutFile = Parsed.get();
			State.Files.push_back(std::move(Parsed));
			return true;
		}

		bool LoadConfig(FLoadState& State, FContentError& OutError)
		{
			std::error_code Error;
			const std::filesystem::path ConfigDir = State.ProjectDir / "Config";
			if (!std::filesystem::is_directory(ConfigDir, Error))
			{
				return FailAt(OutError, TEXT("Config"), TEXT("expected the folder Config/ to exist"));
			}
			// A misspelt file name would otherwise be silently left out.
			for (std::filesystem::directory_iterator It(ConfigDir, Error), End; !Error && It != End; It.increment(Error))
			{
				// Files with other extensions are passed over, so a text note may lie in the
				// folder; any unknown .json file stops the load.
				const std::string FileName = It->path().filename().string();
				if (It->path().extension() != ".json")
				{
					continue;
				}
				bool bKnown = false;
				for (const char* Known : ConfigFiles)
				{
					bKnown |= FileName == Known;
				}
				for (const char* Known : LauncherConfigFiles)
				{
					bKnown |= FileName == Known;
				}
				if (!bKnown)
				{
					return FailAt(OutError, FString(TEXT("Config/")) + FString(FileName),
						TEXT("expected only Collision.json, Input.json, Game.json and Report.json in Config/"));
				}
			}

			const FParsedFile* Collision = nullptr;
			const FParsedFile* Input = nullptr;
			const FParsedFile* Game = nullptr;
			if (!ReadConfigFile(State, "Collision.json", Collision, OutError) || !ReadConfigFile(State, "Input.json", Input, OutError) ||
				!ReadConfigFile(State, "Game.json", Game, OutError))
			{
				return false;
			}

			if (!ParseCollisionConfig(FJsonValue(Collision->File, Collision->Root), State.CollisionConfig, OutError))
			{
				return false;
			}
			FString Problem;
			// The profiles must be in the registry before any property value is staged, because
			// IsKnownCollisionProfile answers from it.
			const bool bApplied = ApplyCollisionConfig(State.CollisionConfig, State.CollisionProfiles, Problem);
			check(bApplied); // A fresh registry takes whatever parsing accepted.

			if (!ParseInputConfig(FJsonValue(Input->File, Input->Root), State.InputMappings, OutError))
			{
				return false;
			}

			const FJsonValue GameRoot(Game->File, Game->Root);
			// The map path and the game mode name are only recorded here. Neither the content
			// classes nor the maps are known yet, so CheckGameSettings looks them up at the end.
			if (!ExpectObject(GameRoot, {"defaultMap", "gameMode"}, {}, OutError) ||
				!ReadAssetPath(GameRoot.Child("defaultMap"), State.DefaultMapPath, OutError) ||
				!ReadName(GameRoot.Child("gameMode"), State.DefaultGameModeName, OutError))
			{
				return false;
			}
			return true;
		}

		// --- Content/: the files and what kind each is ---------------------------------------

		bool ParseClassesFile(FLoadState& State, const FParsedFile& File, FContentError& OutError)
		{
			const FJsonValue Root(File.File, File.Root);
			if (!ExpectObject(Root, {"type", "classes"}, {}, OutError))
			{
				return false;
			}
			const FJsonValue List = Root.Child("classes");
			if (!ExpectArray(List, OutError))
			{
				return false;
			}
			for (int32 Index = 0; Index < static_cast<int32>(List->size()); ++Index)
			{
				const FJsonValue Entry = List.Element(Index);
				if (!ExpectObject(Entry, {"name", "parent"}, {"properties", "components"}, OutError))
				{
					return false;
				}
				FClassDecl Decl;
				// Kept for StageSettings, which reads "properties" and "components" from it once
				// all parents are known, and for errors that point back to this declaration.
				Decl.Node = Entry;
				Decl.ParentNode = Entry.Child("parent");
				const FJsonValue NameValue = Entry.Child("name");
				if (!ReadName(NameValue, Decl.Name, OutError) || !ReadName(*Decl.ParentNode, Decl.ParentName, OutError))
				{
					return false;
				}
				// The index spans all "Classes" files of the project, so a clash between two files
				// is caught here as well as one within a file.
				if (const auto It = State.ClassIndexByName.find(Decl.Name); It != State.ClassIndexByName.end())
				{
					const FJsonValue& Earlier = *State.Classes[It->second].Node;
					return NameValue.Fail(OutError, FString::Printf(TEXT("a class name not used before (%s %s has it)"), *Earlier.GetFile(),
														*Earlier.GetPath()));
				}
				// Name lookups try content classes first, so a content class with a native class's
				// name would hide the native one.
				if (FLoadState::FindNativeClass(Decl.Name))
				{
					return NameValue.Fail(OutError, TEXT("a class name that no native class has"));
				}
				// The size before push_back is the index the declaration is about to get.
				// Decl.Name is also read here, before the move empties Decl.
				State.ClassIndexByName.emplace(Decl.Name, static_cast<int32>(State.Classes.size()));
				State.Classes.push_back(std::move(Decl));
			}
			return true;
		}

		// Checks the outer shape and registers an empty map under its path. The actors wait for
		// StageMap, because their classes may be declared in a file that is read later.
		bool ParseMapFile(FLoadState& State, const FParsedFile& File, FContentError& OutError)
		{
			const FJsonValue Root(File.File, File.Root);
			if (!ExpectObject(Root, {"type", "actors"}, {"gameMode"}, OutError) || !ExpectArray(Root.Child("actors"), OutError))
			{
				return false;
			}
			State.Maps.emplace(File.AssetPath, FMapDecl());
			return true;
		}

		bool LoadContentFiles(FLoadState& State, FContentError& OutError)
		{
			std::vector<FContentFile> Files;
			if (!ScanContentFolder(State.ProjectDir / "Content", Files, OutError))
			{
				return false;
			}
			for (const FContentFile& Entry : Files)
			{
				auto Parsed = std::make_unique<FParsedFile>();
				Parsed->File = Entry.File;
				Parsed->AssetPath = Entry.AssetPath;
				if (!ReadJsonFile(Entry.Absolute, Parsed->File, Parsed->Root, OutError))
				{
					return false;
				}
				const FJsonValue Root(Parsed->File, Parsed->Root);
				FJsonValue Type = Root;
				// Tested before TryChild so that a root that is, say, an array gets an error about
				// its own type and not about a missing key.
				if (!Root->is_object())
				{
					return Root.Fail(OutError, TEXT("an object with a \"type\""));
				}
				if (!Root.TryChild("type", Type))
				{
					return Root.FailWith(OutError, TEXT("expected the key \"type\" (\"Sprite\", \"Classes\" or \"Map\"), which is missing"));
				}
				// A "type" that is not a string becomes an empty Kind, matches no branch and gets
				// the same error as an unknown word.
				const std::string Kind = Type->is_string() ? Type->get<std::string>() : std::string();
				bool bParsed = false;
				if (Kind == "Sprite")
				{
					FSpriteDescription Sprite;
					bParsed = ParseSpriteAsset(Root, Sprite, OutError);
					// Stored whether or not parsing succeeded; the test of bParsed below ends the
					// load in the second case.
					State.Sprites.emplace(Entry.AssetPath, std::move(Sprite));
				}
				else if (Kind == "Classes")
				{
					bParsed = ParseClassesFile(State, *Parsed, OutError);
				}
				else if (Kind == "Map")
				{
					bParsed = ParseMapFile(State, *Parsed, OutError);
				}
				else
				{
					return Type.Fail(OutError, TEXT("one of \"Sprite\", \"Classes\", \"Map\""));
				}
				if (!bParsed)
				{
					return false;
				}
				State.Files.push_back(std::move(Parsed));
			}
			return true;
		}

		// --- Classes: parents, then the values ------------------------------------------------

		bool ResolveParents(FLoadState& State, FContentError& OutError)
		{
			for (FClassDecl& Decl : State.Classes)
			{
				// A parent declared in content is linked by index and needs no further check here,
				// since its own parent is checked in its own turn of this loop.
				if (const auto It = State.ClassIndexByName.find(Decl.ParentName); It != State.ClassIndexByName.end())
				{
					Decl.ContentParent = It->second;
					continue;
				}
				UClass* Parent = FLoadState::FindNativeClass(Decl.ParentName);
				if (!Parent)
				{
					return Decl.ParentNode->Fail(OutError, TEXT("the name of a native class or of a content class (there is no class of that name)"));
				}
				// A content class needs no such test: its chain has to end in a native class that
				// passed this one.
				if (Parent->HasAnyClassFlags(CLASS_Interface) || Parent->IsChildOf(UField::StaticClass()))
				{
					return Decl.ParentNode->Fail(OutError, TEXT("a class that content can derive from (not an interface or a type object)"));
				}
				Decl.NativeParent = Parent;
			}

			// Depth-first from each class up its chain, so that every parent is made before its
			// children and a chain that loops back on itself is found.
			std::vector<uint8> Visit(State.Classes.size(), 0);
			// Visit holds 0 for a class not seen, 1 for one on the chain being walked and 2 for
			// one already ordered. If class 0 has parent 1 and class 1 a native parent, the walk
			// from 0 collects 0, 1 and appends 1, 0 to CreationOrder; the walk from 1 then finds
			// it done and adds nothing.
			for (int32 Start = 0; Start < static_cast<int32>(State.Classes.size()); ++Start)
			{
				std::vector<int32> Chain;
				int32 Current = Start;
				while (Current != INDEX_NONE && Visit[Current] == 0)
				{
					Visit[Current] = 1;
					Chain.push_back(Current);
					Current = State.Classes[Current].ContentParent;
				}
				// Finished chains are marked 2, so a 1 met here can only belong to the chain just
				// walked. For 0 -> 1 -> 2 -> 1 the error names class 1, where the loop closes, and
				// not class 0, which merely leads into it.
				if (Current != INDEX_NONE && Visit[Current] == 1)
				{
					const FClassDecl& Looping = State.Classes[Current];
					return Looping.ParentNode->Fail(OutError,
						FString::Printf(TEXT("a parent chain that ends in a native class, but %s is its own ancestor"), *Looping.Name.ToString()));
				}
				// Backwards, so the topmost class comes first. Its content parent, if any, was
				// finished by an earlier walk, and so each NativeAncestor read below is already
				// filled in.
				for (auto It = Chain.rbegin(); It != Chain.rend(); ++It)
				{
					FClassDecl& Decl = State.Classes[*It];
					Decl.NativeAncestor = Decl.NativeParent ? Decl.NativeParent : State.Classes[Decl.ContentParent].NativeAncestor;
					Visit[*It] = 2;
					State.CreationOrder.push_back(*It);
				}
			}
			return true;
		}

		FString ListNames(const TArray<UObject*>& Objects)
		{
			FString Names;
			for (const UObject* Object : Objects)
			{
				Names += Names.IsEmpty() ? TEXT("") : TEXT(", ");
				Names += Object->GetName();
			}
			return Names.IsEmpty() ? FString(TEXT("none")) : Names;
		}

		// Checks each value against the property's type and appends it to OutOverrides without
		// touching any object. OwnerClass is a native class in both uses: the ancestor itself or
		// the class of one of its components. After a failure the overrides staged so far stay in
		// the vector, but the whole load is given up then.
		bool StageProperties(const FLoadState& State, UClass* OwnerClass, FName Subobject, const FJsonValue& Properties,
			std::vector<FOverride>& OutOverrides, FContentError& OutError)
		{
			if (!Properties->is_object())
			{
				return Properties.Fail(OutError, TEXT("an object of property names and values"));
			}
			// Names ignore letter case, so "Speed" and "speed" are one property set twice.
			std::vector<const FProperty*> Seen;
			for (const auto& Item : Properties->items())
			{
				const FJsonValue Value = Properties.Child(Item.key());
				// FNAME_Find looks a name up without adding it to the name table, so a misspelt
				// key leaves no new name behind.
				const FProperty* Property = IsNameText(Item.key()) ? OwnerClass->FindPropertyByName(FName(Item.key().c_str(), FNAME_Find)) : nullptr;
				if (!Property)
				{
					return Value.FailWith(OutError, FString::Printf(TEXT("expected a property of %s, found the unknown property \"%s\""),
														*OwnerClass->GetName(), Item.key().c_str()));
				}
				// Compares the properties found and not the keys, which is what catches two
				// spellings of one name.
				if (std::find(Seen.begin(), Seen.end(), Property) != Seen.end())
				{
					return Value.FailWith(OutError, FString::Printf(TEXT("expected each property once, but \"%s\" names %s again"),
														Item.key().c_str(), *Property->GetName()));
				}
				Seen.push_back(Property);
				if (!CanContentSetProperty(Property))
				{
					return Value.FailWith(OutError,
						FString::Printf(TEXT("expected a property that content may set, but %s of %s is read-only to content"),
							*Property->GetName(), *OwnerClass->GetName()));
				}
				// NAME_None passed in as Subobject marks a setting of the object itself;
				// StageSettings passes the component's name for the others.
				FOverride Override;
				Override.Subobject = Subobject;
				Override.Property = Property;
				if (!StagePropertyValue(Property, Value, State, Override.Value, OutError))
				{
					return false;
				}
				OutOverrides.push_back(std::move(Override));
			}
			return true;
		}

		// The "properties" and "components" of a class or of one map actor.
		bool StageSettings(const FLoadState& State, UClass* NativeAncestor, const FJsonValue& Node, std::vector<FOverride>& OutOverrides,
			FContentError& OutError)
		{
			FJsonValue Properties = Node;
			if (Node.TryChild("properties", Properties) && !StageProperties(State, NativeAncestor, NAME_None, Properties, OutOverrides, OutError))
			{
				return false;
			}
			FJsonValue Components = Node;
			// Without "components" the work is done; the object's own properties have been staged
			// above.
			if (!Node.TryChild("components", Components))
			{
				return true;
			}
			if (!Components->is_object())
			{
				return Components.Fail(OutError, TEXT("an object of component names and their settings"));
			}
			// Content adds no components, so the native class's default object has them all.
			const UObject* Defaults = NativeAncestor->GetDefaultObject();
			std::vector<const UObject*> Seen;
			for (const auto& Item : Components->items())
			{
				const FJsonValue Settings = Components.Child(Item.key());
				UObject* Component =
					IsNameText(Item.key()) ? Defaults->GetDefaultSubobjectByName(FName(Item.key().c_str(), FNAME_Find)) : nullptr;
				if (!Component)
				{
					TArray<UObject*> Subobjects;
					Defaults->GetDefaultSubobjects(Subobjects);
					return Settings.FailWith(OutError, FString::Printf(TEXT("expected a component of %s (%s), found the unknown component \"%s\""),
														   *NativeAncestor->GetName(), *ListNames(Subobjects), Item.key().c_str()));
				}
				if (std::find(Seen.begin(), Seen.end(), Component) != Seen.end())
				{
					return Settings.FailWith(OutError, FString::Printf(TEXT("expected each component once, but \"%s\" names %s again"),
														   Item.key().c_str(), *Component->GetName()));
				}
				Seen.push_back(Component);
				// A component's settings are staged like an object's own properties, only looked
				// up on the component's class and tagged with its name. For "Collision":
				// {"BoxExtent": [40, 40, 40]} this gives one override with Subobject "Collision"
				// and the property BoxExtent.
				if (!StageProperties(State, Component->GetClass(), Component->GetFName(), Settings, OutOverrides, OutError))
				{
					return false;
				}
			}
			return true;
		}

		// Needs every NativeAncestor, so it follows ResolveParents. It also has to run before
		// StageMaps: that step adds per-actor declarations to State.Classes with their overrides
		// already staged, and this loop would stage them a second time.
		bool StageClasses(FLoadState& State, FContentError& OutError)
		{
			for (FClassDecl& Decl : State.Classes)
			{
				if (!StageSettings(State, Decl.NativeAncestor, *Decl.Node, Decl.Overrides, OutError))
				{
					return false;
				}
			}
			return true;
		}

		// A class named by content for a given use: found, and derived from Base.
		bool ResolveNamedClass(const FLoadState& State, const FJsonValue& Value, UClass* Base, FName& OutName, UClass*& OutNative,
			FContentError& OutError)
		{
			const FString Expected = FString::Printf(TEXT("the name of a class derived from %s"), *Base->GetName());
			// An empty string is refused together with values of other types, before an FName is
			// made from it.
			if (!Value->is_string() || Value->get<std::string>().empty())
			{
				return Value.Fail(OutError, Expected);
			}
			OutName = FName(Value->get<std::string>().c_str());
			OutNative = State.FindNativeAncestor(OutName);
			if (!OutNative)
			{
				return Value.Fail(OutError, Expected + TEXT(" (there is no class of that name)"));
			}
			// Base is a native class at each call, so testing the native ancestor is enough: the
			// content classes below it add no native parents of their own.
			if (!OutNative->IsChildOf(Base))
			{
				return Value.Fail(OutError, Expected + FString::Printf(TEXT(" (that class derives from %s)"), *OutNative->GetName()));
			}
			return true;
		}

		// --- Maps ----------------------------------------------------------------------------

		bool StageMap(FLoadState& State, const FParsedFile& File, FMapDecl& Map, FContentError& OutError)
		{
			const FJsonValue Root(File.File, File.Root);
			FJsonValue GameMode = Root;
			// Receives the native class of the game mode first and then of each actor in turn;
			// only the actor's is used further on.
			UClass* Native = nullptr;
			if (Root.TryChild("gameMode", GameMode) &&
				!ResolveNamedClass(State, GameMode, AGameModeBase::StaticClass(), Map.GameModeName, Native, OutError))
			{
				return false;
			}
			// Read without a check because ParseMapFile has already made sure that it is there and
			// is an array.
			const FJsonValue Actors = Root.Child("actors");
			for (int32 Index = 0; Index < static_cast<int32>(Actors->size()); ++Index)
			{
				const FJsonValue Entry = Actors.Element(Index);
				if (!ExpectObject(Entry, {"class"}, {"name", "location", "rotation", "scale", "properties", "components"}, OutError))
				{
					return false;
				}
				FMapActorDecl Actor;
				const FJsonValue ClassValue = Entry.Child("class");
				if (!ResolveNamedClass(State, ClassValue, AActor::StaticClass(), Actor.ClassName, Native, OutError))
				{
					return false;
				}
				// Null when the name is a content class, so the abstract test applies only to a
				// native class named directly. The not-placeable flag is read from the native
				// ancestor instead, so deriving a content class does not lift it.
				const UClass* Named = FLoadState::FindNativeClass(Actor.ClassName);
				if (Native->HasAnyClassFlags(CLASS_NotPlaceable) || (Named && Named->HasAnyClassFlags(CLASS_Abstract)))
				{
					return ClassValue.Fail(OutError, TEXT("an actor class that can be placed in a map (not abstract, not marked not placeable)"));
				}
				FJsonValue Field = Entry;
				if (Entry.TryChild("name", Field))
				{
					if (!ReadName(Field, Actor.Name, OutError))
					{
						return false;
					}
					// Only actors that give a name are compared; any number of them may go without
					// one.
					for (const FMapActorDecl& Earlier : Map.Actors)
					{
						if (Earlier.Name == Actor.Name)
						{
							return Field.Fail(OutError, TEXT("an actor name not used before in this map"));
						}
					}
				}
				// Keys left out keep the defaults of FMapActorDecl: the origin, no rotation and a
				// scale of 1. A scale is held to ENumberRule::NonZero, while a location may hold
				// zeros.
				if ((Entry.TryChild("location", Field) && !ReadVector(Field, Actor.Location, ENumberRule::Any, OutError)) ||
					(Entry.TryChild("rotation", Field) && !ReadRotator(Field, Actor.Rotation, OutError)) ||
					(Entry.TryChild("scale", Field) && !ReadVector(Field, Actor.Scale, ENumberRule::NonZero, OutError)))
				{
					return false;
				}
				// An actor with settings of its own gets a class of its own, one level below the
				// class it names. Its settings are then class defaults like any others, and Commit
				// needs no separate path for them.
				if (Entry->contains("properties") || Entry->contains("components"))
				{
					FClassDecl PerActor;
					PerActor.bPerActor = true;
					PerActor.Node = Entry;
					PerActor.ParentName = Actor.ClassName;
					PerActor.NativeAncestor = Native;
					// Sets exactly one of the two parents, as ResolveParents does; that step is
					// over and will not see this declaration.
					if (const auto It = State.ClassIndexByName.find(Actor.ClassName); It != State.ClassIndexByName.end())
					{
						PerActor.ContentParent = It->second;
					}
					else
					{
						PerActor.NativeParent = Native;
					}
					if (!StageSettings(State, Native, Entry, PerActor.Overrides, OutError))
					{
						return false;
					}
					// Unique among this load's classes and readable in logs: "Shooter-LeftSpawner".
					const FString Leaf = File.AssetPath.Mid(File.AssetPath.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromEnd) + 1);
					// An unnamed actor is told apart by its place in the list: class Turret at
					// index 3 of a map whose path ends in "/Shooter" gives "Shooter-Turret3".
					const FString ActorPart = Actor.Name.IsNone() ? FString::Printf(TEXT("%s%d"), *Actor.ClassName.ToString(), Index)
																  : Actor.Name.ToString();
					FString ClassName = Leaf + TEXT("-") + ActorPart;
					// Two maps in different folders can share the last part of their path and so
					// arrive at the same name. The second then becomes "Shooter-Turret3-2" and a
					// third "Shooter-Turret3-3", because the name is rebuilt from its parts each
					// time and suffixes do not pile up.
					for (int32 Suffix = 2; State.ClassIndexByName.count(FName(*ClassName)) || State.PerActorClassNames.count(FName(*ClassName));
						 ++Suffix)
					{
						ClassName = Leaf + TEXT("-") + ActorPart + FString::Printf(TEXT("-%d"), Suffix);
					}
					PerActor.Name = FName(*ClassName);
					Actor.PerActorClass = static_cast<int32>(State.Classes.size());
					State.PerActorClassNames.emplace(PerActor.Name, Actor.PerActorClass);
					// Appending keeps parents before children: a content parent was put into the
					// order by ResolveParents, and no class derives from a per-actor one.
					State.CreationOrder.push_back(Actor.PerActorClass);
					State.Classes.push_back(std::move(PerActor));
				}
				Map.Actors.push_back(Actor);
			}
			return true;
		}

		bool StageMaps(FLoadState& State, FContentError& OutError)
		{
			// Goes through the files and not through State.Maps because the actors are read from
			// the file's JSON. Files that are not maps find no entry and are passed over.
			for (const std::unique_ptr<FParsedFile>& File : State.Files)
			{
				const auto It = State.Maps.find(File->AssetPath);
				if (File->AssetPath.IsEmpty() || It == State.Maps.end())
				{
					continue;
				}
				if (!StageMap(State, *File, It->second, OutError))
				{
					return false;
				}
			}
			return true;
		}

		// Runs last, when all classes and maps are known. It reads Game.json again from the kept
		// file so that an error can point at the key concerned.
		bool CheckGameSettings(FLoadState& State, FContentError& OutError)
		{
			const FParsedFile* Game = nullptr;
			for (const std::unique_ptr<FParsedFile>& File : State.Files)
			{
				if (File->File == TEXT("Config/Game.json"))
				{
					Game = File.get();
				}
			}
			check(Game);
			const FJsonValue Root(Game->File, Game->Root);
			// Only needed to call ResolveNamedClass; LoadConfig has already stored the name in the
			// state.
			FName Name;
			UClass* Native = nullptr;
			if (!ResolveNamedClass(State, Root.Child("gameMode"), AGameModeBase::StaticClass(), Name, Native, OutError))
			{
				return false;
			}
			if (!State.Maps.count(State.DefaultMapPath))
			{
				return Root.Child("defaultMap").Fail(OutError, TEXT("the asset path of a map in Content/ (there is no such map)"));
			}
			return true;
		}

		// --- Making it ------------------------------------------------------------------------

		UPackage* MakeFreshPackage()
		{
			// One package per load, so that loading a project again (as tests do) never meets the
			// classes of the previous load.
			FString Name = TEXT("/Game");
			// The first load gets "/Game", the next "/Game_2", then "/Game_3", as long as the
			// earlier packages can still be found.
			for (int32 Suffix = 2; FindPackage(nullptr, *Name); ++Suffix)
			{
				Name = FString::Printf(TEXT("/Game_%d"), Suffix);
			}
			return CreatePackage(*Name);
		}

		// Has no way to report a failure: the steps before it have tested every name and value, so
		// a refusal here means that those tests and the object system disagree, and the checks
		// stop the program. It moves parts out of State, which must not be used for another
		// commit.
		void Commit(FLoadState& State, FContentProject::FData& Data)
		{
			Data.Package = MakeFreshPackage();

			// Every class first, then the sprites, then the defaults: a default may name a class
			// made after its own. The classes take the package's names before the sprites do,
			// because a class must have exactly the name content gave it (and load checked that
			// no other class has it), while a sprite's object name is made up and only has to be
			// unique: named first, a sprite could take a class's name and leave it unmakeable.
			for (const int32 Index : State.CreationOrder)
			{
				FClassDecl& Decl = State.Classes[Index];
				// A content parent already has its class, because CreationOrder puts it earlier.
				// The reference to Decl holds since no declarations are added any more.
				UClass* Parent = Decl.NativeParent ? Decl.NativeParent : State.Classes[Decl.ContentParent].Created;
				Decl.Created = CreateContentClass(Parent, Decl.Name, Data.Package);
				checkf(Decl.Created, "Content class %s could not be made in a fresh package", *Decl.Name.ToString());
				// Per-actor classes stay out of the project's class list and lookup. They are
				// reached only through the actor they were made for.
				if (!Decl.bPerActor)
				{
					Data.ClassesByName.emplace(Decl.Name, Decl.Created);
					Data.ContentClasses.Add(Decl.Created);
				}
			}
			for (const auto& Sprite : State.Sprites)
			{
				UPaperSprite* Object = CreateSpriteAsset(Sprite.second, Data.Package, Sprite.first);
				State.SpriteObjects.emplace(Sprite.first, Object);
				Data.Sprites.emplace(Sprite.first, Object);
			}
			for (const int32 Index : State.CreationOrder)
			{
				FClassDecl& Decl = State.Classes[Index];
				for (FOverride& Override : Decl.Overrides)
				{
					// Needs the finished classes and sprites, so it cannot be done in the loop
					// that creates the classes.
					ResolveStagedValue(Override.Value, State);
					// The lambda below holds its own share of the value and refers to nothing in
					// State, which ends with Load. Copies of the lambda share this one value.
					auto Value = std::make_shared<const FStagedValue>(std::move(Override.Value));
					const FProperty* Property = Override.Property;
					const bool bAdded = Decl.Created->AddDefaultOverride(Override.Subobject, const_cast<FProperty*>(Property),
						[Property, Value](void* ValuePtr) { ApplyStagedValue(Property, ValuePtr, *Value); });
					checkf(bAdded, "Content default %s of %s was checked but refused", *Property->GetName(), *Decl.Name.ToString());
				}
			}

			Data.CollisionConfig = std::move(State.CollisionConfig);
			Data.CollisionProfiles = State.CollisionProfiles;
			Data.InputMappings = std::move(State.InputMappings);
			Data.DefaultMapPath = State.DefaultMapPath;
			Data.DefaultGameModeClass = State.ResolveClass(State.DefaultGameModeName);
			for (const auto& Entry : State.Maps)
			{
				FContentMap Map;
				Map.AssetPath = Entry.first;
				Map.GameModeClass = Entry.second.GameModeName.IsNone() ? nullptr : State.ResolveClass(Entry.second.GameModeName);
				for (const FMapActorDecl& Decl : Entry.second.Actors)
				{
					FContentMapActor Actor;
					// NamedClass is the class as the map spells it, Class the one to spawn. They
					// differ only for an actor with settings of its own.
					Actor.NamedClass = State.ResolveClass(Decl.ClassName);
					Actor.Class = Decl.PerActorClass != INDEX_NONE ? State.Classes[Decl.PerActorClass].Created : Actor.NamedClass;
					Actor.Name = Decl.Name;
					Actor.Location = Decl.Location;
					Actor.Rotation = Decl.Rotation;
					Actor.Scale = Decl.Scale;
					Map.Actors.Add(Actor);
				}
				Data.Maps.emplace(Entry.first, std::move(Map));
			}
		}
	}
}

bool FContentProject::Load(const FString& ProjectDir, FContentProject& OutProject, FContentError& OutError)
{
	using namespace OrbitContent;

	FLoadState State;
	State.ProjectDir = std::filesystem::path(ProjectDir.GetStdString());
	FContentError Error;
	std::error_code FileError;
	if (!std::filesystem::is_directory(State.ProjectDir, FileError))
	{
		OutError = FContentError{ProjectDir, FString(), TEXT("expected a project folder with Config/ and Content/")};
		return false;
	}
	// The order matters, and the first failure stops the chain. Collision profiles and class names
	// must be known before values are staged, parents before anything is looked up on a native
	// ancestor, classes before the actors that use them, and maps before the default map is
	// checked.
	if (!LoadConfig(State, Error) || !LoadContentFiles(State, Error) || !ResolveParents(State, Error) || !StageClasses(State, Error) ||
		!StageMaps(State, Error) || !CheckGameSettings(State, Error))
	{
		OutError = Error;
		return false;
	}

	auto Data = std::make_unique<FData>();
	Commit(State, *Data);
	// Replaces what OutProject held, and only after a complete commit; a failed load leaves it
	// alone.
	OutProject.Data = std::move(Data);
	return true;
}
