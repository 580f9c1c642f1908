// The platformer's player and enemy in a test world: the side view, running and facing, climbing
// as flying, the jump with its wall-jump fallback, and the enemy's contact damage and health.
#include "OrbitTestWorld.h"
#include "OrbitTestActors.h"

#include "Camera/CameraComponent.h"
#include "Components/ArrowComponent.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/InputComponent.h"
#include "DamageInterface.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/SpringArmComponent.h"
#include "PaperFlipbookComponent.h"
#include "PlatformerEnemyTemplate.h"
#include "PlayerPlatformer.h"

#include <ostream>
#include <string>
#include <vector>

namespace
{
	// None of the keys in OrbitTestKeys is J, so pressing it cannot also run, climb or fire. The
	// key means nothing until SetUp maps it to the "Jump" action.
	const FName JumpKey(TEXT("J"));
	const FName EnemyProfile(TEXT("Enemy:General"));
	// Overlaps characters like an enemy, under a name no sprite character accepts.
	const FName UnlistedProfile(TEXT("Enemy:Unlisted"));

	// Adds a jump key and a renamed enemy profile to the common test world, and has already begun
	// play when a test body starts, so actors begin play inside their spawn. Class defaults
	// therefore have to be set before the spawn that uses them.
	class PlatformerTest : public FOrbitTestWorld
	{
	protected:
		void SetUp() override
		{
			// The base goes first because it makes the World that the lines below reach into.
			FOrbitTestWorld::SetUp();
			// An eighth of a second is exact in binary, so frame times add up without rounding and
			// distances such as 600 * 0.125 = 75 per frame can be worked out by hand.
			FrameTime = 0.125f;
			World->GetInputMappings().AddActionMapping(FInputActionKeyMapping(FName(TEXT("Jump")), JumpKey));

			// Taken by value, so renaming it leaves the registered "Enemy:General" as it was. The
			// two profiles then differ in name alone, which lets the touch tests tell a refusal by
			// name from a lack of overlap.
			FCollisionProfile Unlisted = *World->GetCollisionProfiles().FindProfile(EnemyProfile);
			Unlisted.Name = UnlistedProfile;
			World->GetCollisionProfiles().AddProfile(Unlisted);
			StartPlay();
		}

		// A blocking floor with its top at Z = 0.
		void SpawnFloor()
		{
			// Box extents are half sizes: a centre at Z = -50 with a half height of 50 puts the
			// top at 0. Change the two together, since the standing tests rely on a player resting
			// at Z = 88 above that top.
			ABlockerActor* Floor = Spawn<ABlockerActor>(ABlockerActor::StaticClass(), FVector(0.0f, 0.0f, -50.0f));
			Floor->Box->SetBoxExtent(FVector(5000.0f, 5000.0f, 50.0f));
			Floor->Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
		}

		// A player whose content counts the wall jumps and notes whether the jump request was
		// already made when the event came.
		APlayerPlatformer* SpawnPlayerCharacter(const FVector& Location = FVector(0.0f, 0.0f, 88.0f))
		{
			// The override has to be on the class before the spawn. Each call makes a class of its
			// own, but all of them count into the same WallJumps, so a test with several players
			// would see one common total.
			UClass* Class = MakeContentClass(APlayerPlatformer::StaticClass(), TEXT("TestPlatformer"));
			OverrideEvent(Class, TEXT("WallJump"),
				[this](UObject* Self)
				{
					++WallJumps;
					// Read inside the event, because the order of request and event can be seen at
					// that moment alone. Once Jump has returned, the flag would look the same
					// either way round.
					bRequestMadeAtWallJump = CastChecked<APlayerPlatformer>(Self)->bPressedJump;
				});
			return Spawn<APlayerPlatformer>(Class, Location);
		}

		// Standing on the floor, walking.
		APlayerPlatformer* SpawnStandingPlayer()
		{
			SpawnFloor();
			APlayerPlatformer* Player = SpawnPlayerCharacter();
			// A fresh character reports walking even in mid-air until its movement has run once,
			// as the tests at Away() show. The frame is what makes the walking check below prove
			// that there is a floor underfoot.
			Tick(1);
			EXPECT_EQ(Player->GetCharacterMovement()->MovementMode, MOVE_Walking);
			return Player;
		}

		// An enemy that hangs where it is put, its 40-unit box of the given profile.
		UClass* MakeEnemyTemplateClass(FName BoxProfile = EnemyProfile)
		{
			// These are class defaults, so the enemy has them from its spawn on. The extent of 40
			// is a half size, making the box 80 units wide, and the zero gravity scale keeps the
			// enemy at its spawn height however many frames a test runs.
			UClass* Class = MakeContentClass(APlatformerEnemyTemplate::StaticClass(), TEXT("TestPlatformerEnemy"));
			SetClassDefault<FNameProperty>(Class, TEXT("CollisionProfileName"), BoxProfile, TEXT("Collision"));
			SetStructClassDefault<FVector>(Class, TEXT("BoxExtent"), FVector(40.0f, 40.0f, 40.0f), TEXT("Collision"));
			SetClassDefault<FFloatProperty>(Class, TEXT("GravityScale"), 0.0f, TEXT("CharMoveComp"));
			return Class;
		}

