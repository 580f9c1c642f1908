// Everything a generated .gen.cpp needs.
#pragma once

#include "CoreTypes.h"
#include "UObject/Class.h"
#include "UObject/CompiledInDefer.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Package.h"
#include "UObject/ScriptMacros.h"
#include "UObject/Stack.h"
#include "UObject/UECodeGen.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"
