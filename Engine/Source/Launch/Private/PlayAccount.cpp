// The account of a play, kept from the world's dispatches. See PlayAccount.h for the rules.
#include "PlayAccount.h"

#include "Components/ActorComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/EngineTypes.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "LaunchOutput.h"
#include "Templates/Casts.h"
#include "UObject/Class.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace
{
	// A coordinate that rounds to zero reads as 0.0: a ship turned by half a circle lands a
	// hair off its axis, and "-0.0" would only puzzle the reader.
	double TidyCoordinate(double Value)
	{
		// 0.05 is half of the last digit that "%.1f" prints, so -0.03 becomes 0.0 while -0.07
		// still reads as -0.1.
		return std::fabs(Value) < 0.05 ? 0.0 : Value;
	}

	FString FormatPlace(const FVector& Place)
	{
		return FString::Printf(TEXT("(%.1f, %.1f)"), TidyCoordinate(Place.X), TidyCoordinate(Place.Y));
	}

	// Whole numbers without decimals, so int32 health reads as it is.
	FString FormatAmount(double Value)
	{
		// "%g" keeps six significant digits: 100 prints as "100" and 12.5 as "12.5".
		return FString::Printf(TEXT("%g"), Value);
	}

	// Gives text such as "A 2, B 1". The map is ordered by class name, so equal counts always give
	// equal text; an empty map gives an empty string.
	FString CountByClass(const std::map<std::string, int32>& Counts)
	{
		FString Text;
		for (const auto& [ClassName, Count] : Counts)
		{
			if (!Text.IsEmpty())
			{
				Text += TEXT(", ");
			}
			Text += FString::Printf(TEXT("%s %d"), ClassName.c_str(), Count);
		}
		return Text;
	}
}

FPlayAccount::FPlayAccount(UWorld& InWorld, const FPlayReportConfig& InConfig)
	: World(InWorld), Config(InConfig)
{
	World.AddObserver(this);
}

FPlayAccount::~FPlayAccount()
{
	// Finish unregisters the observer and clears bWatching, so this covers an account that is
	// dropped before Finish.
	if (bWatching)
	{
		World.RemoveObserver(this);
	}
}

void FPlayAccount::Emit(const FString& Text) const
{
	UE_LOG(LogPlay, Display, TEXT("%s"), *Text);
}

FString FPlayAccount::Stamp() const
{
	return FString::Printf(TEXT("[%9.3f] "), Now);
}

// Finds who is answerable for a dispatch: a component stands for its owner, and a controller for
// its pawn or, without one, for itself. An object that is neither actor nor component gives null.
AActor* FPlayAccount::ResolveActingActor(UObject* Object)
{
	AActor* Actor = Cast<AActor>(Object);
	if (!Actor)
	{
		if (UActorComponent* Component = Cast<UActorComponent>(Object))
		{
			Actor = Component->GetOwner();
		}
	}
	// A controller acts through the pawn it controls: its shots are the pawn's shots.
	if (AController* Controller = Cast<AController>(Actor))
	{
		if (APawn* Pawn = Controller->GetPawn())
		{
			return Pawn;
		}
	}
	return Actor;
}

// LiveIndex holds living actors only, so a destroyed actor is found through its stored index in
// Tracked and not through its pointer.
int32 FPlayAccount::FindTracked(const AActor* Actor) const
{
	const int32* Index = Actor ? LiveIndex.Find(Actor) : nullptr;
	return Index ? *Index : INDEX_NONE;
}

FString FPlayAccount::DescribeActor(const AActor* Actor) const
{
	if (!Actor)
	{
		return FString(TEXT("nothing"));
	}
	const int32 Index = FindTracked(Actor);
	return Index != INDEX_NONE ? Tracked[Index].Name : Actor->GetName();
}

double FPlayAccount::ReadHealth(const FTracked& Entry) const
{
	// Entry.Actor is null once the actor has gone, so the health saved by OnActorDestroyed stands
	// in for it.
	return Entry.bAlive ? FPlayReportConfig::ReadHealth(*Entry.Entry, Entry.Actor) : Entry.FinalHealth;
}

