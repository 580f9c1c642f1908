// The project's own Config/ and Content/, loaded as the game loads them: its collision profiles
// must let the shooter play (each side's bullets stop at the other side's ships and at hazards
// and pass through their own side; enemy ships touch the player's ship and hazards), and every
// enemy controller of the game must have an enemy ship in the content that flies with it.
#include "AIController.h"
#include "BaseBullet.h"
#include "BaseEnemySpaceShip.h"
#include "BaseHazardObject.h"
#include "Components/PrimitiveComponent.h"
#include "Components/ShapeComponent.h"
#include "ContentTestSupport.h"
#include "EnemySpawner.h"
#include "GameFramework/GameModeBase.h"
#include "OrbitRunnerGameModeBase.h"
#include "PaperSpriteComponent.h"
#include "PlayerSpaceShip.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#ifndef ORBIT_PROJECT_DIR
#error "The build names the project folder (ORBIT_PROJECT_DIR)"
#endif

namespace
{
	// The game's enemy controllers, each of which some enemy ship of the content must fly with.
	const TCHAR* const EnemyControllers[] = {TEXT("BaseEnemyAI"), TEXT("AssassinEnemyAI"), TEXT("FollowPlayerAI"), TEXT("AvoidEnemyAI"),
		TEXT("BounceEnemyAI"), TEXT("ShiftEnemyAI"), TEXT("ZigZagEnemyAI")};

	// Any response other than block or overlap reads as "Ignore", so the text is meant for failure
	// messages and not for comparing.
	const char* ResponseName(ECollisionResponse Response)
	{
		return Response == ECR_Block ? "Block" : Response == ECR_Overlap ? "Overlap" : "Ignore";
	}

	// Gives null when the class's default object is not a T. The class itself must not be null,
	// because it is dereferenced before the cast, so callers check it first where a lookup may
	// fail.
	template <class T>
	T* DefaultsOf(UClass* Class)
	{
		return Cast<T>(Class->GetDefaultObject());
	}

	// A read of a named reflected property, for the ones the game keeps out of reach of code.
	template <class TValue>
	const TValue* ReadProperty(const UObject* Object, const TCHAR* Name)
	{
		// The lookup starts at the object's own class, so a property declared in a base class is
		// found too. Null means that no property has this name. The value's type is not compared
		// with TValue, so the caller must name exactly the type the property was declared with.
		const FProperty* Property = Object->GetClass()->FindPropertyByName(FName(Name));
		return Property ? Property->template ContainerPtrToValuePtr<TValue>(Object) : nullptr;
	}

	// The project is loaded once for the whole suite and shared through the statics, while each
	// test that needs a world makes its own. Tests should therefore treat Project as read-only: a
	// change made by one would be seen by those that run after it.
	class FShippedProject : public ::testing::Test
	{
	protected:
		static void SetUpTestSuite()
		{
			Project = new FContentProject();
			FContentError Error;
			// The outcome is stored here and not asserted, so that SetUp can fail each test with
			// the loader's own message.
			bLoaded = FContentProject::Load(TEXT(ORBIT_PROJECT_DIR), *Project, Error);
			LoadError = Error.ToString().GetStdString();
		}

		static void TearDownTestSuite()
		{
			delete Project;
			Project = nullptr;
		}

		// A fatal failure in SetUp makes GoogleTest skip the test body, so the tests and helpers
		// can use Project without asking again whether the load succeeded.
		void SetUp() override { ASSERT_TRUE(bLoaded) << LoadError; }

		const FCollisionProfile& Profile(FName Name) const
		{
			// A missing profile is recorded as a failure, but the caller still gets a valid
			// reference. The fallback is static because a reference to a local object would dangle
			// after the return.
			static const FCollisionProfile None;
			const FCollisionProfile* Found = Project->GetCollisionProfiles().FindProfile(Name);
			EXPECT_NE(Found, nullptr) << "no profile " << Name.ToString().GetStdString();
			return Found ? *Found : None;
		}

		// What happens between two objects of these profiles: the lesser of the two responses,
		// and nothing at all unless both take part in queries.
		ECollisionResponse Between(FName A, FName B) const
		{
			const FCollisionProfile& First = Profile(A);
			const FCollisionProfile& Second = Profile(B);
			if (!CollisionEnabledHasQuery(First.CollisionEnabled) || !CollisionEnabledHasQuery(Second.CollisionEnabled))
			{
				return ECR_Ignore;
			}
			// Each side is asked for its response to the other's object type, which may differ.
			// Taking the minimum relies on the engine's order of Ignore, Overlap, Block: if a
			// bullet blocks ships but the ship only overlaps bullets, the result is Overlap.
			return std::min(First.Responses.GetResponse(Second.ObjectType), Second.Responses.GetResponse(First.ObjectType));
		}

