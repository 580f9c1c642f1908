// Characters in a world: the capsule and movement components, falling, landing, walking, jumping
// and flying against blocking boxes.
#include "EngineTestWorld.h"

#include "Components/CapsuleComponent.h"
#include "Components/InputComponent.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "TestClasses/TestActor.h"

#include <string>

namespace
{
	constexpr float HalfHeight = 88.f;
	constexpr float Radius = 34.f;
	constexpr float Gravity = 980.f;

	class CharacterTest : public FEngineTestWorld
	{
	protected:
		void SetUp() override
		{
			FEngineTestWorld::SetUp();
			World->BeginPlay();
		}

		// A blocking box whose top face is at TopZ.
		ATestActor* SpawnBlock(const FVector& Center, const FVector& Extent)
		{
			ATestActor* Block = Spawn<ATestActor>(Center);
			Block->Box->SetBoxExtent(Extent);
			Block->Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
			return Block;
		}

		// A floor 2000 units wide around the origin, its top at Z = 0.
		ATestActor* SpawnFloor(float HalfWidth = 1000.f)
		{
			return SpawnBlock(FVector(0.f, 0.f, -50.f), FVector(HalfWidth, HalfWidth, 50.f));
		}

		// A character standing on the floor at (X, 0).
		ACharacter* SpawnStanding(float X = 0.f)
		{
			ACharacter* Character = Spawn<ACharacter>(FVector(X, 0.f, HalfHeight));
			TickFrames(1);
			EXPECT_EQ(Character->GetCharacterMovement()->MovementMode, MOVE_Walking);
			return Character;
		}

		static float Z(const AActor* Actor) { return Actor->GetActorLocation().Z; }
	};
}

TEST_F(CharacterTest, HasACapsuleRootAndAMovementComponent)
{
	ACharacter* Character = Spawn<ACharacter>();
	ASSERT_NE(Character, nullptr);
	EXPECT_TRUE(Character->PrimaryActorTick.bCanEverTick);

	UCapsuleComponent* Capsule = Character->GetCapsuleComponent();
	ASSERT_NE(Capsule, nullptr);
	EXPECT_EQ(std::string(*Capsule->GetName()), "CollisionCylinder");
	EXPECT_EQ(Character->GetRootComponent(), Capsule);
	EXPECT_EQ(Capsule->GetUnscaledCapsuleRadius(), Radius);
	EXPECT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), HalfHeight);
	EXPECT_TRUE(Capsule->GetCollisionProfileName() == TEXT("Pawn"));
	EXPECT_TRUE(Capsule->IsInCollisionScene());

	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	ASSERT_NE(Movement, nullptr);
	EXPECT_EQ(std::string(*Movement->GetName()), "CharMoveComp");
	EXPECT_EQ(Movement->GetOwner(), Character);
	EXPECT_EQ(Movement->GetCharacterOwner(), Character);
	EXPECT_EQ(Movement->GetUpdatedComponent(), Capsule);
	EXPECT_TRUE(Movement->IsActive());
	EXPECT_EQ(Movement->MovementMode, MOVE_Walking);
	EXPECT_EQ((int32)MOVE_Flying, 5);
	EXPECT_EQ(Movement->MaxWalkSpeed, 600.f);
	EXPECT_EQ(Movement->MaxFlySpeed, 600.f);
	EXPECT_EQ(Movement->JumpZVelocity, 420.f);
	EXPECT_EQ(Movement->GetGravityZ(), -Gravity);

	// The components are reflected, so content can set them by name.
	EXPECT_NE(ACharacter::StaticClass()->FindPropertyByName(FName(TEXT("CapsuleComponent"))), nullptr);
	EXPECT_NE(UCharacterMovementComponent::StaticClass()->FindPropertyByName(FName(TEXT("MaxWalkSpeed"))), nullptr);
}

