// A test pawn and controllers: they log possession and their ticks, and the pawn binds input.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "TestPawn.generated.h"

class UInputComponent;

UCLASS()
class ATestPawn : public APawn
{
	GENERATED_BODY()

public:
	ATestPawn();

	// What the next pawns are constructed with; tests set them.
	static inline EAutoPossessAI NextAutoPossessAI = EAutoPossessAI::Disabled;
	static inline UClass* NextAIControllerClass = nullptr;

	UPROPERTY(EditAnywhere)
	FName Tag;

	virtual void PossessedBy(AController* NewController) override;
	virtual void UnPossessed() override;
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;
	virtual void Tick(float DeltaSeconds) override;
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	void OnMoveX(float Value);
	void OnFirePressed();
	void OnFireReleased();

	// Every value "MoveX" delivered, one per frame.
	TArray<float> MoveXValues;
	// "P" and "R" for each delivery of "Fire", in order.
	FString FireEvents;

protected:
	virtual void BeginPlay() override;
};

UCLASS()
class ATestController : public AController
{
	GENERATED_BODY()

public:
	ATestController();

	virtual void Possess(APawn* InPawn) override;
	virtual void UnPossess() override;
	virtual void Tick(float DeltaSeconds) override;
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
};