		// The profile changes after the spawn, so spawn the target clear of any enemy box and move
		// it in afterwards. Otherwise an overlap could begin under the recorder's own profile.
		ADamageRecorder* SpawnTarget(const FVector& Location)
		{
			ADamageRecorder* Target = Spawn<ADamageRecorder>(ADamageRecorder::StaticClass(), Location);
			Target->Box->SetCollisionProfileName(OrbitTestProfiles::Target);
			return Target;
		}

		// Goes through reflection, so the property name is part of what is tested. The result is
		// null when the property holds no arrow; the side view test asserts that it does, and the
		// later tests use the result unchecked.
		static UArrowComponent* Arrow(APlayerPlatformer* Player)
		{
			return Cast<UArrowComponent>(GetProperty<FObjectProperty>(Player, TEXT("WallJumpDirection")));
		}

		// A place 3000 units along Y from the enemies that the contact tests put at the origin, so
		// a character spawned here touches nothing until it is moved. The vector is static because
		// a reference to it is returned.
		static const FVector& Away()
		{
			static const FVector Far(0.0f, 3000.0f, 500.0f);
			return Far;
		}

		// GoogleTest builds a new fixture object for each test, so both of these start afresh
		// without a reset in SetUp.
		int32 WallJumps = 0;
		bool bRequestMadeAtWallJump = false;
	};
}

TEST_F(PlatformerTest, PlayerBuildsItsSideViewAroundTheCapsule)
{
	APlayerPlatformer* Player = SpawnPlayerCharacter(Away());
	ASSERT_NE(Player, nullptr);
	USceneComponent* Root = Player->GetRootComponent();
	// The capsule must be the root, since the boom and the arrow are checked below as children of
	// this same component.
	ASSERT_EQ(Root, Player->GetCapsuleComponent());

	USpringArmComponent* Boom = Cast<USpringArmComponent>(GetProperty<FObjectProperty>(Player, TEXT("CameraBoom")));
	ASSERT_NE(Boom, nullptr);
	EXPECT_EQ(std::string(*Boom->GetName()), "CameraBoom");
	EXPECT_EQ(Boom->GetAttachParent(), Root);
	EXPECT_TRUE(Boom->GetAttachSocketName().IsNone());
	EXPECT_EQ(Boom->TargetArmLength, 500.0f);
	EXPECT_EQ(Boom->SocketOffset, FVector(0.0f, 0.0f, 75.0f));
	EXPECT_TRUE(Boom->bAbsoluteRotation);
	EXPECT_FALSE(Boom->bDoCollisionTest);
	EXPECT_EQ(Boom->RelativeRotation, FRotator(0.0f, -90.0f, 0.0f));
	// Absolute: the boom keeps looking along -Y from the side whatever the character's turn.
	Player->SetActorRotation(FRotator(0.0f, 90.0f, 0.0f));
	// The actor now has a yaw of 90, so a boom that inherited the turn would come out at -90 + 90
	// = 0. Staying at -90 shows that the absolute flag takes effect and is not merely set.
	EXPECT_TRUE(Boom->GetComponentRotation().Equals(FRotator(0.0f, -90.0f, 0.0f), 0.01f));

	UCameraComponent* Camera = Cast<UCameraComponent>(GetProperty<FObjectProperty>(Player, TEXT("SideViewCameraComponent")));
	ASSERT_NE(Camera, nullptr);
	EXPECT_EQ(std::string(*Camera->GetName()), "SideViewCamera");
	EXPECT_EQ(Camera->GetAttachParent(), Boom);
	// "SpringEndpoint" is the socket at the far end of a spring arm. Attached without it, the
	// camera would sit at the boom's origin, and the arm length and socket offset would have no
	// effect on the view.
	EXPECT_TRUE(Camera->GetAttachSocketName() == TEXT("SpringEndpoint"));
	EXPECT_EQ(Camera->ProjectionMode, ECameraProjectionMode::Orthographic);
	EXPECT_EQ(Camera->OrthoWidth, 2048.0f);
	EXPECT_FALSE(Camera->bUsePawnControlRotation);
	EXPECT_TRUE(Camera->bAutoActivate);
	EXPECT_TRUE(Camera->IsActive());

	UArrowComponent* Direction = Arrow(Player);
	ASSERT_NE(Direction, nullptr);
	EXPECT_EQ(std::string(*Direction->GetName()), "WallJumpDirection");
	EXPECT_EQ(Direction->GetAttachParent(), Root);
	EXPECT_EQ(Direction->RelativeRotation, FRotator(0.0f, 0.0f, 0.0f));

	// The flags and flipbooks start empty; the facing flag says left while the arrow points right.
	EXPECT_FALSE(Player->IsMovingRight);
	EXPECT_FALSE(Player->IsShooting);
	EXPECT_FALSE(Player->IsClimbing);
	EXPECT_FALSE(Player->Jumped);
	EXPECT_FALSE(Player->WallJumped);
	EXPECT_EQ(GetProperty<FObjectProperty>(Player, TEXT("FB_IdleRight")), nullptr);
	// The reflection cast has to return the address of the interface part of the object, which
	// need not equal the object's own address under multiple inheritance. Comparing with
	// static_cast checks that the offset is applied.
	EXPECT_EQ(Cast<IDamageInterface>(Player), static_cast<IDamageInterface*>(Player));
}

