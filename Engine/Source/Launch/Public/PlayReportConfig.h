// What the account of a play reports, from the project's Config/Report.json. The launcher knows
// no game class: the configuration says which classes count as ships (and which of their
// properties is the health to watch) and which count as bullets (and which property holds the
// collision profile that tells whose bullet it is):
//
//   { "ships":   [ { "class": "PlayerSpaceShip",    "health": "CurrentHealth" },
//                  { "class": "BaseEnemySpaceShip", "health": "Health" } ],
//     "bullets": [ { "class": "BaseBullet", "profile": "MovementCollisionProfile" } ] }
//
// An actor takes the entry of the nearest class it derives from; content classes derived from a
// listed class are reported under their own names.
#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"

class AActor;
class FProperty;
class UClass;

enum class EReportedKind : uint8
{
	Ship,
	Bullet,
};

struct FReportedClass
{
	EReportedKind Kind = EReportedKind::Ship;
	UClass* Class = nullptr;
	// Ships: an int32 or float property. Bullets: an FName property.
	FProperty* Property = nullptr;
};

class FPlayReportConfig
{
public:
	// Reads and checks the JSON text against the classes registered now. On failure returns
	// false with "<source>: <JSON path>: <what was expected>" in OutError and keeps nothing.
	bool ParseJson(const FString& Text, const FString& SourceName, FString& OutError);
	bool LoadFile(const FString& Path, const FString& SourceName, FString& OutError);

	// The entry of the nearest listed class the actor's class derives from, or null.
	const FReportedClass* Find(const UClass* Class) const;

	const TArray<FReportedClass>& GetEntries() const { return Entries; }

	// The watched health of a ship as a number (int32 or float property).
	static double ReadHealth(const FReportedClass& Entry, const AActor* Actor);
	// The profile name a bullet carries.
	static FString ReadProfile(const FReportedClass& Entry, const AActor* Actor);

private:
	TArray<FReportedClass> Entries;
};
