// Storage for the objects of one Bullet scene. Bullet keeps pointers to its collision objects,
// so they live in pages that never move; freed slots are reused, and each reuse bumps the
// slot's serial so old handles stop naming anything.
#pragma once

#include "BulletCollisionObject.h"
#include "CollisionQueryTypes.h"

#include <memory>
#include <vector>

class FBulletObjectPool
{
public:
	FBulletObjectPool() = default;
	~FBulletObjectPool();

	FBulletObjectPool(const FBulletObjectPool&) = delete;
	FBulletObjectPool& operator=(const FBulletObjectPool&) = delete;

	// Constructs a fresh object in a free slot; its Handle is set.
	FBulletCollisionObject& Allocate();

	// Destroys the object. The caller takes it out of Bullet's world first.
	void Free(FBulletCollisionObject& Object);

	// The live object the handle names, or nullptr for a stale or foreign handle.
	FBulletCollisionObject* Find(FCollisionObjectHandle Handle) const;

	int32 Num() const { return NumLive; }

	template <typename FunctionType>
	void ForEachLive(FunctionType&& Function)
	{
		for (uint32 Index = 0; Index < Slots.size(); ++Index)
		{
			if (Slots[Index].bLive)
			{
				Function(GetObject(Index));
			}
		}
	}

private:
	static constexpr uint32 PageSize = 256;

	struct alignas(FBulletCollisionObject) FPage
	{
		unsigned char Storage[PageSize][sizeof(FBulletCollisionObject)];
	};

	struct FSlot
	{
		uint32 Serial = 0;
		uint32 NextFree = 0;
		bool bLive = false;
	};

	FBulletCollisionObject& GetObject(uint32 Index) const;

	static constexpr uint32 NoFreeSlot = ~0u;

	std::vector<std::unique_ptr<FPage>> Pages;
	std::vector<FSlot> Slots;
	uint32 FirstFree = NoFreeSlot;
	int32 NumLive = 0;
};
