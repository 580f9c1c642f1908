// ACharacter: its capsule and movement components, and the jump request.
#include "GameFramework/Character.h"

#include "Components/CapsuleComponent.h"
#include "Components/InputComponent.h"
#include "GameFramework/CharacterMovementComponent.h"

// Builds a character around a capsule root and a movement component, and keeps a jump request as a
// single flag. Jump() just sets the flag; the jump itself happens in the movement component's
// tick, which calls CheckJumpInput() before the move and ClearJumpInput() after it.
const FName ACharacter::CapsuleComponentName(TEXT("CollisionCylinder"));
const FName ACharacter::CharacterMovementComponentName(TEXT("CharMoveComp"));

ACharacter::ACharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The movement component ticks with its actor.
	PrimaryActorTick.bCanEverTick = true;

	CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(CapsuleComponentName);
	CapsuleComponent->SetCapsuleSize(34.f, 88.f);
	CapsuleComponent->SetCollisionProfileName(FName(TEXT("Pawn")));
	// The movement component moves and sweeps this capsule, so as the root it carries the whole
	// actor along.
	RootComponent = CapsuleComponent;

	CharacterMovement = CreateDefaultSubobject<UCharacterMovementComponent>(CharacterMovementComponentName);

	bPressedJump = false;
}

void ACharacter::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	check(PlayerInputComponent);
	Super::SetupPlayerInputComponent(PlayerInputComponent);
}

void ACharacter::Jump()
{
	bPressedJump = true;
}

void ACharacter::StopJumping()
{
	bPressedJump = false;
}

bool ACharacter::CanJump() const
{
	return CharacterMovement != nullptr && CharacterMovement->IsMovingOnGround();
}

void ACharacter::CheckJumpInput(float /*DeltaTime*/)
{
	// A request made in the air fails CanJump() and is cleared at the end of that update, so it
	// does not wait for the landing.
	if (bPressedJump && CanJump())
	{
		CharacterMovement->DoJump();
	}
}

void ACharacter::ClearJumpInput(float /*DeltaTime*/)
{
	bPressedJump = false;
}
