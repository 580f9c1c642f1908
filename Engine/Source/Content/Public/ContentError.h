// What the loader says when configuration or content is wrong: the file, the place in it (a
// JSON pointer, "/classes/3/properties/Speed") and what was expected there. The loader stops
// at the first error and applies nothing, so one error is all a caller ever gets.
#pragma once

#include "CoreMinimal.h"

struct FContentError
{
	// Relative to the project folder, with forward slashes: "Content/Classes/Enemies.json".
	FString File;
	// JSON pointer of the offending value; empty for the file as a whole.
	FString JsonPath;
	// What would have been accepted there, often followed by what was found.
	FString Expected;

	bool IsSet() const { return !File.IsEmpty() || !Expected.IsEmpty(); }

	// "Content/Classes/Enemies.json: /classes/3/properties/Speed: expected a number, found a string".
	FString ToString() const;
};
