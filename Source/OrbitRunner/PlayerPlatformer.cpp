// Platformer player: the side view, running, climbing and the jump with its wall-jump fallback.
#include "PlayerPlatformer.h"
#include "Camera/CameraComponent.h"
#include "Components/ArrowComponent.h"
#include "Components/InputComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/SpringArmComponent.h"

APlayerPlatformer::APlayerPlatformer()
	: ABaseCharacter(FObjectInitializer::Get())
{
	// The boom keeps its own world rotation, so the view stays side-on whatever the character does.
	CameraBoom = CreateDefaultSubobject<USpringArmComponent>(TEXT("CameraBoom"));
	CameraBoom->SetupAttachment(RootComponent);
	CameraBoom->TargetArmLength = 500.0f;
	CameraBoom->SocketOffset = FVector(0.0f, 0.0f, 75.0f);
	CameraBoom->bAbsoluteRotation = true;
	CameraBoom->bDoCollisionTest = false;
	CameraBoom->RelativeRotation = FRotator(0.0f, -90.0f, 0.0f);

	SideViewCameraComponent = CreateDefaultSubobject<UCameraComponent>(TEXT("SideViewCamera"));
	SideViewCameraComponent->ProjectionMode = ECameraProjectionMode::Orthographic;
	SideViewCameraComponent->OrthoWidth = 2048.0f;
	SideViewCameraComponent->SetupAttachment(CameraBoom, USpringArmComponent::SocketName);

	WallJumpDirection = CreateDefaultSubobject<UArrowComponent>(TEXT("WallJumpDirection"));
	WallJumpDirection->SetupAttachment(RootComponent);

	SideViewCameraComponent->bUsePawnControlRotation = false;
	SideViewCameraComponent->bAutoActivate = true;
}

void APlayerPlatformer::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	Super::SetupPlayerInputComponent(PlayerInputComponent);

	PlayerInputComponent->BindAxis(TEXT("MoveX"), this, &APlayerPlatformer::OnMoveX);
	PlayerInputComponent->BindAxis(TEXT("MoveY"), this, &APlayerPlatformer::OnMoveY);
	// Through the virtuals, so a class below this one can still change the jump.
	PlayerInputComponent->BindAction<ACharacter>(TEXT("Jump"), IE_Pressed, this, &ACharacter::Jump);
	PlayerInputComponent->BindAction<ACharacter>(TEXT("Jump"), IE_Released, this, &ACharacter::StopJumping);
}

void APlayerPlatformer::OnMoveX(float Value)
{
	if (Value > 0.0f)
	{
		IsMovingRight = true;
		WallJumpDirection->SetRelativeRotation(FRotator(0.0f, 0.0f, 0.0f), false, nullptr, ETeleportType::None);
	}
	else if (Value < 0.0f)
	{
		IsMovingRight = false;
		WallJumpDirection->SetRelativeRotation(FRotator(0.0f, 180.0f, 0.0f), false, nullptr, ETeleportType::None);
	}
	else
	{
		// Resting: the last facing stays.
		return;
	}

	AddMovementInput(FVector(1.0f, 0.0f, 0.0f), Value, false);
}

void APlayerPlatformer::OnMoveY(float Value)
{
	if (!IsClimbing)
	{
		return;
	}

	UCharacterMovementComponent* Movement = GetCharacterMovement();
	if (Movement->MovementMode != MOVE_Flying)
	{
		// Climbing is flying driven along Z. This call only switches; its value is not applied.
		Movement->SetMovementMode(MOVE_Flying, 0);
		return;
	}

	AddMovementInput(FVector(0.0f, 0.0f, 1.0f), Value, false);
}

void APlayerPlatformer::Jump()
{
	Super::Jump();

	// Asked after the request, as the request itself does not change whether a jump can start.
	if (CanJump())
	{
		Jumped = true;
	}
	else
	{
		WallJump();
	}
}
