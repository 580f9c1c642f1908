// The player ship in a test world: input recording and its crossed axes, sanitising, automatic
// fire with its cooldown, the damage filter and the health rules.
#include "OrbitTestWorld.h"
#include "OrbitTestActors.h"
#include "OrbitTestTiming.h"

#include "BaseBullet.h"
#include "Camera/CameraComponent.h"
#include "Components/ArrowComponent.h"
#include "Components/InputComponent.h"
#include "GameFramework/SpringArmComponent.h"
#include "PaperSprite.h"
#include "PaperSpriteComponent.h"
#include "PlayerSpaceShip.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
	// Unlike the platformer fixture, this one leaves play unstarted in SetUp. A test first adjusts
	// ShipClass or BulletClass, then calls SpawnPlayerShip, which begins play and spawns the ship
	// from those defaults.
	class PlayerShipTest : public FOrbitTestWorld
	{
	protected:
		void SetUp() override
		{
			FOrbitTestWorld::SetUp();
			FrameTime = 0.125f;
			// Speed zero keeps each bullet where it was spawned, so its position still shows the
			// muzzle frames later. A life of 100 s outlasts the longest run here, 20 frames or 2.5
			// s.
			BulletClass = MakeBulletClass(0.0f, 100.0f);
			// A shot is recorded when the bullet begins play, which happens inside the spawn, so
			// the time noted is that of the frame that fired.
			OverrideEvent(BulletClass, TEXT("ReceiveBeginPlay"), [this](UObject*) { ShotTimes.push_back(Now()); });
			ShipClass = MakePlayerShipClass(BulletClass);
		}

		// A ship at Location, flown by a player controller, in a world that has begun play.
		APlayerSpaceShip* SpawnPlayerShip(const FVector& Location = FVector::ZeroVector, const FRotator& Rotation = FRotator::ZeroRotator)
		{
			StartPlay();
			APlayerSpaceShip* Ship = Spawn<APlayerSpaceShip>(ShipClass, Location, Rotation);
			SpawnPlayer(Ship);
			return Ship;
		}

		// Counts ShipDestroyed; the ship stays unless bDestroy.
		void CountShipDestroyed(bool bDestroy)
		{
			// Call this before the ship is spawned. The override takes the place of the native
			// event, which destroys the ship, so with bDestroy false a test can go on reading
			// health and counting events after the ship has none left.
			OverrideEvent(ShipClass, TEXT("ShipDestroyed"), [this, bDestroy](UObject* Self) {
				++ShipDestroyedCount;
				if (bDestroy)
				{
					CastChecked<AActor>(Self)->Destroy();
				}
			});
		}

		std::vector<ABaseBullet*> Bullets() const
		{
			std::vector<ABaseBullet*> Found;
			for (AActor* Actor : World->GetActors())
			{
				// A destroyed actor may still be listed until the frame ends, so those on their
				// way out are left out.
				if (ABaseBullet* Bullet = Cast<ABaseBullet>(Actor); Bullet && !Bullet->IsActorBeingDestroyed())
				{
					Found.push_back(Bullet);
				}
			}
			return Found;
		}

		UClass* BulletClass = nullptr;
		UClass* ShipClass = nullptr;
		std::vector<double> ShotTimes;
		int32 ShipDestroyedCount = 0;
	};

	// ExpectedInput is the record after clamping, with MoveX in X and MoveY in Y. ExpectedDelta is
	// in world axes, where the two are crossed: MoveY moves along X and MoveX along Y.
	struct FMoveCase
	{
		const char* Name;
		std::vector<FName> Keys;
		FVector2D ExpectedInput;
		FVector ExpectedDelta;   // after one frame of 0.5 s at MoveSpeed 100
	};

	class PlayerShipMoveTest : public PlayerShipTest, public ::testing::WithParamInterface<FMoveCase>
	{
	};
}

