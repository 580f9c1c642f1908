// TArray: the engine's dynamic array, and FScriptArray, the type-erased view of it that
// reflection uses to grow and shrink an array property knowing only its element size.
//
// The layout is fixed, { Data, ArrayNum, ArrayMax }, and shared by both. Storage comes from
// FMemory. TArray constructs, moves and destroys its elements properly; FScriptArray moves
// them as bytes, so arrays reached through reflection must hold bitwise-relocatable elements
// (numbers, names, vectors, object pointers, nested arrays; not FString, whose std::string
// may point into itself).
//
// Removing elements never gives memory back on its own: steady-state frames must not
// allocate, and an array that shrank is likely to grow again. Empty() and Shrink() release.
#pragma once

#include "CoreTypes.h"
#include "HAL/UnrealMemory.h"
#include "Misc/AssertionMacros.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

// may_alias: reflection reaches typed arrays through this view, and the compiler must not
// assume the two types' accesses are independent.
class __attribute__((__may_alias__)) FScriptArray
{
public:
	constexpr FScriptArray() = default;
	// Only the block: an FScriptArray of its own does not know how to destroy its elements.
	~FScriptArray() { FMemory::Free(Data); }
	FScriptArray(const FScriptArray&) = delete;
	FScriptArray& operator=(const FScriptArray&) = delete;

	int32 Num() const { return ArrayNum; }
	int32 Max() const { return ArrayMax; }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < ArrayNum; }
	void* GetData() { return Data; }
	const void* GetData() const { return Data; }

	// Appends Count uninitialised elements and returns the index of the first; the caller
	// constructs them.
	int32 Add(int32 Count, int32 ElementSize, uint32 Alignment);
	// As Add, with the new elements' bytes zeroed.
	int32 AddZeroed(int32 Count, int32 ElementSize, uint32 Alignment);
	// Opens a gap of Count uninitialised elements at Index.
	void Insert(int32 Index, int32 Count, int32 ElementSize, uint32 Alignment);
	// Closes the gap of Count elements at Index; the caller has destroyed them.
	void Remove(int32 Index, int32 Count, int32 ElementSize, uint32 Alignment);
	// Forgets every element (the caller has destroyed them) and keeps room for Slack.
	void Empty(int32 Slack, int32 ElementSize, uint32 Alignment);

private:
	void ResizeTo(int32 NewMax, int32 ElementSize, uint32 Alignment);

	void* Data = nullptr;
	int32 ArrayNum = 0;
	int32 ArrayMax = 0;
};

template <typename T>
class TArray
{
	static constexpr bool bTrivial = std::is_trivially_copyable_v<T>;

public:
	using ElementType = T;

	constexpr TArray() = default;
	TArray(std::initializer_list<T> Init) { Append(Init.begin(), static_cast<int32>(Init.size())); }
	TArray(const T* Ptr, int32 Count) { Append(Ptr, Count); }
	TArray(const TArray& Other) { Append(Other.Data, Other.ArrayNum); }
	TArray(TArray&& Other) noexcept : Data(Other.Data), ArrayNum(Other.ArrayNum), ArrayMax(Other.ArrayMax)
	{
		Other.Data = nullptr;
		Other.ArrayNum = 0;
		Other.ArrayMax = 0;
	}
	~TArray()
	{
		DestroyRange(0, ArrayNum);
		FMemory::Free(Data);
	}

	TArray& operator=(const TArray& Other)
	{
		if (this != &Other)
		{
			Reset(Other.ArrayNum);
			Append(Other.Data, Other.ArrayNum);
		}
		return *this;
	}
	TArray& operator=(TArray&& Other) noexcept
	{
		if (this != &Other)
		{
			DestroyRange(0, ArrayNum);
			FMemory::Free(Data);
			Data = Other.Data;
			ArrayNum = Other.ArrayNum;
			ArrayMax = Other.ArrayMax;
			Other.Data = nullptr;
			Other.ArrayNum = 0;
			Other.ArrayMax = 0;
		}
		return *this;
	}
	TArray& operator=(std::initializer_list<T> Init)
	{
		Reset(static_cast<int32>(Init.size()));
		Append(Init.begin(), static_cast<int32>(Init.size()));
		return *this;
	}

