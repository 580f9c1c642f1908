// The account suites' actors.
#include "LaunchTestActors.h"

#include "CollisionQueryParams.h"
#include "Components/SceneComponent.h"
#include "Engine/EngineTypes.h"
#include "Engine/World.h"
#include "WorldCollision.h"

// The extent is half the box's size, so two ships in line touch once their centres are 40 apart.
// Contact reaches OnCollisionBeginOverlap through the overlap events enabled here.
ALaunchTestShip::ALaunchTestShip()
{
	PrimaryActorTick.bCanEverTick = true;
	Collision = CreateDefaultSubobject<UBoxComponent>(TEXT("Collision"));
	RootComponent = Collision;
	Collision->SetBoxExtent(FVector(20.0f, 20.0f, 20.0f));
	Collision->SetCollisionProfileName(FName(TEXT("Test:Ship")));
	Collision->bGenerateOverlapEvents = true;
	Collision->OnComponentBeginOverlap.AddDynamic(this, &ALaunchTestShip::OnCollisionBeginOverlap);
}

// FireInterval is read once, so a later change does not move the timer; FireClass is looked at on
// each firing.
void ALaunchTestShip::BeginPlay()
{
	Super::BeginPlay();
	if (FireInterval > 0.0f)
	{
		GetWorld()->GetTimerManager().SetTimer(FireTimer, this, &ALaunchTestShip::Fire, FireInterval, true);
	}
}

void ALaunchTestShip::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (!Velocity.IsZero())
	{
		// The ship takes its whole step: a rammer going from 50 to 25 ends at 25, well inside the
		// 40 at which the boxes meet.
		SetActorLocation(GetActorLocation() + Velocity * DeltaSeconds);
	}
}

void ALaunchTestShip::TakeHit(int32 Amount)
{
	// Zero passes and changes nothing.
	if (Amount < 0)
	{
		return;
	}
	Hull -= Amount;
	if (Hull < 1)
	{
		Destroy();
	}
}

void ALaunchTestShip::Fire()
{
	if (FireClass == nullptr)
	{
		return;
	}
	const FVector Location = GetActorLocation() + GetActorForwardVector() * FireOffset;
	const FRotator Rotation = GetActorRotation();
	AActor* Spawned = GetWorld()->SpawnActor(FireClass, &Location, &Rotation);
	if (Spawned == nullptr)
	{
		return;
	}
	// The bullet gets its profile and damage after the spawn returns, so during the spawn it still
	// has its defaults.
	if (ALaunchTestBullet* Bullet = Cast<ALaunchTestBullet>(Spawned))
	{
		Bullet->SweepProfile = BulletProfile;
		Bullet->Damage = BulletDamage;
	}
	Fired.Add(Spawned->GetName());
}

void ALaunchTestShip::OnCollisionBeginOverlap(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
	UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
	if (RamDamage <= 0)
	{
		return;
	}
	ALaunchTestShip* Other = Cast<ALaunchTestShip>(OtherActor);
	if (Other == nullptr)
	{
		return;
	}
	// The other ship is hit before this one goes, so the damage is dealt by a ship that still
	// stands.
	Other->TakeHit(RamDamage);
	Destroy();
}

ALaunchTestKamikaze::ALaunchTestKamikaze()
{
	RamDamage = 5;
}

ALaunchTestDud::ALaunchTestDud()
{
	Hull = 1;
}

void ALaunchTestDud::BeginPlay()
{
	Super::BeginPlay();
	Destroy();
}

ALaunchTestEscort::ALaunchTestEscort() = default;

ALaunchTestBullet::ALaunchTestBullet()
{
	PrimaryActorTick.bCanEverTick = true;
	// A bare root without a collision shape: the sweep in Tick is the bullet's sole way of meeting
	// anything.
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
}

void ALaunchTestBullet::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	const FVector Start = GetActorLocation();
	// At speed 200 a quarter-second frame gives a step of 50.
	const FVector End = Start + GetActorForwardVector() * (Speed * DeltaSeconds);
	FHitResult Hit;
	if (!GetWorld()->SweepSingleByProfile(Hit, Start, End, FQuat::Identity, SweepProfile, FCollisionShape::MakeSphere(Radius)))
	{
		SetActorLocation(End);
		return;
	}
	// The bullet stops at the point of contact, not at End, before it deals damage. Whatever it
	// hit, ship or rock, it then goes.
	SetActorLocation(Hit.Location);
	if (ALaunchTestShip* Ship = Cast<ALaunchTestShip>(Hit.GetActor()))
	{
		Ship->TakeHit(Damage);
	}
	Destroy();
}

ALaunchTestRock::ALaunchTestRock()
{
	Collision = CreateDefaultSubobject<UBoxComponent>(TEXT("Collision"));
	RootComponent = Collision;
	Collision->SetBoxExtent(FVector(20.0f, 20.0f, 20.0f));
	Collision->SetCollisionProfileName(FName(TEXT("Test:Rock")));
}
