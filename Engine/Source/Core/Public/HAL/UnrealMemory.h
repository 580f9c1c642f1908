// FMemory: the engine's allocator and raw memory helpers. Everything the engine allocates goes
// through here, and so does the game executable's global operator new (see
// IMPLEMENT_PRIMARY_GAME_MODULE), which is what lets benchmarks count allocations.
//
// Holds no state that needs construction, so it is safe during static initialisation and from
// inside operator new.
#pragma once

#include "CoreTypes.h"

#include <cstring>

struct FMemory
{
	// Alignment 0 means DEFAULT_ALIGNMENT. Running out of memory stops the program.
	static void* Malloc(SIZE_T Count, uint32 Alignment = 0);
	static void* MallocZeroed(SIZE_T Count, uint32 Alignment = 0);
	// Realloc(nullptr, N) allocates; Realloc(P, 0) frees and returns nullptr. The alignment
	// must be the one the block was allocated with.
	static void* Realloc(void* Original, SIZE_T Count, uint32 Alignment = 0);
	static void Free(void* Original);

	static void* Memcpy(void* Dest, const void* Src, SIZE_T Count) { return std::memcpy(Dest, Src, Count); }
	static void* Memmove(void* Dest, const void* Src, SIZE_T Count) { return std::memmove(Dest, Src, Count); }
	static void* Memset(void* Dest, uint8 Char, SIZE_T Count) { return std::memset(Dest, Char, Count); }
	static void* Memzero(void* Dest, SIZE_T Count) { return std::memset(Dest, 0, Count); }
	static int32 Memcmp(const void* A, const void* B, SIZE_T Count) { return std::memcmp(A, B, Count); }

	// Number of Malloc, MallocZeroed and Realloc calls since the program started.
	static uint64 GetAllocationCount();
};
