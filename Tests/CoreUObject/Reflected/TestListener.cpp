// Native bodies of the delegate listener.
#include "Reflected/TestListener.h"

#include "UObject/Class.h"

// Counts each handler call and stores its arguments, then runs optional hooks so that a test can
// act in the middle of a call. The construction hook is one static shared by all listeners, so it
// keeps running for later ones until it is cleared.
std::function<void(UTestListener*)>& UTestListener::ConstructionHook()
{
	static std::function<void(UTestListener*)> Hook;
	return Hook;
}

UTestListener::UTestListener()
{
	if (ConstructionHook())
	{
		ConstructionHook()(this);
	}
}

UTestListener::~UTestListener()
{
	if (LifeRecord)
	{
		++LifeRecord->Destructions;
	}
}

void UTestListener::OnHit(UObject* Other, int32 Amount)
{
	++HitCalls;
	LastOther = Other;
	LastAmount = Amount;
	if (OnHitHook)
	{
		OnHitHook(this);
	}
}

void UTestListener::OnHeal(UObject* Other, int32 Amount)
{
	++HealCalls;
	LastOther = Other;
	LastAmount = Amount;
}

void UTestListener::OnPing()
{
	++PingCalls;
}

void UTestListener::OnScored_Implementation(int32 Amount, FName Reason)
{
	++NativeScoredCalls;
	LastAmount = Amount;
	Label = Reason;
}

void UTestListener::ProcessEvent(UFunction* Function, void* Parms)
{
	++ProcessEventCalls;
	LastProcessedFunction = Function->GetFName();
	LastProcessedParms = Parms;
	// Recorded before forwarding, so a nested event leaves the values of the later call.
	Super::ProcessEvent(Function, Parms);
}

void UTestListener::PostInitProperties()
{
	Super::PostInitProperties();
	PointsAtPostInit = Points;
	LabelAtPostInit = Label;
}

void UTestListener::BeginDestroy()
{
	if (LifeRecord)
	{
		++LifeRecord->BeginDestroyCalls;
		LifeRecord->bGarbageAtBeginDestroy = IsGarbage();
	}
	if (BeginDestroyHook)
	{
		BeginDestroyHook(this);
	}
	// The base call comes last: the record and the hook run first.
	Super::BeginDestroy();
}
