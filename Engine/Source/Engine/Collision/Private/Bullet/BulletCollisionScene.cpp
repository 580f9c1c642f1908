// The collision scene on Bullet. Only the query side of Bullet is used: a dynamic AABB tree as
// the broadphase and Bullet's exact convex sweeps and contact tests as the narrowphase. Nothing
// is simulated, so the tree keeps no pair cache and never collides with itself.
#include "BulletCollisionScene.h"

#include "BulletCollisionObject.h"
#include "BulletConversions.h"
#include "BulletObjectPool.h"
#include "BulletQueryCallbacks.h"
#include "BulletQueryFilter.h"
#include "BulletShapeStorage.h"
#include "CollisionLog.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace
{
	// Sweeps shorter than this are tests of where they start.
	constexpr btScalar MinSweepLength = 1.e-4f;

	// Hits closer together along a sweep than this count as simultaneous. It sits above the
	// float spacing at the far end of a large level, so two equally near objects tie there too.
	constexpr btScalar TieDistance = 0.01f;

	// A sweep that starts no deeper than this in an object and leaves it (or slides along it) is
	// not blocked by it. Bullet stops a sweep about a thousandth of a unit from the surface, on
	// either side, and the next sweep starts there.
	constexpr btScalar TouchTolerance = 0.01f;
}

class FBulletCollisionScene final : public ICollisionScene
{
public:
	FBulletCollisionScene()
		: Dispatcher(&Configuration)
		, Broadphase(&PairCache)
		, World(&Dispatcher, &Broadphase, &Configuration)
	{
		// Moving an object only refits the tree; the pairs are found by the queries themselves.
		Broadphase.m_deferedcollide = true;
	}

	~FBulletCollisionScene() override
	{
		Objects.ForEachLive([this](FBulletCollisionObject& Object) { LeaveWorld(Object); });
	}

	FCollisionObjectHandle AddObject(const FCollisionObjectDesc& Desc) override
	{
		FBulletCollisionObject& Object = Objects.Allocate();
		Object.LocalShape = Desc.Shape;
		Object.Scale3D = Desc.Transform.GetScale3D();
		Object.setCollisionShape(Object.ShapeStorage.Build(Object.LocalShape.GetScaled(Object.Scale3D)));
		Object.setWorldTransform(ToBullet(Desc.Transform.GetRotation(), Desc.Transform.GetLocation()));
		Object.UserData = Desc.UserData;
		ApplySettings(Object, Desc.Settings);
		return Object.Handle;
	}

	bool RemoveObject(FCollisionObjectHandle Handle) override
	{
		FBulletCollisionObject* Object = FindObject(Handle, TEXT("RemoveObject"));
		if (Object == nullptr)
		{
			return false;
		}
		LeaveWorld(*Object);
		Objects.Free(*Object);
		return true;
	}

	bool IsValidObject(FCollisionObjectHandle Handle) const override
	{
		return Objects.Find(Handle) != nullptr;
	}

	int32 GetNumObjects() const override
	{
		return Objects.Num();
	}

	bool SetObjectTransform(FCollisionObjectHandle Handle, const FTransform& Transform) override
	{
		FBulletCollisionObject* Object = FindObject(Handle, TEXT("SetObjectTransform"));
		if (Object == nullptr)
		{
			return false;
		}
		if (Transform.GetScale3D() != Object->Scale3D)
		{
			Object->Scale3D = Transform.GetScale3D();
			Object->setCollisionShape(Object->ShapeStorage.Build(Object->LocalShape.GetScaled(Object->Scale3D)));
		}
		Object->setWorldTransform(ToBullet(Transform.GetRotation(), Transform.GetLocation()));
		RefitInWorld(*Object);
		return true;
	}

	bool SetObjectShape(FCollisionObjectHandle Handle, const FCollisionShape& Shape) override
	{
		FBulletCollisionObject* Object = FindObject(Handle, TEXT("SetObjectShape"));
		if (Object == nullptr)
		{
			return false;
		}
		Object->LocalShape = Shape;
		Object->setCollisionShape(Object->ShapeStorage.Build(Object->LocalShape.GetScaled(Object->Scale3D)));
		RefitInWorld(*Object);
		return true;
	}

