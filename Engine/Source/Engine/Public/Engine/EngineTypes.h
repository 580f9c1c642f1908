// Types the gameplay framework shares: the hit record of sweeps and overlaps, the timer handle,
// and the enums of moving, ending play and automatic possession.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "CollisionTypes.h"
#include "EngineTypes.generated.h"

class AActor;
class UPrimitiveComponent;

// Whether a move counts as a jump (teleport) or as motion. There is no physics simulation, so
// the value is carried for the callers' sake and changes nothing about where things end up.
enum class ETeleportType : uint8
{
	None,
	TeleportPhysics,
	ResetPhysics,
};

namespace EEndPlayReason
{
	enum Type : int
	{
		// The actor was destroyed.
		Destroyed,
		// The world it lived in is going away.
		RemovedFromWorld,
		// The program is ending.
		Quit,
	};
}

// When a pawn gets an AI controller of its AIControllerClass by itself.
enum class EAutoPossessAI : uint8
{
	Disabled,
	PlacedInWorld,
	Spawned,
	PlacedInWorldOrSpawned,
};

// The first blocking hit of a sweep, or the other side of an overlap.
USTRUCT()
struct ENGINE_API FHitResult
{
	GENERATED_BODY()

	// A blocking hit was found.
	UPROPERTY()
	uint32 bBlockingHit : 1;

	// The sweep started inside what it hit: Time is 0 and Location is the start.
	UPROPERTY()
	uint32 bStartPenetrating : 1;

	// Fraction of the way from TraceStart to TraceEnd at which the shape stopped; 1 without a hit.
	UPROPERTY()
	float Time;

	// Distance from TraceStart to Location.
	UPROPERTY()
	float Distance;

	// Where the swept shape stopped.
	UPROPERTY()
	FVector Location;

	// The point of contact on the surface that was hit.
	UPROPERTY()
	FVector ImpactPoint;

	// Unit vectors pointing away from what was hit, towards the swept shape.
	UPROPERTY()
	FVector Normal;

	UPROPERTY()
	FVector ImpactNormal;

	UPROPERTY()
	FVector TraceStart;

	UPROPERTY()
	FVector TraceEnd;

	// How far to move along Normal to leave the object the sweep started in.
	UPROPERTY()
	float PenetrationDepth;

	// Weak, so a hit kept past the hit actor's destruction reads as no actor.
	UPROPERTY()
	TWeakObjectPtr<AActor> Actor;

	UPROPERTY()
	TWeakObjectPtr<UPrimitiveComponent> Component;

	FHitResult()
		: bBlockingHit(false)
		, bStartPenetrating(false)
		, Time(1.f)
		, Distance(0.f)
		, PenetrationDepth(0.f)
	{
	}

	AActor* GetActor() const;
	UPrimitiveComponent* GetComponent() const;

	// Back to the default record: no hit, Time 1.
	void Reset() { *this = FHitResult(); }
};

// Names one timer of one timer manager: the slot's index and the serial number of the timer
// that was armed in it. A handle whose timer was cleared or has fired names nothing any more,
// even though it still holds its old number; IsValid only says that it was ever set.
USTRUCT()
struct ENGINE_API FTimerHandle
{
	GENERATED_BODY()

	friend class FTimerManager;

	FTimerHandle() = default;

	bool IsValid() const { return Handle != 0; }
	void Invalidate() { Handle = 0; }

	bool operator==(const FTimerHandle& Other) const { return Handle == Other.Handle; }
	bool operator!=(const FTimerHandle& Other) const { return Handle != Other.Handle; }

private:
	static constexpr uint32 IndexBits = 24;
	static constexpr uint32 SerialNumberBits = 40;
	static constexpr int32 MaxIndex = (int32)(1u << IndexBits);
	static constexpr uint64 MaxSerialNumber = (uint64)1 << SerialNumberBits;

	void SetIndexAndSerialNumber(int32 Index, uint64 SerialNumber)
	{
		check(Index >= 0 && Index < MaxIndex);
		check(SerialNumber > 0 && SerialNumber < MaxSerialNumber);
		Handle = (SerialNumber << IndexBits) | (uint64)(uint32)Index;
	}
	int32 GetIndex() const { return (int32)(Handle & (uint64)(MaxIndex - 1)); }
	uint64 GetSerialNumber() const { return Handle >> IndexBits; }

	uint64 Handle = 0;
};
