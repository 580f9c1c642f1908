// TArray semantics, including element lifetimes, and FScriptArray's view of the same memory.
#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace
{
	// Counts live instances so tests catch leaked and doubly destroyed elements. Holds a
	// std::string so that moving it as raw bytes would also show up (under the sanitizers).
	struct FTracked
	{
		// Each constructor, the move constructor included, adds one and the destructor takes one
		// away. Assignments leave it alone because they neither create nor end an object, so a
		// moved-from element still counts until it is destroyed.
		static inline int32 Live = 0;
		static inline int32 Constructions = 0;

		std::string Value;

		FTracked() : Value("default") { ++Live; ++Constructions; }
		FTracked(const char* InValue) : Value(InValue) { ++Live; ++Constructions; }
		FTracked(const FTracked& Other) : Value(Other.Value) { ++Live; ++Constructions; }
		FTracked(FTracked&& Other) noexcept : Value(std::move(Other.Value)) { ++Live; ++Constructions; }
		FTracked& operator=(const FTracked&) = default;
		FTracked& operator=(FTracked&&) noexcept = default;
		~FTracked() { --Live; }
		bool operator==(const FTracked& Other) const { return Value == Other.Value; }
		bool operator<(const FTracked& Other) const { return Value < Other.Value; }
	};

	class TrackedArrayTest : public ::testing::Test
	{
	protected:
		// Starts from zero so that a test that left elements behind does not also fail the next
		// one.
		void SetUp() override { FTracked::Live = 0; }
		void TearDown() override { EXPECT_EQ(FTracked::Live, 0) << "elements leaked or destroyed twice"; }
	};

	template <typename T>
	std::string Join(const TArray<T>& Array)
	{
		std::string Result;
		for (const T& Element : Array)
		{
			if (!Result.empty())
			{
				Result += ",";
			}
			// The branch must be chosen at compile time, since std::to_string has no overload for
			// FTracked and a plain if would not compile.
			if constexpr (std::is_same_v<T, FTracked>)
			{
				Result += Element.Value;
			}
			else
			{
				Result += std::to_string(Element);
			}
		}
		return Result;
	}

	TEST(Array, AddFindAndRemove)
	{
		TArray<int32> Array;
		EXPECT_TRUE(Array.IsEmpty());
		EXPECT_EQ(Array.Add(5), 0);
		EXPECT_EQ(Array.Add(7), 1);
		EXPECT_EQ(Array.Emplace(5), 2);
		// AddUnique gives the index of the equal element when there is one (7 is at 1) and
		// otherwise appends (9 goes to 3).
		EXPECT_EQ(Array.AddUnique(7), 1);
		EXPECT_EQ(Array.AddUnique(9), 3);
		EXPECT_EQ(Join(Array), "5,7,5,9");
		EXPECT_EQ(Array.Num(), 4);
		EXPECT_GE(Array.Max(), 4);
		EXPECT_TRUE(Array.IsValidIndex(3));
		EXPECT_FALSE(Array.IsValidIndex(4));
		EXPECT_FALSE(Array.IsValidIndex(-1));

		EXPECT_EQ(Array.Find(5), 0);
		EXPECT_EQ(Array.FindLast(5), 2);
		EXPECT_EQ(Array.Find(42), INDEX_NONE);
		// Starts at a value no search returns, so the check below proves that Find wrote to it.
		int32 Index = -5;
		EXPECT_TRUE(Array.Find(9, Index));
		EXPECT_EQ(Index, 3);
		EXPECT_TRUE(Array.Contains(7));
		EXPECT_EQ(Array.IndexOfByKey(9), 3);
		EXPECT_EQ(Array.IndexOfByPredicate([](int32 V) { return V > 6; }), 1);
		ASSERT_NE(Array.FindByPredicate([](int32 V) { return V == 9; }), nullptr);
		EXPECT_EQ(Array.FindByPredicate([](int32 V) { return V == 100; }), nullptr);
		EXPECT_TRUE(Array.ContainsByPredicate([](int32 V) { return V % 2 == 1; }));
		EXPECT_EQ(Array.Last(), 9);
		// The argument counts back from the end: in 5,7,5,9 it selects the second 5.
		EXPECT_EQ(Array.Last(1), 5);
		EXPECT_EQ(Array.Top(), 9);

		// Remove takes out every equal element and returns how many there were, while RemoveSingle
		// stops after the first.
		EXPECT_EQ(Array.Remove(5), 2);
		EXPECT_EQ(Join(Array), "7,9");
		EXPECT_EQ(Array.Remove(5), 0);
		EXPECT_EQ(Array.RemoveSingle(9), 1);
		EXPECT_EQ(Array.RemoveSingle(9), 0);
		EXPECT_EQ(Join(Array), "7");
		EXPECT_EQ(Array.Pop(), 7);
		EXPECT_TRUE(Array.IsEmpty());
	}

	TEST(Array, InsertAndRemoveKeepOrderAndSwapDoesNot)
	{
		TArray<int32> Array{ 0, 1, 2, 3, 4, 5 };
		EXPECT_EQ(Array.Insert(9, 2), 2);
		EXPECT_EQ(Join(Array), "0,1,9,2,3,4,5");
		// An index equal to Num() is allowed and appends.
		Array.Insert(8, Array.Num());
		Array.Insert(7, 0);
		EXPECT_EQ(Join(Array), "7,0,1,9,2,3,4,5,8");
		Array.RemoveAt(1, 3);
		EXPECT_EQ(Join(Array), "7,2,3,4,5,8");
		// The last element fills the hole, so 8 moves to the front and the order is lost.
		Array.RemoveAtSwap(0);
		EXPECT_EQ(Join(Array), "8,2,3,4,5");
		// Removes 2 and 3 from 8,2,3,4,5 and fills the gap with 4 and 5 from the end. The same
		// call below removes the tail itself, so there is nothing left to move.
		Array.RemoveAtSwap(1, 2);
		EXPECT_EQ(Join(Array), "8,4,5");
		Array.RemoveAtSwap(1, 2);
		EXPECT_EQ(Join(Array), "8");
		EXPECT_EQ(Array.RemoveAll([](int32 V) { return V == 8; }), 1);
		EXPECT_TRUE(Array.IsEmpty());
	}

	TEST(Array, AddingAnElementOfTheSameArraySurvivesGrowth)
	{
		TArray<FString> Array;
		Array.Add(FString(TEXT("first")));
		for (int32 Index = 0; Index < 40; ++Index)
		{
			// The argument refers to memory inside the array. If growth released the old block
			// before the copy was made, the new element would be read from freed memory. Insert
			// adds a second hazard, because it also shifts the element it is given.
			Array.Add(Array[0]);
			Array.Insert(Array[Index], 0);
		}
		// One element at first plus two for each of 40 rounds.
		ASSERT_EQ(Array.Num(), 81);
		for (const FString& Element : Array)
		{
			EXPECT_STREQ(*Element, "first");
		}
		TArray<int32> Numbers{ 1, 2, 3 };
		while (Numbers.Num() < 50)
		{
			// Appends the array to itself, doubling it from 3 through 6, 12, 24 and 48 to 96. The
			// pattern 1,2,3 repeats, and 47 % 3 is 2, so index 47 holds 3.
			Numbers.Append(Numbers.GetData(), Numbers.Num());
		}
		EXPECT_EQ(Numbers[47], 3);
	}

	TEST(Array, SizingAndSlack)
	{
		TArray<int32> Array;
		Array.Reserve(10);
		EXPECT_EQ(Array.Max(), 10);
		EXPECT_EQ(Array.Num(), 0);
		// The adding calls return the index of the first new element: 0 here, then 3 for the two
		// that follow.
		EXPECT_EQ(Array.AddZeroed(3), 0);
		EXPECT_EQ(Join(Array), "0,0,0");
		EXPECT_EQ(Array.AddDefaulted(2), 3);
		EXPECT_EQ(Join(Array), "0,0,0,0,0");
		Array.SetNum(2);
		EXPECT_EQ(Array.Num(), 2);
		EXPECT_EQ(Array.Max(), 10) << "shrinking the count keeps the memory";
		Array.SetNumZeroed(4);
		EXPECT_EQ(Join(Array), "0,0,0,0");
		// Reset drops the elements but keeps room for 10, whereas Empty below sets the capacity to
		// the slack it is given, and to nothing by default.
		Array.Reset();
		EXPECT_EQ(Array.Num(), 0);
		EXPECT_EQ(Array.Max(), 10);
		Array.Add(1);
		Array.Shrink();
		EXPECT_EQ(Array.Max(), 1);
		Array.Empty(4);
		EXPECT_EQ(Array.Num(), 0);
		EXPECT_EQ(Array.Max(), 4);
		Array.Empty();
		EXPECT_EQ(Array.Max(), 0);
		EXPECT_EQ(Array.GetData(), nullptr);
	}

	TEST(Array, RemovingDoesNotAllocate)
	{
		TArray<int32> Array{ 1, 2, 3, 4, 5, 6, 7, 8 };
		// The count is compared at the end, so shrinking must not reallocate. The removals leave
		// 5,6,7 in some order, and the added 9 fits in the room for 8 that is already there.
		const uint64 Before = FMemory::GetAllocationCount();
		Array.RemoveAt(0, 3);
		Array.RemoveAtSwap(0);
		Array.Remove(8);
		Array.Add(9);
		Array.SetNum(1);
		EXPECT_EQ(FMemory::GetAllocationCount(), Before);
	}

	TEST(Array, SortingAndComparing)
	{
		TArray<int32> Array{ 5, 3, 9, 1 };
		Array.Sort();
		EXPECT_EQ(Join(Array), "1,3,5,9");
		Array.Sort([](int32 A, int32 B) { return A > B; });
		EXPECT_EQ(Join(Array), "9,5,3,1");

		// Order records the starting position, which reveals whether equal keys were swapped. Key
		// 1 was at positions 1 and 3 and key 2 at 0, 2 and 4, so a stable sort reads 13024.
		struct FKeyed
		{
			int32 Key;
			int32 Order;
		};
		TArray<FKeyed> Keyed{ { 2, 0 }, { 1, 1 }, { 2, 2 }, { 1, 3 }, { 2, 4 } };
		Keyed.StableSort([](const FKeyed& A, const FKeyed& B) { return A.Key < B.Key; });
		std::string Orders;
		for (const FKeyed& Element : Keyed)
		{
			Orders += std::to_string(Element.Order);
		}
		EXPECT_EQ(Orders, "13024");

		EXPECT_EQ((TArray<int32>{ 1, 2 }), (TArray<int32>{ 1, 2 }));
		EXPECT_NE((TArray<int32>{ 1, 2 }), (TArray<int32>{ 1, 2, 3 }));
		EXPECT_NE((TArray<int32>{ 1, 2 }), (TArray<int32>{ 2, 1 }));
	}

	TEST_F(TrackedArrayTest, ElementsAreConstructedAndDestroyedExactlyOnce)
	{
		{
			TArray<FTracked> Array;
			for (int32 Index = 0; Index < 100; ++Index)
			{
				Array.Emplace(std::to_string(Index).c_str());
			}
			EXPECT_EQ(FTracked::Live, 100);
			EXPECT_EQ(Array[57].Value, "57");

			Array.RemoveAt(10, 20);
			EXPECT_EQ(FTracked::Live, 80);
			// Elements 10 to 29 are gone, so the one that was at 30 now stands at 10.
			EXPECT_EQ(Array[10].Value, "30");
			Array.RemoveAtSwap(0, 5);
			EXPECT_EQ(FTracked::Live, 75);
			// The temporary dies at the end of this statement, so the count rises by one and not
			// two.
			Array.Insert(FTracked("inserted"), 3);
			EXPECT_EQ(Array[3].Value, "inserted");
			EXPECT_EQ(FTracked::Live, 76);
			EXPECT_EQ(Array.Remove(FTracked("inserted")), 1);
			EXPECT_EQ(FTracked::Live, 75);
			Array.AddDefaulted(5);
			EXPECT_EQ(Array.Last().Value, "default");
			EXPECT_EQ(FTracked::Live, 80);
			Array.SetNum(10);
			EXPECT_EQ(FTracked::Live, 10);
			// The array falls to 9 elements, but Popped is itself a live object, so the total
			// stays at 10.
			FTracked Popped = Array.Pop();
			EXPECT_EQ(FTracked::Live, 10);

			TArray<FTracked> Copy(Array);
			// The 9 copies join the 9 originals and Popped.
			EXPECT_EQ(FTracked::Live, 19);
			EXPECT_EQ(Copy, Array);
			// Moving an array hands over its memory without creating elements, so the count stays
			// at 19 and the source is left empty.
			TArray<FTracked> Moved(std::move(Copy));
			EXPECT_EQ(FTracked::Live, 19);
			EXPECT_TRUE(Copy.IsEmpty());
			Copy = Moved;
			EXPECT_EQ(FTracked::Live, 28);
			// Copy's own 9 elements are destroyed and it takes over those of Moved, which brings
			// 28 back to 19.
			Copy = std::move(Moved);
			EXPECT_EQ(FTracked::Live, 19);
			Copy = { FTracked("a"), FTracked("b") };
			EXPECT_EQ(Join(Copy), "a,b");
			Array.Reserve(500);
			// Nine in Array, two in Copy and Popped. Growing to 500 relocates the elements without
			// changing the number alive.
			EXPECT_EQ(FTracked::Live, 12);
			Array.Sort();
			Array.StableSort();
			Array.Reset();
			// What remains is the two elements of Copy and Popped.
			EXPECT_EQ(FTracked::Live, 3);
			Array.Add(FTracked("kept"));
			Array.Empty();
			EXPECT_EQ(FTracked::Live, 3);
		}
		// Checked after the inner scope closes, when the arrays and Popped have all been
		// destroyed.
		EXPECT_EQ(FTracked::Live, 0);
	}

	TEST(Array, OutOfRangeAccessIsABug)
	{
		// The threadsafe style runs the test binary again for each death check instead of
		// continuing from a bare fork.
		GTEST_FLAG_SET(death_test_style, "threadsafe");
		TArray<int32> Array{ 1, 2, 3 };
		EXPECT_DEATH((void)Array[3], "Array index out of bounds: 3 into an array of size 3");
		EXPECT_DEATH((void)Array[-1], "Array index out of bounds");
		// Index 2 is valid, but two elements from there would reach past the end of three.
		EXPECT_DEATH(Array.RemoveAt(2, 2), "Array remove out of bounds");
		EXPECT_DEATH(Array.Insert(4, 5), "Array insert index out of bounds");
		TArray<int32> Empty;
		EXPECT_DEATH((void)Empty.Pop(), "Array index out of bounds");
	}

	TEST(ScriptArray, SharesTheLayoutOfTArray)
	{
		static_assert(sizeof(FScriptArray) == sizeof(TArray<double>));
		static_assert(alignof(FScriptArray) == alignof(TArray<FVector>));

		TArray<FVector> Typed{ FVector(1, 2, 3) };
		// Both views work on the same object, so a change of count or memory through one is seen
		// at once through the other.
		FScriptArray& Script = reinterpret_cast<FScriptArray&>(Typed);
		EXPECT_EQ(Script.Num(), 1);
		EXPECT_EQ(Script.GetData(), Typed.GetData());

		// Grow through the type-erased view, construct in place, then read typed.
		const int32 First = Script.Add(2, sizeof(FVector), alignof(FVector));
		EXPECT_EQ(First, 1);
		// Fetched after Add, which may have moved the memory. The script side knows only size and
		// alignment, so the new slots are raw until they are constructed here.
		FVector* Data = static_cast<FVector*>(Script.GetData());
		new (&Data[1]) FVector(4, 5, 6);
		new (&Data[2]) FVector(7, 8, 9);
		ASSERT_EQ(Typed.Num(), 3);
		EXPECT_EQ(Typed[2], FVector(7, 8, 9));

		Script.Remove(0, 1, sizeof(FVector), alignof(FVector));
		ASSERT_EQ(Typed.Num(), 2);
		EXPECT_EQ(Typed[0], FVector(4, 5, 6));

		// Opens an unconstructed slot between the two elements, which must be filled before the
		// typed side reads it.
		Script.Insert(1, 1, sizeof(FVector), alignof(FVector));
		new (&static_cast<FVector*>(Script.GetData())[1]) FVector(0, 0, 1);
		EXPECT_EQ(Typed[1], FVector(0, 0, 1));
		EXPECT_EQ(Typed[2], FVector(7, 8, 9));

		const int32 Zeroed = Script.AddZeroed(1, sizeof(FVector), alignof(FVector));
		EXPECT_EQ(Typed[Zeroed], FVector::ZeroVector);

		// And the typed side keeps working on memory the script side allocated.
		Typed.Add(FVector(1, 1, 1));
		// Three after the insert, one zeroed and one added by the typed side.
		EXPECT_EQ(Script.Num(), 5);

		Script.Empty(0, sizeof(FVector), alignof(FVector));
		EXPECT_EQ(Typed.Num(), 0);
		EXPECT_EQ(Typed.Max(), 0);
		Script.Empty(8, sizeof(FVector), alignof(FVector));
		EXPECT_EQ(Typed.Max(), 8);
	}

	TEST(ScriptArray, OverAlignedElements)
	{
		struct alignas(64) FWide
		{
			float Values[16];
		};
		TArray<FWide> Typed;
		FScriptArray& Script = reinterpret_cast<FScriptArray&>(Typed);
		for (int32 Round = 0; Round < 10; ++Round)
		{
			// The alignment is passed on every call, and the address is checked after each one
			// because any growth may move the block.
			const int32 Index = Script.Add(3, sizeof(FWide), alignof(FWide));
			EXPECT_EQ(reinterpret_cast<UPTRINT>(Script.GetData()) % 64, 0u);
			for (int32 Element = Index; Element < Index + 3; ++Element)
			{
				// Only the first float is given and the rest become zero. Each element stores its
				// own index, so a misplaced one shows up when the array has grown.
				new (&static_cast<FWide*>(Script.GetData())[Element]) FWide{ { static_cast<float>(Element) } };
			}
		}
		ASSERT_EQ(Typed.Num(), 30);
		EXPECT_EQ(Typed[29].Values[0], 29.0f);
		// Adding from the typed side must keep the 64-byte alignment of memory that the script
		// side allocated.
		Typed.Add(FWide{ { 30.0f } });
		EXPECT_EQ(reinterpret_cast<UPTRINT>(Typed.GetData()) % 64, 0u);
		EXPECT_EQ(Typed[0].Values[0], 0.0f);
	}
}
