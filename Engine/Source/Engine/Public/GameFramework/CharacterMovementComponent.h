// UCharacterMovementComponent: moves a character's capsule by walking on blocking floors,
// falling under gravity and flying. Every tick it takes the movement input its pawn gathered and
// turns it straight into a velocity at the mode's top speed (the game's characters start and stop
// at once, so there is no acceleration or braking ramp), then moves the capsule with sweeps: it
// stops at blocking geometry and slides along it. Physics simulation, networking and root motion
// of the big engine's character movement are not part of this sliver.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/EngineTypes.h"
#include "CharacterMovementComponent.generated.h"

class ACharacter;
class UCapsuleComponent;

// How a character moves. The numbers are the engine's well-known ones, so content and logs that
// speak of mode 5 mean flying; the modes this engine does not have are left out.
enum EMovementMode : uint8
{
	// Does not move at all.
	MOVE_None = 0,
	// On a walkable floor: input moves it along the ground, and it falls when the floor goes.
	MOVE_Walking = 1,
	// In the air under gravity, steered by input; lands on the first walkable floor it meets.
	MOVE_Falling = 3,
	// Input moves it in all three directions; no gravity.
	MOVE_Flying = 5,
};

UCLASS()
class ENGINE_API UCharacterMovementComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Gravity of every world, in units per second squared (along Z).
	static constexpr float DefaultGravityZ = -980.f;

	// Speed along the ground at full input, units per second. Also the horizontal speed in the air.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MaxWalkSpeed;

	// Speed at full input while flying, units per second.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MaxFlySpeed;

	// Upward speed a jump starts with, units per second.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float JumpZVelocity;

	// Multiplies DefaultGravityZ; 0 makes falling a glide at constant height.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float GravityScale;

	// The least Z of a surface normal that counts as floor; steeper surfaces are walls.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float WalkableFloorZ;

	// Units per second, as the last tick moved the character. Each tick works it out afresh from
	// the input; only the vertical speed of a fall (or a jump) carries over from tick to tick.
	FVector Velocity;

	// Not reflected: the header tool has no enumeration properties. Change it with SetMovementMode.
	EMovementMode MovementMode;
	// Kept for callers that pass one; this engine has no custom modes to give it a meaning.
	uint8 CustomMovementMode;

	// Enters the mode. Entering walking drops the vertical speed, entering none stops the
	// character. Setting the mode it is in does nothing.
	void SetMovementMode(EMovementMode NewMovementMode, uint8 NewCustomMode = 0);

	bool IsMovingOnGround() const { return MovementMode == MOVE_Walking; }
	bool IsFalling() const { return MovementMode == MOVE_Falling; }
	bool IsFlying() const { return MovementMode == MOVE_Flying; }

	float GetGravityZ() const { return DefaultGravityZ * GravityScale; }
	// The top speed of the current mode.
	float GetMaxSpeed() const;

	// Launches the character from the ground: the upward speed becomes JumpZVelocity (unless it
	// is already faster) and it falls. Only a walking character can jump; returns whether it did.
	bool DoJump();

	ACharacter* GetCharacterOwner() const;
	// The capsule the movement moves: the character's root.
	UCapsuleComponent* GetUpdatedComponent() const;

	// Whether the capsule stands on a walkable floor within a short distance below it; OutFloor
	// holds the floor's hit. Moves nothing.
	bool FindFloor(FHitResult& OutFloor) const;

	// One step of the character's movement: its jump request, the input, the mode's motion.
	virtual void TickComponent(float DeltaTime) override;

	// How far below the capsule FindFloor looks, and how far a walking character is pulled down
	// to keep its feet on a floor that drops away under it (gentle slopes, small steps).
	static constexpr float FloorProbeDistance = 10.f;

private:
	void PhysWalking(float DeltaTime, const FVector& Input);
	void PhysFalling(float DeltaTime, const FVector& Input);
	void PhysFlying(float DeltaTime, const FVector& Input);

	// Moves the capsule by Delta with a sweep. A capsule that starts inside something is pushed
	// out along the hit's normal first and the move is tried once more. Returns OutHit's
	// bBlockingHit.
	bool SafeMove(const FVector& Delta, FHitResult& OutHit);
	// After a blocked move: the rest of Delta goes along the surface that was hit, and the
	// velocity loses its part into that surface. Returns whether the slide was blocked as well
	// (OutHit then holds that hit).
	bool SlideAlongSurface(const FVector& Delta, const FHitResult& Hit, FHitResult& OutHit);
	// Sweeps the capsule as it collides, from Start to End, past the owner's own components.
	bool SweepCapsule(const FVector& Start, const FVector& End, FHitResult& OutHit) const;
	bool IsWalkable(const FHitResult& Hit) const;
};