		void ExpectBetween(FName A, FName B, ECollisionResponse Expected) const
		{
			EXPECT_EQ(Between(A, B), Expected) << A.ToString().GetStdString() << " against " << B.ToString().GetStdString() << ": "
											   << ResponseName(Between(A, B)) << ", expected " << ResponseName(Expected);
		}

		// Accepts an overlap as well as a block, for pairs that only have to notice each other.
		// Use ExpectBetween where the exact response matters.
		void ExpectTouching(FName A, FName B) const
		{
			EXPECT_NE(Between(A, B), ECR_Ignore) << A.ToString().GetStdString() << " and " << B.ToString().GetStdString()
												 << " ignore each other";
		}

		UClass* Find(const TCHAR* Name) const { return Project->FindContentClass(FName(Name)); }

		// The content classes derived from Base, in the order the loader made them.
		std::vector<UClass*> ContentClassesOf(UClass* Base) const
		{
			std::vector<UClass*> Found;
			for (UClass* Class : Project->GetContentClasses())
			{
				// IsChildOf is also true for the class itself, so Base would be listed if it were
				// among the content classes.
				if (Class->IsChildOf(Base))
				{
					Found.push_back(Class);
				}
			}
			return Found;
		}

		UClass* PlayerShipClass() const
		{
			// The pawn class is read from the game mode's default object, so no world is needed.
			// The project must have a default game mode class, since DefaultsOf dereferences it; a
			// class that is not a game mode gives null here.
			AGameModeBase* GameMode = DefaultsOf<AGameModeBase>(Project->GetDefaultGameModeClass());
			return GameMode ? GameMode->DefaultPawnClass.Get() : nullptr;
		}

		// The profile of the "Collision" box of an enemy ship or hazard class.
		static FName CollisionProfileOf(UClass* Class)
		{
			const UObject* Defaults = Class->GetDefaultObject();
			// The property holds a pointer, so the read yields a pointer to a pointer. Both levels
			// are tested below: the outer one is null when the class has no such property, the
			// inner one when the component was never set. Either case returns the empty name.
			const UShapeComponent* const* Collision = ReadProperty<UShapeComponent*>(Defaults, TEXT("Collision"));
			return Collision && *Collision ? (*Collision)->GetCollisionProfileName() : FName();
		}

		// The profiles of the player ship's parts that take part in collision.
		std::vector<FName> PlayerShipProfiles(UWorld& World) const
		{
			std::vector<FName> Profiles;
			// The parts are taken from a spawned ship, which is destroyed again before the return
			// so that it does not stay in the caller's world.
			AActor* Ship = World.SpawnActor(PlayerShipClass());
			EXPECT_NE(Ship, nullptr);
			if (!Ship)
			{
				return Profiles;
			}
			for (UActorComponent* Component : Ship->GetComponents())
			{
				const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
				// Components that are not primitives, and those whose profile the project does not
				// define, end up null here and are passed over.
				const FCollisionProfile* Found =
					Primitive ? Project->GetCollisionProfiles().FindProfile(Primitive->GetCollisionProfileName()) : nullptr;
				if (Found && CollisionEnabledHasQuery(Found->CollisionEnabled))
				{
					// Names are not made unique: two parts with the same profile add it twice,
					// which only repeats the same checks in the caller.
					Profiles.push_back(Found->Name);
				}
			}
			World.DestroyActor(Ship);
			return Profiles;
		}

		// Owned by the suite: created in SetUpTestSuite and deleted in TearDownTestSuite, so
		// pointers into it must not outlive the last test.
		static FContentProject* Project;
		static bool bLoaded;
		static std::string LoadError;
	};

	FContentProject* FShippedProject::Project = nullptr;
	bool FShippedProject::bLoaded = false;
	std::string FShippedProject::LoadError;

	const FName PlayerBullet(TEXT("Bullet:Player"));
	const FName EnemyBullet(TEXT("Bullet:Enemy"));
	const FName EnemyGeneral(TEXT("Enemy:General"));
	const FName Hazard(TEXT("Hazard"));

