// The rows of the game's registered types. Flags are spelt out per property so that a change in
// markup shows up as a difference against this file.
#include "ReflectionTestTables.h"

#include "AssassinEnemyAI.h"
#include "AvoidEnemyAI.h"
#include "BaseBullet.h"
#include "BaseCharacter.h"
#include "BaseEnemyAI.h"
#include "BaseEnemySpaceShip.h"
#include "BaseHazardObject.h"
#include "BounceEnemyAI.h"
#include "DamageInterface.h"
#include "EnemySpawner.h"
#include "FollowPlayerAI.h"
#include "NewPlayerSpaceship.h"
#include "OrbitRunnerGameModeBase.h"
#include "PlatformerEnemyTemplate.h"
#include "PlayerPlatformer.h"
#include "PlayerSpaceShip.h"
#include "ShiftEnemyAI.h"
#include "ZigZagEnemyAI.h"

#include <gtest/gtest.h>

namespace
{
	// Access is part of the property flags, so each property and parameter row carries exactly one
	// of these three. The element of an array carries none.
	constexpr EPropertyFlags Public = CPF_NativeAccessSpecifierPublic;
	constexpr EPropertyFlags Protected = CPF_NativeAccessSpecifierProtected;
	constexpr EPropertyFlags Private = CPF_NativeAccessSpecifierPrivate;

	// EditAnywhere, BlueprintReadWrite.
	constexpr EPropertyFlags ReadWrite = CPF_Edit | CPF_BlueprintVisible;
	// EditAnywhere, BlueprintReadOnly.
	constexpr EPropertyFlags ReadOnly = CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly;
	// VisibleAnywhere, BlueprintReadOnly on a component pointer.
	constexpr EPropertyFlags Component =
		CPF_Edit | CPF_BlueprintVisible | CPF_ExportObject | CPF_BlueprintReadOnly | CPF_EditConst | CPF_InstancedReference;

	// A native event has a C++ body that content may override. Through FUNC_Native its name must
	// appear twice in a row: among the functions and in the native function table.
	constexpr EFunctionFlags NativeEventPublic = FUNC_Native | FUNC_Event | FUNC_Public | FUNC_BlueprintEvent;
	constexpr EFunctionFlags NativeEventProtected = FUNC_Native | FUNC_Event | FUNC_Protected | FUNC_BlueprintEvent;
	// Without FUNC_Native there is no exec thunk, so such an event is listed among the functions
	// but left out of the native function table, as Fire1 and Fire2 are.
	constexpr EFunctionFlags ContentEvent = FUNC_Event | FUNC_Public | FUNC_BlueprintEvent;
	// FUNC_HasOutParms comes from SweepResult, which is passed by const reference and is therefore
	// flagged as an out parameter.
	constexpr EFunctionFlags OverlapHandlerFlags = FUNC_Final | FUNC_Native | FUNC_Public | FUNC_HasOutParms;

	// Matched whole against the flags in the class's static record, then used as a mask on the
	// live class. A change in a class's markup can therefore require a new value here.
	constexpr uint32 ActorRecordFlags = 0x00900080u;
	constexpr uint32 AIControllerRecordFlags = 0x00900280u;

	// Byte distance from the start of a T to the IDamageInterface part inside it. The static_cast
	// to the interface moves the pointer, the casts to bytes do not: with the object at 0x1000 and
	// the interface part at 0x1300 the result is 0x300. The first cast is unchecked, so the object
	// must really be a T, which holds when the row pairs T with the StaticClass of the same type.
	template <class T>
	int32 DamageInterfaceOffset(UObject* Object)
	{
		T* Typed = static_cast<T*>(Object);
		return (int32)(reinterpret_cast<uint8*>(static_cast<IDamageInterface*>(Typed)) - reinterpret_cast<uint8*>(Typed));
	}

