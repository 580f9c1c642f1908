// Scaling of collision shapes, the way the engine's shape components scale.
#include "CollisionShape.h"

FCollisionShape FCollisionShape::GetScaled(const FVector& Scale3D) const
{
	const FVector Scale = Scale3D.GetAbs();
	switch (ShapeType)
	{
	case ECollisionShape::Sphere:
		return MakeSphere(Sphere.Radius * Scale.GetMin());
	case ECollisionShape::Capsule:
	{
		const float Radius = Capsule.Radius * FMath::Min(Scale.X, Scale.Y);
		return MakeCapsule(Radius, FMath::Max(Capsule.HalfHeight * Scale.Z, Radius));
	}
	case ECollisionShape::Box:
	default:
		return MakeBox(GetBox() * Scale);
	}
}