	TEST_F(FShippedProject, ConfigurationNamesWhatTheGameUses)
	{
		// A missing name is a non-fatal failure, so one run reports every profile that is absent.
		for (const FName Name : {PlayerBullet, EnemyBullet, EnemyGeneral, Hazard})
		{
			EXPECT_NE(Project->GetCollisionProfiles().FindProfile(Name), nullptr) << Name.ToString().GetStdString();
		}
		const FInputMappings& Input = Project->GetInputMappings();
		for (const TCHAR* Axis : {TEXT("MoveX"), TEXT("MoveY")})
		{
			// One matching mapping is enough; several keys may drive the same axis.
			bool bMapped = false;
			for (const FInputAxisKeyMapping& Mapping : Input.AxisMappings)
			{
				bMapped |= Mapping.AxisName == FName(Axis);
			}
			EXPECT_TRUE(bMapped) << Axis;
		}
		for (const TCHAR* Action : {TEXT("Fire1"), TEXT("Fire2"), TEXT("Jump")})
		{
			bool bMapped = false;
			for (const FInputActionKeyMapping& Mapping : Input.ActionMappings)
			{
				bMapped |= Mapping.ActionName == FName(Action);
			}
			EXPECT_TRUE(bMapped) << Action;
		}
		// Must be fatal and come first: the next line and PlayerShipClass both dereference the
		// game mode class.
		ASSERT_NE(Project->GetDefaultGameModeClass(), nullptr);
		EXPECT_TRUE(Project->GetDefaultGameModeClass()->IsChildOf(AOrbitRunnerGameModeBase::StaticClass()));
		ASSERT_NE(PlayerShipClass(), nullptr);
		EXPECT_TRUE(PlayerShipClass()->IsChildOf(APlayerSpaceShip::StaticClass()));
		EXPECT_NE(Project->FindMap(Project->GetDefaultMapPath()), nullptr);
	}

	TEST_F(FShippedProject, ProfilesLetEachSideShootTheOther)
	{
		FContentTestWorld World;
		FContentError Error;
		// The world is new, so the project's configuration is applied before the ship is spawned
		// into it.
		ASSERT_TRUE(Project->ApplyConfiguration(*World, Error)) << Error.ToString().GetStdString();
		const std::vector<FName> PlayerShip = PlayerShipProfiles(*World);
		// Without this check an empty list would let the loops over the ship's parts pass without
		// testing anything.
		ASSERT_FALSE(PlayerShip.empty()) << "the player ship has no part that collides";

		const std::vector<UClass*> Enemies = ContentClassesOf(ABaseEnemySpaceShip::StaticClass());
		ASSERT_FALSE(Enemies.empty());
		// Starts with the general profile so that it is tested even if no ship in the content uses
		// it. Each ship's own profile follows, duplicates included.
		std::vector<FName> EnemyBoxes{EnemyGeneral};
		for (UClass* Enemy : Enemies)
		{
			EnemyBoxes.push_back(CollisionProfileOf(Enemy));
		}

		for (const FName Ship : PlayerShip)
		{
			// Enemy bullets stop at the player's ship; the player's own pass through it.
			ExpectBetween(EnemyBullet, Ship, ECR_Block);
			ExpectBetween(PlayerBullet, Ship, ECR_Ignore);
		}
		for (const FName Box : EnemyBoxes)
		{
			ExpectBetween(PlayerBullet, Box, ECR_Block);
			ExpectBetween(EnemyBullet, Box, ECR_Ignore);
			// Enemy boxes are paired with each colliding part of the player's ship, so a single
			// part that ignores enemies fails the test.
			for (const FName Ship : PlayerShip)
			{
				ExpectTouching(Box, Ship);
			}
		}
		// Hazards stop player bullets and are touched by enemy ships of the general kind.
		ExpectBetween(PlayerBullet, Hazard, ECR_Block);
		ExpectTouching(EnemyGeneral, Hazard);
		// Repeats the two checks with the profile each hazard class really carries, which need not
		// be the one named Hazard.
		for (UClass* HazardClass : ContentClassesOf(ABaseHazardObject::StaticClass()))
		{
			ExpectBetween(PlayerBullet, CollisionProfileOf(HazardClass), ECR_Block);
			ExpectTouching(EnemyGeneral, CollisionProfileOf(HazardClass));
		}
		// The bullet classes sweep with their side's profile.
		ASSERT_NE(Find(TEXT("PlayerBullet")), nullptr);
		// Both lookups are asserted before use because DefaultsOf would dereference a null class.
		ASSERT_NE(Find(TEXT("EnemyBullet")), nullptr);
		EXPECT_EQ(DefaultsOf<ABaseBullet>(Find(TEXT("PlayerBullet")))->MovementCollisionProfile, PlayerBullet);
		EXPECT_EQ(DefaultsOf<ABaseBullet>(Find(TEXT("EnemyBullet")))->MovementCollisionProfile, EnemyBullet);
	}

