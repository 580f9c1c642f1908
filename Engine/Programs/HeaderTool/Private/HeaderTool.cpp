// The header tool's run over one module.
#include "HeaderTool.h"

#include "CodeWriters.h"
#include "HeaderParser.h"
#include "HeaderToolError.h"
#include "ModuleResolver.h"
#include "StringUtils.h"
#include "TypeRegistry.h"

#include <cctype>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace
{
const char* const ToolName = "HeaderTool";

// Binary mode keeps the bytes as they are on disk, line endings included. An empty file gives an
// empty string: streaming its buffer sets only Text's fail state, which str() ignores.
std::string ReadFile(const std::string& Path)
{
	std::ifstream File(Path, std::ios::binary);
	if (!File)
	{
		throw FHeaderToolError(Path, 0, "cannot read the file");
	}
	std::ostringstream Text;
	Text << File.rdbuf();
	return Text.str();
}

// The generated header must come after every other include that precedes the reflected
// declarations: an include between it and them could redefine CURRENT_FILE_ID. Includes after
// the last reflected declaration (for what the declarations' users need) are harmless.
void CheckGeneratedInclude(const FParsedHeader& Header)
{
	// A noexport struct needs no generated header, so a header holding nothing else may omit the
	// include. FirstTypeLine uses 0 for not set yet, and so takes the first type that counts.
	bool bNeedsInclude = false;
	int FirstTypeLine = 0;
	int LastTypeEnd = 0;
	for (const FTypeDecl& Type : Header.Types)
	{
		if (!(Type.Kind == ETypeKind::Struct && Type.bNoExport))
		{
			bNeedsInclude = true;
			FirstTypeLine = FirstTypeLine == 0 ? Type.Line : FirstTypeLine;
			LastTypeEnd = std::max(LastTypeEnd, Type.EndLine);
		}
	}
	const std::string Expected = Header.Stem + ".generated.h";
	const FIncludeDirective* Generated = nullptr;
	for (const FIncludeDirective& Include : Header.Includes)
	{
		// A generated include under a wrong name fails even when no type here needs one, because
		// this loop runs before the early return. Only the file name is compared, so a folder in
		// front of it is accepted.
		if (EndsWith(Include.Path, ".generated.h"))
		{
			if (fs::path(Include.Path).filename().string() != Expected)
			{
				throw FHeaderToolError(Header.Path, Include.Line, "includes \"" + Include.Path + "\", but this header's generated header is \"" + Expected + "\"");
			}
			Generated = &Include;
		}
	}
	if (!bNeedsInclude)
	{
		return;
	}
	if (!Generated)
	{
		throw FHeaderToolError(Header.Path, FirstTypeLine, "missing #include \"" + Expected + "\" (it must be the header's last include)");
	}
	if (Generated->Line > FirstTypeLine)
	{
		throw FHeaderToolError(Header.Path, Generated->Line, "\"" + Expected + "\" must be included before the first reflected type");
	}
	for (const FIncludeDirective& Include : Header.Includes)
	{
		if (Include.Line > Generated->Line && Include.Line < LastTypeEnd)
		{
			throw FHeaderToolError(Header.Path, Include.Line,
				"#include \"" + Include.Path + "\" comes after \"" + Expected + "\", which must be the header's last include");
		}
	}
}
} // namespace

std::string IncludePathFor(const std::string& RelativePath)
{
	const std::vector<std::string> Parts = Split(RelativePath, '/');
	// Walks from the end, so the innermost Public, Private or Classes folder wins:
	// Source/Engine/Public/Actor/Pawn.h gives Actor/Pawn.h. I-- > 0 tests before it decrements,
	// which lets the unsigned index stop after 0.
	for (std::size_t I = Parts.size(); I-- > 0;)
	{
		if (I + 1 < Parts.size() && (Parts[I] == "Public" || Parts[I] == "Private" || Parts[I] == "Classes"))
		{
			std::string Path;
			for (std::size_t J = I + 1; J < Parts.size(); ++J)
			{
				Path += (J > I + 1 ? "/" : "") + Parts[J];
			}
			return Path;
		}
	}
	// Without such a folder, Source and the folder after it are dropped:
	// Source/Engine/Actor/Pawn.h gives Actor/Pawn.h. Anything shorter or rooted elsewhere falls
	// back to the bare file name.
	if (Parts.size() > 2 && Parts[0] == "Source")
	{
		std::string Path;
		for (std::size_t J = 2; J < Parts.size(); ++J)
		{
			Path += (J > 2 ? "/" : "") + Parts[J];
		}
		return Path;
	}
	return Parts.back();
}

