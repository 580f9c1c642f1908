// UWorld: spawning, destruction, play, the frame, and the world's collision queries.
#include "Engine/World.h"

#include "BulletCollisionScene.h"
#include "Collision/WorldOverlapTracker.h"
#include "Components/PrimitiveComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/GameInstance.h"
#include "Engine/WorldObserver.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Controller.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "UObject/GarbageCollection.h"

DEFINE_LOG_CATEGORY(LogSpawn);
DEFINE_LOG_CATEGORY(LogWorld);

namespace
{
	// Asks for an object's memory ahead of use: its first lines, and no more than a tick reads.
	void PrefetchObject(const UObject* Object)
	{
		if (Object == nullptr)
		{
			return;
		}
		const int32 Size = FMath::Min(Object->GetClass()->GetPropertiesSize(), 768);
		const char* Bytes = reinterpret_cast<const char*>(Object);
		for (int32 Offset = 0; Offset < Size; Offset += 64)
		{
			__builtin_prefetch(Bytes + Offset);
		}
	}
}

// The actors of a level lie all over the heap, and a tick reaches from each actor into its
// components: waiting for each of those in turn would be most of a frame's cost. So the tick
// loop asks for the memory of the actors a few places ahead, in steps, each of which reads only
// what the step before brought in: the actor's first line, then the actor and its component
// list, then the components, then the list of what hangs below the root (a move walks it). In
// the controllers' pass it is the pawn's memory that the tick reaches into instead; in the
// other pass the controllers, which do not tick there, are left alone. It changes nothing but
// when memory arrives.
void UWorld::PrefetchForTick(const TArray<AActor*>& List, int32 Index, int32 NumActors, bool bControllerPass) const
{
	constexpr int32 ActorDistance = 12;
	constexpr int32 ComponentListDistance = 8;
	constexpr int32 ComponentDistance = 4;
	constexpr int32 ChildListDistance = 2;
	if (Index + ActorDistance < NumActors)
	{
		__builtin_prefetch(List[Index + ActorDistance]);
	}
	if (Index + ComponentListDistance < NumActors)
	{
		const AActor* Actor = List[Index + ComponentListDistance];
		PrefetchObject(Actor);
		if (!bControllerPass && !Actor->bIsController)
		{
			__builtin_prefetch(Actor->OwnedComponents.GetData());
		}
	}
	if (Index + ComponentDistance < NumActors)
	{
		const AActor* Actor = List[Index + ComponentDistance];
		if (!bControllerPass && !Actor->bIsController)
		{
			for (const UActorComponent* Component : Actor->OwnedComponents)
			{
				PrefetchObject(Component);
			}
		}
		else if (bControllerPass && Actor->bIsController)
		{
			if (const APawn* Pawn = static_cast<const AController*>(Actor)->GetPawn())
			{
				PrefetchObject(Pawn);
				__builtin_prefetch(Pawn->OwnedComponents.GetData());
			}
		}
	}
	if (Index + ChildListDistance < NumActors)
	{
		const AActor* Actor = List[Index + ChildListDistance];
		if (!bControllerPass && !Actor->bIsController)
		{
			if (const USceneComponent* Root = Actor->GetRootComponent())
			{
				__builtin_prefetch(Root->GetAttachChildren().GetData());
			}
		}
		else if (bControllerPass && Actor->bIsController)
		{
			if (const APawn* Pawn = static_cast<const AController*>(Actor)->GetPawn())
			{
				for (const UActorComponent* Component : Pawn->OwnedComponents)
				{
					PrefetchObject(Component);
				}
			}
		}
	}
}

