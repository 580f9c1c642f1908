// The exec thunks' call frame.
#include "UObject/Stack.h"

// Hands an exec thunk its function's parameters in declaration order: NextParameterProperty
// returns one and advances a shared index, and Finish, called last, checks that nothing but a
// return value was left unread.
FFrame::FFrame(UObject* InObject, const UFunction* InNode, void* InLocals)
	: Object(InObject), Node(InNode), Locals(static_cast<uint8*>(InLocals))
{
	check(InNode != nullptr);
}

const FProperty* FFrame::NextParameterProperty()
{
	const TArray<FProperty*>& Parameters = Node->GetParameters();
	checkf(NextParameterIndex < Parameters.Num(), "The thunk of %s reads more parameters than it has", *Node->GetName());
	return Parameters[NextParameterIndex++];
}

void FFrame::Finish()
{
	const TArray<FProperty*>& Parameters = Node->GetParameters();
	for (int32 Index = NextParameterIndex; Index < Parameters.Num(); ++Index)
	{
		checkf(Parameters[Index]->HasAnyPropertyFlags(CPF_ReturnParm), "The thunk of %s did not read parameter %s", *Node->GetName(),
			*Parameters[Index]->GetName());
	}
	// Moves the index past the end, so a further read fails its check.
	NextParameterIndex = Parameters.Num();
}
