// Where content lives and how it is named: every "*.json" file under the project's Content/
// folder is one asset, named by its path below Content/ without the extension
// ("Content/Sprites/PlayerShip.json" is "Sprites/PlayerShip"). References between assets use
// those names and can never reach outside Content/.
#pragma once

#include "ContentError.h"
#include "CoreMinimal.h"
#include "JsonValue.h"

#include <filesystem>
#include <vector>

namespace OrbitContent
{
	struct FContentFile
	{
		// "Sprites/PlayerShip"
		FString AssetPath;
		// "Content/Sprites/PlayerShip.json", as errors name it.
		FString File;
		std::filesystem::path Absolute;
	};

	// Lists the asset files of ContentDir (which must be a folder), sorted by asset path so
	// that loading does not depend on the order the file system lists them in. A symbolic link
	// that leads outside the folder, or nowhere, is an error; links within it are followed for
	// files (a linked folder is not entered: its files are listed under their real place).
	bool ScanContentFolder(const std::filesystem::path& ContentDir, std::vector<FContentFile>& OutFiles, FContentError& OutError);

	// Checks the form of an asset reference: a relative path of plain names separated by "/",
	// without "." or ".." parts, backslashes, a drive or a leading "/", and without ".json".
	bool ReadAssetPath(const FJsonValue& Value, FString& OutAssetPath, FContentError& OutError);
}
