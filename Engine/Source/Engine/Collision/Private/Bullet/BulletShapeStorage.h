// Holds the Bullet shape of one collision object (or of one query) inside the owner's own
// memory, so that building, rebuilding and sweeping with a shape never touches the heap.
#pragma once

#include "CollisionShape.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

class FBulletShapeStorage
{
public:
	FBulletShapeStorage() = default;
	~FBulletShapeStorage() { Reset(); }

	FBulletShapeStorage(const FBulletShapeStorage&) = delete;
	FBulletShapeStorage& operator=(const FBulletShapeStorage&) = delete;

	// Builds the Bullet counterpart of Shape, taken as already scaled, in place of the one held.
	// Negative sizes count as zero.
	btConvexShape* Build(const FCollisionShape& Shape);

	btConvexShape* Get() const { return Shape; }

	void Reset();

private:
	static constexpr size_t StorageSize = std::max({sizeof(btBoxShape), sizeof(btSphereShape), sizeof(btCapsuleShapeZ)});
	static constexpr size_t StorageAlignment = std::max({alignof(btBoxShape), alignof(btSphereShape), alignof(btCapsuleShapeZ)});

	alignas(StorageAlignment) unsigned char Storage[StorageSize];
	btConvexShape* Shape = nullptr;
};
