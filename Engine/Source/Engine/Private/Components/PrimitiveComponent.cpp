// The collision side of UPrimitiveComponent: its profile, its object in the world's collision
// scene, swept moves and its overlaps.
#include "Components/PrimitiveComponent.h"

#include "Collision/WorldOverlapTracker.h"
#include "CollisionScene.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

// Keeps a component's object in the world's collision scene in step with its settings and
// transform. Registration, a new profile or a new enabled state lead to RecreateCollisionState,
// which adds, updates or removes the object, while a transform change only moves it. After either,
// the world's overlap tracker brings CurrentOverlaps up to date, and the overlap getters read that
// list without querying the scene. MoveComponentTo sweeps the shape first and then applies the
// transform at the place where the sweep stopped.
DEFINE_LOG_CATEGORY_STATIC(LogPrimitiveComponent, Log, All);

UPrimitiveComponent::UPrimitiveComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// As the engine generation the game was written for: overlap events are on unless a
	// component turns them off.
	bGenerateOverlapEvents = true;
	// Until a profile is applied, the component takes no part in queries and ignores every
	// channel.
	CollisionProfileName = FName(TEXT("NoCollision"));
	CollisionEnabled = ECollisionEnabled::NoCollision;
	Responses.SetAllChannels(ECR_Ignore);
}

// A false return means the name is unknown and every field is unchanged; the caller decides what
// follows. SetCollisionProfileName keeps the old collision, OnRegister turns it off.
bool UPrimitiveComponent::ApplyProfile(FName ProfileName, bool bWarnIfMissing)
{
	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		// Without a world there is no registry to check against; the name is resolved when
		// the component is registered.
		CollisionProfileName = ProfileName;
		return true;
	}
	const FCollisionProfile* Profile = World->GetCollisionProfiles().FindProfile(ProfileName);
	if (Profile == nullptr)
	{
		if (bWarnIfMissing)
		{
			UE_LOG(LogPrimitiveComponent, Warning, TEXT("%s: unknown collision profile '%s'; keeping '%s'"), *GetName(),
				*ProfileName.ToString(), *CollisionProfileName.ToString());
		}
		return false;
	}
	CollisionProfileName = ProfileName;
	// The profile replaces all three values at once, including an enabled state set singly before.
	CollisionEnabled = Profile->CollisionEnabled;
	ObjectType = Profile->ObjectType;
	Responses = Profile->Responses;
	return true;
}

void UPrimitiveComponent::SetCollisionProfileName(FName InCollisionProfileName)
{
	FOverlapDispatchScope OverlapScope(GetWorld());
	if (ApplyProfile(InCollisionProfileName, true) && IsRegistered())
	{
		RecreateCollisionState();
	}
}

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
	if (CollisionEnabled == NewType)
	{
		return;
	}
	FOverlapDispatchScope OverlapScope(GetWorld());
	CollisionEnabled = NewType;
	if (IsRegistered())
	{
		RecreateCollisionState();
	}
}

bool UPrimitiveComponent::GetCollisionShape(FCollisionShape& /*OutShape*/, FVector& /*OutLocalCenter*/) const
{
	return false;
}

bool UPrimitiveComponent::ShouldBeInCollisionScene() const
{
	const AActor* Owner = GetOwner();
	FCollisionShape Shape;
	FVector LocalCenter;
	// The shape and centre are thrown away here; only whether the component has a shape counts.
	return IsRegistered() && GetWorld() != nullptr && Owner != nullptr && Owner->GetActorEnableCollision()
		&& !Owner->IsActorBeingDestroyed() && CollisionEnabledHasQuery(CollisionEnabled)
		&& GetCollisionShape(Shape, LocalCenter);
}

// Scene shapes are centred on their transform, so the offset of the shape has to go into the
// location. It is scaled and rotated with the component: a centre of (10, 0, 0) at scale 2,
// unrotated, lies 20 units along X from the component.
FTransform UPrimitiveComponent::GetCollisionObjectTransform(const FVector& LocalCenter) const
{
	const FTransform& World = GetComponentTransform();
	return FTransform(World.GetRotation(), World.TransformPosition(LocalCenter), World.GetScale3D());
}

