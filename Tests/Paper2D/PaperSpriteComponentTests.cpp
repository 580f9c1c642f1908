// UPaperSpriteComponent: its collision shape is its sprite's box, its sockets its sprite's.
#include "EngineTestWorld.h"

#include "PaperSprite.h"
#include "PaperSpriteComponent.h"
#include "TestClasses/TestActor.h"

namespace
{
	// The component is registered with no sprite, so a test that needs a shape or a socket has to
	// call SetSprite itself.
	class PaperSpriteComponentTest : public FEngineTestWorld
	{
	protected:
		void SetUp() override
		{
			FEngineTestWorld::SetUp();
			Sprite = NewObject<UPaperSprite>();
			Sprite->SetSize(FVector2D(64.f, 32.f));
			Sprite->AddSocket(FName(TEXT("GunBarrel0")), FTransform(FVector(30.f, 0.f, 5.f)));
			// Half extents, not full sizes: 32 and 16 are half of the 64 by 32 sprite, and the
			// second vector raises the box's centre by 4.
			Sprite->SetCollisionBox(FVector(32.f, 10.f, 16.f), FVector(0.f, 0.f, 4.f));

			Owner = Spawn<ATestActor>(FVector(100.f, 0.f, 0.f));
			Component = NewObject<UPaperSpriteComponent>(Owner);
			Component->SetupAttachment(Owner->Box);
			Component->RegisterComponent();
		}
		void TearDown() override
		{
			// No null check is needed, since SetUp creates the sprite for each test.
			Sprite->MarkAsGarbage();
			FEngineTestWorld::TearDown();
		}

		UPaperSprite* Sprite = nullptr;
		ATestActor* Owner = nullptr;
		UPaperSpriteComponent* Component = nullptr;
	};
}

TEST_F(PaperSpriteComponentTest, NoSpriteOrNoBoxMeansNoCollisionShape)
{
	EXPECT_FALSE(Component->IsInCollisionScene());
	FCollisionShape Shape;
	FVector Center;
	EXPECT_FALSE(Component->GetCollisionShape(Shape, Center));

	// A new sprite that never had SetCollisionBox called, so assigning it must still give no
	// shape.
	UPaperSprite* Boxless = NewObject<UPaperSprite>();
	Component->SetSprite(Boxless);
	EXPECT_FALSE(Component->IsInCollisionScene());
	Boxless->MarkAsGarbage();
	// Drops the component's reference to the sprite just marked as garbage before the world is
	// torn down.
	Component->SetSprite(nullptr);
}

TEST_F(PaperSpriteComponentTest, SpriteBoxBecomesTheCollisionObject)
{
	EXPECT_EQ(Component->GetCollisionProfileName(), FName(TEXT("BlockAllDynamic")));
	Component->SetCollisionProfileName(FName(TEXT("Enemy:General")));
	EXPECT_TRUE(Component->SetSprite(Sprite));
	EXPECT_EQ(Component->GetSprite(), Sprite);
	ASSERT_TRUE(Component->IsInCollisionScene());

	// The box sits at the component, raised by its offset: a sweep along Z meets its lower face.
	FHitResult Hit;
	ASSERT_TRUE(World->SweepSingleByProfile(Hit, FVector(100.f, 0.f, -500.f), FVector(100.f, 0.f, 500.f), FQuat::Identity,
		FName(TEXT("Bullet:Player")), FCollisionShape::MakeSphere(1.f)));
	// The box's centre is at Z 4 and its half height is 16, so its lower face is at -12; the
	// sphere's centre stops one radius below that, at -13.
	EXPECT_NEAR(Hit.Location.Z, 4.f - 16.f - 1.f, 0.05f);
	EXPECT_EQ(Hit.GetActor(), Owner);

	Component->SetSprite(nullptr);
	EXPECT_FALSE(Component->IsInCollisionScene());
}

TEST_F(PaperSpriteComponentTest, SocketLocationIsTheSpritesSocketInTheWorld)
{
	const FName Muzzle(TEXT("GunBarrel0"));
	EXPECT_EQ(Component->GetSocketLocation(Muzzle), Component->GetComponentLocation()) << "no sprite: the component's own";
	Component->SetSprite(Sprite);
	EXPECT_TRUE(Component->DoesSocketExist(Muzzle));
	Owner->SetActorRotation(FRotator(0.f, 90.f, 0.f));
	// A yaw of 90 turns the socket's offset (30, 0, 5) into (0, 30, 5), and the owner's X of 100
	// is added. The tolerance absorbs rounding in the rotation.
	EXPECT_TRUE(Component->GetSocketLocation(Muzzle).Equals(FVector(100.f, 30.f, 5.f), 1e-3f));
	// An unknown socket name falls back to the component's location, even with a sprite set.
	EXPECT_EQ(Component->GetSocketLocation(FName(TEXT("Missing"))), Component->GetComponentLocation());
	EXPECT_EQ(Sprite->GetSize(), FVector2D(64.f, 32.f));
}
