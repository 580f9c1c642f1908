// What the header tool knows about a reflected header once it has read it: the types, properties
// and functions as they are written, and, after resolution, what each one means to reflection.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

enum class EAccess
{
	Public,
	Protected,
	Private,
};

const char* AccessName(EAccess Access);

// A type as the header spells it, e.g. `const FHitResult&`, `TArray<TSubclassOf<AFoo>>`,
// `class UPrimitiveComponent*`.
struct FTypeSyntax
{
	bool bConst = false;
	std::string Name;
	std::vector<FTypeSyntax> TemplateArgs;
	int PointerDepth = 0;
	bool bReference = false;
	int Line = 0;

	// The C++ spelling without elaborated-type keywords, e.g. "const FHitResult&".
	std::string Spelling() const;
	// The same type as a stored value: no top-level const and no reference, e.g. "FHitResult".
	std::string ValueSpelling() const;
};

// One markup specifier: `EditAnywhere`, `Category="Ship"`, `config=Game`. Keys are matched
// without regard to letter case, as the markup is usually written either way (`NotPlaceable`,
// `notplaceable`).
struct FSpecifier
{
	std::string Key;
	std::string Value;
	bool bHasValue = false;
	int Line = 0;
};

struct FMarkup
{
	std::vector<FSpecifier> Specifiers;
	std::map<std::string, std::string> Meta; // keys in lower case
	int Line = 0;

	bool HasMeta(const std::string& LowerKey) const { return Meta.count(LowerKey) != 0; }
};

struct FKnownType;

// What a property type means to reflection, once the names in it are resolved.
enum class EPropertyKind
{
	Int,
	Float,
	Bool,
	Name,
	Object,
	WeakObject,
	Class,
	Struct,
	Array,
};

struct FResolvedType
{
	EPropertyKind Kind = EPropertyKind::Int;
	std::string ValueCpp;                // the C++ type of a stored value
	const FKnownType* Class = nullptr;   // Object, WeakObject: the class; Class: the meta class
	const FKnownType* Struct = nullptr;  // Struct
	std::shared_ptr<FResolvedType> Inner; // Array: the element
	std::string BoolWord = "bool";       // Bool: the native type holding the flag
	bool bNativeBool = true;             // Bool: a whole bool rather than one bit of a word
};

// Bits of our own, used only inside the tool; the generated code spells flags by name.
enum EToolPropertyFlag : uint64_t
{
	TPF_Edit = 1ull << 0,
	TPF_ConstParm = 1ull << 1,
	TPF_BlueprintVisible = 1ull << 2,
	TPF_ExportObject = 1ull << 3,
	TPF_BlueprintReadOnly = 1ull << 4,
	TPF_Parm = 1ull << 5,
	TPF_OutParm = 1ull << 6,
	TPF_ReturnParm = 1ull << 7,
	TPF_Transient = 1ull << 8,
	TPF_Config = 1ull << 9,
	TPF_EditConst = 1ull << 10,
	TPF_InstancedReference = 1ull << 11,
	TPF_ReferenceParm = 1ull << 12,
	TPF_ContainsInstancedReference = 1ull << 13,
	TPF_Protected = 1ull << 14,
	TPF_ExposeOnSpawn = 1ull << 15,
	TPF_UObjectWrapper = 1ull << 16,
	TPF_NativeAccessSpecifierPublic = 1ull << 17,
	TPF_NativeAccessSpecifierProtected = 1ull << 18,
	TPF_NativeAccessSpecifierPrivate = 1ull << 19,
};

// The engine's names of the flags, in a fixed order, as the generated code writes them.
std::string PropertyFlagsExpression(uint64_t Flags);

enum EToolFunctionFlag : uint32_t
{
	TFF_Final = 1u << 0,
	TFF_Native = 1u << 1,
	TFF_Event = 1u << 2,
	TFF_Public = 1u << 3,
	TFF_Private = 1u << 4,
	TFF_Protected = 1u << 5,
	TFF_Static = 1u << 6,
	TFF_BlueprintCallable = 1u << 7,
	TFF_BlueprintEvent = 1u << 8,
	TFF_BlueprintPure = 1u << 9,
	TFF_HasOutParms = 1u << 10,
	TFF_Const = 1u << 11,
};

std::string FunctionFlagsExpression(uint32_t Flags);

