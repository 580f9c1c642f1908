// Counts heap allocations made by the benchmark program, so a benchmark can report how many
// allocations an operation makes in steady state. Counting replaces the C allocator's entry
// points, which sanitizer builds own; there it is off and IsAvailable says so.
#pragma once

#include <cstdint>

namespace AllocationCounter
{
	bool IsAvailable();

	// Allocations (malloc, calloc, realloc, aligned and C++ allocations alike) since start-up.
	uint64_t GetCount();
}
