// The game tests' world fixture.
#include "OrbitTestWorld.h"

#include "BaseBullet.h"
#include "BaseEnemySpaceShip.h"
#include "PaperSprite.h"
#include "PlayerSpaceShip.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	constexpr ECollisionChannel PlayerBulletChannel = ECC_GameTraceChannel1;
	constexpr ECollisionChannel EnemyBulletChannel = ECC_GameTraceChannel2;
	constexpr ECollisionChannel EnemyShipChannel = ECC_GameTraceChannel3;
	constexpr ECollisionChannel PlayerShipChannel = ECC_GameTraceChannel4;
	constexpr ECollisionChannel HazardChannel = ECC_GameTraceChannel5;

	// Shared by all base names and never reset while the program runs, so a hazard class may end
	// in _C1 and the bullet class made next in _C2.
	int32 GContentClassCounter = 0;
}

// Collisions depend on both parties, so a pairing has to be written in both profiles. For example,
// Bullet:Player blocks the enemy ship channel and Enemy:General blocks the player bullet channel;
// changing one side alone changes what happens when they meet.
void FOrbitTestWorld::AddTestCollisionSettings(FCollisionProfileRegistry& Profiles)
{
	Profiles.AddChannel(FName(TEXT("PlayerBullet")), PlayerBulletChannel);
	Profiles.AddChannel(FName(TEXT("EnemyBullet")), EnemyBulletChannel);
	Profiles.AddChannel(FName(TEXT("EnemyShip")), EnemyShipChannel);
	Profiles.AddChannel(FName(TEXT("PlayerShip")), PlayerShipChannel);
	Profiles.AddChannel(FName(TEXT("HazardObject")), HazardChannel);

	// A side's bullets stop at the other side's ships and at the scenery, and pass their own.
	Profiles.AddProfile(FCollisionProfile::QueryOnly(TEXT("Bullet:Player"), PlayerBulletChannel,
		{{EnemyShipChannel, ECR_Block}, {ECC_WorldStatic, ECR_Block}, {ECC_Pawn, ECR_Block}}));
	Profiles.AddProfile(FCollisionProfile::QueryOnly(TEXT("Bullet:Enemy"), EnemyBulletChannel,
		{{PlayerShipChannel, ECR_Block}, {ECC_WorldStatic, ECR_Block}, {ECC_Pawn, ECR_Block}}));
	Profiles.AddProfile(FCollisionProfile::QueryOnly(TEXT("Enemy:General"), EnemyShipChannel,
		{{PlayerBulletChannel, ECR_Block}, {PlayerShipChannel, ECR_Overlap}, {HazardChannel, ECR_Overlap}, {ECC_Pawn, ECR_Overlap}}));
	// Hazards overlap ships and pawns but block nothing listed here, so they report contact
	// without stopping movement.
	Profiles.AddProfile(FCollisionProfile::QueryOnly(TEXT("Hazard"), HazardChannel,
		{{PlayerShipChannel, ECR_Overlap}, {EnemyShipChannel, ECR_Overlap}, {ECC_Pawn, ECR_Overlap}}));

	Profiles.AddProfile(FCollisionProfile::QueryOnly(TEXT("Ship:Player"), PlayerShipChannel,
		{{EnemyBulletChannel, ECR_Block}, {EnemyShipChannel, ECR_Overlap}, {HazardChannel, ECR_Overlap}}));
	// Unlike Enemy:General, this profile lists its own channel, so two rammers overlap each other.
	// It lists neither hazards nor pawns.
	Profiles.AddProfile(FCollisionProfile::QueryOnly(TEXT("Enemy:Rammer"), EnemyShipChannel,
		{{PlayerBulletChannel, ECR_Block}, {EnemyShipChannel, ECR_Overlap}, {PlayerShipChannel, ECR_Overlap}}));
	// Test targets are pawns to the game's profiles: bullets of either side stop at them, and
	// enemies and hazards overlap them.
	Profiles.AddProfile(FCollisionProfile::QueryOnly(TEXT("Test:Target"), ECC_Pawn,
		{{PlayerBulletChannel, ECR_Block}, {EnemyBulletChannel, ECR_Block}, {EnemyShipChannel, ECR_Overlap}, {HazardChannel, ECR_Overlap}}));
}

