// Shared set-up for the collision tests: a Bullet scene and a profile registry with profiles
// shaped like a shooter's (two bullet sides, enemies, hazards, the player as a pawn), plus
// short helpers to place shapes and sweep.
#pragma once

#include "BulletCollisionScene.h"
#include "CollisionProfiles.h"
#include "CollisionScene.h"
#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <memory>

inline constexpr ECollisionChannel ECC_PlayerBullet = ECC_GameTraceChannel1;
inline constexpr ECollisionChannel ECC_EnemyBullet = ECC_GameTraceChannel2;
inline constexpr ECollisionChannel ECC_Enemy = ECC_GameTraceChannel3;

inline FCollisionProfile MakeTestProfile(const TCHAR* Name, ECollisionEnabled::Type Enabled, ECollisionChannel ObjectType,
	ECollisionResponse AllChannels, std::initializer_list<std::pair<ECollisionChannel, ECollisionResponse>> Overrides)
{
	FCollisionProfile Profile;
	Profile.Name = FName(Name);
	Profile.CollisionEnabled = Enabled;
	Profile.ObjectType = ObjectType;
	Profile.Responses.SetAllChannels(AllChannels);
	for (const auto& [Channel, Response] : Overrides)
	{
		Profile.Responses.SetResponse(Channel, Response);
	}
	return Profile;
}

// The game's side of things: player bullets stop at enemies and walls, enemy bullets at the
// player and walls; enemies overlap the player and hazards; hazards overlap pawns only.
inline void AddTestProfiles(FCollisionProfileRegistry& Registry)
{
	Registry.AddChannel(FName(TEXT("PlayerBullet")), ECC_PlayerBullet);
	Registry.AddChannel(FName(TEXT("EnemyBullet")), ECC_EnemyBullet);
	Registry.AddChannel(FName(TEXT("Enemy")), ECC_Enemy);
	Registry.AddProfile(MakeTestProfile(TEXT("Bullet:Player"), ECollisionEnabled::QueryOnly, ECC_PlayerBullet, ECR_Ignore,
		{{ECC_WorldStatic, ECR_Block}, {ECC_Enemy, ECR_Block}}));
	Registry.AddProfile(MakeTestProfile(TEXT("Bullet:Enemy"), ECollisionEnabled::QueryOnly, ECC_EnemyBullet, ECR_Ignore,
		{{ECC_WorldStatic, ECR_Block}, {ECC_Pawn, ECR_Block}}));
	Registry.AddProfile(MakeTestProfile(TEXT("Enemy:General"), ECollisionEnabled::QueryAndPhysics, ECC_Enemy, ECR_Ignore,
		{{ECC_PlayerBullet, ECR_Block}, {ECC_Pawn, ECR_Overlap}, {ECC_WorldDynamic, ECR_Overlap}}));
	Registry.AddProfile(MakeTestProfile(TEXT("Hazard"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECR_Ignore,
		{{ECC_Pawn, ECR_Overlap}}));
}

class FCollisionSceneTest : public testing::Test
{
protected:
	FCollisionSceneTest() { AddTestProfiles(Registry); }

	const FCollisionProfile& Profile(const TCHAR* Name) const
	{
		const FCollisionProfile* Found = Registry.FindProfile(FName(Name));
		check(Found != nullptr);
		return *Found;
	}

	FCollisionObjectHandle Add(const FCollisionShape& Shape, const FTransform& Transform, const TCHAR* ProfileName,
		void* UserData = nullptr, bool bGenerateOverlapEvents = true)
	{
		FCollisionObjectDesc Desc;
		Desc.Shape = Shape;
		Desc.Transform = Transform;
		Desc.Settings = FCollisionObjectSettings::FromProfile(Profile(ProfileName), bGenerateOverlapEvents);
		Desc.UserData = UserData;
		return Scene->AddObject(Desc);
	}

	FCollisionObjectHandle AddBox(const FVector& Location, const FVector& HalfExtent, const TCHAR* ProfileName = TEXT("BlockAll"),
		void* UserData = nullptr)
	{
		return Add(FCollisionShape::MakeBox(HalfExtent), FTransform(Location), ProfileName, UserData);
	}

	// A sweep asking as ProfileName's object type with its responses, as a world's sweep by profile does.
	FCollisionSweepHit Sweep(const FVector& Start, const FVector& End, const FCollisionShape& Shape,
		const TCHAR* ProfileName = TEXT("BlockAllDynamic"), const FQuat& Rotation = FQuat::Identity,
		FCollisionIgnoreFilter IgnoreFilter = FCollisionIgnoreFilter()) const
	{
		const FCollisionProfile& Query = Profile(ProfileName);
		FCollisionSweepHit Hit;
		const bool bHit = Scene->SweepSingle(Hit, Start, End, Rotation, Shape, Query.ObjectType, Query.Responses, IgnoreFilter);
		EXPECT_EQ(bHit, Hit.bBlockingHit);
		return Hit;
	}

	// The same path as a chain of short sweeps, each starting where the last one ended, the way a
	// bullet crosses the level frame by frame. Returns the first hit (or the last miss).
	FCollisionSweepHit SweepInSteps(const FVector& Start, const FVector& End, const FCollisionShape& Shape, float StepLength,
		const TCHAR* ProfileName = TEXT("BlockAllDynamic"), const FQuat& Rotation = FQuat::Identity) const
	{
		const float Length = FVector::Dist(Start, End);
		const FVector Step = (End - Start) * (StepLength / Length);
		FVector From = Start;
		for (float Travelled = 0.f; Travelled < Length; Travelled += StepLength)
		{
			const FVector To = Travelled + StepLength < Length ? From + Step : End;
			const FCollisionSweepHit Hit = Sweep(From, To, Shape, ProfileName, Rotation);
			if (Hit.bBlockingHit)
			{
				return Hit;
			}
			From = To;
		}
		return FCollisionSweepHit();
	}

	static FCollisionShape BulletCapsule() { return FCollisionShape::MakeCapsule(20.f, 200.f); }

	FCollisionProfileRegistry Registry;
	std::unique_ptr<ICollisionScene> Scene = CreateBulletCollisionScene();
};

// Sweeps stop to about a thousandth of a unit; the tests allow ten times that.
inline constexpr float SweepTolerance = 0.01f;
