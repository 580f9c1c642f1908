// Small text helpers shared by the header tool's reader and writers.
#pragma once

#include <string>
#include <vector>

std::string Trim(const std::string& Text);
std::string ToLower(std::string Text);
bool EqualsNoCase(const std::string& A, const std::string& B);
bool EndsWith(const std::string& Text, const std::string& Suffix);
bool StartsWith(const std::string& Text, const std::string& Prefix);
// Strips the quotes of a string literal, leaving the text between them as written.
std::string Unquote(const std::string& Literal);
// GENERATED_BODY and its older spellings.
bool IsGeneratedBodyName(const std::string& Text);
// Letters and digits kept, everything else '_': "Source/OrbitRunner/Foo.h" -> "Source_OrbitRunner_Foo_h".
std::string ToIdentifier(const std::string& Text);
std::vector<std::string> Split(const std::string& Text, char Separator);
std::string HexU32(unsigned Value);
