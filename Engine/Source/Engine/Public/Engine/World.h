// UWorld: a level in play. It owns the actors (in spawn order), the collision scene with its
// profile registry, the timer manager (when no game instance owns one), the player
// controllers, the game mode and the input the players read; it spawns and destroys actors and
// runs the frame.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "Templates/Casts.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Templates/SubclassOf.h"
#include "CollisionProfiles.h"
#include "CollisionScene.h"
#include "CollisionShape.h"
#include "CollisionQueryParams.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/PlayerInput.h"
#include "TimerManager.h"

#include <memory>

#include "World.generated.h"

class AActor;
class AGameModeBase;
class APlayerController;
class FWorldOverlapTracker;
class IWorldObserver;
class UGameInstance;

DECLARE_LOG_CATEGORY_EXTERN(LogSpawn, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogWorld, Log, All);

struct FActorSpawnParameters
{
	// The new actor's object name; none picks a unique one.
	FName Name;

	// The actor is part of the level being loaded rather than spawned by gameplay (the map
	// loader sets it); pawns choose their automatic AI possession by it.
	bool bPlacedInWorld = false;
};

UCLASS()
class ENGINE_API UWorld : public UObject
{
	GENERATED_BODY()

	friend class AActor;

public:
	UWorld(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	virtual ~UWorld() override;

	// A new, empty world with the engine's built-in collision profiles. With a game instance,
	// the world uses the instance's timer manager.
	static UWorld* CreateWorld(FName WorldName = NAME_None, UGameInstance* OwningGameInstance = nullptr);

	// Ends play for every actor, destroys them all and marks the world as garbage; the memory
	// goes with the next garbage collection, which this runs.
	void DestroyWorld();

	// Spawns an actor of the class, all inside the call: construction (with the content's
	// defaults for a content class), registration of its components, the construction step
	// with its transform, PostInitializeComponents (where a pawn gets its automatic AI
	// controller) and, once play has begun, begin-play. Location and Rotation place the root
	// component when given. With no class it warns and returns none; an abstract class or one
	// that is not an actor is refused the same way. An actor destroyed during its own spawn
	// comes back as none.
	AActor* SpawnActor(UClass* Class, const FVector* Location = nullptr, const FRotator* Rotation = nullptr,
		const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());

	template <class T>
	T* SpawnActor(const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return CastChecked<T>(SpawnActor(T::StaticClass(), nullptr, nullptr, SpawnParameters), ECastCheckedType::NullAllowed);
	}
	template <class T>
	T* SpawnActor(UClass* Class, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return CastChecked<T>(SpawnActor(Class, nullptr, nullptr, SpawnParameters), ECastCheckedType::NullAllowed);
	}
	template <class T>
	T* SpawnActor(UClass* Class, const FVector& Location, const FRotator& Rotation,
		const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return CastChecked<T>(SpawnActor(Class, &Location, &Rotation, SpawnParameters), ECastCheckedType::NullAllowed);
	}

	// The same as AActor::Destroy.
	bool DestroyActor(AActor* Actor);

	// Starts play: the game mode's StartPlay, then begin-play of every actor in spawn order.
	void BeginPlay();
	bool HasBegunPlay() const { return bBegunPlay; }

	// One frame, in this order:
	//  1. every player controller reads its input and calls the bound axis and action
	//     handlers of its pawn;
	//  2. the controllers tick, then every other actor that can tick, in spawn order, each
	//     followed by its ticking components (so a pawn ticks after its controller); actors
	//     spawned during this step first tick in the next frame;
	//  3. the timer manager fires the timers that are due, earliest first, ties in set order;
	//  4. destroyed actors leave the actor list and the garbage collector frees what was
	//     destroyed.
	// Nothing ticks before BeginPlay; the clock and the timers run regardless.
	void Tick(float DeltaSeconds);

	// Seconds of world time: the sum of the frame times so far.
	float GetTimeSeconds() const { return (float)TimeSeconds; }
	double GetTimeSecondsDouble() const { return TimeSeconds; }
	float GetDeltaSeconds() const { return DeltaTimeSeconds; }
	bool IsInTick() const { return bInTick; }

	// The game instance's timer manager when the world has a game instance, else its own.
	FTimerManager& GetTimerManager() const;
	UGameInstance* GetGameInstance() const { return OwningGameInstance; }

	// The actors of the level in spawn order; destroyed ones stay until the end of the frame.
	const TArray<AActor*>& GetActors() const { return Actors; }

	// The player controllers in the order they were spawned. An entry reads as none once its
	// controller is destroyed; it leaves the list at the end of the frame.
	const TArray<TWeakObjectPtr<APlayerController>>& GetPlayerControllers() const { return PlayerControllers; }
	int32 GetNumPlayerControllers() const { return PlayerControllers.Num(); }
	// The first entry of the list; none when the list is empty or its first entry is gone.
	APlayerController* GetFirstPlayerController() const;

	// Spawns the world's game mode now (replacing none); it runs StartPlay in BeginPlay.
	AGameModeBase* SetGameMode(TSubclassOf<AGameModeBase> GameModeClass);
	AGameModeBase* GetAuthGameMode() const { return GameMode; }

	// The collision profiles this world's components and queries are set up from.
	FCollisionProfileRegistry& GetCollisionProfiles() { return CollisionProfiles; }
	const FCollisionProfileRegistry& GetCollisionProfiles() const { return CollisionProfiles; }
	ICollisionScene& GetCollisionScene() const { return *CollisionScene; }

	// Sweeps the shape from Start to End as the profile's object type with the profile's
	// responses; true when a blocking hit was found (OutHit has where and what). An unknown
	// profile warns and finds nothing.
	bool SweepSingleByProfile(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot,
		FName ProfileName, const FCollisionShape& CollisionShape,
		const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;

	// The same asking as TraceChannel, with the given responses (all block by default).
	bool SweepSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot,
		ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape,
		const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
		const FCollisionResponseContainer& ResponseParam = FCollisionResponseContainer()) const;

	// Whether the shape placed at Pos overlaps any component the profile does not ignore.
	bool OverlapAnyTestByProfile(const FVector& Pos, const FQuat& Rot, FName ProfileName,
		const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;

	// The key mappings and the source of key events the player controllers read.
	FInputMappings& GetInputMappings() { return InputMappings; }
	const FInputMappings& GetInputMappings() const { return InputMappings; }
	void SetInputSource(IInputSource* InInputSource) { InputSource = InInputSource; }
	IInputSource* GetInputSource() const { return InputSource; }

	FWorldOverlapTracker& GetOverlapTracker() const { return *OverlapTracker; }

	// Watchers of what the world runs (see Engine/WorldObserver.h), told in the order they were
	// added. The world does not own them; an observer removes itself before it goes.
	void AddObserver(IWorldObserver* Observer);
	void RemoveObserver(IWorldObserver* Observer);
	const TArray<IWorldObserver*>& GetObservers() const { return Observers; }

	// Puts a new player controller at the end of the list (done as it initialises).
	void AddPlayerController(APlayerController* PlayerController);

private:
	void RemoveDestroyedActors();
	void PrefetchForTick(const TArray<AActor*>& List, int32 Index, int32 NumActors, bool bControllerPass) const;
	bool SweepWithQuery(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot,
		ECollisionChannel QueryChannel, const FCollisionResponseContainer& QueryResponses,
		const FCollisionShape& CollisionShape) const;

	TArray<AActor*> Actors;
	// The controllers among Actors, in the same order; they tick first.
	TArray<AActor*> Controllers;
	TArray<TWeakObjectPtr<APlayerController>> PlayerControllers;
	AGameModeBase* GameMode = nullptr;
	UGameInstance* OwningGameInstance = nullptr;

	FCollisionProfileRegistry CollisionProfiles;
	std::unique_ptr<ICollisionScene> CollisionScene;
	// Owned; behind a plain pointer so that this header need not see the tracker.
	FWorldOverlapTracker* OverlapTracker = nullptr;
	std::unique_ptr<FTimerManager> TimerManager;

	FInputMappings InputMappings;
	IInputSource* InputSource = nullptr;
	TArray<IWorldObserver*> Observers;

	// Kept between queries so they allocate only while the largest answer grows.
	mutable TArray<FCollisionOverlap> QueryScratchOverlaps;

	double TimeSeconds = 0.0;
	float DeltaTimeSeconds = 0.f;
	bool bBegunPlay = false;
	bool bInTick = false;
	bool bHasDestroyedActors = false;
};