TEST_P(PlayerShipMoveTest, MovesAlongTheCrossedAxesPerTick)
{
	const FMoveCase& Case = GetParam();
	FrameTime = 0.5f;
	// A mapping whose scale is not a number is a way to get NaN into the axis through the ordinary
	// input path. Only the case that presses "N" is affected.
	World->GetInputMappings().AddAxisMapping(FInputAxisKeyMapping(FName(TEXT("MoveX")), FName(TEXT("N")), std::nanf("")));
	const FVector Start(10.0f, 20.0f, 7.0f);
	APlayerSpaceShip* Ship = SpawnPlayerShip(Start);
	for (FName Key : Case.Keys)
	{
		Input.AddKeyDown(0.0, Key);
	}

	Tick(1);
	EXPECT_EQ(Ship->GetCurrentInput().MovementInput, Case.ExpectedInput);
	const FVector Moved = Ship->GetActorLocation() - Start;
	EXPECT_FLOAT_EQ(Moved.X, Case.ExpectedDelta.X);
	EXPECT_FLOAT_EQ(Moved.Y, Case.ExpectedDelta.Y);
	EXPECT_FLOAT_EQ(Ship->GetActorLocation().Z, 7.0f);

	// The sums start again from zero each tick: the same keys move the same again.
	Tick(1);
	const FVector MovedTwice = Ship->GetActorLocation() - Start;
	EXPECT_FLOAT_EQ(MovedTwice.X, 2.0f * Case.ExpectedDelta.X);
	EXPECT_FLOAT_EQ(MovedTwice.Y, 2.0f * Case.ExpectedDelta.Y);
}

// A full axis moves 100 * 0.5 = 50 units a frame. "SumIsClampedNotEachKey" adds 3 - 1 = 2 and
// clamps to 1; clamping each key first would give 1 - 1 = 0. The diagonal keeps 50 on both axes,
// so it is faster than a straight flight.
INSTANTIATE_TEST_SUITE_P(PlayerShip, PlayerShipMoveTest,
	::testing::Values(
		FMoveCase{"Nothing", {}, FVector2D(0.0f, 0.0f), FVector(0.0f, 0.0f, 0.0f)},
		FMoveCase{"MoveYFliesAlongWorldX", {OrbitTestKeys::Up}, FVector2D(0.0f, 1.0f), FVector(50.0f, 0.0f, 0.0f)},
		FMoveCase{"MoveXFliesAlongWorldY", {OrbitTestKeys::Left}, FVector2D(-1.0f, 0.0f), FVector(0.0f, -50.0f, 0.0f)},
		FMoveCase{"DiagonalIsNotNormalised", {OrbitTestKeys::Up, OrbitTestKeys::Right}, FVector2D(1.0f, 1.0f), FVector(50.0f, 50.0f, 0.0f)},
		FMoveCase{"OverdrivenAxisIsClamped", {OrbitTestKeys::BoostRight}, FVector2D(1.0f, 0.0f), FVector(0.0f, 50.0f, 0.0f)},
		FMoveCase{"SumIsClampedNotEachKey", {OrbitTestKeys::BoostRight, OrbitTestKeys::Left}, FVector2D(1.0f, 0.0f), FVector(0.0f, 50.0f, 0.0f)},
		FMoveCase{"OpposedKeysCancel", {OrbitTestKeys::Up, OrbitTestKeys::Down}, FVector2D(0.0f, 0.0f), FVector(0.0f, 0.0f, 0.0f)},
		FMoveCase{"NotANumberCountsAsFullNegative", {FName(TEXT("N"))}, FVector2D(-1.0f, 0.0f), FVector(0.0f, -50.0f, 0.0f)}),
	[](const ::testing::TestParamInfo<FMoveCase>& Info) { return std::string(Info.param.Name); });

