// FName: interning, case-insensitive identity, the number part, and comparison with text.
#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>
#include <unordered_set>

namespace
{
	// ExpectedNumber is the stored form, one more than the printed suffix, because 0 means no
	// suffix: "Foo" stores 0, "Foo_0" stores 1 and "Foo_3" stores 4.
	struct FNameCase
	{
		const char* Text;
		const char* ExpectedPlain;
		int32 ExpectedNumber;
	};

	void PrintTo(const FNameCase& Case, std::ostream* Out) { *Out << Case.Text; }

	class NameSplitTest : public ::testing::TestWithParam<FNameCase>
	{
	};

	// Splitting must lose nothing: printing gives back the original text, and building a name from
	// that print gives an equal name.
	TEST_P(NameSplitTest, SplitsTheNumberPartAndPrintsBack)
	{
		const FNameCase& Case = GetParam();
		const FName Name(Case.Text);
		EXPECT_STREQ(*Name.GetPlainNameString(), Case.ExpectedPlain) << Case.Text;
		EXPECT_EQ(Name.GetNumber(), Case.ExpectedNumber) << Case.Text;
		EXPECT_STREQ(*Name.ToString(), Case.Text) << "ToString round trip";
		EXPECT_TRUE(Name == Case.Text);
		EXPECT_EQ(FName(*Name.ToString()), Name);
	}

	// A suffix is split off only if it can be printed back exactly. "Foo_01" would come back as
	// "Foo_1", so it stays whole, and "_3" has no text before the underscore. Only the last suffix
	// counts, so "Foo_3_4" is "Foo_3" with 5. The largest suffix is 2147483646, stored as
	// 2147483647; one more would overflow an int32, so that text stays plain.
	INSTANTIATE_TEST_SUITE_P(Table, NameSplitTest, ::testing::Values(
		FNameCase{ "Foo", "Foo", 0 },
		FNameCase{ "Foo_3", "Foo", 4 },
		FNameCase{ "Foo_0", "Foo", 1 },
		FNameCase{ "Foo_10", "Foo", 11 },
		FNameCase{ "Foo_01", "Foo_01", 0 },
		FNameCase{ "Foo_", "Foo_", 0 },
		FNameCase{ "Foo3", "Foo3", 0 },
		FNameCase{ "_3", "_3", 0 },
		FNameCase{ "Foo_3_4", "Foo_3", 5 },
		FNameCase{ "Foo_2147483646", "Foo", 2147483647 },
		FNameCase{ "Foo_2147483647", "Foo_2147483647", 0 },
		FNameCase{ "Foo_99999999999", "Foo_99999999999", 0 },
		FNameCase{ "Bullet:Enemy", "Bullet:Enemy", 0 }));

	TEST(Name, EqualityIgnoresCaseButNotTheNumber)
	{
		const FName Lower(TEXT("enemy:general"));
		const FName Mixed(TEXT("Enemy:General"));
		EXPECT_EQ(Lower, Mixed);
		// Spellings that differ only in case share one comparison index. Equal names must also
		// hash alike, or hashed containers would hold them as separate keys.
		EXPECT_EQ(Lower.GetComparisonIndex(), Mixed.GetComparisonIndex());
		EXPECT_EQ(GetTypeHash(Lower), GetTypeHash(Mixed));
		EXPECT_EQ(std::hash<FName>{}(Lower), std::hash<FName>{}(Mixed));
		// Each spelling prints as it was given.
		EXPECT_STREQ(*Lower.ToString(), "enemy:general");
		EXPECT_STREQ(*Mixed.ToString(), "Enemy:General");

		EXPECT_NE(FName(TEXT("Actor_1")), FName(TEXT("Actor_2")));
		// "Actor" stores number 0 and "Actor_0" stores 1, so they are different names.
		EXPECT_NE(FName(TEXT("Actor")), FName(TEXT("Actor_0")));
		EXPECT_NE(FName(TEXT("Actor")), FName(TEXT("Actors")));
		EXPECT_EQ(FName(TEXT("ACTOR_7")), FName(TEXT("actor_7")));
	}

