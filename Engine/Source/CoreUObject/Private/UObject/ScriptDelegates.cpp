// Dynamic delegates: bindings by object and function name, run through ProcessEvent.
#include "UObject/ScriptDelegates.h"

#include "UObject/Class.h"
#include "UObject/Object.h"

#include <string_view>

// Stores an object together with a function name and resolves the name only when the delegate
// runs. ProcessDelegate fetches the object, finds the function on it by name, checks the size of
// the parameter block and hands the block to ProcessEvent. The multicast form keeps a list of such
// bindings and runs them in turn over one shared block. Binding does not look the function up, so
// a wrong name surfaces at the first call.
void FScriptDelegate::BindUFunction(UObject* InObject, FName InFunctionName)
{
	Object = InObject;
	FunctionName = InFunctionName;
}

void FScriptDelegate::Unbind()
{
	Object.Reset();
	FunctionName = FName();
}

bool FScriptDelegate::IsBound() const
{
	return !FunctionName.IsNone() && Object.IsValid();
}

bool FScriptDelegate::IsBoundToObjectFunction(const UObject* InObject, FName InFunctionName) const
{
	// Get(true) also returns an object already marked as garbage, so its bindings can still be
	// found and removed. A null InObject matches a binding whose object no longer resolves.
	return FunctionName == InFunctionName && Object.Get(true) == InObject;
}

void FScriptDelegate::ProcessDelegate(void* Parameters, int32 ParametersSize) const
{
	UObject* Target = Object.Get();
	// A target that is gone or marked as garbage makes the call a silent no-op, whereas a missing
	// function on a live target stops the program.
	if (!Target)
	{
		return;
	}
	UFunction* Function = Target->FindFunction(FunctionName);
	checkf(Function != nullptr, "Delegate call to %s on %s failed: the class has no such function", *FunctionName.ToString(),
		*Target->GetFullName());
	checkf(Function->ParmsSize == ParametersSize, "Delegate call to %s on %s: the parameter block has %d bytes, the function takes %d",
		*FunctionName.ToString(), *Target->GetFullName(), ParametersSize, static_cast<int32>(Function->ParmsSize));
	Target->ProcessEvent(Function, Parameters);
}

bool FMulticastScriptDelegate::IsBound() const
{
	for (const FScriptDelegate& Delegate : InvocationList)
	{
		if (Delegate.IsBound())
		{
			return true;
		}
	}
	return false;
}

bool FMulticastScriptDelegate::Contains(const UObject* InObject, FName InFunctionName) const
{
	for (const FScriptDelegate& Delegate : InvocationList)
	{
		if (Delegate.IsBoundToObjectFunction(InObject, InFunctionName))
		{
			return true;
		}
	}
	return false;
}

void FMulticastScriptDelegate::AddUnique(const FScriptDelegate& InDelegate)
{
	// Bindings whose object is destroyed can never run again; drop them while we are here.
	InvocationList.RemoveAll([](const FScriptDelegate& Delegate) { return Delegate.IsObjectDestroyed(); });
	for (const FScriptDelegate& Delegate : InvocationList)
	{
		if (Delegate == InDelegate)
		{
			return;
		}
	}
	InvocationList.Add(InDelegate);
}

void FMulticastScriptDelegate::Remove(const UObject* InObject, FName InFunctionName)
{
	InvocationList.RemoveAll(
		[InObject, InFunctionName](const FScriptDelegate& Delegate) { return Delegate.IsBoundToObjectFunction(InObject, InFunctionName); });
}

void FMulticastScriptDelegate::RemoveAll(const UObject* InObject)
{
	InvocationList.RemoveAll([InObject](const FScriptDelegate& Delegate) {
		// Passing the binding's own name back makes the name test true, which leaves the object as
		// the deciding part.
		return Delegate.IsBoundToObjectFunction(InObject, Delegate.GetFunctionName());
	});
}

void FMulticastScriptDelegate::Clear()
{
	InvocationList.Empty();
}

void FMulticastScriptDelegate::ProcessMulticastDelegate(void* Parameters, int32 ParametersSize) const
{
	// Iterates over a copy because a bound function may add or remove bindings while it runs. Such
	// changes take effect from the next broadcast.
	const TArray<FScriptDelegate> Bindings = InvocationList;
	for (const FScriptDelegate& Delegate : Bindings)
	{
		Delegate.ProcessDelegate(Parameters, ParametersSize);
	}
}

namespace UE::Delegates::Private
{
	FName GetTrimmedMemberFunctionName(const TCHAR* InMacroFunctionName)
	{
		std::string_view Text(InMacroFunctionName ? InMacroFunctionName : "");
		// Cuts after the last "::", so "&AMyActor::OnHit" becomes "OnHit". Without colons, "&
		// OnHit" loses its ampersand and blank in the loop below.
		const size_t Colons = Text.rfind("::");
		if (Colons != std::string_view::npos)
		{
			Text.remove_prefix(Colons + 2);
		}
		while (!Text.empty() && (Text.front() == '&' || Text.front() == ' ' || Text.front() == '\t'))
		{
			Text.remove_prefix(1);
		}
		while (!Text.empty() && (Text.back() == ' ' || Text.back() == '\t'))
		{
			Text.remove_suffix(1);
		}
		checkf(!Text.empty(), "'%s' does not name a member function", InMacroFunctionName ? InMacroFunctionName : "");
		return FName(FString(Text));
	}
}
