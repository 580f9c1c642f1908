// UInterface: the reflected base of every interface class. An interface has two sides: the
// UInterface-derived class object that names it, and the native I-class that implementing
// classes inherit beside their engine base.
#pragma once

#include "CoreTypes.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "Interface.generated.h"

UINTERFACE(MinimalAPI)
class UInterface : public UObject
{
	GENERATED_BODY()
};

class COREUOBJECT_API IInterface
{
	GENERATED_BODY()
};
