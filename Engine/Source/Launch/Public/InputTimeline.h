// A scripted input timeline: which keys go down and up at which simulated times. A run reads one
// from a JSON file so that the same file always plays the same way:
//
//   { "presses": [ { "key": "SpaceBar", "down": 0.5, "up": 40.0 },
//                  { "key": "D",        "down": 2.0, "up": 3.25 },
//                  { "key": "W",        "down": 5.0 } ] }
//
// Each press holds its key from "down" until "up" (seconds of simulated time; without "up", to
// the end of the run). Keys are the names the input configuration uses. Presses of one key may
// not overlap.
#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "UObject/NameTypes.h"

struct FInputTimelineEvent
{
	double Time = 0.0;
	FName Key;
	bool bDown = false;
};

struct FInputTimeline
{
	// By time; at the same time ups come before downs, and otherwise the order of the file.
	TArray<FInputTimelineEvent> Events;

	// Parses the JSON text of a timeline. SourceName names it in errors. On failure returns false
	// and sets OutError to "<source>: <JSON path>: <what was expected>"; Timeline is then empty.
	static bool ParseJson(const FString& Text, const FString& SourceName, FInputTimeline& Timeline, FString& OutError);

	// Reads and parses a timeline file; errors as ParseJson, or a message that the file cannot be read.
	static bool LoadFile(const FString& Path, FInputTimeline& Timeline, FString& OutError);
};
