// Enemy spawner: patrol, spawn gate and the random re-pick of speed and class.
#include "EnemySpawner.h"
#include "BaseEnemySpaceShip.h"
#include "OrbitRandom.h"
#include "Components/SceneComponent.h"
#include "PaperSpriteComponent.h"
#include "Engine/World.h"

namespace
{
	// Longest wait between two re-picks, fastest patrol speed a re-pick can draw, and the
	// time a successful spawn blocks the next one.
	constexpr float MaxRepickDelay = 5.0f;
	constexpr float MaxPatrolSpeed = 1000.0f;
	constexpr float SpawnCooldown = 1.0f;
}

AEnemySpawner::AEnemySpawner()
{
	PrimaryActorTick.bCanEverTick = true;

	if (!RootComponent)
	{
		RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("SpaceshipBase"));
	}

	// The sprite art is drawn side-on; the roll lays it flat for the top-down camera.
	Sprite = CreateDefaultSubobject<UPaperSpriteComponent>(TEXT("SpaceShipSprite"));
	Sprite->SetRelativeRotation(FRotator(0.0f, 0.0f, -90.0f), false, nullptr, ETeleportType::None);
	Sprite->SetupAttachment(RootComponent);

	bCanSpawn = true;
}

void AEnemySpawner::OnConstruction(const FTransform& Transform)
{
	Super::OnConstruction(Transform);

	const float Half = MovementRange * 0.5f;
	const FVector Location = GetActorLocation();

	TargetsOfMovement.Reset();
	TargetsOfMovement.Add(FVector(Location.X, Location.Y + Half, Location.Z));
	TargetsOfMovement.Add(FVector(Location.X, Location.Y - Half, Location.Z));
}

void AEnemySpawner::BeginPlay()
{
	Super::BeginPlay();

	// Until the first re-pick the spawner runs with the speed and class the content gave it.
	const float Delay = FOrbitRandom::Draw(MaxRepickDelay);
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimer(RepickTimerHandle, this, &AEnemySpawner::RandomizeSpawn, Delay, false, -1.0f);
	}
}

void AEnemySpawner::RandomizeSpawn()
{
	Speed = FOrbitRandom::Draw(MaxPatrolSpeed);

	const float Pick = FOrbitRandom::Uniform();
	const int32 Count = ActorList.Num();
	if (Count > 0)
	{
		// The top generator result gives Pick == 1 and so an index of Count: that is the last entry.
		const int32 Index = FMath::Min(FMath::TruncToInt(Pick * static_cast<float>(Count)), Count - 1);
		ActorToSpawn = ActorList[Index];
	}

	const float Delay = FOrbitRandom::Draw(MaxRepickDelay);
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimer(RepickTimerHandle, this, &AEnemySpawner::RandomizeSpawn, Delay, false, -1.0f);
	}
}

void AEnemySpawner::EnableSpawn()
{
	bCanSpawn = true;
}

void AEnemySpawner::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);

	if (TargetsOfMovement.IsValidIndex(TargetOfMovement))
	{
		const FVector Target = TargetsOfMovement[TargetOfMovement];
		SetActorLocation(FMath::VInterpTo_Constant(GetActorLocation(), Target, DeltaSeconds, Speed), false, nullptr, ETeleportType::None);

		// Arrival is exact: the interpolation lands on the target itself once within a step.
		const FVector Reached = GetActorLocation();
		if (Reached.X == Target.X && Reached.Y == Target.Y && Reached.Z == Target.Z)
		{
			++TargetOfMovement;
			if (TargetOfMovement >= TargetsOfMovement.Num())
			{
				TargetOfMovement = 0;
			}
		}
	}

	UWorld* World = GetWorld();
	if (!bCanSpawn || !World)
	{
		return;
	}

	// No test before the spawn: without a usable class the engine refuses it with its warning,
	// and the next tick tries again.
	UClass* SpawnClass = ActorToSpawn.Get();
	if (SpawnClass && !SpawnClass->IsChildOf(ABaseEnemySpaceShip::StaticClass()))
	{
		SpawnClass = nullptr;
	}

	ABaseEnemySpaceShip* Ship = World->SpawnActor<ABaseEnemySpaceShip>(SpawnClass);
	if (!Ship)
	{
		return;
	}

	Ship->SetActorLocation(GetActorLocation(), false, nullptr, ETeleportType::None);
	Ship->SetActorRotation(GetActorRotation(), ETeleportType::None);

	bCanSpawn = false;
	World->GetTimerManager().SetTimer(SpawnCooldownHandle, this, &AEnemySpawner::EnableSpawn, SpawnCooldown, false, -1.0f);
}
