// FMemory: allocation, alignment, reallocation and the allocation counter.
#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
	bool IsAligned(const void* Ptr, uint32 Alignment)
	{
		// An alignment of 0 would divide by zero, so callers pass the resolved alignment and not
		// the raw test parameter.
		return reinterpret_cast<UPTRINT>(Ptr) % Alignment == 0;
	}

	class MemoryAlignmentTest : public ::testing::TestWithParam<uint32>
	{
	};

	TEST_P(MemoryAlignmentTest, BlocksKeepTheirAlignmentThroughRealloc)
	{
		const uint32 Alignment = GetParam();
		// Zero asks for the default alignment, so the address is checked against that constant
		// instead.
		const uint32 Expected = Alignment == 0 ? DEFAULT_ALIGNMENT : Alignment;
		uint8* Block = static_cast<uint8*>(FMemory::Malloc(24, Alignment));
		ASSERT_NE(Block, nullptr);
		EXPECT_TRUE(IsAligned(Block, Expected));
		for (int32 Index = 0; Index < 24; ++Index)
		{
			Block[Index] = static_cast<uint8>(Index);
		}
		// Growing from 24 to 4096 bytes may move the block, so the returned pointer replaces the
		// old one. The pattern written above shows whether the contents came along, and the new
		// address must keep the alignment.
		Block = static_cast<uint8*>(FMemory::Realloc(Block, 4096, Alignment));
		EXPECT_TRUE(IsAligned(Block, Expected));
		for (int32 Index = 0; Index < 24; ++Index)
		{
			EXPECT_EQ(Block[Index], Index);
		}
		Block = static_cast<uint8*>(FMemory::Realloc(Block, 8, Alignment));
		// Byte 7 is the last one that survives shrinking to 8 bytes.
		EXPECT_EQ(Block[7], 7);
		FMemory::Free(Block);

		uint8* Zeroed = static_cast<uint8*>(FMemory::MallocZeroed(100, Alignment));
		EXPECT_TRUE(IsAligned(Zeroed, Expected));
		for (int32 Index = 0; Index < 100; ++Index)
		{
			EXPECT_EQ(Zeroed[Index], 0);
		}
		FMemory::Free(Zeroed);
	}

	// Zero and powers of two are the accepted alignments; the last test of this group covers a
	// value that is neither.
	INSTANTIATE_TEST_SUITE_P(Table, MemoryAlignmentTest, ::testing::Values(0u, 1u, 8u, 16u, 32u, 64u, 4096u));

	TEST(Memory, CountsEveryAllocatingCall)
	{
		// Earlier code has already allocated, so only the difference from this starting count
		// means anything.
		const uint64 Start = FMemory::GetAllocationCount();
		void* A = FMemory::Malloc(10);
		void* B = FMemory::MallocZeroed(10);
		// Realloc counts as an allocating call, so together with Malloc and MallocZeroed the total
		// is Start + 3. No other FMemory allocation may be put between the two readings.
		A = FMemory::Realloc(A, 20);
		EXPECT_EQ(FMemory::GetAllocationCount(), Start + 3);
		FMemory::Free(A);
		FMemory::Free(B);
		FMemory::Free(nullptr);
		EXPECT_EQ(FMemory::GetAllocationCount(), Start + 3) << "freeing is not allocating";
	}

	TEST(Memory, ReallocEdgeCases)
	{
		void* FromNothing = FMemory::Realloc(nullptr, 16);
		ASSERT_NE(FromNothing, nullptr);
		// This call releases the block and returns null, so FromNothing must not be freed again
		// afterwards.
		EXPECT_EQ(FMemory::Realloc(FromNothing, 0), nullptr) << "a zero size frees";
		// A zero-byte request still returns a real block with its own address, and it has to be
		// freed like any other.
		void* Empty = FMemory::Malloc(0);
		void* OtherEmpty = FMemory::Malloc(0);
		EXPECT_NE(Empty, nullptr);
		EXPECT_NE(Empty, OtherEmpty) << "zero-byte blocks are still distinct";
		FMemory::Free(Empty);
		FMemory::Free(OtherEmpty);
	}

	TEST(Memory, RawHelpers)
	{
		uint8 Bytes[8];
		FMemory::Memset(Bytes, 0xAB, sizeof(Bytes));
		EXPECT_EQ(Bytes[7], 0xAB);
		// Leaves four zero bytes followed by four of 0xAB, so bytes 3 and 4 sit on either side of
		// the boundary.
		FMemory::Memzero(Bytes, 4);
		EXPECT_EQ(Bytes[3], 0);
		EXPECT_EQ(Bytes[4], 0xAB);
		uint8 Copy[8];
		FMemory::Memcpy(Copy, Bytes, sizeof(Bytes));
		EXPECT_EQ(FMemory::Memcmp(Copy, Bytes, sizeof(Bytes)), 0);
		// Source bytes 0 to 3 overlap destination bytes 1 to 4, which Memmove allows and Memcpy
		// does not. The zeros now reach byte 4, and byte 5 must keep its 0xAB.
		FMemory::Memmove(Bytes + 1, Bytes, 4);
		EXPECT_EQ(Bytes[1], 0);
		EXPECT_EQ(Bytes[5], 0xAB);
	}

	TEST(Memory, NonPowerOfTwoAlignmentIsABug)
	{
		GTEST_FLAG_SET(death_test_style, "threadsafe");
		EXPECT_DEATH(FMemory::Malloc(8, 24), "Alignment 24 is not a power of two");
	}
}
