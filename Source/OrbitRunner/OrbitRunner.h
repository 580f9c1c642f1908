// The OrbitRunner game module: every gameplay class includes this first.
#pragma once

#include "CoreMinimal.h"