	bool SetObjectSettings(FCollisionObjectHandle Handle, const FCollisionObjectSettings& Settings) override
	{
		FBulletCollisionObject* Object = FindObject(Handle, TEXT("SetObjectSettings"));
		if (Object == nullptr)
		{
			return false;
		}
		ApplySettings(*Object, Settings);
		return true;
	}

	bool SweepSingle(FCollisionSweepHit& OutHit, const FVector& Start, const FVector& End, const FQuat& Rotation,
		const FCollisionShape& Shape, ECollisionChannel QueryChannel, const FCollisionResponseContainer& QueryResponses,
		FCollisionIgnoreFilter IgnoreFilter) const override
	{
		OutHit = FCollisionSweepHit();
		OutHit.Location = End;

		FBulletShapeStorage QueryShapeStorage;
		btConvexShape* QueryShape = QueryShapeStorage.Build(Shape);
		const btQuaternion QueryRotation = ToBullet(Rotation);
		const btTransform From(QueryRotation, ToBullet(Start));
		const btTransform To(QueryRotation, ToBullet(End));
		const btVector3 Delta = To.getOrigin() - From.getOrigin();

		FBulletQueryFilter Filter;
		Filter.QueryChannel = QueryChannel;
		Filter.QueryResponses = &QueryResponses;
		Filter.MinResponse = ECR_Block;
		Filter.IgnoreFilter = IgnoreFilter;

		// Bullet's sweep misses most of what it starts in, so that is looked for first.
		{
			btCollisionObject QueryObject;
			QueryObject.setCollisionShape(QueryShape);
			QueryObject.setWorldTransform(From);
			FBulletStartPenetrationCallback StartCallback(Filter, QueryObject, Delta, TouchTolerance);
			World.contactTest(&QueryObject, StartCallback);
			if (StartCallback.HitObject != nullptr)
			{
				OutHit.bBlockingHit = true;
				OutHit.bStartPenetrating = true;
				OutHit.Time = 0.f;
				OutHit.Location = Start;
				OutHit.ImpactPoint = FromBullet(StartCallback.HitPoint);
				OutHit.Normal = FromBullet(StartCallback.HitNormal);
				OutHit.ImpactNormal = OutHit.Normal;
				OutHit.PenetrationDepth = -StartCallback.Distance;
				OutHit.Object = StartCallback.HitObject->Handle;
				OutHit.UserData = StartCallback.HitObject->UserData;
				return true;
			}
		}

		const btScalar Length = Delta.length();
		if (!(Length > MinSweepLength))
		{
			return false;
		}

		FBulletSweepCallback SweepCallback(Filter, TieDistance / Length);
		// No allowed penetration: a sweep stops at the surface, not inside it.
		World.convexSweepTest(QueryShape, From, To, SweepCallback, 0.f);
		if (SweepCallback.HitObject == nullptr)
		{
			return false;
		}
		OutHit.bBlockingHit = true;
		OutHit.Time = SweepCallback.HitFraction;
		OutHit.Location = Start + (End - Start) * SweepCallback.HitFraction;
		OutHit.ImpactPoint = FromBullet(SweepCallback.HitPoint);
		OutHit.Normal = FromBullet(SweepCallback.HitNormal);
		OutHit.ImpactNormal = OutHit.Normal;
		OutHit.Object = SweepCallback.HitObject->Handle;
		OutHit.UserData = SweepCallback.HitObject->UserData;
		return true;
	}

	bool GetOverlappingObjects(FCollisionObjectHandle Handle, TArray<FCollisionOverlap>& OutOverlaps) const override
	{
		OutOverlaps.Reset();
		FBulletCollisionObject* Object = FindObject(Handle, TEXT("GetOverlappingObjects"));
		if (Object == nullptr || !Object->IsQueryEnabled())
		{
			return false;
		}
		FBulletQueryFilter Filter;
		Filter.QueryChannel = Object->ObjectType;
		Filter.QueryResponses = &Object->Responses;
		Filter.MinResponse = ECR_Overlap;
		Filter.Excluded = Object;
		CollectOverlaps(*Object, Filter, OutOverlaps);
		return OutOverlaps.Num() > 0;
	}

