// Platformer enemy: the contact box and its health.
#include "PlatformerEnemyTemplate.h"
#include "Components/BoxComponent.h"
#include "Engine/EngineTypes.h"

#include <limits>

APlatformerEnemyTemplate::APlatformerEnemyTemplate()
	: APaperCharacter(FObjectInitializer::Get())
{
	CurrentHealth = 100;
	CollisionDamage = 5;

	Collision = CreateDefaultSubobject<UBoxComponent>(TEXT("Collision"));
	Collision->SetWorldScale3D(FVector(1.0f, 1.0f, 1.0f));
	Collision->bGenerateOverlapEvents = true;
	Collision->OnComponentBeginOverlap.AddDynamic(this, &APlatformerEnemyTemplate::OnCollisionOverlap);
	Collision->SetupAttachment(RootComponent);
}

void APlatformerEnemyTemplate::OnCollisionOverlap(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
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
	Damageable->HandleDamage(CollisionDamage, Collision->GetCollisionProfileName());
}

void APlatformerEnemyTemplate::HandleDamage(int32 Damage, FName /*SourceProfile*/)
{
	// Wide arithmetic, held to the int32 range: a huge hit or heal saturates instead of wrapping
	// round (a wrapped health could turn a killing blow into a full heal).
	const int64 NewHealth = static_cast<int64>(CurrentHealth) - static_cast<int64>(Damage);
	CurrentHealth = static_cast<int32>(FMath::Clamp<int64>(NewHealth, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()));

	if (CurrentHealth <= 0)
	{
		// A second destroy of an enemy already on its way out does nothing.
		Destroy(false, true);
	}
}

int32 APlatformerEnemyTemplate::GetHealth()
{
	return CurrentHealth;
}
