// Ownership, registration with the world, play and ticking of UActorComponent.
#include "Components/ActorComponent.h"

#include "Collision/WorldOverlapTracker.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

// Ties a component to the actor it is created in and takes it through registration, activation,
// play and destruction. RegisterComponent sets the world and the flag before it calls OnRegister,
// then activates the component and begins play if the owner already has. DestroyComponent goes the
// other way: it ends play, unregisters, leaves the owner and marks the object as garbage.
UActorComponent::UActorComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// A component belongs to the actor it is created in; that is how an actor knows its parts.
	Owner = Cast<AActor>(GetOuter());
	if (Owner != nullptr)
	{
		Owner->AddOwnedComponent(this);
	}
}

void UActorComponent::RegisterComponent()
{
	if (bRegistered || Owner == nullptr || Owner->GetWorld() == nullptr || Owner->IsActorBeingDestroyed())
	{
		return;
	}
	// Overlaps found during OnRegister are held back until activation and BeginPlay are done.
	FOverlapDispatchScope OverlapScope(Owner->GetWorld());
	WorldPrivate = Owner->GetWorld();
	bRegistered = true;
	OnRegister();
	if (bAutoActivate && !bIsActive)
	{
		Activate();
	}
	if (Owner->HasActorBegunPlay() && !bHasBegunPlay)
	{
		BeginPlay();
	}
}

void UActorComponent::UnregisterComponent()
{
	if (!bRegistered)
	{
		return;
	}
	FOverlapDispatchScope OverlapScope(WorldPrivate);
	// Runs while WorldPrivate and the flag are still set, because overrides need the world to take
	// their state out of it.
	OnUnregister();
	bRegistered = false;
	WorldPrivate = nullptr;
}

void UActorComponent::OnRegister()
{
}

void UActorComponent::Activate()
{
	bIsActive = true;
}

void UActorComponent::Deactivate()
{
	bIsActive = false;
}

void UActorComponent::SetActive(bool bNewActive)
{
	if (bNewActive)
	{
		Activate();
	}
	else
	{
		Deactivate();
	}
}

void UActorComponent::OnUnregister()
{
}

void UActorComponent::OnComponentDestroyed()
{
}

void UActorComponent::TickComponent(float /*DeltaTime*/)
{
}

void UActorComponent::BeginPlay()
{
	bHasBegunPlay = true;
}

void UActorComponent::EndPlay(const EEndPlayReason::Type /*EndPlayReason*/)
{
	bHasBegunPlay = false;
}

void UActorComponent::DestroyComponent()
{
	if (bHasBegunPlay)
	{
		EndPlay(EEndPlayReason::Destroyed);
	}
	UnregisterComponent();
	OnComponentDestroyed();
	if (Owner != nullptr)
	{
		Owner->RemoveOwnedComponent(this);
	}
	MarkAsGarbage();
}