// Compares with the pawn the first player controller has at this moment. Announce stores the
// answer in bPlayer, so later totals do not change if the controller takes another pawn.
bool FPlayAccount::IsPlayerPawn(const AActor* Actor) const
{
	const APlayerController* Player = World.GetFirstPlayerController();
	return Player && Actor && Player->GetPawn() == Actor;
}

void FPlayAccount::BeginStartOfPlay()
{
	// An empty context with no actor collects what spawns while play starts. Those spawns are
	// reported in EndStartOfPlay, after begin-play has run, and their lines name no spawner.
	Stack.Add(FContext());
}

void FPlayAccount::EndStartOfPlay()
{
	// Each dispatch opened since BeginStartOfPlay must have closed by now, which leaves the
	// context without an actor on top.
	check(Stack.Num() > 0 && Stack.Last().Actor == nullptr);
	FContext Context = std::move(Stack.Last());
	Stack.Pop();
	CloseContext(Context);
}

// Returns the actor's index in Tracked, adding an entry on first sight. A known actor keeps its
// index, so repeated calls add nothing; an actor of a class the config does not list, or one
// already being destroyed, gives INDEX_NONE.
int32 FPlayAccount::Track(AActor* Actor)
{
	const int32 Existing = FindTracked(Actor);
	if (Existing != INDEX_NONE || !Actor || Actor->IsPendingKillPending())
	{
		return Existing;
	}
	const FReportedClass* Entry = Config.Find(Actor->GetClass());
	if (!Entry)
	{
		return INDEX_NONE;
	}
	FTracked New;
	New.Actor = Actor;
	New.Entry = Entry;
	New.Name = Actor->GetName();
	New.ClassName = Actor->GetClass()->GetName();
	if (Entry->Kind == EReportedKind::Ship)
	{
		// A first baseline, which Announce replaces with the health after begin-play unless the
		// ship has become a target by then.
		New.AccountedHealth = FPlayReportConfig::ReadHealth(*Entry, Actor);
	}
	// Entries are never removed, so the indices kept in contexts and pending records stay valid.
	// Adding can move the array, so a reference to an entry must not be held across a call to
	// Track.
	const int32 Index = Tracked.Add(std::move(New));
	LiveIndex.Add(Actor, Index);

	// The spawn belongs to the dispatch that is running (for an actor met inside its own spawn,
	// the one that spawns it: the dispatch that met it is not on the stack yet).
	FPending Pending;
	Pending.Kind = EPendingKind::Spawn;
	Pending.Tracked = Index;
	if (Stack.Num() > 0)
	{
		Stack.Last().Pending.Add(Pending);
	}
	else
	{
		// With no dispatch open there is nothing to wait for, so the actor is announced at once
		// and without a spawner.
		Announce(Tracked[Index], nullptr);
	}
	return Index;
}

void FPlayAccount::OnActorSpawned(AActor* Actor)
{
	if (!bWatching)
	{
		return;
	}
	Track(Actor);
}

