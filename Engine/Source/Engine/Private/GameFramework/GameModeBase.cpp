// AGameModeBase: the player's controller and pawn at the start of play.
#include "GameFramework/GameModeBase.h"

#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"

// Brings the player into the world when play starts: StartPlay() spawns a player controller, picks
// a start spot, spawns the default pawn there and lets the controller possess it. A missing world
// or controller ends the sequence, while a missing start spot or pawn does not.
AGameModeBase::AGameModeBase(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PlayerControllerClass = APlayerController::StaticClass();
}

void AGameModeBase::StartPlay()
{
	SpawnPlayer();
}

APlayerController* AGameModeBase::SpawnPlayer()
{
	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return nullptr;
	}
	// A cleared PlayerControllerClass falls back to the base player controller class.
	UClass* ControllerClass = PlayerControllerClass.Get() != nullptr ? PlayerControllerClass.Get() : APlayerController::StaticClass();
	APlayerController* PlayerController = World->SpawnActor<APlayerController>(ControllerClass);
	if (PlayerController == nullptr)
	{
		return nullptr;
	}
	AActor* StartSpot = ChoosePlayerStart(PlayerController);
	// With no default pawn class this is null, and the controller is returned without a pawn.
	if (APawn* NewPawn = SpawnDefaultPawnFor(PlayerController, StartSpot))
	{
		PlayerController->Possess(NewPawn);
	}
	return PlayerController;
}

AActor* AGameModeBase::ChoosePlayerStart(AController* /*Player*/)
{
	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return nullptr;
	}
	// The first live start in the world's actor order wins.
	for (AActor* Actor : World->GetActors())
	{
		if (Actor->IsA<APlayerStart>() && !Actor->IsActorBeingDestroyed())
		{
			return Actor;
		}
	}
	return nullptr;
}

APawn* AGameModeBase::SpawnDefaultPawnFor(AController* /*NewPlayer*/, AActor* StartSpot)
{
	UWorld* World = GetWorld();
	UClass* PawnClass = DefaultPawnClass.Get();
	if (World == nullptr || PawnClass == nullptr)
	{
		return nullptr;
	}
	// Without a start spot the pawn appears at the origin, unrotated.
	const FVector Location = StartSpot != nullptr ? StartSpot->GetActorLocation() : FVector::ZeroVector;
	const FRotator Rotation = StartSpot != nullptr ? StartSpot->GetActorRotation() : FRotator::ZeroRotator;
	return World->SpawnActor<APawn>(PawnClass, Location, Rotation);
}
