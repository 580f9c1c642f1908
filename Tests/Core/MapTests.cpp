// TMap: adding, replacing, finding, removing and iterating.
#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace
{
	TEST(Map, AddReplacesAndFindReturnsPointers)
	{
		TMap<FName, int32> Map;
		EXPECT_TRUE(Map.IsEmpty());
		Map.Add(FName(TEXT("Pawn")), 1);
		Map.Add(TEXT("Hazard"), 2);
		EXPECT_EQ(Map.Num(), 2);
		// Keys are names, so a different spelling is the same key.
		EXPECT_EQ(Map.Add(FName(TEXT("PAWN")), 10), 10);
		// The second Add for the same name replaced the value 1 with 10 and left the count alone.
		EXPECT_EQ(Map.Num(), 2);

		ASSERT_NE(Map.Find(FName(TEXT("pawn"))), nullptr);
		EXPECT_EQ(*Map.Find(FName(TEXT("pawn"))), 10);
		EXPECT_EQ(Map.Find(FName(TEXT("Missing"))), nullptr);
		*Map.Find(FName(TEXT("Hazard"))) = 3;
		EXPECT_EQ(Map.FindRef(FName(TEXT("Hazard"))), 3);
		// FindRef gives a default value for a missing key, here 0, so a caller cannot tell it from
		// a stored 0. Find or Contains makes that distinction.
		EXPECT_EQ(Map.FindRef(FName(TEXT("Missing"))), 0);
		EXPECT_EQ(Map.FindChecked(FName(TEXT("Hazard"))), 3);
		EXPECT_TRUE(Map.Contains(FName(TEXT("Hazard"))));
		EXPECT_FALSE(Map.Contains(FName(TEXT("Missing"))));

		const TMap<FName, int32>& ConstMap = Map;
		ASSERT_NE(ConstMap.Find(FName(TEXT("Hazard"))), nullptr);
		EXPECT_EQ(ConstMap.FindChecked(FName(TEXT("Pawn"))), 10);

		// Remove returns how many entries went: 1 the first time, 0 once the key is gone.
		EXPECT_EQ(Map.Remove(FName(TEXT("Hazard"))), 1);
		EXPECT_EQ(Map.Remove(FName(TEXT("Hazard"))), 0);
		EXPECT_EQ(Map.Num(), 1);
		Map.Empty();
		EXPECT_TRUE(Map.IsEmpty());
	}

	TEST(Map, EmplaceKeepsAnExistingValue)
	{
		TMap<FString, FString> Map;
		EXPECT_STREQ(*Map.Emplace(FString(TEXT("a")), TEXT("first")), "first");
		// Unlike Add, Emplace leaves an existing value in place and returns that one, so "second"
		// is discarded.
		EXPECT_STREQ(*Map.Emplace(FString(TEXT("a")), TEXT("second")), "first");
		// FindOrAdd creates an empty string for the new key and returns a reference to it, so the
		// append changes the stored value.
		Map.FindOrAdd(FString(TEXT("b"))) += TEXT("added");
		EXPECT_STREQ(*Map.FindChecked(FString(TEXT("b"))), "added");
		// Add with only a key stores a default value even when the key exists, so "first" becomes
		// an empty string.
		Map.Add(FString(TEXT("a")));
		EXPECT_TRUE(Map.FindChecked(FString(TEXT("a"))).IsEmpty());
	}

	TEST(Map, AddMovesValuesIn)
	{
		// A unique_ptr cannot be copied, so this test compiles only while Add can move its value
		// in. The second Add must also replace the pointer to 5 with the one to 6.
		TMap<int32, std::unique_ptr<int32>> Map;
		Map.Add(1, std::make_unique<int32>(5));
		Map.Add(1, std::make_unique<int32>(6));
		ASSERT_NE(Map.Find(1), nullptr);
		EXPECT_EQ(**Map.Find(1), 6);
	}

	TEST(Map, IterationVisitsEveryPairOnce)
	{
		TMap<int32, FString> Map;
		for (int32 Key = 0; Key < 20; ++Key)
		{
			Map.Add(Key, FString::FromInt(Key * 10));
		}
		std::map<int32, std::string> Seen;
		for (auto& Pair : Map)
		{
			// The pair is taken by reference, so the change lands in the map: key 7 goes from "70"
			// to "70!".
			Pair.Value += TEXT("!");
			// emplace reports false for a key already present, which catches a pair visited twice.
			// The size check after the loop catches a pair that was missed.
			EXPECT_TRUE(Seen.emplace(Pair.Key, Pair.Value.GetStdString()).second);
		}
		ASSERT_EQ(Seen.size(), 20u);
		EXPECT_EQ(Seen[7], "70!");
		const TMap<int32, FString>& ConstMap = Map;
		int32 Count = 0;
		for (const TPair<int32, FString>& Pair : ConstMap)
		{
			EXPECT_TRUE(Pair.Value.EndsWith(TEXT("!")));
			++Count;
		}
		EXPECT_EQ(Count, 20);
	}

	TEST(Map, FindCheckedOnAMissingKeyIsABug)
	{
		GTEST_FLAG_SET(death_test_style, "threadsafe");
		TMap<int32, int32> Map;
		// FindChecked has no value to return for a missing key and ends the process, in contrast
		// to the null from Find.
		EXPECT_DEATH((void)Map.FindChecked(3), "Key is not in the map");
	}
}