FHeaderToolOptions ParseCommandLine(const std::vector<std::string>& Args)
{
	FHeaderToolOptions Options;
	auto Value = [&](std::size_t& I) -> const std::string& {
		if (I + 1 >= Args.size() || StartsWith(Args[I + 1], "--"))
		{
			throw FHeaderToolError(ToolName, 0, "option " + Args[I] + " needs a value");
		}
		return Args[++I];
	};
	for (std::size_t I = 0; I < Args.size(); ++I)
	{
		const std::string& Arg = Args[I];
		if (Arg == "--module")
		{
			Options.Module = Value(I);
		}
		else if (Arg == "--package")
		{
			Options.Package = Value(I);
		}
		else if (Arg == "--output")
		{
			Options.OutputDir = Value(I);
		}
		else if (Arg == "--source-root")
		{
			Options.SourceRoot = Value(I);
		}
		else if (Arg == "--types")
		{
			Options.TypeManifests.push_back(Value(I));
		}
		else if (StartsWith(Arg, "--"))
		{
			throw FHeaderToolError(ToolName, 0, "unknown option " + Arg);
		}
		else
		{
			Options.Headers.push_back(Arg);
		}
	}
	const char* Missing = Options.Module.empty() ? "--module" : Options.Package.empty() ? "--package" : Options.OutputDir.empty() ? "--output"
		: Options.SourceRoot.empty() ? "--source-root" : nullptr;
	if (Missing)
	{
		throw FHeaderToolError(ToolName, 0, std::string("missing ") + Missing +
			"; usage: HeaderTool --module <Name> --package </Script/Name> --output <dir> --source-root <dir> [--types <manifest>]... <headers>");
	}
	if (!StartsWith(Options.Package, "/Script/"))
	{
		throw FHeaderToolError(ToolName, 0, "package '" + Options.Package + "' must be a script package, as in /Script/" + Options.Module);
	}
	for (const char C : Options.Module)
	{
		if (!std::isalnum(static_cast<unsigned char>(C)) && C != '_')
		{
			throw FHeaderToolError(ToolName, 0, "module name '" + Options.Module + "' must be an identifier");
		}
	}
	return Options;
}

// The pointer leads into Headers and lasts only while that vector is left unchanged; nullptr means
// no type has this name.
const FTypeDecl* FModuleRun::FindType(const std::string& CppName) const
{
	for (const FParsedHeader& Header : Headers)
	{
		for (const FTypeDecl& Type : Header.Types)
		{
			if (Type.CppName == CppName)
			{
				return &Type;
			}
		}
	}
	return nullptr;
}

const FOutputFile* FModuleRun::FindFile(const std::string& FileName) const
{
	for (const FOutputFile& File : Files)
	{
		if (fs::path(File.Path).filename() == FileName)
		{
			return &File;
		}
	}
	return nullptr;
}

std::vector<FOutputFile> GenerateModule(const FHeaderToolOptions& Options)
{
	return RunModule(Options).Files;
}

