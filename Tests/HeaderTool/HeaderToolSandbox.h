// A scratch source tree for header tool tests: headers are written into a temporary folder, the
// tool runs in-process on them, and the folder goes away with the sandbox. Dependency modules
// ("CoreUObject", "Engine", ...) are generated from small headers by the tool itself, so the
// tests also exercise the manifests that carry types from one module's run to the next.
#pragma once

#include "HeaderTool.h"
#include "HeaderToolError.h"

#include <string>
#include <vector>

class FHeaderToolSandbox
{
public:
	FHeaderToolSandbox();
	~FHeaderToolSandbox();
	FHeaderToolSandbox(const FHeaderToolSandbox&) = delete;
	FHeaderToolSandbox& operator=(const FHeaderToolSandbox&) = delete;

	// Writes a file below the sandbox root and returns its absolute path.
	std::string Write(const std::string& RelativePath, const std::string& Text) const;
	std::string Read(const std::string& AbsolutePath) const;
	std::string Path(const std::string& RelativePath) const { return Root + "/" + RelativePath; }

	FHeaderToolOptions Options(const std::string& Module, const std::vector<std::string>& Headers, const std::vector<std::string>& Manifests = {}) const;

	// Generates the module into Generated/<Module> on disk and returns the path of its manifest.
	std::string GenerateDependency(const std::string& Module, const std::vector<std::string>& Headers, const std::vector<std::string>& Manifests = {}) const;

	const std::string Root;
};

// A sandbox with a small object system and engine already generated: UObject, UInterface and
// the maths structs in "CoreUObject"; actors, pawns, controllers, the game mode, components and
// the hit record in "Engine"; a sprite component and a flipbook in "Paper2D". Tests then run the
// tool on one game header ("Source/Game/<Stem>.h", module "Game") against those three manifests.
class FEngineSandbox : public FHeaderToolSandbox
{
public:
	FEngineSandbox();

	// Runs the game module over the given headers (relative paths below the root).
	FModuleRun RunGame(const std::vector<std::pair<std::string, std::string>>& Headers) const;
	FModuleRun RunGame(const std::string& Stem, const std::string& Text) const;
	// The message of the error the run stops with, or "" when it succeeds.
	std::string GameError(const std::string& Stem, const std::string& Text) const;

	std::vector<std::string> Manifests;
};

// The text between Begin and the next occurrence of End (exclusive), or "" if absent.
std::string Between(const std::string& Text, const std::string& Begin, const std::string& End);
// The record names listed in a PropPointers[] definition, in order.
std::vector<std::string> PropPointerRecords(const std::string& Source, const std::string& Statics);
