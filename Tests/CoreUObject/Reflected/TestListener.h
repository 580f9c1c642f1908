// An object that listens to dynamic delegates, has a native event with parameters for content to
// override, and reports its own construction, initialisation and destruction to records that
// outlive it (the garbage collector frees its memory, so nothing can be read from it after).
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include <functional>

#include "TestListener.generated.h"

class UFunction;

// Kept by the test, pointed at by the listener.
struct FTestLifeRecord
{
	int32 BeginDestroyCalls = 0;
	int32 Destructions = 0;
	// Whether the object already read as garbage when BeginDestroy ran.
	bool bGarbageAtBeginDestroy = false;
};

UCLASS()
class UTestListener : public UObject
{
	GENERATED_BODY()

public:
	UTestListener();
	~UTestListener() override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 Points = 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FName Label;

	// Not reflected: what the handlers saw.
	int32 HitCalls = 0;
	UObject* LastOther = nullptr;
	int32 LastAmount = 0;
	int32 HealCalls = 0;
	int32 PingCalls = 0;
	int32 NativeScoredCalls = 0;
	int32 ProcessEventCalls = 0;
	FName LastProcessedFunction;
	void* LastProcessedParms = nullptr;
	// Points and Label as PostInitProperties found them.
	int32 PointsAtPostInit = -1;
	FName LabelAtPostInit;
	FTestLifeRecord* LifeRecord = nullptr;
	// Runs inside OnHit, after the call is recorded.
	std::function<void(UTestListener*)> OnHitHook;
	// Runs inside BeginDestroy.
	std::function<void(UTestListener*)> BeginDestroyHook;

	// Runs inside every listener's constructor while set.
	static std::function<void(UTestListener*)>& ConstructionHook();

	UFUNCTION()
	void OnHit(UObject* Other, int32 Amount);

	// The same signature as OnHit, for a second binding of one object.
	UFUNCTION()
	void OnHeal(UObject* Other, int32 Amount);

	UFUNCTION()
	void OnPing();

	UFUNCTION(BlueprintNativeEvent)
	void OnScored(int32 Amount, FName Reason);

	void ProcessEvent(UFunction* Function, void* Parms) override;
	void PostInitProperties() override;
	void BeginDestroy() override;
};
