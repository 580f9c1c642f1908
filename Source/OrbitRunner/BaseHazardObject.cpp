// Hazard: components, the overlap binding and the damage it deals.
#include "BaseHazardObject.h"
#include "DamageInterface.h"
#include "Components/BoxComponent.h"
#include "Components/SceneComponent.h"
#include "PaperSpriteComponent.h"
#include "Engine/EngineTypes.h"

ABaseHazardObject::ABaseHazardObject()
{
	PrimaryActorTick.bCanEverTick = true;

	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	RootComponent = Root;

	Sprite = CreateDefaultSubobject<UPaperSpriteComponent>(TEXT("Sprite"));
	Sprite->SetupAttachment(Root);

	Collision = CreateDefaultSubobject<UBoxComponent>(TEXT("Collision"));
	Collision->SetWorldScale3D(FVector(1.0f, 1.0f, 1.0f));
	Collision->bGenerateOverlapEvents = true;
	Collision->OnComponentBeginOverlap.AddDynamic(this, &ABaseHazardObject::OnCollisionOverlap);
	Collision->SetupAttachment(Root);
}

void ABaseHazardObject::BeginPlay()
{
	Super::BeginPlay();
}

void ABaseHazardObject::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
}

void ABaseHazardObject::OnCollisionOverlap(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
	UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
	if (!OtherActor)
	{
		return;
	}

	IDamageInterface* Damageable = Cast<IDamageInterface>(OtherActor);
	if (!Damageable)
	{
		return;
	}

	// The profile as it is now, so content that re-tags the box changes the next hit's source.
	Damageable->HandleDamage(DirectDamage, Collision->GetCollisionProfileName());
}
