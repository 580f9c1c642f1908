// The channel names and profiles every world starts with, and their lookup.
#include "CollisionProfiles.h"

namespace
{
	// Fills a new registry with the built-in profiles and resolves channel and profile names.
	// Built-in channel names come from a constant table shared by all registries, while game trace
	// names sit in a per-registry array indexed by the channel's offset from
	// ECC_GameTraceChannel1. Profiles go in through AddProfile, which keeps one entry per name,
	// and lookups scan linearly.
	struct FBuiltInChannel
	{
		const TCHAR* Name;
		ECollisionChannel Channel;
	};

	// A channel that is neither a game trace channel nor listed here runs into checkNoEntry in
	// GetChannelName. Listing a name also reserves it, since AddChannel refuses whatever
	// FindChannel already resolves.
	constexpr FBuiltInChannel BuiltInChannels[] = {
		{TEXT("WorldStatic"), ECC_WorldStatic},
		{TEXT("WorldDynamic"), ECC_WorldDynamic},
		{TEXT("Pawn"), ECC_Pawn},
		{TEXT("Visibility"), ECC_Visibility},
		{TEXT("Camera"), ECC_Camera},
		{TEXT("PhysicsBody"), ECC_PhysicsBody},
		{TEXT("Vehicle"), ECC_Vehicle},
		{TEXT("Destructible"), ECC_Destructible},
	};

	FCollisionProfile MakeProfile(const TCHAR* Name, ECollisionEnabled::Type CollisionEnabled, ECollisionChannel ObjectType,
		ECollisionResponse AllChannels)
	{
		FCollisionProfile Profile;
		Profile.Name = FName(Name);
		Profile.CollisionEnabled = CollisionEnabled;
		Profile.ObjectType = ObjectType;
		Profile.Responses.SetAllChannels(AllChannels);
		return Profile;
	}
}

FCollisionProfile FCollisionProfile::QueryOnly(FName Name, ECollisionChannel ObjectType,
	std::initializer_list<std::pair<ECollisionChannel, ECollisionResponse>> Responses)
{
	FCollisionProfile Profile;
	Profile.Name = Name;
	Profile.CollisionEnabled = ECollisionEnabled::QueryOnly;
	Profile.ObjectType = ObjectType;
	// The blanket ignore has to come before the loop, or it would wipe the named responses. A
	// channel listed twice keeps its last response.
	Profile.Responses.SetAllChannels(ECR_Ignore);
	for (const auto& [Channel, Response] : Responses)
	{
		Profile.Responses.SetResponse(Channel, Response);
	}
	return Profile;
}

FCollisionProfileRegistry::FCollisionProfileRegistry()
{
	AddProfile(MakeProfile(TEXT("NoCollision"), ECollisionEnabled::NoCollision, ECC_WorldStatic, ECR_Ignore));
	AddProfile(MakeProfile(TEXT("BlockAll"), ECollisionEnabled::QueryAndPhysics, ECC_WorldStatic, ECR_Block));
	AddProfile(MakeProfile(TEXT("OverlapAll"), ECollisionEnabled::QueryOnly, ECC_WorldStatic, ECR_Overlap));
	AddProfile(MakeProfile(TEXT("BlockAllDynamic"), ECollisionEnabled::QueryAndPhysics, ECC_WorldDynamic, ECR_Block));
	AddProfile(MakeProfile(TEXT("OverlapAllDynamic"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECR_Overlap));

	FCollisionProfile Pawn = MakeProfile(TEXT("Pawn"), ECollisionEnabled::QueryAndPhysics, ECC_Pawn, ECR_Block);
	Pawn.Responses.SetResponse(ECC_Visibility, ECR_Ignore);
	AddProfile(Pawn);
}

bool FCollisionProfileRegistry::AddChannel(FName Name, ECollisionChannel Channel)
{
	ECollisionChannel Existing;
	// The range test must stay first: it short-circuits before the subtraction indexes the array.
	// Existing only receives the lookup's output and is not read.
	if (!IsGameTraceChannel(Channel) || !GameTraceChannelNames[Channel - ECC_GameTraceChannel1].IsNone() || Name.IsNone() ||
		FindChannel(Name, Existing))
	{
		return false;
	}
	GameTraceChannelNames[Channel - ECC_GameTraceChannel1] = Name;
	return true;
}

bool FCollisionProfileRegistry::FindChannel(FName Name, ECollisionChannel& OutChannel) const
{
	// Unnamed game trace slots hold NAME_None, so without this test an empty name would match the
	// first of them.
	if (Name.IsNone())
	{
		return false;
	}
	for (const FBuiltInChannel& BuiltIn : BuiltInChannels)
	{
		if (Name == FName(BuiltIn.Name))
		{
			OutChannel = BuiltIn.Channel;
			return true;
		}
	}
	for (int32 Index = 0; Index < ECC_MAX - ECC_GameTraceChannel1; ++Index)
	{
		if (GameTraceChannelNames[Index] == Name)
		{
			// Reverses the offset used by AddChannel: slot 2 gives ECC_GameTraceChannel1 + 2.
			OutChannel = static_cast<ECollisionChannel>(ECC_GameTraceChannel1 + Index);
			return true;
		}
	}
	return false;
}

FName FCollisionProfileRegistry::GetChannelName(ECollisionChannel Channel) const
{
	check(Channel < ECC_MAX);
	if (IsGameTraceChannel(Channel))
	{
		return GameTraceChannelNames[Channel - ECC_GameTraceChannel1];
	}
	for (const FBuiltInChannel& BuiltIn : BuiltInChannels)
	{
		if (BuiltIn.Channel == Channel)
		{
			return FName(BuiltIn.Name);
		}
	}
	checkNoEntry();
	return NAME_None;
}

bool FCollisionProfileRegistry::AddProfile(const FCollisionProfile& Profile)
{
	if (Profile.Name.IsNone())
	{
		return false;
	}
	for (FCollisionProfile& Existing : Profiles)
	{
		if (Existing.Name == Profile.Name)
		{
			// Overwriting in place keeps the entry's address, so a pointer from FindProfile sees
			// the new settings.
			Existing = Profile;
			return true;
		}
	}
	// Growing the array can move its elements, which leaves pointers from earlier FindProfile
	// calls dangling.
	Profiles.Add(Profile);
	return true;
}

const FCollisionProfile* FCollisionProfileRegistry::FindProfile(FName Name) const
{
	for (const FCollisionProfile& Profile : Profiles)
	{
		if (Profile.Name == Name)
		{
			return &Profile;
		}
	}
	return nullptr;
}