void FOrbitTestWorld::SetUp()
{
	// Random results forced by earlier code must not leak into this test.
	FMath::ClearForcedRandResults();
	World = UWorld::CreateWorld(FName(TEXT("OrbitTestWorld")));
	ASSERT_NE(World, nullptr);
	AddTestCollisionSettings(World->GetCollisionProfiles());

	FInputMappings& Mappings = World->GetInputMappings();
	Mappings.AddAxisMapping(FInputAxisKeyMapping(FName(TEXT("MoveX")), OrbitTestKeys::Right, 1.0f));
	Mappings.AddAxisMapping(FInputAxisKeyMapping(FName(TEXT("MoveX")), OrbitTestKeys::Left, -1.0f));
	// A scale of 3 lets a test push the axis beyond the range from -1 to 1 that the other keys
	// cover.
	Mappings.AddAxisMapping(FInputAxisKeyMapping(FName(TEXT("MoveX")), OrbitTestKeys::BoostRight, 3.0f));
	Mappings.AddAxisMapping(FInputAxisKeyMapping(FName(TEXT("MoveY")), OrbitTestKeys::Up, 1.0f));
	Mappings.AddAxisMapping(FInputAxisKeyMapping(FName(TEXT("MoveY")), OrbitTestKeys::Down, -1.0f));
	Mappings.AddActionMapping(FInputActionKeyMapping(FName(TEXT("Fire1")), OrbitTestKeys::Fire1));
	Mappings.AddActionMapping(FInputActionKeyMapping(FName(TEXT("Fire2")), OrbitTestKeys::Fire2));
	// The world is given the address of Input, not a copy, so Input has to outlive the world's use
	// of it.
	World->SetInputSource(&Input);
}

void FOrbitTestWorld::TearDown()
{
	// GoogleTest calls TearDown even after a fatal failure in SetUp, so the world may never have
	// been created.
	if (World != nullptr)
	{
		World->DestroyWorld();
		World = nullptr;
	}
	FMath::ClearForcedRandResults();
}

// Kept apart from SetUp so that a test can spawn actors or change settings before play begins.
void FOrbitTestWorld::StartPlay()
{
	World->BeginPlay();
}

void FOrbitTestWorld::Tick(int32 Frames)
{
	// Each pass advances the world by one FrameTime: four frames of 0.125 make half a second. A
	// count of zero or less does nothing.
	for (int32 Frame = 0; Frame < Frames; ++Frame)
	{
		World->Tick(FrameTime);
	}
}

APlayerController* FOrbitTestWorld::SpawnPlayer(APawn* Pawn)
{
	APlayerController* Player = Spawn<APlayerController>();
	// The pawn is optional; without one the controller is returned possessing nothing.
	if (Player != nullptr && Pawn != nullptr)
	{
		Player->Possess(Pawn);
	}
	return Player;
}

UClass* FOrbitTestWorld::MakeContentClass(UClass* Parent, const TCHAR* BaseName)
{
	// Content classes outlive the world, so each test gets names of its own.
	const FString Name = FString::Printf(TEXT("%s_C%d"), BaseName, ++GContentClassCounter);
	UClass* Class = CreateContentClass(Parent, FName(*Name), CreatePackage(TEXT("/Game/OrbitTests")));
	// ASSERT macros need a function returning void, so a failure is recorded here and the null
	// class still reaches the caller.
	EXPECT_NE(Class, nullptr) << *Name;
	return Class;
}

void FOrbitTestWorld::OverrideEvent(UClass* Class, const TCHAR* Event, std::function<void(UObject*)> Body)
{
	// Body is captured by value because the function stays on the class after this call returns.
	// Event parameters are dropped, so a body sees only the object.
	UFunction* Function = Class->AddFunctionBody(FName(Event), [Body](UObject* Self, void* /*Parms*/) { Body(Self); });
	ASSERT_NE(Function, nullptr) << Event;
}