TEST_F(PlatformerTest, PlayerFlagsAreBitsZeroToFourOfOneWord)
{
	// The order is the bit order under test: the index into this array is the expected bit, so
	// IsMovingRight has mask 1 and WallJumped has mask 1 << 4 = 16.
	const TCHAR* Names[] = {TEXT("IsMovingRight"), TEXT("IsShooting"), TEXT("IsClimbing"), TEXT("Jumped"), TEXT("WallJumped")};
	const FBoolProperty* First = CastField<FBoolProperty>(APlayerPlatformer::StaticClass()->FindPropertyByName(FName(Names[0])));
	ASSERT_NE(First, nullptr);
	for (int32 Bit = 0; Bit < 5; ++Bit)
	{
		SCOPED_TRACE(Bit);
		const FBoolProperty* Flag = CastField<FBoolProperty>(APlayerPlatformer::StaticClass()->FindPropertyByName(FName(Names[Bit])));
		ASSERT_NE(Flag, nullptr);
		EXPECT_FALSE(Flag->IsNativeBool());
		EXPECT_EQ(Flag->ElementSize, (int32)sizeof(uint32));
		// A bit-field's place is the offset of its storage plus a byte offset within it. Bits 0 to
		// 4 fit in one byte, so all five sums must be equal and the mask alone tells the flags
		// apart.
		EXPECT_EQ(Flag->GetOffset_ForInternal() + Flag->GetByteOffset(), First->GetOffset_ForInternal() + First->GetByteOffset());
		EXPECT_EQ(Flag->GetFieldMask(), 1 << Bit);
	}

	// Reflection reaches the very bits the class uses.
	APlayerPlatformer* Player = SpawnPlayerCharacter(Away());
	// Written through reflection and read back through the C++ members. The neighbours must stay
	// clear, which shows that the write touches its own bit and not the whole byte.
	SetProperty<FBoolProperty>(Player, TEXT("IsClimbing"), true);
	EXPECT_TRUE(Player->IsClimbing);
	EXPECT_FALSE(Player->IsShooting);
	EXPECT_FALSE(Player->Jumped);
}

TEST_F(PlatformerTest, PlayerBindsFireAxesThenJumpPressAndRelease)
{
	APlayerPlatformer* Player = SpawnPlayerCharacter(Away());
	// Possession is what gives the pawn its input component and runs its bindings, so there is
	// nothing to inspect before this call.
	SpawnPlayer(Player);
	UInputComponent* Bindings = Player->InputComponent;
	ASSERT_NE(Bindings, nullptr);

	const struct
	{
		const TCHAR* Action;
		EInputEvent Event;
	} Actions[] = {{TEXT("Fire1"), IE_Pressed}, {TEXT("Fire2"), IE_Pressed}, {TEXT("Jump"), IE_Pressed}, {TEXT("Jump"), IE_Released}};
	// The loop indexes the bindings directly, so a wrong count has to end the test here. The count
	// also shows that Fire1 and Fire2 have no release binding, while Jump has one that ends the
	// request.
	ASSERT_EQ(Bindings->GetNumActionBindings(), 4);
	for (int32 Index = 0; Index < 4; ++Index)
	{
		EXPECT_TRUE(Bindings->GetActionBinding(Index).ActionName == Actions[Index].Action) << Index;
		EXPECT_EQ(Bindings->GetActionBinding(Index).KeyEvent, Actions[Index].Event) << Index;
	}
	ASSERT_EQ(Bindings->GetNumAxisBindings(), 2);
	EXPECT_TRUE(Bindings->GetAxisBinding(0).AxisName == TEXT("MoveX"));
	EXPECT_TRUE(Bindings->GetAxisBinding(1).AxisName == TEXT("MoveY"));
}

namespace
{
	// For a Value of zero the test ignores bMovingRight and ArrowYaw, because a resting axis keeps
	// whatever facing was there before. What those two hold in the "Resting" row has no effect.
	struct FRunCase
	{
		const char* Name;
		float Value;
		bool bMovingRight;
		float ArrowYaw;
		FVector Input;
	};

	// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
	// FRunCase. Without it a failing case would be printed as raw bytes.
	void PrintTo(const FRunCase& Case, std::ostream* Out) { *Out << Case.Name; }

	class PlatformerRunTest : public PlatformerTest, public ::testing::WithParamInterface<FRunCase>
	{
	};
}

TEST_P(PlatformerRunTest, MoveXFacesTheRunAndRunsAlongWorldX)
{
	const FRunCase& Case = GetParam();
	for (const bool bStartRight : {false, true})
	{
		SCOPED_TRACE(bStartRight ? "facing right before" : "facing left before");
		APlayerPlatformer* Player = SpawnPlayerCharacter(Away());
		// A facing to start from, and no input left over from it.
		Player->OnMoveX(bStartRight ? 1.0f : -1.0f);
		// Movement input adds up until it is consumed. If the first call's 1.0 were left in, the
		// "QuarterRight" case would read 1.25 instead of 0.25.
		Player->ConsumeMovementInputVector();

		Player->OnMoveX(Case.Value);
		const bool bResting = Case.Value == 0.0f;
		// The flag is a bit of a uint32, so the cast makes this a comparison of two bools. Trying
		// both starting sides matters most for the resting case, where a handler that treated zero
		// as left or as right would pass with one start and fail with the other.
		EXPECT_EQ((bool)Player->IsMovingRight, bResting ? bStartRight : Case.bMovingRight);
		const float ExpectedYaw = bResting ? (bStartRight ? 0.0f : 180.0f) : Case.ArrowYaw;
		EXPECT_EQ(Arrow(Player)->RelativeRotation, FRotator(0.0f, ExpectedYaw, 0.0f));
		EXPECT_EQ(Player->GetPendingMovementInputVector(), Case.Input);
		EXPECT_EQ(Player->GetCharacterMovement()->MovementMode, MOVE_Walking);
	}
}

INSTANTIATE_TEST_SUITE_P(Platformer, PlatformerRunTest,
	::testing::Values(FRunCase{"QuarterRight", 0.25f, true, 0.0f, FVector(0.25f, 0.0f, 0.0f)},
		FRunCase{"FullLeft", -1.0f, false, 180.0f, FVector(-1.0f, 0.0f, 0.0f)},
		FRunCase{"Resting", 0.0f, false, 0.0f, FVector(0.0f, 0.0f, 0.0f)}),
	[](const ::testing::TestParamInfo<FRunCase>& Info) { return std::string(Info.param.Name); });

TEST_F(PlatformerTest, RunningOnTheFloorMovesAtTheWalkingSpeedAndTurnsTheArrowInTheWorld)
{
	APlayerPlatformer* Player = SpawnStandingPlayer();
	SpawnPlayer(Player);
	Input.AddKeyDown(Now(), OrbitTestKeys::Left);
	Tick(2);
	// Two frames at 600 units a second give 2 * 600 * 0.125 = 150 units to the left. The tolerance
	// is far too small for a run-up, so full speed is expected from the first frame.
	EXPECT_NEAR(Player->GetActorLocation().X, -2.0f * 600.0f * FrameTime, 0.05f);
	EXPECT_NEAR(Player->GetActorLocation().Z, 88.0f, 0.05f);
	EXPECT_TRUE(Arrow(Player)->GetForwardVector().Equals(FVector(-1.0f, 0.0f, 0.0f), 1e-4f));

	// Let go: the facing stays.
	Input.AddKeyUp(Now(), OrbitTestKeys::Left);
	Tick(2);
	EXPECT_FALSE(Player->IsMovingRight);
	EXPECT_EQ(Arrow(Player)->RelativeRotation, FRotator(0.0f, 180.0f, 0.0f));
}

TEST_F(PlatformerTest, MoveYDoesNothingUnlessClimbing)
{
	APlayerPlatformer* Player = SpawnPlayerCharacter(Away());
	for (const float Value : {1.0f, -1.0f, 0.0f})
	{
		Player->OnMoveY(Value);
		// Checked inside the loop because inputs add up: 1 and -1 would cancel, and a check after
		// the loop would miss a handler that wrongly passed them on.
		EXPECT_EQ(Player->GetPendingMovementInputVector(), FVector(0.0f, 0.0f, 0.0f));
		EXPECT_EQ(Player->GetCharacterMovement()->MovementMode, MOVE_Walking);
	}
}

