// What a loaded project holds, shared by the loader that fills it and the project's methods.
#pragma once

#include "CollisionConfig.h"
#include "ContentProject.h"

#include <map>
#include <unordered_map>

struct FContentProject::FData
{
	OrbitContent::FCollisionConfig CollisionConfig;
	FCollisionProfileRegistry CollisionProfiles;
	FInputMappings InputMappings;
	FString DefaultMapPath;
	UClass* DefaultGameModeClass = nullptr;
	std::map<FString, FContentMap> Maps;
	std::map<FString, UPaperSprite*> Sprites;
	std::unordered_map<FName, UClass*> ClassesByName;
	TArray<UClass*> ContentClasses;
	UPackage* Package = nullptr;
};
