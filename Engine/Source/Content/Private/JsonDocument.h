// Reading one JSON file into a tree that remembers nothing but its values: syntax errors,
// numbers too large for a double and repeated keys are caught here, with the line, the column
// and the JSON pointer of where the reader was.
#pragma once

#include "ContentError.h"
#include "CoreMinimal.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace OrbitContent
{
	// Keys keep the order of the file, so that the first error reported is the first in the file.
	using FJson = nlohmann::ordered_json;

	// Parses Text. File is the name errors carry.
	bool ParseJsonText(const std::string& Text, const FString& File, FJson& OutRoot, FContentError& OutError);

	// Reads and parses a file. A missing or unreadable file is an error of its own.
	bool ReadJsonFile(const std::filesystem::path& Path, const FString& File, FJson& OutRoot, FContentError& OutError);

	// A JSON pointer token: "~" and "/" escaped as RFC 6901 wants.
	FString EscapePointerToken(const std::string& Token);
}
