// A native interface and an implementer, for the interface cast.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "UObject/Object.h"
#include "TestInterface.generated.h"

UINTERFACE(MinimalAPI)
class UTestDamageInterface : public UInterface
{
	GENERATED_BODY()
};

class ITestDamageInterface
{
	GENERATED_BODY()

public:
	virtual void HandleDamage(int32 Damage, FName SourceProfile) = 0;
	virtual int32 GetHealth() = 0;
};

UCLASS()
class UTestDamageable : public UObject, public ITestDamageInterface
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 Health = 10;

	FName LastSource;

	void HandleDamage(int32 Damage, FName SourceProfile) override;
	int32 GetHealth() override { return Health; }
};

// A class under a native implementer: the interface is found through the super class.
UCLASS()
class UTestDamageableChild : public UTestDamageable
{
	GENERATED_BODY()
};
