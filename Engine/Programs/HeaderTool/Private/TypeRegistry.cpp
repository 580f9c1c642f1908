// Known reflected types and the module type manifests that carry them between tool runs.
#include "TypeRegistry.h"

#include "HeaderToolError.h"
#include "StringUtils.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

// Keeps the known reflected types in a table by C++ name and carries them between runs as
// tab-separated text. A manifest is read whole, parsed line by line into type records, and each
// record goes through Add, which also indexes interfaces by their native name. The writer produces
// the same record format that the parser reads, so the two must change together. Lookups see only
// what was added before, so the super classes must be registered before inheritance questions are
// asked. Generated function names use one prefix for structs and another for classes and
// interfaces.
std::string FKnownType::BuilderName() const
{
	return (Kind == EKnownKind::Struct ? "Z_Construct_UScriptStruct_" : "Z_Construct_UClass_") + CppName;
}

std::string FKnownType::NoRegisterName() const
{
	return BuilderName() + "_NoRegister";
}

// A module named Engine gives ENGINE_API.
std::string ApiMacroForModule(const std::string& Module)
{
	std::string Macro;
	for (const char C : Module)
	{
		Macro += static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
	}
	return Macro + "_API";
}

// The slashes of the package path become underscores, so /Script/Engine gives
// Z_Construct_UPackage__Script_Engine with a double underscore.
std::string PackageBuilderName(const std::string& Package)
{
	return "Z_Construct_UPackage_" + ToIdentifier(Package);
}

void FTypeRegistry::ReadManifest(const std::string& Path)
{
	std::ifstream File(Path, std::ios::binary);
	if (!File)
	{
		throw FHeaderToolError(Path, 0, "cannot read the type manifest (is the module it belongs to generated before this one?)");
	}
	std::ostringstream Text;
	Text << File.rdbuf();
	ParseManifest(Text.str(), Path);
}

namespace
{
// Starts at part 1 because part 0 is the record name. The split is at the first equals sign, so a
// value may contain more of them. A repeated key keeps its last value.
std::map<std::string, std::string> ReadFields(const std::vector<std::string>& Parts, const std::string& Path, int Line)
{
	std::map<std::string, std::string> Fields;
	for (std::size_t I = 1; I < Parts.size(); ++I)
	{
		const std::size_t Equals = Parts[I].find('=');
		if (Equals == std::string::npos)
		{
			throw FHeaderToolError(Path, Line, "malformed field '" + Parts[I] + "' (expected key=value)");
		}
		Fields[Parts[I].substr(0, Equals)] = Parts[I].substr(Equals + 1);
	}
	return Fields;
}

// An empty value counts as present, which lets a type without a super class write an empty super
// field. The result refers into Fields and is valid only as long as that map.
const std::string& Required(const std::map<std::string, std::string>& Fields, const char* Key, const std::string& Path, int Line)
{
	const auto Found = Fields.find(Key);
	if (Found == Fields.end())
	{
		throw FHeaderToolError(Path, Line, std::string("record lacks the field '") + Key + "'");
	}
	return Found->second;
}

uint32_t ParseFlags(const std::string& Text, const std::string& Path, int Line)
{
	try
	{
		std::size_t Used = 0;
		const unsigned long Value = std::stoul(Text, &Used, 16);
		// stoul stops at the first character it cannot use, so the Used test rejects trailing text
		// such as 0x10zz. The range test matters where unsigned long is wider than 32 bits.
		if (Used != Text.size() || Value > 0xFFFFFFFFul)
		{
			// Thrown only to reach the handler below, so that bad digits, trailing text and
			// overflow all end in the same error with file and line.
			throw std::invalid_argument(Text);
		}
		return static_cast<uint32_t>(Value);
	}
	catch (const std::exception&)
	{
		throw FHeaderToolError(Path, Line, "malformed class flags '" + Text + "'");
	}
}

bool ParseBool(const std::string& Text, const std::string& Path, int Line)
{
	if (Text == "1")
	{
		return true;
	}
	if (Text == "0")
	{
		return false;
	}
	throw FHeaderToolError(Path, Line, "expected 0 or 1, found '" + Text + "'");
}
} // namespace

