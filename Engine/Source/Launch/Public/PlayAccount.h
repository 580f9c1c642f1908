// The account of a play: what the world did, told line by line as it happens — ships spawned,
// shots, hits, deaths — and a summary at the end. It watches the world from the engine's side
// only (IWorldObserver) and reads the game's state through reflection where the report
// configuration points it, so the game's classes neither know nor care that they are watched.
//
// Who did what is never guessed. Every line is attributed to the dispatch it happened in:
//  - an actor's tick: the actor (a controller acts through its pawn);
//  - a timer: the object the timer calls (again a controller acts through its pawn);
//  - a begin-overlap event: the owner of the component whose event it is, towards the other actor.
// A hit is a watched health that changed inside a dispatch that named its owner as the target:
// the blocking actor of a sweep made during the dispatch (the sweep's profile is the source), or
// the other actor of an overlap event (the component's profile is the source). Its amount is the
// health the target lost in that dispatch, less what nested dispatches already reported. A
// health change no dispatch accounts for is still reported, at the end of its frame, as such.
//
// Lines are written under LogPlay at the close of the dispatch they happened in, so a spawned
// actor is reported where its spawner finally put it, and a hit before the death it causes.
//
// Components touch what they overlap as they register, inside the spawn, so a ship can hit,
// be hit or go before its spawn returns (a spawn that then fails). Such a ship is reported
// from the moment the account first meets it, as spawned by the dispatch that spawns it, at
// the place it stood then.
#pragma once

#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "CoreMinimal.h"
#include "Engine/WorldObserver.h"
#include "PlayReportConfig.h"

class AActor;
class UWorld;

class FPlayAccount : public IWorldObserver
{
public:
	FPlayAccount(UWorld& InWorld, const FPlayReportConfig& InConfig);
	~FPlayAccount() override;
	FPlayAccount(const FPlayAccount&) = delete;
	FPlayAccount& operator=(const FPlayAccount&) = delete;

	// The simulated time stamped on what is reported from now on.
	void SetTime(double InSeconds) { Now = InSeconds; }

	// Brackets the start of play (the map's actors, the game mode, begin-play) like a dispatch,
	// so that what it spawns is reported once it stands where it will start.
	void BeginStartOfPlay();
	void EndStartOfPlay();

	// After each frame: reports watched health changes that no dispatch accounted for.
	void EndFrame();

	// The closing lines: every ship still alive, then the summary. Stops watching the world, so
	// that tearing it down is not reported as deaths.
	void Finish(int64 Frames, double FrameTime);

	// What the summary counts, for callers and tests.
	struct FTotals
	{
		int32 PlayerShipsSpawned = 0;
		int32 EnemyShipsSpawned = 0;
		int32 PlayerShipsDestroyed = 0;
		int32 EnemyShipsDestroyed = 0;
		int32 PlayerShots = 0;
		int32 EnemyShots = 0;
		int32 HitsOnPlayer = 0;
		int32 HitsOnEnemies = 0;
		double DamageToPlayer = 0.0;
		double DamageToEnemies = 0.0;
	};
	const FTotals& GetTotals() const { return Totals; }

	// IWorldObserver
	void OnActorSpawned(AActor* Actor) override;
	void OnActorDestroyed(AActor* Actor) override;
	void OnDispatchBegin(const FWorldDispatch& Dispatch) override;
	void OnDispatchEnd(const FWorldDispatch& Dispatch) override;
	void OnSweepByProfile(FName ProfileName, bool bBlockingHit, const FHitResult& Hit) override;

private:
	// One reported actor, kept for the whole run (in spawn order) so the summary can count it.
	struct FTracked
	{
		// Valid while bAlive; the collector frees destroyed actors at the end of their frame.
		AActor* Actor = nullptr;
		const FReportedClass* Entry = nullptr;
		FString Name;
		FString ClassName;
		bool bAlive = true;
		bool bAnnounced = false;
		bool bPlayer = false;
		// Some dispatch made it a target, so its health is being accounted for.
		bool bTargeted = false;
		// The health the account has reported so far: at spawn, then less every reported hit.
		double AccountedHealth = 0.0;
		// Read as the actor went; its health afterwards.
		double FinalHealth = 0.0;
		FVector SpawnPlace = FVector::ZeroVector;
		FVector FinalPlace = FVector::ZeroVector;
		double DeathTime = 0.0;
		FString LastHitBy;
		FString LastHitProfile;
	};

	// A watched actor some dispatch made a target, and its health when it became one.
	struct FTarget
	{
		int32 Tracked = INDEX_NONE;
		double HealthBefore = 0.0;
		double AccountedBefore = 0.0;
		FString Profile;
		// A bullet's blocking hit: reported even when no health changes.
		bool bBulletImpact = false;
	};

	enum class EPendingKind : uint8
	{
		Spawn,
		Death,
		// A bullet stopped by an actor with no watched health.
		Impact,
	};
	struct FPending
	{
		EPendingKind Kind = EPendingKind::Spawn;
		int32 Tracked = INDEX_NONE;
		FString Other;
		FString Profile;
	};

	struct FContext
	{
		FWorldDispatch Dispatch;
		// The actor the dispatch acts for (see the header comment); null for the start of play.
		AActor* Actor = nullptr;
		// Its entry, when it is reported; kept so that it can be named after it has gone.
		int32 ActorTracked = INDEX_NONE;
		// The actor Actor touches in an overlap event, and the profile of its component.
		AActor* OverlapOther = nullptr;
		FString OverlapProfile;
		TArray<FTarget> Targets;
		TArray<FPending> Pending;
	};

	static AActor* ResolveActingActor(UObject* Object);
	// The entry of a reported actor, made the first time the account meets the actor (its spawn,
	// or an overlap, hit or end met while its spawn still runs); INDEX_NONE for an actor that is
	// not reported or already gone.
	int32 Track(AActor* Actor);
	int32 FindTracked(const AActor* Actor) const;
	FString DescribeActor(const AActor* Actor) const;
	double ReadHealth(const FTracked& Tracked) const;
	void AddTarget(FContext& Context, int32 TrackedIndex, const FString& Profile, bool bBulletImpact);
	void CloseContext(FContext& Context);
	void ReportHits(FContext& Context);
	void ReportPending(const FContext& Context, const FPending& Pending);
	void Announce(FTracked& Tracked, const FContext* Context);
	void AnnounceNow(int32 Index, const FContext& Current);
	bool IsPlayerPawn(const AActor* Actor) const;
	void Emit(const FString& Text) const;
	FString Stamp() const;

	UWorld& World;
	const FPlayReportConfig& Config;
	bool bWatching = true;
	double Now = 0.0;

	TArray<FTracked> Tracked;
	// Live actors only: an entry goes when its actor is destroyed, before its memory can be reused.
	TMap<const AActor*, int32> LiveIndex;
	TArray<FContext> Stack;
	FTotals Totals;
};