	// The same, asked of the collision scene with the content's own ships and hazards in place.
	TEST_F(FShippedProject, BulletSweepsHitTheOtherSideInAWorld)
	{
		FContentTestWorld World;
		FContentError Error;
		ASSERT_TRUE(Project->ApplyConfiguration(*World, Error)) << Error.ToString().GetStdString();

		// The first three members are given when the list is built; Actor and Y keep their
		// defaults until the target is spawned.
		struct FTarget
		{
			UClass* Class;
			bool bPlayerSide;
			bool bHazard;
			AActor* Actor = nullptr;
			float Y = 0.0f;
		};
		std::vector<FTarget> Targets{{PlayerShipClass(), true, false}};
		for (UClass* Enemy : ContentClassesOf(ABaseEnemySpaceShip::StaticClass()))
		{
			Targets.push_back({Enemy, false, false});
		}
		for (UClass* HazardClass : ContentClassesOf(ABaseHazardObject::StaticClass()))
		{
			Targets.push_back({HazardClass, false, true});
		}
		ASSERT_GE(Targets.size(), 3u);
		// Far apart, so that none touches another.
		for (std::size_t Index = 0; Index < Targets.size(); ++Index)
		{
			// Taken by reference so that the position and the spawned actor are stored in the list
			// for the sweeps below.
			FTarget& Target = Targets[Index];
			ASSERT_NE(Target.Class, nullptr);
			// Targets stand in a row along Y, with index 2 at Y = 2000. The sweeps run along X at
			// one target's Y, so each can meet only that target as long as shapes stay well under
			// the 1000-unit spacing.
			Target.Y = 1000.0f * static_cast<float>(Index);
			const FVector Location(0.0f, Target.Y, 0.0f);
			const FRotator Rotation(0.0f, 0.0f, 0.0f);
			Target.Actor = World->SpawnActor(Target.Class, &Location, &Rotation);
			ASSERT_NE(Target.Actor, nullptr) << Target.Class->GetName().GetStdString();
		}

		const ABaseBullet* Shots[] = {DefaultsOf<ABaseBullet>(Find(TEXT("PlayerBullet"))), DefaultsOf<ABaseBullet>(Find(TEXT("EnemyBullet")))};
		for (const ABaseBullet* Shot : Shots)
		{
			ASSERT_NE(Shot, nullptr);
			// The shot's side is taken from its collision profile, not from its class name.
			const bool bPlayerShot = Shot->MovementCollisionProfile == PlayerBullet;
			for (const FTarget& Target : Targets)
			{
				// What enemy bullets do to hazards is the content's own choice.
				if (Target.bHazard && !bPlayerShot)
				{
					continue;
				}
				// A shot should hit when the sides differ. A player shot (true) hits enemies and
				// hazards (false) but not the player's ship (true); an enemy shot (false) hits the
				// player's ship and passes enemies.
				const bool bShouldHit = Target.bPlayerSide != bPlayerShot;
				const std::string What = Shot->GetClass()->GetName().GetStdString() + " through " + Target.Class->GetName().GetStdString();
				FHitResult Hit;
				// The sweep runs from X = -600 to 600 through the target at X = 0. A capsule whose
				// half height equals its radius is a sphere, so the identity rotation does not
				// affect the result.
				const bool bHit = World->SweepSingleByProfile(Hit, FVector(-600.0f, Target.Y, 0.0f), FVector(600.0f, Target.Y, 0.0f),
					FQuat::Identity, Shot->MovementCollisionProfile, FCollisionShape::MakeCapsule(Shot->CollisionRadius, Shot->CollisionRadius));
				EXPECT_EQ(bHit, bShouldHit) << What;
				// The actor is compared only for an expected hit; an unexpected result has already
				// been reported above.
				if (bHit && bShouldHit)
				{
					EXPECT_EQ(Hit.GetActor(), Target.Actor) << What;
				}
			}
		}
	}

