// FCollisionQueryParams: the options of a scene query beyond its shape and profile.
#pragma once

#include "CoreMinimal.h"
#include "UObject/NameTypes.h"

struct ENGINE_API FCollisionQueryParams
{
	// A name that tells queries apart when they are looked at; it changes no result.
	FName TraceTag;

	// Complex (per-triangle) collision. The scene holds simple shapes only, so both settings
	// give the same answers.
	bool bTraceComplex = false;

	FCollisionQueryParams() = default;
	explicit FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex = false)
		: TraceTag(InTraceTag)
		, bTraceComplex(bInTraceComplex)
	{
	}

	// The shared defaults, trace tag "DefaultQueryParam".
	static const FCollisionQueryParams DefaultQueryParam;
};
