// The player of the side-view platformer: a sprite character that runs along world X, climbs
// along world Z while the content says it is on something climbable, and jumps; when it cannot
// jump it tells the content, which may wall-jump. A camera on a boom looks at it from the side,
// and an arrow shows which way it faces.
#pragma once

#include "CoreMinimal.h"
#include "BaseCharacter.h"
#include "PlayerPlatformer.generated.h"

class UArrowComponent;
class UCameraComponent;
class UInputComponent;
class UPaperFlipbook;
class USpringArmComponent;

UCLASS()
class ORBITRUNNER_API APlayerPlatformer : public ABaseCharacter
{
	GENERATED_BODY()

public:
	APlayerPlatformer();

	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

	// Runs along world X and turns the arrow to face the run; a resting axis keeps the facing.
	void OnMoveX(float Value);
	// Climbs along world Z, only while IsClimbing is set; the first call of a climb switches to
	// flying and moves nothing.
	void OnMoveY(float Value);
	// The character's jump request, then a wall jump for the content when no jump is possible.
	virtual void Jump() override;

	// Raised by a jump press that cannot jump; the content implements the wall jump.
	UFUNCTION(BlueprintImplementableEvent)
	void WallJump();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	uint32 IsMovingRight : 1;

	// The content's, like IsShooting and WallJumped: no native code reads them.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	uint32 IsShooting : 1;

	// Set and cleared by the content (ladders, vines); read by OnMoveY.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	uint32 IsClimbing : 1;

	// Set by a press that could jump; cleared by the content.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	uint32 Jumped : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	uint32 WallJumped : 1;

private:
	// Faces the run: yaw 0 for right, 180 for left.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	UArrowComponent* WallJumpDirection;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	UCameraComponent* SideViewCameraComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	USpringArmComponent* CameraBoom;

protected:
	// The content's animations; native code never picks one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UPaperFlipbook* FB_IdleLeft;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UPaperFlipbook* FB_IdleRight;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UPaperFlipbook* FB_RunningLeft;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UPaperFlipbook* FB_RunningRight;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UPaperFlipbook* FB_JumpLeft;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UPaperFlipbook* FB_JumpRight;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UPaperFlipbook* FB_ShootLeft;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UPaperFlipbook* FB_ShootRight;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UPaperFlipbook* FB_Climb;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UPaperFlipbook* FB_WallJumpLeft;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UPaperFlipbook* FB_WallJumpRight;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UPaperFlipbook* FB_FallingLeft;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UPaperFlipbook* FB_FallingRight;
};