TEST_F(PlatformerTest, ClimbingSwitchesToFlyingFirstAndThenClimbsWithTheAxisSign)
{
	APlayerPlatformer* Player = SpawnPlayerCharacter(Away());
	Player->IsClimbing = true;

	// The switching call moves nothing, whatever its value.
	Player->OnMoveY(1.0f);
	EXPECT_EQ(Player->GetCharacterMovement()->MovementMode, MOVE_Flying);
	EXPECT_EQ(Player->GetCharacterMovement()->CustomMovementMode, 0);
	EXPECT_EQ(Player->GetPendingMovementInputVector(), FVector(0.0f, 0.0f, 0.0f));

	Player->OnMoveY(-0.5f);
	// Climbing adds along world Z, unscaled. The next call adds to this one, which is why a full
	// push up after it leaves -0.5 + 1.0 = 0.5 and not 1.0.
	EXPECT_EQ(Player->GetPendingMovementInputVector(), FVector(0.0f, 0.0f, -0.5f));
	Player->OnMoveY(1.0f);
	EXPECT_EQ(Player->GetPendingMovementInputVector(), FVector(0.0f, 0.0f, 0.5f));

	// Leaving the climb is the content's: clearing the flag stops the axis but keeps flying.
	Player->ConsumeMovementInputVector();
	Player->IsClimbing = false;
	Player->OnMoveY(1.0f);
	EXPECT_EQ(Player->GetPendingMovementInputVector(), FVector(0.0f, 0.0f, 0.0f));
	EXPECT_EQ(Player->GetCharacterMovement()->MovementMode, MOVE_Flying);
}

TEST_F(PlatformerTest, ClimbingOnItsKeysRisesAtTheFlyingSpeed)
{
	APlayerPlatformer* Player = SpawnStandingPlayer();
	SpawnPlayer(Player);
	SetProperty<FBoolProperty>(Player, TEXT("IsClimbing"), true);
	Input.AddKeyDown(Now(), OrbitTestKeys::Up);
	// The first frame with the key down is spent on the switch to flying, so the height is still
	// 88. The two frames after it climb 75 units each, to 88 + 150 = 238.
	Tick(1);
	EXPECT_EQ(Player->GetCharacterMovement()->MovementMode, MOVE_Flying);
	EXPECT_NEAR(Player->GetActorLocation().Z, 88.0f, 0.05f);
	Tick(2);
	EXPECT_NEAR(Player->GetActorLocation().Z, 88.0f + 2.0f * 600.0f * FrameTime, 0.05f);

	// Resting on the ladder: no gravity while flying.
	Input.AddKeyUp(Now(), OrbitTestKeys::Up);
	Tick(3);
	EXPECT_NEAR(Player->GetActorLocation().Z, 88.0f + 2.0f * 600.0f * FrameTime, 0.05f);
}

TEST_F(PlatformerTest, JumpOnTheGroundSetsJumpedAndLaunches)
{
	APlayerPlatformer* Player = SpawnStandingPlayer();
	Player->Jump();
	EXPECT_TRUE(Player->Jumped);
	EXPECT_EQ(WallJumps, 0);
	// Jump merely files a request; the launch happens when the movement next runs. That is why the
	// mode and height are looked at after the following tick.
	EXPECT_TRUE(Player->bPressedJump);

	Tick(1);
	EXPECT_EQ(Player->GetCharacterMovement()->MovementMode, MOVE_Falling);
	// A lower bound of one unit is enough to tell a launch from standing still, without tying the
	// test to the jump speed or gravity.
	EXPECT_GT(Player->GetActorLocation().Z, 88.0f + 1.0f);
}

TEST_F(PlatformerTest, JumpThatCannotJumpRaisesWallJumpAfterTheRequest)
{
	APlayerPlatformer* Player = SpawnPlayerCharacter(Away());
	// Lets the movement find that there is no floor. Before this frame the character still counts
	// as walking, and the assertions below make sure that the jump really is refused before the
	// fallback is tested.
	Tick(1);
	ASSERT_EQ(Player->GetCharacterMovement()->MovementMode, MOVE_Falling);
	ASSERT_FALSE(Player->CanJump());

	Player->Jump();
	EXPECT_EQ(WallJumps, 1);
	EXPECT_TRUE(bRequestMadeAtWallJump);
	EXPECT_FALSE(Player->Jumped);

	// Jumped is never cleared here: a wall jump leaves a set flag set.
	Player->Jumped = true;
	Player->Jump();
	EXPECT_EQ(WallJumps, 2);
	EXPECT_TRUE(Player->Jumped);

	// Flying cannot jump either.
	Player->GetCharacterMovement()->SetMovementMode(MOVE_Flying);
	Player->Jump();
	EXPECT_EQ(WallJumps, 3);
}

TEST_F(PlatformerTest, JumpWithoutContentWallJumpDoesNothingMore)
{
	// Spawned from the native class, which has no content body for WallJump. Jump must get through
	// raising the event all the same and set neither flag itself.
	APlayerPlatformer* Player = Spawn<APlayerPlatformer>(APlayerPlatformer::StaticClass(), Away());
	Tick(1);
	Player->Jump();
	EXPECT_FALSE(Player->Jumped);
	EXPECT_FALSE(Player->WallJumped);
}

