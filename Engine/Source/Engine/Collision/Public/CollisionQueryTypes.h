// What the collision scene hands back and takes along with a query: object handles, the sweep
// hit, an overlap, and the caller's per-object ignore filter.
#pragma once

#include "CoreMinimal.h"
#include "CollisionTypes.h"

#include <concepts>
#include <type_traits>

// Names one object of one scene. Removing the object invalidates every copy of its handle, and
// the slot's next tenant gets a new serial, so an old handle never names a new object.
struct FCollisionObjectHandle
{
	uint32 Index = 0;
	uint32 Serial = 0;

	bool IsSet() const { return Serial != 0; }

	bool operator==(const FCollisionObjectHandle& Other) const { return Index == Other.Index && Serial == Other.Serial; }
	bool operator!=(const FCollisionObjectHandle& Other) const { return !(*this == Other); }

	// The order ties are broken in and overlap lists are sorted by.
	bool operator<(const FCollisionObjectHandle& Other) const
	{
		return Index != Other.Index ? Index < Other.Index : Serial < Other.Serial;
	}
};

// The first blocking hit of a sweep. Normal and ImpactNormal are unit vectors pointing away from
// the hit object towards the swept shape; for the convex shapes the scene holds they are the
// same direction.
struct FCollisionSweepHit
{
	bool bBlockingHit = false;

	// The sweep started inside the object: Time is 0, Location is the start, and Normal times
	// PenetrationDepth moves the shape out. A shape that starts merely touching a surface (to a
	// hundredth of a unit) and moves into it also stops at Time 0, but is not inside.
	bool bStartPenetrating = false;

	// Fraction of the way from start to end at which the shape stopped (1 without a hit).
	float Time = 1.f;

	// Where the swept shape's centre stopped: Start + Time * (End - Start).
	FVector Location = FVector(0.f, 0.f, 0.f);

	// The point of contact, on the hit object's surface.
	FVector ImpactPoint = FVector(0.f, 0.f, 0.f);

	FVector Normal = FVector(0.f, 0.f, 0.f);
	FVector ImpactNormal = FVector(0.f, 0.f, 0.f);

	float PenetrationDepth = 0.f;

	FCollisionObjectHandle Object;
	void* UserData = nullptr;
};

// One object found by an overlap test.
struct FCollisionOverlap
{
	FCollisionObjectHandle Object;
	void* UserData = nullptr;

	// The object's own flag, so the caller can pair it with the other side's.
	bool bGenerateOverlapEvents = false;

	// The pair's mutual response: ECR_Overlap or ECR_Block.
	ECollisionResponse Response = ECR_Overlap;
};

// Lets the caller drop candidates of a query, for example the components of the moving actor.
// It refers to a callable without owning it (bool(FCollisionObjectHandle, void* UserData),
// true to ignore), so it costs no allocation; pass it straight into the query and do not keep it.
// The callable runs in the middle of the query and must not change the scene.
class FCollisionIgnoreFilter
{
public:
	FCollisionIgnoreFilter() = default;

	template <typename FunctorType>
		requires(!std::is_same_v<std::decay_t<FunctorType>, FCollisionIgnoreFilter> &&
			std::predicate<const FunctorType&, FCollisionObjectHandle, void*>)
	FCollisionIgnoreFilter(const FunctorType& Functor)
		: Callable(&Functor)
		, Invoker(&Invoke<FunctorType>)
	{
	}

	bool IsSet() const { return Invoker != nullptr; }

	bool ShouldIgnore(FCollisionObjectHandle Object, void* UserData) const
	{
		return Invoker != nullptr && Invoker(Callable, Object, UserData);
	}

private:
	template <typename FunctorType>
	static bool Invoke(const void* Callable, FCollisionObjectHandle Object, void* UserData)
	{
		return (*static_cast<const FunctorType*>(Callable))(Object, UserData);
	}

	const void* Callable = nullptr;
	bool (*Invoker)(const void*, FCollisionObjectHandle, void*) = nullptr;
};
