// The engine's basic vocabulary in one include: types, memory, asserts, logging, text, names,
// containers, delegates and maths.
#pragma once

#include "CoreTypes.h"
#include "HAL/UnrealMemory.h"
#include "Misc/AssertionMacros.h"
#include "Misc/CoreGlobals.h"
#include "Logging/LogMacros.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Delegates/Delegate.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"
#include "Math/Rotator.h"
#include "Math/Quat.h"
#include "Math/Transform.h"