	// The begin-overlap signature of a primitive component, which both overlap handlers take.
	FFunctionRow OnCollisionOverlapRow()
	{
		// Parameters are listed in declaration order, each as name, kind, referred type and flags.
		// The two component pointers carry CPF_InstancedReference, while the actor pointer does
		// not.
		return {"OnCollisionOverlap", OverlapHandlerFlags,
			{
				{"OverlappedComp", EPropertyKind::Object, "PrimitiveComponent", CPF_Parm | CPF_InstancedReference | Public},
				{"OtherActor", EPropertyKind::Object, "Actor", CPF_Parm | Public},
				{"OtherComp", EPropertyKind::Object, "PrimitiveComponent", CPF_Parm | CPF_InstancedReference | Public},
				{"OtherBodyIndex", EPropertyKind::Int, "", CPF_Parm | Public},
				{"bFromSweep", EPropertyKind::Bool, "", CPF_Parm | Public},
				{"SweepResult", EPropertyKind::Struct, "HitResult",
					CPF_ConstParm | CPF_Parm | CPF_OutParm | CPF_ReferenceParm | CPF_ContainsInstancedReference | Public},
			}};
	}

	// EditAnywhere, BlueprintReadWrite on a protected member.
	constexpr EPropertyFlags ProtectedReadWrite = ReadWrite | CPF_Protected | Protected;
	// EditAnywhere, BlueprintReadOnly on a protected member.
	constexpr EPropertyFlags ProtectedReadOnly = ReadOnly | CPF_Protected | Protected;

	// For the pilots, where the member is public. BaseCharacter and PlayerSpaceShip have a
	// ShotDelay too, but a protected one, so they spell out their own rows.
	FPropertyRow ShotDelayRow() { return {"ShotDelay", EPropertyKind::Float, "", ReadOnly | Public}; }

	// The seven AI pilots share everything but their name, properties and defaults.
	FClassRow ControllerRow(const char* Name, UClass* (*StaticClassFn)(), EClassFlags GetterFlags,
		std::vector<FPropertyRow> Properties, std::vector<FDefaultRow> Defaults)
	{
		// Filled by position: after the abstract flag come interfaces, offset function, functions,
		// native table, properties and defaults. Several neighbours are empty lists, so a
		// misplaced entry may still compile and show up only as a failing test.
		return {Name, StaticClassFn, GetterFlags, "AIController", AIControllerRecordFlags, 0, "Engine", false, {}, nullptr, {}, {},
			std::move(Properties), std::move(Defaults)};
	}

