// The parameter-reading macros of exec thunks (P_GET_*), used by the generated code.
#pragma once

#include "UObject/ObjectMacros.h"
// The frame (UObject/Stack.h) is included by the generated sources, where the thunks live.

#define P_GET_PROPERTY(PropertyType, ParamName) \
	PropertyType::TCppType ParamName = PropertyType::GetDefaultPropertyValue(); \
	Stack.StepCompiledIn<PropertyType>(&ParamName);

#define P_GET_PROPERTY_REF(PropertyType, ParamName) \
	PropertyType::TCppType ParamName##Temp = PropertyType::GetDefaultPropertyValue(); \
	PropertyType::TCppType& ParamName = Stack.StepCompiledInRef<PropertyType, PropertyType::TCppType>(&ParamName##Temp);

// A bool is read into a zeroed 32-bit local; any value other than 0 is true.
#define P_GET_UBOOL(ParamName) \
	uint32 ParamName = 0; \
	Stack.StepCompiledIn<FBoolProperty>(&ParamName);

#define P_GET_UBOOL_REF(ParamName) \
	bool ParamName##Temp = false; \
	bool& ParamName = Stack.StepCompiledInRef<FBoolProperty, bool>(&ParamName##Temp);

#define P_GET_OBJECT(ObjectType, ParamName) \
	ObjectType* ParamName = nullptr; \
	Stack.StepCompiledIn<FObjectPropertyBase>(&ParamName);

#define P_GET_OBJECT_REF(ObjectType, ParamName) \
	ObjectType* ParamName##Temp = nullptr; \
	ObjectType*& ParamName = Stack.StepCompiledInRef<FObjectPropertyBase, ObjectType*>(&ParamName##Temp);

#define P_GET_STRUCT(StructType, ParamName) \
	StructType ParamName = StructType(); \
	Stack.StepCompiledIn<FStructProperty>(&ParamName);

#define P_GET_STRUCT_REF(StructType, ParamName) \
	StructType ParamName##Temp = StructType(); \
	StructType& ParamName = Stack.StepCompiledInRef<FStructProperty, StructType>(&ParamName##Temp);

#define P_GET_TARRAY(ElementType, ParamName) \
	TArray<ElementType> ParamName; \
	Stack.StepCompiledIn<FArrayProperty>(&ParamName);

#define P_GET_TARRAY_REF(ElementType, ParamName) \
	TArray<ElementType> ParamName##Temp; \
	TArray<ElementType>& ParamName = Stack.StepCompiledInRef<FArrayProperty, TArray<ElementType>>(&ParamName##Temp);

#define P_FINISH Stack.Finish();

#define P_THIS_OBJECT (Context)
#define P_THIS_CAST(ClassType) static_cast<ClassType*>(P_THIS_OBJECT)
#define P_THIS P_THIS_CAST(ThisClass)

#define P_NATIVE_BEGIN {
#define P_NATIVE_END }