	TEST_F(FShippedProject, EnemyShipsOfTheGeneralKindTouchThePlayerShipAndHazardsInAWorld)
	{
		FContentTestWorld World;
		FContentError Error;
		ASSERT_TRUE(Project->ApplyConfiguration(*World, Error)) << Error.ToString().GetStdString();
		const FVector PlayerAt(0.0f, 0.0f, 0.0f);
		const FVector HazardAt(0.0f, 2000.0f, 0.0f);
		const FRotator Rotation(0.0f, 0.0f, 0.0f);
		ASSERT_NE(World->SpawnActor(PlayerShipClass(), &PlayerAt, &Rotation), nullptr);
		const std::vector<UClass*> Hazards = ContentClassesOf(ABaseHazardObject::StaticClass());
		ASSERT_FALSE(Hazards.empty());
		// Only the first hazard class is placed here. The profiles of all hazard classes are
		// checked in ProfilesLetEachSideShootTheOther.
		ASSERT_NE(World->SpawnActor(Hazards.front(), &HazardAt, &Rotation), nullptr);

		// MakeBox takes half extents, so this box is 80 units wide on each axis.
		const FCollisionShape EnemyBox = FCollisionShape::MakeBox(FVector(40.0f, 40.0f, 40.0f));
		EXPECT_TRUE(World->OverlapAnyTestByProfile(PlayerAt, FQuat::Identity, EnemyGeneral, EnemyBox));
		EXPECT_TRUE(World->OverlapAnyTestByProfile(HazardAt, FQuat::Identity, EnemyGeneral, EnemyBox));
		// The control case: a box halfway between the two actors covers Y 960 to 1040 and must
		// touch nothing, which shows that the two hits above come from the actors.
		EXPECT_FALSE(World->OverlapAnyTestByProfile(FVector(0.0f, 1000.0f, 0.0f), FQuat::Identity, EnemyGeneral, EnemyBox));
	}

	TEST_F(FShippedProject, EveryEnemyControllerHasAnEnemyShip)
	{
		const std::vector<UClass*> Enemies = ContentClassesOf(ABaseEnemySpaceShip::StaticClass());
		for (const TCHAR* ControllerName : EnemyControllers)
		{
			UClass* Controller = FindClassByName(ControllerName);
			// These assertions end the whole test, so controllers later in the list are not tried
			// once one is missing or of the wrong kind.
			ASSERT_NE(Controller, nullptr) << ControllerName;
			ASSERT_TRUE(Controller->IsChildOf(AAIController::StaticClass())) << ControllerName;
			int32 Ships = 0;
			for (UClass* Enemy : Enemies)
			{
				const APawn* Defaults = DefaultsOf<APawn>(Enemy);
				// The match is exact: a ship flown by a class derived from this controller does
				// not count for it.
				if (Defaults->AIControllerClass.Get() != Controller)
				{
					continue;
				}
				++Ships;
				// A ship that can be seen and hit.
				EXPECT_NE(Project->GetCollisionProfiles().FindProfile(CollisionProfileOf(Enemy)), nullptr) << Enemy->GetName().GetStdString();
				// Read by reflection, so the pointer to the property and the component pointer in
				// it are both tested before the sprite is asked for.
				const UPaperSpriteComponent* const* Sprite = ReadProperty<UPaperSpriteComponent*>(Defaults, TEXT("Sprite"));
				ASSERT_TRUE(Sprite && *Sprite) << Enemy->GetName().GetStdString();
				EXPECT_NE((*Sprite)->GetSprite(), nullptr) << Enemy->GetName().GetStdString();
			}
			EXPECT_GE(Ships, 1) << "no enemy ship of the content flies with " << ControllerName;
		}
	}

	TEST_F(FShippedProject, ShooterMapOpensWithSpawnersThatReachEveryEnemyShip)
	{
		FContentTestWorld World;
		FContentError Error;
		TArray<AActor*> Actors;
		ASSERT_TRUE(Project->OpenMap(*World, FString(), Error, &Actors)) << Error.ToString().GetStdString();
		// The map must run the project's default game mode itself; a derived class would fail.
		EXPECT_EQ(World->GetAuthGameMode()->GetClass(), Project->GetDefaultGameModeClass());

		std::vector<UClass*> Reachable;
		int32 Spawners = 0;
		for (AActor* Actor : Actors)
		{
			const AEnemySpawner* Spawner = Cast<AEnemySpawner>(Actor);
			if (!Spawner)
			{
				continue;
			}
			++Spawners;
			// An unset class adds a null entry, which does no harm because the search below looks
			// only for real content classes.
			Reachable.push_back(Spawner->ActorToSpawn.Get());
			for (const TSubclassOf<ABaseEnemySpaceShip>& Listed : Spawner->ActorList)
			{
				Reachable.push_back(Listed.Get());
			}
		}
		EXPECT_GE(Spawners, 1);
		for (UClass* Enemy : ContentClassesOf(ABaseEnemySpaceShip::StaticClass()))
		{
			// Only the exact class counts as reachable; a spawner that lists a parent or child of
			// it does not cover it.
			EXPECT_NE(std::find(Reachable.begin(), Reachable.end(), Enemy), Reachable.end())
				<< Enemy->GetName().GetStdString() << " is never spawned";
		}
		// Nothing is checked after these two calls. They show that the opened map can begin play
		// and run one frame of a sixtieth of a second without stopping the test.
		World->BeginPlay();
		World->Tick(1.0f / 60.0f);
	}
}
