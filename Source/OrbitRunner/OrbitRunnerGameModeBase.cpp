// The game mode's constructor and registration are generated.
#include "OrbitRunnerGameModeBase.h"