void FPlayAccount::OnActorDestroyed(AActor* Actor)
{
	if (!bWatching)
	{
		return;
	}
	// A ship can go inside its own spawn, which then never completes: it is reported all the same.
	const int32 Index = Track(Actor);
	if (Index == INDEX_NONE)
	{
		return;
	}
	FTracked& Entry = Tracked[Index];
	if (Entry.Entry->Kind == EReportedKind::Ship)
	{
		// Health, place and profile are read now, while the actor still exists; later lines about
		// it use these saved values.
		Entry.FinalHealth = FPlayReportConfig::ReadHealth(*Entry.Entry, Actor);
	}
	else if (!Entry.bAnnounced)
	{
		// A bullet that goes within the dispatch that fired it is still reported with the
		// profile it was given.
		Entry.LastHitProfile = FPlayReportConfig::ReadProfile(*Entry.Entry, Actor);
	}
	Entry.FinalPlace = Actor->GetActorLocation();
	Entry.bAlive = false;
	Entry.Actor = nullptr;
	// Without this, a new actor created at the same address would be taken for the old one.
	LiveIndex.Remove(Actor);

	if (Entry.Entry->Kind != EReportedKind::Ship)
	{
		return;
	}
	// The death is queued and not printed, so that the hits of the running dispatch come before it
	// in the account.
	FPending Pending;
	Pending.Kind = EPendingKind::Death;
	Pending.Tracked = Index;
	if (Stack.Num() > 0)
	{
		FContext& Context = Stack.Last();
		// A ship that goes inside its own overlap event went on contact with the other actor.
		if (Context.Dispatch.Kind == FWorldDispatch::EKind::BeginOverlap && Context.Actor == Actor && Context.OverlapOther)
		{
			// The name and profile are stored as text because the other actor may be gone when the
			// dispatch closes.
			Pending.Other = DescribeActor(Context.OverlapOther);
			Pending.Profile = Context.OverlapProfile;
		}
		Context.Pending.Add(Pending);
	}
	else
	{
		ReportPending(FContext(), Pending);
	}
}

// Opens a context for the dispatch on Stack, which mirrors the nesting of the world's calls. Hits,
// spawns and deaths gather in the innermost context until OnDispatchEnd closes it. An overlap is
// credited to the owner of the component, any other dispatch to the actor that ResolveActingActor
// finds.
void FPlayAccount::OnDispatchBegin(const FWorldDispatch& Dispatch)
{
	if (!bWatching)
	{
		return;
	}
	const bool bBeginOverlap = Dispatch.Kind == FWorldDispatch::EKind::BeginOverlap && Dispatch.Component;
	AActor* Acting = bBeginOverlap ? Dispatch.Component->GetOwner() : ResolveActingActor(Dispatch.Object);
	// Components touch as they register, so an overlap can name a ship whose spawn is still
	// running; it is tracked from here, before this dispatch goes on the stack.
	const int32 ActingIndex = bBeginOverlap ? Track(Acting) : FindTracked(Acting);
	const int32 Target = bBeginOverlap ? Track(Dispatch.OtherActor) : INDEX_NONE;

	FContext& Context = Stack.Emplace_GetRef();
	Context.Dispatch = Dispatch;
	Context.Actor = Acting;
	Context.ActorTracked = ActingIndex;
	if (bBeginOverlap)
	{
		Context.OverlapOther = Dispatch.OtherActor;
		Context.OverlapProfile = Dispatch.Component->GetCollisionProfileName().ToString();
		if (Target != INDEX_NONE)
		{
			// The other actor's health is recorded before the overlap is handled, so what it loses
			// in the handler shows up when the context closes.
			AddTarget(Context, Target, Context.OverlapProfile, false);
		}
	}
}

void FPlayAccount::OnDispatchEnd(const FWorldDispatch& Dispatch)
{
	if (!bWatching)
	{
		return;
	}
	// Dispatches must close in the reverse order of their opening; otherwise hits would be
	// credited to the wrong actor.
	check(Stack.Num() > 0 && Stack.Last().Dispatch.Kind == Dispatch.Kind && Stack.Last().Dispatch.Object == Dispatch.Object);
	FContext Context = std::move(Stack.Last());
	// The context leaves the stack before it is reported, so Stack then holds just the enclosing
	// dispatches. This is why AnnounceNow takes the current context as an argument of its own.
	Stack.Pop();
	CloseContext(Context);
}

