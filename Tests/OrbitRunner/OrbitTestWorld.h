// The fixture every game test runs in: a world with the game's four collision profiles (and a
// few test ones) given in code, a fixed frame time, scripted input mapped to the game's axes and
// actions, content classes made in C++, and the generator's results forced through FMath.
#pragma once

#include "CoreMinimal.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Input/ScriptedInputSource.h"
#include "Logging/LogCapture.h"
#include "UObject/Class.h"
#include "UObject/ContentClass.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

class UPaperSprite;

// Keys the test input mappings use.
namespace OrbitTestKeys
{
	inline const FName Right(TEXT("D"));      // "MoveX" +1
	inline const FName Left(TEXT("A"));       // "MoveX" -1
	inline const FName Up(TEXT("W"));         // "MoveY" +1
	inline const FName Down(TEXT("S"));       // "MoveY" -1
	inline const FName BoostRight(TEXT("E")); // "MoveX" +3, to overdrive the axis
	inline const FName Fire1(TEXT("SpaceBar"));
	inline const FName Fire2(TEXT("LeftControl"));
}

// Profiles of the tests beyond the game's four.
namespace OrbitTestProfiles
{
	// What a player ship's sprite collides as: hit by enemy bullets, overlapped by enemies
	// and hazards.
	inline const FName PlayerShip(TEXT("Ship:Player"));
	// An enemy that also overlaps other enemies.
	inline const FName Rammer(TEXT("Enemy:Rammer"));
	// A box that overlaps what the hazards and enemies overlap, but blocks nobody's bullets.
	inline const FName Target(TEXT("Test:Target"));
}

class FOrbitTestWorld : public ::testing::Test
{
protected:
	void SetUp() override;
	void TearDown() override;

	// The collision channels and profiles every test world has.
	static void AddTestCollisionSettings(FCollisionProfileRegistry& Profiles);

	// Begins play; actors spawned before it begin play now, those after inside their spawn.
	void StartPlay();

	// Runs whole frames of FrameTime seconds.
	void Tick(int32 Frames = 1);
	double Now() const { return World->GetTimeSecondsDouble(); }

	// Spawns with the engine's spawn, optionally placed; fails the test when nothing comes back.
	template <class T>
	T* Spawn(UClass* Class = T::StaticClass(), const FVector& Location = FVector::ZeroVector,
		const FRotator& Rotation = FRotator::ZeroRotator)
	{
		AActor* Actor = World->SpawnActor(Class, &Location, &Rotation);
		T* Typed = Cast<T>(Actor);
		EXPECT_NE(Typed, nullptr) << "spawn of " << (Class ? *Class->GetName() : "none") << " failed";
		return Typed;
	}

	// A player controller that possesses the pawn (and so binds its input).
	APlayerController* SpawnPlayer(APawn* Pawn);

	// ---- Content classes, as the content loader makes them ----
	UClass* MakeContentClass(UClass* Parent, const TCHAR* BaseName);

	template <class TProperty>
	void SetClassDefault(UClass* Class, const TCHAR* Property, typename TProperty::TCppType Value, const TCHAR* Subobject = nullptr)
	{
		ASSERT_TRUE(AddContentDefaultValue<TProperty>(Class, Subobject ? FName(Subobject) : NAME_None, FName(Property), Value))
			<< "no default " << Property << " on " << *Class->GetName();
	}
	// For struct-valued defaults (box extents, relative locations).
	template <class TValue>
	void SetStructClassDefault(UClass* Class, const TCHAR* Property, const TValue& Value, const TCHAR* Subobject = nullptr)
	{
		const FName SubobjectName = Subobject ? FName(Subobject) : NAME_None;
		FProperty* Found = FindContentDefaultProperty(Class, SubobjectName, FName(Property));
		ASSERT_NE(CastField<FStructProperty>(Found), nullptr) << Property;
		ASSERT_TRUE(Class->AddDefaultOverride(SubobjectName, Found, [Value](void* ValuePtr) { *static_cast<TValue*>(ValuePtr) = Value; }));
	}

	// Overrides a native or content event of the parent with a body that runs Body on the object.
	void OverrideEvent(UClass* Class, const TCHAR* Event, std::function<void(UObject*)> Body);

	// ---- Reading and writing properties by reflection, as content does ----
	template <class TProperty>
	static typename TProperty::TCppType GetProperty(UObject* Object, const TCHAR* Property)
	{
		const TProperty* Typed = FindTypedProperty<TProperty>(Object, Property);
		return Typed ? Typed->GetPropertyValue_InContainer(Object) : typename TProperty::TCppType();
	}
	template <class TProperty>
	static void SetProperty(UObject* Object, const TCHAR* Property, typename TProperty::TCppType Value)
	{
		if (const TProperty* Typed = FindTypedProperty<TProperty>(Object, Property))
		{
			Typed->SetPropertyValue_InContainer(Object, Value);
		}
	}

	// ---- Ready-made content ----
	// A sprite with a cube collision box and, optionally, the muzzle socket "GunBarrel0".
	UPaperSprite* MakeSprite(float HalfExtent, const FVector* MuzzleOffset = nullptr);

	// A bullet class with the given speed (the class default otherwise).
	UClass* MakeBulletClass(float Speed = 200.0f, float LifeTime = 5.0f);

	// An enemy ship class flown by PilotClass, with a 20-unit "Collision" box of the profile.
	UClass* MakeEnemyClass(UClass* PilotClass, float MoveSpeed = 45.0f, FName CollisionProfile = FName(TEXT("Enemy:General")),
		UClass* ProjectileClass = nullptr);

	// A player ship class whose sprite collides as "Ship:Player" and carries the muzzle.
	UClass* MakePlayerShipClass(UClass* ProjectileClass, const FVector& MuzzleOffset = FVector(40.0f, 0.0f, 0.0f));

	// The forced generator results go first, before the generator's own.
	static void ForceRand(std::initializer_list<int32> Results);

	UWorld* World = nullptr;
	FScriptedInputSource Input;
	float FrameTime = 0.1f;

private:
	template <class TProperty>
	static const TProperty* FindTypedProperty(UObject* Object, const TCHAR* Property)
	{
		const TProperty* Typed = CastField<TProperty>(Object->GetClass()->FindPropertyByName(FName(Property)));
		EXPECT_NE(Typed, nullptr) << "no property " << Property << " of that kind on " << *Object->GetClass()->GetName();
		return Typed;
	}
};
