// Small reflected classes that exercise the object system: every property kind, native and
// content events, a native function with the six kinds of parameters the engine's overlap event
// has, a component-style sub-object and an object with references the reflection does not see.
#pragma once

#include "CoreMinimal.h"
#include "Containers/Array.h"
#include "Templates/SubclassOf.h"
#include "UObject/NoExportTypes.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "TestObjects.generated.h"

class UTestComponent;

USTRUCT(BlueprintType)
struct FTestPayload
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 Count = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FName Label;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<int32> Values;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UObject* Ref = nullptr;
};

// What the native bodies of UTestBase saw, for the tests to read back.
struct FTestCallLog
{
	int32 NativeExplodeCalls = 0;
	int32 OverlapCalls = 0;
	UTestComponent* OverlappedComp = nullptr;
	UObject* OtherActor = nullptr;
	UTestComponent* OtherComp = nullptr;
	int32 OtherBodyIndex = 0;
	bool bFromSweep = false;
	const FTestPayload* SweepResultAddress = nullptr;
	FTestPayload SweepResult;
};

UCLASS()
class UTestComponent : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Size = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 Level = 0;
};

UCLASS()
class UTestBase : public UObject
{
	GENERATED_BODY()

public:
	UTestBase();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Speed = 200.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 Health = 3;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bWholeBool = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	uint32 bFlagA : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	uint32 bFlagB : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FName Tag;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UObject* Target = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<UTestBase> SpawnClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FTestPayload Payload;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FTestPayload> Payloads;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<UObject*> Targets;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector Location;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TWeakObjectPtr<UObject> WeakTarget;

	// Not reflected: what the native bodies saw.
	FTestCallLog Log;

	UFUNCTION()
	void OnOverlap(UTestComponent* OverlappedComp, UObject* OtherActor, UTestComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep,
		const FTestPayload& SweepResult);

	UFUNCTION(BlueprintCallable)
	int32 AddNumbers(int32 A, int32 B);

	UFUNCTION(BlueprintCallable)
	FTestPayload MakePayload(int32 Count);

	UFUNCTION(BlueprintNativeEvent)
	void OnExplode();

	UFUNCTION(BlueprintImplementableEvent)
	void Fire1();
};

UCLASS()
class UTestDerived : public UTestBase
{
	GENERATED_BODY()

public:
	UTestDerived();

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UTestComponent* Part = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 Extra = 7;
};

// Holds a reference the reflection does not see and reports it to the garbage collector itself.
UCLASS()
class UTestHolder : public UObject
{
	GENERATED_BODY()

public:
	UObject* Hidden = nullptr;
	int32 BeginDestroyCalls = 0;

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);
	void BeginDestroy() override;
};

UCLASS(Abstract)
class UTestAbstract : public UObject
{
	GENERATED_BODY()
};
