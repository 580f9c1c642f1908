// The logging test actors.
#include "TestActor.h"

#include "EngineTestLog.h"
#include "Engine/World.h"

namespace
{
	// Gives "Step:Tag", such as "Tick:A"; a Tag that was never set reads "None".
	std::string Named(const ATestActor* Actor, const char* Step)
	{
		// The std::string copies the characters while the temporary from ToString() is still
		// alive; a kept pointer would dangle.
		return std::string(Step) + ":" + std::string(*Actor->Tag.ToString());
	}
}

ATestActor::ATestActor()
{
	PrimaryActorTick.bCanEverTick = true;
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	RootComponent = Box;
	// Tests that want collision give the box a profile.
	Box->SetCollisionProfileName(FName(TEXT("NoCollision")));
	Box->OnComponentBeginOverlap.AddDynamic(this, &ATestActor::OnBoxBeginOverlap);
	Box->OnComponentEndOverlap.AddDynamic(this, &ATestActor::OnBoxEndOverlap);
	// No Tag here, since nothing can have set it yet. Value still has its in-class default, so the
	// entry reads "Construct:Value=1".
	LogEngineTestEvent("Construct:Value=" + std::to_string(Value));
}

void ATestActor::OnConstruction(const FTransform& Transform)
{
	Super::OnConstruction(Transform);
	// A Value other than the 1 logged by the constructor shows that it was set in between.
	LogEngineTestEvent(Named(this, "OnConstruction") + ":Value=" + std::to_string(Value)
		+ ":Registered=" + (Box->IsRegistered() ? "1" : "0"));
}

void ATestActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	LogEngineTestEvent(Named(this, "PostInitializeComponents"));
}

void ATestActor::BeginPlay()
{
	Super::BeginPlay();
	LogEngineTestEvent(Named(this, "BeginPlay"));
}

void ATestActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	++TickCount;
	LogEngineTestEvent(Named(this, "Tick"));
	if (SpawnOnTick != nullptr)
	{
		// The class is copied out and the field cleared before the spawn, so one assignment gives
		// one spawn and the next tick finds null.
		UClass* ClassToSpawn = SpawnOnTick;
		SpawnOnTick = nullptr;
		GetWorld()->SpawnActor(ClassToSpawn);
	}
}

void ATestActor::Destroyed()
{
	// The two end steps log before their base call, the start steps after it, so whatever the base
	// call logs falls inside the actor's own span.
	LogEngineTestEvent(Named(this, "Destroyed"));
	Super::Destroyed();
}

void ATestActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	LogEngineTestEvent(Named(this, "EndPlay"));
	Super::EndPlay(EndPlayReason);
}

void ATestActor::OnBoxBeginOverlap(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
	UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
	++BeginOverlapCount;
	const ATestActor* Other = Cast<ATestActor>(OtherActor);
	// The cast gives null for an actor of another class, logged as "?". Actor A meeting actor B
	// logs "BeginOverlap:A:B".
	LogEngineTestEvent(Named(this, "BeginOverlap") + ":" + (Other != nullptr ? std::string(*Other->Tag.ToString()) : "?"));
	// Comes last, so the overlap is counted and logged before destruction starts.
	if (bDestroySelfOnOverlap)
	{
		Destroy();
	}
}

void ATestActor::OnBoxEndOverlap(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
	UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/)
{
	++EndOverlapCount;
	const ATestActor* Other = Cast<ATestActor>(OtherActor);
	LogEngineTestEvent(Named(this, "EndOverlap") + ":" + (Other != nullptr ? std::string(*Other->Tag.ToString()) : "?"));
}

void ATestActor::OnTimerA()
{
	// The three timer callbacks share this count; only the log tells which one ran.
	++TimerCount;
	LogEngineTestEvent(Named(this, "TimerA"));
}

void ATestActor::OnTimerB()
{
	++TimerCount;
	LogEngineTestEvent(Named(this, "TimerB"));
}

void ATestActor::OnTimerC()
{
	++TimerCount;
	LogEngineTestEvent(Named(this, "TimerC"));
}

UTestTickComponent::UTestTickComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UTestTickComponent::TickComponent(float DeltaTime)
{
	Super::TickComponent(DeltaTime);
	++TickCount;
	LogEngineTestEvent("TickComponent");
}
