// The global name table behind FName.
//
// Entry 0 is "None". Each distinct spelling gets a display entry; the first spelling seen of a
// case-folded text also becomes the comparison entry shared by all its spellings. Entries are
// never removed. Not thread safe: names are made on the game thread and at static
// initialisation.
#include "UObject/NameTypes.h"

#include "Misc/AssertionMacros.h"

#include <cctype>
#include <climits>
#include <deque>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace
{
	TCHAR LowerChar(TCHAR C)
	{
		return static_cast<TCHAR>(std::tolower(static_cast<unsigned char>(C)));
	}

	struct FNameEntry
	{
		std::string Text;
		uint32 ComparisonIndex = 0;
	};

	class FNameTable
	{
	public:
		static FNameTable& Get()
		{
			// Built on first use so names can be made from any static initialiser, and never
			// destroyed so names stay readable from static destructors too.
			alignas(FNameTable) static unsigned char Storage[sizeof(FNameTable)];
			static FNameTable* Table = new (Storage) FNameTable();
			return *Table;
		}

		// Returns false (and leaves the outputs) when bAdd is false and the text is unknown.
		bool FindOrAdd(std::string_view Text, bool bAdd, uint32& OutComparisonIndex, uint32& OutDisplayIndex)
		{
			if (const auto Exact = ByExactText.find(Text); Exact != ByExactText.end())
			{
				OutDisplayIndex = Exact->second;
				OutComparisonIndex = Entries[Exact->second].ComparisonIndex;
				return true;
			}

			std::string Folded(Text);
			for (TCHAR& C : Folded)
			{
				C = LowerChar(C);
			}
			const auto Comparison = ByFoldedText.find(Folded);
			if (!bAdd)
			{
				if (Comparison == ByFoldedText.end())
				{
					return false;
				}
				// A lookup must not grow the table, so a new spelling shows the first one.
				OutComparisonIndex = OutDisplayIndex = Comparison->second;
				return true;
			}

			const uint32 NewIndex = AddEntry(Text, Comparison == ByFoldedText.end() ? UINT32_MAX : Comparison->second);
			if (Comparison == ByFoldedText.end())
			{
				ByFoldedText.emplace(std::move(Folded), NewIndex);
			}
			OutDisplayIndex = NewIndex;
			OutComparisonIndex = Entries[NewIndex].ComparisonIndex;
			return true;
		}

		const std::string& GetText(uint32 DisplayIndex) const
		{
			check(DisplayIndex < Entries.size());
			return Entries[DisplayIndex].Text;
		}

		const FNameDebugView* GetDebugView() const { return &DebugView; }

	private:
		FNameTable()
		{
			AddEntry("None", UINT32_MAX);
			ByFoldedText.emplace("none", 0);
		}

		// ComparisonIndex UINT32_MAX makes the entry its own comparison entry.
		uint32 AddEntry(std::string_view Text, uint32 ComparisonIndex)
		{
			const uint32 Index = static_cast<uint32>(Entries.size());
			// A deque never moves its elements, so the strings' characters stay put.
			FNameEntry& Entry = Entries.emplace_back();
			Entry.Text.assign(Text);
			Entry.ComparisonIndex = ComparisonIndex == UINT32_MAX ? Index : ComparisonIndex;
			ByExactText.emplace(std::string_view(Entry.Text), Index);
			EntryChars.push_back(Entry.Text.c_str());
			DebugView.Entries = EntryChars.data();
			DebugView.Num = static_cast<uint32>(EntryChars.size());
			return Index;
		}

		std::deque<FNameEntry> Entries;
		// Keys view the entries' own text, which never moves.
		std::unordered_map<std::string_view, uint32> ByExactText;
		std::unordered_map<std::string, uint32> ByFoldedText;
		std::vector<const TCHAR*> EntryChars;
		FNameDebugView DebugView;
	};
}