// Turns a blocking sweep made inside a dispatch into a possible hit by that dispatch's actor. The
// target's health is read here, so damage done after the sweep is measured when the context
// closes. Sweeps outside a dispatch and sweeps that meet the acting actor itself are ignored.
void FPlayAccount::OnSweepByProfile(FName ProfileName, bool bBlockingHit, const FHitResult& Hit)
{
	if (!bWatching || !bBlockingHit || Stack.Num() == 0)
	{
		return;
	}
	FContext& Context = Stack.Last();
	AActor* HitActor = Hit.GetActor();
	if (!HitActor || HitActor == Context.Actor)
	{
		return;
	}
	const int32 Sweeper = FindTracked(Context.Actor);
	const bool bBulletSweep = Sweeper != INDEX_NONE && Tracked[Sweeper].Entry->Kind == EReportedKind::Bullet;
	const int32 Target = Track(HitActor);
	if (Target != INDEX_NONE && Tracked[Target].Entry->Kind == EReportedKind::Ship)
	{
		AddTarget(Context, Target, ProfileName.ToString(), bBulletSweep);
	}
	else if (bBulletSweep)
	{
		FPending Pending;
		Pending.Kind = EPendingKind::Impact;
		Pending.Tracked = Sweeper;
		Pending.Other = DescribeActor(HitActor);
		Pending.Profile = ProfileName.ToString();
		Context.Pending.Add(Pending);
	}
}

void FPlayAccount::AddTarget(FContext& Context, int32 TrackedIndex, const FString& Profile, bool bBulletImpact)
{
	if (Tracked[TrackedIndex].Entry->Kind != EReportedKind::Ship)
	{
		return;
	}
	// A ship is a target once per dispatch, with the health and profile of its first contact. Two
	// blows of 10 in one dispatch therefore give one hit line for 20.
	for (const FTarget& Existing : Context.Targets)
	{
		if (Existing.Tracked == TrackedIndex)
		{
			return;
		}
	}
	// From here on Announce must not reset AccountedHealth, or AccountedBefore would no longer be
	// comparable with it in ReportHits.
	Tracked[TrackedIndex].bTargeted = true;
	FTarget Target;
	Target.Tracked = TrackedIndex;
	Target.HealthBefore = ReadHealth(Tracked[TrackedIndex]);
	Target.AccountedBefore = Tracked[TrackedIndex].AccountedHealth;
	Target.Profile = Profile;
	Target.bBulletImpact = bBulletImpact;
	Context.Targets.Add(Target);
}

void FPlayAccount::CloseContext(FContext& Context)
{
	// Hits come first because they set LastHitBy and LastHitProfile, which a death line in the
	// pending list may quote. The pending records follow in the order they were queued.
	ReportHits(Context);
	for (const FPending& Pending : Context.Pending)
	{
		ReportPending(Context, Pending);
	}
}

// Works out the damage of a dispatch by comparing each target's health now with its health when it
// became a target, less what nested dispatches have already reported.
void FPlayAccount::ReportHits(FContext& Context)
{
	if (Context.Targets.Num() == 0)
	{
		return;
	}
	// The dealer may have gone in this very dispatch (a ram): its name is kept, and it is
	// announced before its hits.
	const int32 DealerIndex = Context.ActorTracked;
	if (DealerIndex != INDEX_NONE && !Tracked[DealerIndex].bAnnounced)
	{
		AnnounceNow(DealerIndex, Context);
	}
	const FString Dealer = DealerIndex != INDEX_NONE ? Tracked[DealerIndex].Name : DescribeActor(Context.Actor);
	for (const FTarget& Target : Context.Targets)
	{
		FTracked& Victim = Tracked[Target.Tracked];
		if (!Victim.bAnnounced)
		{
			AnnounceNow(Target.Tracked, Context);
		}
		const double HealthAfter = ReadHealth(Victim);
		// What nested dispatches reported for this target since it became one is theirs.
		const double ReportedInside = Target.AccountedBefore - Victim.AccountedHealth;
		// Say a ship has 100, a nested dispatch takes and reports 20, and this one takes 30 more.
		// Health is then 50 and ReportedInside 20, so Lost is 100 - 50 - 20 = 30 and the line
		// reads 80 -> 50.
		const double Lost = Target.HealthBefore - HealthAfter - ReportedInside;
		if (Lost == 0.0)
		{
			// Only a bullet that struck is worth a line without damage; other sweeps and overlaps
			// that cost nothing stay silent.
			if (Target.bBulletImpact)
			{
				Emit(Stamp() + FString::Printf(TEXT("hit    %s hit %s (%s), no damage taken"), *Dealer, *Victim.Name,
					*Target.Profile));
			}
			continue;
		}
		const double From = HealthAfter + Lost;
		// Lowering the accounted health tells enclosing dispatches that this loss is reported, and
		// keeps EndFrame from reporting it again.
		Victim.AccountedHealth -= Lost;
		Victim.LastHitBy = Dealer;
		Victim.LastHitProfile = Target.Profile;
		Emit(Stamp() + FString::Printf(TEXT("hit    %s hit %s for %s (%s), health %s -> %s"), *Dealer, *Victim.Name,
			*FormatAmount(Lost), *Target.Profile, *FormatAmount(From), *FormatAmount(HealthAfter)));
		if (Victim.bPlayer)
		{
			++Totals.HitsOnPlayer;
			Totals.DamageToPlayer += Lost;
		}
		else
		{
			++Totals.HitsOnEnemies;
			Totals.DamageToEnemies += Lost;
		}
	}
}

