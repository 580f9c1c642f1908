// Gives the parsed declarations of a module their meaning: registers the module's types, resolves
// every property and parameter type against the known types, and derives the property, function
// and class flags from the markup, the access sections and the types. The flag rules are the
// engine's, reduced to what this project's records carry:
//
// Properties: EditAnywhere -> CPF_Edit; VisibleAnywhere -> CPF_Edit|CPF_EditConst;
//   BlueprintReadWrite -> CPF_BlueprintVisible; BlueprintReadOnly -> CPF_BlueprintVisible|
//   CPF_BlueprintReadOnly; Transient -> CPF_Transient; Config -> CPF_Config; ExposeOnSpawn
//   (specifier or meta) -> CPF_ExposeOnSpawn; the access section -> CPF_NativeAccessSpecifier*;
//   protected and Blueprint-visible -> CPF_Protected; private and Blueprint-visible needs
//   meta=(AllowPrivateAccess="true"). A pointer to an instanced class (a component) ->
//   CPF_ExportObject|CPF_InstancedReference; TSubclassOf -> CPF_UObjectWrapper (also on an array's
//   element); a struct that holds instanced references -> CPF_ContainsInstancedReference.
// Parameters: CPF_Parm|CPF_NativeAccessSpecifierPublic; `const T&` adds CPF_ConstParm|
//   CPF_OutParm|CPF_ReferenceParm, `T&` adds CPF_OutParm; component pointers add
//   CPF_InstancedReference only. The result "ReturnValue": CPF_Parm|CPF_OutParm|CPF_ReturnParm,
//   plus CPF_ConstParm|CPF_ReferenceParm when returned as `const T&`.
// Functions: plain -> FUNC_Final|FUNC_Native; BlueprintNativeEvent -> FUNC_Native|FUNC_Event|
//   FUNC_BlueprintEvent; BlueprintImplementableEvent -> FUNC_Event|FUNC_BlueprintEvent; plus the
//   access, BlueprintCallable/BlueprintPure, FUNC_Static, FUNC_Const for a const member function,
//   FUNC_HasOutParms when a parameter other than the result is passed by reference.
// Classes: CLASS_Native; CLASS_RequiredAPI when the head names an `*_API` macro, CLASS_MinimalAPI
//   for MinimalAPI; Abstract, Transient, NotPlaceable, Const, DefaultToInstanced, EditInlineNew
//   from the specifiers; interfaces CLASS_Interface|CLASS_Abstract; CLASS_HasInstancedReference
//   when a property holds instanced references; and what the super class's record carries of
//   CLASS_Inherit. `config=Name` sets only the configuration name.
#pragma once

#include "ReflectionModel.h"
#include "TypeRegistry.h"

#include <vector>

void ResolveModule(std::vector<FParsedHeader>& Headers, FTypeRegistry& Registry, const FModuleInfo& Module);

// The getter's static flags, as the expression inside COMPILED_IN_FLAGS(...).
std::string StaticClassFlagsExpression(uint32_t RecordFlags);
