// Type resolution and flag derivation for one module's reflected declarations.
#include "ModuleResolver.h"

#include "Crc32.h"
#include "HeaderToolError.h"
#include "StringUtils.h"

#include <functional>
#include <map>
#include <set>

namespace
{
// Where a type is written decides what it may be: a member or array element can be neither const
// nor a reference, and an element cannot itself be an array.
enum class EUse
{
	Member,
	Param,
	Return,
	Element,
};

// Fills in one module's declarations in place and records the results in the registry. It keeps
// references to its three inputs, so they must outlive it, and its memos serve a single Run.
class FResolver
{
public:
	FResolver(std::vector<FParsedHeader>& InHeaders, FTypeRegistry& InRegistry, const FModuleInfo& InModule)
		: Headers(InHeaders)
		, Registry(InRegistry)
		, Module(InModule)
	{
	}

	// Each pass covers all headers before the next begins, so a type may use one declared in a
	// later header and a pass can rely on what the earlier ones stored. The first error throws and
	// leaves headers and registry partly filled.
	void Run()
	{
		// Goes first because it sets bNoExport, which Validate reads, and because the base and
		// type lookups need the whole module registered.
		RegisterTypes();
		for (const FParsedHeader& Header : Headers)
		{
			for (const FTypeDecl& Type : Header.Types)
			{
				Validate(Header, Type);
			}
		}
		for (FParsedHeader& Header : Headers)
		{
			for (FTypeDecl& Type : Header.Types)
			{
				// The struct walk further down follows Super without a null check; this pass makes
				// sure that each struct's Super names a reflected struct.
				ResolveBases(Header, Type);
			}
		}
		for (FParsedHeader& Header : Headers)
		{
			for (FTypeDecl& Type : Header.Types)
			{
				ResolveTypes(Header, Type);
			}
		}
		for (FParsedHeader& Header : Headers)
		{
			for (FTypeDecl& Type : Header.Types)
			{
				if (Type.Kind == ETypeKind::Struct)
				{
					// Needs the Resolved types of all properties in the module, since a struct can
					// hold one from another header.
					Registry.FindMutable(Type.CppName)->bInstanced = StructContainsInstanced(Type.CppName);
				}
			}
		}
		for (FParsedHeader& Header : Headers)
		{
			for (FTypeDecl& Type : Header.Types)
			{
				// Must come before ClassFlagsOf, which reads Property.Flags to decide on
				// CF_HasInstancedReference.
				DeriveMemberFlags(Header, Type);
			}
		}
		for (FParsedHeader& Header : Headers)
		{
			for (FTypeDecl& Type : Header.Types)
			{
				if (Type.Kind != ETypeKind::Struct)
				{
					ClassFlagsOf(Type.CppName);
				}
				Type.Crc = Crc32(Type.DeclarationText);
			}
		}
		// Only now is the whole super chain known, so a class's own answer can become the recorded one.
		std::vector<std::pair<FKnownType*, bool>> Instanced;
		for (FParsedHeader& Header : Headers)
		{
			for (FTypeDecl& Type : Header.Types)
			{
				if (Type.Kind != ETypeKind::Struct)
				{
					Instanced.emplace_back(Registry.FindMutable(Type.CppName), Registry.IsInstancedClass(Type.CppName));
				}
			}
		}
		// All answers are gathered before any is stored, so none is computed from a partly updated
		// registry.
		for (auto& [Type, bInstanced] : Instanced)
		{
			Type->bInstanced = bInstanced;
		}
	}

private:
	// noreturn lets callers go on as if the check had passed: FindClass uses Type after its null
	// test, and ResolveType ends in a Fail without a return.
	[[noreturn]] void Fail(const FParsedHeader& Header, int Line, const std::string& Message) const
	{
		throw FHeaderToolError(Header.Path, Line, Message);
	}

	void Validate(const FParsedHeader& Header, const FTypeDecl& Type) const
	{
		// A noexport struct is the one exception to needing GENERATED_BODY(), and for it the macro
		// is an error. GeneratedBodyLine is 0 when the type has none.
		const bool bNeedsBody = !(Type.Kind == ETypeKind::Struct && Type.bNoExport);
		if (bNeedsBody && Type.GeneratedBodyLine == 0)
		{
			Fail(Header, Type.Line, "'" + Type.CppName + "' has no GENERATED_BODY()");
		}
		if (!bNeedsBody && Type.GeneratedBodyLine != 0)
		{
			Fail(Header, Type.GeneratedBodyLine, "noexport struct '" + Type.CppName + "' is only read by the tool and takes no GENERATED_BODY()");
		}
		// A type that declares no constructor passes. One that declares only, say, UShip(int32)
		// fails, since neither of the two accepted forms is there.
		if (Type.Kind != ETypeKind::Struct && Type.bDeclaresConstructor && !Type.bHasDefaultConstructor && !Type.bHasObjectInitializerConstructor)
		{
			Fail(Header, Type.Line, "'" + Type.CppName + "' declares constructors, but none the engine can call: declare " + Type.CppName + "() or " +
				Type.CppName + "(const FObjectInitializer&)");
		}
	}

