// UCharacterMovementComponent: the walking, falling and flying moves of a character's capsule.
#include "GameFramework/CharacterMovementComponent.h"

#include "CollisionScene.h"
#include "Components/CapsuleComponent.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"

namespace
{
	// Input beyond full deflection (several keys on one axis, or diagonals) moves no faster.
	FVector ClampToUnitSize(const FVector& Input)
	{
		const float SizeSquared = Input.SizeSquared();
		return SizeSquared > 1.f ? Input / FMath::Sqrt(SizeSquared) : Input;
	}

	// A capsule pushed out of what it started in leaves this much room, so the retried move does
	// not start touching the same surface again.
	constexpr float PushOutMargin = 0.125f;
}

UCharacterMovementComponent::UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;

	MaxWalkSpeed = 600.f;
	MaxFlySpeed = 600.f;
	JumpZVelocity = 420.f;
	GravityScale = 1.f;
	// About 45 degrees: anything steeper is a wall.
	WalkableFloorZ = 0.71f;

	// A character placed in the air finds no floor on its first tick and starts to fall.
	MovementMode = MOVE_Walking;
	CustomMovementMode = 0;
}

ACharacter* UCharacterMovementComponent::GetCharacterOwner() const
{
	return Cast<ACharacter>(GetOwner());
}

UCapsuleComponent* UCharacterMovementComponent::GetUpdatedComponent() const
{
	const ACharacter* Character = GetCharacterOwner();
	return Character != nullptr ? Character->GetCapsuleComponent() : nullptr;
}

float UCharacterMovementComponent::GetMaxSpeed() const
{
	switch (MovementMode)
	{
	case MOVE_Walking:
	case MOVE_Falling:
		return MaxWalkSpeed;
	case MOVE_Flying:
		return MaxFlySpeed;
	default:
		return 0.f;
	}
}

void UCharacterMovementComponent::SetMovementMode(EMovementMode NewMovementMode, uint8 NewCustomMode)
{
	if (NewMovementMode == MovementMode)
	{
		return;
	}
	MovementMode = NewMovementMode;
	CustomMovementMode = NewCustomMode;
	if (MovementMode == MOVE_Walking)
	{
		Velocity.Z = 0.f;
	}
	else if (MovementMode == MOVE_None)
	{
		Velocity = FVector::ZeroVector;
	}
}

bool UCharacterMovementComponent::DoJump()
{
	if (!IsMovingOnGround())
	{
		return false;
	}
	Velocity.Z = FMath::Max(Velocity.Z, JumpZVelocity);
	SetMovementMode(MOVE_Falling);
	return true;
}

void UCharacterMovementComponent::TickComponent(float DeltaTime)
{
	Super::TickComponent(DeltaTime);

	ACharacter* Character = GetCharacterOwner();
	UCapsuleComponent* Capsule = GetUpdatedComponent();
	if (Character == nullptr || Capsule == nullptr)
	{
		return;
	}

	// The jump first, so a jump pressed this frame already moves the character up.
	Character->CheckJumpInput(DeltaTime);
	const FVector Input = ClampToUnitSize(Character->ConsumeMovementInputVector());
	if (DeltaTime > 0.f)
	{
		switch (MovementMode)
		{
		case MOVE_Walking:
			PhysWalking(DeltaTime, Input);
			break;
		case MOVE_Falling:
			PhysFalling(DeltaTime, Input);
			break;
		case MOVE_Flying:
			PhysFlying(DeltaTime, Input);
			break;
		default:
			break;
		}
	}
	// A request is good for one update, whether it jumped or not.
	Character->ClearJumpInput(DeltaTime);
}

void UCharacterMovementComponent::PhysWalking(float DeltaTime, const FVector& Input)
{
	Velocity = FVector(Input.X, Input.Y, 0.f) * MaxWalkSpeed;
	const FVector Delta = Velocity * DeltaTime;
	if (!Delta.IsNearlyZero())
	{
		FHitResult Hit;
		if (SafeMove(Delta, Hit))
		{
			// Up a ramp or along a wall, whichever it met.
			FHitResult SlideHit;
			SlideAlongSurface(Delta, Hit, SlideHit);
		}
	}

	FHitResult Floor;
	if (!FindFloor(Floor))
	{
		// Walked off an edge: the walking speed carries on into the fall.
		SetMovementMode(MOVE_Falling);
		return;
	}
	if (Floor.Time > 0.f)
	{
		// Keep the feet on a floor that drops away a little.
		UCapsuleComponent* Capsule = GetUpdatedComponent();
		Capsule->MoveComponentTo(Floor.Location, Capsule->GetComponentQuat(), false, nullptr, ETeleportType::None);
	}
}

void UCharacterMovementComponent::PhysFalling(float DeltaTime, const FVector& Input)
{
	// Full control in the air: the horizontal speed follows the input as on the ground.
	const float OldVelocityZ = Velocity.Z;
	Velocity.X = Input.X * MaxWalkSpeed;
	Velocity.Y = Input.Y * MaxWalkSpeed;
	Velocity.Z = OldVelocityZ + GetGravityZ() * DeltaTime;
	const FVector Delta = Velocity * DeltaTime;
	if (Delta.IsNearlyZero())
	{
		return;
	}

	FHitResult Hit;
	if (!SafeMove(Delta, Hit))
	{
		return;
	}
	if (Delta.Z <= 0.f && IsWalkable(Hit))
	{
		SetMovementMode(MOVE_Walking);
		return;
	}
	FHitResult SlideHit;
	if (SlideAlongSurface(Delta, Hit, SlideHit) && Delta.Z <= 0.f && IsWalkable(SlideHit))
	{
		// Slid down a wall onto a floor.
		SetMovementMode(MOVE_Walking);
	}
}

