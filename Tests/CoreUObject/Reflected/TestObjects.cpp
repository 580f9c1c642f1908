// Native bodies of the reflected test classes.
#include "Reflected/TestObjects.h"

#include "UObject/GarbageCollection.h"

// Gives the test classes their defaults and lets their native bodies write what they received into
// the object's own log or counters, where a test reads it back.
UTestBase::UTestBase()
{
	Location = FVector(1.0f, 2.0f, 3.0f);
}

void UTestBase::OnOverlap(UTestComponent* OverlappedComp, UObject* OtherActor, UTestComponent* OtherComp, int32 OtherBodyIndex,
	bool bFromSweep, const FTestPayload& SweepResult)
{
	++Log.OverlapCalls;
	Log.OverlappedComp = OverlappedComp;
	Log.OtherActor = OtherActor;
	Log.OtherComp = OtherComp;
	Log.OtherBodyIndex = OtherBodyIndex;
	Log.bFromSweep = bFromSweep;
	// The address can show whether the caller's own struct arrived; the copy below stays readable
	// after the call.
	Log.SweepResultAddress = &SweepResult;
	Log.SweepResult = SweepResult;
}

int32 UTestBase::AddNumbers(int32 A, int32 B)
{
	return A + B;
}

FTestPayload UTestBase::MakePayload(int32 Count)
{
	FTestPayload Result;
	Result.Count = Count;
	Result.Label = FName(TEXT("Made"));
	// A Count of 3 gives 0, 10, 20; zero or less gives an empty array.
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Result.Values.Add(Index * 10);
	}
	return Result;
}

void UTestBase::OnExplode_Implementation()
{
	++Log.NativeExplodeCalls;
}

UTestDerived::UTestDerived()
{
	Part = CreateDefaultSubobject<UTestComponent>(TEXT("Part"));
	Part->Size = 4.0f;
}

void UTestHolder::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UTestHolder* This = static_cast<UTestHolder*>(InThis);
	// Hidden is no UPROPERTY, so the collector learns of it here.
	Collector.AddReferencedObject(This->Hidden, This);
	Super::AddReferencedObjects(InThis, Collector);
}

void UTestHolder::BeginDestroy()
{
	++BeginDestroyCalls;
	Super::BeginDestroy();
}
