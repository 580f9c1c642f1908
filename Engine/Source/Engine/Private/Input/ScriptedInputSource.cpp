// Time-ordered playback of FScriptedInputSource.
#include "Input/ScriptedInputSource.h"

void FScriptedInputSource::AddEvent(double Time, FName Key, EInputEvent Event)
{
	FInputKeyEvent NewEvent;
	NewEvent.Key = Key;
	NewEvent.Event = Event;
	NewEvent.Time = Time;

	// After every event at or before Time, so equal times keep the order they were added in;
	// never before an event already handed out.
	int32 Index = Events.Num();
	while (Index > NextEvent && Events[Index - 1].Time > Time)
	{
		--Index;
	}
	Events.Insert(NewEvent, Index);
}

void FScriptedInputSource::GatherKeyEvents(double Time, TArray<FInputKeyEvent>& OutEvents)
{
	while (NextEvent < Events.Num() && Events[NextEvent].Time <= Time)
	{
		OutEvents.Add(Events[NextEvent]);
		++NextEvent;
	}
}