	// The order of the rows decides nothing but the order of the test runs. Within a row the
	// properties must follow declaration order and the native table its own order, while functions
	// and defaults are looked up by name.
	std::vector<FClassRow> MakeRows()
	{
		std::vector<FClassRow> Rows;

		// Empty lists are checked as well: this class must declare no property of its own, so
		// adding one without a row fails on the count.
		Rows.push_back(ControllerRow("AssassinEnemyAI", &AAssassinEnemyAI::StaticClass, AAssassinEnemyAI::StaticClassFlags, {}, {}));
		// The literal's type selects the check. 3.0f demands a float property, whereas a plain 3
		// would be taken as an int32 and fail on the property's type.
		Rows.push_back(ControllerRow("AvoidEnemyAI", &AAvoidEnemyAI::StaticClass, AAvoidEnemyAI::StaticClassFlags, {ShotDelayRow()},
			{{"ShotDelay", 3.0f}}));

		// OnExplode is the one protected event in the tables. TimesUpgraded adds CPF_ExposeOnSpawn
		// to the usual flags, because it can be set while spawning. The default of Sprite names
		// the subobject, SpaceShipSprite, which need not match the property's name.
		Rows.push_back({"BaseBullet", &ABaseBullet::StaticClass, ABaseBullet::StaticClassFlags, "Actor", ActorRecordFlags, 0, "Engine",
			false, {}, nullptr,
			{{"OnExplode", NativeEventProtected, {}}},
			{"OnExplode"},
			{
				{"Speed", EPropertyKind::Float, "", ReadWrite | Public},
				{"MovementCollisionProfile", EPropertyKind::Name, "", ReadWrite | Public},
				{"DirectDamage", EPropertyKind::Int, "", ReadWrite | Public},
				{"CollisionRadius", EPropertyKind::Float, "", ReadWrite | Public},
				{"LifeTime", EPropertyKind::Float, "", ReadWrite | Public},
				{"InPlatformer", EPropertyKind::Bool, "", ReadWrite | Public},
				{"TimesUpgraded", EPropertyKind::Int, "", ReadWrite | CPF_ExposeOnSpawn | Public},
				{"Sprite", EPropertyKind::Object, "PaperSpriteComponent", Component | Private},
			},
			{
				{"Speed", 200.0f},
				{"MovementCollisionProfile", FNameValue{"Bullet:Player"}},
				{"DirectDamage", 5},
				{"CollisionRadius", 20.0f},
				{"LifeTime", 5.0f},
				{"InPlatformer", false},
				{"TimesUpgraded", 1},
				{"Sprite", FSubobjectValue{"SpaceShipSprite", "PaperSpriteComponent"}},
			}});

		// Three functions but a single native entry, because Fire1 and Fire2 are implemented in
		// content alone. Classes based on this one, such as PlayerPlatformer, repeat neither these
		// properties nor the interface in their own rows.
		Rows.push_back({"BaseCharacter", &ABaseCharacter::StaticClass, ABaseCharacter::StaticClassFlags, "PaperCharacter",
			ActorRecordFlags, 0, "Game", false, {"DamageInterface"}, &DamageInterfaceOffset<ABaseCharacter>,
			{{"Fire1", ContentEvent, {}}, {"Fire2", ContentEvent, {}}, {"PlayerDeath", NativeEventPublic, {}}},
			{"PlayerDeath"},
			{
				{"CurrentHealth", EPropertyKind::Float, "", ReadWrite | Public},
				{"HealthBuff", EPropertyKind::Float, "", ReadWrite | Public},
				{"CurrentInvincibilityLength", EPropertyKind::Float, "", ReadWrite | Public},
				{"InvincibilityBuff", EPropertyKind::Float, "", ReadWrite | Public},
				{"IsInvincible", EPropertyKind::Bool, "", ProtectedReadOnly},
				{"MoveSpeed", EPropertyKind::Float, "", ProtectedReadOnly},
				{"ShotDelay", EPropertyKind::Float, "", ProtectedReadOnly},
				{"MaxHealth", EPropertyKind::Float, "", ProtectedReadOnly},
			},
			{
				{"CurrentHealth", 100.0f},
				{"HealthBuff", 0.0f},
				{"CurrentInvincibilityLength", 0.1f},
				{"InvincibilityBuff", 0.0f},
				{"IsInvincible", false},
				{"MoveSpeed", 100.0f},
				{"ShotDelay", 0.3f},
				{"MaxHealth", 100.0f},
			}});

		// No other pilot has this class as its base: ControllerRow expects AIController directly
		// above each of them.
		Rows.push_back(ControllerRow("BaseEnemyAI", &ABaseEnemyAI::StaticClass, ABaseEnemyAI::StaticClassFlags, {ShotDelayRow()},
			{{"ShotDelay", 3.0f}}));

		// Collision shows the two types a component can have. The property is declared as
		// ShapeComponent, while the object in the default is a BoxComponent, and each is checked
		// in its own place. Projectile is a class reference, which adds CPF_UObjectWrapper and
		// starts out as none. Health is an int here, so its default must be written as 10 and not
		// 10.0f.
		Rows.push_back({"BaseEnemySpaceShip", &ABaseEnemySpaceShip::StaticClass, ABaseEnemySpaceShip::StaticClassFlags, "Pawn",
			ActorRecordFlags, 0, "Game", false, {"DamageInterface"}, &DamageInterfaceOffset<ABaseEnemySpaceShip>,
			{OnCollisionOverlapRow(), {"OnDeath", NativeEventPublic, {}}, {"Shoot", NativeEventPublic, {}}},
			{"OnCollisionOverlap", "OnDeath", "Shoot"},
			{
				{"Health", EPropertyKind::Int, "", ReadOnly | CPF_Protected | Protected},
				{"MoveSpeed", EPropertyKind::Float, "", ReadOnly | CPF_Protected | Protected},
				{"Collision", EPropertyKind::Object, "ShapeComponent", Component | Public},
				{"Projectile", EPropertyKind::Class, "BaseBullet", ReadOnly | CPF_UObjectWrapper | Public},
				{"Score", EPropertyKind::Int, "", ReadOnly | Public},
				{"CollisionDamage", EPropertyKind::Int, "", ReadWrite | Public},
				{"Sprite", EPropertyKind::Object, "PaperSpriteComponent", Component | Private},
			},
			{
				{"Health", 10},
				{"MoveSpeed", 45.0f},
				{"Collision", FSubobjectValue{"Collision", "BoxComponent"}},
				{"Projectile", FNoneValue{}},
				{"Score", 100},
				{"CollisionDamage", 5},
				{"Sprite", FSubobjectValue{"SpaceShipSprite", "PaperSpriteComponent"}},
			}});

		// The offset function may be null because no interface is listed: it is asserted and
		// called only inside the loop over the interfaces.
		Rows.push_back({"BaseHazardObject", &ABaseHazardObject::StaticClass, ABaseHazardObject::StaticClassFlags, "Actor",
			ActorRecordFlags, 0, "Engine", false, {}, nullptr,
			{OnCollisionOverlapRow()},
			{"OnCollisionOverlap"},
			{
				{"Root", EPropertyKind::Object, "SceneComponent", Component | Public},
				{"Sprite", EPropertyKind::Object, "PaperSpriteComponent", Component | Public},
				{"Collision", EPropertyKind::Object, "ShapeComponent", Component | Public},
				{"DirectDamage", EPropertyKind::Int, "", ReadWrite | Public},
			},
			{
				{"Root", FSubobjectValue{"Root", "SceneComponent"}},
				{"Sprite", FSubobjectValue{"Sprite", "PaperSpriteComponent"}},
				{"Collision", FSubobjectValue{"Collision", "BoxComponent"}},
				{"DirectDamage", 5},
			}});

		Rows.push_back(ControllerRow("BounceEnemyAI", &ABounceEnemyAI::StaticClass, ABounceEnemyAI::StaticClassFlags, {ShotDelayRow()},
			{{"ShotDelay", 3.0f}}));

		// The one abstract row. The reflected type is UDamageInterface, while implementing classes
		// inherit IDamageInterface, the part that DamageInterfaceOffset measures. Its getter flags
		// go beyond CLASS_Intrinsic by two bits, cast because the row holds them as a plain
		// integer.
		Rows.push_back({"DamageInterface", &UDamageInterface::StaticClass, UDamageInterface::StaticClassFlags, "Interface", 0x00084081u,
			(uint32)(CLASS_Interface | CLASS_Abstract), "Engine", true, {}, nullptr, {}, {}, {}, {}});

		// An array row leaves its own type empty, since TypeOf gives nothing for arrays, and puts
		// the element's kind, type and flags in the last three columns. For ActorList the wrapper
		// flag stands on both the array and its element, while the vectors of TargetsOfMovement
		// carry no element flags at all.
		Rows.push_back({"EnemySpawner", &AEnemySpawner::StaticClass, AEnemySpawner::StaticClassFlags, "Actor", ActorRecordFlags, 0,
			"Engine", false, {}, nullptr, {}, {},
			{
				{"TargetsOfMovement", EPropertyKind::Array, "", ReadWrite | CPF_Protected | Protected, EPropertyKind::Struct, "Vector",
					CPF_None},
				{"ActorToSpawn", EPropertyKind::Class, "BaseEnemySpaceShip", ReadWrite | CPF_UObjectWrapper | Public},
				{"TargetOfMovement", EPropertyKind::Int, "", ReadWrite | Public},
				{"Speed", EPropertyKind::Float, "", ReadWrite | Public},
				{"ActorList", EPropertyKind::Array, "", ReadWrite | CPF_UObjectWrapper | Public, EPropertyKind::Class, "BaseEnemySpaceShip",
					CPF_UObjectWrapper},
				{"MovementRange", EPropertyKind::Float, "", ReadWrite | Public},
				{"Sprite", EPropertyKind::Object, "PaperSpriteComponent", Component | Private},
			},
			{
				{"TargetsOfMovement", FEmptyArrayValue{}},
				{"ActorToSpawn", FNoneValue{}},
				{"TargetOfMovement", 0},
				{"Speed", 200.0f},
				{"ActorList", FEmptyArrayValue{}},
				{"MovementRange", 1280.0f},
				{"Sprite", FSubobjectValue{"SpaceShipSprite", "PaperSpriteComponent"}},
			}});

		Rows.push_back(ControllerRow("FollowPlayerAI", &AFollowPlayerAI::StaticClass, AFollowPlayerAI::StaticClassFlags,
			{ShotDelayRow()}, {{"ShotDelay", 3.0f}}));

		// Everything is inherited, so the lists are empty. Health, events and DamageInterface are
		// covered by the BaseCharacter row, and repeating them here would fail the counts of own
		// members.
		Rows.push_back({"NewPlayerSpaceship", &ANewPlayerSpaceship::StaticClass, ANewPlayerSpaceship::StaticClassFlags, "BaseCharacter",
			ActorRecordFlags, 0, "Game", false, {}, nullptr, {}, {}, {}, {}});

		// Derives from PaperCharacter and not from BaseCharacter, so it names DamageInterface and
		// its offset itself. Its CurrentHealth is an int, unlike the float of the same name in
		// BaseCharacter.
		Rows.push_back({"PlatformerEnemyTemplate", &APlatformerEnemyTemplate::StaticClass, APlatformerEnemyTemplate::StaticClassFlags,
			"PaperCharacter", ActorRecordFlags, 0, "Game", false, {"DamageInterface"}, &DamageInterfaceOffset<APlatformerEnemyTemplate>,
			{OnCollisionOverlapRow()},
			{"OnCollisionOverlap"},
			{
				{"CurrentHealth", EPropertyKind::Int, "", ReadWrite | Public},
				{"CollisionDamage", EPropertyKind::Int, "", ReadWrite | Public},
				{"Collision", EPropertyKind::Object, "ShapeComponent", Component | Public},
			},
			{
				{"CurrentHealth", 100},
				{"CollisionDamage", 5},
				{"Collision", FSubobjectValue{"Collision", "BoxComponent"}},
			}});

		// The five state members are one-bit fields, so their kind is BitFlag, yet their defaults
		// are ordinary bool values because the property reads through its mask. WallJump is a
		// content event, which leaves the native table empty. The camera's subobject is named
		// SideViewCamera, shorter than its property. The flipbooks are null on the class default.
		Rows.push_back({"PlayerPlatformer", &APlayerPlatformer::StaticClass, APlayerPlatformer::StaticClassFlags, "BaseCharacter",
			ActorRecordFlags, 0, "Game", false, {}, nullptr,
			{{"WallJump", ContentEvent, {}}},
			{},
			{
				{"IsMovingRight", EPropertyKind::BitFlag, "", ReadWrite | Public},
				{"IsShooting", EPropertyKind::BitFlag, "", ReadWrite | Public},
				{"IsClimbing", EPropertyKind::BitFlag, "", ReadWrite | Public},
				{"Jumped", EPropertyKind::BitFlag, "", ReadWrite | Public},
				{"WallJumped", EPropertyKind::BitFlag, "", ReadWrite | Public},
				{"WallJumpDirection", EPropertyKind::Object, "ArrowComponent", Component | Private},
				{"SideViewCameraComponent", EPropertyKind::Object, "CameraComponent", Component | Private},
				{"CameraBoom", EPropertyKind::Object, "SpringArmComponent", Component | Private},
				{"FB_IdleLeft", EPropertyKind::Object, "PaperFlipbook", ProtectedReadWrite},
				{"FB_IdleRight", EPropertyKind::Object, "PaperFlipbook", ProtectedReadWrite},
				{"FB_RunningLeft", EPropertyKind::Object, "PaperFlipbook", ProtectedReadWrite},
				{"FB_RunningRight", EPropertyKind::Object, "PaperFlipbook", ProtectedReadWrite},
				{"FB_JumpLeft", EPropertyKind::Object, "PaperFlipbook", ProtectedReadWrite},
				{"FB_JumpRight", EPropertyKind::Object, "PaperFlipbook", ProtectedReadWrite},
				{"FB_ShootLeft", EPropertyKind::Object, "PaperFlipbook", ProtectedReadWrite},
				{"FB_ShootRight", EPropertyKind::Object, "PaperFlipbook", ProtectedReadWrite},
				{"FB_Climb", EPropertyKind::Object, "PaperFlipbook", ProtectedReadWrite},
				{"FB_WallJumpLeft", EPropertyKind::Object, "PaperFlipbook", ProtectedReadWrite},
				{"FB_WallJumpRight", EPropertyKind::Object, "PaperFlipbook", ProtectedReadWrite},
				{"FB_FallingLeft", EPropertyKind::Object, "PaperFlipbook", ProtectedReadWrite},
				{"FB_FallingRight", EPropertyKind::Object, "PaperFlipbook", ProtectedReadWrite},
			},
			{
				{"IsMovingRight", false},
				{"IsShooting", false},
				{"IsClimbing", false},
				{"Jumped", false},
				{"WallJumped", false},
				{"WallJumpDirection", FSubobjectValue{"WallJumpDirection", "ArrowComponent"}},
				{"SideViewCameraComponent", FSubobjectValue{"SideViewCamera", "CameraComponent"}},
				{"CameraBoom", FSubobjectValue{"CameraBoom", "SpringArmComponent"}},
				{"FB_IdleLeft", FNoneValue{}},
				{"FB_IdleRight", FNoneValue{}},
				{"FB_RunningLeft", FNoneValue{}},
				{"FB_RunningRight", FNoneValue{}},
				{"FB_JumpLeft", FNoneValue{}},
				{"FB_JumpRight", FNoneValue{}},
				{"FB_ShootLeft", FNoneValue{}},
				{"FB_ShootRight", FNoneValue{}},
				{"FB_Climb", FNoneValue{}},
				{"FB_WallJumpLeft", FNoneValue{}},
				{"FB_WallJumpRight", FNoneValue{}},
				{"FB_FallingLeft", FNoneValue{}},
				{"FB_FallingRight", FNoneValue{}},
			}});

		// GetCurrentInput returns a const reference, so its return value is listed as a parameter
		// that carries the const, out, return and reference flags together. The function itself
		// has no FUNC_HasOutParms, unlike the overlap handlers. Projectile can be written from
		// content here, whereas BaseEnemySpaceShip exposes its own as read-only.
		Rows.push_back({"PlayerSpaceShip", &APlayerSpaceShip::StaticClass, APlayerSpaceShip::StaticClassFlags, "Pawn", ActorRecordFlags,
			0, "Game", false, {"DamageInterface"}, &DamageInterfaceOffset<APlayerSpaceShip>,
			{
				{"GetCurrentInput", FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable,
					{{"ReturnValue", EPropertyKind::Struct, "ShipInput",
						CPF_ConstParm | CPF_Parm | CPF_OutParm | CPF_ReturnParm | CPF_ReferenceParm | Public}}},
				{"ShipDestroyed", NativeEventPublic, {}},
			},
			{"GetCurrentInput", "ShipDestroyed"},
			{
				{"MoveSpeed", EPropertyKind::Float, "", ReadOnly | CPF_Protected | Protected},
				{"Projectile", EPropertyKind::Class, "BaseBullet", ReadWrite | CPF_Protected | CPF_UObjectWrapper | Protected},
				{"ShotDelay", EPropertyKind::Float, "", ReadOnly | CPF_Protected | Protected},
				{"MaxHealth", EPropertyKind::Float, "", ReadOnly | CPF_Protected | Protected},
				{"CurrentHealth", EPropertyKind::Float, "", ReadWrite | Public},
				{"HealthBuff", EPropertyKind::Float, "", ReadWrite | Public},
				{"Direction", EPropertyKind::Object, "ArrowComponent", Component | Private},
				{"Sprite", EPropertyKind::Object, "PaperSpriteComponent", Component | Private},
				{"CameraComponent", EPropertyKind::Object, "CameraComponent", Component | Private},
			},
			{
				{"MoveSpeed", 100.0f},
				{"Projectile", FNoneValue{}},
				{"ShotDelay", 0.3f},
				{"MaxHealth", 100.0f},
				{"CurrentHealth", 100.0f},
				{"HealthBuff", 0.0f},
				{"Direction", FSubobjectValue{"SpaceshipDirection", "ArrowComponent"}},
				{"Sprite", FSubobjectValue{"SpaceShipSprite", "PaperSpriteComponent"}},
				{"CameraComponent", FSubobjectValue{"Camera", "CameraComponent"}},
			}});

		// Same shape as the other pilots, but with a default delay of 0.5 where they have 3.0, so
		// the value cannot move into ControllerRow.
		Rows.push_back(ControllerRow("ShiftEnemyAI", &AShiftEnemyAI::StaticClass, AShiftEnemyAI::StaticClassFlags, {ShotDelayRow()},
			{{"ShotDelay", 0.5f}}));

		// Adds no members, but differs in flags: the getter has CLASS_Transient beyond
		// CLASS_Intrinsic, and the record has a value of its own in place of the shared constant.
		Rows.push_back({"OrbitRunnerGameModeBase", &AOrbitRunnerGameModeBase::StaticClass, AOrbitRunnerGameModeBase::StaticClassFlags,
			"GameModeBase", 0x00900288u, (uint32)CLASS_Transient, "Game", false, {}, nullptr, {}, {}, {}, {}});

		// ShotDelay is declared last here, and its row has to stay last since live properties are
		// matched by index. MovingRight starts as true, so an object that was merely zeroed would
		// not pass.
		Rows.push_back(ControllerRow("ZigZagEnemyAI", &AZigZagEnemyAI::StaticClass, AZigZagEnemyAI::StaticClassFlags,
			{
				{"StrafeValue", EPropertyKind::Float, "", ReadOnly | Public},
				{"OriginalY", EPropertyKind::Float, "", ReadOnly | Public},
				{"MovingRight", EPropertyKind::Bool, "", ReadOnly | Public},
				ShotDelayRow(),
			},
			{{"StrafeValue", 0.0f}, {"OriginalY", 0.0f}, {"MovingRight", true}, {"ShotDelay", 3.0f}}));

		return Rows;
	}
}

