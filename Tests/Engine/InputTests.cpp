// Input: key events from a scripted source through a player controller to its pawn's
// bindings: axes summed with their scales every frame, actions pressed and released in order.
#include "EngineTestWorld.h"

#include "Components/InputComponent.h"
#include "GameFramework/PlayerController.h"
#include "Input/ScriptedInputSource.h"
#include "TestClasses/TestPawn.h"

namespace
{
	class InputTest : public FEngineTestWorld
	{
	protected:
		// The base call comes first because it creates the world used below. Play begins and the
		// pawn is possessed here, so a test just scripts keys and ticks.
		void SetUp() override
		{
			FEngineTestWorld::SetUp();
			FInputMappings& Mappings = World->GetInputMappings();
			Mappings.AddAxisMapping(FInputAxisKeyMapping(FName(TEXT("MoveX")), FName(TEXT("D")), 1.f));
			Mappings.AddAxisMapping(FInputAxisKeyMapping(FName(TEXT("MoveX")), FName(TEXT("A")), -1.f));
			Mappings.AddAxisMapping(FInputAxisKeyMapping(FName(TEXT("MoveX")), FName(TEXT("Right")), 0.5f));
			Mappings.AddActionMapping(FInputActionKeyMapping(FName(TEXT("Fire")), FName(TEXT("SpaceBar"))));
			// The world gets a pointer to a member of the fixture. TearDown destroys the world
			// before the fixture's members go, so the source outlives its user.
			World->SetInputSource(&Source);
			World->BeginPlay();
			Pawn = Spawn<ATestPawn>();
			Player = Spawn<APlayerController>();
			Player->Possess(Pawn);
		}

		FScriptedInputSource Source;
		ATestPawn* Pawn = nullptr;
		APlayerController* Player = nullptr;
	};
}

TEST_F(InputTest, PossessionBuildsTheInputComponentAndLetsThePawnBindIt)
{
	ASSERT_NE(Pawn->InputComponent, nullptr);
	EXPECT_EQ(Pawn->InputComponent->GetNumAxisBindings(), 1);
	EXPECT_EQ(Pawn->InputComponent->GetNumActionBindings(), 2);
	// The input component lasts only as long as the possession; the pawn's pointer is cleared
	// again.
	Player->UnPossess();
	EXPECT_EQ(Pawn->InputComponent, nullptr);
}

TEST_F(InputTest, AxisIsTheSumOfTheHeldKeysScalesEveryFrame)
{
	// Frames end at 0.1, 0.2, ...; an event counts from the first frame at or after its time.
	Source.AddKeyDown(0.05, FName(TEXT("D")));
	Source.AddKeyDown(0.15, FName(TEXT("Right")));
	Source.AddKeyDown(0.25, FName(TEXT("A")));
	Source.AddKeyUp(0.35, FName(TEXT("D")));
	Source.AddKeyUp(0.35, FName(TEXT("Right")));
	Source.AddKeyUp(0.45, FName(TEXT("A")));
	TickFrames(6);
	// Six values for six frames: the axis is delivered even when its sum is 0. Asserting the count
	// also protects the indexing below.
	ASSERT_EQ(Pawn->MoveXValues.Num(), 6);
	// D gives 1, D and Right 1.5, and A brings it to 0.5. D and Right go up in the fourth frame,
	// leaving A's -1, and after A's release the sum is 0.
	const float Expected[] = { 1.f, 1.5f, 0.5f, -1.f, 0.f, 0.f };
	for (int32 Frame = 0; Frame < 6; ++Frame)
	{
		EXPECT_FLOAT_EQ(Pawn->MoveXValues[Frame], Expected[Frame]) << "frame " << Frame;
	}
}

TEST_F(InputTest, ActionsArePressedAndReleasedInOrderEvenBetweenTwoFrames)
{
	Source.AddKeyDown(0.05, FName(TEXT("SpaceBar")));
	TickFrames(1);
	EXPECT_EQ(Pawn->FireEvents, FString(TEXT("P")));
	TickFrames(1);
	EXPECT_EQ(Pawn->FireEvents, FString(TEXT("P"))) << "a held key presses once";

	// Up and down again inside one frame: both, in the order they happened.
	Source.AddKeyUp(0.21, FName(TEXT("SpaceBar")));
	Source.AddKeyDown(0.22, FName(TEXT("SpaceBar")));
	Source.AddKeyUp(0.23, FName(TEXT("SpaceBar")));
	TickFrames(1);
	// The first P is from the first frame; the third adds R, P, R. Comparing only the key state at
	// the frame's ends would see a single release.
	EXPECT_EQ(Pawn->FireEvents, FString(TEXT("PRPR")));
	EXPECT_FALSE(Player->IsInputKeyDown(FName(TEXT("SpaceBar"))));
}

TEST_F(InputTest, UnmappedKeysAndAPawnlessControllerDeliverNothing)
{
	Source.AddKeyDown(0.05, FName(TEXT("Q")));
	TickFrames(1);
	EXPECT_EQ(Pawn->FireEvents, FString());
	// The axis is still called with 0 for an unmapped key.
	EXPECT_FLOAT_EQ(Pawn->MoveXValues.Last(), 0.f);

	Player->UnPossess();
	// Falls into the second frame, when the controller has no pawn left.
	Source.AddKeyDown(0.15, FName(TEXT("SpaceBar")));
	TickFrames(1);
	EXPECT_EQ(Pawn->FireEvents, FString());
	EXPECT_TRUE(Player->IsInputKeyDown(FName(TEXT("SpaceBar")))) << "the key state is kept without a pawn";
}