UWorld::UWorld(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, CollisionScene(CreateBulletCollisionScene())
	, OverlapTracker(new FWorldOverlapTracker(*CollisionScene))
	, TimerManager(std::make_unique<FTimerManager>())
{
}

UWorld::~UWorld()
{
	delete OverlapTracker;
}

UWorld* UWorld::CreateWorld(FName WorldName, UGameInstance* OwningGameInstance)
{
	UWorld* World = NewObject<UWorld>(nullptr, UWorld::StaticClass(), WorldName);
	World->OwningGameInstance = OwningGameInstance;
	if (OwningGameInstance != nullptr)
	{
		OwningGameInstance->SetWorld(World);
	}
	return World;
}

void UWorld::DestroyWorld()
{
	// Play ends for everyone first, then everything goes: no actor's end of play sees a
	// neighbour half torn down.
	for (int32 Index = 0; Index < Actors.Num(); ++Index)
	{
		AActor* Actor = Actors[Index];
		if (!Actor->IsActorBeingDestroyed())
		{
			Actor->Destroy();
		}
	}
	RemoveDestroyedActors();
	GameMode = nullptr;
	if (OwningGameInstance != nullptr && OwningGameInstance->GetWorld() == this)
	{
		OwningGameInstance->SetWorld(nullptr);
	}
	MarkAsGarbage();
	CollectGarbage();
}

FTimerManager& UWorld::GetTimerManager() const
{
	return OwningGameInstance != nullptr ? OwningGameInstance->GetTimerManager() : *TimerManager;
}

void UWorld::AddObserver(IWorldObserver* Observer)
{
	if (Observer != nullptr)
	{
		Observers.AddUnique(Observer);
	}
}

void UWorld::RemoveObserver(IWorldObserver* Observer)
{
	Observers.Remove(Observer);
}

AActor* UWorld::SpawnActor(UClass* Class, const FVector* Location, const FRotator* Rotation,
	const FActorSpawnParameters& SpawnParameters)
{
	if (Class == nullptr)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because no class was specified"));
		return nullptr;
	}
	if (!Class->IsChildOf(AActor::StaticClass()))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because %s is not an actor class"), *Class->GetName());
		return nullptr;
	}
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because class %s is abstract"), *Class->GetName());
		return nullptr;
	}
	if (IsGarbage())
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because the world %s is being destroyed"), *GetName());
		return nullptr;
	}

	AActor* Actor = nullptr;
	{
		// Overlaps found while the actor is put together reach the handlers once it is whole,
		// before its begin-play.
		FOverlapDispatchScope OverlapScope(this);

		// Construction, with the content's defaults for a content class.
		Actor = NewObject<AActor>(this, Class, SpawnParameters.Name);
		Actor->OwningWorld = this;
		Actor->bIsController = Actor->IsA<AController>();
		Actor->bWasPlacedInWorld = SpawnParameters.bPlacedInWorld;
		Actors.Add(Actor);
		if (Actor->bIsController)
		{
			Controllers.Add(Actor);
		}

		if (USceneComponent* Root = Actor->GetRootComponent(); Root != nullptr && (Location != nullptr || Rotation != nullptr))
		{
			Root->SetRelativeLocationAndRotation(Location != nullptr ? *Location : Root->RelativeLocation,
				Rotation != nullptr ? *Rotation : Root->RelativeRotation);
		}

		Actor->RegisterAllComponents();
		Actor->OnConstruction(Actor->GetActorTransform());
		Actor->PostInitializeComponents();
	}

	if (!Actor->IsActorBeingDestroyed() && bBegunPlay)
	{
		Actor->DispatchBeginPlay();
	}
	// Destroyed by its own construction, overlaps or begin-play: the caller gets nothing.
	if (Actor->IsActorBeingDestroyed())
	{
		return nullptr;
	}
	for (int32 Index = 0; Index < Observers.Num(); ++Index)
	{
		Observers[Index]->OnActorSpawned(Actor);
	}
	return Actor;
}

bool UWorld::DestroyActor(AActor* Actor)
{
	if (Actor == nullptr || Actor->IsActorBeingDestroyed() || Actor->IsGarbage())
	{
		return true;
	}
	check(Actor->OwningWorld == this);

	for (int32 Index = 0; Index < Observers.Num(); ++Index)
	{
		Observers[Index]->OnActorDestroyed(Actor);
	}

	FOverlapDispatchScope OverlapScope(this);
	Actor->bActorIsBeingDestroyed = true;
	bHasDestroyedActors = true;

	// A pawn's controller lets it go here, before its play ends.
	Actor->Destroyed();
	if (Actor->HasActorBegunPlay())
	{
		Actor->EndPlay(EEndPlayReason::Destroyed);
	}
	Actor->UnregisterAllComponents();
	if (Actor == GameMode)
	{
		GameMode = nullptr;
	}

	for (UActorComponent* Component : Actor->GetComponents())
	{
		Component->MarkAsGarbage();
	}
	Actor->MarkAsGarbage();
	return true;
}

