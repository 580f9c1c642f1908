// The text the header tool writes: per header a `<Stem>.generated.h` (the GENERATED_BODY macros)
// and a `<Stem>.gen.cpp` (registration, records, thunks, raisers); per module the
// `<Module>.init.gen.cpp` (package builder and the module's link function) and the type manifest.
#pragma once

#include "ReflectionModel.h"
#include "TypeRegistry.h"

#include <string>
#include <vector>

std::string WriteGeneratedHeader(const FParsedHeader& Header, const FModuleInfo& Module, const FTypeRegistry& Registry);
std::string WriteGeneratedSource(const FParsedHeader& Header, const FModuleInfo& Module, const FTypeRegistry& Registry);
std::string WriteModuleSource(const std::vector<FParsedHeader>& Headers, const FModuleInfo& Module);

// Checksums of the package record: of every declaration's text in header order, and of the list
// of the module's type names (one per line, in the same order).
uint32_t PackageBodyCrc(const std::vector<FParsedHeader>& Headers);
uint32_t PackageDeclarationsCrc(const std::vector<FParsedHeader>& Headers);

// Names shared by the writers.
std::string EventParmsName(const FTypeDecl& Owner, const FFunctionDecl& Function);
std::string FunctionBuilderName(const FTypeDecl& Owner, const FFunctionDecl& Function);
std::string EventNameStatic(const FTypeDecl& Owner, const FFunctionDecl& Function);
std::string GeneratedBodyMacroName(const FParsedHeader& Header, int Line);
