// The shared default query options.
#include "CollisionQueryParams.h"

const FCollisionQueryParams FCollisionQueryParams::DefaultQueryParam(FName(TEXT("DefaultQueryParam")), true);
