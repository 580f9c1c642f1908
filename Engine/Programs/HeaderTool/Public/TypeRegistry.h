// The reflected types the tool can refer to: those of the module being processed and those that
// dependency modules recorded in their type manifests (`<Module>.types`). A manifest is a text
// file, one record per line, fields separated by tabs, each field `key=value`:
//
//   # comment
//   module     name=Engine  package=/Script/Engine  api=ENGINE_API
//   header     stem=Actor   path=Engine/Source/Engine/Public/GameFramework/Actor.h
//   class      cpp=AActor  name=Actor  super=UObject  flags=0x00900080  instanced=0  header=<path>
//   interface  cpp=UDamageInterface  name=DamageInterface  super=UInterface  flags=0x00084081  native=IDamageInterface  header=<path>
//   struct     cpp=FHitResult  name=HitResult  super=  instanced=1  noexport=0  header=<path>
//
// `module` comes first and applies to the records after it. For a class, `instanced=1` means a
// pointer to it is an instanced (sub-object) reference: it derives from UActorComponent or is
// DefaultToInstanced. For a struct it means the struct contains such references. `flags` are the
// class construction record's flags, which include what the class inherited.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

struct FTypeDecl;

enum class EKnownKind
{
	Class,
	Interface,
	Struct,
};

struct FKnownType
{
	EKnownKind Kind = EKnownKind::Class;
	std::string CppName;
	std::string RegisteredName;
	std::string Super;
	std::string NativeInterface; // interfaces: the `I` class
	std::string Module;
	std::string Package;
	std::string ApiMacro;
	std::string Header; // below the source root
	uint32_t ClassFlags = 0;
	bool bInstanced = false;
	bool bNoExport = false;
	bool bThisModule = false;
	const FTypeDecl* Decl = nullptr; // this module's types only

	bool IsClassLike() const { return Kind != EKnownKind::Struct; }
	std::string BuilderName() const;          // Z_Construct_UClass_AFoo / Z_Construct_UScriptStruct_FFoo
	std::string NoRegisterName() const;       // Z_Construct_UClass_AFoo_NoRegister
};

struct FModuleInfo
{
	std::string Name;
	std::string Package;
	std::string ApiMacro;
};

// "OrbitRunner" -> "ORBITRUNNER_API"
std::string ApiMacroForModule(const std::string& Module);
// "/Script/OrbitRunner" -> "Z_Construct_UPackage__Script_OrbitRunner"
std::string PackageBuilderName(const std::string& Package);

class FTypeRegistry
{
public:
	// Throws FHeaderToolError naming the manifest and line on a malformed record.
	void ReadManifest(const std::string& Path);
	void ParseManifest(const std::string& Text, const std::string& Path);

	// Throws when the name is taken.
	void Add(const FKnownType& Type, const std::string& File, int Line);

	const FKnownType* Find(const std::string& CppName) const;
	FKnownType* FindMutable(const std::string& CppName);
	// The U-side of a reflected interface from its native `I` name.
	const FKnownType* FindInterfaceByNative(const std::string& NativeName) const;
	// Header stems of the dependency modules, mapped to their module: two generated files with the
	// same stem would define the same link function.
	const std::map<std::string, std::string>& DependencyStems() const { return Stems; }

	// A pointer to this class is an instanced sub-object reference.
	bool IsInstancedClass(const std::string& CppName) const;

private:
	std::map<std::string, FKnownType> Types;
	std::map<std::string, std::string> InterfaceByNative;
	std::map<std::string, std::string> Stems;
};

// The manifest text for a module's own types, in declaration order.
std::string WriteManifest(const FModuleInfo& Module, const std::vector<std::pair<std::string, std::string>>& HeaderStemsAndPaths,
	const std::vector<const FKnownType*>& Types);
