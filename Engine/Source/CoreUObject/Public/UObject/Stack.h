// FFrame: the call frame an exec thunk reads its parameters from. Calls come with a parameter
// block (the function's parameters at their offsets); the frame hands them out in declaration
// order, by value into the thunk's locals or by reference into the block.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

struct COREUOBJECT_API FFrame
{
	FFrame(UObject* InObject, const UFunction* InNode, void* InLocals);

	UObject* Object;
	const UFunction* Node;
	// The parameter block, or null for a call without one.
	uint8* Locals;
	// The address of the parameter read last (null when it came from no block).
	uint8* MostRecentPropertyAddress = nullptr;
	const FProperty* MostRecentProperty = nullptr;

	// Copies the next parameter's value into Result (a local of the parameter's type that starts
	// at its zero value); without a parameter block the local keeps that value.
	template <class TProperty>
	void StepCompiledIn(void* Result)
	{
		const FProperty* Property = NextParameter<TProperty>();
		if (Locals)
		{
			Property->CopyCompleteValueToScriptVM(Result, Property->ContainerPtrToValuePtr<void>(Locals));
		}
	}

	// The next parameter by reference: its place in the parameter block, or TemporaryBuffer
	// (the thunk's local) when there is no block.
	template <class TProperty, typename TNativeType>
	TNativeType& StepCompiledInRef(void* TemporaryBuffer)
	{
		const FProperty* Property = NextParameter<TProperty>();
		if (Locals)
		{
			return *Property->ContainerPtrToValuePtr<TNativeType>(Locals);
		}
		return *static_cast<TNativeType*>(TemporaryBuffer);
	}

	// Steps over the end of the parameters: every parameter but the return value has been read.
	void Finish();

private:
	template <class TProperty>
	const FProperty* NextParameter()
	{
		const FProperty* Property = NextParameterProperty();
		checkf(dynamic_cast<const TProperty*>(Property) != nullptr, "Parameter %s of %s is read as the wrong kind",
			*Property->GetName(), *Node->GetName());
		MostRecentProperty = Property;
		MostRecentPropertyAddress = Locals ? Property->ContainerPtrToValuePtr<uint8>(Locals) : nullptr;
		return Property;
	}
	const FProperty* NextParameterProperty();

	int32 NextParameterIndex = 0;
};