	int32 Num() const { return ArrayNum; }
	int32 Max() const { return ArrayMax; }
	bool IsEmpty() const { return ArrayNum == 0; }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < ArrayNum; }
	T* GetData() { return Data; }
	const T* GetData() const { return Data; }
	static constexpr SIZE_T GetTypeSize() { return sizeof(T); }

	T& operator[](int32 Index)
	{
		RangeCheck(Index);
		return Data[Index];
	}
	const T& operator[](int32 Index) const
	{
		RangeCheck(Index);
		return Data[Index];
	}

	T& Last(int32 IndexFromTheEnd = 0) { return (*this)[ArrayNum - IndexFromTheEnd - 1]; }
	const T& Last(int32 IndexFromTheEnd = 0) const { return (*this)[ArrayNum - IndexFromTheEnd - 1]; }
	T& Top() { return Last(); }
	const T& Top() const { return Last(); }

	// Each returns the index of the new element.
	int32 Add(const T& Item) { return Emplace(Item); }
	int32 Add(T&& Item) { return Emplace(std::move(Item)); }
	int32 Push(const T& Item) { return Emplace(Item); }
	int32 Push(T&& Item) { return Emplace(std::move(Item)); }
	template <typename... ArgsType>
	int32 Emplace(ArgsType&&... Args)
	{
		const int32 Index = ArrayNum;
		if (ArrayNum == ArrayMax)
		{
			// Build the new element in the new block before the old one goes, since Args may
			// refer to an element of this array.
			const int32 NewMax = GrowCapacity(ArrayNum + 1);
			T* NewData = AllocateBlock(NewMax);
			::new (static_cast<void*>(NewData + Index)) T(std::forward<ArgsType>(Args)...);
			RelocateInto(NewData, NewMax);
		}
		else
		{
			::new (static_cast<void*>(Data + Index)) T(std::forward<ArgsType>(Args)...);
		}
		++ArrayNum;
		return Index;
	}
	template <typename... ArgsType>
	T& Emplace_GetRef(ArgsType&&... Args)
	{
		// Data is read only after Emplace, which may move the block.
		const int32 Index = Emplace(std::forward<ArgsType>(Args)...);
		return Data[Index];
	}
	T& Add_GetRef(const T& Item)
	{
		const int32 Index = Emplace(Item);
		return Data[Index];
	}

	// Adds the item unless an equal one is present; returns the index of either.
	int32 AddUnique(const T& Item)
	{
		const int32 Existing = Find(Item);
		return Existing != INDEX_NONE ? Existing : Add(Item);
	}

	// Appends Count elements whose bytes are all zero; returns the first new index.
	int32 AddZeroed(int32 Count = 1)
	{
		static_assert(bTrivial, "AddZeroed makes elements from zero bytes, which only suits plain data");
		const int32 Index = AddUninitializedSpace(Count);
		if (Count > 0)
		{
			FMemory::Memzero(Data + Index, sizeof(T) * static_cast<SIZE_T>(Count));
		}
		return Index;
	}

	// Appends Count value-initialised elements; returns the first new index.
	int32 AddDefaulted(int32 Count = 1)
	{
		const int32 Index = AddUninitializedSpace(Count);
		for (int32 I = Index; I < Index + Count; ++I)
		{
			::new (static_cast<void*>(Data + I)) T();
		}
		return Index;
	}

	void Append(const T* Ptr, int32 Count)
	{
		check(Count >= 0);
		if (Count == 0)
		{
			return;
		}
		check(Ptr != nullptr);
		// Ptr may point into this array: copy from the old block before releasing it.
		const int32 Index = ArrayNum;
		if (ArrayNum + Count > ArrayMax)
		{
			const int32 NewMax = GrowCapacity(ArrayNum + Count);
			T* NewData = AllocateBlock(NewMax);
			std::uninitialized_copy(Ptr, Ptr + Count, NewData + Index);
			RelocateInto(NewData, NewMax);
		}
		else
		{
			std::uninitialized_copy(Ptr, Ptr + Count, Data + Index);
		}
		ArrayNum += Count;
	}
	void Append(const TArray& Other) { Append(Other.Data, Other.ArrayNum); }
	TArray& operator+=(const TArray& Other)
	{
		Append(Other);
		return *this;
	}

	// Inserts the item before Index (0..Num); returns Index.
	int32 Insert(const T& Item, int32 Index) { return EmplaceAt(Index, Item); }
	int32 Insert(T&& Item, int32 Index) { return EmplaceAt(Index, std::move(Item)); }
	template <typename... ArgsType>
	int32 EmplaceAt(int32 Index, ArgsType&&... Args)
	{
		checkf(Index >= 0 && Index <= ArrayNum, "Array insert index out of bounds: %d into an array of size %d", Index, ArrayNum);
		// Args may refer to an element that is about to move.
		T Item(std::forward<ArgsType>(Args)...);
		Emplace(std::move(Item));
		std::rotate(Data + Index, Data + ArrayNum - 1, Data + ArrayNum);
		return Index;
	}

	// Removes Count elements from Index, keeping the order of the rest.
	void RemoveAt(int32 Index, int32 Count = 1)
	{
		CheckRemoveRange(Index, Count);
		std::move(Data + Index + Count, Data + ArrayNum, Data + Index);
		DestroyRange(ArrayNum - Count, ArrayNum);
		ArrayNum -= Count;
	}

	// Removes Count elements from Index by moving the last elements into the gap; faster, but
	// the order changes.
	void RemoveAtSwap(int32 Index, int32 Count = 1)
	{
		CheckRemoveRange(Index, Count);
		const int32 TailStart = std::max(Index + Count, ArrayNum - Count);
		std::move(Data + TailStart, Data + ArrayNum, Data + Index);
		DestroyRange(ArrayNum - Count, ArrayNum);
		ArrayNum -= Count;
	}

	// Removes every element equal to Item; returns how many went.
	int32 Remove(const T& Item)
	{
		// Item may be an element of this array, so compare against a copy.
		const T Key(Item);
		return RemoveAll([&Key](const T& Element) { return Element == Key; });
	}

	// Removes the first element equal to Item; returns 1 if one went, else 0.
	int32 RemoveSingle(const T& Item)
	{
		const int32 Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAt(Index);
		return 1;
	}

	// Removes every element the predicate accepts, keeping the order; returns how many went.
	template <typename Predicate>
	int32 RemoveAll(Predicate Pred)
	{
		T* NewEnd = std::remove_if(Data, Data + ArrayNum, Pred);
		const int32 NewNum = static_cast<int32>(NewEnd - Data);
		const int32 Removed = ArrayNum - NewNum;
		DestroyRange(NewNum, ArrayNum);
		ArrayNum = NewNum;
		return Removed;
	}

	T Pop()
	{
		RangeCheck(ArrayNum - 1);
		T Result(std::move(Data[ArrayNum - 1]));
		RemoveAt(ArrayNum - 1);
		return Result;
	}

	// Destroys every element and leaves room for exactly Slack (0 releases the memory).
	void Empty(int32 Slack = 0)
	{
		check(Slack >= 0);
		DestroyRange(0, ArrayNum);
		ArrayNum = 0;
		if (Slack != ArrayMax)
		{
			FMemory::Free(Data);
			Data = Slack > 0 ? AllocateBlock(Slack) : nullptr;
			ArrayMax = Slack;
		}
	}

	// Destroys every element but keeps the memory (growing it to NewSize when needed).
	void Reset(int32 NewSize = 0)
	{
		DestroyRange(0, ArrayNum);
		ArrayNum = 0;
		Reserve(NewSize);
	}

	void Reserve(int32 Number)
	{
		if (Number > ArrayMax)
		{
			RelocateInto(AllocateBlock(Number), Number);
		}
	}

	// Gives back the room beyond Num.
	void Shrink()
	{
		if (ArrayMax != ArrayNum)
		{
			if (ArrayNum == 0)
			{
				FMemory::Free(Data);
				Data = nullptr;
				ArrayMax = 0;
			}
			else
			{
				RelocateInto(AllocateBlock(ArrayNum), ArrayNum);
			}
		}
	}

	// Grows with value-initialised elements or shrinks by destroying from the end.
	void SetNum(int32 NewNum)
	{
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			AddDefaulted(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			RemoveAt(NewNum, ArrayNum - NewNum);
		}
	}
	void SetNumZeroed(int32 NewNum)
	{
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			AddZeroed(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			RemoveAt(NewNum, ArrayNum - NewNum);
		}
	}

	template <typename KeyType>
	int32 IndexOfByKey(const KeyType& Key) const
	{
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (Data[Index] == Key)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
	template <typename Predicate>
	int32 IndexOfByPredicate(Predicate Pred) const
	{
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (Pred(Data[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
	int32 Find(const T& Item) const { return IndexOfByKey(Item); }
	bool Find(const T& Item, int32& OutIndex) const
	{
		OutIndex = Find(Item);
		return OutIndex != INDEX_NONE;
	}
	int32 FindLast(const T& Item) const
	{
		for (int32 Index = ArrayNum - 1; Index >= 0; --Index)
		{
			if (Data[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
	template <typename KeyType>
	T* FindByKey(const KeyType& Key)
	{
		const int32 Index = IndexOfByKey(Key);
		return Index != INDEX_NONE ? Data + Index : nullptr;
	}
	template <typename Predicate>
	T* FindByPredicate(Predicate Pred)
	{
		const int32 Index = IndexOfByPredicate(Pred);
		return Index != INDEX_NONE ? Data + Index : nullptr;
	}
	template <typename Predicate>
	const T* FindByPredicate(Predicate Pred) const
	{
		const int32 Index = IndexOfByPredicate(Pred);
		return Index != INDEX_NONE ? Data + Index : nullptr;
	}
	template <typename KeyType>
	bool Contains(const KeyType& Key) const { return IndexOfByKey(Key) != INDEX_NONE; }
	template <typename Predicate>
	bool ContainsByPredicate(Predicate Pred) const { return IndexOfByPredicate(Pred) != INDEX_NONE; }

	// Sorts with operator< on the elements themselves (pointers sort by address).
	void Sort() { std::sort(Data, Data + ArrayNum); }
	template <typename Predicate>
	void Sort(Predicate Pred) { std::sort(Data, Data + ArrayNum, Pred); }
	void StableSort() { std::stable_sort(Data, Data + ArrayNum); }
	template <typename Predicate>
	void StableSort(Predicate Pred) { std::stable_sort(Data, Data + ArrayNum, Pred); }

	bool operator==(const TArray& Other) const
	{
		return ArrayNum == Other.ArrayNum && std::equal(Data, Data + ArrayNum, Other.Data);
	}
	bool operator!=(const TArray& Other) const { return !(*this == Other); }

	T* begin() { return Data; }
	T* end() { return Data + ArrayNum; }
	const T* begin() const { return Data; }
	const T* end() const { return Data + ArrayNum; }

private:
	friend struct FArrayLayoutCheck;

	void RangeCheck(int32 Index) const
	{
		checkf(Index >= 0 && Index < ArrayNum, "Array index out of bounds: %d into an array of size %d", Index, ArrayNum);
	}
	void CheckRemoveRange(int32 Index, int32 Count) const
	{
		checkf(Count >= 0 && Index >= 0 && Index + Count <= ArrayNum,
			"Array remove out of bounds: %d elements at %d from an array of size %d", Count, Index, ArrayNum);
	}

	static int32 GrowCapacity(int32 Required)
	{
		// Half again plus a little, so small arrays do not reallocate on every add.
		const int64 Grown = static_cast<int64>(Required) + Required / 2 + 4;
		checkf(Grown <= 0x7fffffff, "Array of %d elements grew past its size limit", Required);
		return static_cast<int32>(Grown);
	}

	static T* AllocateBlock(int32 Count)
	{
		return static_cast<T*>(FMemory::Malloc(sizeof(T) * static_cast<SIZE_T>(Count), alignof(T)));
	}

	// Moves the elements into NewData, a block with room for NewMax, and frees the old block.
	void RelocateInto(T* NewData, int32 NewMax)
	{
		if constexpr (bTrivial)
		{
			if (ArrayNum > 0)
			{
				FMemory::Memcpy(static_cast<void*>(NewData), static_cast<const void*>(Data), sizeof(T) * static_cast<SIZE_T>(ArrayNum));
			}
		}
		else
		{
			for (int32 Index = 0; Index < ArrayNum; ++Index)
			{
				::new (static_cast<void*>(NewData + Index)) T(std::move(Data[Index]));
				Data[Index].~T();
			}
		}
		FMemory::Free(Data);
		Data = NewData;
		ArrayMax = NewMax;
	}

	int32 AddUninitializedSpace(int32 Count)
	{
		check(Count >= 0);
		const int32 Index = ArrayNum;
		if (ArrayNum + Count > ArrayMax)
		{
			const int32 NewMax = GrowCapacity(ArrayNum + Count);
			RelocateInto(AllocateBlock(NewMax), NewMax);
		}
		ArrayNum += Count;
		return Index;
	}

	void DestroyRange(int32 First, int32 End)
	{
		if constexpr (!std::is_trivially_destructible_v<T>)
		{
			for (int32 Index = First; Index < End; ++Index)
			{
				Data[Index].~T();
			}
		}
	}

	T* Data = nullptr;
	int32 ArrayNum = 0;
	int32 ArrayMax = 0;
};

// Reflection treats any TArray as an FScriptArray; keep the two layouts identical.
struct FArrayLayoutCheck
{
	static_assert(sizeof(TArray<uint8>) == sizeof(FScriptArray));
	static_assert(alignof(TArray<uint8>) == alignof(FScriptArray));
	static_assert(offsetof(TArray<uint8>, Data) == 0);
	static_assert(offsetof(TArray<uint8>, ArrayNum) == sizeof(void*));
	static_assert(offsetof(TArray<uint8>, ArrayMax) == sizeof(void*) + sizeof(int32));
	static_assert(std::is_standard_layout_v<TArray<uint8>> && std::is_standard_layout_v<FScriptArray>);
};
