// The bullet in a test world: flight along its facing, the sweep with its own profile, the stop
// at a hit, damage tagged with the profile, the lifetime and the explode steps.
#include "OrbitTestWorld.h"
#include "OrbitTestActors.h"

#include "BaseBullet.h"
#include "Components/BoxComponent.h"

#include <vector>

namespace
{
	class BulletTest : public FOrbitTestWorld
	{
	protected:
		void SetUp() override
		{
			FOrbitTestWorld::SetUp();
			// Exact in binary, so 8 frames are exactly one second of world time.
			FrameTime = 0.125f;
			StartPlay();
		}

		ADamageRecorder* SpawnTarget(const FVector& Location)
		{
			ADamageRecorder* Target = Spawn<ADamageRecorder>(ADamageRecorder::StaticClass(), Location);
			Target->Box->SetCollisionProfileName(OrbitTestProfiles::Target);
			return Target;
		}

		// A bullet class whose OnExplode records where the bullet was, and destroys it only
		// when asked to: content that keeps its bullets alive is allowed.
		UClass* MakeRecordingBulletClass(bool bDestroyOnExplode)
		{
			UClass* Class = MakeBulletClass();
			OverrideEvent(Class, TEXT("OnExplode"), [this, bDestroyOnExplode](UObject* Self) {
				AActor* Bullet = CastChecked<AActor>(Self);
				ExplodeLocations.push_back(Bullet->GetActorLocation());
				ExplodeTimes.push_back(Now());
				EXPECT_FALSE(Bullet->GetActorEnableCollision());
				if (bDestroyOnExplode)
				{
					Bullet->Destroy();
				}
			});
			return Class;
		}

		std::vector<FVector> ExplodeLocations;
		std::vector<double> ExplodeTimes;
	};

	struct FFlightCase
	{
		const char* Name;
		float Yaw;
		float Speed;
		FVector Expected;   // after 4 frames (half a second) from the origin
	};

	class BulletFlightTest : public BulletTest, public ::testing::WithParamInterface<FFlightCase>
	{
	};
}

TEST_P(BulletFlightTest, FliesAlongItsFacingAtItsSpeed)
{
	const FFlightCase& Case = GetParam();
	ABaseBullet* Bullet = Spawn<ABaseBullet>(MakeBulletClass(Case.Speed), FVector(0.0f, 0.0f, 30.0f), FRotator(0.0f, Case.Yaw, 0.0f));
	ASSERT_NE(Bullet, nullptr);

	Tick(4);
	const FVector Location = Bullet->GetActorLocation();
	EXPECT_NEAR(Location.X, Case.Expected.X, 1e-3f);
	EXPECT_NEAR(Location.Y, Case.Expected.Y, 1e-3f);
	EXPECT_FLOAT_EQ(Location.Z, 30.0f);
}

INSTANTIATE_TEST_SUITE_P(Bullet, BulletFlightTest,
	::testing::Values(
		FFlightCase{"DefaultSpeedAlongX", 0.0f, 200.0f, FVector(100.0f, 0.0f, 30.0f)},
		FFlightCase{"TurnedToY", 90.0f, 200.0f, FVector(0.0f, 100.0f, 30.0f)},
		FFlightCase{"TurnedBack", 180.0f, 200.0f, FVector(-100.0f, 0.0f, 30.0f)},
		FFlightCase{"NegativeSpeedFliesBackwards", 0.0f, -100.0f, FVector(-50.0f, 0.0f, 30.0f)},
		FFlightCase{"StandingStill", 45.0f, 0.0f, FVector(0.0f, 0.0f, 30.0f)}),
	[](const ::testing::TestParamInfo<FFlightCase>& Info) { return std::string(Info.param.Name); });

TEST_F(BulletTest, StopsAtTheHitDamagesAndExplodes)
{
	ADamageRecorder* Target = SpawnTarget(FVector(100.0f, 0.0f, 0.0f));
	ABaseBullet* Bullet = Spawn<ABaseBullet>(MakeRecordingBulletClass(true));
	ASSERT_NE(Bullet, nullptr);
	TWeakObjectPtr<ABaseBullet> WeakBullet(Bullet);

	// 25 units a frame: the capsule (radius 20) reaches the box (front face at 80) at X 60,
	// during the third frame.
	Tick(2);
	EXPECT_TRUE(Target->Hits.IsEmpty());
	EXPECT_TRUE(WeakBullet.IsValid());
	Tick(1);

	ASSERT_EQ(Target->Hits.Num(), 1);
	EXPECT_EQ(Target->Hits[0].Damage, 5);
	EXPECT_TRUE(Target->Hits[0].Source == TEXT("Bullet:Player"));
	ASSERT_EQ(ExplodeLocations.size(), 1u);
	EXPECT_NEAR(ExplodeLocations[0].X, 60.0f, 0.05f);
	EXPECT_NEAR(ExplodeLocations[0].Y, 0.0f, 1e-3f);
	EXPECT_FALSE(WeakBullet.IsValid());
}

