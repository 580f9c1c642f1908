// FMemory over the C library heap. glibc's malloc already aligns to 16 bytes, so only larger
// alignments take the posix_memalign path; free() releases both kinds, so Free needs no header.
#include "HAL/UnrealMemory.h"

#include "Misc/AssertionMacros.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>

namespace
{
	std::atomic<uint64> GAllocationCount{ 0 };

	constexpr uint32 MallocAlignment = 16;
	static_assert(DEFAULT_ALIGNMENT <= MallocAlignment);

	[[noreturn]] void OutOfMemory(SIZE_T Count, uint32 Alignment)
	{
		// No allocation here: we are out of memory.
		std::fprintf(stderr, "Ran out of memory allocating %zu bytes with alignment %u\n", Count, Alignment);
		std::fflush(stderr);
		std::abort();
	}

	void* AllocateBlock(SIZE_T Count, uint32 Alignment)
	{
		// A zero-byte request still gets a unique block, as operator new must return one.
		const SIZE_T Size = Count ? Count : 1;
		void* Result = nullptr;
		if (Alignment <= MallocAlignment)
		{
			Result = std::malloc(Size);
		}
		else if (posix_memalign(&Result, Alignment, Size) != 0)
		{
			Result = nullptr;
		}
		if (!Result)
		{
			OutOfMemory(Count, Alignment);
		}
		return Result;
	}

	uint32 EffectiveAlignment(uint32 Alignment)
	{
		checkf((Alignment & (Alignment - 1)) == 0, "Alignment %u is not a power of two", Alignment);
		return Alignment == 0 ? DEFAULT_ALIGNMENT : Alignment;
	}
}

void* FMemory::Malloc(SIZE_T Count, uint32 Alignment)
{
	GAllocationCount.fetch_add(1, std::memory_order_relaxed);
	return AllocateBlock(Count, EffectiveAlignment(Alignment));
}

void* FMemory::MallocZeroed(SIZE_T Count, uint32 Alignment)
{
	GAllocationCount.fetch_add(1, std::memory_order_relaxed);
	void* Result = AllocateBlock(Count, EffectiveAlignment(Alignment));
	std::memset(Result, 0, Count);
	return Result;
}

void* FMemory::Realloc(void* Original, SIZE_T Count, uint32 Alignment)
{
	GAllocationCount.fetch_add(1, std::memory_order_relaxed);
	Alignment = EffectiveAlignment(Alignment);
	if (!Original)
	{
		return AllocateBlock(Count, Alignment);
	}
	if (Count == 0)
	{
		std::free(Original);
		return nullptr;
	}
	if (Alignment <= MallocAlignment)
	{
		void* Result = std::realloc(Original, Count);
		if (!Result)
		{
			OutOfMemory(Count, Alignment);
		}
		return Result;
	}
	// realloc would drop the over-alignment: move the block by hand.
	const SIZE_T OldSize = malloc_usable_size(Original);
	void* Result = AllocateBlock(Count, Alignment);
	std::memcpy(Result, Original, OldSize < Count ? OldSize : Count);
	std::free(Original);
	return Result;
}

void FMemory::Free(void* Original)
{
	std::free(Original);
}

uint64 FMemory::GetAllocationCount()
{
	return GAllocationCount.load(std::memory_order_relaxed);
}
