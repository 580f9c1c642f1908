// Small text helpers shared by the header tool's reader and writers.
#include "StringUtils.h"

#include <cctype>
#include <cstdio>

// Offers stateless helpers that work byte by byte and hand back new strings, leaving the caller's
// text untouched. Character tests go through unsigned char, because the C functions are undefined
// for negative char values. Trimming moves both ends inwards until they meet, so blank text gives
// an empty string.
std::string Trim(const std::string& Text)
{
	std::size_t Begin = 0;
	std::size_t End = Text.size();
	while (Begin < End && std::isspace(static_cast<unsigned char>(Text[Begin])))
	{
		++Begin;
	}
	while (End > Begin && std::isspace(static_cast<unsigned char>(Text[End - 1])))
	{
		--End;
	}
	return Text.substr(Begin, End - Begin);
}

std::string ToLower(std::string Text)
{
	for (char& C : Text)
	{
		C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
	}
	return Text;
}

bool EqualsNoCase(const std::string& A, const std::string& B)
{
	return ToLower(A) == ToLower(B);
}

bool EndsWith(const std::string& Text, const std::string& Suffix)
{
	// The size test comes first because the unsigned subtraction would wrap for a text shorter
	// than the suffix.
	return Text.size() >= Suffix.size() && Text.compare(Text.size() - Suffix.size(), Suffix.size(), Suffix) == 0;
}

bool StartsWith(const std::string& Text, const std::string& Prefix)
{
	// compare clamps the length to the text, so a shorter text is simply unequal and needs no size
	// test.
	return Text.compare(0, Prefix.size(), Prefix) == 0;
}

// Drops whatever stands outside the first and last quote, so L"abc" gives abc. Escape sequences
// stay as written.
std::string Unquote(const std::string& Literal)
{
	const std::size_t Open = Literal.find('"');
	const std::size_t Close = Literal.rfind('"');
	// A lone quote is found by both searches, so Close equals Open and the text is returned
	// unchanged.
	if (Open == std::string::npos || Close == Open)
	{
		return Literal;
	}
	return Literal.substr(Open + 1, Close - Open - 1);
}

bool IsGeneratedBodyName(const std::string& Text)
{
	return Text == "GENERATED_BODY" || Text == "GENERATED_UCLASS_BODY" || Text == "GENERATED_USTRUCT_BODY" ||
		Text == "GENERATED_IINTERFACE_BODY" || Text == "GENERATED_UINTERFACE_BODY";
}

// The length is kept, and different texts can give the same result: a/b and a.b both become a_b.
std::string ToIdentifier(const std::string& Text)
{
	std::string Result = Text;
	for (char& C : Result)
	{
		if (!std::isalnum(static_cast<unsigned char>(C)))
		{
			C = '_';
		}
	}
	return Result;
}

// N separators give N + 1 parts, empty ones included. Empty text gives one empty part, so callers
// can rely on element 0.
std::vector<std::string> Split(const std::string& Text, char Separator)
{
	std::vector<std::string> Parts;
	std::size_t Begin = 0;
	while (true)
	{
		const std::size_t End = Text.find(Separator, Begin);
		Parts.push_back(Text.substr(Begin, End == std::string::npos ? std::string::npos : End - Begin));
		if (End == std::string::npos)
		{
			return Parts;
		}
		Begin = End + 1;
	}
}

// 255 gives 0x000000FFu. With a 32-bit unsigned that is 11 characters and the terminator, which
// fits the buffer.
std::string HexU32(unsigned Value)
{
	char Buffer[16];
	std::snprintf(Buffer, sizeof(Buffer), "0x%08Xu", Value);
	return Buffer;
}
