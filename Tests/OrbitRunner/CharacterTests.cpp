// The sprite character base and the character ship in a test world: filtered damage, the
// invincibility window, the death event, the fire events and the ship's crossed movement axes.
#include "OrbitTestWorld.h"

#include "BaseCharacter.h"
#include "Components/CapsuleComponent.h"
#include "Components/InputComponent.h"
#include "DamageInterface.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "NewPlayerSpaceship.h"
#include "PaperFlipbookComponent.h"

#include <ostream>
#include <string>

namespace
{
	// Runs a spawned ANewPlayerSpaceship through hits, key presses and axis values, then compares
	// its health, invincibility flag, event counts and position with exact numbers. Damage tests
	// call HandleDamage directly and use Tick to let the window's timer run out. Key tests first
	// need SpawnPlayer, so that a player controller holds the ship and its keys are bound.
	// MakeCountingClass ties content events to the counters here, and GoogleTest builds a new
	// fixture for each test, so counts start at zero.
	class SpriteCharacterTest : public FOrbitTestWorld
	{
	protected:
		void SetUp() override
		{
			FOrbitTestWorld::SetUp();
			// Exact in binary, so the window's end falls on a frame.
			FrameTime = 0.125f;
			StartPlay();
		}

		// A character ship whose content counts its events.
		UClass* MakeCountingClass()
		{
			// The overrides capture the fixture, so ships of this class add to its counters; two
			// such ships in one test would share them.
			UClass* Class = MakeContentClass(ANewPlayerSpaceship::StaticClass(), TEXT("CountingShip"));
			OverrideEvent(Class, TEXT("PlayerDeath"), [this](UObject*) { ++Deaths; });
			OverrideEvent(Class, TEXT("Fire1"), [this](UObject*) { ++Fire1s; });
			OverrideEvent(Class, TEXT("Fire2"), [this](UObject*) { ++Fire2s; });
			return Class;
		}

		// Hovers where it is put: no gravity, so only input moves it.
		ANewPlayerSpaceship* SpawnShip(UClass* Class = ANewPlayerSpaceship::StaticClass())
		{
			ANewPlayerSpaceship* Ship = Spawn<ANewPlayerSpaceship>(Class, FVector(0.0f, 0.0f, 500.0f));
			Ship->GetCharacterMovement()->GravityScale = 0.0f;
			return Ship;
		}

		// Reads the flag through reflection, so the string must match the property's name. Static,
		// so that a lambda without the fixture can call it too.
		static bool IsInvincible(ABaseCharacter* Character) { return GetProperty<FBoolProperty>(Character, TEXT("IsInvincible")); }

		int32 Deaths = 0;
		int32 Fire1s = 0;
		int32 Fire2s = 0;
	};
}

TEST_F(SpriteCharacterTest, IsAPaperCharacterThatImplementsTheDamageContractNatively)
{
	ANewPlayerSpaceship* Ship = SpawnShip();
	ASSERT_NE(Ship, nullptr);
	EXPECT_TRUE(Ship->IsA<APaperCharacter>());
	// The static_cast compiles only if the interface is a native base, and equality shows that
	// Cast finds that same subobject.
	EXPECT_EQ(Cast<IDamageInterface>(Ship), static_cast<IDamageInterface*>(Ship));
	EXPECT_NE(Ship->GetCapsuleComponent(), nullptr);
	EXPECT_NE(Ship->GetSprite(), nullptr);
	EXPECT_NE(Ship->GetCharacterMovement(), nullptr);
	EXPECT_EQ(Ship->CurrentHealth, 100.0f);
	// Capsule, sprite and movement component make three.
	EXPECT_FALSE(IsInvincible(Ship));
	// The character creates no components of its own beyond the engine character's.
	EXPECT_EQ(Ship->GetComponents().Num(), 3);
}

namespace
{
	struct FSourceCase
	{
		const char* Name;
		const TCHAR* Source;
		bool bAccepted;
	};

	// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
	// FSourceCase; without it a failing case is printed as raw bytes.
	void PrintTo(const FSourceCase& Case, std::ostream* Out) { *Out << Case.Name; }