	void RegisterTypes()
	{
		for (FParsedHeader& Header : Headers)
		{
			for (FTypeDecl& Type : Header.Types)
			{
				FKnownType Known;
				Known.Kind = Type.Kind == ETypeKind::Struct ? EKnownKind::Struct : Type.Kind == ETypeKind::Interface ? EKnownKind::Interface : EKnownKind::Class;
				Known.CppName = Type.CppName;
				Known.RegisteredName = Type.RegisteredName();
				Known.NativeInterface = Type.NativeInterfaceName;
				Known.Module = Module.Name;
				Known.Package = Module.Package;
				Known.ApiMacro = Module.ApiMacro;
				Known.Header = Header.RelativePath;
				Known.bThisModule = true;
				// Points into Headers, and ClassFlagsOf later writes through it, so the headers
				// and their Types must not grow, shrink or be reordered from here on.
				Known.Decl = &Type;
				// The first base as written and still unchecked; ResolveBases rejects a bad one
				// later and clears it for UObject.
				Known.Super = Type.Bases.empty() ? "" : Type.Bases[0];
				ReadTypeSpecifiers(Header, Type, Known);
				Registry.Add(Known, Header.Path, Type.Line);
			}
		}
	}

	// Checks the specifiers and stores those that affect resolution: noexport, the config name and
	// the type's own instancing. The class flags are read from the same list later, by
	// SpecifierClassFlags.
	void ReadTypeSpecifiers(const FParsedHeader& Header, FTypeDecl& Type, FKnownType& Known)
	{
		for (const FSpecifier& Specifier : Type.Markup.Specifiers)
		{
			const std::string Key = ToLower(Specifier.Key);
			bool bKnown = false;
			if (Type.Kind == ETypeKind::Struct)
			{
				if (Key == "noexport")
				{
					Type.bNoExport = true;
					Known.bNoExport = true;
					bKnown = true;
				}
				bKnown = bKnown || Key == "blueprinttype" || Key == "immutable" || Key == "atomic";
			}
			else
			{
				static const std::set<std::string> Shared = {"minimalapi", "blueprinttype", "blueprintable", "notblueprintable"};
				static const std::set<std::string> ClassOnly = {"abstract", "transient", "notplaceable", "placeable", "classgroup",
					"defaulttoinstanced", "editinlinenew", "hidecategories", "showcategories", "const", "within", "config"};
				// An interface accepts only the shared set, so Abstract on a UINTERFACE ends as an
				// unknown specifier.
				bKnown = Shared.count(Key) != 0 || (Type.Kind == ETypeKind::Class && ClassOnly.count(Key) != 0);
				if (Key == "config")
				{
					if (Specifier.Value.empty())
					{
						Fail(Header, Specifier.Line, "config needs a configuration name, as in config=Game");
					}
					Type.ConfigName = Specifier.Value;
				}
				if (Key == "within")
				{
					// The runtime's classes are all within UObject; nothing gives a class another outer yet.
					Fail(Header, Specifier.Line, "Within=" + Specifier.Value + " is not supported: every class's within class is UObject");
				}
				if (Key == "defaulttoinstanced" && Type.Kind == ETypeKind::Class)
				{
					Known.bInstanced = true;
				}
			}
			// These keys are exempt from the ban on values: Abstract=1 fails here, while
			// ClassGroup=Ships passes. An unknown key skips this check so that it is reported as
			// unknown.
			const bool bNeedsValue = Key == "config" || Key == "within" || Key == "classgroup" || Key == "hidecategories" || Key == "showcategories";
			if (bKnown && !bNeedsValue && Specifier.bHasValue)
			{
				Fail(Header, Specifier.Line, "specifier '" + Specifier.Key + "' takes no value");
			}
			if (!bKnown)
			{
				const char* Macro = Type.Kind == ETypeKind::Struct ? "USTRUCT" : Type.Kind == ETypeKind::Interface ? "UINTERFACE" : "UCLASS";
				Fail(Header, Specifier.Line, std::string("unknown ") + Macro + " specifier '" + Specifier.Key + "'");
			}
		}
	}