// Prints the spawn or shot line and fixes the entry's side, player or enemy. It also counts the
// entry in Totals, so callers must make sure it has not been announced yet. Context is the
// dispatch that spawned the actor, or null when there is none.
void FPlayAccount::Announce(FTracked& Entry, const FContext* Context)
{
	Entry.bAnnounced = true;
	AActor* By = Context ? Context->Actor : nullptr;
	if (Entry.Entry->Kind == EReportedKind::Ship)
	{
		Entry.bPlayer = IsPlayerPawn(Entry.Actor);
		if (Entry.bAlive)
		{
			Entry.SpawnPlace = Entry.Actor->GetActorLocation();
			// What begin-play set up is the ship's starting health; once a dispatch has made it a
			// target, its hits are measured from the health it had at spawn.
			if (!Entry.bTargeted)
			{
				Entry.AccountedHealth = FPlayReportConfig::ReadHealth(*Entry.Entry, Entry.Actor);
			}
		}
		else
		{
			// The ship went before it could be announced, so the place where it was destroyed is
			// the one place known.
			Entry.SpawnPlace = Entry.FinalPlace;
		}
		FString Line = Stamp() + FString::Printf(TEXT("spawn  %s (%s, %s) at %s, health %s"), *Entry.Name, *Entry.ClassName,
			Entry.bPlayer ? TEXT("player") : TEXT("enemy"), *FormatPlace(Entry.SpawnPlace), *FormatAmount(Entry.AccountedHealth));
		if (By)
		{
			Line += FString::Printf(TEXT(", by %s"), *DescribeActor(By));
		}
		Emit(Line);
		if (Entry.bPlayer)
		{
			++Totals.PlayerShipsSpawned;
		}
		else
		{
			++Totals.EnemyShipsSpawned;
		}
		return;
	}

	// For a bullet that has already gone, LastHitProfile holds the bullet's own profile, saved by
	// OnActorDestroyed, and not that of a hit it took.
	const FString Profile = Entry.bAlive ? FPlayReportConfig::ReadProfile(*Entry.Entry, Entry.Actor) : Entry.LastHitProfile;
	const FVector Place = Entry.bAlive ? Entry.Actor->GetActorLocation() : Entry.FinalPlace;
	Entry.SpawnPlace = Place;
	const bool bByPlayer = IsPlayerPawn(By);
	Entry.bPlayer = bByPlayer;
	Emit(Stamp() + FString::Printf(TEXT("shot   %s fired %s (%s) at %s"), *DescribeActor(By), *Entry.Name, *Profile,
		*FormatPlace(Place)));
	// A shot belongs to the player only when the player's current pawn fired it; the rest count as
	// enemy shots.
	if (bByPlayer)
	{
		++Totals.PlayerShots;
	}
	else
	{
		++Totals.EnemyShots;
	}
}