TEST_F(PlatformerTest, JumpKeyPressJumpsAndItsReleaseReachesStopJumping)
{
	APlayerPlatformer* Player = SpawnStandingPlayer();
	SpawnPlayer(Player);

	// Pressed and let go before the movement runs: the request is withdrawn, the flag stays.
	Input.AddKeyDown(Now(), JumpKey);
	// Press and release carry the same time, so one frame handles both before the character moves.
	// The press sets Jumped and files the request, the release takes the request back, and the
	// player stays on the floor at 88.
	Input.AddKeyUp(Now(), JumpKey);
	Tick(1);
	EXPECT_TRUE(Player->Jumped);
	EXPECT_EQ(Player->GetCharacterMovement()->MovementMode, MOVE_Walking);
	EXPECT_NEAR(Player->GetActorLocation().Z, 88.0f, 0.05f);

	// Held: it jumps; pressed again in the air, the content is asked for a wall jump.
	Input.AddKeyDown(Now(), JumpKey);
	Tick(1);
	EXPECT_EQ(Player->GetCharacterMovement()->MovementMode, MOVE_Falling);
	EXPECT_EQ(WallJumps, 0);
	// The key has to go up before it can count as pressed again. The frame in between also leaves
	// the player in the air, so the second press finds no ground and goes to WallJump.
	Input.AddKeyUp(Now(), JumpKey);
	Tick(1);
	Input.AddKeyDown(Now(), JumpKey);
	Tick(1);
	EXPECT_EQ(WallJumps, 1);
}

TEST_F(PlatformerTest, PlayerTakesDamageAsEverySpriteCharacter)
{
	APlayerPlatformer* Player = SpawnPlayerCharacter(Away());
	Player->HandleDamage(10, FName(TEXT("Bullet:Player")));
	EXPECT_EQ(Player->CurrentHealth, 100.0f);
	// FName comparison ignores letter case, so this matches "Enemy:General" and takes 10. It also
	// starts the invincibility that turns away the hazard hit made at the same moment; one frame
	// later that has run out and the same hit lands.
	Player->HandleDamage(10, FName(TEXT("enemy:general")));
	EXPECT_EQ(Player->CurrentHealth, 90.0f);
	Player->HandleDamage(10, FName(TEXT("Hazard")));
	EXPECT_EQ(Player->CurrentHealth, 90.0f);
	Tick(1);
	Player->HandleDamage(10, FName(TEXT("Hazard")));
	EXPECT_EQ(Player->CurrentHealth, 80.0f);
}

TEST_F(PlatformerTest, EnemyHangsAContactBoxUnderItsCapsuleAndBindsIt)
{
	APlatformerEnemyTemplate* Enemy = Spawn<APlatformerEnemyTemplate>(APlatformerEnemyTemplate::StaticClass(), Away());
	ASSERT_NE(Enemy, nullptr);
	EXPECT_EQ(Enemy->CurrentHealth, 100);
	EXPECT_EQ(Enemy->CollisionDamage, 5);
	ASSERT_NE(Enemy->Collision, nullptr);
	EXPECT_TRUE(Enemy->Collision->IsA<UBoxComponent>());
	EXPECT_EQ(std::string(*Enemy->Collision->GetName()), "Collision");
	EXPECT_EQ(Enemy->Collision->GetAttachParent(), Enemy->GetCapsuleComponent());
	EXPECT_EQ(Enemy->Collision->GetComponentScale(), FVector(1.0f, 1.0f, 1.0f));
	EXPECT_TRUE(Enemy->Collision->bGenerateOverlapEvents);
	// Exactly one binding: a second one would double the damage of each touch.
	EXPECT_EQ(Enemy->Collision->OnComponentBeginOverlap.Num(), 1);
	EXPECT_TRUE(Enemy->Collision->OnComponentBeginOverlap.Contains(Enemy, FName(TEXT("OnCollisionOverlap"))));
	EXPECT_EQ(Cast<IDamageInterface>(Enemy), static_cast<IDamageInterface*>(Enemy));
	EXPECT_EQ(Enemy->GetSprite()->GetAttachParent(), Enemy->GetCapsuleComponent());
}

namespace
{
	// Hits are dealt in order, all from the same Source, with no frame between them. HealthLeft
	// may be below zero, because the enemy's health has no floor at zero.
	struct FEnemyHitCase
	{
		const char* Name;
		std::vector<int32> Hits;
		const TCHAR* Source;
		int32 HealthLeft;
		bool bDestroyed;
	};

	void PrintTo(const FEnemyHitCase& Case, std::ostream* Out) { *Out << Case.Name; }

	class PlatformerEnemyHitTest : public PlatformerTest, public ::testing::WithParamInterface<FEnemyHitCase>
	{
	};
}