	void ResolveBases(const FParsedHeader& Header, FTypeDecl& Type)
	{
		if (Type.Kind == ETypeKind::Struct)
		{
			if (Type.Bases.size() > 1)
			{
				Fail(Header, Type.Line, "struct '" + Type.CppName + "' has more than one base");
			}
			if (!Type.Bases.empty())
			{
				const FKnownType* Super = Registry.Find(Type.Bases[0]);
				if (!Super || Super->Kind != EKnownKind::Struct)
				{
					Fail(Header, Type.Line, "base '" + Type.Bases[0] + "' of struct '" + Type.CppName + "' is not a reflected struct");
				}
				Type.SuperName = Super->CppName;
			}
		}
		else if (Type.CppName == "UObject")
		{
			// The root of the class tree: whatever it derives from natively is not reflected.
			Type.SuperName.clear();
			// RegisterTypes stored the first written base here; left in place, it would name a
			// type the registry may not hold.
			Registry.FindMutable(Type.CppName)->Super.clear();
		}
		else
		{
			if (Type.Bases.empty())
			{
				Fail(Header, Type.Line, "class '" + Type.CppName + "' needs a reflected base class");
			}
			const FKnownType* Super = Registry.Find(Type.Bases[0]);
			if (!Super || Super->Kind == EKnownKind::Struct)
			{
				Fail(Header, Type.Line, "base '" + Type.Bases[0] + "' of '" + Type.CppName + "' is not a reflected class");
			}
			// UInterface itself, the root of the interfaces, derives from UObject.
			const bool bRootInterface = Type.CppName == "UInterface" && Super->CppName == "UObject";
			// Kinds must match along the chain: an interface extends an interface, a class extends
			// a class. UInterface on top of UObject is the one crossing allowed.
			if (Type.Kind == ETypeKind::Interface && Super->Kind != EKnownKind::Interface && !bRootInterface)
			{
				Fail(Header, Type.Line, "interface '" + Type.CppName + "' must derive from UInterface or another interface");
			}
			if (Type.Kind == ETypeKind::Class && Super->Kind == EKnownKind::Interface)
			{
				Fail(Header, Type.Line, "class '" + Type.CppName + "' derives from interface '" + Super->CppName + "'; implement its native side '" + Super->NativeInterface + "' instead");
			}
			Type.SuperName = Super->CppName;
			// Base 0 is the super class, and the rest must be native sides of interfaces. AShip :
			// APawn, IDamageable gets SuperName APawn and looks up IDamageable, storing that
			// interface's CppName. An interface with a second base always fails here, as does a
			// class with a plain unreflected C++ base.
			for (std::size_t I = 1; I < Type.Bases.size(); ++I)
			{
				const FKnownType* Interface = Registry.FindInterfaceByNative(Type.Bases[I]);
				if (!Interface || Type.Kind == ETypeKind::Interface)
				{
					Fail(Header, Type.Line, "base '" + Type.Bases[I] + "' of '" + Type.CppName + "' is not the native side of a reflected interface");
				}
				Type.InterfaceNames.push_back(Interface->CppName);
			}
		}
	}

	// Never returns null. Interfaces pass as classes; Syntax only supplies the line for the
	// message.
	const FKnownType* FindClass(const FParsedHeader& Header, const FTypeSyntax& Syntax, const std::string& Name) const
	{
		const FKnownType* Type = Registry.Find(Name);
		if (!Type)
		{
			Fail(Header, Syntax.Line, "'" + Name + "' is not a reflected class (declare it with UCLASS in this module or in a module this one depends on)");
		}
		if (Type->Kind == EKnownKind::Struct)
		{
			Fail(Header, Syntax.Line, "'" + Name + "' is a struct, not a class: hold it by value");
		}
		return Type;
	}

