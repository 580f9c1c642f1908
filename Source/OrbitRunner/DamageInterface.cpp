// The interface has no behaviour of its own; its reflection and constructors are generated.
#include "DamageInterface.h"
