// Reflected classes for the loader's tests: one actor with a property of every kind content
// can set, and some it cannot, so that each rule is tried on a class made for it.
#pragma once

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"
#include "PaperSpriteComponent.h"
#include "Templates/SubclassOf.h"
#include "ContentTestActor.generated.h"

class UPaperSprite;

USTRUCT()
struct FContentTestPoint
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere)
	float Weight = 1.0f;

	UPROPERTY(EditAnywhere)
	FVector Where;

	// Visible to editors but not theirs to change.
	UPROPERTY(VisibleAnywhere)
	int32 Fixed = 7;
};

UCLASS()
class AContentTestActor : public AActor
{
	GENERATED_BODY()

public:
	AContentTestActor();

	virtual void OnConstruction(const FTransform& Transform) override;

	UPROPERTY(EditAnywhere)
	int32 Count = 1;

	UPROPERTY(EditAnywhere)
	float Speed = 10.0f;

	UPROPERTY(EditAnywhere)
	bool bWhole = false;

	UPROPERTY(EditAnywhere)
	uint32 bBitA : 1;

	UPROPERTY(EditAnywhere)
	uint32 bBitB : 1;

	UPROPERTY(EditAnywhere)
	FName Tag;

	UPROPERTY(EditAnywhere)
	FVector Offset;

	UPROPERTY(EditAnywhere)
	FRotator Turn;

	UPROPERTY(EditAnywhere)
	TSubclassOf<AActor> ActorClass;

	UPROPERTY(EditAnywhere)
	TArray<TSubclassOf<AContentTestActor>> Spawnables;

	UPROPERTY(EditAnywhere)
	TArray<FVector> Points;

	UPROPERTY(EditAnywhere)
	FContentTestPoint Point;

	UPROPERTY(EditAnywhere)
	UPaperSprite* Icon = nullptr;

	UPROPERTY(VisibleAnywhere)
	int32 ReadOnlyCount = 3;

	UPROPERTY()
	int32 HiddenCount = 4;

	UPROPERTY(VisibleAnywhere)
	USceneComponent* Root;

	UPROPERTY(VisibleAnywhere)
	UBoxComponent* Box;

	UPROPERTY(VisibleAnywhere)
	UPaperSpriteComponent* Sprite;

	// What the construction step saw, to show that content defaults come before it.
	int32 CountAtConstruction = -1;
};

// Content may derive from it but a map cannot place it.
UCLASS(Abstract)
class AContentTestAbstractActor : public AActor
{
	GENERATED_BODY()

public:
	AContentTestAbstractActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
