// The player's ship in the top-down shooter. Input handlers only record what the player does;
// the tick turns that record into a move and a shot, so all gameplay happens at one point of
// the frame whatever order the input arrived in.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "TimerManager.h"
#include "DamageInterface.h"
#include "PlayerSpaceShip.generated.h"

class ABaseBullet;
class UArrowComponent;
class UCameraComponent;
class UInputComponent;
class UPaperSpriteComponent;

// The ship's input as the tick last saw it, plus the axis values gathered since.
USTRUCT(BlueprintType)
struct FShipInput
{
	GENERATED_BODY()

	// This tick's movement, each axis clamped to [-1, 1]; X from "MoveX", Y from "MoveY".
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	FVector2D MovementInput;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	uint32 bFire1 : 1;

	// Left to the content: no native code reads it.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	uint32 bFire2 : 1;

	// Sums of the axis values received since the last Sanitize.
	FVector2D RawMovementInput;

	FShipInput()
		: MovementInput(0.0f, 0.0f)
		, bFire1(false)
		, bFire2(false)
		, RawMovementInput(0.0f, 0.0f)
	{
	}

	// Turns the gathered sums into this tick's movement and starts gathering afresh. Each axis is
	// clamped on its own (full diagonal stays (1, 1)); a NaN sum comes out as -1, never as NaN.
	void Sanitize()
	{
		MovementInput.X = FMath::Clamp(RawMovementInput.X, -1.0f, 1.0f);
		MovementInput.Y = FMath::Clamp(RawMovementInput.Y, -1.0f, 1.0f);
		RawMovementInput.X = 0.0f;
		RawMovementInput.Y = 0.0f;
	}

	void AccumulateMoveX(float Value) { RawMovementInput.X += Value; }
	void AccumulateMoveY(float Value) { RawMovementInput.Y += Value; }
	void SetFire1(bool bPressed) { bFire1 = bPressed; }
	void SetFire2(bool bPressed) { bFire2 = bPressed; }
};

UCLASS()
class ORBITRUNNER_API APlayerSpaceShip : public APawn, public IDamageInterface
{
	GENERATED_BODY()

public:
	APlayerSpaceShip();

	virtual void Tick(float DeltaSeconds) override;
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

	void OnMoveX(float Value);
	void OnMoveY(float Value);
	void OnFire1Pressed();
	void OnFire1Released();
	void OnFire2Pressed();
	void OnFire2Released();

	// Ends the shot cooldown.
	void ResetFire();

	UFUNCTION(BlueprintCallable)
	const FShipInput& GetCurrentInput();

	// Raised once the health is gone (and again every tick while the ship still stands with none
	// left). The default destroys the ship.
	UFUNCTION(BlueprintNativeEvent)
	void ShipDestroyed();

	// Only enemy bullets hurt the ship.
	virtual void HandleDamage(int32 Damage, FName SourceProfile) override;
	virtual int32 GetHealth() override;

protected:
	virtual void BeginPlay() override;

	FShipInput CurrentInput;

	// Speed along one world axis at full deflection of its input axis.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float MoveSpeed = 100.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<ABaseBullet> Projectile = nullptr;

	FTimerHandle FireTimerHandle;

	// Cooldown after each shot.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float ShotDelay = 0.3f;

	// HealthBuff is added to it once, at begin-play.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float MaxHealth = 100.0f;

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float CurrentHealth = 100.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float HealthBuff = 0.0f;

private:
	// Fires one bullet when the button is held and the cooldown allows; called by the tick only.
	void FireShot();

	// The aim: its world rotation becomes each bullet's rotation, and the sprite hangs under it.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	UArrowComponent* Direction;

	// Carries the muzzle socket "GunBarrel0".
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	UPaperSpriteComponent* Sprite;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	UCameraComponent* CameraComponent;

	// No cooldown is running.
	uint32 bCanFire : 1;
};
