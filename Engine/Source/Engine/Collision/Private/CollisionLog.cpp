// Storage of the collision library's log category.
#include "CollisionLog.h"

DEFINE_LOG_CATEGORY(LogCollision);