	// Classifies a type by its written form or throws. The checks run from form to name:
	// qualifiers, bit field, pointer, templates, then plain names, so each later step can assume
	// the earlier forms are gone.
	FResolvedType ResolveType(const FParsedHeader& Header, const FTypeSyntax& Syntax, bool bBitField, EUse Use)
	{
		FResolvedType Resolved;
		Resolved.ValueCpp = Syntax.ValueSpelling();
		const std::string& Name = Syntax.Name;
		if (Syntax.bReference && (Use == EUse::Member || Use == EUse::Element))
		{
			Fail(Header, Syntax.Line, "references cannot be reflected members");
		}
		if (Syntax.bConst && (Use == EUse::Member || Use == EUse::Element))
		{
			Fail(Header, Syntax.Line, "const members cannot be reflected");
		}
		if (Syntax.bConst && Syntax.PointerDepth > 0)
		{
			Fail(Header, Syntax.Line, "pointers to const objects are not supported by reflection; pass '" + Syntax.ValueSpelling() + "'");
		}
		if (bBitField)
		{
			if (Syntax.PointerDepth != 0 || !Syntax.TemplateArgs.empty() || (Name != "uint32" && Name != "uint16" && Name != "uint8" && Name != "bool"))
			{
				Fail(Header, Syntax.Line, "a reflected bit field must be a one-bit uint8, uint16, uint32 or bool");
			}
			Resolved.Kind = EPropertyKind::Bool;
			// Keeps which of the four word types was declared. bNativeBool set to false is how
			// DerivePropertyFlags later recognises a bit field.
			Resolved.BoolWord = Name;
			Resolved.bNativeBool = false;
			return Resolved;
		}
		if (Syntax.PointerDepth > 1)
		{
			Fail(Header, Syntax.Line, "pointers to pointers are not supported by reflection");
		}
		if (Syntax.PointerDepth == 1)
		{
			if (!Syntax.TemplateArgs.empty())
			{
				Fail(Header, Syntax.Line, "type '" + Syntax.ValueSpelling() + "' is not supported by reflection");
			}
			Resolved.Kind = EPropertyKind::Object;
			// A pointer must lead to a reflected class, so int32* and pointers to structs fail in
			// FindClass.
			Resolved.Class = FindClass(Header, Syntax, Name);
			return Resolved;
		}
		if (Name == "TSubclassOf" || Name == "TWeakObjectPtr")
		{
			// The argument must be a bare class name: AActor passes, while AActor* or const AActor
			// does not.
			if (Syntax.TemplateArgs.size() != 1 || Syntax.TemplateArgs[0].PointerDepth != 0 || !Syntax.TemplateArgs[0].TemplateArgs.empty() ||
				Syntax.TemplateArgs[0].bConst || Syntax.TemplateArgs[0].bReference)
			{
				Fail(Header, Syntax.Line, Name + " takes one class name, as in " + Name + "<AActor>");
			}
			Resolved.Kind = Name == "TSubclassOf" ? EPropertyKind::Class : EPropertyKind::WeakObject;
			Resolved.Class = FindClass(Header, Syntax.TemplateArgs[0], Syntax.TemplateArgs[0].Name);
			return Resolved;
		}
		if (Name == "TArray")
		{
			if (Syntax.TemplateArgs.size() != 1)
			{
				Fail(Header, Syntax.Line, "TArray takes one element type");
			}
			// For an array of arrays, the outer call resolves its argument as an Element, and that
			// inner call stops here.
			if (Use == EUse::Element)
			{
				Fail(Header, Syntax.Line, "arrays of arrays are not supported by reflection");
			}
			Resolved.Kind = EPropertyKind::Array;
			Resolved.Inner = std::make_shared<FResolvedType>(ResolveType(Header, Syntax.TemplateArgs[0], false, EUse::Element));
			if (Resolved.Inner->Kind == EPropertyKind::Bool)
			{
				Fail(Header, Syntax.Line, "TArray<bool> is not supported by reflection");
			}
			return Resolved;
		}
		// Must follow the three templates handled above, which it would otherwise reject.
		if (!Syntax.TemplateArgs.empty())
		{
			Fail(Header, Syntax.Line, "type '" + Syntax.ValueSpelling() + "' is not supported by reflection");
		}
		if (Name == "int32")
		{
			Resolved.Kind = EPropertyKind::Int;
			return Resolved;
		}
		if (Name == "float")
		{
			Resolved.Kind = EPropertyKind::Float;
			return Resolved;
		}
		if (Name == "bool")
		{
			Resolved.Kind = EPropertyKind::Bool;
			return Resolved;
		}
		if (Name == "FName")
		{
			Resolved.Kind = EPropertyKind::Name;
			return Resolved;
		}
		if (Name == "void" && Use == EUse::Return)
		{
			return Resolved;
		}
		const FKnownType* Known = Registry.Find(Name);
		if (Known && Known->Kind == EKnownKind::Struct)
		{
			Resolved.Kind = EPropertyKind::Struct;
			Resolved.Struct = Known;
			return Resolved;
		}
		if (Known)
		{
			Fail(Header, Syntax.Line, "'" + Name + "' is a class: hold it by pointer ('" + Name + "*') or as TSubclassOf<" + Name + ">");
		}
		// Reached only by names that are neither built in nor registered; these integer types get
		// a hint about the one form that works.
		if (Name == "uint32" || Name == "uint8" || Name == "uint16")
		{
			Fail(Header, Syntax.Line, "'" + Name + "' can only be reflected as a one-bit bool field ('" + Name + " bFlag : 1')");
		}
		Fail(Header, Syntax.Line, "type '" + Syntax.ValueSpelling() + "' is not supported by reflection");
	}