const std::vector<FClassRow>& GetGameClassRows()
{
	// Built on the first call and kept for the whole run, so the rows are ready whenever test
	// registration asks for them, whatever the order in which files are initialised. Later calls
	// return the same vector, and references to its rows stay valid.
	static const std::vector<FClassRow> Rows = MakeRows();
	return Rows;
}

const std::vector<FPropertyRow>& GetShipInputRows()
{
	// The flags are compared whole, so CPF_EditConst has to be present: the members can be seen in
	// the editor and read by content but not changed by either.
	constexpr EPropertyFlags Visible = CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_EditConst | Public;
	// RawMovementInput has no row because it is not reflected; a row for it would break the member
	// count. The records are expected in reverse: bFire2, bFire1, MovementInput.
	static const std::vector<FPropertyRow> Rows = {
		{"MovementInput", EPropertyKind::Struct, "Vector2D", Visible},
		{"bFire1", EPropertyKind::BitFlag, "", Visible},
		{"bFire2", EPropertyKind::BitFlag, "", Visible},
	};
	return Rows;
}

// The type held in Expected.Value picks the overload, and that overload decides which kind of
// property is acceptable. A default of the wrong type thus fails on the cast, before any value is
// read.
void ExpectDefaultValue(const FProperty* Property, UObject* Object, const FDefaultRow& Expected)
{
	// Each overload returns void, as the fatal GoogleTest assertions require. A new value type in
	// the row needs an overload here, unless it converts to one of the types below.
	struct FVisitor
	{
		const FProperty* Property;
		UObject* Object;

		void operator()(int32 Value) const
		{
			const FIntProperty* Typed = CastField<FIntProperty>(Property);
			ASSERT_NE(Typed, nullptr);
			EXPECT_EQ(Typed->GetPropertyValue_InContainer(Object), Value);
		}
		void operator()(float Value) const
		{
			const FFloatProperty* Typed = CastField<FFloatProperty>(Property);
			ASSERT_NE(Typed, nullptr);
			// Exact: the defaults are single-precision literals.
			EXPECT_EQ(Typed->GetPropertyValue_InContainer(Object), Value);
		}
		void operator()(bool Value) const
		{
			const FBoolProperty* Typed = CastField<FBoolProperty>(Property);
			ASSERT_NE(Typed, nullptr);
			// Covers real bools and one-bit fields alike, since the property applies its own mask.
			// For IsShooting it reads just that bit and ignores its neighbours.
			EXPECT_EQ(Typed->GetPropertyValue_InContainer(Object), Value);
		}
		void operator()(FNameValue Value) const
		{
			const FNameProperty* Typed = CastField<FNameProperty>(Property);
			ASSERT_NE(Typed, nullptr);
			// Compared as text, so upper and lower case count, which comparing two FName values
			// would ignore. The temporary string lives until std::string has copied it.
			EXPECT_EQ(std::string(*Typed->GetPropertyValue_InContainer(Object).ToString()), Value.Text);
		}
		void operator()(FSubobjectValue Value) const
		{
			const FObjectPropertyBase* Typed = CastField<FObjectPropertyBase>(Property);
			ASSERT_NE(Typed, nullptr);
			UObject* Subobject = Typed->GetObjectPropertyValue_InContainer(Object);
			ASSERT_NE(Subobject, nullptr);
			EXPECT_EQ(std::string(*Subobject->GetName()), Value.Name);
			// The exact class is required, not a base of it: a Collision holding some other
			// ShapeComponent would fail where the row says BoxComponent.
			EXPECT_EQ(std::string(*Subobject->GetClass()->GetName()), Value.Class);
			// The component must be owned by this very default object, so one shared with another
			// class's default does not pass.
			EXPECT_EQ(Subobject->GetOuter(), Object);
			EXPECT_TRUE(Subobject->HasAnyFlags(RF_DefaultSubObject));
		}
		void operator()(FNoneValue) const
		{
			// The common base of object and class references, so the same overload serves the
			// flipbooks and Projectile.
			const FObjectPropertyBase* Typed = CastField<FObjectPropertyBase>(Property);
			ASSERT_NE(Typed, nullptr);
			EXPECT_EQ(Typed->GetObjectPropertyValue_InContainer(Object), nullptr);
		}
		void operator()(FEmptyArrayValue) const
		{
			const FArrayProperty* Typed = CastField<FArrayProperty>(Property);
			ASSERT_NE(Typed, nullptr);
			// The helper reads the array without knowing its element type, so one check serves
			// both the vectors and the class references. It needs the address of the array member
			// itself, which ContainerPtrToValuePtr finds from the object.
			FScriptArrayHelper Helper(Typed, Typed->ContainerPtrToValuePtr<void>(Object));
			EXPECT_EQ(Helper.Num(), 0);
		}
	};
	// The visitor merely borrows both pointers for this call. The caller has asserted them
	// already, and nothing here tests them again.
	std::visit(FVisitor{Property, Object}, Expected.Value);
}
