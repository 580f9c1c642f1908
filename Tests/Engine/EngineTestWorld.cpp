// The test world fixture and its collision profiles.
#include "EngineTestWorld.h"

namespace
{
	// Profiles start out ignoring every channel, so callers list just the exceptions. A channel
	// left out means no reaction, whatever the other side answers.
	FCollisionProfile MakeProfile(const TCHAR* Name, ECollisionChannel ObjectType, ECollisionEnabled::Type Enabled)
	{
		FCollisionProfile Profile;
		Profile.Name = FName(Name);
		Profile.ObjectType = ObjectType;
		Profile.CollisionEnabled = Enabled;
		// Has to come before any single response is set, because it overwrites them all.
		Profile.Responses.SetAllChannels(ECR_Ignore);
		return Profile;
	}
}

void AddTestCollisionProfiles(FCollisionProfileRegistry& Registry)
{
	Registry.AddChannel(FName(TEXT("Bullet")), ECC_TestBullet);
	Registry.AddChannel(FName(TEXT("Enemy")), ECC_TestEnemy);
	Registry.AddChannel(FName(TEXT("Hazard")), ECC_TestHazard);

	FCollisionProfile PlayerBullet = MakeProfile(TEXT("Bullet:Player"), ECC_TestBullet, ECollisionEnabled::QueryOnly);
	PlayerBullet.Responses.SetResponse(ECC_TestEnemy, ECR_Block);
	PlayerBullet.Responses.SetResponse(ECC_WorldStatic, ECR_Block);
	Registry.AddProfile(PlayerBullet);

	// Enemies block the bullet channel, but this profile leaves the enemy channel on Ignore, so
	// enemy bullets pass through them.
	FCollisionProfile EnemyBullet = MakeProfile(TEXT("Bullet:Enemy"), ECC_TestBullet, ECollisionEnabled::QueryOnly);
	EnemyBullet.Responses.SetResponse(ECC_Pawn, ECR_Block);
	Registry.AddProfile(EnemyBullet);

	FCollisionProfile Enemy = MakeProfile(TEXT("Enemy:General"), ECC_TestEnemy, ECollisionEnabled::QueryOnly);
	Enemy.Responses.SetResponse(ECC_Pawn, ECR_Overlap);
	Enemy.Responses.SetResponse(ECC_TestEnemy, ECR_Overlap);
	Enemy.Responses.SetResponse(ECC_TestHazard, ECR_Overlap);
	Enemy.Responses.SetResponse(ECC_TestBullet, ECR_Block);
	Registry.AddProfile(Enemy);

	// Bullets and other hazards are left on Ignore, so neither meets a hazard.
	FCollisionProfile Hazard = MakeProfile(TEXT("Hazard"), ECC_TestHazard, ECollisionEnabled::QueryOnly);
	Hazard.Responses.SetResponse(ECC_Pawn, ECR_Overlap);
	Hazard.Responses.SetResponse(ECC_TestEnemy, ECR_Overlap);
	Registry.AddProfile(Hazard);
}

void FEngineTestWorld::SetUp()
{
	// The log is shared by all tests, so entries of the previous one must go first.
	GetEngineTestLog().clear();
	World = UWorld::CreateWorld(FName(TEXT("TestWorld")));
	// Profiles must be known before a test spawns anything that names them. Play isn't begun here;
	// tests that need it call BeginPlay themselves.
	AddTestCollisionProfiles(World->GetCollisionProfiles());
}

void FEngineTestWorld::TearDown()
{
	World->DestroyWorld();
	World = nullptr;
}