TEST_P(PlatformerEnemyHitTest, HealthDropsByEveryHitAndTheEnemyGoesAtZero)
{
	const FEnemyHitCase& Case = GetParam();
	APlatformerEnemyTemplate* Enemy = Spawn<APlatformerEnemyTemplate>(MakeEnemyTemplateClass(), Away());
	for (const int32 Hit : Case.Hits)
	{
		Enemy->HandleDamage(Hit, FName(Case.Source));
	}
	EXPECT_EQ(Enemy->CurrentHealth, Case.HealthLeft);
	EXPECT_EQ(Enemy->GetHealth(), Case.HealthLeft);
	EXPECT_EQ(Enemy->IsActorBeingDestroyed(), Case.bDestroyed);
}

// In "HitWhileGoing" the first hit leaves 0 and the second still counts, giving -7. In
// "NoWrapRound" the health goes 100, -1, then -2147483648, the lowest int32, and the last 5 must
// leave it there. That value is written as a subtraction because 2147483648 on its own does not
// fit an int.
INSTANTIATE_TEST_SUITE_P(Platformer, PlatformerEnemyHitTest,
	::testing::Values(FEnemyHitCase{"NinetyNine", {99}, TEXT("Bullet:Player"), 1, false},
		FEnemyHitCase{"NinetyNineThenOne", {99, 1}, TEXT("Bullet:Player"), 0, true},
		FEnemyHitCase{"Hundred", {100}, TEXT("Bullet:Enemy"), 0, true},
		FEnemyHitCase{"Overkill", {250}, TEXT("Hazard"), -150, true},
		FEnemyHitCase{"Heal", {-50}, TEXT("Enemy:General"), 150, false},
		FEnemyHitCase{"AnySource", {10}, TEXT(""), 90, false},
		FEnemyHitCase{"HitWhileGoing", {100, 7}, TEXT("Bullet:Player"), -7, true},
		// A sum past the int32 range saturates rather than wrapping round to a full health.
		FEnemyHitCase{"NoWrapRound", {101, 2147483647, 5}, TEXT("Bullet:Player"), (-2147483647 - 1), true}),
	[](const ::testing::TestParamInfo<FEnemyHitCase>& Info) { return std::string(Info.param.Name); });

TEST_F(PlatformerTest, DestroyedEnemyLeavesTheWorldAtTheEndOfTheFrame)
{
	APlatformerEnemyTemplate* Enemy = Spawn<APlatformerEnemyTemplate>(MakeEnemyTemplateClass(), Away());
	TWeakObjectPtr<APlatformerEnemyTemplate> Watch(Enemy);
	Enemy->HandleDamage(100, FName(TEXT("Hazard")));
	// Gone from play at once, though its memory stays until the frame ends.
	EXPECT_FALSE(Watch.IsValid());
	EXPECT_TRUE(Enemy->IsActorBeingDestroyed());
	// A further hit in the same frame reaches an enemy already on its way out, and must not upset
	// its removal. The plain pointer may be used up to the tick below and not after it.
	Enemy->HandleDamage(1, FName(TEXT("Hazard")));
	Tick(1);
	// Passing true also accepts objects that are merely marked for destruction, so false here
	// means that the object itself is gone, a stronger result than the check before the tick.
	EXPECT_FALSE(Watch.IsValid(true));
}

TEST_F(PlatformerTest, EnemyBoxHurtsOncePerEntryWithItsProfileAndStays)
{
	APlatformerEnemyTemplate* Enemy = Spawn<APlatformerEnemyTemplate>(MakeEnemyTemplateClass(), FVector(0.0f, 0.0f, 500.0f));
	ADamageRecorder* Target = SpawnTarget(Away());
	Target->SetActorLocation(FVector(30.0f, 0.0f, 500.0f));
	// X = 30 lies inside the box, which reaches to 40. Five frames inside must give a single hit,
	// since damage comes from the overlap beginning and not from its lasting.
	Tick(5);
	ASSERT_EQ(Target->Hits.Num(), 1);
	EXPECT_EQ(Target->Hits[0].Damage, 5);
	EXPECT_TRUE(Target->Hits[0].Source == TEXT("Enemy:General"));

	// Leaving ends the overlap, so that coming back begins a new one. Damage and profile are
	// changed while the target is outside, and the second hit must show the new values, so the
	// handler reads both at the time of the touch.
	Target->SetActorLocation(Away());
	Tick(1);
	Enemy->CollisionDamage = 12;
	Enemy->Collision->SetCollisionProfileName(FName(TEXT("Hazard")));
	Target->SetActorLocation(FVector(-30.0f, 0.0f, 500.0f));
	Tick(1);
	ASSERT_EQ(Target->Hits.Num(), 2);
	EXPECT_EQ(Target->Hits[1].Damage, 12);
	EXPECT_TRUE(Target->Hits[1].Source == TEXT("Hazard"));

	// Dealing damage costs the enemy nothing.
	EXPECT_EQ(Enemy->CurrentHealth, 100);
	EXPECT_FALSE(Enemy->IsActorBeingDestroyed());
	EXPECT_NEAR(Enemy->GetActorLocation().Z, 500.0f, 0.01f);
}