	class SpriteCharacterSourceTest : public SpriteCharacterTest, public ::testing::WithParamInterface<FSourceCase>
	{
	};
}

TEST_P(SpriteCharacterSourceTest, OnlyEnemySidesHurtInAnyLetterCase)
{
	const FSourceCase& Case = GetParam();
	ANewPlayerSpaceship* Ship = SpawnShip(MakeCountingClass());
	// An accepted 30 takes 100 to 70 and opens the window. A refused source must do neither, so
	// bAccepted decides both checks.
	Ship->HandleDamage(30, FName(Case.Source));
	EXPECT_EQ(Ship->CurrentHealth, Case.bAccepted ? 70.0f : 100.0f);
	EXPECT_EQ(IsInvincible(Ship), Case.bAccepted);
	EXPECT_EQ(Deaths, 0);
}

// FName compares without regard to case, which lets the lower and upper case rows through. It also
// splits a trailing _1 off as a number, so Hazard_1 is a different name from Hazard.
INSTANTIATE_TEST_SUITE_P(SpriteCharacter, SpriteCharacterSourceTest,
	::testing::Values(FSourceCase{"EnemyBullet", TEXT("Bullet:Enemy"), true}, FSourceCase{"Enemy", TEXT("Enemy:General"), true},
		FSourceCase{"Hazard", TEXT("Hazard"), true}, FSourceCase{"LowerCaseHazard", TEXT("hazard"), true},
		FSourceCase{"UpperCaseEnemyBullet", TEXT("BULLET:ENEMY"), true}, FSourceCase{"PlayerBullet", TEXT("Bullet:Player"), false},
		FSourceCase{"NumberedHazard", TEXT("Hazard_1"), false}, FSourceCase{"Empty", TEXT(""), false},
		FSourceCase{"Other", TEXT("Pawn"), false}),
	[](const ::testing::TestParamInfo<FSourceCase>& Info) { return std::string(Info.param.Name); });

TEST_F(SpriteCharacterTest, InvincibleCharacterIgnoresEveryHitAndKeepsItsTimer)
{
	ANewPlayerSpaceship* Ship = SpawnShip(MakeCountingClass());
	// Two frames of 0.125. The window opens at time 0 and must be closed after the second Tick;
	// had a refused hit restarted it at 0.125, it would last until 0.375.
	Ship->CurrentInvincibilityLength = 0.25f;
	Ship->HandleDamage(10, FName(TEXT("Hazard")));
	ASSERT_TRUE(IsInvincible(Ship));

	Tick(1);
	// Half way through the window: nothing counts, however large.
	Ship->HandleDamage(1000, FName(TEXT("Bullet:Enemy")));
	// A negative hit would heal if it counted, so the window has to refuse it as well.
	Ship->HandleDamage(-50, FName(TEXT("Hazard")));
	EXPECT_EQ(Ship->CurrentHealth, 90.0f);
	EXPECT_EQ(Deaths, 0);
	EXPECT_TRUE(IsInvincible(Ship));

	// The window ends a length after the first hit, not after the ignored ones.
	Tick(1);
	EXPECT_FALSE(IsInvincible(Ship));
	Ship->HandleDamage(10, FName(TEXT("Hazard")));
	EXPECT_EQ(Ship->CurrentHealth, 80.0f);
	EXPECT_TRUE(IsInvincible(Ship));
}

TEST_F(SpriteCharacterTest, WindowLengthIsReadAtEachAcceptedHit)
{
	ANewPlayerSpaceship* Ship = SpawnShip();
	EXPECT_EQ(Ship->CurrentInvincibilityLength, 0.1f);
	Ship->HandleDamage(5, FName(TEXT("Hazard")));
	// One frame of 0.125 outlasts the default 0.1, so a single Tick is enough to clear the flag.
	Tick(1);
	EXPECT_FALSE(IsInvincible(Ship));

	// The content lengthens it: the next hit holds for three frames, not one.
	Ship->CurrentInvincibilityLength = 0.375f;
	Ship->HandleDamage(5, FName(TEXT("Hazard")));
	Tick(2);
	EXPECT_TRUE(IsInvincible(Ship));
	Tick(1);
	EXPECT_FALSE(IsInvincible(Ship));
}

