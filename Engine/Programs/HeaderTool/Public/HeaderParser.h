// Reads the reflection markup of one header: UCLASS, UINTERFACE (with its native `I` side) and
// USTRUCT declarations, their GENERATED_BODY lines, UPROPERTY members and UFUNCTION
// declarations. Ordinary C++ between the markup is skipped. Anything the tool does not
// understand is an FHeaderToolError at the offending line.
#pragma once

#include "ReflectionModel.h"

#include <string>

// Fills Types and Includes of the result; the path fields are the caller's.
FParsedHeader ParseHeader(const std::string& Source, const std::string& Path);