void UWorld::AddPlayerController(APlayerController* PlayerController)
{
	PlayerControllers.Add(TWeakObjectPtr<APlayerController>(PlayerController));
}

APlayerController* UWorld::GetFirstPlayerController() const
{
	if (PlayerControllers.Num() == 0)
	{
		return nullptr;
	}
	APlayerController* First = PlayerControllers[0].Get();
	return First != nullptr && !First->IsActorBeingDestroyed() ? First : nullptr;
}

AGameModeBase* UWorld::SetGameMode(TSubclassOf<AGameModeBase> GameModeClass)
{
	if (GameMode != nullptr)
	{
		UE_LOG(LogWorld, Warning, TEXT("SetGameMode: %s already has a game mode"), *GetName());
		return GameMode;
	}
	GameMode = SpawnActor<AGameModeBase>(GameModeClass.Get());
	return GameMode;
}

void UWorld::BeginPlay()
{
	if (bBegunPlay)
	{
		return;
	}
	if (GameMode != nullptr)
	{
		GameMode->StartPlay();
	}
	bBegunPlay = true;
	// By index: actors spawned by a begin-play begin play in their spawn and are skipped here.
	for (int32 Index = 0; Index < Actors.Num(); ++Index)
	{
		Actors[Index]->DispatchBeginPlay();
	}
}

void UWorld::Tick(float DeltaSeconds)
{
	checkf(!bInTick, "UWorld::Tick must not be called from inside the frame");
	bInTick = true;
	TimeSeconds += (double)DeltaSeconds;
	DeltaTimeSeconds = DeltaSeconds;

	if (bBegunPlay)
	{
		// 1. Input: the players' controllers feed their pawns' bindings.
		for (int32 Index = 0; Index < PlayerControllers.Num(); ++Index)
		{
			APlayerController* PlayerController = PlayerControllers[Index].Get();
			if (PlayerController != nullptr && !PlayerController->IsActorBeingDestroyed())
			{
				PlayerController->ProcessPlayerInput(DeltaSeconds);
			}
		}

		// 2. Actors: controllers first, then the rest, each in spawn order. Only the actors
		// there when the step starts take part: later ones first tick next frame.
		// The controllers come from their own list (the actors' in spawn order), so that their
		// pass need not look at every actor.
		const int32 NumActorsToTick = Actors.Num();
		const int32 NumControllersToTick = Controllers.Num();
		for (int32 Pass = 0; Pass < 2; ++Pass)
		{
			const bool bControllers = Pass == 0;
			const TArray<AActor*>& List = bControllers ? Controllers : Actors;
			const int32 NumToTick = bControllers ? NumControllersToTick : NumActorsToTick;
			for (int32 Index = 0; Index < NumToTick; ++Index)
			{
				PrefetchForTick(List, Index, NumToTick, bControllers);
				AActor* Actor = List[Index];
				if ((bool)Actor->bIsController == bControllers && !Actor->IsActorBeingDestroyed()
					&& Actor->HasActorBegunPlay() && Actor->PrimaryActorTick.IsTickFunctionEnabled())
				{
					FScopedWorldDispatch Dispatch(Observers, FWorldDispatch{ FWorldDispatch::EKind::ActorTick, Actor });
					Actor->TickActorAndComponents(DeltaSeconds);
				}
			}
		}
	}

	// 3. Timers. A game instance's timer manager serves only its current world, so the world
	// drives it.
	GetTimerManager().Tick(DeltaSeconds, &Observers);

	// 4. What was destroyed this frame leaves and is freed.
	RemoveDestroyedActors();
	check(!OverlapTracker->HasPendingEvents());
	CollectGarbage();
	bInTick = false;
}

