// Attachment and the relative/world transform bookkeeping of USceneComponent.
#include "Components/SceneComponent.h"

#include "Collision/WorldOverlapTracker.h"
#include "GameFramework/Actor.h"

#include <cstring>

// Relative location, rotation and scale are the stored truth here; ComponentToWorld is derived
// from them and from the parent's socket transform. Setters either write relative values directly
// or turn a world target into relative ones through ApplyWorldTransform. Both ways end in
// PropagateTransform, which recomputes this component and then everything below it.
// WorldRotatorCache and WorldQuatCache form a pair that lets a rotation read back as a given
// rotator instead of a converted one. AttachParent and the parent's AttachChildren are two sides
// of one link and must change together.
DEFINE_LOG_CATEGORY_STATIC(LogSceneComponent, Log, All);

const FAttachmentTransformRules FAttachmentTransformRules::KeepRelativeTransform(EAttachmentRule::KeepRelative);
const FAttachmentTransformRules FAttachmentTransformRules::KeepWorldTransform(EAttachmentRule::KeepWorld);
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetNotIncludingScale(EAttachmentRule::SnapToTarget);

namespace
{
	// Exact, without tolerance: (0, 0, 0, -1) is the same rotation but does not pass, and takes
	// the general path in the callers.
	bool IsIdentityRotation(const FQuat& Rotation)
	{
		return Rotation.X == 0.f && Rotation.Y == 0.f && Rotation.Z == 0.f && Rotation.W == 1.f;
	}

	// Per axis; a zero axis of the parent gives 0 rather than a division by zero.
	FVector SafeDivide(const FVector& A, const FVector& B)
	{
		// For example, (6, 4, 5) by (2, 0, 1) gives (3, 0, 5).
		return FVector(B.X != 0.f ? A.X / B.X : 0.f, B.Y != 0.f ? A.Y / B.Y : 0.f, B.Z != 0.f ? A.Z / B.Z : 0.f);
	}
}

USceneComponent::USceneComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	RelativeScale3D = FVector(1.f, 1.f, 1.f);
	UpdateComponentToWorld();
}

// Makes no attempt to keep the world transform: the relative values stay and are read against the
// new parent. A null parent is accepted and clears the link, after which they are world values. A
// refused call leaves the old link as it was.
void USceneComponent::SetupAttachment(USceneComponent* InParent, FName InSocketName)
{
	if (InParent == this)
	{
		UE_LOG(LogSceneComponent, Warning, TEXT("SetupAttachment: %s cannot be attached to itself"), *GetName());
		return;
	}
	// IsAttachedBelow climbs from InParent towards the top. If it meets this component, the new
	// link would close a ring and the recursion in PropagateTransform would not end.
	if (InParent != nullptr && InParent->IsAttachedBelow(this))
	{
		UE_LOG(LogSceneComponent, Warning, TEXT("SetupAttachment: attaching %s to %s would make a loop"), *GetName(),
			*InParent->GetName());
		return;
	}
	if (AttachParent != nullptr)
	{
		// Must come before AttachParent is overwritten, as that pointer is the way to the old
		// parent's list.
		AttachParent->AttachChildren.RemoveSingle(this);
	}
	AttachParent = InParent;
	AttachSocketName = InSocketName;
	if (AttachParent != nullptr)
	{
		AttachParent->AttachChildren.Add(this);
	}
	UpdateComponentToWorld();
}

