// ACharacter: a pawn that stands, walks, falls, jumps and flies. Its root is an upright capsule
// "CollisionCylinder" that collides as a pawn; its movement component "CharMoveComp" turns the
// movement input into motion every tick, and carries out the jumps that Jump asks for.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "Character.generated.h"

class UCapsuleComponent;
class UCharacterMovementComponent;
class UInputComponent;

UCLASS(config=Game)
class ENGINE_API ACharacter : public APawn
{
	GENERATED_BODY()

public:
	ACharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static const FName CapsuleComponentName;
	static const FName CharacterMovementComponentName;

	UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }
	UCharacterMovementComponent* GetCharacterMovement() const { return CharacterMovement; }

	// Binds nothing itself; a player controller always hands a component, so none is a bug.
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

	// Asks for a jump. The movement component makes it at its next update if CanJump allows
	// then; the request is spent by that update whether it jumped or not.
	virtual void Jump();
	// Withdraws a request that has not been carried out yet.
	virtual void StopJumping();
	// Whether a jump can start now: the character walks on a floor. Once it has jumped it is
	// falling, so it cannot jump again before it lands.
	bool CanJump() const;

	// Called by the movement component before and after each update.
	void CheckJumpInput(float DeltaTime);
	void ClearJumpInput(float DeltaTime);

	// A jump was asked for and not yet carried out or withdrawn.
	uint32 bPressedJump : 1;

private:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	UCapsuleComponent* CapsuleComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	UCharacterMovementComponent* CharacterMovement;
};
