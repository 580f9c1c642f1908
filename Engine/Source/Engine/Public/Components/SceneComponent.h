// USceneComponent: a component with a place. It holds a transform relative to its attach
// parent (or to the world, at the top of a tree) and keeps its world transform in step with
// it; moving a component moves everything attached below it.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "SceneComponent.generated.h"

// How an attachment made after construction treats the child's transform.
enum class EAttachmentRule : uint8
{
	// The relative transform stays; the child moves with the new parent.
	KeepRelative,
	// The world transform stays; the relative transform is worked out from it.
	KeepWorld,
	// The child lands on the parent's socket: relative location and rotation become zero.
	SnapToTarget,
};

struct FAttachmentTransformRules
{
	EAttachmentRule Rule = EAttachmentRule::KeepRelative;

	explicit FAttachmentTransformRules(EAttachmentRule InRule) : Rule(InRule) {}

	static const FAttachmentTransformRules KeepRelativeTransform;
	static const FAttachmentTransformRules KeepWorldTransform;
	static const FAttachmentTransformRules SnapToTargetNotIncludingScale;
};

UCLASS()
class ENGINE_API USceneComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	USceneComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Attaches during construction, before the component is registered. The child keeps its
	// relative transform.
	void SetupAttachment(USceneComponent* InParent, FName InSocketName = NAME_None);

	// Attaches at any time; returns false (with a warning) for an attachment that would make
	// a loop or that names no parent.
	bool AttachToComponent(USceneComponent* InParent, const FAttachmentTransformRules& AttachmentRules,
		FName InSocketName = NAME_None);
	// The child keeps its world transform.
	void DetachFromComponent();

	USceneComponent* GetAttachParent() const { return AttachParent; }
	FName GetAttachSocketName() const { return AttachSocketName; }
	const TArray<USceneComponent*>& GetAttachChildren() const { return AttachChildren; }

	// Relative transform (to the parent's socket, or to the world without a parent).
	void SetRelativeLocation(FVector NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void SetRelativeRotation(FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void SetRelativeLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false,
		FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetRelativeScale3D(FVector NewScale3D);
	void SetRelativeTransform(const FTransform& NewTransform);
	FTransform GetRelativeTransform() const;

	// World transform; the relative transform is worked out from the parent's.
	void SetWorldLocation(FVector NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void SetWorldRotation(FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void SetWorldRotation(const FQuat& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void SetWorldLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false,
		FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetWorldScale3D(FVector NewScale);
	void SetWorldTransform(const FTransform& NewTransform);

	const FTransform& GetComponentTransform() const { return ComponentToWorld; }
	FVector GetComponentLocation() const { return ComponentToWorld.GetLocation(); }
	// The world rotation as a rotator; a rotation that was set as a rotator reads back as
	// exactly that rotator.
	FRotator GetComponentRotation() const;
	FQuat GetComponentQuat() const { return ComponentToWorld.GetRotation(); }
	FVector GetComponentScale() const { return ComponentToWorld.GetScale3D(); }
	FVector GetForwardVector() const { return ComponentToWorld.GetRotation().GetForwardVector(); }
	FVector GetRightVector() const { return ComponentToWorld.GetRotation().GetRightVector(); }
	FVector GetUpVector() const { return ComponentToWorld.GetRotation().GetUpVector(); }

	// The world transform of a named socket; the component's own for NAME_None or a socket it
	// does not have.
	virtual FTransform GetSocketTransform(FName InSocketName) const;
	virtual bool DoesSocketExist(FName InSocketName) const;
	FVector GetSocketLocation(FName InSocketName) const { return GetSocketTransform(InSocketName).GetLocation(); }
	FRotator GetSocketRotation(FName InSocketName) const { return GetSocketTransform(InSocketName).Rotator(); }

	// Recomputes the world transform from the relative one and the parent, for this component
	// and everything below it. The setters do this themselves; content that writes the
	// relative properties directly gets it at registration.
	void UpdateComponentToWorld();

	// Content may set these by reflection; the setters keep the world transform in step.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FVector RelativeLocation;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FRotator RelativeRotation;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FVector RelativeScale3D;

	// The rotation is taken as a world rotation rather than relative to the parent.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool bAbsoluteRotation;

	// Every move goes through here: to the world location Location with world rotation
	// Rotation. A scene component has no shape, so it moves without a test; a primitive
	// component with a collision shape sweeps when bSweep is set and stops at the first
	// blocking hit. Returns whether the component moved.
	virtual bool MoveComponentTo(const FVector& Location, const FQuat& Rotation, bool bSweep, FHitResult* OutHit,
		ETeleportType Teleport);

protected:
	virtual void OnRegister() override;
	virtual void OnUnregister() override;
	virtual void OnComponentDestroyed() override;

	// Told after the world transform changed (the component's own or a parent's).
	virtual void OnUpdateTransform(ETeleportType Teleport);

	// Sets the world transform (relative worked out from the parent) and moves the children.
	void ApplyWorldTransform(const FTransform& NewWorldTransform, ETeleportType Teleport);

private:
	// The parent's socket transform this component hangs from; the identity at the top.
	FTransform GetParentToWorld() const;
	void PropagateTransform(ETeleportType Teleport);
	bool IsAttachedBelow(const USceneComponent* Other) const;
	// RelativeRotation as a quaternion, converted again only when the rotator changed.
	const FQuat& GetRelativeQuat() const;

	// The rotator the world rotation was last set from or worked out as, for WorldQuatCache.
	FRotator WorldRotatorCache;
	FQuat WorldQuatCache;

	USceneComponent* AttachParent = nullptr;
	FName AttachSocketName;
	TArray<USceneComponent*> AttachChildren;
	FTransform ComponentToWorld;

	// The rotator RelativeQuatCache was converted from.
	mutable FRotator RelativeQuatSource;
	mutable FQuat RelativeQuatCache;
	mutable bool bRelativeQuatCached = false;
};
