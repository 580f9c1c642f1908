// Delivery of key events and axis values to the bindings of UInputComponent.
#include "Components/InputComponent.h"

UInputComponent::UInputComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UInputComponent::DispatchKeyEvent(const FInputMappings& Mappings, const FInputKeyEvent& Event)
{
	// By index and through a copy of the delegate: a handler may bind more or clear bindings.
	for (int32 Index = 0; Index < ActionBindings.Num(); ++Index)
	{
		const FInputActionBinding& Binding = ActionBindings[Index];
		if (Binding.KeyEvent != Event.Event || !FPlayerInput::IsKeyMappedToAction(Mappings, Event.Key, Binding.ActionName))
		{
			continue;
		}
		const FInputActionHandlerSignature Handler = Binding.ActionDelegate;
		Handler.ExecuteIfBound();
	}
}

void UInputComponent::DispatchAxes(const FInputMappings& Mappings, const FPlayerInput& PlayerInput)
{
	for (int32 Index = 0; Index < AxisBindings.Num(); ++Index)
	{
		FInputAxisBinding& Binding = AxisBindings[Index];
		const float Value = PlayerInput.GetAxisValue(Mappings, Binding.AxisName);
		Binding.AxisValue = Value;
		const FInputAxisHandlerSignature Handler = Binding.AxisDelegate;
		Handler.ExecuteIfBound(Value);
	}
}