FModuleRun RunModule(const FHeaderToolOptions& Options)
{
	FModuleRun Run;
	FModuleInfo& Module = Run.Module;
	Module.Name = Options.Module;
	Module.Package = Options.Package;
	Module.ApiMacro = ApiMacroForModule(Options.Module);

	// The resolved types in Run.Headers point at registry entries, so the registry travels with
	// them in Run. Manifests are read before any header because the stem check and ResolveModule
	// both depend on them.
	Run.Registry = std::make_unique<FTypeRegistry>();
	FTypeRegistry& Registry = *Run.Registry;
	for (const std::string& Manifest : Options.TypeManifests)
	{
		Registry.ReadManifest(Manifest);
	}

	// Normalising is textual and follows no symbolic links, so the root and the headers must be
	// spelled with the same prefix.
	const fs::path Root = fs::path(Options.SourceRoot).lexically_normal();
	std::vector<FParsedHeader>& Headers = Run.Headers;
	std::map<std::string, std::string> Stems;
	for (const std::string& Path : Options.Headers)
	{
		const fs::path HeaderPath = fs::path(Path).lexically_normal();
		if (!HeaderPath.is_absolute())
		{
			throw FHeaderToolError(Path, 0, "header paths must be absolute");
		}
		const std::string Relative = HeaderPath.lexically_relative(Root).generic_string();
		// An empty result means no relative path exists, as between two drives; a leading .. means
		// the header lies above or beside the root, as /Game/Other/A.h does for /Game/Source.
		if (Relative.empty() || StartsWith(Relative, ".."))
		{
			throw FHeaderToolError(Path, 0, "header is outside the source root " + Options.SourceRoot);
		}
		FParsedHeader Header = ParseHeader(ReadFile(Path), Path);
		Header.RelativePath = Relative;
		Header.Stem = HeaderPath.stem().string();
		Header.IncludePath = IncludePathFor(Relative);
		Header.FileId = ToIdentifier(Relative);
		// Each generated source defines EmptyLinkFunctionForGeneratedCode<Stem>, so stems must not
		// collide within the program.
		if (Header.Stem == Module.Name)
		{
			throw FHeaderToolError(Path, 0, "a reflected header cannot be named after its module (" + Module.Name + ")");
		}
		// emplace leaves an existing entry alone, so Stems still holds the first header's path for
		// the message.
		if (!Stems.emplace(Header.Stem, Path).second)
		{
			throw FHeaderToolError(Path, 0, "a second reflected header named " + Header.Stem + " (the first is " + Stems[Header.Stem] + ")");
		}
		const auto DependencyStem = Registry.DependencyStems().find(Header.Stem);
		if (DependencyStem != Registry.DependencyStems().end())
		{
			throw FHeaderToolError(Path, 0, "module " + DependencyStem->second + " already has a reflected header named " + Header.Stem);
		}
		Headers.push_back(std::move(Header));
	}

	ResolveModule(Headers, Registry, Module);
	// This waits for ResolveModule, which sets bNoExport from the specifiers;
	// CheckGeneratedInclude exempts types by that flag.
	for (const FParsedHeader& Header : Headers)
	{
		CheckGeneratedInclude(Header);
	}

	const fs::path Out(Options.OutputDir);
	std::vector<FOutputFile>& Files = Run.Files;
	std::vector<std::pair<std::string, std::string>> StemsAndPaths;
	std::vector<const FKnownType*> Types;
	for (const FParsedHeader& Header : Headers)
	{
		// Two files per header, then two for the module: headers Actor and Pawn in module Engine
		// give six, ending in Engine.init.gen.cpp and Engine.types.
		Files.push_back({(Out / (Header.Stem + ".generated.h")).string(), WriteGeneratedHeader(Header, Module, Registry)});
		Files.push_back({(Out / (Header.Stem + ".gen.cpp")).string(), WriteGeneratedSource(Header, Module, Registry)});
		StemsAndPaths.emplace_back(Header.Stem, Header.RelativePath);
		for (const FTypeDecl& Type : Header.Types)
		{
			Types.push_back(Registry.Find(Type.CppName));
		}
	}
	Files.push_back({(Out / (Module.Name + ".init.gen.cpp")).string(), WriteModuleSource(Headers, Module)});
	Files.push_back({(Out / (Module.Name + ".types")).string(), WriteManifest(Module, StemsAndPaths, Types)});
	return Run;
}

// Returns true if the file was written. Identical content leaves the file and its timestamp alone,
// so a build that compares timestamps sees no change.
bool WriteFileIfChanged(const std::string& Path, const std::string& Content)
{
	{
		// The scope closes this handle before the rename below, which Windows can refuse while the
		// target is open.
		std::ifstream Existing(Path, std::ios::binary);
		if (Existing)
		{
			std::ostringstream Text;
			Text << Existing.rdbuf();
			if (Text.str() == Content)
			{
				return false;
			}
		}
	}
	const fs::path Target(Path);
	if (Target.has_parent_path())
	{
		fs::create_directories(Target.parent_path());
	}
	// Written beside the target and renamed over it, so that an interrupted run never leaves a
	// half-written file that looks up to date.
	const std::string Temporary = Path + ".tmp";
	{
		std::ofstream File(Temporary, std::ios::binary | std::ios::trunc);
		if (!File)
		{
			throw FHeaderToolError(Path, 0, "cannot write the file");
		}
		File << Content;
		// Flushing here brings out a late write error, such as a full disk, before the rename can
		// replace the old file.
		if (!File.flush())
		{
			throw FHeaderToolError(Path, 0, "cannot write the file");
		}
	}
	fs::rename(Temporary, Target);
	return true;
}

// Returns 0 on success and 1 after a reported error. Exceptions other than the two caught types
// pass through to the caller.
int RunHeaderTool(const std::vector<std::string>& Args, std::ostream& Errors)
{
	try
	{
		const FHeaderToolOptions Options = ParseCommandLine(Args);
		// Everything is generated before anything is written: a run that fails leaves the
		// previous outputs as they were.
		const std::vector<FOutputFile> Files = GenerateModule(Options);
		for (const FOutputFile& File : Files)
		{
			WriteFileIfChanged(File.Path, File.Content);
		}
		return 0;
	}
	catch (const FHeaderToolError& Error)
	{
		Errors << Error.what() << "\n";
	}
	catch (const fs::filesystem_error& Error)
	{
		Errors << ToolName << ": " << Error.what() << "\n";
	}
	return 1;
}
