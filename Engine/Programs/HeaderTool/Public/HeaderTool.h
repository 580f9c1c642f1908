// The header tool as a whole: the command line the build passes, the run over a module's headers,
// and the writing of the outputs (each only when its content changed, so that an unchanged
// declaration does not make the build recompile what includes it).
//
//   HeaderTool --module <Name> --package </Script/Name> --output <dir> --source-root <repo root>
//              [--types <dependency manifest>]... <absolute header paths>
#pragma once

#include "ReflectionModel.h"
#include "TypeRegistry.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

struct FHeaderToolOptions
{
	std::string Module;
	std::string Package;
	std::string OutputDir;
	std::string SourceRoot;
	std::vector<std::string> TypeManifests;
	std::vector<std::string> Headers;
};

struct FOutputFile
{
	std::string Path;
	std::string Content;
};

// Throws FHeaderToolError on a malformed command line.
FHeaderToolOptions ParseCommandLine(const std::vector<std::string>& Args);

// Everything one run knows: the resolved declarations, the known types and the output files.
struct FModuleRun
{
	FModuleInfo Module;
	std::vector<FParsedHeader> Headers;
	std::unique_ptr<FTypeRegistry> Registry;
	std::vector<FOutputFile> Files;

	const FTypeDecl* FindType(const std::string& CppName) const;
	const FOutputFile* FindFile(const std::string& FileName) const;
};

// Reads the manifests and headers and produces every output file with its content. Throws
// FHeaderToolError ("file:line: message") on anything it does not understand.
FModuleRun RunModule(const FHeaderToolOptions& Options);
std::vector<FOutputFile> GenerateModule(const FHeaderToolOptions& Options);

// Writes the file unless it already holds exactly this content. Returns whether it wrote.
bool WriteFileIfChanged(const std::string& Path, const std::string& Content);

// The whole program: errors go to Errors as "file:line: message"; the result is the exit code.
int RunHeaderTool(const std::vector<std::string>& Args, std::ostream& Errors);

// How a generated source includes a header: the path after the last Public/, Private/ or Classes/
// folder; otherwise the path below Source/<Module>/; otherwise the file name.
std::string IncludePathFor(const std::string& RelativePath);
