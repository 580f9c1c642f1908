// Process-wide values the engine reads.
#include "Misc/CoreGlobals.h"

// Constant-initialised, so it reads "" rather than garbage before the primary game module's
// static initialiser names the project.
const TCHAR* GInternalProjectName = TEXT("");
