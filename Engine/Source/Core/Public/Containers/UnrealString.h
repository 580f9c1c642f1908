// FString: the engine's owned, growable 8-bit text, a thin layer over std::string with the
// engine's spelling. Searches default to ignoring case, as the engine's do; equality does not.
#pragma once

#include "CoreTypes.h"

#include <cstdarg>
#include <functional>
#include <string>
#include <string_view>

namespace ESearchCase
{
	enum Type
	{
		CaseSensitive,
		IgnoreCase,
	};
}

namespace ESearchDir
{
	enum Type
	{
		FromStart,
		FromEnd,
	};
}

class FString
{
public:
	FString() = default;
	// Null becomes empty text, because std::string may not be built from a null pointer. The
	// constructor is not explicit, so a literal can be passed wherever an FString is expected.
	FString(const TCHAR* Text) : Data(Text ? Text : "") {}
	// Takes exactly Count characters, so Text needs no terminator and may hold NULs. Null gives
	// empty text whatever Count is. Count must not be negative: the cast would turn -1 into the
	// largest SIZE_T.
	FString(const TCHAR* Text, int32 Count) : Data(Text, Text ? static_cast<SIZE_T>(Count) : 0) {}
	explicit FString(std::string Text) : Data(std::move(Text)) {}
	explicit FString(std::string_view Text) : Data(Text) {}

	// The text, always NUL-terminated; valid until the string is next changed.
	const TCHAR* operator*() const { return Data.c_str(); }

	// Counts 8-bit units, not letters: a UTF-8 letter stored in two bytes adds 2.
	int32 Len() const { return static_cast<int32>(Data.size()); }
	bool IsEmpty() const { return Data.empty(); }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Len(); }

	TCHAR& operator[](int32 Index);
	const TCHAR& operator[](int32 Index) const;

	void Empty() { Data.clear(); }
	// A negative count is taken as 0 before the cast, which would otherwise make it a huge size.
	void Reserve(int32 CharCount) { Data.reserve(static_cast<SIZE_T>(CharCount < 0 ? 0 : CharCount)); }

	FString& operator+=(const FString& Other) { Data += Other.Data; return *this; }
	FString& operator+=(const TCHAR* Other) { if (Other) { Data += Other; } return *this; }
	FString& operator+=(TCHAR Char) { Data += Char; return *this; }
	FString& AppendChar(TCHAR Char) { Data += Char; return *this; }
	// Unlike += there is no null test and no clamping: Text must hold at least Count characters,
	// and Count must not be negative.
	FString& Append(const TCHAR* Text, int32 Count) { Data.append(Text, static_cast<SIZE_T>(Count)); return *this; }
	// The format string is argument 2 here because the hidden this pointer counts as argument 1;
	// the static Printf uses 1 and 2.
	FString& Appendf(const TCHAR* Format, ...) __attribute__((format(printf, 2, 3)));

	friend FString operator+(const FString& A, const FString& B) { return FString(A.Data + B.Data); }
	friend FString operator+(const FString& A, const TCHAR* B) { FString R(A); R += B; return R; }
	friend FString operator+(const TCHAR* A, const FString& B) { FString R(A); R += B; return R; }
	// A temporary on the left is appended to and moved out, so a chain such as A + B + C keeps
	// growing one buffer instead of copying the text at each step.
	friend FString operator+(FString&& A, const FString& B) { A += B; return std::move(A); }
	friend FString operator+(FString&& A, const TCHAR* B) { A += B; return std::move(A); }

	// Exact, case-sensitive comparison.
	friend bool operator==(const FString& A, const FString& B) { return A.Data == B.Data; }
	// Null compares equal to empty text, matching the constructor.
	friend bool operator==(const FString& A, const TCHAR* B) { return A.Data == (B ? B : ""); }
	friend bool operator<(const FString& A, const FString& B) { return A.Data < B.Data; }

	bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;

	bool StartsWith(const TCHAR* Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const
	{
		return StartsWithView(View(Prefix), SearchCase);
	}
	bool StartsWith(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const
	{
		return StartsWithView(Prefix.Data, SearchCase);
	}
	bool EndsWith(const TCHAR* Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const
	{
		return EndsWithView(View(Suffix), SearchCase);
	}
	bool EndsWith(const FString& Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const
	{
		return EndsWithView(Suffix.Data, SearchCase);
	}
	bool Contains(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const
	{
		return FindView(View(SubStr), SearchCase, ESearchDir::FromStart) != INDEX_NONE;
	}
	bool Contains(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const
	{
		return FindView(SubStr.Data, SearchCase, ESearchDir::FromStart) != INDEX_NONE;
	}

	// Index of the first (or last) occurrence of SubStr, or INDEX_NONE. An empty SubStr is found
	// at the start (or the end).
	int32 Find(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return FindView(View(SubStr), SearchCase, SearchDir);
	}
	int32 Find(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return FindView(SubStr.Data, SearchCase, SearchDir);
	}

	FString ToLower() const;
	FString ToUpper() const;

	// Substrings; counts and positions outside the text are clamped to it.
	FString Left(int32 Count) const;
	FString Right(int32 Count) const;
	FString Mid(int32 Start, int32 Count = 0x7fffffff) const;
	// For "hello", LeftChop(2) is Left(3), "hel". A Count above the length makes Left's argument
	// negative, which clamps to empty text.
	FString LeftChop(int32 Count) const { return Left(Len() - Count); }
	// For "hello", RightChop(2) is Mid(2), "llo", since Mid's default Count reaches past any end.
	FString RightChop(int32 Count) const { return Mid(Count); }

	static FString Printf(const TCHAR* Format, ...) __attribute__((format(printf, 1, 2)));
	static FString FormatV(const TCHAR* Format, va_list Args);
	static FString FromInt(int32 Value);

	// For the std library and third-party code (for example the JSON reader).
	const std::string& GetStdString() const { return Data; }

private:
	// Null becomes an empty view, since a string_view may not be built from a null pointer; the
	// searches taking TCHAR pointers rely on this.
	static std::string_view View(const TCHAR* Text) { return Text ? std::string_view(Text) : std::string_view(); }
	bool StartsWithView(std::string_view Prefix, ESearchCase::Type SearchCase) const;
	bool EndsWithView(std::string_view Suffix, ESearchCase::Type SearchCase) const;
	int32 FindView(std::string_view SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir) const;

	std::string Data;
};

// Hashes the exact bytes, in step with the case-sensitive ==, so "Key" and "key" are different
// keys. The cast keeps only the low 32 bits.
inline uint32 GetTypeHash(const FString& Value)
{
	return static_cast<uint32>(std::hash<std::string>{}(Value.GetStdString()));
}

// Lets FString be a key in std::unordered_map, and so in TMap. Equal strings must hash equally, so
// any change to == has to be matched here and in GetTypeHash.
template <>
struct std::hash<FString>
{
	size_t operator()(const FString& Value) const noexcept { return std::hash<std::string>{}(Value.GetStdString()); }
};