TEST_F(PlatformerTest, EnemyHandlerIgnoresNoActorAndActorsThatTakeNoDamage)
{
	APlatformerEnemyTemplate* Enemy = Spawn<APlatformerEnemyTemplate>(MakeEnemyTemplateClass(), Away());
	ABlockerActor* Blocker = Spawn<ABlockerActor>(ABlockerActor::StaticClass(), FVector(0.0f, -3000.0f, 0.0f));
	// Calls the handler directly, which takes collision out of the test: first with no actor at
	// all, then with one that does not take damage.
	Enemy->OnCollisionOverlap(Enemy->Collision, nullptr, nullptr, 0, false, FHitResult());
	Enemy->OnCollisionOverlap(Enemy->Collision, Blocker, Blocker->Box, 0, false, FHitResult());
	EXPECT_EQ(Enemy->CurrentHealth, 100);
	EXPECT_FALSE(Blocker->IsActorBeingDestroyed());

	// Another enemy takes it, whatever the box's profile.
	APlatformerEnemyTemplate* Other = Spawn<APlatformerEnemyTemplate>(MakeEnemyTemplateClass(), FVector(0.0f, -6000.0f, 0.0f));
	Enemy->OnCollisionOverlap(Enemy->Collision, Other, Other->Collision, 0, false, FHitResult());
	EXPECT_EQ(Other->CurrentHealth, 95);
}

TEST_F(PlatformerTest, EnemiesWhoseBoxesMeetHurtEachOther)
{
	APlatformerEnemyTemplate* First =
		Spawn<APlatformerEnemyTemplate>(MakeEnemyTemplateClass(OrbitTestProfiles::Rammer), FVector(0.0f, 0.0f, 500.0f));
	APlatformerEnemyTemplate* Second =
		Spawn<APlatformerEnemyTemplate>(MakeEnemyTemplateClass(OrbitTestProfiles::Rammer), FVector(0.0f, 2000.0f, 500.0f));
	// The centres end up 50 apart and each box reaches 40, so they overlap by 30. Each enemy's own
	// box deals 5 to the other once, and two frames of contact leave both at 95. The
	// "Enemy:Rammer" profile is used because it overlaps other enemies.
	Second->SetActorLocation(FVector(50.0f, 0.0f, 500.0f));
	Tick(2);
	EXPECT_EQ(First->CurrentHealth, 95);
	EXPECT_EQ(Second->CurrentHealth, 95);
}

namespace
{
	struct FTouchCase
	{
		const char* Name;
		FName BoxProfile;
		bool bInvincible;
		float HealthLeft;
	};

	void PrintTo(const FTouchCase& Case, std::ostream* Out) { *Out << Case.Name; }

	class PlatformerTouchTest : public PlatformerTest, public ::testing::WithParamInterface<FTouchCase>
	{
	};
}

TEST_P(PlatformerTouchTest, PlayerTouchedByTheBoxTakesItOnlyUnderAnAcceptedProfile)
{
	const FTouchCase& Case = GetParam();
	Spawn<APlatformerEnemyTemplate>(MakeEnemyTemplateClass(Case.BoxProfile), FVector(0.0f, 0.0f, 500.0f));
	APlayerPlatformer* Player = SpawnPlayerCharacter(Away());
	// The player has to stay level with the box for both frames; with gravity it would start to
	// fall as soon as the movement ran.
	Player->GetCharacterMovement()->GravityScale = 0.0f;
	if (Case.bInvincible)
	{
		// A hit of zero damage costs no health but still starts the invincibility. With its length
		// set to zero it lasts through both frames below, whereas the default length is over after
		// one, as the damage test above shows.
		Player->CurrentInvincibilityLength = 0.0f;
		Player->HandleDamage(0, FName(TEXT("Hazard")));
	}
	// Into the box, clear of the enemy's capsule.
	Player->SetActorLocation(FVector(70.0f, 0.0f, 500.0f));
	Tick(2);
	EXPECT_EQ(Player->CurrentHealth, Case.HealthLeft);
}

// "Unlisted" overlaps just as "Enemy" does, so its untouched 100 comes from the player refusing
// the source name. "Enemy" loses the default contact damage of 5.
INSTANTIATE_TEST_SUITE_P(Platformer, PlatformerTouchTest,
	::testing::Values(FTouchCase{"Enemy", EnemyProfile, false, 95.0f}, FTouchCase{"Unlisted", UnlistedProfile, false, 100.0f},
		FTouchCase{"WhileInvincible", EnemyProfile, true, 100.0f}),
	[](const ::testing::TestParamInfo<FTouchCase>& Info) { return std::string(Info.param.Name); });
