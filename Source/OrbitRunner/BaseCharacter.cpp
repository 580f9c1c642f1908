// Sprite character base: fire bindings, filtered damage and the invincibility window.
#include "BaseCharacter.h"
#include "Components/InputComponent.h"
#include "Engine/World.h"

#include <limits>

ABaseCharacter::ABaseCharacter(const FObjectInitializer& ObjectInitializer)
	: APaperCharacter(ObjectInitializer)
{
}

void ABaseCharacter::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
}

void ABaseCharacter::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	Super::SetupPlayerInputComponent(PlayerInputComponent);

	// Only presses: the content fires once per press and times its own repeats.
	PlayerInputComponent->BindAction(TEXT("Fire1"), IE_Pressed, this, &ABaseCharacter::Fire1);
	PlayerInputComponent->BindAction(TEXT("Fire2"), IE_Pressed, this, &ABaseCharacter::Fire2);
}

void ABaseCharacter::HandleDamage(int32 Damage, FName SourceProfile)
{
	if (IsInvincible)
	{
		return;
	}
	// The sides that may hurt a player character; the player's own bullets are not among them.
	if (!(SourceProfile == TEXT("Bullet:Enemy")) && !(SourceProfile == TEXT("Enemy:General")) && !(SourceProfile == TEXT("Hazard")))
	{
		return;
	}

	CurrentHealth -= static_cast<float>(Damage);
	IsInvincible = true;

	UWorld* World = GetWorld();
	if (World)
	{
		// A length of 0 or less arms nothing, and the character then stays invincible.
		World->GetTimerManager().SetTimer(InvincibilityTimerHandle, this, &ABaseCharacter::ResetInvincibility,
			CurrentInvincibilityLength, false, -1.0f);
	}

	// After the timer, so whatever the content does on death sees the window running.
	if (CurrentHealth <= 0.0f)
	{
		PlayerDeath();
	}
}

int32 ABaseCharacter::GetHealth()
{
	// Truncated toward zero, held to the int32 range (a NaN health, which only content can
	// make, answers 0) so the conversion is always defined.
	if (!(CurrentHealth == CurrentHealth))
	{
		return 0;
	}
	if (CurrentHealth >= 2147483648.0f)
	{
		return std::numeric_limits<int32>::max();
	}
	if (CurrentHealth <= -2147483648.0f)
	{
		return std::numeric_limits<int32>::min();
	}
	return FMath::TruncToInt(CurrentHealth);
}

void ABaseCharacter::ResetInvincibility()
{
	IsInvincible = false;
}

void ABaseCharacter::PlayerDeath_Implementation()
{
}