	void ResolveTypes(const FParsedHeader& Header, FTypeDecl& Type)
	{
		// Properties and functions share one set of names, so a property Fire and a function Fire
		// collide.
		std::set<std::string> Names;
		for (FPropertyDecl& Property : Type.Properties)
		{
			if (!Names.insert(Property.Name).second)
			{
				Fail(Header, Property.Line, "second reflected member named '" + Property.Name + "'");
			}
			Property.Resolved = ResolveType(Header, Property.Type, Property.bBitField, EUse::Member);
		}
		for (FFunctionDecl& Function : Type.Functions)
		{
			if (!Names.insert(Function.Name).second)
			{
				Fail(Header, Function.Line, "second reflected member named '" + Function.Name + "'");
			}
			std::set<std::string> ParamNames;
			for (FParamDecl& Param : Function.Params)
			{
				// ReturnValue is taken because the function's return is stored below as a
				// parameter of that name.
				if (!ParamNames.insert(Param.Name).second || Param.Name == "ReturnValue")
				{
					Fail(Header, Param.Line, "parameter name '" + Param.Name + "' is used twice or reserved in '" + Function.Name + "'");
				}
				Param.Resolved = ResolveType(Header, Param.Type, false, EUse::Param);
				if (Param.Resolved.Kind == EPropertyKind::WeakObject)
				{
					Fail(Header, Param.Line, "TWeakObjectPtr parameters are not supported; pass '" + Param.Resolved.Class->CppName + "*'");
				}
			}
			// void* counts as a return value here, and then fails in ResolveType because void is
			// not a reflected class.
			Function.bHasReturn = !(Function.ReturnType.Name == "void" && Function.ReturnType.PointerDepth == 0);
			if (Function.bHasReturn)
			{
				Function.Return.Name = "ReturnValue";
				Function.Return.Type = Function.ReturnType;
				Function.Return.Line = Function.Line;
				Function.Return.Resolved = ResolveType(Header, Function.ReturnType, false, EUse::Return);
			}
		}
	}

	// Tells whether a value of this type leads to an object of an instanced class. It recurses
	// with StructContainsInstanced through structs and arrays; a class reference such as
	// TSubclassOf ends in the default and counts as none.
	bool ContainsInstanced(const FResolvedType& Type)
	{
		switch (Type.Kind)
		{
		case EPropertyKind::Object:
		case EPropertyKind::WeakObject:
			return Registry.IsInstancedClass(Type.Class->CppName);
		case EPropertyKind::Struct:
			return StructContainsInstanced(Type.Struct->CppName);
		case EPropertyKind::Array:
			return ContainsInstanced(*Type.Inner);
		default:
			return false;
		}
	}

	bool StructContainsInstanced(const std::string& CppName)
	{
		const FKnownType* Struct = Registry.Find(CppName);
		// A struct from another module is answered from its registry entry instead of being
		// walked. CppName must be registered, as the lookup result is used unchecked.
		if (!Struct->bThisModule)
		{
			return Struct->bInstanced;
		}
		const auto Memo = StructMemo.find(CppName);
		if (Memo != StructMemo.end())
		{
			return Memo->second;
		}
		StructMemo[CppName] = false; // a struct cannot hold itself by value; this only guards the walk
		// The base struct counts as well. Once bContains is true, the remaining properties are not
		// examined.
		bool bContains = !Struct->Super.empty() && StructContainsInstanced(Struct->Super);
		for (const FPropertyDecl& Property : Struct->Decl->Properties)
		{
			bContains = bContains || ContainsInstanced(Property.Resolved);
		}
		StructMemo[CppName] = bContains;
		return bContains;
	}

	// Flags that come from the type alone, for a member (bParam false) or a parameter.
	uint64_t TypeFlags(const FResolvedType& Type, bool bParam, uint64_t& InnerFlags)
	{
		uint64_t Flags = 0;
		InnerFlags = 0;
		switch (Type.Kind)
		{
		case EPropertyKind::Object:
		case EPropertyKind::WeakObject:
			if (Registry.IsInstancedClass(Type.Class->CppName))
			{
				Flags |= bParam ? TPF_InstancedReference : (TPF_ExportObject | TPF_InstancedReference);
			}
			break;
		case EPropertyKind::Class:
			Flags |= TPF_UObjectWrapper;
			break;
		case EPropertyKind::Struct:
			if (StructContainsInstanced(Type.Struct->CppName))
			{
				Flags |= TPF_ContainsInstancedReference;
			}
			break;
		case EPropertyKind::Array:
		{
			// Arrays of arrays are rejected in ResolveType, so the element's own inner flags are
			// always 0 and can be dropped.
			uint64_t Unused = 0;
			InnerFlags = TypeFlags(*Type.Inner, bParam, Unused);
			if (InnerFlags & TPF_UObjectWrapper)
			{
				Flags |= TPF_UObjectWrapper;
			}
			// The element keeps the exact flags and the array gets a summary: for an array member
			// of pointers to an instanced class, InnerFlags holds TPF_ExportObject and
			// TPF_InstancedReference, while the array itself gets TPF_ContainsInstancedReference.
			if (InnerFlags & (TPF_InstancedReference | TPF_ContainsInstancedReference))
			{
				Flags |= TPF_ContainsInstancedReference;
			}
			break;
		}
		default:
			break;
		}
		return Flags;
	}

