// A project's configuration and content, loaded and checked as a whole: the collision
// channels and profiles, the input mappings, the default map and game mode (Config/), and the
// sprites, content classes and maps (Content/).
//
// Loading is all or nothing. Every file and value is checked first; only when all of it is
// right are the sprite objects and content classes made. A failed load makes nothing and
// returns an error naming the file, the JSON path and what was expected there, which the
// launcher prints before exiting with a non-zero status.
#pragma once

#include "CollisionProfiles.h"
#include "ContentError.h"
#include "CoreMinimal.h"
#include "GameFramework/PlayerInput.h"

#include <memory>

class AActor;
class UClass;
class UPackage;
class UPaperSprite;
class UWorld;

// One actor of a map, ready to be spawned.
struct FContentMapActor
{
	// What is spawned. When the map sets properties or components of this one actor, it is a
	// class of its own, derived from NamedClass, whose defaults carry those settings.
	UClass* Class = nullptr;
	// The class the map names.
	UClass* NamedClass = nullptr;
	// The actor's object name; none lets the world pick one.
	FName Name;
	FVector Location = FVector(0.0f, 0.0f, 0.0f);
	FRotator Rotation = FRotator(0.0f, 0.0f, 0.0f);
	FVector Scale = FVector(1.0f, 1.0f, 1.0f);
};

struct FContentMap
{
	// "Maps/Shooter"
	FString AssetPath;
	// The map's own game mode, or none to play it with the project's.
	UClass* GameModeClass = nullptr;
	TArray<FContentMapActor> Actors;
};

class FContentProject
{
public:
	FContentProject();
	~FContentProject();
	FContentProject(FContentProject&&) noexcept;
	FContentProject& operator=(FContentProject&&) noexcept;

	// Loads ProjectDir/Config and ProjectDir/Content into OutProject. On failure OutProject is
	// left as it was, nothing has been made, and OutError says what is wrong.
	static bool Load(const FString& ProjectDir, FContentProject& OutProject, FContentError& OutError);

	bool IsLoaded() const;

	// The engine's built-in profiles with the configuration's channels and profiles added.
	const FCollisionProfileRegistry& GetCollisionProfiles() const;
	const FInputMappings& GetInputMappings() const;
	// Config/Game.json's "defaultMap" and "gameMode".
	const FString& GetDefaultMapPath() const;
	UClass* GetDefaultGameModeClass() const;

	const FContentMap* FindMap(const FString& AssetPath) const;
	UPaperSprite* FindSprite(const FString& AssetPath) const;
	// A content class of this project by name (not the per-actor classes of maps).
	UClass* FindContentClass(FName Name) const;
	// Every content class made, parents before children.
	const TArray<UClass*>& GetContentClasses() const;
	// The package the sprites and content classes live in.
	UPackage* GetPackage() const;

	// Gives the world the configuration's collision channels and profiles and its input
	// mappings. Fails, changing nothing, when the world's own collision settings clash.
	bool ApplyConfiguration(UWorld& World, FContentError& OutError) const;

	// Sets the world up to play the map (MapPath empty: the default map): the configuration as
	// ApplyConfiguration, the game mode (the map's or the default), and the map's actors,
	// placed as level actors. Call before the world begins play. Everything about the map was
	// checked at load, so this fails only for a world that is not fresh (begun play, a game mode
	// of its own, an object of an actor's name) or an actor that destroys itself while it
	// spawns; the actors placed by then are destroyed again, and such a world is not for play.
	bool OpenMap(UWorld& World, const FString& MapPath, FContentError& OutError, TArray<AActor*>* OutActors = nullptr) const;

	// The loaded state; opaque outside the loader.
	struct FData;

private:
	std::unique_ptr<FData> Data;
};