// Class flags use the engine's values directly: the construction records and the type manifests
// carry them as numbers.
enum EClassFlagValue : uint32_t
{
	CF_Abstract = 0x00000001u,
	CF_DefaultConfig = 0x00000002u,
	CF_Config = 0x00000004u,
	CF_Transient = 0x00000008u,
	CF_Native = 0x00000080u,
	CF_NoExport = 0x00000100u,
	CF_NotPlaceable = 0x00000200u,
	CF_EditInlineNew = 0x00001000u,
	CF_Interface = 0x00004000u,
	CF_Const = 0x00010000u,
	CF_MinimalAPI = 0x00080000u,
	CF_RequiredAPI = 0x00100000u,
	CF_DefaultToInstanced = 0x00200000u,
	CF_HasInstancedReference = 0x00800000u,
	CF_Hidden = 0x01000000u,
	CF_Intrinsic = 0x10000000u,
	// What a class takes over from its super class.
	CF_Inherit = CF_Transient | CF_DefaultConfig | CF_Config | CF_NotPlaceable | CF_Const | CF_HasInstancedReference | CF_DefaultToInstanced,
};

struct FPropertyDecl
{
	std::string Name;
	FTypeSyntax Type;
	bool bBitField = false;
	EAccess Access = EAccess::Public;
	FMarkup Markup;
	int Line = 0;

	// Filled in by resolution.
	FResolvedType Resolved;
	uint64_t Flags = 0;
	uint64_t InnerFlags = 0; // arrays: the element's flags
};

struct FParamDecl
{
	std::string Name;
	FTypeSyntax Type;
	int Line = 0;

	FResolvedType Resolved;
	uint64_t Flags = 0;
	uint64_t InnerFlags = 0;
};

struct FFunctionDecl
{
	std::string Name;
	FTypeSyntax ReturnType; // Name "void" when there is none
	std::vector<FParamDecl> Params;
	bool bConst = false;
	bool bStatic = false;
	bool bVirtual = false;
	bool bHasBody = false;
	EAccess Access = EAccess::Public;
	FMarkup Markup;
	int Line = 0;

	// Filled in by resolution.
	uint32_t Flags = 0;
	bool bHasReturn = false;
	FParamDecl Return; // "ReturnValue"

	bool IsEvent() const { return (Flags & TFF_Event) != 0; }
	bool IsNative() const { return (Flags & TFF_Native) != 0; }
};

enum class ETypeKind
{
	Class,
	Interface, // the U-side of a UINTERFACE
	Struct,
};

struct FTypeDecl
{
	ETypeKind Kind = ETypeKind::Class;
	std::string CppName;
	std::string ApiMacro; // the `*_API` in the head, if any
	std::vector<std::string> Bases;
	FMarkup Markup;
	int Line = 0;              // of the UCLASS/USTRUCT/UINTERFACE markup
	int GeneratedBodyLine = 0; // 0: none
	int EndLine = 0;           // of the closing brace (of the native side, for an interface)
	std::string DeclarationText;
	std::vector<FPropertyDecl> Properties;
	std::vector<FFunctionDecl> Functions;
	std::set<std::string> Identifiers; // every identifier in the body, to spot hand-written members

	bool bDeclaresConstructor = false;
	bool bHasDefaultConstructor = false;
	bool bHasObjectInitializerConstructor = false;
	bool bHasVTableHelperConstructor = false;

	// Interfaces: the native side `I...`.
	std::string NativeInterfaceName;
	int NativeGeneratedBodyLine = 0;

	// Specifier-derived facts.
	bool bNoExport = false;
	std::string ConfigName;

	// Filled in by resolution.
	std::string SuperName;                  // reflected super class or struct; empty for none
	std::vector<std::string> InterfaceNames; // U-names of the interfaces implemented directly
	uint32_t ClassFlags = 0;                // the construction record's flags
	uint32_t Crc = 0;
	std::string RegisteredName() const { return CppName.substr(1); }
};

struct FIncludeDirective
{
	std::string Path;
	int Line = 0;
};

struct FParsedHeader
{
	std::string Path;        // as given on the command line
	std::string RelativePath; // below the source root, with '/' separators
	std::string Stem;
	std::string IncludePath; // how the generated source includes it
	std::string FileId;      // CURRENT_FILE_ID
	std::vector<FTypeDecl> Types; // in the order they appear
	std::vector<FIncludeDirective> Includes;
};