	void DeriveMemberFlags(const FParsedHeader& Header, FTypeDecl& Type)
	{
		for (FPropertyDecl& Property : Type.Properties)
		{
			DerivePropertyFlags(Header, Type, Property);
		}
		for (FFunctionDecl& Function : Type.Functions)
		{
			DeriveFunctionFlags(Header, Type, Function);
		}
	}

	// Combines three sources: the written specifiers with their meta entries, the C++ access level
	// and the resolved type. Property.Flags is stored only at the end, and ClassFlagsOf reads it
	// in a later pass.
	void DerivePropertyFlags(const FParsedHeader& Header, const FTypeDecl& Owner, FPropertyDecl& Property)
	{
		uint64_t Flags = 0;
		bool bEdit = false;
		bool bBlueprint = false;
		for (const FSpecifier& Specifier : Property.Markup.Specifiers)
		{
			const std::string Key = ToLower(Specifier.Key);
			// Category is the one specifier that takes a value, so it must be handled before the
			// check that rejects values.
			if (Key == "category")
			{
				if (!Specifier.bHasValue)
				{
					Fail(Header, Specifier.Line, "Category needs a value, as in Category=\"Ship\"");
				}
				continue;
			}
			if (Specifier.bHasValue)
			{
				Fail(Header, Specifier.Line, "UPROPERTY specifier '" + Specifier.Key + "' takes no value");
			}
			if (Key == "editanywhere" || Key == "visibleanywhere")
			{
				if (bEdit)
				{
					Fail(Header, Specifier.Line, "'" + Property.Name + "' has more than one of EditAnywhere and VisibleAnywhere");
				}
				bEdit = true;
				// VisibleAnywhere sets what EditAnywhere sets plus TPF_EditConst; bEdit stops the
				// two from being combined.
				Flags |= TPF_Edit | (Key == "visibleanywhere" ? uint64_t(TPF_EditConst) : uint64_t(0));
			}
			else if (Key == "blueprintreadwrite" || Key == "blueprintreadonly")
			{
				if (bBlueprint)
				{
					Fail(Header, Specifier.Line, "'" + Property.Name + "' has more than one of BlueprintReadWrite and BlueprintReadOnly");
				}
				bBlueprint = true;
				Flags |= TPF_BlueprintVisible | (Key == "blueprintreadonly" ? uint64_t(TPF_BlueprintReadOnly) : uint64_t(0));
			}
			else if (Key == "transient")
			{
				Flags |= TPF_Transient;
			}
			else if (Key == "config")
			{
				Flags |= TPF_Config;
			}
			else if (Key == "exposeonspawn")
			{
				Flags |= TPF_ExposeOnSpawn;
			}
			else
			{
				Fail(Header, Specifier.Line, "unknown UPROPERTY specifier '" + Specifier.Key + "'");
			}
		}
		for (const auto& [Key, Value] : Property.Markup.Meta)
		{
			if (Key == "exposeonspawn" && !EqualsNoCase(Value, "false"))
			{
				Flags |= TPF_ExposeOnSpawn;
			}
		}
		const auto AllowPrivate = Property.Markup.Meta.find("allowprivateaccess");
		const bool bAllowPrivateAccess = AllowPrivate != Property.Markup.Meta.end() && !EqualsNoCase(AllowPrivate->second, "false");
		switch (Property.Access)
		{
		case EAccess::Public:
			Flags |= TPF_NativeAccessSpecifierPublic;
			break;
		case EAccess::Protected:
			Flags |= TPF_NativeAccessSpecifierProtected;
			if (bBlueprint)
			{
				Flags |= TPF_Protected;
			}
			break;
		case EAccess::Private:
			Flags |= TPF_NativeAccessSpecifierPrivate;
			// Private and Blueprint-visible is an error unless AllowPrivateAccess is present with
			// a value other than false.
			if (bBlueprint && !bAllowPrivateAccess)
			{
				Fail(Header, Property.Line, "'" + Property.Name + "' of '" + Owner.CppName +
					"' is private and Blueprint-visible; add meta=(AllowPrivateAccess=\"true\") or make it protected or public");
			}
			break;
		}
		Flags |= TypeFlags(Property.Resolved, false, Property.InnerFlags);
		if (Property.Resolved.Kind == EPropertyKind::Bool && !Property.Resolved.bNativeBool && Owner.bNoExport)
		{
			Fail(Header, Property.Line, "bit fields cannot be reflected on a noexport struct");
		}
		Property.Flags = Flags;
	}

