// Replaces malloc and its relatives for the whole benchmark program with counting wrappers
// around glibc's own allocator.
#include "AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)

namespace AllocationCounter
{
	bool IsAvailable() { return false; }
	uint64_t GetCount() { return 0; }
}

#else

// These are the names under which glibc exports its allocator. The wrappers below go through them,
// because a call to malloc from inside malloc would come straight back here without end.
extern "C"
{
	void* __libc_malloc(size_t Size);
	void* __libc_calloc(size_t Count, size_t Size);
	void* __libc_realloc(void* Pointer, size_t Size);
	void* __libc_memalign(size_t Alignment, size_t Size);
	void __libc_free(void* Pointer);
}

namespace
{
	// Constant-initialised, so it already counts for allocations made while other static objects
	// are being constructed.
	std::atomic<uint64_t> GAllocations{0};

	void Count()
	{
		// Relaxed order is enough: the total alone matters, and no other data is published through
		// it.
		GAllocations.fetch_add(1, std::memory_order_relaxed);
	}
}

namespace AllocationCounter
{
	bool IsAvailable() { return true; }
	uint64_t GetCount() { return GAllocations.load(std::memory_order_relaxed); }
}

extern "C"
{
	void* malloc(size_t Size)
	{
		Count();
		return __libc_malloc(Size);
	}

	void* calloc(size_t NumElements, size_t Size)
	{
		Count();
		return __libc_calloc(NumElements, Size);
	}

	void* realloc(void* Pointer, size_t Size)
	{
		// One call counts once, whether the block grows in place or moves.
		Count();
		return __libc_realloc(Pointer, Size);
	}

	void free(void* Pointer)
	{
		// Frees are not counted, so the total does not drop when memory is released.
		__libc_free(Pointer);
	}

	void* memalign(size_t Alignment, size_t Size)
	{
		Count();
		return __libc_memalign(Alignment, Size);
	}

	void* aligned_alloc(size_t Alignment, size_t Size)
	{
		Count();
		return __libc_memalign(Alignment, Size);
	}

	int posix_memalign(void** OutPointer, size_t Alignment, size_t Size)
	{
		Count();
		void* Pointer = __libc_memalign(Alignment, Size);
		if (Pointer == nullptr)
		{
			return ENOMEM;
		}
		*OutPointer = Pointer;
		return 0;
	}
}

#endif