int32 FName::SplitNumber(const TCHAR* Text, int32 Length, uint32& OutNumber)
{
	OutNumber = 0;
	int32 Digits = 0;
	while (Digits < Length && Text[Length - 1 - Digits] >= '0' && Text[Length - 1 - Digits] <= '9')
	{
		++Digits;
	}
	const int32 UnderscoreIndex = Length - 1 - Digits;
	// Needs digits, an underscore before them and a non-empty plain part before that.
	if (Digits == 0 || UnderscoreIndex < 1 || Text[UnderscoreIndex] != '_')
	{
		return Length;
	}
	const TCHAR* DigitText = Text + UnderscoreIndex + 1;
	// "_01" is not a number part: it would not print back the same.
	if (Digits > 1 && DigitText[0] == '0')
	{
		return Length;
	}
	if (Digits > 10)
	{
		return Length;
	}
	int64 Value = 0;
	for (int32 Index = 0; Index < Digits; ++Index)
	{
		Value = Value * 10 + (DigitText[Index] - '0');
	}
	// The stored number is N + 1 and must fit in int32.
	if (Value >= INT32_MAX)
	{
		return Length;
	}
	OutNumber = static_cast<uint32>(Value + 1);
	return UnderscoreIndex;
}

FName::FName(const TCHAR* Name, EFindName FindType)
{
	if (!Name || !*Name)
	{
		return;
	}
	const int32 Length = static_cast<int32>(std::char_traits<TCHAR>::length(Name));
	uint32 SplitNumberValue = 0;
	const int32 PlainLength = SplitNumber(Name, Length, SplitNumberValue);
	uint32 NewComparison = 0;
	uint32 NewDisplay = 0;
	if (FNameTable::Get().FindOrAdd(std::string_view(Name, static_cast<SIZE_T>(PlainLength)), FindType == FNAME_Add, NewComparison, NewDisplay))
	{
		ComparisonIndex = NewComparison;
		DisplayIndex = NewDisplay;
		Number = SplitNumberValue;
	}
}

FName::FName(const TCHAR* Name, int32 InNumber)
{
	checkf(InNumber >= 0, "Name numbers are never negative (got %d)", InNumber);
	if (Name && *Name)
	{
		FNameTable::Get().FindOrAdd(std::string_view(Name), true, ComparisonIndex, DisplayIndex);
	}
	Number = static_cast<uint32>(InNumber);
}

FString FName::ToString() const
{
	FString Result;
	AppendString(Result);
	return Result;
}

void FName::AppendString(FString& Out) const
{
	const std::string& Plain = FNameTable::Get().GetText(DisplayIndex);
	Out.Append(Plain.data(), static_cast<int32>(Plain.size()));
	if (Number != 0)
	{
		Out.Appendf(TEXT("_%u"), Number - 1);
	}
}

FString FName::GetPlainNameString() const
{
	return FString(FNameTable::Get().GetText(DisplayIndex));
}

const TCHAR* FName::GetPlainNameChars() const
{
	return FNameTable::Get().GetText(DisplayIndex).c_str();
}

bool FName::operator==(const TCHAR* Other) const
{
	if (!Other || !*Other)
	{
		return IsNone();
	}
	const int32 Length = static_cast<int32>(std::char_traits<TCHAR>::length(Other));
	uint32 OtherNumber = 0;
	const int32 PlainLength = SplitNumber(Other, Length, OtherNumber);
	if (OtherNumber != Number)
	{
		return false;
	}
	const std::string& Plain = FNameTable::Get().GetText(DisplayIndex);
	if (Plain.size() != static_cast<SIZE_T>(PlainLength))
	{
		return false;
	}
	for (int32 Index = 0; Index < PlainLength; ++Index)
	{
		if (LowerChar(Plain[static_cast<SIZE_T>(Index)]) != LowerChar(Other[Index]))
		{
			return false;
		}
	}
	return true;
}

const FNameDebugView* FName::GetNameTableForDebuggerVisualizers()
{
	return FNameTable::Get().GetDebugView();
}
