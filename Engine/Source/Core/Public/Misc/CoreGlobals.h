// Process-wide values the engine reads.
#pragma once

#include "CoreTypes.h"

// The project this executable is built for ("" until the primary game module's static
// initialisation sets it; see IMPLEMENT_PRIMARY_GAME_MODULE).
extern const TCHAR* GInternalProjectName;

// Helper for IMPLEMENT_PRIMARY_GAME_MODULE: sets GInternalProjectName when constructed.
struct FAutoSetProjectName
{
	explicit FAutoSetProjectName(const TCHAR* ProjectName) { GInternalProjectName = ProjectName; }
};