	TEST(Name, NoneAndEmptyText)
	{
		const FName Default;
		EXPECT_TRUE(Default.IsNone());
		EXPECT_EQ(Default, NAME_None);
		EXPECT_EQ(FName(NAME_None), Default);
		EXPECT_TRUE(FName(TEXT("")).IsNone());
		// The cast picks the constructor taking text; a null pointer then counts as empty text.
		EXPECT_TRUE(FName(static_cast<const TCHAR*>(nullptr)).IsNone());
		EXPECT_TRUE(FName(TEXT("None")).IsNone());
		EXPECT_TRUE(FName(TEXT("none")).IsNone());
		// The plain part is none, but the number is 2, and a name is none only when both match.
		EXPECT_FALSE(FName(TEXT("None_1")).IsNone());
		EXPECT_STREQ(*Default.ToString(), "None");
		EXPECT_FALSE(FName(TEXT("Something")).IsNone());
	}

	TEST(Name, FindDoesNotAdd)
	{
		const TCHAR* Text = TEXT("NameThatIsOnlyLookedUp_12");
		// This text must not be made into a name anywhere else in the program, or the lookup would
		// succeed.
		EXPECT_TRUE(FName(Text, FNAME_Find).IsNone());
		EXPECT_TRUE(FName(Text, FNAME_Find).IsNone()) << "a failed find must not have added it";

		const FName Added(TEXT("NameThatIsAddedFirst"));
		// The lookup covers only the plain part and ignores case, so "NAMETHATISADDEDFIRST_5" is
		// found although just the unnumbered name was added. The suffix 5 is carried in the result
		// as number 6.
		const FName Found(TEXT("NAMETHATISADDEDFIRST_5"), FNAME_Find);
		EXPECT_FALSE(Found.IsNone());
		EXPECT_EQ(Found.GetComparisonIndex(), Added.GetComparisonIndex());
		EXPECT_EQ(Found.GetNumber(), 6);
		EXPECT_EQ(FName(TEXT("NameThatIsAddedFirst"), FNAME_Find), Added);
	}

	TEST(Name, ExplicitNumbersAndFStrings)
	{
		const FName Base(TEXT("Widget"));
		// An explicit number is the stored form, not the suffix, so 4 prints as "_3".
		const FName Numbered(Base, 4);
		EXPECT_EQ(Numbered, FName(TEXT("Widget_3")));
		EXPECT_STREQ(*Numbered.ToString(), "Widget_3");
		EXPECT_EQ(FName(TEXT("Widget"), 4), Numbered);
		// Text given with an explicit number is taken whole.
		EXPECT_STREQ(*FName(TEXT("Widget_3"), 0).GetPlainNameString(), "Widget_3");

		const FString Text(TEXT("FromString_2"));
		EXPECT_EQ(FName(Text), FName(TEXT("FromString_2")));

		FString Appended(TEXT("Path."));
		// AppendString adds to the text already in the string instead of replacing it.
		Numbered.AppendString(Appended);
		EXPECT_STREQ(*Appended, "Path.Widget_3");
	}

	TEST(Name, IsSmallAndTriviallyCopyable)
	{
		static_assert(std::is_trivially_copyable_v<FName>);
		static_assert(sizeof(FName) <= 12);
		const FName Source(TEXT("Copied_9"));
		FName Copy;
		// Copying raw bytes is valid only because the type is trivially copyable, which the
		// static_assert above enforces at compile time.
		std::memcpy(static_cast<void*>(&Copy), &Source, sizeof(FName));
		EXPECT_EQ(Copy, Source);
		EXPECT_STREQ(*Copy.ToString(), "Copied_9");

		std::unordered_set<FName> Set{ FName(TEXT("A")), FName(TEXT("a")), FName(TEXT("B")) };
		// "A" and "a" are one key, so three names leave two elements.
		EXPECT_EQ(Set.size(), 2u);
	}