	void DeriveFunctionFlags(const FParsedHeader& Header, const FTypeDecl& Owner, FFunctionDecl& Function)
	{
		bool bCallable = false;
		bool bPure = false;
		bool bNativeEvent = false;
		bool bImplementableEvent = false;
		for (const FSpecifier& Specifier : Function.Markup.Specifiers)
		{
			const std::string Key = ToLower(Specifier.Key);
			if (Key == "category")
			{
				continue;
			}
			if (Specifier.bHasValue)
			{
				Fail(Header, Specifier.Line, "UFUNCTION specifier '" + Specifier.Key + "' takes no value");
			}
			if (Key == "blueprintcallable")
			{
				bCallable = true;
			}
			else if (Key == "blueprintpure")
			{
				// Pure implies callable, so BlueprintPure alone sets both flags.
				bCallable = bPure = true;
			}
			else if (Key == "blueprintnativeevent")
			{
				bNativeEvent = true;
			}
			else if (Key == "blueprintimplementableevent")
			{
				bImplementableEvent = true;
			}
			else
			{
				Fail(Header, Specifier.Line, "unknown UFUNCTION specifier '" + Specifier.Key + "'");
			}
		}
		if (bNativeEvent && bImplementableEvent)
		{
			Fail(Header, Function.Line, "'" + Function.Name + "' cannot be both BlueprintNativeEvent and BlueprintImplementableEvent");
		}
		// Three exclusive kinds set the base flags. Only a plain function is TFF_Final, and only
		// an implementable event lacks TFF_Native.
		uint32_t Flags = 0;
		if (bNativeEvent)
		{
			Flags = TFF_Native | TFF_Event | TFF_BlueprintEvent;
		}
		else if (bImplementableEvent)
		{
			Flags = TFF_Event | TFF_BlueprintEvent;
		}
		else
		{
			Flags = TFF_Final | TFF_Native;
		}
		Flags |= Function.Access == EAccess::Public ? TFF_Public : Function.Access == EAccess::Protected ? TFF_Protected : TFF_Private;
		if (bCallable)
		{
			Flags |= TFF_BlueprintCallable;
		}
		if (bPure)
		{
			Flags |= TFF_BlueprintPure;
		}
		if (Function.bStatic)
		{
			Flags |= TFF_Static;
		}
		if (Function.bConst)
		{
			Flags |= TFF_Const;
		}
		const bool bEvent = bNativeEvent || bImplementableEvent;
		if (bEvent)
		{
			if (Function.bStatic)
			{
				Fail(Header, Function.Line, "event '" + Function.Name + "' cannot be static");
			}
			if (Function.bVirtual)
			{
				Fail(Header, Function.Line, "event '" + Function.Name + "' must not be virtual: its raiser is generated" +
					(bNativeEvent ? ", and its overridable native body is the virtual " + Function.Name + "_Implementation" : std::string()));
			}
			if (Function.bHasBody)
			{
				Fail(Header, Function.Line, "event '" + Function.Name + "' must not have a body here: its raiser is generated" +
					(bNativeEvent ? "; write the native default as " + Function.Name + "_Implementation" : std::string()));
			}
			if (Function.bHasReturn && Function.ReturnType.bReference)
			{
				Fail(Header, Function.Line, "event '" + Function.Name + "' cannot return a reference");
			}
		}
		// Any reflected function on an interface ends here at the latest, after its specifiers
		// have been checked.
		if (Owner.Kind == ETypeKind::Interface)
		{
			Fail(Header, Function.Line, "reflected functions on interface '" + Owner.CppName + "' are not supported");
		}
		for (FParamDecl& Param : Function.Params)
		{
			uint64_t ParamFlags = TPF_Parm | TPF_NativeAccessSpecifierPublic;
			if (Param.Type.bReference)
			{
				// const FVector& gets the const, out and reference flags, while FVector& gets only
				// TPF_OutParm. Both set TFF_HasOutParms on the function.
				ParamFlags |= Param.Type.bConst ? (TPF_ConstParm | TPF_OutParm | TPF_ReferenceParm) : TPF_OutParm;
				Flags |= TFF_HasOutParms;
			}
			else if (Param.Type.bConst)
			{
				ParamFlags |= TPF_ConstParm;
			}
			ParamFlags |= TypeFlags(Param.Resolved, true, Param.InnerFlags);
			Param.Flags = ParamFlags;
		}
		if (Function.bHasReturn)
		{
			// The return value is flagged as an out parameter, yet it does not set
			// TFF_HasOutParms; only reference parameters do.
			uint64_t ReturnFlags = TPF_Parm | TPF_OutParm | TPF_ReturnParm | TPF_NativeAccessSpecifierPublic;
			if (Function.ReturnType.bReference)
			{
				if (!Function.ReturnType.bConst)
				{
					Fail(Header, Function.Line, "'" + Function.Name + "' returns a non-const reference, which reflection cannot pass");
				}
				ReturnFlags |= TPF_ConstParm | TPF_ReferenceParm;
			}
			ReturnFlags |= TypeFlags(Function.Return.Resolved, true, Function.Return.InnerFlags);
			Function.Return.Flags = ReturnFlags;
		}
		Function.Flags = Flags;
	}

