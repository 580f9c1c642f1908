// A class whose default object, made during start-up, records what the getters answer then.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "StartupProbe.generated.h"

class UClass;

struct FStartupObservations
{
	// Before ProcessNewlyLoadedUObjects.
	UClass* ProbeBefore = nullptr;
	UClass* DerivedBefore = nullptr;
	bool bDerivedConstructedBefore = true;
	bool bDerivedHadDefaultObjectBefore = true;
	bool bDerivedInPackageBefore = true;
	// While the probe's default object was constructed.
	UClass* ProbeDuring = nullptr;
	UClass* DerivedDuring = nullptr;
	int32 ProbeConstructions = 0;

	static FStartupObservations& Get();
};

UCLASS()
class UStartupProbe : public UObject
{
	GENERATED_BODY()

public:
	UStartupProbe();
};
