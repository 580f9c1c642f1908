// Held-key tracking and mapping evaluation of FPlayerInput.
#include "GameFramework/PlayerInput.h"

// Tracks which keys are down and evaluates mappings against them. InputKey() returns true just for
// real changes, which keeps HeldKeys free of duplicates, and GetAxisValue() reads that list.
bool FPlayerInput::InputKey(const FInputKeyEvent& Event)
{
	const int32 Index = HeldKeys.Find(Event.Key);
	if (Event.Event == IE_Pressed)
	{
		if (Index != INDEX_NONE)
		{
			return false;
		}
		HeldKeys.Add(Event.Key);
		return true;
	}
	if (Event.Event == IE_Released)
	{
		if (Index == INDEX_NONE)
		{
			return false;
		}
		// The last key moves into the gap; the order of HeldKeys carries no meaning.
		HeldKeys.RemoveAtSwap(Index);
		return true;
	}
	return false;
}

float FPlayerInput::GetAxisValue(const FInputMappings& Mappings, FName AxisName) const
{
	float Value = 0.f;
	for (const FInputAxisKeyMapping& Mapping : Mappings.AxisMappings)
	{
		if (Mapping.AxisName == AxisName && HeldKeys.Contains(Mapping.Key))
		{
			// Held keys add up: scales 1 and -1 held together give 0, and two keys of scale 1 give
			// 2.
			Value += Mapping.Scale;
		}
	}
	return Value;
}

bool FPlayerInput::IsKeyMappedToAction(const FInputMappings& Mappings, FName Key, FName ActionName)
{
	for (const FInputActionKeyMapping& Mapping : Mappings.ActionMappings)
	{
		if (Mapping.ActionName == ActionName && Mapping.Key == Key)
		{
			return true;
		}
	}
	return false;
}