// A hit sets the flag whatever the length, but with zero or less nothing clears it again. After 20
// frames, 2.5 seconds, the second hit is still refused and health stays at 95, not 90.
TEST_F(SpriteCharacterTest, NoWindowLengthLeavesTheCharacterInvincibleForGood)
{
	for (const float Length : {0.0f, -1.0f})
	{
		SCOPED_TRACE(Length);
		ANewPlayerSpaceship* Ship = SpawnShip();
		Ship->CurrentInvincibilityLength = Length;
		Ship->HandleDamage(5, FName(TEXT("Enemy:General")));
		EXPECT_EQ(Ship->CurrentHealth, 95.0f);
		Tick(20);
		EXPECT_TRUE(IsInvincible(Ship));
		Ship->HandleDamage(5, FName(TEXT("Enemy:General")));
		EXPECT_EQ(Ship->CurrentHealth, 95.0f);
	}
}

TEST_F(SpriteCharacterTest, TwentyHitsOfFiveBringExactlyZeroAndTheLastRaisesDeath)
{
	ANewPlayerSpaceship* Ship = SpawnShip(MakeCountingClass());
	// Each Tick closes the 0.1 window before the next hit, otherwise that hit would be refused.
	// Hit 19 leaves 5 and no death; hit 20 leaves 0. These values are exact in float, so plain
	// equality holds.
	for (int32 Hit = 1; Hit <= 20; ++Hit)
	{
		ASSERT_FALSE(IsInvincible(Ship)) << Hit;
		Ship->HandleDamage(5, FName(TEXT("Bullet:Enemy")));
		EXPECT_EQ(Deaths, Hit == 20 ? 1 : 0) << Hit;
		Tick(1);
	}
	EXPECT_EQ(Ship->CurrentHealth, 0.0f);
	EXPECT_EQ(Ship->GetHealth(), 0);
	// Death is only an event: the character stands, and every further accepted hit raises it again.
	EXPECT_FALSE(Ship->IsActorBeingDestroyed());
	// Death depends on the health after the hit, not on the amount: 0 - 0 is still 0, so even an
	// empty hit raises it. The loop's last Tick has already closed the window, so this hit is
	// accepted.
	Ship->HandleDamage(0, FName(TEXT("Hazard")));
	EXPECT_EQ(Ship->CurrentHealth, 0.0f);
	EXPECT_EQ(Deaths, 2);
	EXPECT_TRUE(IsInvincible(Ship));
}

TEST_F(SpriteCharacterTest, DeathSeesTheWindowAlreadyRunning)
{
	UClass* Class = MakeContentClass(ANewPlayerSpaceship::StaticClass(), TEXT("DeathProbe"));
	bool bInvincibleAtDeath = false;
	// Reads the flag from inside the event, which fixes the order in HandleDamage: the window
	// opens first, then PlayerDeath is raised. The local can be captured by reference because the
	// event runs within the HandleDamage call below.
	OverrideEvent(Class, TEXT("PlayerDeath"),
		[&bInvincibleAtDeath](UObject* Self) { bInvincibleAtDeath = IsInvincible(CastChecked<ABaseCharacter>(Self)); });
	ANewPlayerSpaceship* Ship = SpawnShip(Class);
	Ship->HandleDamage(150, FName(TEXT("Hazard")));
	// 100 - 150 is kept as -50; health has no floor at zero.
	EXPECT_EQ(Ship->CurrentHealth, -50.0f);
	EXPECT_TRUE(bInvincibleAtDeath);
	EXPECT_EQ(Ship->GetHealth(), -50);
}

TEST_F(SpriteCharacterTest, NativeDeathDoesNothing)
{
	ANewPlayerSpaceship* Ship = SpawnShip();
	Ship->HandleDamage(100, FName(TEXT("Hazard")));
	Tick(2);
	EXPECT_EQ(Ship->CurrentHealth, 0.0f);
	EXPECT_FALSE(Ship->IsActorBeingDestroyed());
	// The window closes as usual at zero health.
	EXPECT_FALSE(IsInvincible(Ship));
}

