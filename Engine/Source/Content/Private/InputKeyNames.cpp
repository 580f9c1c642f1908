// The known key names: the keyboard, the mouse buttons and a gamepad's buttons and sticks,
// spelled as the engine's key names are.
#include "InputKeyNames.h"

namespace OrbitContent
{
	namespace
	{
		// Holds the closed list of key names a configuration may use, and answers whether a given
		// name is in it. ReadKey in the input configuration parser relies on that answer, so a key
		// left out of the table cannot be mapped, and supporting another key means adding its name
		// here. The digit keys are listed as words and the function keys end at F12, so "1" and
		// "F13" are both refused.
		const TCHAR* const KeyNames[] = {
			TEXT("A"), TEXT("B"), TEXT("C"), TEXT("D"), TEXT("E"), TEXT("F"), TEXT("G"), TEXT("H"), TEXT("I"), TEXT("J"),
			TEXT("K"), TEXT("L"), TEXT("M"), TEXT("N"), TEXT("O"), TEXT("P"), TEXT("Q"), TEXT("R"), TEXT("S"), TEXT("T"),
			TEXT("U"), TEXT("V"), TEXT("W"), TEXT("X"), TEXT("Y"), TEXT("Z"),
			TEXT("Zero"), TEXT("One"), TEXT("Two"), TEXT("Three"), TEXT("Four"), TEXT("Five"), TEXT("Six"), TEXT("Seven"),
			TEXT("Eight"), TEXT("Nine"),
			TEXT("F1"), TEXT("F2"), TEXT("F3"), TEXT("F4"), TEXT("F5"), TEXT("F6"), TEXT("F7"), TEXT("F8"), TEXT("F9"),
			TEXT("F10"), TEXT("F11"), TEXT("F12"),
			TEXT("SpaceBar"), TEXT("Enter"), TEXT("Escape"), TEXT("Tab"), TEXT("BackSpace"), TEXT("CapsLock"),
			TEXT("LeftShift"), TEXT("RightShift"), TEXT("LeftControl"), TEXT("RightControl"), TEXT("LeftAlt"), TEXT("RightAlt"),
			TEXT("Left"), TEXT("Right"), TEXT("Up"), TEXT("Down"),
			TEXT("Insert"), TEXT("Delete"), TEXT("Home"), TEXT("End"), TEXT("PageUp"), TEXT("PageDown"),
			TEXT("NumPadZero"), TEXT("NumPadOne"), TEXT("NumPadTwo"), TEXT("NumPadThree"), TEXT("NumPadFour"),
			TEXT("NumPadFive"), TEXT("NumPadSix"), TEXT("NumPadSeven"), TEXT("NumPadEight"), TEXT("NumPadNine"),
			TEXT("LeftMouseButton"), TEXT("RightMouseButton"), TEXT("MiddleMouseButton"),
			TEXT("Gamepad_FaceButton_Bottom"), TEXT("Gamepad_FaceButton_Right"), TEXT("Gamepad_FaceButton_Left"),
			TEXT("Gamepad_FaceButton_Top"), TEXT("Gamepad_LeftShoulder"), TEXT("Gamepad_RightShoulder"),
			TEXT("Gamepad_LeftTrigger"), TEXT("Gamepad_RightTrigger"), TEXT("Gamepad_DPad_Up"), TEXT("Gamepad_DPad_Down"),
			TEXT("Gamepad_DPad_Left"), TEXT("Gamepad_DPad_Right"), TEXT("Gamepad_LeftX"), TEXT("Gamepad_LeftY"),
			TEXT("Gamepad_RightX"), TEXT("Gamepad_RightY"), TEXT("Gamepad_Special_Left"), TEXT("Gamepad_Special_Right"),
		};
	}

	bool IsKnownInputKey(FName Key)
	{
		// A plain scan over the table; its order has no effect on the answer, and the table's
		// length is taken from the array itself, so entries can be added without changing a count.
		for (const TCHAR* Name : KeyNames)
		{
			if (Key == Name)
			{
				return true;
			}
		}
		return false;
	}
}
