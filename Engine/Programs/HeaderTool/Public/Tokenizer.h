// Splits a C++ header into the tokens the header tool reads. Comments vanish, string and character
// literals stay whole (so markup-looking text inside them is never taken for markup), and each
// preprocessor line becomes one opaque token: the tool does not evaluate the preprocessor, it only
// looks at #include lines. Every token keeps its line and its byte range, so declarations can be
// quoted back exactly as written.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

enum class ETokenType
{
	Identifier,
	Number,
	String,
	Char,
	Symbol,
	Directive,
	End,
};

struct FToken
{
	ETokenType Type = ETokenType::End;
	std::string Text;
	int Line = 0;
	std::size_t Begin = 0;
	std::size_t End = 0;

	bool Is(const char* Symbol) const { return (Type == ETokenType::Symbol || Type == ETokenType::Identifier) && Text == Symbol; }
	bool IsIdentifier() const { return Type == ETokenType::Identifier; }
};

// The last token is always an End token on the last line. Throws FHeaderToolError for an
// unterminated comment or literal.
std::vector<FToken> Tokenize(const std::string& Source, const std::string& FileName);
