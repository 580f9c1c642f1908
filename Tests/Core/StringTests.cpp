// FString: building, comparing, searching and slicing text.
#include "CoreMinimal.h"

#include <gtest/gtest.h>

namespace
{
	TEST(String, BuildingAndComparing)
	{
		FString Text(TEXT("Orbit"));
		EXPECT_EQ(Text.Len(), 5);
		EXPECT_FALSE(Text.IsEmpty());
		EXPECT_TRUE(FString().IsEmpty());
		// A null pointer builds an empty string, so callers may pass one.
		EXPECT_TRUE(FString(static_cast<const TCHAR*>(nullptr)).IsEmpty());
		Text += TEXT("Runner");
		Text += '!';
		EXPECT_STREQ(*Text, "OrbitRunner!");
		EXPECT_EQ(FString(TEXT("a")) + TEXT("b") + FString(TEXT("c")), FString(TEXT("abc")));
		// With the literal on the left, the operator cannot be a member of FString.
		EXPECT_EQ(TEXT("x") + FString(TEXT("y")), TEXT("xy"));

		EXPECT_TRUE(FString(TEXT("Abc")) == TEXT("Abc"));
		EXPECT_FALSE(FString(TEXT("Abc")) == TEXT("abc"));
		EXPECT_TRUE(FString(TEXT("Abc")) != FString(TEXT("abc")));
		EXPECT_TRUE(FString(TEXT("Abc")).Equals(TEXT("aBC"), ESearchCase::IgnoreCase));
		// Equals respects case unless told otherwise, the opposite of the searches in the next
		// test.
		EXPECT_FALSE(FString(TEXT("Abc")).Equals(TEXT("aBC")));
		EXPECT_FALSE(FString(TEXT("Abc")).Equals(TEXT("Abcd"), ESearchCase::IgnoreCase));
	}

	TEST(String, SearchesIgnoreCaseByDefault)
	{
		const FString Text(TEXT("Content/Maps/Level_01.json"));
		EXPECT_TRUE(Text.StartsWith(TEXT("content/")));
		EXPECT_FALSE(Text.StartsWith(TEXT("content/"), ESearchCase::CaseSensitive));
		EXPECT_TRUE(Text.EndsWith(TEXT(".JSON")));
		EXPECT_FALSE(Text.EndsWith(TEXT(".JSON"), ESearchCase::CaseSensitive));
		// A suffix longer than the text must give false without reading before the first
		// character.
		EXPECT_FALSE(Text.EndsWith(TEXT("a much longer suffix than the text itself")));
		EXPECT_TRUE(Text.Contains(TEXT("maps")));
		EXPECT_FALSE(Text.Contains(TEXT("sprites")));
		EXPECT_EQ(Text.Find(TEXT("/")), 7);
		// The search runs backwards, but the result still counts from the start: "Content/" fills
		// 0 to 7 and "Maps" 8 to 11, so the last slash is at 12.
		EXPECT_EQ(Text.Find(TEXT("/"), ESearchCase::IgnoreCase, ESearchDir::FromEnd), 12);
		EXPECT_EQ(Text.Find(TEXT("LEVEL"), ESearchCase::CaseSensitive), INDEX_NONE);
		// An empty search text is found at once, at index 0, and not reported as INDEX_NONE.
		EXPECT_EQ(Text.Find(TEXT("")), 0);
		EXPECT_TRUE(Text.StartsWith(FString(TEXT("Content"))));
	}

	TEST(String, SlicingClampsToTheText)
	{
		const FString Text(TEXT("abcdef"));
		EXPECT_STREQ(*Text.Left(2), "ab");
		EXPECT_STREQ(*Text.Left(99), "abcdef");
		EXPECT_STREQ(*Text.Left(-1), "");
		EXPECT_STREQ(*Text.Right(2), "ef");
		EXPECT_STREQ(*Text.Right(99), "abcdef");
		EXPECT_STREQ(*Text.Mid(2, 3), "cde");
		EXPECT_STREQ(*Text.Mid(4), "ef");
		EXPECT_STREQ(*Text.Mid(10, 2), "");
		// The range is cut, not moved: four characters from -2 cover -2 to 1, and only 0 and 1
		// exist. Moving the start to 0 and keeping the count would give "abcd".
		EXPECT_STREQ(*Text.Mid(-2, 4), "ab");
		EXPECT_STREQ(*Text.LeftChop(2), "abcd");
		EXPECT_STREQ(*Text.RightChop(2), "cdef");
		EXPECT_EQ(Text[1], 'b');
	}

	TEST(String, FormattingAndCase)
	{
		EXPECT_STREQ(*FString::Printf(TEXT("%s has %d lives"), TEXT("Ship"), 3), "Ship has 3 lives");
		// The width pads the 7 with 299 zeros, so a formatter that stopped at a shorter fixed
		// buffer would fail the length check.
		FString Long = FString::Printf(TEXT("%0300d"), 7);
		EXPECT_EQ(Long.Len(), 300);
		EXPECT_EQ(Long[299], '7');
		FString Text(TEXT("Score: "));
		Text.Appendf(TEXT("%d/%d"), 5, 10);
		EXPECT_STREQ(*Text, "Score: 5/10");
		EXPECT_STREQ(*FString::FromInt(-42), "-42");
		EXPECT_STREQ(*FString(TEXT("MiXeD")).ToLower(), "mixed");
		EXPECT_STREQ(*FString(TEXT("MiXeD")).ToUpper(), "MIXED");
	}

	TEST(String, IndexOutOfRangeIsABug)
	{
		GTEST_FLAG_SET(death_test_style, "threadsafe");
		const FString Text(TEXT("abc"));
		// Index 3 equals the length, so even the position just past the last character is refused.
		// The parentheses are escaped because the expected message is a regular expression.
		EXPECT_DEATH((void)Text[3], "Assertion failed: IsValidIndex\\(Index\\)");
	}
}
