// Scene components: attachment, relative and world transforms in step, sockets and scale.
#include "EngineTestWorld.h"

#include "Camera/CameraComponent.h"
#include "Components/ArrowComponent.h"
#include "Components/SceneComponent.h"
#include "GameFramework/SpringArmComponent.h"
#include "TestClasses/TestActor.h"

using ComponentTest = FEngineTestWorld;

namespace
{
	// Rotations and scales go through float arithmetic, so derived transforms are compared with
	// this slack. Values that should come back untouched are compared exactly.
	constexpr float Tolerance = 1e-3f;

	// An arrow under the test actor's box, made the way constructors make components.
	UArrowComponent* AddArrow(ATestActor* Actor, USceneComponent* Parent, FName Socket = NAME_None)
	{
		// The actor is the outer, which makes it the owner of the component.
		UArrowComponent* Arrow = NewObject<UArrowComponent>(Actor);
		// Attachment is set up before registration, since SetupAttachment is meant for components
		// that aren't registered yet. A null parent leaves the arrow unattached.
		Arrow->SetupAttachment(Parent, Socket);
		Arrow->RegisterComponent();
		return Arrow;
	}
}

TEST_F(ComponentTest, ChildrenFollowTheirParentAndWorldAndRelativeStayInStep)
{
	ATestActor* Actor = Spawn<ATestActor>();
	UArrowComponent* Child = AddArrow(Actor, Actor->Box);
	Child->SetRelativeLocation(FVector(100.f, 0.f, 0.f));
	EXPECT_EQ(Actor->Box->GetAttachChildren().Num(), 1);
	EXPECT_EQ(Child->GetAttachParent(), Actor->Box);

	Actor->SetActorLocation(FVector(10.f, 0.f, 0.f));
	Actor->SetActorRotation(FRotator(0.f, 90.f, 0.f));
	// A yaw of 90 turns the child's offset (100, 0, 0) into (0, 100, 0); adding the parent's (10,
	// 0, 0) gives (10, 100, 0).
	EXPECT_TRUE(Child->GetComponentLocation().Equals(FVector(10.f, 100.f, 0.f), Tolerance));
	EXPECT_TRUE(Child->GetComponentRotation().Equals(FRotator(0.f, 90.f, 0.f), Tolerance));
	EXPECT_EQ(Child->RelativeLocation, FVector(100.f, 0.f, 0.f)) << "moving the parent leaves the child's relative transform";

	// Setting the child in world space works out its relative transform.
	Child->SetWorldLocation(FVector(10.f, 0.f, 50.f));
	// World (10, 0, 50) less the parent's (10, 0, 0) leaves (0, 0, 50), and a yaw doesn't change
	// Z.
	EXPECT_TRUE(Child->RelativeLocation.Equals(FVector(0.f, 0.f, 50.f), Tolerance));
	Child->SetWorldRotation(FRotator(0.f, 0.f, 0.f));
	// The parent keeps its yaw of 90, so the child needs -90 to face world zero.
	EXPECT_TRUE(Child->RelativeRotation.Equals(FRotator(0.f, -90.f, 0.f), Tolerance));
	EXPECT_TRUE(Child->GetComponentRotation().Equals(FRotator::ZeroRotator, Tolerance));
}

TEST_F(ComponentTest, WorldScaleDividesOutTheParentsScale)
{
	ATestActor* Actor = Spawn<ATestActor>();
	UArrowComponent* Child = AddArrow(Actor, Actor->Box);
	Child->SetRelativeLocation(FVector(10.f, 0.f, 0.f));
	Actor->Box->SetWorldScale3D(FVector(2.f, 2.f, 2.f));
	EXPECT_TRUE(Child->GetComponentScale().Equals(FVector(2.f, 2.f, 2.f), Tolerance));
	// The parent's scale stretches the offset as well as the size: 10 times 2 is 20.
	EXPECT_TRUE(Child->GetComponentLocation().Equals(FVector(20.f, 0.f, 0.f), Tolerance));
	Child->SetWorldScale3D(FVector(1.f, 1.f, 1.f));
	// World scale is the parent's times the relative one, so a world scale of 1 under a parent of
	// 2 needs 0.5.
	EXPECT_TRUE(Child->RelativeScale3D.Equals(FVector(0.5f, 0.5f, 0.5f), Tolerance));
	EXPECT_TRUE(Child->GetComponentScale().Equals(FVector(1.f, 1.f, 1.f), Tolerance));
}