// Unlike SetupAttachment, refuses a null parent. The checks precede every change, so false means
// that link and transform are untouched.
bool USceneComponent::AttachToComponent(USceneComponent* InParent, const FAttachmentTransformRules& AttachmentRules,
	FName InSocketName)
{
	if (InParent == nullptr || InParent == this || InParent->IsAttachedBelow(this))
	{
		UE_LOG(LogSceneComponent, Warning, TEXT("AttachToComponent: cannot attach %s to %s"), *GetName(),
			InParent != nullptr ? *InParent->GetName() : TEXT("None"));
		return false;
	}
	const FTransform OldWorld = ComponentToWorld;
	if (AttachParent != nullptr)
	{
		AttachParent->AttachChildren.RemoveSingle(this);
	}
	AttachParent = InParent;
	AttachSocketName = InSocketName;
	AttachParent->AttachChildren.Add(this);

	// Opened before the transform changes, so that overlaps found on the way reach their handlers
	// once the component and those below it are in place.
	FOverlapDispatchScope OverlapScope(GetWorld());
	switch (AttachmentRules.Rule)
	{
	case EAttachmentRule::KeepWorld:
		// Solves for relative values that give the old world transform under the new parent: world
		// X 100 below an unrotated, unscaled parent at X 30 becomes relative X 70.
		ApplyWorldTransform(OldWorld, ETeleportType::None);
		break;
	case EAttachmentRule::SnapToTarget:
		// Only location and rotation snap. RelativeScale3D keeps its value and now multiplies with
		// the new parent's scale.
		RelativeLocation = FVector::ZeroVector;
		RelativeRotation = FRotator::ZeroRotator;
		PropagateTransform(ETeleportType::None);
		break;
	case EAttachmentRule::KeepRelative:
	default:
		PropagateTransform(ETeleportType::None);
		break;
	}
	return true;
}

void USceneComponent::DetachFromComponent()
{
	if (AttachParent == nullptr)
	{
		return;
	}
	AttachParent->AttachChildren.RemoveSingle(this);
	AttachParent = nullptr;
	AttachSocketName = NAME_None;
	// Keeps its world transform: with no parent, relative is world.
	const FTransform World = ComponentToWorld;
	RelativeLocation = World.GetLocation();
	// Read while ComponentToWorld still holds the rotation from before the detach, so a matching
	// cached rotator is carried over unconverted.
	RelativeRotation = GetComponentRotation();
	RelativeScale3D = World.GetScale3D();
	UpdateComponentToWorld();
}

// Counts the component itself as below itself, which the loop checks in the attach methods rely
// on. A null Other gives false.
bool USceneComponent::IsAttachedBelow(const USceneComponent* Other) const
{
	for (const USceneComponent* Current = this; Current != nullptr; Current = Current->AttachParent)
	{
		if (Current == Other)
		{
			return true;
		}
	}
	return false;
}

FTransform USceneComponent::GetParentToWorld() const
{
	// The parent's GetSocketTransform interprets the name; the version in this class ignores it
	// and returns the parent's own world transform.
	return AttachParent != nullptr ? AttachParent->GetSocketTransform(AttachSocketName) : FTransform::Identity;
}

FTransform USceneComponent::GetRelativeTransform() const
{
	return FTransform(GetRelativeQuat(), RelativeLocation, RelativeScale3D);
}

// The result refers to the cache itself, so a held reference changes at the next call after
// RelativeRotation was written.
const FQuat& USceneComponent::GetRelativeQuat() const
{
	// Every move recomputes the world transform of the component and of everything attached
	// below, most with a relative rotation that has not changed: converting it again each time
	// would be the dearest part of a move. Content writes RelativeRotation directly, so the
	// cache is checked against the rotator itself, bit for bit (a zero's sign changes the
	// quaternion's).
	if (!bRelativeQuatCached || std::memcmp(&RelativeQuatSource, &RelativeRotation, sizeof(FRotator)) != 0)
	{
		RelativeQuatSource = RelativeRotation;
		RelativeQuatCache = RelativeRotation.Quaternion();
		bRelativeQuatCached = true;
	}
	return RelativeQuatCache;
}

void USceneComponent::UpdateComponentToWorld()
{
	PropagateTransform(ETeleportType::None);
}

