// Enemy ship: components, ramming, damage and the native shot.
#include "BaseEnemySpaceShip.h"
#include "BaseBullet.h"
#include "Components/BoxComponent.h"
#include "Components/InputComponent.h"
#include "Components/SceneComponent.h"
#include "PaperSpriteComponent.h"
#include "Engine/EngineTypes.h"
#include "Engine/World.h"

#include <limits>

ABaseEnemySpaceShip::ABaseEnemySpaceShip()
	: Super(FObjectInitializer::Get())
{
	PrimaryActorTick.bCanEverTick = true;

	if (!RootComponent)
	{
		RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("SpaceshipBase"));
	}

	Sprite = CreateDefaultSubobject<UPaperSpriteComponent>(TEXT("SpaceShipSprite"));
	Sprite->SetupAttachment(RootComponent);

	Collision = CreateDefaultSubobject<UBoxComponent>(TEXT("Collision"));
	Collision->SetWorldScale3D(FVector(1.0f, 1.0f, 1.0f));
	Collision->bGenerateOverlapEvents = true;
	Collision->OnComponentBeginOverlap.AddDynamic(this, &ABaseEnemySpaceShip::OnCollisionOverlap);
	// Under the sprite, so the box follows whatever transform the content gives the sprite.
	Collision->SetupAttachment(Sprite);

	// Placed or spawned, a ship is flown by its content-chosen AI controller from the start.
	AutoPossessAI = EAutoPossessAI::PlacedInWorldOrSpawned;

	Health = 10;
	MoveSpeed = 45.0f;
}

void ABaseEnemySpaceShip::BeginPlay()
{
	Super::BeginPlay();
}

void ABaseEnemySpaceShip::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
}

void ABaseEnemySpaceShip::SetupPlayerInputComponent(UInputComponent* /*PlayerInputComponent*/)
{
}

void ABaseEnemySpaceShip::OnCollisionOverlap(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
	UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
	if (!OtherActor)
	{
		return;
	}

	IDamageInterface* Damageable = Cast<IDamageInterface>(OtherActor);
	if (!Damageable)
	{
		// Only something that can be hurt is worth the ship's life.
		return;
	}

	// Whatever the receiver makes of the hit, a ram costs the ship its life.
	Damageable->HandleDamage(CollisionDamage, Collision->GetCollisionProfileName());
	Destroy();
}

// Any side's damage counts, so the source is not looked at.
void ABaseEnemySpaceShip::HandleDamage(int32 Damage, FName /*SourceProfile*/)
{
	if (Damage < 0)
	{
		return;
	}

	// Saturates instead of wrapping, so a ship left standing by its content with no health
	// cannot come back to life through an overflow.
	const int64 NewHealth = static_cast<int64>(Health) - static_cast<int64>(Damage);
	Health = static_cast<int32>(FMath::Max<int64>(NewHealth, std::numeric_limits<int32>::min()));

	// Tested on the new value, not on a change, so every accepted hit at no health raises it.
	if (Health < 1)
	{
		OnDeath();
	}
}

int32 ABaseEnemySpaceShip::GetHealth()
{
	return Health;
}

void ABaseEnemySpaceShip::OnDeath_Implementation()
{
	Destroy();
}

void ABaseEnemySpaceShip::Shoot_Implementation()
{
	UClass* const ProjectileClass = Projectile.Get();
	if (!ProjectileClass)
	{
		return;
	}
	if (!ProjectileClass->IsChildOf(ABaseBullet::StaticClass()))
	{
		return;
	}

	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}

	ABaseBullet* Bullet = World->SpawnActor<ABaseBullet>(ProjectileClass);
	if (!Bullet)
	{
		return;
	}

	// An enemy bullet flies backwards along the ship's facing at half its class speed, and is
	// tagged as the enemy's from its first sweep on.
	Bullet->SetActorLocation(GetActorLocation(), false, nullptr, ETeleportType::None);
	Bullet->SetActorRotation(GetActorRotation(), ETeleportType::None);
	Bullet->Speed = -(Bullet->Speed * 0.5f);
	Bullet->MovementCollisionProfile = FName(TEXT("Bullet:Enemy"));
}