	bool OverlapMulti(TArray<FCollisionOverlap>& OutOverlaps, const FVector& Location, const FQuat& Rotation,
		const FCollisionShape& Shape, ECollisionChannel QueryChannel, const FCollisionResponseContainer& QueryResponses,
		FCollisionIgnoreFilter IgnoreFilter) const override
	{
		OutOverlaps.Reset();
		FBulletShapeStorage QueryShapeStorage;
		btCollisionObject QueryObject;
		QueryObject.setCollisionShape(QueryShapeStorage.Build(Shape));
		QueryObject.setWorldTransform(ToBullet(Rotation, Location));

		FBulletQueryFilter Filter;
		Filter.QueryChannel = QueryChannel;
		Filter.QueryResponses = &QueryResponses;
		Filter.MinResponse = ECR_Overlap;
		Filter.IgnoreFilter = IgnoreFilter;
		CollectOverlaps(QueryObject, Filter, OutOverlaps);
		return OutOverlaps.Num() > 0;
	}

private:
	FBulletCollisionObject* FindObject(FCollisionObjectHandle Handle, const TCHAR* Operation) const
	{
		FBulletCollisionObject* Object = Objects.Find(Handle);
		if (Object == nullptr)
		{
			UE_LOG(LogCollision, Warning, TEXT("%s: no collision object with handle %u:%u (removed, or never added)"), Operation,
				Handle.Index, Handle.Serial);
		}
		return Object;
	}

	void ApplySettings(FBulletCollisionObject& Object, const FCollisionObjectSettings& Settings)
	{
		check(Settings.ObjectType < ECC_MAX);
		Object.ObjectType = Settings.ObjectType;
		Object.Responses = Settings.Responses;
		Object.CollisionEnabled = Settings.CollisionEnabled;
		Object.bGenerateOverlapEvents = Settings.bGenerateOverlapEvents;
		if (Object.IsQueryEnabled())
		{
			EnterWorld(Object);
		}
		else
		{
			LeaveWorld(Object);
		}
	}

	void EnterWorld(FBulletCollisionObject& Object)
	{
		if (!Object.bInWorld)
		{
			World.addCollisionObject(&Object);
			Object.bInWorld = true;
		}
	}

	void LeaveWorld(FBulletCollisionObject& Object)
	{
		if (Object.bInWorld)
		{
			World.removeCollisionObject(&Object);
			Object.bInWorld = false;
		}
	}

	// Bullet does not notice a moved or reshaped object by itself: its tree would keep the old
	// box and queries would miss the object at its new place.
	void RefitInWorld(FBulletCollisionObject& Object)
	{
		if (Object.bInWorld)
		{
			World.updateSingleAabb(&Object);
		}
	}

	void CollectOverlaps(btCollisionObject& QueryObject, const FBulletQueryFilter& Filter, TArray<FCollisionOverlap>& OutOverlaps) const
	{
		FBulletOverlapCollector Collector(Filter, QueryObject, OutOverlaps);
		World.contactTest(&QueryObject, Collector);

		FCollisionOverlap* First = OutOverlaps.GetData();
		FCollisionOverlap* Last = First + OutOverlaps.Num();
		std::sort(First, Last, [](const FCollisionOverlap& A, const FCollisionOverlap& B) { return A.Object < B.Object; });
		FCollisionOverlap* NewLast =
			std::unique(First, Last, [](const FCollisionOverlap& A, const FCollisionOverlap& B) { return A.Object == B.Object; });
		OutOverlaps.SetNum(static_cast<int32>(NewLast - First));
	}

	btDefaultCollisionConfiguration Configuration;
	btCollisionDispatcher Dispatcher;
	btNullPairCache PairCache;
	btDbvtBroadphase Broadphase;
	mutable btCollisionWorld World;
	FBulletObjectPool Objects;
};

std::unique_ptr<ICollisionScene> CreateBulletCollisionScene()
{
	return std::make_unique<FBulletCollisionScene>();
}