// Parents go before children: each child reads this ComponentToWorld through GetParentToWorld, so
// it must be final before the walk starts.
void USceneComponent::PropagateTransform(ETeleportType Teleport)
{
	const FTransform ParentToWorld = GetParentToWorld();
	// The left operand applies first. Relative X 10 under an unrotated parent at X 100 with scale
	// 2 lands at 10 * 2 + 100 = 120.
	ComponentToWorld = GetRelativeTransform() * ParentToWorld;
	// Under a rotated parent the cached pair is left alone; GetComponentRotation finds out by
	// comparison whether it still applies.
	if (bAbsoluteRotation || IsIdentityRotation(ParentToWorld.GetRotation()))
	{
		// The relative rotation is the world rotation: keep the rotator as it was given.
		if (bAbsoluteRotation)
		{
			// Replaces only the rotation: with bAbsoluteRotation the location and scale still
			// follow the parent.
			ComponentToWorld.SetRotation(RelativeRotation.Quaternion());
		}
		WorldRotatorCache = RelativeRotation;
		WorldQuatCache = ComponentToWorld.GetRotation();
	}

	// Runs with this component's new transform in place but before its children have moved.
	OnUpdateTransform(Teleport);

	// By index: a child that leaves during the walk must not invalidate it.
	for (int32 Index = 0; Index < AttachChildren.Num(); ++Index)
	{
		AttachChildren[Index]->PropagateTransform(Teleport);
	}
}

// The reverse of PropagateTransform: it solves for the relative values, then lets the propagation
// rebuild ComponentToWorld from them. Where the parent's scale is 0 on an axis, the stored scale
// becomes 0 too.
void USceneComponent::ApplyWorldTransform(const FTransform& NewWorldTransform, ETeleportType Teleport)
{
	FOverlapDispatchScope OverlapScope(GetWorld());
	const FTransform ParentToWorld = GetParentToWorld();
	const FQuat NewRotation = NewWorldTransform.GetRotation();

	RelativeScale3D = SafeDivide(NewWorldTransform.GetScale3D(), ParentToWorld.GetScale3D());
	RelativeLocation = ParentToWorld.InverseTransformPosition(NewWorldTransform.GetLocation());
	if (bAbsoluteRotation)
	{
		RelativeRotation = NewRotation == WorldQuatCache ? WorldRotatorCache : NewRotation.Rotator();
	}
	else if (IsIdentityRotation(ParentToWorld.GetRotation()))
	{
		// Conversion from a quaternion may pick another rotator for the same rotation. A yaw of
		// 270 set through SetWorldRotation stays 270 here, where Rotator() would give -90.
		RelativeRotation = NewRotation == WorldQuatCache ? WorldRotatorCache : NewRotation.Rotator();
	}
	else
	{
		// Takes the parent's rotation out of the target: world yaw 120 under parent yaw 90 leaves
		// relative yaw 30.
		RelativeRotation = (ParentToWorld.GetRotation().Inverse() * NewRotation).Rotator();
	}
	PropagateTransform(Teleport);
}

bool USceneComponent::MoveComponentTo(const FVector& Location, const FQuat& Rotation, bool /*bSweep*/,
	FHitResult* OutHit, ETeleportType Teleport)
{
	// Nothing to sweep with: a scene component has no shape, so it always gets there.
	if (OutHit != nullptr)
	{
		*OutHit = FHitResult();
		// Has to be read before the move, while the component is still at its old location.
		OutHit->TraceStart = GetComponentLocation();
		OutHit->TraceEnd = Location;
	}
	// ApplyWorldTransform rewrites scale as well, so starting from the current transform is what
	// preserves the world scale.
	FTransform NewWorld = ComponentToWorld;
	NewWorld.SetLocation(Location);
	NewWorld.SetRotation(Rotation);
	ApplyWorldTransform(NewWorld, Teleport);
	return true;
}

FRotator USceneComponent::GetComponentRotation() const
{
	const FQuat& Rotation = ComponentToWorld.GetRotation();
	return Rotation == WorldQuatCache ? WorldRotatorCache : Rotation.Rotator();
}

