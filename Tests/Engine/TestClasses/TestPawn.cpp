// The logging test pawn and controller.
#include "TestPawn.h"

#include "Components/InputComponent.h"
#include "Components/SceneComponent.h"
#include "EngineTestLog.h"

// Records the possession, play and tick steps of a pawn and its controller in the shared log, and
// keeps input deliveries in the pawn itself. The pawn's constructor copies the two static Next
// values, so a test has to set them before the spawn, and they stay in force for later pawns until
// changed. SetupPlayerInputComponent binds the axis and both edges of the action to handlers that
// fill MoveXValues and FireEvents without touching the log.
ATestPawn::ATestPawn()
{
	PrimaryActorTick.bCanEverTick = true;
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	AutoPossessAI = NextAutoPossessAI;
	AIControllerClass = NextAIControllerClass;
}

void ATestPawn::PossessedBy(AController* NewController)
{
	Super::PossessedBy(NewController);
	LogEngineTestEvent("PossessedBy:" + std::string(*Tag.ToString()));
}

void ATestPawn::UnPossessed()
{
	Super::UnPossessed();
	LogEngineTestEvent("UnPossessed:" + std::string(*Tag.ToString()));
}

void ATestPawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	LogEngineTestEvent("SetupPlayerInputComponent:" + std::string(*Tag.ToString()));
	PlayerInputComponent->BindAxis(TEXT("MoveX"), this, &ATestPawn::OnMoveX);
	PlayerInputComponent->BindAction(TEXT("Fire"), IE_Pressed, this, &ATestPawn::OnFirePressed);
	PlayerInputComponent->BindAction(TEXT("Fire"), IE_Released, this, &ATestPawn::OnFireReleased);
}

void ATestPawn::BeginPlay()
{
	Super::BeginPlay();
	LogEngineTestEvent("BeginPlay:" + std::string(*Tag.ToString()));
}

void ATestPawn::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	LogEngineTestEvent("Tick:" + std::string(*Tag.ToString()));
}

void ATestPawn::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	LogEngineTestEvent("EndPlay:" + std::string(*Tag.ToString()));
	Super::EndPlay(EndPlayReason);
}

void ATestPawn::OnMoveX(float Value)
{
	MoveXValues.Add(Value);
}

void ATestPawn::OnFirePressed()
{
	// Press, release, press leaves "PRP", so one string comparison checks both count and order.
	FireEvents += TEXT("P");
}

void ATestPawn::OnFireReleased()
{
	FireEvents += TEXT("R");
}

ATestController::ATestController()
{
	PrimaryActorTick.bCanEverTick = true;
}

void ATestController::Possess(APawn* InPawn)
{
	Super::Possess(InPawn);
	// Logged after the base call, while UnPossess logs before its own: entries caused by the base
	// calls come before "Possess" and after "UnPossess".
	LogEngineTestEvent("Possess");
}

void ATestController::UnPossess()
{
	LogEngineTestEvent("UnPossess");
	Super::UnPossess();
}

void ATestController::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	LogEngineTestEvent("Tick:Controller");
}

void ATestController::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	LogEngineTestEvent("EndPlay:Controller");
	Super::EndPlay(EndPlayReason);
}