void UPrimitiveComponent::RecreateCollisionState()
{
	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return;
	}
	FOverlapDispatchScope OverlapScope(World);
	ICollisionScene& Scene = World->GetCollisionScene();

	FCollisionShape Shape;
	FVector LocalCenter;
	if (!ShouldBeInCollisionScene() || !GetCollisionShape(Shape, LocalCenter))
	{
		if (CollisionObject.IsSet())
		{
			Scene.RemoveObject(CollisionObject);
			// The removed handle names no object any more; clearing it lets a later call add a new
			// one.
			CollisionObject = FCollisionObjectHandle();
		}
		World->GetOverlapTracker().ClearOverlaps(this);
		return;
	}

	const FCollisionObjectSettings Settings = [this]()
	{
		FCollisionObjectSettings Result;
		Result.ObjectType = ObjectType;
		Result.Responses = Responses;
		Result.CollisionEnabled = CollisionEnabled;
		Result.bGenerateOverlapEvents = bGenerateOverlapEvents;
		return Result;
	}();

	// Kept so that UpdateCollisionObjectTransform can move the object without asking for the shape
	// again.
	CollisionLocalCenter = LocalCenter;
	if (CollisionObject.IsSet())
	{
		// An existing object is changed in place and keeps its handle. Overlaps are updated only
		// after all three changes, so no half-changed state produces events.
		Scene.SetObjectShape(CollisionObject, Shape);
		Scene.SetObjectSettings(CollisionObject, Settings);
		Scene.SetObjectTransform(CollisionObject, GetCollisionObjectTransform(LocalCenter));
	}
	else
	{
		FCollisionObjectDesc Desc;
		Desc.Shape = Shape;
		Desc.Transform = GetCollisionObjectTransform(LocalCenter);
		Desc.Settings = Settings;
		// Comes back with every sweep and overlap result, where it is cast to UPrimitiveComponent
		// again.
		Desc.UserData = this;
		CollisionObject = Scene.AddObject(Desc);
	}
	// Must follow AddObject, because the tracker queries the scene through CollisionObject.
	World->GetOverlapTracker().UpdateOverlaps(this);
}

void UPrimitiveComponent::UpdateCollisionObjectTransform()
{
	// The handle first: most moved primitives (sprites without a collision box) have no object.
	if (!CollisionObject.IsSet())
	{
		return;
	}
	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return;
	}
	World->GetCollisionScene().SetObjectTransform(CollisionObject, GetCollisionObjectTransform(CollisionLocalCenter));
	World->GetOverlapTracker().UpdateOverlaps(this);
}

void UPrimitiveComponent::OnRegister()
{
	FOverlapDispatchScope OverlapScope(GetWorld());
	// The transform first, then the collision object at that transform.
	Super::OnRegister();
	// Content may have written the profile name directly: resolve it now. An unknown name
	// leaves the component without collision.
	if (!ApplyProfile(CollisionProfileName, true))
	{
		// RecreateCollisionState then finds no query collision and keeps the component out of the
		// scene.
		CollisionEnabled = ECollisionEnabled::NoCollision;
	}
	RecreateCollisionState();
}

void UPrimitiveComponent::OnUnregister()
{
	// The world is still set at this point; UnregisterComponent clears it only after this call.
	UWorld* World = GetWorld();
	if (World != nullptr)
	{
		FOverlapDispatchScope OverlapScope(World);
		if (CollisionObject.IsSet())
		{
			World->GetCollisionScene().RemoveObject(CollisionObject);
			CollisionObject = FCollisionObjectHandle();
		}
		World->GetOverlapTracker().ClearOverlaps(this);
	}
	Super::OnUnregister();
}

void UPrimitiveComponent::OnUpdateTransform(ETeleportType Teleport)
{
	Super::OnUpdateTransform(Teleport);
	// Only a change of the world transform reaches the scene.
	UpdateCollisionObjectTransform();
}