void FTypeRegistry::ParseManifest(const std::string& Text, const std::string& Path)
{
	// Holds the latest module record; the header and type records that follow take their module
	// data from it.
	FModuleInfo Module;
	bool bHaveModule = false;
	int LineNumber = 0;
	std::istringstream Stream(Text);
	std::string Line;
	while (std::getline(Stream, Line))
	{
		++LineNumber;
		// The file is opened in binary mode, so a carriage return from a Windows line ending is
		// still there and would end up in the last field.
		if (!Line.empty() && Line.back() == '\r')
		{
			Line.pop_back();
		}
		// The blank test comes first, so Line[0] is read only when the line has a character. A
		// comment needs its # in the first column.
		if (Trim(Line).empty() || Line[0] == '#')
		{
			continue;
		}
		const std::vector<std::string> Parts = Split(Line, '\t');
		const std::string& Record = Parts[0];
		const std::map<std::string, std::string> Fields = ReadFields(Parts, Path, LineNumber);
		if (Record == "module")
		{
			Module.Name = Required(Fields, "name", Path, LineNumber);
			Module.Package = Required(Fields, "package", Path, LineNumber);
			Module.ApiMacro = Required(Fields, "api", Path, LineNumber);
			bHaveModule = true;
			continue;
		}
		if (!bHaveModule)
		{
			throw FHeaderToolError(Path, LineNumber, "'" + Record + "' record before the 'module' record");
		}
		if (Record == "header")
		{
			Stems[Required(Fields, "stem", Path, LineNumber)] = Module.Name;
			continue;
		}
		FKnownType Type;
		if (Record == "class")
		{
			Type.Kind = EKnownKind::Class;
		}
		else if (Record == "interface")
		{
			Type.Kind = EKnownKind::Interface;
			// Required for interfaces because Add uses it as the key of the native name index.
			Type.NativeInterface = Required(Fields, "native", Path, LineNumber);
		}
		else if (Record == "struct")
		{
			Type.Kind = EKnownKind::Struct;
			Type.bNoExport = ParseBool(Required(Fields, "noexport", Path, LineNumber), Path, LineNumber);
		}
		else
		{
			throw FHeaderToolError(Path, LineNumber, "unknown record '" + Record + "'");
		}
		Type.CppName = Required(Fields, "cpp", Path, LineNumber);
		Type.RegisteredName = Required(Fields, "name", Path, LineNumber);
		Type.Super = Required(Fields, "super", Path, LineNumber);
		Type.Header = Required(Fields, "header", Path, LineNumber);
		Type.bInstanced = ParseBool(Required(Fields, "instanced", Path, LineNumber), Path, LineNumber);
		// Structs have no flags field in the manifest, so asking for it would reject every struct
		// record.
		if (Type.Kind != EKnownKind::Struct)
		{
			Type.ClassFlags = ParseFlags(Required(Fields, "flags", Path, LineNumber), Path, LineNumber);
		}
		Type.Module = Module.Name;
		Type.Package = Module.Package;
		Type.ApiMacro = Module.ApiMacro;
		Add(Type, Path, LineNumber);
	}
	// An empty or comment-only manifest is an error, not a module without types.
	if (!bHaveModule)
	{
		throw FHeaderToolError(Path, 0, "type manifest has no 'module' record");
	}
}

