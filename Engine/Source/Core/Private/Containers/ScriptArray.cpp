// FScriptArray: growing and shrinking an array whose element type is known only by size.
#include "Containers/Array.h"

namespace
{
	// Leaves room for half as many elements again plus four: 10 required gives 10 + 5 + 4 = 19.
	// The sum is made in 64 bits so that the check sees the true value before it is narrowed.
	int32 GrowScriptCapacity(int32 Required)
	{
		// Same policy as TArray, so an array grows alike whichever side adds to it.
		const int64 Grown = static_cast<int64>(Required) + Required / 2 + 4;
		checkf(Grown <= 0x7fffffff, "Array of %d elements grew past its size limit", Required);
		return static_cast<int32>(Grown);
	}
}

// Realloc may move the block, so pointers into the array do not survive this call. Elements move
// as raw bytes; no constructor or destructor runs.
void FScriptArray::ResizeTo(int32 NewMax, int32 ElementSize, uint32 Alignment)
{
	Data = FMemory::Realloc(Data, static_cast<SIZE_T>(NewMax) * static_cast<SIZE_T>(ElementSize), Alignment);
	ArrayMax = NewMax;
}

// Returns the index of the first new element. The new bytes are uninitialised, and the caller must
// fill them.
int32 FScriptArray::Add(int32 Count, int32 ElementSize, uint32 Alignment)
{
	check(Count >= 0 && ElementSize > 0);
	const int32 Index = ArrayNum;
	if (ArrayNum + Count > ArrayMax)
	{
		ResizeTo(GrowScriptCapacity(ArrayNum + Count), ElementSize, Alignment);
	}
	ArrayNum += Count;
	return Index;
}

int32 FScriptArray::AddZeroed(int32 Count, int32 ElementSize, uint32 Alignment)
{
	const int32 Index = Add(Count, ElementSize, Alignment);
	if (Count > 0)
	{
		FMemory::Memzero(static_cast<uint8*>(Data) + static_cast<SIZE_T>(Index) * ElementSize, static_cast<SIZE_T>(Count) * ElementSize);
	}
	return Index;
}

// Opens a gap whose bytes are stale, for the caller to fill. Inserting 2 at index 1 of 4 elements
// moves elements 1 to 3 up to 3 to 5.
void FScriptArray::Insert(int32 Index, int32 Count, int32 ElementSize, uint32 Alignment)
{
	checkf(Index >= 0 && Index <= ArrayNum, "Array insert index out of bounds: %d into an array of size %d", Index, ArrayNum);
	const int32 OldNum = ArrayNum;
	Add(Count, ElementSize, Alignment);
	if (Count == 0 || Index == OldNum)
	{
		return;
	}
	// Read only after Add, which may have moved the block.
	uint8* Bytes = static_cast<uint8*>(Data);
	FMemory::Memmove(Bytes + static_cast<SIZE_T>(Index + Count) * ElementSize, Bytes + static_cast<SIZE_T>(Index) * ElementSize,
		static_cast<SIZE_T>(OldNum - Index) * ElementSize);
}

// Closes the gap but keeps the capacity. Elements are not destroyed here, so the caller must do
// that beforehand.
void FScriptArray::Remove(int32 Index, int32 Count, int32 ElementSize, uint32 Alignment)
{
	(void)Alignment;
	checkf(Count >= 0 && Index >= 0 && Index + Count <= ArrayNum,
		"Array remove out of bounds: %d elements at %d from an array of size %d", Count, Index, ArrayNum);
	const int32 TailCount = ArrayNum - Index - Count;
	ArrayNum -= Count;
	if (Count == 0 || TailCount == 0)
	{
		return;
	}
	uint8* Bytes = static_cast<uint8*>(Data);
	FMemory::Memmove(Bytes + static_cast<SIZE_T>(Index) * ElementSize, Bytes + static_cast<SIZE_T>(Index + Count) * ElementSize,
		static_cast<SIZE_T>(TailCount) * ElementSize);
}

// Slack is the exact capacity to end up with, so this can shrink or grow the block; when it
// already matches, the block is reused untouched.
void FScriptArray::Empty(int32 Slack, int32 ElementSize, uint32 Alignment)
{
	check(Slack >= 0);
	ArrayNum = 0;
	if (Slack != ArrayMax)
	{
		if (Slack == 0)
		{
			FMemory::Free(Data);
			Data = nullptr;
			ArrayMax = 0;
		}
		else
		{
			ResizeTo(Slack, ElementSize, Alignment);
		}
	}
}
