// Which objects a query takes part with: query-enabled objects, not excluded or ignored by the
// caller, whose mutual response with the query reaches the query's minimum (block for a sweep,
// overlap for an overlap test). Checked per broadphase candidate, before any exact test.
#pragma once

#include "BulletCollisionObject.h"
#include "CollisionQueryTypes.h"
#include "CollisionTypes.h"

struct FBulletQueryFilter
{
	ECollisionChannel QueryChannel = ECC_WorldStatic;
	const FCollisionResponseContainer* QueryResponses = nullptr;
	ECollisionResponse MinResponse = ECR_Block;
	FCollisionIgnoreFilter IgnoreFilter;
	const btCollisionObject* Excluded = nullptr;

	ECollisionResponse GetResponse(const FBulletCollisionObject& Object) const
	{
		return GetMutualResponse(QueryChannel, *QueryResponses, Object.ObjectType, Object.Responses);
	}

	bool Accepts(const FBulletCollisionObject& Object) const
	{
		return &Object != Excluded && Object.IsQueryEnabled() && GetResponse(Object) >= MinResponse &&
			!IgnoreFilter.ShouldIgnore(Object.Handle, Object.UserData);
	}
};