TEST_F(SpriteCharacterTest, NegativeHitHealsWithoutCapAndStillStartsTheWindow)
{
	ANewPlayerSpaceship* Ship = SpawnShip();
	Ship->HandleDamage(-40, FName(TEXT("Hazard")));
	// 100 - (-40) gives 140, above MaxHealth, which itself stays 100.
	EXPECT_EQ(Ship->CurrentHealth, 140.0f);
	EXPECT_EQ(Ship->GetHealth(), 140);
	EXPECT_TRUE(IsInvincible(Ship));
	EXPECT_EQ(GetProperty<FFloatProperty>(Ship, TEXT("MaxHealth")), 100.0f);
}

TEST_F(SpriteCharacterTest, HealthAnswerIsTruncatedAndHeldToTheRange)
{
	ANewPlayerSpaceship* Ship = SpawnShip();
	const struct
	{
		float Health;
		// Truncation goes towards zero, so -7.75 gives -7 where rounding down would give -8.
		// Values beyond int32 must be held to its ends, since converting them directly is
		// undefined in C++. The lowest value is written as a difference because 2147483648 does
		// not fit an int32.
		int32 Expected;
	} Cases[] = {{99.9f, 99}, {-0.5f, 0}, {-7.75f, -7}, {3.0e9f, 2147483647}, {-3.0e9f, (-2147483647 - 1)}};
	for (const auto& Case : Cases)
	{
		Ship->CurrentHealth = Case.Health;
		EXPECT_EQ(Ship->GetHealth(), Case.Expected) << Case.Health;
	}
}

TEST_F(SpriteCharacterTest, CharacterGoneBeforeTheWindowEndsIsNotCalled)
{
	ANewPlayerSpaceship* Ship = SpawnShip();
	Ship->HandleDamage(5, FName(TEXT("Hazard")));
	Ship->Destroy();
	// Three frames, 0.375 seconds, go well past the 0.1 window. No active timer may remain for the
	// destroyed ship.
	Tick(3);
	EXPECT_EQ(World->GetTimerManager().GetNumActiveTimers(), 0);
}

TEST_F(SpriteCharacterTest, FireActionsRaiseTheirEventsOncePerPress)
{
	ANewPlayerSpaceship* Ship = SpawnShip(MakeCountingClass());
	SpawnPlayer(Ship);
	Input.AddKeyDown(0.0, OrbitTestKeys::Fire1);
	// The key stays down for four frames, yet only the press counts.
	Tick(4);
	EXPECT_EQ(Fire1s, 1);
	EXPECT_EQ(Fire2s, 0);

	Input.AddKeyUp(Now(), OrbitTestKeys::Fire1);
	Input.AddKeyDown(Now(), OrbitTestKeys::Fire2);
	Tick(1);
	EXPECT_EQ(Fire1s, 1);
	EXPECT_EQ(Fire2s, 1);

	// Fire1 was released above, so this is a new press and brings its count to 2.
	Input.AddKeyUp(Now(), OrbitTestKeys::Fire2);
	Input.AddKeyDown(Now(), OrbitTestKeys::Fire1);
	Tick(1);
	EXPECT_EQ(Fire1s, 2);
	EXPECT_EQ(Fire2s, 1);
}

TEST_F(SpriteCharacterTest, FireEventsWithoutContentDoNothing)
{
	ANewPlayerSpaceship* Ship = SpawnShip();
	Ship->Fire1();
	Ship->Fire2();
	Ship->PlayerDeath();
	EXPECT_EQ(Ship->CurrentHealth, 100.0f);
	EXPECT_FALSE(Ship->IsActorBeingDestroyed());
}

