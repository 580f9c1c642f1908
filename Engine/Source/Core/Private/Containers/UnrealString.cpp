// FString's searching, case mapping and formatting.
#include "Containers/UnrealString.h"

#include "Misc/AssertionMacros.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace
{
	// The cast matters: tolower is undefined for negative values other than EOF, which a signed
	// char above 127 would become.
	TCHAR LowerChar(TCHAR C)
	{
		return static_cast<TCHAR>(std::tolower(static_cast<unsigned char>(C)));
	}

	// Ignoring case works byte by byte, so equal lengths are required in both modes.
	bool CharsEqual(std::string_view A, std::string_view B, ESearchCase::Type SearchCase)
	{
		if (A.size() != B.size())
		{
			return false;
		}
		if (SearchCase == ESearchCase::CaseSensitive)
		{
			return A == B;
		}
		for (SIZE_T Index = 0; Index < A.size(); ++Index)
		{
			if (LowerChar(A[Index]) != LowerChar(B[Index]))
			{
				return false;
			}
		}
		return true;
	}
}

TCHAR& FString::operator[](int32 Index)
{
	checkf(IsValidIndex(Index), "String index out of bounds: %d from a string of length %d", Index, Len());
	return Data[static_cast<SIZE_T>(Index)];
}

const TCHAR& FString::operator[](int32 Index) const
{
	checkf(IsValidIndex(Index), "String index out of bounds: %d from a string of length %d", Index, Len());
	return Data[static_cast<SIZE_T>(Index)];
}

bool FString::Equals(const FString& Other, ESearchCase::Type SearchCase) const
{
	return CharsEqual(Data, Other.Data, SearchCase);
}

bool FString::StartsWithView(std::string_view Prefix, ESearchCase::Type SearchCase) const
{
	return Prefix.size() <= Data.size() && CharsEqual(std::string_view(Data).substr(0, Prefix.size()), Prefix, SearchCase);
}

bool FString::EndsWithView(std::string_view Suffix, ESearchCase::Type SearchCase) const
{
	return Suffix.size() <= Data.size() && CharsEqual(std::string_view(Data).substr(Data.size() - Suffix.size()), Suffix, SearchCase);
}

// Returns the start of the match even when searching from the end. An empty SubStr matches at
// once: at 0 from the start, at the string's length from the end.
int32 FString::FindView(std::string_view SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir) const
{
	// Must come before LastStart, whose unsigned subtraction would wrap around for a longer
	// SubStr.
	if (SubStr.size() > Data.size())
	{
		return INDEX_NONE;
	}
	const std::string_view Text(Data);
	const SIZE_T LastStart = Data.size() - SubStr.size();
	if (SearchDir == ESearchDir::FromStart)
	{
		for (SIZE_T Start = 0; Start <= LastStart; ++Start)
		{
			if (CharsEqual(Text.substr(Start, SubStr.size()), SubStr, SearchCase))
			{
				return static_cast<int32>(Start);
			}
		}
	}
	else
	{
		// Start is unsigned, so it is tested before it is decremented. With 5 characters and a
		// SubStr of 2, LastStart is 3 and the body sees 3, 2, 1, 0.
		for (SIZE_T Start = LastStart + 1; Start-- > 0;)
		{
			if (CharsEqual(Text.substr(Start, SubStr.size()), SubStr, SearchCase))
			{
				return static_cast<int32>(Start);
			}
		}
	}
	return INDEX_NONE;
}

FString FString::ToLower() const
{
	std::string Result(Data);
	std::transform(Result.begin(), Result.end(), Result.begin(), LowerChar);
	return FString(std::move(Result));
}

FString FString::ToUpper() const
{
	std::string Result(Data);
	std::transform(Result.begin(), Result.end(), Result.begin(),
		[](TCHAR C) { return static_cast<TCHAR>(std::toupper(static_cast<unsigned char>(C))); });
	return FString(std::move(Result));
}

FString FString::Left(int32 Count) const
{
	const int32 Clamped = std::clamp(Count, 0, Len());
	return FString(Data.substr(0, static_cast<SIZE_T>(Clamped)));
}

// Clamping makes a negative Count give an empty string and a large one the whole string. Right(2)
// of "Hello" starts at 5 - 2 = 3 and gives "lo".
FString FString::Right(int32 Count) const
{
	const int32 Clamped = std::clamp(Count, 0, Len());
	return FString(Data.substr(static_cast<SIZE_T>(Len() - Clamped)));
}

// A negative Start uses up part of Count: on 5 characters, Mid(-2, 4) covers 0 to 2 and returns
// two. The 64-bit sum lets a huge Count mean "to the end" without overflowing.
FString FString::Mid(int32 Start, int32 Count) const
{
	const int64 First = std::clamp<int64>(Start, 0, Len());
	const int64 End = std::clamp<int64>(static_cast<int64>(Start) + std::max(Count, 0), First, Len());
	return FString(Data.substr(static_cast<SIZE_T>(First), static_cast<SIZE_T>(End - First)));
}

// Formats twice, first to measure and then to write. The first pass uses a copy because vsnprintf
// consumes its argument list; Args itself is used up by the second, and the caller still owes it a
// va_end.
FString FString::FormatV(const TCHAR* Format, va_list Args)
{
	va_list Measure;
	va_copy(Measure, Args);
	const int Needed = std::vsnprintf(nullptr, 0, Format, Measure);
	va_end(Measure);
	// Covers a formatting error (negative) as well as empty output; both give an empty string.
	if (Needed <= 0)
	{
		return FString();
	}
	std::string Result(static_cast<SIZE_T>(Needed), '\0');
	// The extra byte is for the terminating null, which lands on the one std::string already keeps
	// past its end.
	std::vsnprintf(Result.data(), Result.size() + 1, Format, Args);
	return FString(std::move(Result));
}

FString FString::Printf(const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	FString Result = FormatV(Format, Args);
	va_end(Args);
	return Result;
}

// The text is formatted completely before anything is appended, so an argument may point into this
// same string.
FString& FString::Appendf(const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	*this += FormatV(Format, Args);
	va_end(Args);
	return *this;
}

FString FString::FromInt(int32 Value)
{
	return FString(std::to_string(Value));
}