TEST_F(BulletTest, NativeExplodeDestroysTheBullet)
{
	ADamageRecorder* Target = SpawnTarget(FVector(100.0f, 0.0f, 0.0f));
	TWeakObjectPtr<ABaseBullet> Bullet(Spawn<ABaseBullet>(MakeBulletClass()));
	Tick(3);
	EXPECT_EQ(Target->Hits.Num(), 1);
	EXPECT_FALSE(Bullet.IsValid());
	Tick(8);
	EXPECT_EQ(Target->Hits.Num(), 1);
}

TEST_F(BulletTest, HitOnAnActorThatCannotTakeDamageStillStopsAndExplodes)
{
	ABlockerActor* Blocker = Spawn<ABlockerActor>(ABlockerActor::StaticClass(), FVector(100.0f, 0.0f, 0.0f));
	Blocker->Box->SetCollisionProfileName(OrbitTestProfiles::Target);
	TWeakObjectPtr<ABaseBullet> Bullet(Spawn<ABaseBullet>(MakeRecordingBulletClass(true)));

	Tick(3);
	ASSERT_EQ(ExplodeLocations.size(), 1u);
	EXPECT_NEAR(ExplodeLocations[0].X, 60.0f, 0.05f);
	EXPECT_FALSE(Bullet.IsValid());
}

TEST_F(BulletTest, DamageCarriesTheProfileCurrentAtTheHit)
{
	for (const TCHAR* Profile : {TEXT("Bullet:Player"), TEXT("Bullet:Enemy")})
	{
		SCOPED_TRACE(Profile);
		ADamageRecorder* Target = SpawnTarget(FVector(100.0f, 0.0f, 0.0f));
		ABaseBullet* Bullet = Spawn<ABaseBullet>(MakeBulletClass());
		// Written after the spawn, as an enemy ship does: the next step sweeps and tags with it.
		Bullet->MovementCollisionProfile = FName(Profile);
		Tick(3);
		ASSERT_EQ(Target->Hits.Num(), 1);
		EXPECT_TRUE(Target->Hits[0].Source == Profile);
		Target->Destroy();
		Tick(1);
	}
}

TEST_F(BulletTest, ProfileDecidesWhatTheBulletCanHit)
{
	// A target that only blocks the enemy's bullets lets the player's through.
	ADamageRecorder* Target = Spawn<ADamageRecorder>(ADamageRecorder::StaticClass(), FVector(100.0f, 0.0f, 0.0f));
	Target->Box->SetCollisionProfileName(OrbitTestProfiles::PlayerShip);
	TWeakObjectPtr<ABaseBullet> PlayerBullet(Spawn<ABaseBullet>(MakeBulletClass()));
	Tick(8);
	EXPECT_TRUE(Target->Hits.IsEmpty());
	ASSERT_TRUE(PlayerBullet.IsValid());
	EXPECT_NEAR(PlayerBullet->GetActorLocation().X, 200.0f, 1e-3f);
}

TEST_F(BulletTest, SweepIgnoresNobodyNotEvenWhatItStartsIn)
{
	ADamageRecorder* Firer = SpawnTarget(FVector(0.0f, 0.0f, 0.0f));
	TWeakObjectPtr<ABaseBullet> Bullet(Spawn<ABaseBullet>(MakeBulletClass()));
	Tick(1);
	ASSERT_EQ(Firer->Hits.Num(), 1);
	EXPECT_FALSE(Bullet.IsValid());
}

TEST_F(BulletTest, ExplodesAtTheEndOfItsLifeTime)
{
	TWeakObjectPtr<ABaseBullet> Bullet(Spawn<ABaseBullet>(MakeRecordingBulletClass(true)));
	// A change after begin-play does not touch the armed timer.
	Bullet->LifeTime = 100.0f;

	Tick(39);
	EXPECT_TRUE(Bullet.IsValid());
	EXPECT_TRUE(ExplodeTimes.empty());
	Tick(1);
	ASSERT_EQ(ExplodeTimes.size(), 1u);
	EXPECT_DOUBLE_EQ(ExplodeTimes[0], 5.0);
	EXPECT_FALSE(Bullet.IsValid());
}

