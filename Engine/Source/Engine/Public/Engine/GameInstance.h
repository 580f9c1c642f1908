// UGameInstance: what outlives a single world in a run of the game. It owns the timer manager
// its worlds use.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "TimerManager.h"
#include "GameInstance.generated.h"

class UWorld;

UCLASS()
class ENGINE_API UGameInstance : public UObject
{
	GENERATED_BODY()

public:
	UGameInstance(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	FTimerManager& GetTimerManager() const { return TimerManager; }

	// The world the instance runs now, if any.
	UWorld* GetWorld() const { return World; }
	void SetWorld(UWorld* InWorld) { World = InWorld; }

private:
	mutable FTimerManager TimerManager;
	UWorld* World = nullptr;
};