TEST(ShipInput, SanitizeClampsEachAxisAndEmptiesTheSums)
{
	const float Inf = std::numeric_limits<float>::infinity();
	const float NaN = std::numeric_limits<float>::quiet_NaN();
	struct FCase
	{
		float Raw;
		float Expected;
	};
	const FCase Cases[] = {{0.5f, 0.5f}, {1.0f, 1.0f}, {-1.0f, -1.0f}, {2.0f, 1.0f}, {-3.0f, -1.0f}, {Inf, 1.0f}, {-Inf, -1.0f}, {NaN, -1.0f},
		{0.0f, 0.0f}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Raw);
		FShipInput Input;
		Input.AccumulateMoveX(Case.Raw);
		// The negated value on Y tests both limits with each row: 2 gives 1 on X and -1 on Y. NaN
		// stays NaN when negated, so it comes out as -1 on both axes, which is why the Y check
		// below treats it apart.
		Input.AccumulateMoveY(-Case.Raw);
		Input.Sanitize();
		EXPECT_EQ(Input.MovementInput.X, Case.Expected);
		EXPECT_EQ(Input.MovementInput.Y, std::isnan(Case.Raw) ? -1.0f : -Case.Expected);
		EXPECT_EQ(Input.RawMovementInput, FVector2D(0.0f, 0.0f));
	}

	FShipInput Input;
	Input.AccumulateMoveX(0.75f);
	Input.AccumulateMoveX(0.75f);
	Input.SetFire1(true);
	// 0.75 + 0.75 = 1.5 is clamped to 1. The second Sanitize further down has nothing new to work
	// on and must give 0, which shows that the sums were emptied and the old result is not kept.
	Input.Sanitize();
	EXPECT_EQ(Input.MovementInput.X, 1.0f);
	// The buttons are not the tick's business.
	EXPECT_TRUE(Input.bFire1);
	Input.Sanitize();
	EXPECT_EQ(Input.MovementInput.X, 0.0f);
}

TEST_F(PlayerShipTest, InputSetUpBindsTheTwoAxesAndFourActions)
{
	APlayerSpaceShip* Ship = SpawnPlayerShip();
	ASSERT_NE(Ship->InputComponent, nullptr);
	const UInputComponent* Bindings = Ship->InputComponent;
	ASSERT_EQ(Bindings->GetNumAxisBindings(), 2);
	EXPECT_TRUE(Bindings->GetAxisBinding(0).AxisName == TEXT("MoveX"));
	EXPECT_TRUE(Bindings->GetAxisBinding(1).AxisName == TEXT("MoveY"));
	// Both buttons are bound on press and release, so the record follows the button being held.
	// Automatic fire depends on that, since the ship looks at the record in its tick and not at
	// the key event.
	ASSERT_EQ(Bindings->GetNumActionBindings(), 4);
	const struct
	{
		const TCHAR* Action;
		EInputEvent Event;
	} Expected[] = {{TEXT("Fire1"), IE_Pressed}, {TEXT("Fire1"), IE_Released}, {TEXT("Fire2"), IE_Pressed}, {TEXT("Fire2"), IE_Released}};
	for (int32 Index = 0; Index < 4; ++Index)
	{
		EXPECT_TRUE(Bindings->GetActionBinding(Index).ActionName == Expected[Index].Action) << Index;
		EXPECT_EQ(Bindings->GetActionBinding(Index).KeyEvent, Expected[Index].Event) << Index;
	}
}

TEST_F(PlayerShipTest, HoldingFire1FiresOnTheFirstTickAndAfterEachCooldown)
{
	APlayerSpaceShip* Ship = SpawnPlayerShip(FVector(100.0f, 200.0f, 0.0f));
	Input.AddKeyDown(0.0, OrbitTestKeys::Fire1);

	// The first tick that sees the button fires; each later shot comes on the first tick at or
	// after the end of the 0.3 s cooldown: 0.125, then the first frames at or after 0.425,
	// 0.8 and 1.175.
	Tick(12);
	// The end of 1.5 s is 12 frames of 0.125. The literal times on the next line check the helper
	// as well: 0.125 + 0.3 = 0.425 falls to the frame at 0.5, and after the shot at 1.25 the
	// cooldown runs to 1.55, past the end.
	EXPECT_EQ(ShotTimes, FirstTicksAtOrAfterEachCooldown(0.125, 0.3f, FrameTime, 1.5));
	EXPECT_EQ(ShotTimes, (std::vector<double>{0.125, 0.5, 0.875, 1.25}));

	// Each bullet starts at the muzzle, turned to the aim, with the class's values.
	const std::vector<ABaseBullet*> Fired = Bullets();
	ASSERT_EQ(Fired.size(), 4u);
	for (ABaseBullet* Bullet : Fired)
	{
		// The ship is at X = 100 and its muzzle 40 units ahead, hence 140.
		EXPECT_NEAR(Bullet->GetActorLocation().X, 140.0f, 1e-3f);
		EXPECT_NEAR(Bullet->GetActorLocation().Y, 200.0f, 1e-3f);
		EXPECT_TRUE(Bullet->MovementCollisionProfile == TEXT("Bullet:Player"));
	}
	EXPECT_TRUE(Ship->GetCurrentInput().bFire1);
}

