// Small shared vocabulary of the gameplay framework: input events and the per-object tick
// settings that actors and components carry.
#pragma once

#include "CoreMinimal.h"

// What happened to a key, as input bindings see it.
enum EInputEvent : uint8
{
	IE_Pressed = 0,
	IE_Released = 1,
	IE_Repeat = 2,
	IE_DoubleClick = 3,
	IE_Axis = 4,
	IE_MAX = 5,
};

// Whether and how an actor or component takes part in the world's tick. Only the switch that
// the game uses exists: the world ticks everything whose bCanEverTick is set, once a frame, in
// its fixed frame order (see UWorld::Tick).
struct FTickFunction
{
	// Set in the constructor; the world reads it when the object starts play.
	uint8 bCanEverTick : 1 = false;

	// Lets a ticking object pause its ticks without leaving the world's tick order.
	uint8 bTickEnabled : 1 = true;

	bool IsTickFunctionEnabled() const { return bCanEverTick && bTickEnabled; }
	void SetTickFunctionEnable(bool bInEnabled) { bTickEnabled = bInEnabled; }
};

struct FActorTickFunction : public FTickFunction
{
};

struct FActorComponentTickFunction : public FTickFunction
{
};