TEST_F(CharacterTest, InputSetUpNeedsAnInputComponent)
{
	ACharacter* Character = Spawn<ACharacter>();
	UInputComponent* Input = NewObject<UInputComponent>(Character);
	Character->SetupPlayerInputComponent(Input);
	EXPECT_EQ(Input->GetNumAxisBindings() + Input->GetNumActionBindings(), 0);
	EXPECT_DEATH(Character->SetupPlayerInputComponent(nullptr), "PlayerInputComponent");
}

TEST_F(CharacterTest, FallsUnderGravityWithNothingBelow)
{
	ACharacter* Character = Spawn<ACharacter>(FVector(0.f, 0.f, 1000.f));
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();

	// The first tick finds no floor and turns walking into falling.
	TickFrames(1);
	EXPECT_EQ(Movement->MovementMode, MOVE_Falling);
	EXPECT_FLOAT_EQ(Z(Character), 1000.f);

	// The speed grows by g x dt each tick before the move: after n ticks the drop is
	// g dt^2 (1 + 2 + ... + n).
	TickFrames(4);
	const float Drop = Gravity * FrameTime * FrameTime * (1.f + 2.f + 3.f + 4.f);
	EXPECT_NEAR(Z(Character), 1000.f - Drop, 0.01f);
	EXPECT_NEAR(Movement->Velocity.Z, -Gravity * 4.f * FrameTime, 0.01f);
	EXPECT_FALSE(Character->CanJump());
}

TEST_F(CharacterTest, LandsOnABlockingFloorAndStandsThere)
{
	SpawnFloor();
	ACharacter* Character = Spawn<ACharacter>(FVector(0.f, 0.f, 400.f));
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	TickFrames(20);

	EXPECT_EQ(Movement->MovementMode, MOVE_Walking);
	EXPECT_NEAR(Z(Character), HalfHeight, 0.05f);
	EXPECT_EQ(Movement->Velocity.Z, 0.f);
	FHitResult Floor;
	EXPECT_TRUE(Movement->FindFloor(Floor));

	// Standing still stays put.
	const FVector Standing = Character->GetActorLocation();
	TickFrames(10);
	EXPECT_TRUE(Character->GetActorLocation().Equals(Standing, 0.01f));
}

TEST_F(CharacterTest, SteepSurfaceIsNoFloor)
{
	SpawnFloor();
	ACharacter* Character = SpawnStanding();
	FHitResult Floor;
	ASSERT_TRUE(Character->GetCharacterMovement()->FindFloor(Floor));
	EXPECT_GE(Floor.Normal.Z, 0.99f);

	// Nothing is walkable any more: the floor counts as a wall, and the character falls.
	Character->GetCharacterMovement()->WalkableFloorZ = 1.5f;
	EXPECT_FALSE(Character->GetCharacterMovement()->FindFloor(Floor));
	TickFrames(1);
	EXPECT_EQ(Character->GetCharacterMovement()->MovementMode, MOVE_Falling);
}

namespace
{
	struct FWalkCase
	{
		const char* Name;
		FVector Input;
		FVector ExpectedStep;
	};

	class CharacterWalkTest : public CharacterTest, public ::testing::WithParamInterface<FWalkCase>
	{
	};
}

TEST_P(CharacterWalkTest, WalksOneFrameOfInputAtTheWalkingSpeed)
{
	const FWalkCase& Case = GetParam();
	SpawnFloor();
	ACharacter* Character = SpawnStanding();
	const FVector Start = Character->GetActorLocation();

	Character->AddMovementInput(Case.Input.GetSafeNormal(), Case.Input.Size());
	TickFrames(1);
	EXPECT_TRUE((Character->GetActorLocation() - Start).Equals(Case.ExpectedStep, 0.05f))
		<< *(Character->GetActorLocation() - Start).ToString();
	EXPECT_EQ(Character->GetCharacterMovement()->MovementMode, MOVE_Walking);
	// The input is spent: the next frame without input stands still.
	const FVector AfterStep = Character->GetActorLocation();
	TickFrames(1);
	EXPECT_TRUE(Character->GetActorLocation().Equals(AfterStep, 0.05f));
}