TEST_F(PlayerShipTest, BulletsLeaveFromTheMuzzleOfATurnedShip)
{
	SpawnPlayerShip(FVector(100.0f, 200.0f, 0.0f), FRotator(0.0f, 90.0f, 0.0f));
	Input.AddKeyDown(0.0, OrbitTestKeys::Fire1);
	Tick(1);
	const std::vector<ABaseBullet*> Fired = Bullets();
	ASSERT_EQ(Fired.size(), 1u);
	EXPECT_NEAR(Fired[0]->GetActorLocation().X, 100.0f, 1e-3f);
	// A yaw of 90 turns the muzzle offset (40, 0) into (0, 40), so the bullet starts at Y = 200 +
	// 40 and X stays at 100.
	EXPECT_NEAR(Fired[0]->GetActorLocation().Y, 240.0f, 1e-3f);
	EXPECT_NEAR(Fired[0]->GetActorRotation().Yaw, 90.0f, 1e-3f);
}

TEST_F(PlayerShipTest, ShipWithoutAMuzzleSocketFiresFromItsSprite)
{
	// Replaces the sprite by one without the "GunBarrel0" socket. It has to come before
	// SpawnPlayerShip, since it changes the class default and not a ship. The bullet then starts
	// at the ship's own place.
	SetClassDefault<FObjectProperty>(ShipClass, TEXT("SourceSprite"), MakeSprite(20.0f), TEXT("SpaceShipSprite"));
	SpawnPlayerShip(FVector(100.0f, 200.0f, 0.0f));
	Input.AddKeyDown(0.0, OrbitTestKeys::Fire1);
	Tick(1);
	const std::vector<ABaseBullet*> Fired = Bullets();
	ASSERT_EQ(Fired.size(), 1u);
	EXPECT_NEAR(Fired[0]->GetActorLocation().X, 100.0f, 1e-3f);
	EXPECT_NEAR(Fired[0]->GetActorLocation().Y, 200.0f, 1e-3f);
}

TEST_F(PlayerShipTest, PressAndReleaseBetweenTwoTicksFiresNothing)
{
	SpawnPlayerShip();
	// Both events fall between the frames at 0.125 and 0.25, so one frame takes them together and
	// the button is up again by the time the ship ticks. A press must be seen by a tick to fire.
	Input.AddKeyDown(0.13, OrbitTestKeys::Fire1);
	Input.AddKeyUp(0.2, OrbitTestKeys::Fire1);
	Tick(8);
	EXPECT_TRUE(ShotTimes.empty());
}

TEST_F(PlayerShipTest, ReleasingDuringTheCooldownStopsTheFire)
{
	APlayerSpaceShip* Ship = SpawnPlayerShip();
	Input.AddKeyDown(0.0, OrbitTestKeys::Fire1);
	// The release is picked up by the frame at 0.375, before the cooldown from the shot at 0.125
	// ends at 0.425. Its end must not fire a shot that was wanted earlier but no longer is.
	Input.AddKeyUp(0.3, OrbitTestKeys::Fire1);
	Tick(16);
	EXPECT_EQ(ShotTimes, (std::vector<double>{0.125}));
	EXPECT_FALSE(Ship->GetCurrentInput().bFire1);
}

