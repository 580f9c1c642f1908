// The collision scene that runs on the Bullet collision library (its broadphase tree and exact
// convex tests; no simulation).
#pragma once

#include "CollisionScene.h"

#include <memory>

std::unique_ptr<ICollisionScene> CreateBulletCollisionScene();
