// Single-cast delegates bound to an engine object's method. The object is held weakly: once it
// is marked as garbage or destroyed the delegate reads as unbound and never calls into it, which
// is what timers and input bindings rely on.
#pragma once

#include "Delegates/Delegate.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtr.h"

template <typename DelegateType, typename UserClass, typename MethodClass, typename RetType, typename... MethodParams>
DelegateType CreateUObjectDelegate(UserClass* InUserObject, RetType (MethodClass::*InMethod)(MethodParams...))
{
	static_assert(std::is_base_of_v<MethodClass, UserClass>, "The method must belong to the object's class");
	check(InUserObject != nullptr && InMethod != nullptr);
	const FWeakObjectPtr Weak(static_cast<const UObject*>(InUserObject));
	return DelegateType::CreateWeakLambda(
		static_cast<const UObject*>(InUserObject),
		[Weak, InMethod](auto&&... Args) -> RetType {
			UserClass* Target = static_cast<UserClass*>(Weak.Get());
			return (Target->*InMethod)(std::forward<decltype(Args)>(Args)...);
		},
		[Weak]() { return Weak.IsValid(); });
}