TEST_F(PlayerShipTest, Fire2OnlyRecordsTheButton)
{
	APlayerSpaceShip* Ship = SpawnPlayerShip();
	Input.AddKeyDown(0.0, OrbitTestKeys::Fire2);
	Tick(4);
	EXPECT_TRUE(Ship->GetCurrentInput().bFire2);
	EXPECT_FALSE(Ship->GetCurrentInput().bFire1);
	EXPECT_TRUE(ShotTimes.empty());
	// Four frames have brought the time to 0.5, so the release at 0.6 is seen by the very next
	// one, at 0.625.
	Input.AddKeyUp(0.6, OrbitTestKeys::Fire2);
	Tick(1);
	EXPECT_FALSE(Ship->GetCurrentInput().bFire2);
}

TEST_F(PlayerShipTest, FailedSpawnStartsNoCooldownSoEveryTickTriesAgain)
{
	// A bullet that destroys itself in its begin-play never comes back from the spawn.
	int32 Attempts = 0;
	UClass* Dud = MakeBulletClass();
	OverrideEvent(Dud, TEXT("ReceiveBeginPlay"), [&Attempts](UObject* Self) {
		++Attempts;
		CastChecked<AActor>(Self)->Destroy();
	});
	SetClassDefault<FClassProperty>(ShipClass, TEXT("Projectile"), Dud);
	SpawnPlayerShip();
	Input.AddKeyDown(0.0, OrbitTestKeys::Fire1);
	Tick(5);
	// One attempt per frame. Had a failed spawn started the 0.3 s cooldown, these five frames
	// would have held just two attempts, at 0.125 and 0.5.
	EXPECT_EQ(Attempts, 5);
}

TEST_F(PlayerShipTest, NoShotWithoutAUsableProjectileClass)
{
	APlayerSpaceShip* Ship = SpawnPlayerShip();
	Input.AddKeyDown(0.0, OrbitTestKeys::Fire1);

	// Changed on the ship itself with the button already down, so the ship keeps wanting to fire
	// while it has no class to fire.
	SetProperty<FClassProperty>(Ship, TEXT("Projectile"), nullptr);
	Tick(3);
	// A class that is not a bullet, as a careless content file could write.
	SetProperty<FClassProperty>(Ship, TEXT("Projectile"), ABlockerActor::StaticClass());
	Tick(3);
	EXPECT_TRUE(ShotTimes.empty());
	for (AActor* Actor : World->GetActors())
	{
		// Looks through the world because ShotTimes records bullets alone: an actor of the wrong
		// class would leave it empty even if it had been spawned.
		EXPECT_FALSE(Actor->IsA<ABlockerActor>());
	}

	// A usable class again: the ship was never cooling down, so it fires at once.
	SetProperty<FClassProperty>(Ship, TEXT("Projectile"), BulletClass);
	Tick(1);
	EXPECT_EQ(ShotTimes.size(), 1u);
}

TEST_F(PlayerShipTest, ZeroShotDelayFiresOnceAndNeverAgain)
{
	SetClassDefault<FFloatProperty>(ShipClass, TEXT("ShotDelay"), 0.0f);
	SpawnPlayerShip();
	Input.AddKeyDown(0.0, OrbitTestKeys::Fire1);
	// The button is held for 2.5 s and still there is one shot: a delay of zero means a cooldown
	// that does not end, not fire on each frame.
	Tick(20);
	EXPECT_EQ(ShotTimes.size(), 1u);
}

namespace
{
	struct FDamageCase
	{
		const char* Name;
		int32 Damage;
		const TCHAR* Source;
		float ExpectedHealth;
		int32 ExpectedShipDestroyed;
	};

	class PlayerShipDamageTest : public PlayerShipTest, public ::testing::WithParamInterface<FDamageCase>
	{
	};
}

TEST_P(PlayerShipDamageTest, AcceptsOnlyEnemyBulletsWithNonNegativeDamage)
{
	const FDamageCase& Case = GetParam();
	CountShipDestroyed(false);
	APlayerSpaceShip* Ship = SpawnPlayerShip();
	// A null Source in the table stands for NAME_None. The event count is checked without a tick,
	// so it shows what the hit itself raised.
	Ship->HandleDamage(Case.Damage, Case.Source ? FName(Case.Source) : NAME_None);
	EXPECT_FLOAT_EQ(Ship->CurrentHealth, Case.ExpectedHealth);
	EXPECT_EQ(ShipDestroyedCount, Case.ExpectedShipDestroyed);
}

