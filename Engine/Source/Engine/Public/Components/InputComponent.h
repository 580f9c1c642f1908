// UInputComponent: the bindings of a player's input to member functions of one object, by axis
// and action name. A player controller builds one for the pawn it possesses and feeds it every
// frame: each axis binding gets its axis value, each action binding its presses or releases.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Delegates/Delegate.h"
#include "GameFramework/PlayerInput.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "InputComponent.generated.h"

using FInputAxisHandlerSignature = TDelegate<void(float)>;
using FInputActionHandlerSignature = TDelegate<void()>;

struct FInputAxisBinding
{
	FName AxisName;
	FInputAxisHandlerSignature AxisDelegate;
	// The value delivered at the last frame.
	float AxisValue = 0.f;
};

struct FInputActionBinding
{
	FName ActionName;
	EInputEvent KeyEvent = IE_Pressed;
	FInputActionHandlerSignature ActionDelegate;
};

UCLASS()
class ENGINE_API UInputComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UInputComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Calls (Object->*Func)(Value) once a frame with the axis's value. The object is held
	// weakly.
	template <class UserClass>
	FInputAxisBinding& BindAxis(const FName AxisName, UserClass* Object, void (UserClass::*Func)(float))
	{
		FInputAxisBinding& Binding = AxisBindings.Emplace_GetRef();
		Binding.AxisName = AxisName;
		if (Object != nullptr && Func != nullptr)
		{
			TWeakObjectPtr<UserClass> WeakObject(Object);
			Binding.AxisDelegate = FInputAxisHandlerSignature::CreateWeakLambda(
				Object,
				[WeakObject, Func](float Value)
				{
					if (UserClass* Target = WeakObject.Get())
					{
						(Target->*Func)(Value);
					}
				},
				[WeakObject]() { return WeakObject.IsValid(); });
		}
		return Binding;
	}

	// Calls (Object->*Func)() when a key mapped to the action goes down (IE_Pressed) or up
	// (IE_Released). The object is held weakly.
	template <class UserClass>
	FInputActionBinding& BindAction(const FName ActionName, const EInputEvent KeyEvent, UserClass* Object,
		void (UserClass::*Func)())
	{
		FInputActionBinding& Binding = ActionBindings.Emplace_GetRef();
		Binding.ActionName = ActionName;
		Binding.KeyEvent = KeyEvent;
		if (Object != nullptr && Func != nullptr)
		{
			TWeakObjectPtr<UserClass> WeakObject(Object);
			Binding.ActionDelegate = FInputActionHandlerSignature::CreateWeakLambda(
				Object,
				[WeakObject, Func]()
				{
					if (UserClass* Target = WeakObject.Get())
					{
						(Target->*Func)();
					}
				},
				[WeakObject]() { return WeakObject.IsValid(); });
		}
		return Binding;
	}

	int32 GetNumAxisBindings() const { return AxisBindings.Num(); }
	int32 GetNumActionBindings() const { return ActionBindings.Num(); }
	const FInputAxisBinding& GetAxisBinding(int32 Index) const { return AxisBindings[Index]; }
	const FInputActionBinding& GetActionBinding(int32 Index) const { return ActionBindings[Index]; }

	void ClearActionBindings() { ActionBindings.Reset(); }
	void ClearAxisBindings() { AxisBindings.Reset(); }

	// Delivers one key event to the action bindings of every action the key is mapped to, in
	// binding order.
	void DispatchKeyEvent(const FInputMappings& Mappings, const FInputKeyEvent& Event);

	// Delivers this frame's value to every axis binding, in binding order.
	void DispatchAxes(const FInputMappings& Mappings, const FPlayerInput& PlayerInput);

private:
	TArray<FInputAxisBinding> AxisBindings;
	TArray<FInputActionBinding> ActionBindings;
};
