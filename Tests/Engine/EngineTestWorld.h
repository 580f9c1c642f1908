// A small world fixture: a fresh world per test with the game's side profiles given in code, a
// fixed frame time, and helpers to spawn and tick.
#pragma once

#include "CoreMinimal.h"
#include "Engine/World.h"
#include "TestClasses/EngineTestLog.h"

#include <gtest/gtest.h>

// Object channels of the test profiles.
inline constexpr ECollisionChannel ECC_TestBullet = ECC_GameTraceChannel1;
inline constexpr ECollisionChannel ECC_TestEnemy = ECC_GameTraceChannel2;
inline constexpr ECollisionChannel ECC_TestHazard = ECC_GameTraceChannel3;

// "Bullet:Player" blocks enemies and the static world; "Bullet:Enemy" blocks pawns (the
// player); "Enemy:General" overlaps pawns, other enemies and hazards and is blocked by
// bullets; "Hazard" overlaps pawns and enemies.
void AddTestCollisionProfiles(FCollisionProfileRegistry& Registry);

class FEngineTestWorld : public ::testing::Test
{
protected:
	static constexpr float FrameTime = 0.1f;

	void SetUp() override;
	void TearDown() override;

	void TickFrames(int32 Count = 1)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			World->Tick(FrameTime);
		}
	}

	template <class T>
	T* Spawn(const FVector& Location = FVector::ZeroVector)
	{
		const FRotator Rotation = FRotator::ZeroRotator;
		return World->SpawnActor<T>(T::StaticClass(), Location, Rotation);
	}

	std::vector<std::string>& Log() { return GetEngineTestLog(); }

	UWorld* World = nullptr;
};