INSTANTIATE_TEST_SUITE_P(Character, CharacterWalkTest,
	::testing::Values(FWalkCase{"FullRight", FVector(1.f, 0.f, 0.f), FVector(60.f, 0.f, 0.f)},
		FWalkCase{"QuarterLeft", FVector(-0.25f, 0.f, 0.f), FVector(-15.f, 0.f, 0.f)},
		FWalkCase{"AlongY", FVector(0.f, 1.f, 0.f), FVector(0.f, 60.f, 0.f)},
		// Over full deflection is held to it; the upward part does not lift a walker.
		FWalkCase{"Overdriven", FVector(3.f, 0.f, 0.f), FVector(60.f, 0.f, 0.f)},
		FWalkCase{"UpIgnored", FVector(0.f, 0.f, 1.f), FVector(0.f, 0.f, 0.f)}),
	[](const ::testing::TestParamInfo<FWalkCase>& Info) { return std::string(Info.param.Name); });

TEST_F(CharacterTest, WalkingStopsAtAWall)
{
	SpawnFloor();
	// A wall whose near face is at X = 200.
	SpawnBlock(FVector(250.f, 0.f, 200.f), FVector(50.f, 500.f, 200.f));
	ACharacter* Character = SpawnStanding();
	for (int32 Frame = 0; Frame < 10; ++Frame)
	{
		Character->AddMovementInput(FVector(1.f, 0.f, 0.f));
		TickFrames(1);
	}
	EXPECT_NEAR(Character->GetActorLocation().X, 200.f - Radius, 0.05f);
	EXPECT_NEAR(Z(Character), HalfHeight, 0.05f);
	EXPECT_EQ(Character->GetCharacterMovement()->MovementMode, MOVE_Walking);
}

TEST_F(CharacterTest, WalkingOffAnEdgeFalls)
{
	// The floor ends at X = 100.
	SpawnBlock(FVector(-400.f, 0.f, -50.f), FVector(500.f, 500.f, 50.f));
	ACharacter* Character = SpawnStanding();
	for (int32 Frame = 0; Frame < 4; ++Frame)
	{
		Character->AddMovementInput(FVector(1.f, 0.f, 0.f));
		TickFrames(1);
	}
	EXPECT_EQ(Character->GetCharacterMovement()->MovementMode, MOVE_Falling);
	TickFrames(3);
	EXPECT_LT(Z(Character), HalfHeight - 10.f);
}

TEST_F(CharacterTest, JumpsOnlyFromTheGroundAndOncePerRequest)
{
	SpawnFloor();
	ACharacter* Character = SpawnStanding();
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	ASSERT_TRUE(Character->CanJump());

	// The request alone moves nothing and leaves the character able to jump.
	Character->Jump();
	EXPECT_TRUE(Character->bPressedJump);
	EXPECT_TRUE(Character->CanJump());
	TickFrames(1);
	EXPECT_EQ(Movement->MovementMode, MOVE_Falling);
	EXPECT_FALSE(Character->bPressedJump);
	EXPECT_NEAR(Movement->Velocity.Z, 420.f - Gravity * FrameTime, 0.01f);
	EXPECT_NEAR(Z(Character), HalfHeight + (420.f - Gravity * FrameTime) * FrameTime, 0.05f);
	EXPECT_FALSE(Character->CanJump());

	// In the air a request changes nothing: the fall goes on as without it.
	const float VelocityBefore = Movement->Velocity.Z;
	Character->Jump();
	TickFrames(1);
	EXPECT_NEAR(Movement->Velocity.Z, VelocityBefore - Gravity * FrameTime, 0.01f);
	EXPECT_FALSE(Character->bPressedJump);

	// Back on the ground it may jump again, and the spent request does not jump by itself.
	TickFrames(20);
	EXPECT_EQ(Movement->MovementMode, MOVE_Walking);
	EXPECT_TRUE(Character->CanJump());
	TickFrames(2);
	EXPECT_EQ(Movement->MovementMode, MOVE_Walking);
	EXPECT_NEAR(Z(Character), HalfHeight, 0.05f);
}

