// Named collision settings: the names of the game trace channels and the collision profiles
// (what an object is, whether it collides, and how it responds to each channel). A world owns
// one registry; the engine's built-in profiles are always in it, configuration adds the rest.
#pragma once

#include "CoreMinimal.h"
#include "CollisionTypes.h"

#include <initializer_list>
#include <utility>

struct FCollisionProfile
{
	FName Name;
	ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
	ECollisionChannel ObjectType = ECC_WorldStatic;
	FCollisionResponseContainer Responses;

	// A query-only profile that ignores every channel but the ones it names, the shape of the
	// gameplay profiles that tests and benchmarks build in code.
	static FCollisionProfile QueryOnly(FName Name, ECollisionChannel ObjectType,
		std::initializer_list<std::pair<ECollisionChannel, ECollisionResponse>> Responses);
};

class FCollisionProfileRegistry
{
public:
	// Starts with the built-in profiles "NoCollision", "BlockAll", "OverlapAll",
	// "BlockAllDynamic", "OverlapAllDynamic" and "Pawn", and the built-in channel names.
	FCollisionProfileRegistry();

	// Names a game trace channel. Fails, changing nothing, when the channel is not a game trace
	// channel, already has a name, or the name is taken (by a built-in channel too).
	bool AddChannel(FName Name, ECollisionChannel Channel);

	// Resolves a channel name: the built-in ones ("WorldStatic", "Pawn", ...) and those added
	// with AddChannel. Returns false for an unknown name.
	bool FindChannel(FName Name, ECollisionChannel& OutChannel) const;

	// The name of a channel; NAME_None for a game trace channel nobody named.
	FName GetChannelName(ECollisionChannel Channel) const;

	// Adds a profile, or replaces the one of the same name (built-ins included), so that
	// configuration can redefine any profile. Fails for a profile without a name.
	bool AddProfile(const FCollisionProfile& Profile);

	// The profile of that name, or nullptr: what to do about an unknown name is the caller's call.
	const FCollisionProfile* FindProfile(FName Name) const;

private:
	TArray<FCollisionProfile> Profiles;
	FName GameTraceChannelNames[ECC_MAX - ECC_GameTraceChannel1];
};
