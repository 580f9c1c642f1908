// UPrimitiveComponent: a scene component with a collision shape. While registered, with
// query-enabled collision and a shape, it is an object of the world's collision scene, moved
// whenever its world transform changes; it reports the start and end of overlaps with the
// components of other actors through OnComponentBeginOverlap and OnComponentEndOverlap.
#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "CollisionProfiles.h"
#include "CollisionQueryTypes.h"
#include "CollisionShape.h"
#include "CollisionTypes.h"
#include "UObject/DynamicDelegates.h"
#include "PrimitiveComponent.generated.h"

class AActor;
class UPrimitiveComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(FComponentBeginOverlapSignature, UPrimitiveComponent*, OverlappedComponent,
	AActor*, OtherActor, UPrimitiveComponent*, OtherComp, int32, OtherBodyIndex, bool, bFromSweep, const FHitResult&,
	SweepResult);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(FComponentEndOverlapSignature, UPrimitiveComponent*, OverlappedComponent,
	AActor*, OtherActor, UPrimitiveComponent*, OtherComp, int32, OtherBodyIndex);

UCLASS(Abstract)
class ENGINE_API UPrimitiveComponent : public USceneComponent
{
	GENERATED_BODY()

	friend class FWorldOverlapTracker;

public:
	UPrimitiveComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Whether overlaps of this component with others that also set it become events.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool bGenerateOverlapEvents;

	FComponentBeginOverlapSignature OnComponentBeginOverlap;
	FComponentEndOverlapSignature OnComponentEndOverlap;

	// The collision profile: what the component is (object type), whether it collides, and how
	// it responds to each channel. An unknown name is refused with a warning and the old
	// profile stays.
	void SetCollisionProfileName(FName InCollisionProfileName);
	FName GetCollisionProfileName() const { return CollisionProfileName; }

	// Overrides the profile's collision-enabled state until the next profile change.
	void SetCollisionEnabled(ECollisionEnabled::Type NewType);
	ECollisionEnabled::Type GetCollisionEnabled() const { return CollisionEnabled; }
	ECollisionChannel GetCollisionObjectType() const { return ObjectType; }
	ECollisionResponse GetCollisionResponseToChannel(ECollisionChannel Channel) const { return Responses.GetResponse(Channel); }
	const FCollisionResponseContainer& GetCollisionResponseToChannels() const { return Responses; }

	// The shape in the component's own space (before its world scale) and where its centre sits
	// in that space. False when the component has no shape, and then it takes no part in
	// collision.
	virtual bool GetCollisionShape(FCollisionShape& OutShape, FVector& OutLocalCenter) const;

	// Whether the component is an object of its world's collision scene right now.
	bool IsInCollisionScene() const { return CollisionObject.IsSet(); }

	// The components and actors this one overlaps now (those it reported a begin for).
	void GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const;
	void GetOverlappingActors(TArray<AActor*>& OutOverlappingActors) const;
	bool IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const;
	bool IsOverlappingActor(const AActor* Other) const;

	virtual bool MoveComponentTo(const FVector& Location, const FQuat& Rotation, bool bSweep, FHitResult* OutHit,
		ETeleportType Teleport) override;

	// Brings the collision object up to date after something it is built from changed: the
	// shape, the profile, the collision switch of the component or its actor. Subclasses call
	// it when their shape changes.
	void RecreateCollisionState();

protected:
	virtual void OnRegister() override;
	virtual void OnUnregister() override;
	virtual void OnUpdateTransform(ETeleportType Teleport) override;

	// Settable by content; SetCollisionProfileName is the checked way in code.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FName CollisionProfileName;

private:
	// The profile's settings, looked up again at registration so that a name content wrote
	// directly takes effect.
	bool ApplyProfile(FName ProfileName, bool bWarnIfMissing);
	bool ShouldBeInCollisionScene() const;
	FTransform GetCollisionObjectTransform(const FVector& LocalCenter) const;
	void UpdateCollisionObjectTransform();

	ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::NoCollision;
	ECollisionChannel ObjectType = ECC_WorldStatic;
	FCollisionResponseContainer Responses;
	FCollisionObjectHandle CollisionObject;
	FVector CollisionLocalCenter;

	// Other components this one overlaps now; kept symmetric by the world's overlap tracker.
	TArray<UPrimitiveComponent*> CurrentOverlaps;
};
