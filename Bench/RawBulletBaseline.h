// The yardstick for collision costs: Bullet used directly, as plainly as it can be used well
// for queries (a bare collision world, a tree broadphase without a pair cache, boxes without
// margin, Bullet's own closest-hit callback). Benchmarks of the engine's collision scene and of
// whole world ticks report their times against the same sweeps run here.
#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <btBulletCollisionCommon.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct FRawBulletBox
{
	btVector3 Center;
	btQuaternion Rotation;
	btVector3 HalfExtent;
};

struct FRawBulletSweep
{
	btVector3 Start;
	btVector3 End;
};

class FRawBulletBaseline
{
public:
	explicit FRawBulletBaseline(const std::vector<FRawBulletBox>& Boxes)
		: Dispatcher(&Configuration)
		, Broadphase(&PairCache)
		, World(&Dispatcher, &Broadphase, &Configuration)
	{
		Broadphase.m_deferedcollide = true;
		Shapes.reserve(Boxes.size());
		Objects.reserve(Boxes.size());
		for (const FRawBulletBox& Box : Boxes)
		{
			Shapes.push_back(std::make_unique<btBoxShape>(Box.HalfExtent));
			Shapes.back()->setMargin(0.f);
			Objects.push_back(std::make_unique<btCollisionObject>());
			btCollisionObject& Object = *Objects.back();
			Object.setCollisionShape(Shapes.back().get());
			Object.setWorldTransform(btTransform(Box.Rotation, Box.Center));
			World.addCollisionObject(&Object);
		}
	}

	~FRawBulletBaseline()
	{
		for (std::unique_ptr<btCollisionObject>& Object : Objects)
		{
			World.removeCollisionObject(Object.get());
		}
	}

	FRawBulletBaseline(const FRawBulletBaseline&) = delete;
	FRawBulletBaseline& operator=(const FRawBulletBaseline&) = delete;

	// One closest-hit sweep per entry of an upright capsule (half height with the caps, axis Z).
	// Returns how many hit; OutFractions, when given, receives each sweep's fraction (1 for a miss).
	int64_t RunCapsuleSweeps(const FRawBulletSweep* Sweeps, size_t NumSweeps, float Radius, float HalfHeight,
		float* OutFractions = nullptr) const
	{
		const btCapsuleShapeZ Capsule(Radius, 2.f * (HalfHeight - Radius));
		int64_t NumHits = 0;
		for (size_t Index = 0; Index < NumSweeps; ++Index)
		{
			const btTransform From(btQuaternion::getIdentity(), Sweeps[Index].Start);
			const btTransform To(btQuaternion::getIdentity(), Sweeps[Index].End);
			btCollisionWorld::ClosestConvexResultCallback Callback(From.getOrigin(), To.getOrigin());
			World.convexSweepTest(&Capsule, From, To, Callback, 0.f);
			NumHits += Callback.hasHit() ? 1 : 0;
			if (OutFractions != nullptr)
			{
				OutFractions[Index] = Callback.hasHit() ? Callback.m_closestHitFraction : 1.f;
			}
		}
		return NumHits;
	}

	// Moves box Index (in the order given to the constructor) the way a query-only world must.
	void MoveBox(size_t Index, const btVector3& Center, const btQuaternion& Rotation)
	{
		btCollisionObject& Object = *Objects[Index];
		Object.setWorldTransform(btTransform(Rotation, Center));
		World.updateSingleAabb(&Object);
	}

	// How many other boxes box Index touches or penetrates.
	int64_t CountBoxContacts(size_t Index)
	{
		struct FCounter final : public btCollisionWorld::ContactResultCallback
		{
			const btCollisionObject* Query = nullptr;
			const btCollisionObject* Last = nullptr;
			int64_t Count = 0;
			btScalar addSingleResult(btManifoldPoint& Point, const btCollisionObjectWrapper* Wrapper0, int, int,
				const btCollisionObjectWrapper* Wrapper1, int, int) override
			{
				const btCollisionObject* Other =
					Wrapper0->getCollisionObject() == Query ? Wrapper1->getCollisionObject() : Wrapper0->getCollisionObject();
				if (Point.getDistance() <= 0.f && Other != Last)
				{
					Last = Other;
					++Count;
				}
				return 0.f;
			}
		} Counter;
		Counter.Query = Objects[Index].get();
		World.contactTest(Objects[Index].get(), Counter);
		return Counter.Count;
	}

private:
	btDefaultCollisionConfiguration Configuration;
	btCollisionDispatcher Dispatcher;
	btNullPairCache PairCache;
	btDbvtBroadphase Broadphase;
	mutable btCollisionWorld World;
	std::vector<std::unique_ptr<btBoxShape>> Shapes;
	std::vector<std::unique_ptr<btCollisionObject>> Objects;
};
