// The camera's projection modes.
#pragma once

#include "CoreMinimal.h"

namespace ECameraProjectionMode
{
	enum Type : uint8
	{
		Perspective,
		Orthographic,
	};
}