void UCharacterMovementComponent::PhysFlying(float DeltaTime, const FVector& Input)
{
	Velocity = Input * MaxFlySpeed;
	const FVector Delta = Velocity * DeltaTime;
	if (Delta.IsNearlyZero())
	{
		return;
	}
	FHitResult Hit;
	if (SafeMove(Delta, Hit))
	{
		FHitResult SlideHit;
		SlideAlongSurface(Delta, Hit, SlideHit);
	}
}

bool UCharacterMovementComponent::SafeMove(const FVector& Delta, FHitResult& OutHit)
{
	UCapsuleComponent* Capsule = GetUpdatedComponent();
	const FQuat Rotation = Capsule->GetComponentQuat();
	Capsule->MoveComponentTo(Capsule->GetComponentLocation() + Delta, Rotation, true, &OutHit, ETeleportType::None);
	if (OutHit.bBlockingHit && OutHit.bStartPenetrating)
	{
		const FVector PushOut = OutHit.Normal * (OutHit.PenetrationDepth + PushOutMargin);
		Capsule->MoveComponentTo(Capsule->GetComponentLocation() + PushOut, Rotation, false, nullptr, ETeleportType::None);
		Capsule->MoveComponentTo(Capsule->GetComponentLocation() + Delta, Rotation, true, &OutHit, ETeleportType::None);
	}
	return OutHit.bBlockingHit;
}

bool UCharacterMovementComponent::SlideAlongSurface(const FVector& Delta, const FHitResult& Hit, FHitResult& OutHit)
{
	OutHit = FHitResult();
	const FVector Normal = Hit.Normal;
	const float VelocityIntoSurface = Velocity | Normal;
	if (VelocityIntoSurface < 0.f)
	{
		Velocity = Velocity - Normal * VelocityIntoSurface;
	}
	const FVector Remaining = Delta * (1.f - Hit.Time);
	const FVector Slide = Remaining - Normal * (Remaining | Normal);
	if (Slide.IsNearlyZero())
	{
		return false;
	}
	return SafeMove(Slide, OutHit);
}

bool UCharacterMovementComponent::SweepCapsule(const FVector& Start, const FVector& End, FHitResult& OutHit) const
{
	OutHit = FHitResult();
	OutHit.TraceStart = Start;
	OutHit.TraceEnd = End;
	OutHit.Location = End;

	UCapsuleComponent* Capsule = GetUpdatedComponent();
	UWorld* World = GetWorld();
	FCollisionShape Shape;
	FVector LocalCenter;
	if (Capsule == nullptr || World == nullptr || !Capsule->IsInCollisionScene() || !Capsule->GetCollisionShape(Shape, LocalCenter))
	{
		return false;
	}

	const AActor* Owner = GetOwner();
	const auto IgnoreOwnComponents = [Owner](FCollisionObjectHandle, void* UserData)
	{
		return static_cast<UPrimitiveComponent*>(UserData)->GetOwner() == Owner;
	};
	FCollisionSweepHit SweepHit;
	const FTransform& Transform = Capsule->GetComponentTransform();
	const FVector CenterOffset = Transform.TransformVector(LocalCenter);
	const bool bHit = World->GetCollisionScene().SweepSingle(SweepHit, Start + CenterOffset, End + CenterOffset,
		Transform.GetRotation(), Shape.GetScaled(Capsule->GetComponentScale()), Capsule->GetCollisionObjectType(),
		Capsule->GetCollisionResponseToChannels(), FCollisionIgnoreFilter(IgnoreOwnComponents));
	if (!bHit)
	{
		return false;
	}
	UPrimitiveComponent* HitComponent = static_cast<UPrimitiveComponent*>(SweepHit.UserData);
	OutHit.bBlockingHit = true;
	OutHit.bStartPenetrating = SweepHit.bStartPenetrating;
	OutHit.Time = SweepHit.Time;
	OutHit.Location = SweepHit.Location - CenterOffset;
	OutHit.Distance = (OutHit.Location - Start).Size();
	OutHit.ImpactPoint = SweepHit.ImpactPoint;
	OutHit.Normal = SweepHit.Normal;
	OutHit.ImpactNormal = SweepHit.ImpactNormal;
	OutHit.PenetrationDepth = SweepHit.PenetrationDepth;
	OutHit.Component = HitComponent;
	OutHit.Actor = HitComponent != nullptr ? HitComponent->GetOwner() : nullptr;
	return true;
}

bool UCharacterMovementComponent::IsWalkable(const FHitResult& Hit) const
{
	return Hit.bBlockingHit && Hit.Normal.Z >= WalkableFloorZ;
}

bool UCharacterMovementComponent::FindFloor(FHitResult& OutFloor) const
{
	const UCapsuleComponent* Capsule = GetUpdatedComponent();
	if (Capsule == nullptr)
	{
		OutFloor = FHitResult();
		return false;
	}
	const FVector Start = Capsule->GetComponentLocation();
	return SweepCapsule(Start, Start - FVector(0.f, 0.f, FloorProbeDistance), OutFloor) && IsWalkable(OutFloor);
}