void UWorld::RemoveDestroyedActors()
{
	if (bHasDestroyedActors)
	{
		Actors.RemoveAll([](const AActor* Actor) { return Actor->IsActorBeingDestroyed(); });
		Controllers.RemoveAll([](const AActor* Actor) { return Actor->IsActorBeingDestroyed(); });
		bHasDestroyedActors = false;
	}
	PlayerControllers.RemoveAll([](const TWeakObjectPtr<APlayerController>& Entry)
		{
			const APlayerController* PlayerController = Entry.Get();
			return PlayerController == nullptr || PlayerController->IsActorBeingDestroyed();
		});
}

bool UWorld::SweepWithQuery(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot,
	ECollisionChannel QueryChannel, const FCollisionResponseContainer& QueryResponses, const FCollisionShape& CollisionShape) const
{
	FCollisionSweepHit SweepHit;
	const bool bHit = CollisionScene->SweepSingle(SweepHit, Start, End, Rot, CollisionShape, QueryChannel, QueryResponses);

	OutHit = FHitResult();
	OutHit.TraceStart = Start;
	OutHit.TraceEnd = End;
	OutHit.Time = SweepHit.Time;
	OutHit.Location = bHit ? SweepHit.Location : End;
	OutHit.Distance = (OutHit.Location - Start).Size();
	if (!bHit)
	{
		return false;
	}
	UPrimitiveComponent* HitComponent = static_cast<UPrimitiveComponent*>(SweepHit.UserData);
	OutHit.bBlockingHit = true;
	OutHit.bStartPenetrating = SweepHit.bStartPenetrating;
	OutHit.ImpactPoint = SweepHit.ImpactPoint;
	OutHit.Normal = SweepHit.Normal;
	OutHit.ImpactNormal = SweepHit.ImpactNormal;
	OutHit.PenetrationDepth = SweepHit.PenetrationDepth;
	OutHit.Component = HitComponent;
	OutHit.Actor = HitComponent != nullptr ? HitComponent->GetOwner() : nullptr;
	return true;
}

bool UWorld::SweepSingleByProfile(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot,
	FName ProfileName, const FCollisionShape& CollisionShape, const FCollisionQueryParams& /*Params*/) const
{
	const FCollisionProfile* Profile = CollisionProfiles.FindProfile(ProfileName);
	if (Profile == nullptr)
	{
		UE_LOG(LogWorld, Warning, TEXT("SweepSingleByProfile: unknown collision profile '%s'"), *ProfileName.ToString());
		OutHit = FHitResult();
		OutHit.TraceStart = Start;
		OutHit.TraceEnd = End;
		OutHit.Location = End;
		return false;
	}
	const bool bBlockingHit = SweepWithQuery(OutHit, Start, End, Rot, Profile->ObjectType, Profile->Responses, CollisionShape);
	for (int32 Index = 0; Index < Observers.Num(); ++Index)
	{
		Observers[Index]->OnSweepByProfile(ProfileName, bBlockingHit, OutHit);
	}
	return bBlockingHit;
}

bool UWorld::SweepSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot,
	ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& /*Params*/,
	const FCollisionResponseContainer& ResponseParam) const
{
	return SweepWithQuery(OutHit, Start, End, Rot, TraceChannel, ResponseParam, CollisionShape);
}

bool UWorld::OverlapAnyTestByProfile(const FVector& Pos, const FQuat& Rot, FName ProfileName,
	const FCollisionShape& CollisionShape, const FCollisionQueryParams& /*Params*/) const
{
	const FCollisionProfile* Profile = CollisionProfiles.FindProfile(ProfileName);
	if (Profile == nullptr)
	{
		UE_LOG(LogWorld, Warning, TEXT("OverlapAnyTestByProfile: unknown collision profile '%s'"), *ProfileName.ToString());
		return false;
	}
	return CollisionScene->OverlapMulti(QueryScratchOverlaps, Pos, Rot, CollisionShape, Profile->ObjectType, Profile->Responses);
}
