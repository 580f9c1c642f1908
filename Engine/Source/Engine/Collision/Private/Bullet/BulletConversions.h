// Moving vectors, rotations and transforms between the engine's math types and Bullet's.
#pragma once

#include "CoreMinimal.h"

#include <btBulletCollisionCommon.h>

inline btVector3 ToBullet(const FVector& Vector)
{
	return btVector3(Vector.X, Vector.Y, Vector.Z);
}

inline FVector FromBullet(const btVector3& Vector)
{
	return FVector(Vector.x(), Vector.y(), Vector.z());
}

// A quaternion too short to carry a rotation would fill Bullet's basis with NaNs, which then
// poison its tree; such a rotation counts as none.
inline btQuaternion ToBullet(const FQuat& Rotation)
{
	const float SizeSquared = Rotation.X * Rotation.X + Rotation.Y * Rotation.Y + Rotation.Z * Rotation.Z + Rotation.W * Rotation.W;
	if (!(SizeSquared > 1.e-8f))
	{
		return btQuaternion::getIdentity();
	}
	return btQuaternion(Rotation.X, Rotation.Y, Rotation.Z, Rotation.W);
}

inline btTransform ToBullet(const FQuat& Rotation, const FVector& Location)
{
	return btTransform(ToBullet(Rotation), ToBullet(Location));
}
