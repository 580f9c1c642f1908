// A project folder made for one test: a small valid Config/ and Content/ written from JSON
// documents, which a test changes in one place (a value at a JSON pointer, a whole file, a
// missing file, a link) before loading it.
#pragma once

#include "CoreMinimal.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>

class FContentTestProject
{
public:
	using FJson = nlohmann::ordered_json;

	// The base project: test channels and profiles, input, a sprite, content classes of the test
	// actor and a map.
	FContentTestProject();
	~FContentTestProject();
	FContentTestProject(const FContentTestProject&) = delete;
	FContentTestProject& operator=(const FContentTestProject&) = delete;

	// Sets the value at Pointer (made if missing) in the document of File.
	void Set(const std::string& File, const std::string& Pointer, const FJson& Value);
	// Removes the value at Pointer.
	void Erase(const std::string& File, const std::string& Pointer);
	// The document of File as the project writes it, for a test that edits it as text.
	std::string Text(const std::string& File) const;
	// Replaces a file's document by raw text (for text that is not JSON).
	void SetRaw(const std::string& File, const std::string& Text);
	void Remove(const std::string& File);
	// Makes File a symbolic link to Target (relative to File's folder, as written).
	void Link(const std::string& File, const std::string& Target);
	// A file outside the project, next to its folder.
	void WriteOutside(const std::string& Name, const std::string& Text);

	// Writes every document into the folder and returns the folder.
	FString Write();

	std::filesystem::path GetRoot() const { return Root; }

private:
	std::filesystem::path Base;
	std::filesystem::path Root;
	std::map<std::string, FJson> Documents;
	std::map<std::string, std::string> RawFiles;
	std::map<std::string, std::string> Links;
};
