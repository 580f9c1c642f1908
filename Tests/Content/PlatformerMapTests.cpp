// The project's own platformer map, opened and played in a world as the game plays it: the runner
// lands on the ground, runs on its keys, jumps, and loses health to the first enemy it meets.
#include "ContentTestSupport.h"

#include "Components/CapsuleComponent.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "Input/ScriptedInputSource.h"
#include "PlatformerEnemyTemplate.h"
#include "PlayerPlatformer.h"

#include <gtest/gtest.h>

#include <string>

#ifndef ORBIT_PROJECT_DIR
#error "The build names the project folder (ORBIT_PROJECT_DIR)"
#endif

namespace
{
	constexpr float FrameTime = 1.0f / 60.0f;

	// Opens the map in SetUp, then lets tests queue keys in Input and advance the world with Play.
	class FPlatformerMap : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FContentError Error;
			ASSERT_TRUE(FContentProject::Load(TEXT(ORBIT_PROJECT_DIR), Project, Error)) << Error.ToString().GetStdString();
			World = UWorld::CreateWorld(FName(TEXT("PlatformerMapWorld")));
			// Opening must come before BeginPlay, because a world that has begun play is refused.
			// Placed keeps the map's actors for Enemy to search.
			ASSERT_TRUE(Project.OpenMap(*World, TEXT("Maps/Platformer"), Error, &Placed)) << Error.ToString().GetStdString();
			// The world is given a pointer to the fixture's member, which outlives it because
			// TearDown destroys the world first.
			World->SetInputSource(&Input);
			World->BeginPlay();
			APlayerController* Player = World->GetFirstPlayerController();
			ASSERT_NE(Player, nullptr);
			Runner = Cast<APlayerPlatformer>(Player->GetPawn());
			ASSERT_NE(Runner, nullptr);
		}

		void TearDown() override
		{
			// TearDown also runs after a fatal failure in SetUp, and World is still null if the
			// project didn't load.
			if (World != nullptr)
			{
				World->DestroyWorld();
			}
		}

		void Play(float Seconds)
		{
			// Adding 0.5 rounds to the nearest frame. Play(0.2f) means 12 frames, but a quotient
			// just under 12 would otherwise be cut to 11.
			for (int32 Frame = 0; Frame < (int32)(Seconds / FrameTime + 0.5f); ++Frame)
			{
				World->Tick(FrameTime);
			}
		}

		// Searches the actors the map placed, not the whole world. Null means either no such name
		// or an actor of another class.
		APlatformerEnemyTemplate* Enemy(const TCHAR* Name) const
		{
			for (AActor* Actor : Placed)
			{
				if (Actor->GetName() == Name)
				{
					return Cast<APlatformerEnemyTemplate>(Actor);
				}
			}
			return nullptr;
		}

		FContentProject Project;
		UWorld* World = nullptr;
		TArray<AActor*> Placed;
		FScriptedInputSource Input;
		APlayerPlatformer* Runner = nullptr;
	};
}

TEST_F(FPlatformerMap, RunnerLandsOnTheGroundAndTheEnemiesStandOnIt)
{
	Play(1.0f);
	// An actor's location is the centre of its capsule, so standing on ground at height 0 puts Z
	// at the half height. The grunts are checked against the runner's value, so their capsules
	// must be equally tall.
	const float HalfHeight = Runner->GetCapsuleComponent()->GetUnscaledCapsuleHalfHeight();
	EXPECT_EQ(Runner->GetCharacterMovement()->MovementMode, MOVE_Walking);
	EXPECT_NEAR(Runner->GetActorLocation().Z, HalfHeight, 0.1f);
	for (const TCHAR* Name : {TEXT("GruntWest"), TEXT("GruntEast")})
	{
		APlatformerEnemyTemplate* Grunt = Enemy(Name);
		ASSERT_NE(Grunt, nullptr) << *FString(Name);
		EXPECT_EQ(Grunt->GetCharacterMovement()->MovementMode, MOVE_Walking) << *FString(Name);
		EXPECT_NEAR(Grunt->GetActorLocation().Z, HalfHeight, 0.1f) << *FString(Name);
	}
	EXPECT_EQ(Runner->CurrentHealth, 100.0f);
}

TEST_F(FPlatformerMap, RunnerRunsIntoTheFirstEnemyAndTakesItsContactDamageOnce)
{
	Play(0.5f);
	const float StartX = Runner->GetActorLocation().X;
	// Stamped with the current world time and never followed by a key up, so D stays held for the
	// whole two seconds.
	Input.AddKeyDown(World->GetTimeSecondsDouble(), FName(TEXT("D")));
	Play(2.0f);
	EXPECT_TRUE(Runner->IsMovingRight);
	EXPECT_GT(Runner->GetActorLocation().X, StartX + 100.0f);
	// Held up by the grunt's capsule, after one hit through its box; the window keeps it to one.
	APlatformerEnemyTemplate* Grunt = Enemy(TEXT("GruntWest"));
	ASSERT_NE(Grunt, nullptr);
	// The runner starts to the left, so a smaller X means it was stopped and did not pass through.
	EXPECT_LT(Runner->GetActorLocation().X, Grunt->GetActorLocation().X);
	EXPECT_EQ(Runner->CurrentHealth, 100.0f - (float)Grunt->CollisionDamage);
}

TEST_F(FPlatformerMap, RunnerJumpsOnItsKey)
{
	Play(0.5f);
	Input.AddKeyDown(World->GetTimeSecondsDouble(), FName(TEXT("J")));
	// The release is queued ahead, about six frames after the press. The twelve frames played next
	// therefore end with the key up and the runner still in the air.
	Input.AddKeyUp(World->GetTimeSecondsDouble() + 0.1, FName(TEXT("J")));
	Play(0.2f);
	EXPECT_TRUE(Runner->Jumped);
	EXPECT_EQ(Runner->GetCharacterMovement()->MovementMode, MOVE_Falling);
	EXPECT_GT(Runner->GetActorLocation().Z, Runner->GetCapsuleComponent()->GetUnscaledCapsuleHalfHeight() + 50.0f);
	// Long enough for the fall to end, so walking again shows that the jump finishes with a
	// landing.
	Play(2.0f);
	EXPECT_EQ(Runner->GetCharacterMovement()->MovementMode, MOVE_Walking);
}
