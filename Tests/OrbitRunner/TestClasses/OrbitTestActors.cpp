// Test-only actors.
#include "OrbitTestActors.h"
#include "Components/BoxComponent.h"

namespace
{
	// Has to be called from the Owner's constructor, because CreateDefaultSubobject is valid only
	// there. OutBox refers to the actor's own Box member, so the call fills that field as well as
	// the root.
	UBoxComponent* MakeRootBox(AActor* Owner, UBoxComponent*& OutBox)
	{
		OutBox = Owner->CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
		OutBox->SetBoxExtent(FVector(20.0f, 20.0f, 20.0f));
		OutBox->bGenerateOverlapEvents = true;
		Owner->SetRootComponent(OutBox);
		return OutBox;
	}
}

ADamageRecorder::ADamageRecorder()
{
	MakeRootBox(this, Box);
}

void ADamageRecorder::HandleDamage(int32 Damage, FName SourceProfile)
{
	Hits.Add(FRecordedHit{Damage, SourceProfile});
	Health -= Damage;
}

ABlockerActor::ABlockerActor()
{
	MakeRootBox(this, Box);
}
