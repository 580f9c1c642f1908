// Flipbooks: which key frame shows at a time, playback in the flipbook component, and the paper
// character that carries one under its capsule.
#include "EngineTestWorld.h"

#include "Components/CapsuleComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "PaperCharacter.h"
#include "PaperFlipbook.h"
#include "PaperFlipbookComponent.h"
#include "PaperSprite.h"
#include "UObject/GarbageCollection.h"

#include <string>

namespace
{
	// Gives each test three fresh sprites and one flipbook built from them. The tests rely on
	// every tick being 0.1 s long, which is exactly one flipbook frame at the rate set here.
	class FlipbookTest : public FEngineTestWorld
	{
	protected:
		void SetUp() override
		{
			FEngineTestWorld::SetUp();
			// Taken by reference to the pointer, so the assignment fills the array itself and not
			// a copy.
			for (UPaperSprite*& Sprite : Sprites)
			{
				Sprite = NewObject<UPaperSprite>();
			}
			// Ten frames a second: A for 0.1 s, B for 0.3 s, C for 0.1 s.
			Flipbook = NewObject<UPaperFlipbook>();
			Flipbook->SetFramesPerSecond(10.f);
			Flipbook->AddKeyFrame(Sprites[0], 1);
			Flipbook->AddKeyFrame(Sprites[1], 3);
			// The run of 0 is stored as 1, which makes 1 + 3 + 1 = 5 frames, or 0.5 s in all.
			Flipbook->AddKeyFrame(Sprites[2], 0);
		}
		void TearDown() override
		{
			// Dereferences every entry, so a test that destroys a sprite has to put a live one
			// back in its slot.
			for (UPaperSprite* Sprite : Sprites)
			{
				Sprite->MarkAsGarbage();
			}
			Flipbook->MarkAsGarbage();
			FEngineTestWorld::TearDown();
		}

		// Returns the character's flipbook component, not the character. Movement is switched off
		// so that nothing but playback changes, and play begins only after the spawn.
		UPaperFlipbookComponent* SpawnPlayer()
		{
			APaperCharacter* Character = Spawn<APaperCharacter>(FVector(0.f, 0.f, 1000.f));
			Character->GetCharacterMovement()->SetMovementMode(MOVE_None);
			World->BeginPlay();
			return Character->GetSprite();
		}

		UPaperSprite* Sprites[3] = {};
		UPaperFlipbook* Flipbook = nullptr;
	};

	struct FFrameCase
	{
		float Time;
		int32 KeyFrame;
	};
}

TEST_F(FlipbookTest, KeyFrameAtATimeFollowsTheRunsAndHoldsToTheEnds)
{
	EXPECT_EQ(Flipbook->GetNumKeyFrames(), 3);
	// A run below 1 counts as 1.
	EXPECT_EQ(Flipbook->GetKeyFrameChecked(2).FrameRun, 1);
	EXPECT_EQ(Flipbook->GetNumFrames(), 5);
	EXPECT_FLOAT_EQ(Flipbook->GetTotalDuration(), 0.5f);

	// A run includes its start and excludes its end: 0.35 s is frame 3.5, past A's single frame
	// and before B ends at frame 4, so key frame 1; 0.4 s is already C. Times before the start or
	// past the end hold the first or last key frame.
	const FFrameCase Cases[] = {
		{-1.f, 0}, {0.f, 0}, {0.05f, 0}, {0.1f, 1}, {0.35f, 1}, {0.4f, 2}, {0.49f, 2}, {0.5f, 2}, {9.f, 2},
	};
	for (const FFrameCase& Case : Cases)
	{
		EXPECT_EQ(Flipbook->GetKeyFrameIndexAtTime(Case.Time), Case.KeyFrame) << "at " << Case.Time;
		EXPECT_EQ(Flipbook->GetSpriteAtTime(Case.Time), Sprites[Case.KeyFrame]) << "at " << Case.Time;
	}
}

TEST_F(FlipbookTest, EmptyOrStillFlipbook)
{
	UPaperFlipbook* Empty = NewObject<UPaperFlipbook>();
	EXPECT_EQ(Empty->GetFramesPerSecond(), 15.f);
	// With no key frames there is no index to hold to, unlike the still flipbook below, which has
	// key frames and answers 0.
	EXPECT_EQ(Empty->GetKeyFrameIndexAtTime(0.3f), INDEX_NONE);
	EXPECT_EQ(Empty->GetSpriteAtTime(0.3f), nullptr);
	EXPECT_EQ(Empty->GetTotalDuration(), 0.f);
	Empty->MarkAsGarbage();

	// A rate of 0 stays on the first frame.
	Flipbook->SetFramesPerSecond(0.f);
	EXPECT_EQ(Flipbook->GetTotalDuration(), 0.f);
	EXPECT_EQ(Flipbook->GetKeyFrameIndexAtTime(0.3f), 0);
}