TEST_F(CharacterTest, StopJumpingWithdrawsARequestNotYetMade)
{
	SpawnFloor();
	ACharacter* Character = SpawnStanding();
	Character->Jump();
	Character->StopJumping();
	TickFrames(1);
	EXPECT_EQ(Character->GetCharacterMovement()->MovementMode, MOVE_Walking);
	EXPECT_NEAR(Z(Character), HalfHeight, 0.05f);
}

TEST_F(CharacterTest, FliesAlongZWithoutGravityAndStopsAtTheFloor)
{
	SpawnFloor();
	ACharacter* Character = SpawnStanding();
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	Movement->SetMovementMode(MOVE_Flying, 0);
	EXPECT_TRUE(Movement->IsFlying());
	EXPECT_FALSE(Character->CanJump());

	Character->AddMovementInput(FVector(0.f, 0.f, 1.f), 0.5f);
	TickFrames(1);
	EXPECT_NEAR(Z(Character), HalfHeight + 30.f, 0.05f);
	EXPECT_EQ(Movement->MovementMode, MOVE_Flying);

	// No input: it hangs where it is.
	TickFrames(5);
	EXPECT_NEAR(Z(Character), HalfHeight + 30.f, 0.05f);

	// Straight down it stops on the floor and keeps flying.
	Character->AddMovementInput(FVector(0.f, 0.f, -1.f));
	TickFrames(1);
	EXPECT_NEAR(Z(Character), HalfHeight, 0.05f);
	EXPECT_EQ(Movement->MovementMode, MOVE_Flying);

	// A jump request does nothing while flying.
	Character->Jump();
	TickFrames(1);
	EXPECT_EQ(Movement->MovementMode, MOVE_Flying);
	EXPECT_NEAR(Z(Character), HalfHeight, 0.05f);
}

TEST_F(CharacterTest, SettingTheModeItIsInChangesNothing)
{
	ACharacter* Character = Spawn<ACharacter>(FVector(0.f, 0.f, 1000.f));
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	Movement->SetMovementMode(MOVE_Falling);
	Movement->Velocity = FVector(0.f, 0.f, -50.f);
	Movement->SetMovementMode(MOVE_Falling, 3);
	EXPECT_EQ(Movement->Velocity.Z, -50.f);
	EXPECT_EQ(Movement->CustomMovementMode, 0);

	// Entering walking drops the vertical speed.
	Movement->SetMovementMode(MOVE_Walking);
	EXPECT_EQ(Movement->Velocity.Z, 0.f);
}

TEST_F(CharacterTest, WithoutGravityAFallIsAGlide)
{
	ACharacter* Character = Spawn<ACharacter>(FVector(0.f, 0.f, 500.f));
	Character->GetCharacterMovement()->GravityScale = 0.f;
	TickFrames(1);
	Character->AddMovementInput(FVector(0.f, -1.f, 0.f));
	TickFrames(1);
	EXPECT_TRUE(Character->GetActorLocation().Equals(FVector(0.f, -60.f, 500.f), 0.01f));
}

TEST_F(CharacterTest, NoModeOrAnInactiveComponentMovesNothing)
{
	ACharacter* Character = Spawn<ACharacter>(FVector(0.f, 0.f, 500.f));
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();

	Movement->SetMovementMode(MOVE_None);
	Character->AddMovementInput(FVector(1.f, 0.f, 0.f));
	TickFrames(3);
	EXPECT_TRUE(Character->GetActorLocation().Equals(FVector(0.f, 0.f, 500.f), 0.01f));
	EXPECT_EQ(Movement->MovementMode, MOVE_None);

	Movement->SetMovementMode(MOVE_Falling);
	Movement->Deactivate();
	TickFrames(3);
	EXPECT_TRUE(Character->GetActorLocation().Equals(FVector(0.f, 0.f, 500.f), 0.01f));
	Movement->Activate();
	TickFrames(1);
	EXPECT_LT(Z(Character), 500.f);
}
