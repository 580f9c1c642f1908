// Declares OrbitRunner as the project's primary game module. The default module object is all
// the game needs: everything it adds is registered by the generated reflection code.
#include "OrbitRunner.h"
#include "Modules/ModuleManager.h"

IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, OrbitRunner, "OrbitRunner");