// Without a sweep, a world, a collision object or a shape, the base class makes the move unswept.
// Otherwise the move may end short of Location, and OutHit, if given, tells what stopped it.
bool UPrimitiveComponent::MoveComponentTo(const FVector& Location, const FQuat& Rotation, bool bSweep, FHitResult* OutHit,
	ETeleportType Teleport)
{
	UWorld* World = GetWorld();
	FCollisionShape Shape;
	FVector LocalCenter;
	if (!bSweep || World == nullptr || !CollisionObject.IsSet() || !GetCollisionShape(Shape, LocalCenter))
	{
		return Super::MoveComponentTo(Location, Rotation, false, OutHit, Teleport);
	}

	// The shape goes from where its centre is now to where the new transform puts it, turned
	// as it will end up; the components of this actor are not in the way.
	const FVector Start = GetCollisionObjectTransform(LocalCenter).GetLocation();
	const FTransform Target(Rotation, Location, GetComponentScale());
	const FVector End = Target.TransformPosition(LocalCenter);
	const AActor* Owner = GetOwner();
	const auto IgnoreOwnComponents = [Owner](FCollisionObjectHandle, void* UserData)
	{
		return static_cast<UPrimitiveComponent*>(UserData)->GetOwner() == Owner;
	};
	FCollisionSweepHit SweepHit;
	// SweepSingle takes the shape as given, so the component's scale is applied here; the scene
	// scales its own objects by their transforms.
	const bool bHit = World->GetCollisionScene().SweepSingle(SweepHit, Start, End, Rotation,
		Shape.GetScaled(GetComponentScale()), ObjectType, Responses, FCollisionIgnoreFilter(IgnoreOwnComponents));

	FHitResult Hit;
	Hit.TraceStart = Start;
	Hit.TraceEnd = End;
	// On a hit this is pulled back by the distance the sweep fell short. With Location at X 100
	// and the shape's centre 10 further on, End is at 110; a stop at 50 gives 100 + (50 - 110) =
	// 40, which puts the centre at 50.
	FVector FinalLocation = Location;
	if (bHit)
	{
		UPrimitiveComponent* HitComponent = static_cast<UPrimitiveComponent*>(SweepHit.UserData);
		Hit.bBlockingHit = true;
		Hit.bStartPenetrating = SweepHit.bStartPenetrating;
		Hit.Time = SweepHit.Time;
		Hit.Location = SweepHit.Location;
		Hit.ImpactPoint = SweepHit.ImpactPoint;
		Hit.Normal = SweepHit.Normal;
		Hit.ImpactNormal = SweepHit.ImpactNormal;
		Hit.PenetrationDepth = SweepHit.PenetrationDepth;
		Hit.Distance = (SweepHit.Location - Start).Size();
		Hit.Component = HitComponent;
		Hit.Actor = HitComponent != nullptr ? HitComponent->GetOwner() : nullptr;
		// The component stops where the shape's centre stopped.
		FinalLocation = Location + (SweepHit.Location - End);
	}
	if (OutHit != nullptr)
	{
		*OutHit = Hit;
	}
	FTransform NewWorld = GetComponentTransform();
	NewWorld.SetLocation(FinalLocation);
	NewWorld.SetRotation(Rotation);
	// The rotation is applied in full even if the shape could not travel at all.
	ApplyWorldTransform(NewWorld, Teleport);
	// A move cut short still counts as a move; only a block at Time 0 returns false.
	return !bHit || SweepHit.Time > 0.f;
}

void UPrimitiveComponent::GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const
{
	// Hands out a copy, so the caller's list stays as it is when later moves change the overlaps.
	OutOverlappingComponents = CurrentOverlaps;
}

void UPrimitiveComponent::GetOverlappingActors(TArray<AActor*>& OutOverlappingActors) const
{
	OutOverlappingActors.Reset();
	for (const UPrimitiveComponent* Other : CurrentOverlaps)
	{
		// Two overlapping components of one actor give a single entry.
		OutOverlappingActors.AddUnique(Other->GetOwner());
	}
}

bool UPrimitiveComponent::IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const
{
	// The cast only matches the array's element type; nothing is changed through the pointer.
	return CurrentOverlaps.Contains(const_cast<UPrimitiveComponent*>(OtherComp));
}

bool UPrimitiveComponent::IsOverlappingActor(const AActor* Other) const
{
	for (const UPrimitiveComponent* Component : CurrentOverlaps)
	{
		// One overlapping component of the actor is enough.
		if (Component->GetOwner() == Other)
		{
			return true;
		}
	}
	return false;
}
