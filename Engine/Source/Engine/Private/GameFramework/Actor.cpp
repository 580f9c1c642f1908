// AActor: components, transform through the root, play, ticking and destruction.
#include "GameFramework/Actor.h"

#include "Collision/WorldOverlapTracker.h"
#include "Components/ActorComponent.h"
#include "Components/InputComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "TimerManager.h"

// An actor holds a list of components and takes its place in the world from one of them, the root;
// transform calls pass through to it and fall back to neutral values or do nothing without one.
// Its life runs from component registration through DispatchBeginPlay and TickActorAndComponents
// to Destroy, which hands over to the world. Loops that call into components go by index, because
// such a call may change OwnedComponents.
DEFINE_LOG_CATEGORY_STATIC(LogActor, Log, All);

AActor::AActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	RootComponent = nullptr;
}

UWorld* AActor::GetWorld() const
{
	return OwningWorld;
}

FTimerManager& AActor::GetWorldTimerManager() const
{
	checkf(OwningWorld != nullptr, "GetWorldTimerManager called on %s, which is not in a world", *GetName());
	return OwningWorld->GetTimerManager();
}

// Only the pointer changes: neither the old root nor the new one is attached to the other. Null is
// accepted and leaves the actor without a root.
bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
	if (NewRootComponent != nullptr && NewRootComponent->GetOwner() != this)
	{
		UE_LOG(LogActor, Warning, TEXT("SetRootComponent: %s does not belong to %s"), *NewRootComponent->GetName(), *GetName());
		return false;
	}
	RootComponent = NewRootComponent;
	return true;
}

FVector AActor::GetActorLocation() const
{
	return RootComponent != nullptr ? RootComponent->GetComponentLocation() : FVector::ZeroVector;
}

FRotator AActor::GetActorRotation() const
{
	return RootComponent != nullptr ? RootComponent->GetComponentRotation() : FRotator::ZeroRotator;
}

FQuat AActor::GetActorQuat() const
{
	return RootComponent != nullptr ? RootComponent->GetComponentQuat() : FQuat::Identity;
}

FVector AActor::GetActorForwardVector() const
{
	return GetActorQuat().GetForwardVector();
}

FVector AActor::GetActorRightVector() const
{
	return GetActorQuat().GetRightVector();
}

FVector AActor::GetActorUpVector() const
{
	return GetActorQuat().GetUpVector();
}

FVector AActor::GetActorScale3D() const
{
	return RootComponent != nullptr ? RootComponent->GetComponentScale() : FVector(1.f, 1.f, 1.f);
}

FTransform AActor::GetActorTransform() const
{
	return RootComponent != nullptr ? RootComponent->GetComponentTransform() : FTransform::Identity;
}

bool AActor::SetActorLocation(const FVector& NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent == nullptr)
	{
		// Reset even on failure, so that the caller does not read a hit left from an earlier move.
		if (OutSweepHitResult != nullptr)
		{
			*OutSweepHitResult = FHitResult();
		}
		return false;
	}
	// Works in world space and hands the root its own rotation back, which leaves the facing as it
	// was.
	return RootComponent->MoveComponentTo(NewLocation, RootComponent->GetComponentQuat(), bSweep, OutSweepHitResult, Teleport);
}

bool AActor::SetActorRotation(FRotator NewRotation, ETeleportType Teleport)
{
	if (RootComponent == nullptr)
	{
		return false;
	}
	RootComponent->SetWorldRotation(NewRotation, false, nullptr, Teleport);
	return true;
}

bool AActor::SetActorRotation(const FQuat& NewRotation, ETeleportType Teleport)
{
	if (RootComponent == nullptr)
	{
		return false;
	}
	RootComponent->SetWorldRotation(NewRotation, false, nullptr, Teleport);
	return true;
}

bool AActor::SetActorLocationAndRotation(const FVector& NewLocation, FRotator NewRotation, bool bSweep,
	FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent == nullptr)
	{
		return false;
	}
	RootComponent->SetWorldLocationAndRotation(NewLocation, NewRotation, bSweep, OutSweepHitResult, Teleport);
	// True means that there was a root to move; what the sweep met is reported only through
	// OutSweepHitResult.
	return true;
}

void AActor::SetActorScale3D(const FVector& NewScale3D)
{
	if (RootComponent != nullptr)
	{
		RootComponent->SetWorldScale3D(NewScale3D);
	}
}

bool AActor::K2_SetActorLocation(FVector NewLocation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport)
{
	return SetActorLocation(NewLocation, bSweep, &SweepHitResult, bTeleport ? ETeleportType::TeleportPhysics : ETeleportType::None);
}

bool AActor::K2_SetActorRotation(FRotator NewRotation, bool bTeleportPhysics)
{
	return SetActorRotation(NewRotation, bTeleportPhysics ? ETeleportType::TeleportPhysics : ETeleportType::None);
}