	TEST(Name, DebuggerViewSeesEntries)
	{
		const FName Name(TEXT("VisibleToDebuggers"));
		const FNameDebugView* View = FName::GetNameTableForDebuggerVisualizers();
		ASSERT_NE(View, nullptr);
		// The display index must be below Num before it is used to read Entries. It is the display
		// index, not the comparison index, that leads to the spelling as given.
		ASSERT_LT(Name.GetDisplayIndex(), View->Num);
		EXPECT_STREQ(View->Entries[Name.GetDisplayIndex()], "VisibleToDebuggers");
		// Entry 0 belongs to the none name.
		EXPECT_STREQ(View->Entries[0], "None");
	}

	struct FTextCompareCase
	{
		const char* Name;
		const char* Text;
		bool bExpected;
	};

	void PrintTo(const FTextCompareCase& Case, std::ostream* Out) { *Out << "'" << Case.Name << "' vs \"" << Case.Text << "\""; }

	class NameTextCompareTest : public ::testing::TestWithParam<FTextCompareCase>
	{
	};

	TEST_P(NameTextCompareTest, ComparesAsTheEngineDoes)
	{
		const FTextCompareCase& Case = GetParam();
		const FName Name(Case.Name);
		EXPECT_EQ(Name == Case.Text, Case.bExpected) << "'" << Case.Name << "' == \"" << Case.Text << "\"";
		// Both operators are checked on each row, so they cannot drift apart.
		EXPECT_EQ(Name != Case.Text, !Case.bExpected);
	}

	// Text is compared by the same splitting rules as names. "Hazard_0" stores number 1, but
	// "Hazard_00" has a leading zero and is plain text throughout, so the two differ. Empty text
	// and "None" both mean the none name, whichever side they are on.
	INSTANTIATE_TEST_SUITE_P(Table, NameTextCompareTest, ::testing::Values(
		FTextCompareCase{ "Bullet:Enemy", "Bullet:Enemy", true },
		FTextCompareCase{ "Bullet:Enemy", "bullet:enemy", true },
		FTextCompareCase{ "BULLET:ENEMY", "Bullet:Enemy", true },
		FTextCompareCase{ "Bullet:Enemy", "Bullet:Enem", false },
		FTextCompareCase{ "Bullet:Enemy", "Bullet:Enemyy", false },
		FTextCompareCase{ "Bullet:Enemy", "Bullet:Player", false },
		// A numeric suffix never matches a text without one, and the reverse.
		FTextCompareCase{ "Bullet:Enemy_1", "Bullet:Enemy", false },
		FTextCompareCase{ "Bullet:Enemy", "Bullet:Enemy_1", false },
		FTextCompareCase{ "Hazard_2", "hazard_2", true },
		FTextCompareCase{ "Hazard_2", "Hazard_3", false },
		FTextCompareCase{ "Hazard_0", "Hazard_0", true },
		FTextCompareCase{ "Hazard_0", "Hazard_00", false },
		// "_01" has a leading zero, so it is part of the plain text on both sides.
		FTextCompareCase{ "Hazard_01", "HAZARD_01", true },
		// The empty text matches only the none name.
		FTextCompareCase{ "", "", true },
		FTextCompareCase{ "None", "", true },
		FTextCompareCase{ "Hazard", "", false },
		FTextCompareCase{ "", "None", true },
		FTextCompareCase{ "", "Hazard", false }));

	TEST(Name, ComparingWithNullTextMatchesOnlyNone)
	{
		// Null text is treated like empty text: it matches the none name and no other, and must
		// not crash.
		EXPECT_TRUE(FName() == static_cast<const TCHAR*>(nullptr));
		EXPECT_FALSE(FName(TEXT("Pawn")) == static_cast<const TCHAR*>(nullptr));
	}

	TEST(Name, ComparingWithTextAddsNothing)
	{
		const FName Name(TEXT("Pawn"));
		// Comparing must not enter the text into the name table, which the lookup on the next line
		// confirms. The order matters, and so does the text being used nowhere else as a name.
		EXPECT_FALSE(Name == TEXT("TextThatWasNeverANameBefore"));
		EXPECT_TRUE(FName(TEXT("TextThatWasNeverANameBefore"), FNAME_Find).IsNone());
	}
}