TEST_F(BulletTest, LifeTimeSetByContentBeginPlayIsTheOneUsed)
{
	UClass* Class = MakeRecordingBulletClass(true);
	OverrideEvent(Class, TEXT("ReceiveBeginPlay"), [](UObject* Self) { CastChecked<ABaseBullet>(Self)->LifeTime = 1.0f; });
	TWeakObjectPtr<ABaseBullet> Bullet(Spawn<ABaseBullet>(Class));

	Tick(8);
	ASSERT_EQ(ExplodeTimes.size(), 1u);
	EXPECT_DOUBLE_EQ(ExplodeTimes[0], 1.0);
	EXPECT_FALSE(Bullet.IsValid());
}

TEST_F(BulletTest, NoLifeTimeMeansNoTimer)
{
	for (float LifeTime : {0.0f, -1.0f})
	{
		SCOPED_TRACE(LifeTime);
		TWeakObjectPtr<ABaseBullet> Bullet(Spawn<ABaseBullet>(MakeBulletClass(0.0f, LifeTime)));
		Tick(80);
		EXPECT_TRUE(Bullet.IsValid());
		Bullet->Destroy();
		Tick(1);
	}
}

TEST_F(BulletTest, BulletKeptAliveByContentFliesOnAndHitsAgain)
{
	ADamageRecorder* First = SpawnTarget(FVector(100.0f, 0.0f, 0.0f));
	TWeakObjectPtr<ABaseBullet> Bullet(Spawn<ABaseBullet>(MakeRecordingBulletClass(false)));

	Tick(3);
	ASSERT_EQ(First->Hits.Num(), 1);
	ASSERT_TRUE(Bullet.IsValid());
	EXPECT_FALSE(Bullet->GetActorEnableCollision());

	// Out of the way: the bullet flies on from where it stopped and hits the next one. Its
	// capsule reaches the front face (270) at X 250, well inside the eighth step (235 to 260),
	// not on a step's end, where touching and hitting would be a matter of rounding.
	First->Destroy();
	ADamageRecorder* Second = SpawnTarget(FVector(290.0f, 0.0f, 0.0f));
	Tick(7);
	EXPECT_TRUE(Second->Hits.IsEmpty());
	Tick(1);
	ASSERT_EQ(Second->Hits.Num(), 1);
	EXPECT_TRUE(Second->Hits[0].Source == TEXT("Bullet:Player"));
	ASSERT_EQ(ExplodeLocations.size(), 2u);
	EXPECT_NEAR(ExplodeLocations[1].X, 250.0f, 0.05f);

	// The lifetime timer went with the first explosion: nothing more explodes it.
	Second->Destroy();
	Tick(60);
	EXPECT_EQ(ExplodeLocations.size(), 2u);
	EXPECT_TRUE(Bullet.IsValid());
}

TEST_F(BulletTest, ActorWithContentOnlyDamageInterfaceTakesNoDamage)
{
	UClass* ContentDamageable = MakeContentClass(ABlockerActor::StaticClass(), TEXT("ContentDamageable"));
	ASSERT_TRUE(ContentDamageable->AddContentInterface(UDamageInterface::StaticClass()));
	ABlockerActor* Blocker = Spawn<ABlockerActor>(ContentDamageable, FVector(100.0f, 0.0f, 0.0f));
	Blocker->Box->SetCollisionProfileName(OrbitTestProfiles::Target);
	EXPECT_EQ(Cast<IDamageInterface>(Blocker), nullptr);

	TWeakObjectPtr<ABaseBullet> Bullet(Spawn<ABaseBullet>(MakeRecordingBulletClass(true)));
	Tick(3);
	EXPECT_EQ(ExplodeLocations.size(), 1u);
	EXPECT_FALSE(Bullet.IsValid());
}

TEST_F(BulletTest, ConstructedWithASpriteUnderASceneRootAndTicking)
{
	ABaseBullet* Bullet = Spawn<ABaseBullet>();
	ASSERT_NE(Bullet, nullptr);
	USceneComponent* Root = Bullet->GetRootComponent();
	ASSERT_NE(Root, nullptr);
	EXPECT_EQ(std::string(*Root->GetName()), "SpaceshipBase");
	EXPECT_EQ(Root->GetClass(), USceneComponent::StaticClass());
	EXPECT_TRUE(Bullet->PrimaryActorTick.bCanEverTick);

	UPrimitiveComponent* Sprite = Bullet->FindComponentByClass<UPrimitiveComponent>();
	ASSERT_NE(Sprite, nullptr);
	EXPECT_EQ(std::string(*Sprite->GetName()), "SpaceShipSprite");
	EXPECT_EQ(Sprite->GetAttachParent(), Root);
	EXPECT_EQ(Bullet->GetComponents().Num(), 2);
}
