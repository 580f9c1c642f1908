// What a loaded project offers: lookups, and setting a world up from the configuration and a map.
#include "ContentProject.h"

#include "ContentProjectData.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	// Returned by the getters while no project is loaded. They hand out references, so the
	// fallbacks must outlive the call.
	const FCollisionProfileRegistry EmptyRegistry;
	const FInputMappings EmptyMappings;
	const FString EmptyString;
	const TArray<UClass*> EmptyClasses;
}

FContentProject::FContentProject() = default;
FContentProject::~FContentProject() = default;
FContentProject::FContentProject(FContentProject&&) noexcept = default;
FContentProject& FContentProject::operator=(FContentProject&&) noexcept = default;

bool FContentProject::IsLoaded() const
{
	return Data != nullptr;
}

const FCollisionProfileRegistry& FContentProject::GetCollisionProfiles() const
{
	return Data ? Data->CollisionProfiles : EmptyRegistry;
}

const FInputMappings& FContentProject::GetInputMappings() const
{
	return Data ? Data->InputMappings : EmptyMappings;
}

const FString& FContentProject::GetDefaultMapPath() const
{
	return Data ? Data->DefaultMapPath : EmptyString;
}

UClass* FContentProject::GetDefaultGameModeClass() const
{
	return Data ? Data->DefaultGameModeClass : nullptr;
}

const FContentMap* FContentProject::FindMap(const FString& AssetPath) const
{
	if (!Data)
	{
		return nullptr;
	}
	const auto It = Data->Maps.find(AssetPath);
	// Points into the loaded data rather than at a copy, so the result must not be used after that
	// data is gone. Null means either an unknown path or no loaded project.
	return It != Data->Maps.end() ? &It->second : nullptr;
}

UPaperSprite* FContentProject::FindSprite(const FString& AssetPath) const
{
	if (!Data)
	{
		return nullptr;
	}
	const auto It = Data->Sprites.find(AssetPath);
	return It != Data->Sprites.end() ? It->second : nullptr;
}

UClass* FContentProject::FindContentClass(FName Name) const
{
	if (!Data)
	{
		return nullptr;
	}
	const auto It = Data->ClassesByName.find(Name);
	return It != Data->ClassesByName.end() ? It->second : nullptr;
}

const TArray<UClass*>& FContentProject::GetContentClasses() const
{
	return Data ? Data->ContentClasses : EmptyClasses;
}

UPackage* FContentProject::GetPackage() const
{
	return Data ? Data->Package : nullptr;
}

bool FContentProject::ApplyConfiguration(UWorld& World, FContentError& OutError) const
{
	if (!Data)
	{
		OutError = FContentError{FString(), FString(), TEXT("expected a loaded project")};
		return false;
	}
	FString Problem;
	// Collision comes first because it is the step that can fail; when it does, the world's input
	// mappings have not been touched.
	if (!OrbitContent::ApplyCollisionConfig(Data->CollisionConfig, World.GetCollisionProfiles(), Problem))
	{
		OutError = FContentError{TEXT("Config/Collision.json"), FString(), FString(TEXT("expected a world whose collision settings agree: ")) + Problem};
		return false;
	}
	// Replaces the world's mappings as a whole instead of merging with them.
	World.GetInputMappings() = Data->InputMappings;
	return true;
}

// Works in two stages. The loaded project, the map, the state of the world and the actor names are
// checked before anything in the world changes; then the configuration, the game mode and the
// actors are applied in that order. A failure in the second stage removes the actors placed so far
// but leaves the applied configuration in place.
bool FContentProject::OpenMap(UWorld& World, const FString& MapPath, FContentError& OutError, TArray<AActor*>* OutActors) const
{
	if (!Data)
	{
		OutError = FContentError{FString(), FString(), TEXT("expected a loaded project")};
		return false;
	}
	// An empty MapPath selects the project's default map, which then goes through the same lookup
	// and can fail in the same way.
	const FString& Path = MapPath.IsEmpty() ? Data->DefaultMapPath : MapPath;
	const FContentMap* Map = FindMap(Path);
	if (!Map)
	{
		// Lists the known maps for the message, with a separator before each one but the first, as
		// in "Maps/A, Maps/B".
		FString Known;
		for (const auto& Entry : Data->Maps)
		{
			Known += Known.IsEmpty() ? TEXT("") : TEXT(", ");
			Known += Entry.first;
		}
		OutError = FContentError{FString(), FString(),
			FString::Printf(TEXT("expected the asset path of a map in Content/ (%s), found \"%s\""), *Known, *Path)};
		return false;
	}
	if (World.HasBegunPlay() || World.GetAuthGameMode() != nullptr)
	{
		OutError = FContentError{FString(TEXT("Content/")) + Path + TEXT(".json"), FString(),
			TEXT("expected a world that has neither begun play nor got a game mode")};
		return false;
	}
	for (const FContentMapActor& Actor : Map->Actors)
	{
		// Looks for a clash with an object of any class directly under the world. Entries without
		// a name are skipped, as they ask for no particular one. Testing all entries up front
		// means a clash is reported before the first spawn.
		if (!Actor.Name.IsNone() && StaticFindObjectFast(nullptr, &World, Actor.Name))
		{
			OutError = FContentError{FString(TEXT("Content/")) + Path + TEXT(".json"), FString(),
				FString::Printf(TEXT("expected a world without an object named %s"), *Actor.Name.ToString())};
			return false;
		}
	}
	if (!ApplyConfiguration(World, OutError))
	{
		return false;
	}

	const FString File = FString(TEXT("Content/")) + Path + TEXT(".json");
	TArray<AActor*> Placed;
	// The map's own game mode wins over the project's default.
	UClass* GameModeClass = Map->GameModeClass ? Map->GameModeClass : Data->DefaultGameModeClass;
	// Set before the map's actors are spawned, so the game mode already exists when they are
	// created.
	AGameModeBase* GameMode = World.SetGameMode(GameModeClass);
	if (!GameMode)
	{
		OutError = FContentError{File, FString(), FString::Printf(TEXT("expected the game mode %s to spawn"), *GameModeClass->GetName())};
		return false;
	}
	for (int32 Index = 0; Index < Map->Actors.Num(); ++Index)
	{
		const FContentMapActor& Entry = Map->Actors[Index];
		FActorSpawnParameters Parameters;
		Parameters.Name = Entry.Name;
		Parameters.bPlacedInWorld = true;
		// Takes only location and rotation; the scale is applied afterwards, so code that runs
		// during the spawn does not see it yet.
		AActor* Actor = World.SpawnActor(Entry.Class, &Entry.Location, &Entry.Rotation, Parameters);
		if (!Actor)
		{
			// The game mode stays: the world has no way to take it back, and a world whose map
			// failed to open is not played.
			for (AActor* Earlier : Placed)
			{
				World.DestroyActor(Earlier);
			}
			// Index counts from zero, so a failure of the third entry is reported at "/actors/2".
			OutError = FContentError{File, FString::Printf(TEXT("/actors/%d"), Index),
				FString::Printf(TEXT("expected an actor of %s to spawn, but it destroyed itself"), *Entry.NamedClass->GetName())};
			return false;
		}
		// An entry with scale 1, 1, 1 leaves the actor with whatever scale it had after spawning.
		if (Entry.Scale != FVector(1.0f, 1.0f, 1.0f))
		{
			Actor->SetActorScale3D(Entry.Scale);
		}
		Placed.Add(Actor);
	}
	// Filled only on success, in the order of the map's entries, replacing what the array held.
	// The game mode is not among them.
	if (OutActors)
	{
		*OutActors = Placed;
	}
	return true;
}
