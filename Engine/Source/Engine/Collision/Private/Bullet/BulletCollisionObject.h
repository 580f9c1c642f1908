// One object of the Bullet scene: Bullet's collision object with the engine's settings beside
// it, so a query callback gets from a broadphase candidate to its channel and responses with a
// single cast.
#pragma once

#include "BulletShapeStorage.h"
#include "CollisionQueryTypes.h"
#include "CollisionShape.h"
#include "CollisionTypes.h"

#include <btBulletCollisionCommon.h>

ATTRIBUTE_ALIGNED16(class) FBulletCollisionObject : public btCollisionObject
{
public:
	BT_DECLARE_ALIGNED_ALLOCATOR();

	// The unscaled shape and the scale last applied to it, kept so that a change of either can
	// rebuild the Bullet shape.
	FCollisionShape LocalShape;
	FVector Scale3D = FVector(1.f, 1.f, 1.f);
	FBulletShapeStorage ShapeStorage;

	FCollisionResponseContainer Responses;
	ECollisionChannel ObjectType = ECC_WorldStatic;
	ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::NoCollision;
	bool bGenerateOverlapEvents = false;

	// Only objects that queries can see are in Bullet's world: the others cost nothing to move.
	bool bInWorld = false;

	void* UserData = nullptr;
	FCollisionObjectHandle Handle;

	bool IsQueryEnabled() const { return CollisionEnabledHasQuery(CollisionEnabled); }

	const btConvexShape& GetConvexShape() const { return *ShapeStorage.Get(); }

	// Every object in the scene's Bullet world is one of these.
	static const FBulletCollisionObject& FromProxy(const btBroadphaseProxy* Proxy)
	{
		return *static_cast<const FBulletCollisionObject*>(static_cast<const btCollisionObject*>(Proxy->m_clientObject));
	}
};