// "Bullet:Enemy_1" tests FName's number: the engine stores the trailing _1 apart from the text, so
// the text part is the same as that of the accepted name and the number has to be compared too.
// Letter case makes no difference to an FName.
INSTANTIATE_TEST_SUITE_P(PlayerShip, PlayerShipDamageTest,
	::testing::Values(
		FDamageCase{"EnemyBullet", 10, TEXT("Bullet:Enemy"), 90.0f, 0},
		FDamageCase{"LetterCaseIgnored", 10, TEXT("bullet:ENEMY"), 90.0f, 0},
		FDamageCase{"NumberSuffixRefused", 10, TEXT("Bullet:Enemy_1"), 100.0f, 0},
		FDamageCase{"PlayerBulletRefused", 10, TEXT("Bullet:Player"), 100.0f, 0},
		FDamageCase{"EnemyRamRefused", 10, TEXT("Enemy:General"), 100.0f, 0},
		FDamageCase{"HazardRefused", 10, TEXT("Hazard"), 100.0f, 0},
		FDamageCase{"EmptySourceRefused", 10, nullptr, 100.0f, 0},
		FDamageCase{"NegativeIgnored", -1, TEXT("Bullet:Enemy"), 100.0f, 0},
		FDamageCase{"ZeroOnALivingShipChangesNothing", 0, TEXT("Bullet:Enemy"), 100.0f, 0},
		FDamageCase{"ExactlyZeroHealthDestroys", 100, TEXT("Bullet:Enemy"), 0.0f, 1},
		FDamageCase{"BelowZeroDestroys", 250, TEXT("Bullet:Enemy"), -150.0f, 1}),
	[](const ::testing::TestParamInfo<FDamageCase>& Info) { return std::string(Info.param.Name); });

TEST_F(PlayerShipTest, ShipDestroyedIsRaisedEveryTickWhileNoHealthIsLeft)
{
	CountShipDestroyed(false);
	APlayerSpaceShip* Ship = SpawnPlayerShip();
	Ship->HandleDamage(100, FName(TEXT("Bullet:Enemy")));
	EXPECT_EQ(ShipDestroyedCount, 1);
	// A zero hit on a ship with no health left raises it again.
	Ship->HandleDamage(0, FName(TEXT("Bullet:Enemy")));
	EXPECT_EQ(ShipDestroyedCount, 2);
	Tick(3);
	// One from the fatal hit, one from the zero hit and one for each of the three frames make
	// five. Content that overrides the event without removing the ship must expect repeats.
	EXPECT_EQ(ShipDestroyedCount, 5);
	EXPECT_FLOAT_EQ(Ship->CurrentHealth, 0.0f);
}

TEST_F(PlayerShipTest, NativeShipDestroyedDestroysTheShip)
{
	// A weak pointer reads as none the moment the ship is destroyed; the memory itself stays
	// until the end of the frame, so the plain pointer may still be asked.
	APlayerSpaceShip* Ship = SpawnPlayerShip();
	ASSERT_NE(Ship, nullptr);
	TWeakObjectPtr<APlayerSpaceShip> WeakShip(Ship);
	Ship->HandleDamage(100, FName(TEXT("Bullet:Enemy")));
	EXPECT_TRUE(Ship->IsActorBeingDestroyed());
	EXPECT_FALSE(WeakShip.IsValid());
	Tick(1);
	// With true, the weak pointer would still accept a ship that is merely marked for destruction,
	// so this shows that the object has gone. Ship must not be used after the tick.
	EXPECT_FALSE(WeakShip.IsValid(true));
}

TEST_F(PlayerShipTest, NotANumberHealthCountsAsNone)
{
	CountShipDestroyed(false);
	APlayerSpaceShip* Ship = SpawnPlayerShip();
	// Comparisons with NaN are false, so a plain test for health at or below zero would take this
	// ship for a living one. The tick has to count it as having none.
	Ship->CurrentHealth = std::numeric_limits<float>::quiet_NaN();
	Tick(1);
	EXPECT_EQ(ShipDestroyedCount, 1);
}

