// Character ship: its movement axes.
#include "NewPlayerSpaceship.h"
#include "Components/InputComponent.h"

// FObjectInitializer::Get() is valid only while an object is being constructed, as here.
ANewPlayerSpaceship::ANewPlayerSpaceship()
	: ABaseCharacter(FObjectInitializer::Get())
{
}

void ANewPlayerSpaceship::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	Super::SetupPlayerInputComponent(PlayerInputComponent);

	PlayerInputComponent->BindAxis(TEXT("MoveX"), this, &ANewPlayerSpaceship::OnMoveX);
	PlayerInputComponent->BindAxis(TEXT("MoveY"), this, &ANewPlayerSpaceship::OnMoveY);
}

void ANewPlayerSpaceship::OnMoveX(float Value)
{
	// Only queues input; the movement component applies speed and frame time, so Value is not
	// scaled by delta seconds.
	AddMovementInput(FVector(0.0f, 1.0f, 0.0f), Value, false);
}

void ANewPlayerSpaceship::OnMoveY(float Value)
{
	// Passing false means the input is dropped while the controller ignores move input.
	AddMovementInput(FVector(1.0f, 0.0f, 0.0f), Value, false);
}
