// The Core maths structs as reflected structs of "/Script/CoreUObject": "Vector", "Vector2D",
// "Rotator", "Quat" and "Transform". The mirrors below are read by the header tool only (the
// compiler sees the real Core types); their members are those of the Core types, in order.
#pragma once

#include "CoreTypes.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Transform.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"
#include "UObject/ObjectMacros.h"
#include "NoExportTypes.generated.h"

class UScriptStruct;

// The reflected struct of a Core type: TBaseStructure<FVector>::Get().
template <typename T>
struct TBaseStructure;

template <>
struct TBaseStructure<FVector>
{
	COREUOBJECT_API static UScriptStruct* Get();
};
template <>
struct TBaseStructure<FVector2D>
{
	COREUOBJECT_API static UScriptStruct* Get();
};
template <>
struct TBaseStructure<FRotator>
{
	COREUOBJECT_API static UScriptStruct* Get();
};
template <>
struct TBaseStructure<FQuat>
{
	COREUOBJECT_API static UScriptStruct* Get();
};
template <>
struct TBaseStructure<FTransform>
{
	COREUOBJECT_API static UScriptStruct* Get();
};

#ifdef ORBIT_HEADER_TOOL

USTRUCT(noexport)
struct FVector
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float X;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Y;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Z;
};

USTRUCT(noexport)
struct FVector2D
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float X;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Y;
};

USTRUCT(noexport)
struct FRotator
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Pitch;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Yaw;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Roll;
};

USTRUCT(noexport)
struct FQuat
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float X;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Y;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Z;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float W;
};

USTRUCT(noexport)
struct FTransform
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FQuat Rotation;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector Translation;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector Scale3D;
};

#endif