TEST_F(ComponentTest, SpringArmEndSocketIsBehindTheArmPlusTheOffset)
{
	ATestActor* Actor = Spawn<ATestActor>();
	USpringArmComponent* Arm = NewObject<USpringArmComponent>(Actor);
	Arm->SetupAttachment(Actor->Box);
	Arm->TargetArmLength = 200.f;
	Arm->SocketOffset = FVector(0.f, 10.f, 0.f);
	Arm->RegisterComponent();
	UCameraComponent* Camera = NewObject<UCameraComponent>(Actor);
	// Attached to the socket rather than the arm's origin, so the camera has to follow the arm's
	// length and offset.
	Camera->SetupAttachment(Arm, USpringArmComponent::SocketName);
	Camera->RegisterComponent();
	EXPECT_EQ(USpringArmComponent::SocketName, FName(TEXT("SpringEndpoint")));
	EXPECT_TRUE(Arm->DoesSocketExist(FName(TEXT("SpringEndpoint"))));

	// Looking straight down from above, the end of the arm is above the actor.
	Arm->SetWorldRotation(FRotator(-90.f, 0.f, 0.f));
	Actor->SetActorLocation(FVector(5.f, 6.f, 0.f));
	// With pitch -90 forward is (0, 0, -1), so going back 200 along it rises by 200. The offset
	// along Y isn't changed by pitch. From the actor at (5, 6, 0) this gives (5, 6 + 10, 200).
	EXPECT_TRUE(Arm->GetSocketLocation(USpringArmComponent::SocketName).Equals(FVector(5.f, 16.f, 200.f), Tolerance));
	EXPECT_TRUE(Camera->GetComponentLocation().Equals(FVector(5.f, 16.f, 200.f), Tolerance));
	// An unknown socket name falls back to the component's own location.
	EXPECT_EQ(Arm->GetSocketLocation(FName(TEXT("NoSuchSocket"))), Arm->GetComponentLocation());
}

TEST_F(ComponentTest, AbsoluteRotationIgnoresTheParentsTurn)
{
	ATestActor* Actor = Spawn<ATestActor>();
	UArrowComponent* Child = AddArrow(Actor, Actor->Box);
	// With this flag the relative rotation is taken as the world rotation. Without it the result
	// would be a yaw of 90 + 30 = 120.
	Child->bAbsoluteRotation = true;
	Child->SetRelativeRotation(FRotator(0.f, 30.f, 0.f));
	Actor->SetActorRotation(FRotator(0.f, 90.f, 0.f));
	EXPECT_TRUE(Child->GetComponentRotation().Equals(FRotator(0.f, 30.f, 0.f), Tolerance));
}

TEST_F(ComponentTest, AttachmentThatWouldLoopIsRefused)
{
	ATestActor* Actor = Spawn<ATestActor>();
	UArrowComponent* Child = AddArrow(Actor, Actor->Box);
	UArrowComponent* Grandchild = AddArrow(Actor, Child);
	// Grandchild hangs below Child, so this would close a circle and any walk up the parents would
	// never end. The call returns false and leaves the old parent in place.
	EXPECT_FALSE(Child->AttachToComponent(Grandchild, FAttachmentTransformRules::KeepWorldTransform));
	EXPECT_EQ(Child->GetAttachParent(), Actor->Box);

	// Keeping the world transform across a re-attachment.
	Actor->SetActorLocation(FVector(0.f, 0.f, 7.f));
	// Without a parent this arrow doesn't move with the actor, which makes it an independent place
	// to attach to.
	UArrowComponent* Other = AddArrow(Actor, nullptr);
	Other->SetWorldLocation(FVector(100.f, 0.f, 0.f));
	const FVector Before = Grandchild->GetComponentLocation();
	EXPECT_TRUE(Grandchild->AttachToComponent(Other, FAttachmentTransformRules::KeepWorldTransform));
	// Grandchild stays at (0, 0, 7), so under a parent at (100, 0, 0) its relative location has to
	// become (-100, 0, 7).
	EXPECT_TRUE(Grandchild->GetComponentLocation().Equals(Before, Tolerance));
	Other->SetWorldLocation(FVector(200.f, 0.f, 0.f));
	// Proves that the new parent really carries it: 100 more on X gives (100, 0, 7).
	EXPECT_TRUE(Grandchild->GetComponentLocation().Equals(Before + FVector(100.f, 0.f, 0.f), Tolerance));
}
