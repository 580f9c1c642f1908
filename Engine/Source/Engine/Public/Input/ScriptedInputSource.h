// An input source that plays back key events given in advance, each at a world time: what the
// tests and the headless runner drive the player with.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/PlayerInput.h"

class ENGINE_API FScriptedInputSource : public IInputSource
{
public:
	// Events may be added in any order; those at the same time keep the order they were added.
	void AddKeyDown(double Time, FName Key) { AddEvent(Time, Key, IE_Pressed); }
	void AddKeyUp(double Time, FName Key) { AddEvent(Time, Key, IE_Released); }
	void AddEvent(double Time, FName Key, EInputEvent Event);

	virtual void GatherKeyEvents(double Time, TArray<FInputKeyEvent>& OutEvents) override;

	// Events not yet handed out.
	int32 GetNumPendingEvents() const { return Events.Num() - NextEvent; }

private:
	TArray<FInputKeyEvent> Events;
	int32 NextEvent = 0;
};
