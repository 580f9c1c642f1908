// The player ship: input recording, the per-tick move and automatic fire, and its health.
#include "PlayerSpaceShip.h"
#include "BaseBullet.h"
#include "Components/ArrowComponent.h"
#include "Components/InputComponent.h"
#include "Components/SceneComponent.h"
#include "Camera/CameraComponent.h"
#include "GameFramework/SpringArmComponent.h"
#include "PaperSpriteComponent.h"
#include "Engine/World.h"

#include <limits>

namespace
{
	const FName MuzzleSocketName(TEXT("GunBarrel0"));

	// The camera looks straight down on the play plane.
	const FRotator LookStraightDown(-90.0f, 0.0f, 0.0f);
}

APlayerSpaceShip::APlayerSpaceShip()
{
	PrimaryActorTick.bCanEverTick = true;

	if (!RootComponent)
	{
		RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("SpaceshipBase"));
	}

	Direction = CreateDefaultSubobject<UArrowComponent>(TEXT("SpaceshipDirection"));
	Direction->SetupAttachment(RootComponent);

	// Under the arrow, so turning the aim turns the sprite and its muzzle with it.
	Sprite = CreateDefaultSubobject<UPaperSpriteComponent>(TEXT("SpaceShipSprite"));
	Sprite->SetupAttachment(Direction);

	USpringArmComponent* SpringArm = CreateDefaultSubobject<USpringArmComponent>(TEXT("SpringArm"));
	SpringArm->TargetArmLength = 200.0f;
	SpringArm->CameraLagSpeed = 2.0f;
	SpringArm->bDoCollisionTest = false;
	SpringArm->bUsePawnControlRotation = false;
	SpringArm->bEnableCameraLag = true;
	SpringArm->bEnableCameraRotationLag = false;
	SpringArm->SetupAttachment(RootComponent);
	SpringArm->SetWorldRotation(LookStraightDown, false, nullptr, ETeleportType::None);

	CameraComponent = CreateDefaultSubobject<UCameraComponent>(TEXT("Camera"));
	CameraComponent->bUsePawnControlRotation = false;
	CameraComponent->ProjectionMode = ECameraProjectionMode::Orthographic;
	CameraComponent->OrthoWidth = 1024.0f;
	CameraComponent->AspectRatio = 0.75f;
	CameraComponent->SetupAttachment(SpringArm, USpringArmComponent::SocketName);
	CameraComponent->SetWorldRotation(LookStraightDown, false, nullptr, ETeleportType::None);

	bCanFire = true;
}

void APlayerSpaceShip::BeginPlay()
{
	// The content's begin-play still sees the health as the defaults left it.
	Super::BeginPlay();

	MaxHealth = HealthBuff + MaxHealth;
	CurrentHealth = MaxHealth;
}

void APlayerSpaceShip::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	check(PlayerInputComponent);

	PlayerInputComponent->BindAxis(TEXT("MoveX"), this, &APlayerSpaceShip::OnMoveX);
	PlayerInputComponent->BindAxis(TEXT("MoveY"), this, &APlayerSpaceShip::OnMoveY);
	PlayerInputComponent->BindAction(TEXT("Fire1"), IE_Pressed, this, &APlayerSpaceShip::OnFire1Pressed);
	PlayerInputComponent->BindAction(TEXT("Fire1"), IE_Released, this, &APlayerSpaceShip::OnFire1Released);
	PlayerInputComponent->BindAction(TEXT("Fire2"), IE_Pressed, this, &APlayerSpaceShip::OnFire2Pressed);
	PlayerInputComponent->BindAction(TEXT("Fire2"), IE_Released, this, &APlayerSpaceShip::OnFire2Released);
}

void APlayerSpaceShip::OnMoveX(float Value)
{
	CurrentInput.AccumulateMoveX(Value);
}

void APlayerSpaceShip::OnMoveY(float Value)
{
	CurrentInput.AccumulateMoveY(Value);
}

