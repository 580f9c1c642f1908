// USpringArmComponent: a boom that holds its children at a distance behind its origin. The end
// of the arm is the socket "SpringEndpoint": TargetArmLength back along the arm's X axis, plus
// SocketOffset in the arm's space. The arm holds its end exactly where that puts it: there is
// no lag and no collision probe in this engine, and the settings for them are kept for the
// content's sake only (the game turns the probe off and its views do not depend on lag).
#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "SpringArmComponent.generated.h"

UCLASS()
class ENGINE_API USpringArmComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	USpringArmComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The name of the socket at the end of the arm.
	static const FName SocketName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float TargetArmLength;

	// Offset of the end, in the arm's space, applied at the end of the arm.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector SocketOffset;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bDoCollisionTest;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bUsePawnControlRotation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bEnableCameraLag;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bEnableCameraRotationLag;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float CameraLagSpeed;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float CameraRotationLagSpeed;

	// Where the end sits relative to the arm's origin.
	FTransform GetSocketRelativeTransform() const;

	virtual FTransform GetSocketTransform(FName InSocketName) const override;
	virtual bool DoesSocketExist(FName InSocketName) const override;
};
