// Reading the input mappings. A key may drive several axes and actions, but naming the same
// key twice for one axis or action is a mistake (its scale would count twice), so it is refused.
#include "InputConfig.h"

#include "InputKeyNames.h"

#include <vector>

namespace OrbitContent
{
	namespace
	{
		// Turns the parsed input configuration into an FInputMappings, reading the axes first and
		// the actions second. Both passes work alike: ReadMappingName vets the name, the key list
		// must be a non-empty array, and ReadKey vets each key before it is compared with those
		// already added under the same name. The first problem ends the parse with false and an
		// error at its JSON pointer. Results gather in a local object that reaches the caller only
		// when both sections have passed.
		bool ReadKey(const FJsonValue& Value, FName& Out, FContentError& OutError)
		{
			if (!ReadName(Value, Out, OutError))
			{
				return false;
			}
			if (!IsKnownInputKey(Out))
			{
				return Value.Fail(OutError, TEXT("a key name such as \"A\", \"SpaceBar\", \"Left\" or \"LeftMouseButton\""));
			}
			return true;
		}

		// Names ignore letter case, so "MoveX" and "movex" would be one axis given twice, each
		// list adding its keys (and their scales) to the other's.
		bool ReadMappingName(const FJsonValue& Group, const std::string& Key, const TCHAR* Kind, std::vector<FName>& Seen, FName& Out,
			FContentError& OutError)
		{
			// Checked on the raw text, because the name below is built from c_str() and would stop
			// at a NUL character.
			if (!IsNameText(Key))
			{
				return Group.Child(Key).FailWith(OutError, FString::Printf(TEXT("expected a non-empty %s name without NUL characters"), Kind));
			}
			Out = FName(Key.c_str());
			// Seen belongs to one section, so an axis and an action may share a name, while two
			// axes may not.
			for (const FName& Earlier : Seen)
			{
				if (Earlier == Out)
				{
					return Group.Child(Key).FailWith(OutError, FString::Printf(TEXT("expected each %s once, but \"%s\" names %s again"), Kind,
																   Key.c_str(), *Earlier.ToString()));
				}
			}
			Seen.push_back(Out);
			return true;
		}
	}

	bool ParseInputConfig(const FJsonValue& Root, FInputMappings& Out, FContentError& OutError)
	{
		// Both sections are optional: an empty object parses to no mappings at all, while a
		// misspelled section name is refused as an unknown key.
		if (!ExpectObject(Root, {}, {"axes", "actions"}, OutError))
		{
			return false;
		}
		FInputMappings Mappings;

		// FJsonValue has no default constructor, so Root only serves as a placeholder; it is read
		// as the section only after TryChild has replaced it.
		FJsonValue Axes = Root;
		if (Root.TryChild("axes", Axes))
		{
			if (!Axes->is_object())
			{
				return Axes.Fail(OutError, TEXT("an object of axis names and their key lists"));
			}
			std::vector<FName> Seen;
			for (const auto& Item : Axes->items())
			{
				FName AxisName;
				if (!ReadMappingName(Axes, Item.key(), TEXT("axis"), Seen, AxisName, OutError))
				{
					return false;
				}
				const FJsonValue Keys = Axes.Child(Item.key());
				if (!Keys->is_array() || Keys->empty())
				{
					return Keys.Fail(OutError, TEXT("a non-empty array of { \"key\": ..., \"scale\": ... }"));
				}
				// Marks where this axis's mappings begin. If MoveX added entries 0 and 1, the next
				// axis starts at 2, so it may use the same keys again. This counts on
				// AddAxisMapping appending at the end.
				const int32 First = Mappings.AxisMappings.Num();
				for (int32 Index = 0; Index < static_cast<int32>(Keys->size()); ++Index)
				{
					const FJsonValue Entry = Keys.Element(Index);
					FInputAxisKeyMapping Mapping;
					Mapping.AxisName = AxisName;
					// ExpectObject must come first, since Child("key") throws when the key is
					// missing.
					if (!ExpectObject(Entry, {"key"}, {"scale"}, OutError) || !ReadKey(Entry.Child("key"), Mapping.Key, OutError))
					{
						return false;
					}
					FJsonValue Scale = Entry;
					// Without a "scale" the mapping keeps the default of its type. A scale of 0 is
					// refused, as the key would then do nothing.
					if (Entry.TryChild("scale", Scale) && !ReadFloat(Scale, Mapping.Scale, ENumberRule::NonZero, OutError))
					{
						return false;
					}
					for (int32 Earlier = First; Earlier < Mappings.AxisMappings.Num(); ++Earlier)
					{
						if (Mappings.AxisMappings[Earlier].Key == Mapping.Key)
						{
							return Entry.Child("key").Fail(OutError, TEXT("a key not mapped to this axis before"));
						}
					}
					Mappings.AddAxisMapping(Mapping);
				}
			}
		}

		FJsonValue Actions = Root;
		if (Root.TryChild("actions", Actions))
		{
			if (!Actions->is_object())
			{
				return Actions.Fail(OutError, TEXT("an object of action names and their key lists"));
			}
			std::vector<FName> Seen;
			for (const auto& Item : Actions->items())
			{
				FName ActionName;
				if (!ReadMappingName(Actions, Item.key(), TEXT("action"), Seen, ActionName, OutError))
				{
					return false;
				}
				const FJsonValue Keys = Actions.Child(Item.key());
				if (!Keys->is_array() || Keys->empty())
				{
					return Keys.Fail(OutError, TEXT("a non-empty array of key names"));
				}
				const int32 First = Mappings.ActionMappings.Num();
				for (int32 Index = 0; Index < static_cast<int32>(Keys->size()); ++Index)
				{
					const FJsonValue Entry = Keys.Element(Index);
					FInputActionKeyMapping Mapping;
					Mapping.ActionName = ActionName;
					if (!ReadKey(Entry, Mapping.Key, OutError))
					{
						return false;
					}
					// Compares only with this action's own keys, from First on, so one key may
					// still drive several actions.
					for (int32 Earlier = First; Earlier < Mappings.ActionMappings.Num(); ++Earlier)
					{
						if (Mappings.ActionMappings[Earlier].Key == Mapping.Key)
						{
							return Entry.Fail(OutError, TEXT("a key not mapped to this action before"));
						}
					}
					Mappings.AddActionMapping(Mapping);
				}
			}
		}
		// Reached only when everything was accepted, so a failed parse leaves the caller's
		// mappings as they were.
		Out = std::move(Mappings);
		return true;
	}
}