void USceneComponent::SetRelativeLocation(FVector NewLocation, bool bSweep, FHitResult* OutSweepHitResult,
	ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(NewLocation, RelativeRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeRotation(FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
	ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(RelativeLocation, NewRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep,
	FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// Without a sweep the values are stored exactly as given, with no trip through world space and
	// back.
	if (!bSweep)
	{
		FOverlapDispatchScope OverlapScope(GetWorld());
		RelativeLocation = NewLocation;
		RelativeRotation = NewRotation;
		if (OutSweepHitResult != nullptr)
		{
			*OutSweepHitResult = FHitResult();
		}
		PropagateTransform(Teleport);
		return;
	}
	// A sweep works in world space: find where the new relative transform puts the component.
	const FTransform NewWorld = FTransform(NewRotation, NewLocation, RelativeScale3D) * GetParentToWorld();
	WorldRotatorCache = NewRotation;
	WorldQuatCache = NewWorld.GetRotation();
	MoveComponentTo(NewWorld.GetLocation(), NewWorld.GetRotation(), true, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeScale3D(FVector NewScale3D)
{
	FOverlapDispatchScope OverlapScope(GetWorld());
	RelativeScale3D = NewScale3D;
	PropagateTransform(ETeleportType::None);
}

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform)
{
	FOverlapDispatchScope OverlapScope(GetWorld());
	RelativeLocation = NewTransform.GetLocation();
	// The rotator comes from a quaternion here, so a yaw of 270 arrives as -90, while
	// SetRelativeLocationAndRotation without a sweep would keep 270.
	RelativeRotation = NewTransform.Rotator();
	RelativeScale3D = NewTransform.GetScale3D();
	PropagateTransform(ETeleportType::None);
}

void USceneComponent::SetWorldLocation(FVector NewLocation, bool bSweep, FHitResult* OutSweepHitResult,
	ETeleportType Teleport)
{
	// Passing the current quaternion back lets ApplyWorldTransform recognise an unchanged rotation
	// and reuse the cached rotator.
	MoveComponentTo(NewLocation, GetComponentQuat(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldRotation(FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
	ETeleportType Teleport)
{
	// Remembered so that the rotation reads back as the rotator it was given.
	WorldRotatorCache = NewRotation;
	WorldQuatCache = NewRotation.Quaternion();
	MoveComponentTo(GetComponentLocation(), WorldQuatCache, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldRotation(const FQuat& NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
	ETeleportType Teleport)
{
	MoveComponentTo(GetComponentLocation(), NewRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep,
	FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// Both halves are set before the move because ApplyWorldTransform compares its target with
	// them when it chooses RelativeRotation.
	WorldRotatorCache = NewRotation;
	WorldQuatCache = NewRotation.Quaternion();
	MoveComponentTo(NewLocation, WorldQuatCache, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldScale3D(FVector NewScale)
{
	FOverlapDispatchScope OverlapScope(GetWorld());
	// World scale 3 under a parent scale of 2 is stored as 1.5.
	RelativeScale3D = SafeDivide(NewScale, GetParentToWorld().GetScale3D());
	PropagateTransform(ETeleportType::None);
}

void USceneComponent::SetWorldTransform(const FTransform& NewTransform)
{
	ApplyWorldTransform(NewTransform, ETeleportType::None);
}

// Attached children reach this through GetParentToWorld, so the result is the frame in which their
// relative values are read.
FTransform USceneComponent::GetSocketTransform(FName /*InSocketName*/) const
{
	return ComponentToWorld;
}

bool USceneComponent::DoesSocketExist(FName /*InSocketName*/) const
{
	return false;
}

void USceneComponent::OnRegister()
{
	Super::OnRegister();
	// Content may have written the relative properties after construction.
	UpdateComponentToWorld();
}

void USceneComponent::OnUnregister()
{
	Super::OnUnregister();
}

void USceneComponent::OnComponentDestroyed()
{
	Super::OnComponentDestroyed();
	// Children are let go first, each keeping its world transform, so none is left with an
	// AttachParent that points here. The loop ends because each detach removes the child's entry
	// from this list.
	while (AttachChildren.Num() > 0)
	{
		AttachChildren.Last()->DetachFromComponent();
	}
	DetachFromComponent();
}

void USceneComponent::OnUpdateTransform(ETeleportType /*Teleport*/)
{
}