TEST_F(PlayerShipTest, HealthAboveTheMaximumIsLoweredAtTheNextTick)
{
	APlayerSpaceShip* Ship = SpawnPlayerShip();
	Ship->CurrentHealth = 150.0f;
	// Writing the field directly skips any limit, so 150 stands until the tick brings it down to
	// MaxHealth.
	Tick(1);
	EXPECT_FLOAT_EQ(Ship->CurrentHealth, 100.0f);
}

TEST_F(PlayerShipTest, HealthBuffIsAddedOnceAtBeginPlay)
{
	float HealthSeenByContent = 0.0f;
	float MaxHealthSeenByContent = 0.0f;
	SetClassDefault<FFloatProperty>(ShipClass, TEXT("HealthBuff"), 50.0f);
	OverrideEvent(ShipClass, TEXT("ReceiveBeginPlay"), [&](UObject* Self) {
		HealthSeenByContent = GetProperty<FFloatProperty>(Self, TEXT("CurrentHealth"));
		MaxHealthSeenByContent = GetProperty<FFloatProperty>(Self, TEXT("MaxHealth"));
	});
	APlayerSpaceShip* Ship = SpawnPlayerShip();

	// The content's begin-play event sees 100 for both values, so the buff is added after that
	// event has run. Content that reads its health there gets the figure without the buff.
	EXPECT_FLOAT_EQ(HealthSeenByContent, 100.0f);
	EXPECT_FLOAT_EQ(MaxHealthSeenByContent, 100.0f);
	EXPECT_FLOAT_EQ(GetProperty<FFloatProperty>(Ship, TEXT("MaxHealth")), 150.0f);
	EXPECT_FLOAT_EQ(Ship->CurrentHealth, 150.0f);

	// Too late to count once play has begun.
	Ship->HealthBuff = 1000.0f;
	// Well above the maximum on purpose. The tick lowers it to 150; if the new buff had been
	// added, the maximum would be 1150 and the 1000 would stand.
	Ship->CurrentHealth = 1000.0f;
	Tick(1);
	EXPECT_FLOAT_EQ(Ship->CurrentHealth, 150.0f);
}

TEST_F(PlayerShipTest, NegativeHealthBuffThatLeavesNoHealthDestroysAtTheFirstTick)
{
	CountShipDestroyed(false);
	SetClassDefault<FFloatProperty>(ShipClass, TEXT("HealthBuff"), -100.0f);
	SpawnPlayerShip();
	// 100 - 100 leaves no health, yet begin play raises nothing; the first tick is what notices
	// it.
	EXPECT_EQ(ShipDestroyedCount, 0);
	Tick(1);
	EXPECT_EQ(ShipDestroyedCount, 1);
}

TEST_F(PlayerShipTest, GetHealthTruncatesTowardZero)
{
	APlayerSpaceShip* Ship = SpawnPlayerShip();
	const struct
	{
		float Health;
		int32 Expected;
	} Cases[] = {{100.0f, 100}, {99.9f, 99}, {0.9f, 0}, {0.5f, 0}, {-0.5f, 0}, {-3.7f, -3},
		{std::numeric_limits<float>::quiet_NaN(), 0}, {1e20f, std::numeric_limits<int32>::max()},
		{-1e20f, std::numeric_limits<int32>::min()}};
	// No frame runs in this loop, because a tick would change the values by lowering health above
	// the maximum. Values beyond int32 stop at its limits, and NaN reads as 0.
	for (const auto& Case : Cases)
	{
		Ship->CurrentHealth = Case.Health;
		EXPECT_EQ(Ship->GetHealth(), Case.Expected) << Case.Health;
	}
}

