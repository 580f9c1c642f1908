// The profile registry: the built-in profiles, redefinition by configuration, unknown names,
// and the names of channels.
#include "CollisionProfiles.h"
#include "CollisionTestScene.h"

#include <gtest/gtest.h>

namespace
{
	// Every channel's response of a profile, spelled out for comparison.
	FCollisionResponseContainer AllBut(ECollisionResponse All, ECollisionChannel Channel, ECollisionResponse Response)
	{
		// Fill first, then override: in the other order the fill would wipe out the single
		// exception.
		FCollisionResponseContainer Responses(All);
		Responses.SetResponse(Channel, Response);
		return Responses;
	}
}

TEST(CollisionProfiles, BuiltInProfilesAreAlwaysPresent)
{
	struct FCase
	{
		const TCHAR* Name;
		ECollisionEnabled::Type Enabled;
		ECollisionChannel ObjectType;
		FCollisionResponseContainer Responses;
	};
	// Expected values are written out here instead of being read from the registry, so a change to
	// a built-in profile has to be repeated in this table. The pawn profile is the one with an
	// exception: it blocks every channel but visibility.
	const FCase Cases[] = {
		{TEXT("NoCollision"), ECollisionEnabled::NoCollision, ECC_WorldStatic, FCollisionResponseContainer(ECR_Ignore)},
		{TEXT("BlockAll"), ECollisionEnabled::QueryAndPhysics, ECC_WorldStatic, FCollisionResponseContainer(ECR_Block)},
		{TEXT("OverlapAll"), ECollisionEnabled::QueryOnly, ECC_WorldStatic, FCollisionResponseContainer(ECR_Overlap)},
		{TEXT("BlockAllDynamic"), ECollisionEnabled::QueryAndPhysics, ECC_WorldDynamic, FCollisionResponseContainer(ECR_Block)},
		{TEXT("OverlapAllDynamic"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, FCollisionResponseContainer(ECR_Overlap)},
		{TEXT("Pawn"), ECollisionEnabled::QueryAndPhysics, ECC_Pawn, AllBut(ECR_Block, ECC_Visibility, ECR_Ignore)},
	};
	// Nothing is added to the registry, so whatever is found below was there from construction.
	const FCollisionProfileRegistry Registry;
	for (const FCase& Case : Cases)
	{
		const FCollisionProfile* Profile = Registry.FindProfile(FName(Case.Name));
		// Stops the test on a missing profile, because the checks that follow dereference the
		// pointer.
		ASSERT_NE(Profile, nullptr) << Case.Name;
		EXPECT_EQ(Profile->Name, FName(Case.Name));
		EXPECT_EQ(Profile->CollisionEnabled, Case.Enabled) << Case.Name;
		EXPECT_EQ(Profile->ObjectType, Case.ObjectType) << Case.Name;
		EXPECT_TRUE(Profile->Responses == Case.Responses) << Case.Name;
	}
}

TEST(CollisionProfiles, AddingAProfileOfAnExistingNameReplacesIt)
{
	FCollisionProfileRegistry Registry;
	// Supplies the game profiles used below, among them Bullet:Player and Hazard.
	AddTestProfiles(Registry);
	const FCollisionProfile* Bullet = Registry.FindProfile(FName(TEXT("Bullet:Player")));
	ASSERT_NE(Bullet, nullptr);
	EXPECT_EQ(Bullet->ObjectType, ECC_PlayerBullet);
	// Records the state before the change: the enemy channel blocks now and must be ignored once
	// the profile is replaced.
	EXPECT_EQ(Bullet->Responses.GetResponse(ECC_Enemy), ECR_Block);

	// Configuration redefines a built-in and a game profile; the name lookup ignores case.
	EXPECT_TRUE(Registry.AddProfile(MakeTestProfile(TEXT("pawn"), ECollisionEnabled::QueryOnly, ECC_Vehicle, ECR_Overlap, {})));
	// The new definition names the pawn channel alone. The old block on the enemy channel must
	// vanish with it, since the profile is replaced as a whole and not merged.
	EXPECT_TRUE(Registry.AddProfile(
		MakeTestProfile(TEXT("Bullet:Player"), ECollisionEnabled::QueryOnly, ECC_PlayerBullet, ECR_Ignore, {{ECC_Pawn, ECR_Block}})));

	const FCollisionProfile* Pawn = Registry.FindProfile(FName(TEXT("Pawn")));
	ASSERT_NE(Pawn, nullptr);
	EXPECT_EQ(Pawn->CollisionEnabled, ECollisionEnabled::QueryOnly);
	EXPECT_EQ(Pawn->ObjectType, ECC_Vehicle);
	// The built-in pawn profile ignored visibility. Overlap on every channel shows that no
	// exception of the old definition is left over.
	EXPECT_TRUE(Pawn->Responses == FCollisionResponseContainer(ECR_Overlap));

	// Looked up afresh instead of reading through the earlier pointer, so the test does not depend
	// on pointers surviving AddProfile. The upper-case spelling checks the lookup's disregard for
	// case once more.
	Bullet = Registry.FindProfile(FName(TEXT("BULLET:PLAYER")));
	ASSERT_NE(Bullet, nullptr);
	EXPECT_EQ(Bullet->Responses.GetResponse(ECC_Enemy), ECR_Ignore);
	EXPECT_EQ(Bullet->Responses.GetResponse(ECC_Pawn), ECR_Block);

	// The other profiles are untouched.
	const FCollisionProfile* BlockAll = Registry.FindProfile(FName(TEXT("BlockAll")));
	ASSERT_NE(BlockAll, nullptr);
	EXPECT_TRUE(BlockAll->Responses == FCollisionResponseContainer(ECR_Block));
	// A game profile that was not redefined must still be there after the two replacements.
	EXPECT_NE(Registry.FindProfile(FName(TEXT("Hazard"))), nullptr);
}

TEST(CollisionProfiles, QueryOnlyProfileIgnoresAllButTheChannelsItNames)
{
	// Two named channels with different responses, so that a builder applying one response to the
	// whole list would show.
	const FCollisionProfile Profile = FCollisionProfile::QueryOnly(TEXT("Bullet:Test"), ECC_GameTraceChannel1,
		{{ECC_GameTraceChannel2, ECR_Block}, {ECC_Pawn, ECR_Overlap}});
	EXPECT_EQ(Profile.Name, FName(TEXT("Bullet:Test")));
	EXPECT_EQ(Profile.CollisionEnabled, ECollisionEnabled::QueryOnly);
	EXPECT_EQ(Profile.ObjectType, ECC_GameTraceChannel1);
	EXPECT_EQ(Profile.Responses.GetResponse(ECC_GameTraceChannel2), ECR_Block);
	EXPECT_EQ(Profile.Responses.GetResponse(ECC_Pawn), ECR_Overlap);
	// The sample includes channel 1, the profile's own object type: it gets no response of its own
	// accord and must be named like the others.
	for (ECollisionChannel Other : {ECC_WorldStatic, ECC_WorldDynamic, ECC_GameTraceChannel1, ECC_GameTraceChannel3})
	{
		EXPECT_EQ(Profile.Responses.GetResponse(Other), ECR_Ignore) << static_cast<int>(Other);
	}
}

TEST(CollisionProfiles, UnknownOrUnnamedProfilesAreNotFound)
{
	// The test profiles are deliberately not added here, which is why a game profile such as
	// Bullet:Player cannot be found.
	FCollisionProfileRegistry Registry;
	EXPECT_EQ(Registry.FindProfile(FName(TEXT("Bullet:Player"))), nullptr) << "game profiles come from configuration only";
	EXPECT_EQ(Registry.FindProfile(FName(TEXT("Custom"))), nullptr);
	EXPECT_EQ(Registry.FindProfile(NAME_None), nullptr);

	// A default profile carries no name. It has to be refused outright, or it would be stored
	// under the none name and answer the lookup that follows.
	EXPECT_FALSE(Registry.AddProfile(FCollisionProfile())) << "a profile needs a name";
	EXPECT_EQ(Registry.FindProfile(NAME_None), nullptr);
}

TEST(CollisionProfiles, ChannelNamesResolveBuiltInAndGameTraceChannels)
{
	FCollisionProfileRegistry Registry;
	// The two registrations take the first and the last game trace channel, the ends of the range
	// that accepts names.
	EXPECT_TRUE(Registry.AddChannel(FName(TEXT("PlayerBullet")), ECC_GameTraceChannel1));
	EXPECT_TRUE(Registry.AddChannel(FName(TEXT("Enemy")), ECC_GameTraceChannel18));

	struct FCase
	{
		const TCHAR* Name;
		ECollisionChannel Channel;
	};
	// The first eight rows need no registration. The last two resolve through the names added
	// above, and "enemy" is spelled in lower case although it was registered as "Enemy".
	const FCase Known[] = {
		{TEXT("WorldStatic"), ECC_WorldStatic},
		{TEXT("WorldDynamic"), ECC_WorldDynamic},
		{TEXT("Pawn"), ECC_Pawn},
		{TEXT("Visibility"), ECC_Visibility},
		{TEXT("Camera"), ECC_Camera},
		{TEXT("PhysicsBody"), ECC_PhysicsBody},
		{TEXT("Vehicle"), ECC_Vehicle},
		{TEXT("Destructible"), ECC_Destructible},
		{TEXT("PlayerBullet"), ECC_GameTraceChannel1},
		{TEXT("enemy"), ECC_GameTraceChannel18},
	};
	for (const FCase& Case : Known)
	{
		// ECC_MAX is not a usable channel, so an output that the lookup forgot to write fails the
		// comparison.
		ECollisionChannel Channel = ECC_MAX;
		EXPECT_TRUE(Registry.FindChannel(FName(Case.Name), Channel)) << Case.Name;
		EXPECT_EQ(Channel, Case.Channel) << Case.Name;
		// The way back from channel to name. It holds for the lower-case row too, because FName
		// comparison ignores case.
		EXPECT_EQ(Registry.GetChannelName(Case.Channel), FName(Case.Name));
	}

	ECollisionChannel Channel = ECC_MAX;
	// Both failing lookups share one output variable, so a write by either of them shows in the
	// check for ECC_MAX.
	EXPECT_FALSE(Registry.FindChannel(FName(TEXT("EnemyBullet")), Channel));
	EXPECT_FALSE(Registry.FindChannel(NAME_None, Channel));
	EXPECT_EQ(Channel, ECC_MAX) << "a failed lookup leaves the output alone";
	EXPECT_TRUE(Registry.GetChannelName(ECC_GameTraceChannel2).IsNone());
}

TEST(CollisionProfiles, ChannelNamingRejectsClashesAndChangesNothing)
{
	FCollisionProfileRegistry Registry;
	// The one valid name; it is the state that the refused calls below have to leave as it is.
	ASSERT_TRUE(Registry.AddChannel(FName(TEXT("PlayerBullet")), ECC_GameTraceChannel1));

	// Each of these calls breaks a single rule. Channels 2, 3 and 4 are free, so for them the name
	// alone is the reason for the refusal.
	EXPECT_FALSE(Registry.AddChannel(FName(TEXT("Ground")), ECC_WorldStatic)) << "only game trace channels take names";
	EXPECT_FALSE(Registry.AddChannel(FName(TEXT("Other")), ECC_GameTraceChannel1)) << "the channel is named already";
	EXPECT_FALSE(Registry.AddChannel(FName(TEXT("playerbullet")), ECC_GameTraceChannel2)) << "the name is taken";
	EXPECT_FALSE(Registry.AddChannel(FName(TEXT("Pawn")), ECC_GameTraceChannel3)) << "built-in names are taken";
	EXPECT_FALSE(Registry.AddChannel(NAME_None, ECC_GameTraceChannel4));

	EXPECT_EQ(Registry.GetChannelName(ECC_GameTraceChannel1), FName(TEXT("PlayerBullet")));
	// A refused call must not leave its channel half registered, with a name but no way to find
	// it.
	for (ECollisionChannel Unnamed : {ECC_GameTraceChannel2, ECC_GameTraceChannel3, ECC_GameTraceChannel4})
	{
		EXPECT_TRUE(Registry.GetChannelName(Unnamed).IsNone());
	}
	ECollisionChannel Channel = ECC_MAX;
	// The other direction of the mapping: the refused names must not resolve to a channel either.
	EXPECT_FALSE(Registry.FindChannel(FName(TEXT("Ground")), Channel));
	EXPECT_FALSE(Registry.FindChannel(FName(TEXT("Other")), Channel));
}