void FPlayAccount::AnnounceNow(int32 Index, const FContext& Current)
{
	// Something about the actor is reported before the dispatch that spawned it has closed:
	// announce it first, as spawned by that dispatch.
	const FContext* SpawnContext = nullptr;
	// A context holds the spawn when its pending list has a Spawn record for this index, as Track
	// left it.
	auto HoldsSpawn = [Index](const FContext& Context)
	{
		for (const FPending& Pending : Context.Pending)
		{
			if (Pending.Kind == EPendingKind::Spawn && Pending.Tracked == Index)
			{
				return true;
			}
		}
		return false;
	};
	if (HoldsSpawn(Current))
	{
		SpawnContext = &Current;
	}
	// Searches from the innermost open dispatch outwards and stops at the first that holds the
	// spawn. If none does, the announcement names no spawner.
	for (int32 Level = Stack.Num() - 1; !SpawnContext && Level >= 0; --Level)
	{
		if (HoldsSpawn(Stack[Level]))
		{
			SpawnContext = &Stack[Level];
		}
	}
	Announce(Tracked[Index], SpawnContext);
}

void FPlayAccount::ReportPending(const FContext& Context, const FPending& Pending)
{
	FTracked& Entry = Tracked[Pending.Tracked];
	switch (Pending.Kind)
	{
	case EPendingKind::Spawn:
		// AnnounceNow leaves the queued record in place, so the flag is what stops a second
		// announcement here.
		if (!Entry.bAnnounced)
		{
			Announce(Entry, &Context);
		}
		break;
	case EPendingKind::Impact:
		Emit(Stamp() + FString::Printf(TEXT("hit    %s hit %s (%s), which has no health"), *Entry.Name, *Pending.Other,
			*Pending.Profile));
		break;
	case EPendingKind::Death:
	{
		if (!Entry.bAnnounced)
		{
			AnnounceNow(Pending.Tracked, Context);
		}
		// This is the time at which the death is reported; Finish quotes it in the outcome line.
		Entry.DeathTime = Now;
		FString Line = Stamp() + FString::Printf(TEXT("death  %s (%s) at %s, health %s"), *Entry.Name, *Entry.ClassName,
			*FormatPlace(Entry.FinalPlace), *FormatAmount(Entry.FinalHealth));
		// Other is filled only when the ship went inside its own overlap event. That contact is
		// the direct cause, so it takes precedence over an earlier hit.
		if (!Pending.Other.IsEmpty())
		{
			Line += FString::Printf(TEXT(", on contact with %s (%s)"), *Pending.Other, *Pending.Profile);
		}
		else if (!Entry.LastHitBy.IsEmpty())
		{
			Line += FString::Printf(TEXT(", last hit by %s (%s)"), *Entry.LastHitBy, *Entry.LastHitProfile);
		}
		Emit(Line);
		if (Entry.bPlayer)
		{
			++Totals.PlayerShipsDestroyed;
		}
		else
		{
			++Totals.EnemyShipsDestroyed;
		}
		break;
	}
	}
}

// Catches changes of health that no hit line explains. If 70 is accounted for and the ship now has
// 80, one line reports 70 -> 80 and the baseline moves to 80, so the next frame is silent unless
// health changes again.
void FPlayAccount::EndFrame()
{
	if (!bWatching)
	{
		return;
	}
	// Between frames no dispatch may be open, as its hits would still be unreported and would look
	// like unexplained changes.
	check(Stack.Num() == 0);
	for (FTracked& Entry : Tracked)
	{
		if (!Entry.bAlive || !Entry.bAnnounced || Entry.Entry->Kind != EReportedKind::Ship)
		{
			continue;
		}
		const double Health = ReadHealth(Entry);
		if (Health != Entry.AccountedHealth)
		{
			Emit(Stamp() + FString::Printf(TEXT("health %s %s -> %s, in no dispatch that names a dealer"), *Entry.Name,
				*FormatAmount(Entry.AccountedHealth), *FormatAmount(Health)));
			Entry.AccountedHealth = Health;
		}
	}
}

