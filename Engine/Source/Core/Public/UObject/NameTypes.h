// FName: an interned, case-insensitive name with an optional number part ("Actor_3").
//
// The text lives once in a global name table; an FName is three indices, so comparing two
// names is constant time and copying one is a memcpy. Two spellings that differ only in
// letter case compare equal (they share a comparison index) but each keeps its own display
// entry, so ToString gives back the spelling that was used to make the name.
//
// A trailing "_N" is split off as the number part when N is decimal digits without a leading
// zero ("0" itself is allowed), the plain part before the underscore is not empty, and N + 1
// fits in int32: internally Number = N + 1, and 0 means no number.
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"

#include <functional>
#include <type_traits>

enum EName : uint32
{
	NAME_None = 0,
};

enum EFindName
{
	// Only look the name up; an unknown name gives NAME_None.
	FNAME_Find,
	// Add the name to the table when it is missing.
	FNAME_Add,
};

// What the debugger-visualiser pointer of a primary game module points at: the name table's
// entries as NUL-terminated strings, indexed by an FName's display (or comparison) index.
struct FNameDebugView
{
	const TCHAR* const* Entries = nullptr;
	uint32 Num = 0;
};

class FName
{
public:
	constexpr FName() = default;
	constexpr FName(EName) {}
	FName(const TCHAR* Name, EFindName FindType = FNAME_Add);
	FName(const FString& Name, EFindName FindType = FNAME_Add) : FName(*Name, FindType) {}
	// A name with an explicit internal number (N + 1, or 0 for none); Name is taken whole and
	// not split, as the engine does when it makes numbered names such as unique object names.
	FName(const TCHAR* Name, int32 InNumber);
	FName(const FName& Other, int32 InNumber)
		: ComparisonIndex(Other.ComparisonIndex), DisplayIndex(Other.DisplayIndex), Number(static_cast<uint32>(InNumber)) {}
	constexpr FName(const FName&) = default;
	constexpr FName& operator=(const FName&) = default;

	constexpr bool IsNone() const { return ComparisonIndex == 0 && Number == 0; }
	// Internal number: N + 1 for a name ending in "_N", 0 for none.
	constexpr int32 GetNumber() const { return static_cast<int32>(Number); }
	void SetNumber(int32 InNumber) { Number = static_cast<uint32>(InNumber); }
	constexpr uint32 GetComparisonIndex() const { return ComparisonIndex; }
	constexpr uint32 GetDisplayIndex() const { return DisplayIndex; }

	// The full text, number part included: "Foo_3". The none name reads "None".
	FString ToString() const;
	void ToString(FString& Out) const { Out = ToString(); }
	void AppendString(FString& Out) const;
	// The text without the number part.
	FString GetPlainNameString() const;
	// The plain part's text; stays valid for the whole run.
	const TCHAR* GetPlainNameChars() const;

	// Constant time: same name ignoring case, same number.
	constexpr bool operator==(const FName& Other) const
	{
		return ComparisonIndex == Other.ComparisonIndex && Number == Other.Number;
	}
	constexpr bool operator!=(const FName& Other) const { return !(*this == Other); }

	// Compares with text without adding it to the table. Empty (or null) text matches only
	// the none name. Otherwise the text's number part must equal this name's, and the plain
	// parts must match character for character after std::tolower.
	bool operator==(const TCHAR* Other) const;
	bool operator!=(const TCHAR* Other) const { return !(*this == Other); }

	static const FNameDebugView* GetNameTableForDebuggerVisualizers();

	// Splits a trailing number part off Text as FName does. Returns the length of the plain
	// part and sets OutNumber to the internal number (N + 1), or returns Length and sets 0.
	static int32 SplitNumber(const TCHAR* Text, int32 Length, uint32& OutNumber);

private:
	uint32 ComparisonIndex = 0;
	uint32 DisplayIndex = 0;
	uint32 Number = 0;
};

static_assert(std::is_trivially_copyable_v<FName>, "FName is copied with memcpy by reflection");

inline uint32 GetTypeHash(const FName& Name)
{
	return Name.GetComparisonIndex() * 0x9E3779B1u + static_cast<uint32>(Name.GetNumber());
}

template <>
struct std::hash<FName>
{
	size_t operator()(const FName& Name) const noexcept { return GetTypeHash(Name); }
};