TEST_F(FlipbookTest, DestroyedSpriteLeavesItsKeyFrameEmpty)
{
	Sprites[1]->MarkAsGarbage();
	CollectGarbage();
	// Only the marked sprite goes. Its key frame stays in place with a null sprite, so the timing
	// does not shift: 0.2 s still falls in B's run and shows nothing.
	EXPECT_EQ(Flipbook->GetKeyFrameChecked(0).Sprite, Sprites[0]);
	EXPECT_EQ(Flipbook->GetKeyFrameChecked(1).Sprite, nullptr);
	EXPECT_EQ(Flipbook->GetSpriteAtTime(0.2f), nullptr);
	// Refills the slot, since TearDown would otherwise use a pointer to the collected sprite.
	Sprites[1] = NewObject<UPaperSprite>();
}

TEST_F(FlipbookTest, PaperCharacterHangsItsFlipbookUnderTheCapsule)
{
	APaperCharacter* Character = Spawn<APaperCharacter>();
	UPaperFlipbookComponent* Sprite = Character->GetSprite();
	ASSERT_NE(Sprite, nullptr);
	EXPECT_EQ(std::string(*Sprite->GetName()), "Sprite");
	EXPECT_EQ(Sprite->GetAttachParent(), Character->GetCapsuleComponent());
	EXPECT_EQ(Character->GetRootComponent(), Character->GetCapsuleComponent());
	EXPECT_NE(Character->GetCharacterMovement(), nullptr);
	// Only the capsule collides.
	EXPECT_FALSE(Sprite->IsInCollisionScene());
	EXPECT_NE(APaperCharacter::StaticClass()->FindPropertyByName(FName(TEXT("Sprite"))), nullptr);
	EXPECT_EQ(APaperCharacter::StaticClass()->GetSuperClass(), ACharacter::StaticClass());

	Character->SetActorLocation(FVector(5.f, 6.f, 7.f));
	EXPECT_EQ(Sprite->GetComponentLocation(), FVector(5.f, 6.f, 7.f));
}

TEST_F(FlipbookTest, ComponentLoopsThroughItsFlipbook)
{
	UPaperFlipbookComponent* Player = SpawnPlayer();
	EXPECT_EQ(Player->GetCurrentSprite(), nullptr);
	EXPECT_TRUE(Player->SetFlipbook(Flipbook));
	// The result tells whether the flipbook changed, so setting the same one again gives false.
	EXPECT_FALSE(Player->SetFlipbook(Flipbook));
	EXPECT_TRUE(Player->IsLooping());
	EXPECT_TRUE(Player->IsPlaying());
	EXPECT_FLOAT_EQ(Player->GetFlipbookLength(), 0.5f);

	TickFrames(1);
	EXPECT_NEAR(Player->GetPlaybackPosition(), 0.1f, 1e-5f);
	EXPECT_EQ(Player->GetCurrentSprite(), Sprites[1]);
	// Five frames are one full length: 0.1 + 0.5 = 0.6 wraps back to 0.1, and looping keeps it
	// playing.
	TickFrames(5);
	EXPECT_NEAR(Player->GetPlaybackPosition(), 0.1f, 1e-5f);
	EXPECT_TRUE(Player->IsPlaying());

	// Backwards wraps the other way.
	Player->SetPlayRate(-1.5f);
	TickFrames(1);
	// 0.1 - 1.5 * 0.1 = -0.05, which wraps to 0.45, inside C's run from 0.4 to 0.5.
	EXPECT_NEAR(Player->GetPlaybackPosition(), 0.45f, 1e-5f);
	EXPECT_EQ(Player->GetCurrentSprite(), Sprites[2]);

	// A new flipbook starts from its beginning.
	UPaperFlipbook* Other = NewObject<UPaperFlipbook>();
	Other->AddKeyFrame(Sprites[2], 2);
	EXPECT_TRUE(Player->SetFlipbook(Other));
	EXPECT_EQ(Player->GetPlaybackPosition(), 0.f);
	Other->MarkAsGarbage();
}

TEST_F(FlipbookTest, ComponentPlaysOutOnceWithoutLoopingAndHoldsWhenStopped)
{
	UPaperFlipbookComponent* Player = SpawnPlayer();
	Player->SetFlipbook(Flipbook);
	Player->SetLooping(false);
	// Seven frames would reach 0.7 s; without looping the position is held at 0.5, playback ends
	// and the last sprite stays up.
	TickFrames(7);
	EXPECT_FLOAT_EQ(Player->GetPlaybackPosition(), 0.5f);
	EXPECT_FALSE(Player->IsPlaying());
	EXPECT_EQ(Player->GetCurrentSprite(), Sprites[2]);

	// Placed back, it waits for Play.
	Player->SetPlaybackPosition(0.f);
	TickFrames(1);
	EXPECT_EQ(Player->GetPlaybackPosition(), 0.f);
	Player->Play();
	TickFrames(2);
	EXPECT_NEAR(Player->GetPlaybackPosition(), 0.2f, 1e-5f);

	// Stopping keeps the position where it was, with no rewind to the start.
	Player->Stop();
	TickFrames(2);
	EXPECT_NEAR(Player->GetPlaybackPosition(), 0.2f, 1e-5f);

	// Out of range positions are held to the flipbook.
	Player->SetPlaybackPosition(7.f);
	EXPECT_FLOAT_EQ(Player->GetPlaybackPosition(), 0.5f);
	Player->SetPlaybackPosition(-1.f);
	EXPECT_EQ(Player->GetPlaybackPosition(), 0.f);
}
