// The common base of the player characters built on the sprite character: the character ship and
// the platformer player. It keeps a float health with a short invincibility after every hit it
// accepts, lets only enemy fire, enemies and hazards hurt it, and leaves firing and dying to the
// content through its events.
#pragma once

#include "CoreMinimal.h"
#include "PaperCharacter.h"
#include "TimerManager.h"
#include "DamageInterface.h"
#include "BaseCharacter.generated.h"

class UInputComponent;

UCLASS()
class ORBITRUNNER_API ABaseCharacter : public APaperCharacter, public IDamageInterface
{
	GENERATED_BODY()

public:
	ABaseCharacter(const FObjectInitializer& ObjectInitializer);

	virtual void Tick(float DeltaSeconds) override;
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

	// Never clamped to MaxHealth here; the content decides what a full health is.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float CurrentHealth = 100.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float HealthBuff = 0.0f;

	// Read at every accepted hit, so a change by the content counts from the next one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float CurrentInvincibilityLength = 0.1f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float InvincibilityBuff = 0.0f;

	// Firing is the content's: these only say that the player pressed the button.
	UFUNCTION(BlueprintImplementableEvent)
	void Fire1();

	UFUNCTION(BlueprintImplementableEvent)
	void Fire2();

	// Raised at every accepted hit that leaves no health; the default does nothing, so what
	// death means is the content's.
	UFUNCTION(BlueprintNativeEvent)
	void PlayerDeath();

	// Accepts enemy bullets, enemies and hazards, by their profile names in any letter case.
	virtual void HandleDamage(int32 Damage, FName SourceProfile) override;
	virtual int32 GetHealth() override;

	// The invincibility timer's callback.
	void ResetInvincibility();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool IsInvincible = false;

	// The character moves at its movement component's speeds; this is for the content.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float MoveSpeed = 100.0f;

	FTimerHandle InvincibilityTimerHandle;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float ShotDelay = 0.3f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float MaxHealth = 100.0f;
};
