// The vocabulary of the world's collision queries in one include: shapes, query options,
// channels and responses.
#pragma once

#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "CollisionTypes.h"
#include "Engine/EngineTypes.h"