void APlayerSpaceShip::OnFire1Pressed()
{
	CurrentInput.SetFire1(true);
}

void APlayerSpaceShip::OnFire1Released()
{
	CurrentInput.SetFire1(false);
}

void APlayerSpaceShip::OnFire2Pressed()
{
	CurrentInput.SetFire2(true);
}

void APlayerSpaceShip::OnFire2Released()
{
	CurrentInput.SetFire2(false);
}

void APlayerSpaceShip::Tick(float DeltaSeconds)
{
	// The content's tick sees the movement of the previous tick and the sums gathered since.
	Super::Tick(DeltaSeconds);

	CurrentInput.Sanitize();

	// The camera looks down with world X up the screen, so the axes cross: "MoveY" flies along
	// world X and "MoveX" along world Y.
	const FVector Location = GetActorLocation();
	const FVector NewLocation(
		Location.X + (MoveSpeed * CurrentInput.MovementInput.Y) * DeltaSeconds,
		Location.Y + (MoveSpeed * CurrentInput.MovementInput.X) * DeltaSeconds,
		Location.Z);
	SetActorLocation(NewLocation, false, nullptr, ETeleportType::None);

	FireShot();

	// Written so that a NaN health counts as no health left.
	if (CurrentHealth > 0.0f)
	{
		if (CurrentHealth > MaxHealth)
		{
			CurrentHealth = MaxHealth;
		}
	}
	else
	{
		ShipDestroyed();
	}
}

void APlayerSpaceShip::FireShot()
{
	UClass* const ProjectileClass = Projectile.Get();
	if (!bCanFire || !CurrentInput.bFire1 || !ProjectileClass || !ProjectileClass->IsChildOf(ABaseBullet::StaticClass()))
	{
		return;
	}

	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}

	// The bullet's begin-play runs inside the spawn, before it is placed.
	ABaseBullet* Bullet = World->SpawnActor<ABaseBullet>(ProjectileClass);
	if (!Bullet)
	{
		// No cooldown: the next tick tries again while the button is held.
		return;
	}

	const FVector Muzzle = Sprite->GetSocketLocation(MuzzleSocketName);
	const FRotator Aim = Direction->GetComponentRotation();
	Bullet->SetActorLocation(Muzzle, false, nullptr, ETeleportType::None);
	Bullet->SetActorRotation(Aim, ETeleportType::None);

	bCanFire = false;
	World->GetTimerManager().SetTimer(FireTimerHandle, this, &APlayerSpaceShip::ResetFire, ShotDelay, false, -1.0f);
}

void APlayerSpaceShip::ResetFire()
{
	bCanFire = true;
}

const FShipInput& APlayerSpaceShip::GetCurrentInput()
{
	return CurrentInput;
}

void APlayerSpaceShip::ShipDestroyed_Implementation()
{
	Destroy();
}

void APlayerSpaceShip::HandleDamage(int32 Damage, FName SourceProfile)
{
	if (Damage < 0)
	{
		return;
	}
	if (!(SourceProfile == TEXT("Bullet:Enemy")))
	{
		return;
	}

	CurrentHealth -= static_cast<float>(Damage);
	if (!(CurrentHealth > 0.0f))
	{
		ShipDestroyed();
	}
}

int32 APlayerSpaceShip::GetHealth()
{
	// Truncation toward zero. A health outside the int32 range (or NaN, which only content can
	// produce) would make the plain conversion undefined, so it is held to the range instead.
	if (!(CurrentHealth == CurrentHealth))
	{
		return 0;
	}
	if (CurrentHealth >= 2147483648.0f)
	{
		return std::numeric_limits<int32>::max();
	}
	if (CurrentHealth <= -2147483648.0f)
	{
		return std::numeric_limits<int32>::min();
	}
	return FMath::TruncToInt(CurrentHealth);
}