TEST_F(PlayerShipTest, GetCurrentInputHandsContentACopyOfTheRecord)
{
	APlayerSpaceShip* Ship = SpawnPlayerShip();
	Input.AddKeyDown(0.0, OrbitTestKeys::Up);
	Input.AddKeyDown(0.0, OrbitTestKeys::Fire2);
	Tick(1);

	UFunction* Function = Ship->FindFunctionChecked(FName(TEXT("GetCurrentInput")));
	ASSERT_NE(Function->GetReturnProperty(), nullptr);
	// ProcessEvent takes the parameters and the return value in one block of ParmsSize bytes, and
	// the function writes its result at the return property's offset. Returned points into this
	// block, so it is good only as long as Parms is.
	std::vector<uint8> Parms(Function->ParmsSize, 0);
	Ship->ProcessEvent(Function, Parms.data());
	const FShipInput* Returned = Function->GetReturnProperty()->ContainerPtrToValuePtr<FShipInput>(Parms.data());
	EXPECT_EQ(Returned->MovementInput, FVector2D(0.0f, 1.0f));
	EXPECT_TRUE(Returned->bFire2);
	EXPECT_FALSE(Returned->bFire1);
	// The vector holds plain bytes and knows nothing of the struct inside, so the returned value
	// has to be destroyed by hand, after the last read.
	Function->GetReturnProperty()->DestroyValue_InContainer(Parms.data());
}

TEST_F(PlayerShipTest, ConstructorBuildsTheTopDownCameraRig)
{
	APlayerSpaceShip* Ship = SpawnPlayerShip();
	EXPECT_TRUE(Ship->PrimaryActorTick.bCanEverTick);
	USceneComponent* Root = Ship->GetRootComponent();
	ASSERT_NE(Root, nullptr);
	EXPECT_EQ(std::string(*Root->GetName()), "SpaceshipBase");

	UArrowComponent* Direction = Ship->FindComponentByClass<UArrowComponent>();
	UPaperSpriteComponent* Sprite = Ship->FindComponentByClass<UPaperSpriteComponent>();
	USpringArmComponent* Arm = Ship->FindComponentByClass<USpringArmComponent>();
	UCameraComponent* Camera = Ship->FindComponentByClass<UCameraComponent>();
	ASSERT_NE(Direction, nullptr);
	ASSERT_NE(Sprite, nullptr);
	ASSERT_NE(Arm, nullptr);
	ASSERT_NE(Camera, nullptr);

	EXPECT_EQ(Direction->GetAttachParent(), Root);
	// The sprite hangs from the arrow and not from the root, so turning the arrow turns the sprite
	// while the camera arm, a child of the root, is not turned with it.
	EXPECT_EQ(Sprite->GetAttachParent(), Direction);
	EXPECT_EQ(std::string(*Arm->GetName()), "SpringArm");
	EXPECT_EQ(Arm->GetAttachParent(), Root);
	EXPECT_FLOAT_EQ(Arm->TargetArmLength, 200.0f);
	EXPECT_FLOAT_EQ(Arm->CameraLagSpeed, 2.0f);
	EXPECT_FALSE(Arm->bDoCollisionTest);
	EXPECT_FALSE(Arm->bUsePawnControlRotation);
	EXPECT_TRUE(Arm->bEnableCameraLag);
	EXPECT_FALSE(Arm->bEnableCameraRotationLag);
	// A pitch of -90 looks straight down. The arm and the camera are both checked in world space,
	// so a turn added anywhere along the chain would show.
	EXPECT_NEAR(Arm->GetComponentRotation().Pitch, -90.0f, 1e-3f);

	EXPECT_EQ(Camera->GetAttachParent(), Arm);
	EXPECT_TRUE(Camera->GetAttachSocketName() == TEXT("SpringEndpoint"));
	EXPECT_FALSE(Camera->bUsePawnControlRotation);
	EXPECT_EQ(Camera->ProjectionMode, ECameraProjectionMode::Orthographic);
	EXPECT_FLOAT_EQ(Camera->OrthoWidth, 1024.0f);
	EXPECT_FLOAT_EQ(Camera->AspectRatio, 0.75f);
	EXPECT_NEAR(Camera->GetComponentRotation().Pitch, -90.0f, 1e-3f);
	// Left as the pawn base has it.
	EXPECT_EQ(Ship->AutoPossessAI, APawn::StaticClass()->GetDefaultObject<APawn>()->AutoPossessAI);
}
