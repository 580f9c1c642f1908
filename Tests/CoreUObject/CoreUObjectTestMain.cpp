// The test program's entry point. It looks at the reflected test classes before the object
// system starts, starts it as the engine's launcher does, runs the suites and shuts the object
// system down so that nothing it made outlives the run.
#include "Reflected/StartupProbe.h"
#include "Reflected/TestObjects.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
	testing::InitGoogleTest(&argc, argv);

	FStartupObservations& Observations = FStartupObservations::Get();
	Observations.ProbeBefore = UStartupProbe::StaticClass();
	UClass* Derived = UTestDerived::StaticClass();
	Observations.DerivedBefore = Derived;
	Observations.bDerivedConstructedBefore = Derived->HasAnyClassFlags(CLASS_Constructed);
	Observations.bDerivedHadDefaultObjectBefore = Derived->GetDefaultObject(false) != nullptr;
	Observations.bDerivedInPackageBefore = Derived->GetOuter() != nullptr;

	ProcessNewlyLoadedUObjects();
	const int Result = RUN_ALL_TESTS();
	StaticExit();
	return Result;
}