TEST_F(SpriteCharacterTest, ShipBindsFireThenItsTwoAxes)
{
	ANewPlayerSpaceship* Ship = SpawnShip();
	SpawnPlayer(Ship);
	UInputComponent* Bindings = Ship->InputComponent;
	ASSERT_NE(Bindings, nullptr);
	// The counts are asserted before the lookups by index, so a missing binding ends the test
	// instead of reading out of range.
	ASSERT_EQ(Bindings->GetNumActionBindings(), 2);
	EXPECT_TRUE(Bindings->GetActionBinding(0).ActionName == TEXT("Fire1"));
	EXPECT_EQ(Bindings->GetActionBinding(0).KeyEvent, IE_Pressed);
	EXPECT_TRUE(Bindings->GetActionBinding(1).ActionName == TEXT("Fire2"));
	EXPECT_EQ(Bindings->GetActionBinding(1).KeyEvent, IE_Pressed);
	ASSERT_EQ(Bindings->GetNumAxisBindings(), 2);
	EXPECT_TRUE(Bindings->GetAxisBinding(0).AxisName == TEXT("MoveX"));
	EXPECT_TRUE(Bindings->GetAxisBinding(1).AxisName == TEXT("MoveY"));
}

namespace
{
	struct FAxisCase
	{
		const char* Name;
		float MoveX;
		float MoveY;
		// World space: MoveX lands on Y and MoveY on X.
		FVector ExpectedInput;
	};

	void PrintTo(const FAxisCase& Case, std::ostream* Out) { *Out << Case.Name; }

	class ShipAxisTest : public SpriteCharacterTest, public ::testing::WithParamInterface<FAxisCase>
	{
	};
}

TEST_P(ShipAxisTest, AxesCrossOverToTheWorldAxes)
{
	const FAxisCase& Case = GetParam();
	ANewPlayerSpaceship* Ship = SpawnShip();
	Ship->OnMoveX(Case.MoveX);
	Ship->OnMoveY(Case.MoveY);
	// Must be read before Tick, because the movement component consumes the pending input.
	EXPECT_EQ(Ship->GetPendingMovementInputVector(), Case.ExpectedInput);

	// The character movement turns it into motion at its walking speed.
	const FVector Start = Ship->GetActorLocation();
	Tick(1);
	const float Speed = Ship->GetCharacterMovement()->MaxWalkSpeed;
	// Input longer than 1 is cut to unit length and shorter input is kept. HalfBoth has a squared
	// length of 0.5, so at speed 600 it moves 0.5 * 600 * 0.125 = 37.5 on each axis in one frame.
	// Full speed is expected from the first frame, with no build-up.
	const FVector Expected = Case.ExpectedInput.SizeSquared() > 1.0f ? Case.ExpectedInput.GetSafeNormal() : Case.ExpectedInput;
	EXPECT_TRUE((Ship->GetActorLocation() - Start).Equals(Expected * Speed * FrameTime, 0.01f))
		<< *(Ship->GetActorLocation() - Start).ToString();
}

INSTANTIATE_TEST_SUITE_P(SpriteCharacter, ShipAxisTest,
	::testing::Values(FAxisCase{"MoveXRight", 1.0f, 0.0f, FVector(0.0f, 1.0f, 0.0f)},
		FAxisCase{"MoveYBack", 0.0f, -1.0f, FVector(-1.0f, 0.0f, 0.0f)},
		FAxisCase{"HalfBoth", 0.5f, 0.5f, FVector(0.5f, 0.5f, 0.0f)},
		FAxisCase{"Resting", 0.0f, 0.0f, FVector(0.0f, 0.0f, 0.0f)}),
	[](const ::testing::TestParamInfo<FAxisCase>& Info) { return std::string(Info.param.Name); });

TEST_F(SpriteCharacterTest, ShipFliesOnItsKeysThroughTheCharacterMovement)
{
	ANewPlayerSpaceship* Ship = SpawnShip();
	SpawnPlayer(Ship);
	Input.AddKeyDown(0.0, OrbitTestKeys::Right);
	Tick(2);
	// Two frames at 600 give 2 * 600 * 0.125 = 150 along Y. Z holds at 500 because SpawnShip
	// turned gravity off.
	EXPECT_TRUE(Ship->GetActorLocation().Equals(FVector(0.0f, 2.0f * 600.0f * FrameTime, 500.0f), 0.01f))
		<< *Ship->GetActorLocation().ToString();
	EXPECT_EQ(Ship->GetLastMovementInputVector(), FVector(0.0f, 1.0f, 0.0f));
}
