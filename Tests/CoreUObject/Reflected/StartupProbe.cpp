// The start-up probe: its default object is made by ProcessNewlyLoadedUObjects.
#include "Reflected/StartupProbe.h"

#include "Reflected/TestObjects.h"
#include "UObject/Class.h"

// Keeps one process-wide set of observations, created on first use, which the probe's constructor
// fills in while its class default object is being made.
FStartupObservations& FStartupObservations::Get()
{
	static FStartupObservations Observations;
	return Observations;
}

UStartupProbe::UStartupProbe()
{
	FStartupObservations& Observations = FStartupObservations::Get();
	// Other instances only raise the count below.
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		Observations.ProbeDuring = UStartupProbe::StaticClass();
		Observations.DerivedDuring = UTestDerived::StaticClass();
	}
	++Observations.ProbeConstructions;
}