void AActor::SetActorEnableCollision(bool bNewActorEnableCollision)
{
	if (bActorEnableCollision == bNewActorEnableCollision)
	{
		return;
	}
	// Stored before the loop, so that code run by the rebuild sees the new setting.
	bActorEnableCollision = bNewActorEnableCollision;
	// One scope spans the loop, so overlap handlers run after all the registered primitives have
	// been rebuilt, not between two of them.
	FOverlapDispatchScope OverlapScope(OwningWorld);
	for (int32 Index = 0; Index < OwnedComponents.Num(); ++Index)
	{
		UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(OwnedComponents[Index]);
		if (Primitive != nullptr && Primitive->IsRegistered())
		{
			Primitive->RecreateCollisionState();
		}
	}
}

// May be called repeatedly: later calls return true and do nothing. In a world, play ends during
// the call, but the actor stays in the world's list until RemoveDestroyedActors runs.
bool AActor::Destroy(bool /*bNetForce*/, bool /*bShouldModifyLevel*/)
{
	if (bActorIsBeingDestroyed || IsGarbage())
	{
		return true;
	}
	if (OwningWorld != nullptr)
	{
		return OwningWorld->DestroyActor(this);
	}
	// Not in a world: nothing is registered and nothing has begun play.
	bActorIsBeingDestroyed = true;
	for (UActorComponent* Component : OwnedComponents)
	{
		Component->MarkAsGarbage();
	}
	MarkAsGarbage();
	return true;
}

// Returns the first match in list order, and a component of a derived class counts as a match.
UActorComponent* AActor::FindComponentByClass(const UClass* ComponentClass) const
{
	for (UActorComponent* Component : OwnedComponents)
	{
		if (Component != nullptr && Component->IsA(ComponentClass))
		{
			return Component;
		}
	}
	return nullptr;
}

void AActor::RegisterAllComponents()
{
	FOverlapDispatchScope OverlapScope(OwningWorld);
	// By index: registering may create components (a controller's input component).
	for (int32 Index = 0; Index < OwnedComponents.Num(); ++Index)
	{
		OwnedComponents[Index]->RegisterComponent();
	}
}

void AActor::UnregisterAllComponents()
{
	FOverlapDispatchScope OverlapScope(OwningWorld);
	for (int32 Index = OwnedComponents.Num() - 1; Index >= 0; --Index)
	{
		// Unregistering may remove more than one entry. If five components shrink to two during
		// the call at index 4, indices 3 and 2 are skipped and the walk goes on at 1.
		if (Index < OwnedComponents.Num())
		{
			OwnedComponents[Index]->UnregisterComponent();
		}
	}
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
	// A second entry would have the component visited twice in each loop, ticks included.
	OwnedComponents.AddUnique(Component);
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
	OwnedComponents.RemoveSingle(Component);
	// The actor's direct pointers must go along with the list entry, or they would still lead to a
	// component it no longer owns. Without a root, GetActorLocation returns zero.
	if (RootComponent == Component)
	{
		RootComponent = nullptr;
	}
	if (InputComponent == Component)
	{
		InputComponent = nullptr;
	}
}

void AActor::OnConstruction(const FTransform& /*Transform*/)
{
}

void AActor::PostInitializeComponents()
{
	bActorInitialized = true;
}

void AActor::DispatchBeginPlay()
{
	// Makes play begin at most once. UWorld::BeginPlay counts on this, as its loop also reaches
	// actors that began play in their own spawn.
	if (bActorHasBegunPlay || bActorIsBeingDestroyed)
	{
		return;
	}
	// Set first: components registered during begin-play begin play as they register.
	bActorHasBegunPlay = true;
	BeginPlay();
}

void AActor::BeginPlay()
{
	for (int32 Index = 0; Index < OwnedComponents.Num(); ++Index)
	{
		UActorComponent* Component = OwnedComponents[Index];
		// Passes over components that already began play while registering earlier in this loop.
		if (Component->IsRegistered() && !Component->HasBegunPlay())
		{
			Component->BeginPlay();
		}
	}
	// Comes last, when the registered components have had their begin-play.
	ReceiveBeginPlay();
}

void AActor::Tick(float DeltaSeconds)
{
	ReceiveTick(DeltaSeconds);
}

void AActor::TickActorAndComponents(float DeltaSeconds)
{
	Tick(DeltaSeconds);
	// Checked before each component, since the actor's tick or a component's may destroy the
	// actor, and play has then already ended. A component appended during the loop is still
	// reached in this frame.
	for (int32 Index = 0; Index < OwnedComponents.Num() && !bActorIsBeingDestroyed; ++Index)
	{
		UActorComponent* Component = OwnedComponents[Index];
		// All four conditions are read just before the tick, so a component switched off or
		// unregistered by an earlier one is skipped at once.
		if (Component->PrimaryComponentTick.IsTickFunctionEnabled() && Component->IsActive() && Component->IsRegistered()
			&& Component->HasBegunPlay())
		{
			Component->TickComponent(DeltaSeconds);
		}
	}
}

// DestroyActor calls this with the actor already marked as being destroyed, but before EndPlay and
// while its components are still registered.
void AActor::Destroyed()
{
}

void AActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	for (int32 Index = 0; Index < OwnedComponents.Num(); ++Index)
	{
		UActorComponent* Component = OwnedComponents[Index];
		// A component that never began play gets no end of play. DestroyActor unregisters the
		// components only after this loop.
		if (Component->HasBegunPlay())
		{
			Component->EndPlay(EndPlayReason);
		}
	}
}
