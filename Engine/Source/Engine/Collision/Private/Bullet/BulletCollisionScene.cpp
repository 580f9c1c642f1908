// The collision scene on Bullet. Only the query side of Bullet is used: a dynamic AABB tree as
// the broadphase, and Bullet's closest-point tests and convex sweeps as the narrowphase. Nothing
// is simulated, so the tree keeps no pair cache and never collides with itself.
#include "BulletCollisionScene.h"

#include "BulletCollisionObject.h"
#include "BulletConversions.h"
#include "BulletObjectPool.h"
#include "BulletOverlapQuery.h"
#include "BulletQueryFilter.h"
#include "BulletSweepQuery.h"
#include "BulletShapeStorage.h"
#include "CollisionLog.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <btBulletCollisionCommon.h>

// Keeps collision objects in a pool and registers the query-enabled ones with a Bullet world,
// whose tree the sweeps and overlaps walk. Public calls reach an object through its handle. A new
// transform or shape is written to the object first and then passed to the tree by RefitInWorld,
// while new settings go through ApplySettings, which decides whether the object is in the world at
// all.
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
		// Objects is declared after World and so destroyed before it. Anything still registered
		// would leave World with pointers to destroyed objects, which its own destructor follows
		// to release their tree entries.
		Objects.ForEachLive([this](FBulletCollisionObject& Object) { LeaveWorld(Object); });
	}

	FCollisionObjectHandle AddObject(const FCollisionObjectDesc& Desc) override
	{
		FBulletCollisionObject& Object = Objects.Allocate();
		// Static in Bullet's sense (nothing simulates it), which also keeps Bullet refitting the
		// boxes of very large objects, as it would not for a moving body.
		Object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
		Object.LocalShape = Desc.Shape;
		Object.Scale3D = Desc.Transform.GetScale3D();
		Object.setCollisionShape(Object.ShapeStorage.Build(Object.LocalShape.GetScaled(Object.Scale3D)));
		Object.setWorldTransform(ToBullet(Desc.Transform.GetRotation(), Desc.Transform.GetLocation()));
		Object.UserData = Desc.UserData;
		// Must come last: it may add the object to the world, where Bullet computes its box from
		// the shape and transform set above.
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
		// Has to precede Free, which checks for it: the tree would otherwise keep a pointer to a
		// destroyed object.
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
		// A plain move or turn keeps the existing shape. A new scale rebuilds it from LocalShape,
		// so scales replace each other: 2 followed by 3 gives 3, not 6.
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
		// A miss returns with these values, Location saying that the shape got all the way to End.
		OutHit = FCollisionSweepHit();
		OutHit.Location = End;

		FBulletShapeStorage QueryShape;
		QueryShape.Build(Shape);
		const btQuaternion QueryRotation = ToBullet(Rotation);

		FBulletQueryFilter Filter;
		Filter.QueryChannel = QueryChannel;
		Filter.QueryResponses = &QueryResponses;
		Filter.MinResponse = ECR_Block;
		Filter.IgnoreFilter = IgnoreFilter;

		// Both ends share one rotation, so the shape slides without turning.
		FBulletSweepQuery Query(Filter, *QueryShape.Get(), btTransform(QueryRotation, ToBullet(Start)), btTransform(QueryRotation, ToBullet(End)));
		FBulletSweepQuery::FResult Result;
		if (!Query.Run(Broadphase, Result))
		{
			return false;
		}
		OutHit.bBlockingHit = true;
		OutHit.bStartPenetrating = Result.bStartPenetrating;
		OutHit.Time = Result.Fraction;
		// Where the swept shape's origin stops, not the contact point: from (0,0,0) to (100,0,0)
		// with a Fraction of 0.25 it is (25,0,0). A shape that already penetrates at the start
		// stays at Start.
		OutHit.Location = Result.bStartPenetrating ? Start : Start + (End - Start) * Result.Fraction;
		OutHit.ImpactPoint = FromBullet(Result.Point);
		OutHit.Normal = FromBullet(Result.Normal);
		OutHit.ImpactNormal = OutHit.Normal;
		OutHit.PenetrationDepth = Result.PenetrationDepth;
		OutHit.Object = Result.Object->Handle;
		OutHit.UserData = Result.Object->UserData;
		return true;
	}

	bool GetOverlappingObjects(FCollisionObjectHandle Handle, TArray<FCollisionOverlap>& OutOverlaps) const override
	{
		// Emptied before the handle is looked up, so a failed call leaves no old results behind.
		// False can mean an unknown handle, an object with queries off, or simply no overlaps.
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
		// The object is itself in the tree being searched and would otherwise turn up as its own
		// overlap.
		Filter.Excluded = Object;
		FBulletOverlapQuery Query(Filter, Object->GetConvexShape(), Object->getWorldTransform(), OutOverlaps);
		Query.Run(Broadphase);
		return OutOverlaps.Num() > 0;
	}

	bool OverlapMulti(TArray<FCollisionOverlap>& OutOverlaps, const FVector& Location, const FQuat& Rotation,
		const FCollisionShape& Shape, ECollisionChannel QueryChannel, const FCollisionResponseContainer& QueryResponses,
		FCollisionIgnoreFilter IgnoreFilter) const override
	{
		OutOverlaps.Reset();
		FBulletShapeStorage QueryShape;
		QueryShape.Build(Shape);

		FBulletQueryFilter Filter;
		Filter.QueryChannel = QueryChannel;
		Filter.QueryResponses = &QueryResponses;
		Filter.MinResponse = ECR_Overlap;
		Filter.IgnoreFilter = IgnoreFilter;
		FBulletOverlapQuery Query(Filter, *QueryShape.Get(), ToBullet(Rotation, Location), OutOverlaps);
		Query.Run(Broadphase);
		return OutOverlaps.Num() > 0;
	}

private:
	// Logs a warning naming the calling operation when the handle is not live. IsValidObject asks
	// the pool directly, since a dead handle is an ordinary answer there.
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
		// Either call does nothing if the object is already where it belongs. Channel and
		// responses are read from the object at query time, so changing them needs no new
		// registration.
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
		// An object outside the world has no box to update; EnterWorld has Bullet compute one from
		// the shape and transform it has by then.
		if (Object.bInWorld)
		{
			World.updateSingleAabb(&Object);
		}
	}

	// Declaration order matters: World refers to the three members passed to it, and Broadphase to
	// PairCache, so those must be built before it and outlive it.
	btDefaultCollisionConfiguration Configuration;
	btCollisionDispatcher Dispatcher;
	btNullPairCache PairCache;
	// Queries walk the tree directly; the world only keeps the objects in it.
	mutable btDbvtBroadphase Broadphase;
	btCollisionWorld World;
	FBulletObjectPool Objects;
};

std::unique_ptr<ICollisionScene> CreateBulletCollisionScene()
{
	return std::make_unique<FBulletCollisionScene>();
}
