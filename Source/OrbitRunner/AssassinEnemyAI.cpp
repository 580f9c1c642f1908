// Assassin pilot: aim once at possession, then fly straight at the point.
#include "AssassinEnemyAI.h"
#include "BaseEnemySpaceShip.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"

void AAssassinEnemyAI::Possess(APawn* InPawn)
{
	Super::Possess(InPawn);
	ControlledShip = Cast<ABaseEnemySpaceShip>(GetPawn());

	UWorld* World = GetWorld();
	APlayerController* PlayerController = World ? World->GetFirstPlayerController() : nullptr;
	if (APawn* Player = PlayerController ? PlayerController->GetPawn() : nullptr)
	{
		StrikeLocation = Player->GetActorLocation();
	}
}

void AAssassinEnemyAI::UnPossess()
{
	Super::UnPossess();
	ControlledShip = nullptr;
}

void AAssassinEnemyAI::Tick(float DeltaSeconds)
{
	if (!ControlledShip)
	{
		return;
	}

	// All three axes: a strike point at another height takes the ship there too. Once on the
	// point the interpolation keeps returning it, so the ship holds.
	const FVector Location = ControlledShip->GetActorLocation();
	const FVector NewLocation = FMath::VInterpTo_Constant(Location, StrikeLocation, DeltaSeconds, ControlledShip->GetMoveSpeed());
	ControlledShip->SetActorLocation(NewLocation, false, nullptr, ETeleportType::None);
}