UPaperSprite* FOrbitTestWorld::MakeSprite(float HalfExtent, const FVector* MuzzleOffset)
{
	UPaperSprite* Sprite = NewObject<UPaperSprite>();
	// The size is a full width and the collision box takes half extents: a HalfExtent of 20 gives
	// a 40 by 40 sprite with a box reaching 20 each way.
	Sprite->SetSize(FVector2D(2.0f * HalfExtent, 2.0f * HalfExtent));
	Sprite->SetCollisionBox(FVector(HalfExtent, HalfExtent, HalfExtent));
	if (MuzzleOffset != nullptr)
	{
		Sprite->AddSocket(FName(TEXT("GunBarrel0")), FTransform(*MuzzleOffset));
	}
	return Sprite;
}

UClass* FOrbitTestWorld::MakeBulletClass(float Speed, float LifeTime)
{
	UClass* Class = MakeContentClass(ABaseBullet::StaticClass(), TEXT("TestBullet"));
	SetClassDefault<FFloatProperty>(Class, TEXT("Speed"), Speed);
	SetClassDefault<FFloatProperty>(Class, TEXT("LifeTime"), LifeTime);
	return Class;
}

UClass* FOrbitTestWorld::MakeEnemyClass(UClass* PilotClass, float MoveSpeed, FName CollisionProfile, UClass* ProjectileClass)
{
	UClass* Class = MakeContentClass(ABaseEnemySpaceShip::StaticClass(), TEXT("TestEnemy"));
	// Written even when null, so passing no pilot clears any inherited controller class.
	SetClassDefault<FClassProperty>(Class, TEXT("AIControllerClass"), PilotClass);
	SetClassDefault<FFloatProperty>(Class, TEXT("MoveSpeed"), MoveSpeed);
	// The last argument names the component whose default is changed; without it the property is
	// looked up on the actor itself.
	SetClassDefault<FNameProperty>(Class, TEXT("CollisionProfileName"), CollisionProfile, TEXT("Collision"));
	SetStructClassDefault<FVector>(Class, TEXT("BoxExtent"), FVector(20.0f, 20.0f, 20.0f), TEXT("Collision"));
	// A null projectile, unlike a null pilot, leaves the inherited value alone.
	if (ProjectileClass != nullptr)
	{
		SetClassDefault<FClassProperty>(Class, TEXT("Projectile"), ProjectileClass);
	}
	return Class;
}

UClass* FOrbitTestWorld::MakePlayerShipClass(UClass* ProjectileClass, const FVector& MuzzleOffset)
{
	UClass* Class = MakeContentClass(APlayerSpaceShip::StaticClass(), TEXT("TestPlayerShip"));
	SetClassDefault<FClassProperty>(Class, TEXT("Projectile"), ProjectileClass);
	// The ship collides through its sprite, so this one asset supplies both its 20-unit box and
	// the GunBarrel0 socket at the muzzle offset.
	SetClassDefault<FObjectProperty>(Class, TEXT("SourceSprite"), MakeSprite(20.0f, &MuzzleOffset), TEXT("SpaceShipSprite"));
	SetClassDefault<FNameProperty>(Class, TEXT("CollisionProfileName"), OrbitTestProfiles::PlayerShip, TEXT("SpaceShipSprite"));
	// Overlap events are reported only if both components generate them, so the ship's sprite
	// needs this to be noticed by hazards and enemies.
	SetClassDefault<FBoolProperty>(Class, TEXT("bGenerateOverlapEvents"), true, TEXT("SpaceShipSprite"));
	return Class;
}

void FOrbitTestWorld::ForceRand(std::initializer_list<int32> Results)
{
	// Results left unused are cleared in TearDown and do not reach the next test.
	FMath::ForceNextRandResults(Results);
}