void FPlayAccount::Finish(int64 Frames, double FrameTime)
{
	if (!bWatching)
	{
		return;
	}
	// Changes since the last frame check are logged before the closing lines, so the health
	// printed below agrees with the account.
	EndFrame();

	std::map<std::string, int32> EnemiesSpawned;
	std::map<std::string, int32> EnemiesDestroyed;
	const FTracked* Player = nullptr;
	for (const FTracked& Entry : Tracked)
	{
		if (Entry.Entry->Kind != EReportedKind::Ship || !Entry.bAnnounced)
		{
			continue;
		}
		if (Entry.bPlayer)
		{
			// If the player had several ships, the last one tracked decides the health and outcome
			// lines. The pointer stays valid because nothing is added to Tracked from here on.
			Player = &Entry;
		}
		else
		{
			++EnemiesSpawned[Entry.ClassName.GetStdString()];
			if (!Entry.bAlive)
			{
				++EnemiesDestroyed[Entry.ClassName.GetStdString()];
			}
		}
		// Survivors are listed inside this loop, so their lines come before the summary, in the
		// order the ships were first met.
		if (Entry.bAlive)
		{
			Emit(Stamp() + FString::Printf(TEXT("alive  %s (%s) at %s, health %s, spawned at %s"), *Entry.Name,
				*Entry.ClassName, *FormatPlace(Entry.Actor->GetActorLocation()), *FormatAmount(ReadHealth(Entry)),
				*FormatPlace(Entry.SpawnPlace)));
		}
	}

	Emit(FString(TEXT("Summary")));
	Emit(FString::Printf(TEXT("  simulated time   %.3f s in %lld frames of %.6f s"), Now, static_cast<long long>(Frames), FrameTime));
	Emit(FString::Printf(TEXT("  ships spawned    %d: player %d, enemies %d (%s)"),
		Totals.PlayerShipsSpawned + Totals.EnemyShipsSpawned, Totals.PlayerShipsSpawned, Totals.EnemyShipsSpawned,
		*CountByClass(EnemiesSpawned)));
	Emit(FString::Printf(TEXT("  ships destroyed  %d: player %d, enemies %d (%s)"),
		Totals.PlayerShipsDestroyed + Totals.EnemyShipsDestroyed, Totals.PlayerShipsDestroyed, Totals.EnemyShipsDestroyed,
		*CountByClass(EnemiesDestroyed)));
	Emit(FString::Printf(TEXT("  bullets fired    %d: player %d, enemies %d"), Totals.PlayerShots + Totals.EnemyShots,
		Totals.PlayerShots, Totals.EnemyShots));
	Emit(FString::Printf(TEXT("  hits             %d: on the player %d (%s damage), on enemies %d (%s damage)"),
		Totals.HitsOnPlayer + Totals.HitsOnEnemies, Totals.HitsOnPlayer, *FormatAmount(Totals.DamageToPlayer),
		Totals.HitsOnEnemies, *FormatAmount(Totals.DamageToEnemies)));
	if (Player)
	{
		// For a destroyed ship, ReadHealth returns the health saved when it went.
		Emit(FString::Printf(TEXT("  player health    %s (%s)"), *FormatAmount(ReadHealth(*Player)), *Player->Name));
		Emit(Player->bAlive ? FString(TEXT("  outcome          the player survived"))
							: FString::Printf(TEXT("  outcome          the player's ship was destroyed at %.3f s"), Player->DeathTime));
	}
	else
	{
		Emit(FString(TEXT("  player health    none (the player had no ship)")));
		Emit(FString(TEXT("  outcome          no player ship took part")));
	}

	World.RemoveObserver(this);
	// Later world callbacks, a second Finish and the destructor all test this flag and then do
	// nothing.
	bWatching = false;
}
