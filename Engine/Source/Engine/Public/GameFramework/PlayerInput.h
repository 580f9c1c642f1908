// Key mappings and the key state a player controller keeps: which keys drive which axes (with
// a scale) and which actions, and the turning of key events into axis values and action
// presses and releases.
#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "UObject/NameTypes.h"

// A key that, while held, adds Scale to the axis AxisName.
struct FInputAxisKeyMapping
{
	FName AxisName;
	FName Key;
	float Scale = 1.f;

	FInputAxisKeyMapping() = default;
	FInputAxisKeyMapping(FName InAxisName, FName InKey, float InScale = 1.f)
		: AxisName(InAxisName)
		, Key(InKey)
		, Scale(InScale)
	{
	}
};

// A key that presses and releases the action ActionName.
struct FInputActionKeyMapping
{
	FName ActionName;
	FName Key;

	FInputActionKeyMapping() = default;
	FInputActionKeyMapping(FName InActionName, FName InKey)
		: ActionName(InActionName)
		, Key(InKey)
	{
	}
};

// The project's mappings. Keys are named by FName ("W", "SpaceBar", ...); several keys may map
// to one axis or action, and one key to several.
struct FInputMappings
{
	TArray<FInputAxisKeyMapping> AxisMappings;
	TArray<FInputActionKeyMapping> ActionMappings;

	void AddAxisMapping(const FInputAxisKeyMapping& Mapping) { AxisMappings.Add(Mapping); }
	void AddActionMapping(const FInputActionKeyMapping& Mapping) { ActionMappings.Add(Mapping); }
};

// One key going down (IE_Pressed) or up (IE_Released) at a moment of world time.
struct FInputKeyEvent
{
	FName Key;
	EInputEvent Event = IE_Pressed;
	double Time = 0.0;
};

// Where a player's key events come from: a script in runs and tests, the keyboard in a window.
class IInputSource
{
public:
	virtual ~IInputSource() = default;

	// Appends to OutEvents, in the order they happened, every key event up to and including
	// world time Time that was not handed out before.
	virtual void GatherKeyEvents(double Time, TArray<FInputKeyEvent>& OutEvents) = 0;
};

// Key state of one player: the held keys, updated from events, and the evaluation of the
// mappings against it.
class ENGINE_API FPlayerInput
{
public:
	// Takes one event into the held set. A press of a held key or a release of a key that is
	// not held changes nothing (and the caller should not deliver it).
	// Returns whether the event changed the key's state.
	bool InputKey(const FInputKeyEvent& Event);

	bool IsKeyDown(FName Key) const { return HeldKeys.Contains(Key); }

	// The sum of the scales of the held keys mapped to the axis.
	float GetAxisValue(const FInputMappings& Mappings, FName AxisName) const;

	// Whether Key is mapped to the action.
	static bool IsKeyMappedToAction(const FInputMappings& Mappings, FName Key, FName ActionName);

	void FlushPressedKeys() { HeldKeys.Reset(); }

private:
	TArray<FName> HeldKeys;
};
