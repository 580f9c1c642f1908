// Collision channels, responses and the collision-enabled states: the vocabulary every
// collision object and query speaks, shared by the profiles and the scene.
#pragma once

#include "CoreMinimal.h"

// What an object is (its object type) and what a query asks as. The first eight are the
// engine's own; the game trace channels are named by configuration.
enum ECollisionChannel : uint8
{
	ECC_WorldStatic,
	ECC_WorldDynamic,
	ECC_Pawn,
	ECC_Visibility,
	ECC_Camera,
	ECC_PhysicsBody,
	ECC_Vehicle,
	ECC_Destructible,
	ECC_GameTraceChannel1,
	ECC_GameTraceChannel2,
	ECC_GameTraceChannel3,
	ECC_GameTraceChannel4,
	ECC_GameTraceChannel5,
	ECC_GameTraceChannel6,
	ECC_GameTraceChannel7,
	ECC_GameTraceChannel8,
	ECC_GameTraceChannel9,
	ECC_GameTraceChannel10,
	ECC_GameTraceChannel11,
	ECC_GameTraceChannel12,
	ECC_GameTraceChannel13,
	ECC_GameTraceChannel14,
	ECC_GameTraceChannel15,
	ECC_GameTraceChannel16,
	ECC_GameTraceChannel17,
	ECC_GameTraceChannel18,
	ECC_MAX,
};

// Ordered from weakest to strongest, so that the response of a pair is simply the lesser one.
enum ECollisionResponse : uint8
{
	ECR_Ignore,
	ECR_Overlap,
	ECR_Block,
	ECR_MAX,
};

namespace ECollisionEnabled
{
	enum Type : uint8
	{
		NoCollision,
		QueryOnly,
		PhysicsOnly,
		QueryAndPhysics,
	};
}

// Queries (sweeps and overlap tests) only ever see objects for which this holds. There is no
// physics simulation, so PhysicsOnly objects take part in nothing.
inline bool CollisionEnabledHasQuery(ECollisionEnabled::Type CollisionEnabled)
{
	return CollisionEnabled == ECollisionEnabled::QueryOnly || CollisionEnabled == ECollisionEnabled::QueryAndPhysics;
}

inline bool IsGameTraceChannel(ECollisionChannel Channel)
{
	return Channel >= ECC_GameTraceChannel1 && Channel < ECC_MAX;
}

// One response per channel. A fresh container blocks every channel.
struct FCollisionResponseContainer
{
	FCollisionResponseContainer()
	{
		SetAllChannels(ECR_Block);
	}

	explicit FCollisionResponseContainer(ECollisionResponse Response)
	{
		SetAllChannels(Response);
	}

	void SetAllChannels(ECollisionResponse Response)
	{
		check(Response < ECR_MAX);
		for (ECollisionResponse& Entry : EnumArray)
		{
			Entry = Response;
		}
	}

	void SetResponse(ECollisionChannel Channel, ECollisionResponse Response)
	{
		check(Channel < ECC_MAX && Response < ECR_MAX);
		EnumArray[Channel] = Response;
	}

	ECollisionResponse GetResponse(ECollisionChannel Channel) const
	{
		check(Channel < ECC_MAX);
		return EnumArray[Channel];
	}

	bool operator==(const FCollisionResponseContainer& Other) const
	{
		for (int32 Index = 0; Index < ECC_MAX; ++Index)
		{
			if (EnumArray[Index] != Other.EnumArray[Index])
			{
				return false;
			}
		}
		return true;
	}

	bool operator!=(const FCollisionResponseContainer& Other) const
	{
		return !(*this == Other);
	}

private:
	ECollisionResponse EnumArray[ECC_MAX];
};

// How two sides treat each other: the lesser of what A does to B's channel and what B does to
// A's. Either side can weaken the pair, neither can strengthen it. Sweeps and overlap tests
// both use this rule, so a query and an object never disagree about what they are to each other.
inline ECollisionResponse GetMutualResponse(ECollisionChannel ChannelA, const FCollisionResponseContainer& ResponsesA,
	ECollisionChannel ChannelB, const FCollisionResponseContainer& ResponsesB)
{
	const ECollisionResponse AToB = ResponsesA.GetResponse(ChannelB);
	const ECollisionResponse BToA = ResponsesB.GetResponse(ChannelA);
	return AToB < BToA ? AToB : BToA;
}
