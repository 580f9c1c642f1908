// APaperSpriteActor: a placed sprite that collides with its sprite's box.
#include "EngineTestWorld.h"

#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "PaperSprite.h"
#include "PaperSpriteActor.h"
#include "PaperSpriteComponent.h"

#include <string>

namespace
{
	class PaperSpriteActorTest : public FEngineTestWorld
	{
	protected:
		void TearDown() override
		{
			if (Sprite != nullptr)
			{
				Sprite->MarkAsGarbage();
			}
			FEngineTestWorld::TearDown();
		}

		UPaperSprite* Sprite = nullptr;
	};
}

TEST_F(PaperSpriteActorTest, ItsSpriteIsTheRootAndBlocksWithTheSpritesBox)
{
	APaperSpriteActor* Platform = Spawn<APaperSpriteActor>(FVector(0.f, 0.f, -20.f));
	ASSERT_NE(Platform, nullptr);
	UPaperSpriteComponent* Render = Platform->GetRenderComponent();
	ASSERT_NE(Render, nullptr);
	EXPECT_EQ(std::string(*Render->GetName()), "RenderComponent");
	EXPECT_EQ(Platform->GetRootComponent(), Render);
	// No sprite yet: nothing to stand on.
	EXPECT_FALSE(Render->IsInCollisionScene());

	Sprite = NewObject<UPaperSprite>();
	Sprite->SetSize(FVector2D(400.f, 40.f));
	Sprite->SetCollisionBox(FVector(200.f, 200.f, 20.f));
	Render->SetSprite(Sprite);
	EXPECT_TRUE(Render->IsInCollisionScene());

	// A character dropped on it comes to rest on its top face.
	World->BeginPlay();
	ACharacter* Character = Spawn<ACharacter>(FVector(0.f, 0.f, 300.f));
	TickFrames(20);
	EXPECT_EQ(Character->GetCharacterMovement()->MovementMode, MOVE_Walking);
	EXPECT_NEAR(Character->GetActorLocation().Z, 88.f, 0.05f);
}
