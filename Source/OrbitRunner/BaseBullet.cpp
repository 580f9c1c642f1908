// Bullet flight: one swept step per tick, damage through the damage contract, and the explode
// steps shared by a hit and the end of the lifetime.
#include "BaseBullet.h"
#include "DamageInterface.h"
#include "Components/SceneComponent.h"
#include "PaperSpriteComponent.h"
#include "Engine/World.h"
#include "CollisionQueryParams.h"
#include "WorldCollision.h"

namespace
{
	// The capsule stands along world Z and is tall enough to catch anything in the play plane
	// whatever its height, so only the radius is a tunable.
	constexpr float BulletSweepHalfHeight = 200.0f;
}

ABaseBullet::ABaseBullet()
{
	PrimaryActorTick.bCanEverTick = true;

	if (!RootComponent)
	{
		RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("SpaceshipBase"));
	}

	Sprite = CreateDefaultSubobject<UPaperSpriteComponent>(TEXT("SpaceShipSprite"));
	Sprite->SetupAttachment(RootComponent);
}

void ABaseBullet::BeginPlay()
{
	Super::BeginPlay();

	// Read after the base call, so a lifetime set by the content's begin-play is the one used.
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimer(LifeTimerHandle, this, &ABaseBullet::OnLifeTimeExpired, LifeTime, false, -1.0f);
	}
}

void ABaseBullet::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	StepMovement(DeltaSeconds);
}

void ABaseBullet::StepMovement(float DeltaSeconds)
{
	const FVector Start = GetActorLocation();
	const FVector End = Start + GetActorForwardVector() * (Speed * DeltaSeconds);

	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}

	// Nothing is excluded, not even the firer: the profile alone decides what the bullet can hit.
	FHitResult Hit;
	const bool bHit = World->SweepSingleByProfile(Hit, Start, End, FQuat::Identity, MovementCollisionProfile,
		FCollisionShape::MakeCapsule(CollisionRadius, BulletSweepHalfHeight), FCollisionQueryParams::DefaultQueryParam);

	if (!bHit)
	{
		SetActorLocation(End, false, nullptr, ETeleportType::None);
		return;
	}

	SetActorLocation(Hit.Location, false, nullptr, ETeleportType::None);

	if (IDamageInterface* Damageable = Cast<IDamageInterface>(Hit.Actor.Get()))
	{
		Damageable->HandleDamage(DirectDamage, MovementCollisionProfile);
	}

	// A hit spends the bullet whether or not the actor could take damage.
	OnLifeTimeExpired();
}

void ABaseBullet::OnLifeTimeExpired()
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(LifeTimerHandle);
	}
	LifeTimerHandle.Invalidate();

	SetActorEnableCollision(false);
	OnExplode();
}

void ABaseBullet::OnExplode_Implementation()
{
	Destroy();
}