	// Gives the flags from the type's own declaration, before inheritance. Placeable has no flag
	// of its own and comes back through bPlaceable, because it acts on what is inherited.
	uint32_t SpecifierClassFlags(const FTypeDecl& Type, bool& bPlaceable) const
	{
		// CF_Native is always set, so the result is never 0; ClassFlagsOf relies on that, as it
		// takes 0 to mean not computed.
		uint32_t Flags = CF_Native;
		bool bMinimal = false;
		bPlaceable = false;
		for (const FSpecifier& Specifier : Type.Markup.Specifiers)
		{
			const std::string Key = ToLower(Specifier.Key);
			if (Key == "minimalapi") bMinimal = true;
			else if (Key == "abstract") Flags |= CF_Abstract;
			else if (Key == "transient") Flags |= CF_Transient;
			else if (Key == "notplaceable") Flags |= CF_NotPlaceable;
			else if (Key == "placeable") bPlaceable = true;
			else if (Key == "const") Flags |= CF_Const;
			else if (Key == "defaulttoinstanced") Flags |= CF_DefaultToInstanced;
			else if (Key == "editinlinenew") Flags |= CF_EditInlineNew;
		}
		if (bMinimal)
		{
			Flags |= CF_MinimalAPI;
		}
		else if (!Type.ApiMacro.empty())
		{
			Flags |= CF_RequiredAPI;
		}
		if (Type.Kind == ETypeKind::Interface)
		{
			Flags |= CF_Interface | CF_Abstract;
		}
		return Flags;
	}

	// Computes a class's flags with its super's first, by recursion, and stores them in both the
	// declaration and the registry. Later calls return the stored value, so the order in which Run
	// visits classes does not matter.
	uint32_t ClassFlagsOf(const std::string& CppName)
	{
		FKnownType* Known = Registry.FindMutable(CppName);
		if (!Known->bThisModule)
		{
			return Known->ClassFlags;
		}
		FTypeDecl& Type = *const_cast<FTypeDecl*>(Known->Decl);
		if (Type.ClassFlags != 0)
		{
			return Type.ClassFlags;
		}
		// If A derives from B and B from A, the walk enters A, then B, then meets A again while it
		// is still in the set; without this the recursion would not end.
		if (!InProgress.insert(CppName).second)
		{
			throw FHeaderToolError(Known->Header, Type.Line, "class '" + CppName + "' is its own base");
		}
		bool bPlaceable = false;
		uint32_t Flags = SpecifierClassFlags(Type, bPlaceable);
		if (!Type.SuperName.empty())
		{
			uint32_t Inherited = ClassFlagsOf(Type.SuperName) & CF_Inherit;
			if (bPlaceable)
			{
				// Placeable lifts only an inherited CF_NotPlaceable; the class's own NotPlaceable
				// specifier sits in Flags and is not touched.
				Inherited &= ~static_cast<uint32_t>(CF_NotPlaceable);
			}
			Flags |= Inherited;
		}
		for (const FPropertyDecl& Property : Type.Properties)
		{
			if (Property.Flags & (TPF_InstancedReference | TPF_ContainsInstancedReference))
			{
				Flags |= CF_HasInstancedReference;
			}
		}
		Type.ClassFlags = Flags;
		Known->ClassFlags = Flags;
		InProgress.erase(CppName);
		return Flags;
	}

	std::vector<FParsedHeader>& Headers;
	FTypeRegistry& Registry;
	const FModuleInfo& Module;
	// Answers for this module's structs only; an entry exists as false while its struct is still
	// being walked.
	std::map<std::string, bool> StructMemo;
	std::set<std::string> InProgress;
};
} // namespace

// The registry must already hold the dependencies' types, because bases and members are looked up
// there. Throws FHeaderToolError at the first problem.
void ResolveModule(std::vector<FParsedHeader>& Headers, FTypeRegistry& Registry, const FModuleInfo& Module)
{
	FResolver(Headers, Registry, Module).Run();
}

std::string StaticClassFlagsExpression(uint32_t RecordFlags)
{
	// Starting from 0 keeps the text a valid expression when no flag applies. An abstract
	// interface gives 0 | CLASS_Abstract | CLASS_Interface; flags other than these three are left
	// out.
	std::string Text = "0";
	if (RecordFlags & CF_Abstract)
	{
		Text += " | CLASS_Abstract";
	}
	if (RecordFlags & CF_Interface)
	{
		Text += " | CLASS_Interface";
	}
	if (RecordFlags & CF_Transient)
	{
		Text += " | CLASS_Transient";
	}
	return Text;
}
