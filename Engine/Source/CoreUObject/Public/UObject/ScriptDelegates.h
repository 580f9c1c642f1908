// Dynamic delegates: bindings of an object and a reflected function name, called through
// ProcessEvent with a parameter block. They hold the object weakly, so a binding whose object is
// gone is skipped.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "UObject/NameTypes.h"
#include "UObject/WeakObjectPtr.h"

class UObject;

class COREUOBJECT_API FScriptDelegate
{
public:
	void BindUFunction(UObject* InObject, FName InFunctionName);
	void Unbind();
	// The object is still alive and a function name is set.
	bool IsBound() const;
	bool IsBoundToObjectFunction(const UObject* InObject, FName InFunctionName) const;
	UObject* GetUObject() const { return Object.Get(); }
	// Was bound to an object that has been destroyed since.
	bool IsObjectDestroyed() const { return Object.GetSerialNumber() != 0 && Object.Get(true) == nullptr; }
	FName GetFunctionName() const { return FunctionName; }

	// Finds the function by name on the object and runs it with the parameter block, whose size
	// must be the function's; does nothing when the object is gone.
	void ProcessDelegate(void* Parameters, int32 ParametersSize) const;

	bool operator==(const FScriptDelegate& Other) const { return Object == Other.Object && FunctionName == Other.FunctionName; }

private:
	FWeakObjectPtr Object;
	FName FunctionName;
};

class COREUOBJECT_API FMulticastScriptDelegate
{
public:
	// True when some binding's object is still alive.
	bool IsBound() const;
	bool Contains(const UObject* InObject, FName InFunctionName) const;
	// Adds the binding unless the same object and function are bound already.
	void AddUnique(const FScriptDelegate& InDelegate);
	void Remove(const UObject* InObject, FName InFunctionName);
	// Removes every binding of that object.
	void RemoveAll(const UObject* InObject);
	void Clear();
	int32 Num() const { return InvocationList.Num(); }

	// Calls every binding whose object is alive, in the order bound. It runs over a copy of the
	// list, so handlers may bind, unbind or destroy.
	void ProcessMulticastDelegate(void* Parameters, int32 ParametersSize) const;

protected:
	TArray<FScriptDelegate> InvocationList;
};

namespace UE::Delegates::Private
{
	// "&AFoo::OnHit" gives "OnHit": the text after the last "::" of a member pointer expression.
	COREUOBJECT_API FName GetTrimmedMemberFunctionName(const TCHAR* InMacroFunctionName);
}

// The typed face of a dynamic multicast delegate; the DECLARE_DYNAMIC_MULTICAST_DELEGATE macros
// derive from it and add Broadcast.
template <typename... ParamTypes>
class TBaseDynamicMulticastDelegate : public FMulticastScriptDelegate
{
public:
	// The member pointer only checks the signature at compile time; the binding is by name.
	template <class UserClass>
	void __Internal_AddDynamic(UserClass* InUserObject, void (std::type_identity_t<UserClass>::*InFunc)(ParamTypes...), FName InFunctionName)
	{
		(void)InFunc;
		check(InUserObject != nullptr);
		FScriptDelegate NewDelegate;
		NewDelegate.BindUFunction(InUserObject, InFunctionName);
		AddUnique(NewDelegate);
	}
	template <class UserClass>
	void __Internal_AddUniqueDynamic(UserClass* InUserObject, void (std::type_identity_t<UserClass>::*InFunc)(ParamTypes...), FName InFunctionName)
	{
		__Internal_AddDynamic(InUserObject, InFunc, InFunctionName);
	}
	template <class UserClass>
	void __Internal_RemoveDynamic(UserClass* InUserObject, void (std::type_identity_t<UserClass>::*InFunc)(ParamTypes...), FName InFunctionName)
	{
		(void)InFunc;
		Remove(InUserObject, InFunctionName);
	}
	template <class UserClass>
	bool __Internal_IsAlreadyBound(UserClass* InUserObject, void (std::type_identity_t<UserClass>::*InFunc)(ParamTypes...), FName InFunctionName) const
	{
		(void)InFunc;
		return Contains(InUserObject, InFunctionName);
	}
};

#define AddDynamic(UserObject, FuncName) \
	__Internal_AddDynamic(UserObject, FuncName, ::UE::Delegates::Private::GetTrimmedMemberFunctionName(TEXT(#FuncName)))
#define AddUniqueDynamic(UserObject, FuncName) \
	__Internal_AddUniqueDynamic(UserObject, FuncName, ::UE::Delegates::Private::GetTrimmedMemberFunctionName(TEXT(#FuncName)))
#define RemoveDynamic(UserObject, FuncName) \
	__Internal_RemoveDynamic(UserObject, FuncName, ::UE::Delegates::Private::GetTrimmedMemberFunctionName(TEXT(#FuncName)))
#define IsAlreadyBound(UserObject, FuncName) \
	__Internal_IsAlreadyBound(UserObject, FuncName, ::UE::Delegates::Private::GetTrimmedMemberFunctionName(TEXT(#FuncName)))