// A C++ name may be registered once across all modules. The check runs before any write, so a
// refused type leaves the registry as it was.
void FTypeRegistry::Add(const FKnownType& Type, const std::string& File, int Line)
{
	const auto Existing = Types.find(Type.CppName);
	if (Existing != Types.end())
	{
		throw FHeaderToolError(File, Line,
			"'" + Type.CppName + "' is already declared for reflection by module " + Existing->second.Module + " (" + Existing->second.Header + ")");
	}
	Types[Type.CppName] = Type;
	if (Type.Kind == EKnownKind::Interface)
	{
		// Stores the name, not a pointer, so a lookup by native name takes a second step through
		// Find.
		InterfaceByNative[Type.NativeInterface] = Type.CppName;
	}
}

const FKnownType* FTypeRegistry::Find(const std::string& CppName) const
{
	const auto Found = Types.find(CppName);
	return Found == Types.end() ? nullptr : &Found->second;
}

// The caller must not change CppName through the result, because the table would still hold the
// type under the old key.
FKnownType* FTypeRegistry::FindMutable(const std::string& CppName)
{
	const auto Found = Types.find(CppName);
	return Found == Types.end() ? nullptr : &Found->second;
}

const FKnownType* FTypeRegistry::FindInterfaceByNative(const std::string& NativeName) const
{
	const auto Found = InterfaceByNative.find(NativeName);
	return Found == InterfaceByNative.end() ? nullptr : Find(Found->second);
}

bool FTypeRegistry::IsInstancedClass(const std::string& CppName) const
{
	// Walks the super chain. For this module's classes bInstanced holds only what the class says
	// of itself (DefaultToInstanced); for a dependency's it holds the recorded answer.
	std::set<std::string> Seen;
	const FKnownType* Type = Find(CppName);
	// Seen ends the walk when a name comes up again, so a chain such as A, B, A returns false
	// instead of looping forever. A super class that is not registered also ends it.
	while (Type && Seen.insert(Type->CppName).second)
	{
		if (Type->CppName == "UActorComponent" || Type->bInstanced)
		{
			return true;
		}
		Type = Type->Super.empty() ? nullptr : Find(Type->Super);
	}
	return false;
}

// The module record comes first because the parser refuses other records before it. Types are
// written in the order given, and the pointers must not be null.
std::string WriteManifest(const FModuleInfo& Module, const std::vector<std::pair<std::string, std::string>>& HeaderStemsAndPaths,
	const std::vector<const FKnownType*>& Types)
{
	std::string Text = "# Reflected types of module " + Module.Name + ", written by HeaderTool for the runs of the modules that depend on it.\n";
	Text += "module\tname=" + Module.Name + "\tpackage=" + Module.Package + "\tapi=" + Module.ApiMacro + "\n";
	for (const auto& [Stem, Path] : HeaderStemsAndPaths)
	{
		Text += "header\tstem=" + Stem + "\tpath=" + Path + "\n";
	}
	char Flags[16];
	for (const FKnownType* Type : Types)
	{
		switch (Type->Kind)
		{
		case EKnownKind::Class: Text += "class"; break;
		case EKnownKind::Interface: Text += "interface"; break;
		case EKnownKind::Struct: Text += "struct"; break;
		}
		Text += "\tcpp=" + Type->CppName + "\tname=" + Type->RegisteredName + "\tsuper=" + Type->Super;
		// The fields that depend on the kind match what the parser requires: flags for classes and
		// interfaces, native for interfaces, noexport for structs.
		if (Type->Kind != EKnownKind::Struct)
		{
			std::snprintf(Flags, sizeof(Flags), "0x%08X", Type->ClassFlags);
			Text += std::string("\tflags=") + Flags;
		}
		if (Type->Kind == EKnownKind::Interface)
		{
			Text += "\tnative=" + Type->NativeInterface;
		}
		// Written as stored, without walking the super chain, so an inherited answer must already
		// be in bInstanced.
		Text += std::string("\tinstanced=") + (Type->bInstanced ? "1" : "0");
		if (Type->Kind == EKnownKind::Struct)
		{
			Text += std::string("\tnoexport=") + (Type->bNoExport ? "1" : "0");
		}
		Text += "\theader=" + Type->Header + "\n";
	}
	return Text;
}
