// Building Bullet shapes from the engine's shape description.
#include "BulletShapeStorage.h"

#include <new>

btConvexShape* FBulletShapeStorage::Build(const FCollisionShape& InShape)
{
	Reset();
	switch (InShape.ShapeType)
	{
	case ECollisionShape::Sphere:
		Shape = new (Storage) btSphereShape(std::max(InShape.Sphere.Radius, 0.f));
		break;
	case ECollisionShape::Capsule:
	{
		// Bullet measures a capsule by the distance between its cap centres.
		const float Radius = std::max(InShape.Capsule.Radius, 0.f);
		const float HalfHeight = std::max(InShape.Capsule.HalfHeight, Radius);
		Shape = new (Storage) btCapsuleShapeZ(Radius, 2.f * (HalfHeight - Radius));
		break;
	}
	case ECollisionShape::Box:
	default:
	{
		const btVector3 HalfExtent(std::max(InShape.Box.HalfExtentX, 0.f), std::max(InShape.Box.HalfExtentY, 0.f),
			std::max(InShape.Box.HalfExtentZ, 0.f));
		btBoxShape* Box = new (Storage) btBoxShape(HalfExtent);
		// The default margin rounds the corners off and lets sweeps stop short of or inside them.
		Box->setMargin(0.f);
		Shape = Box;
		break;
	}
	}
	return Shape;
}

void FBulletShapeStorage::Reset()
{
	if (Shape != nullptr)
	{
		Shape->~btConvexShape();
		Shape = nullptr;
	}
}
