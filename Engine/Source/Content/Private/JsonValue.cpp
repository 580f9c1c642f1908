// Checked reads of JSON values. Every rejection says what would have been accepted and what
// was there instead, at the value's own JSON pointer.
#include "JsonValue.h"

#include <cmath>
#include <limits>

namespace OrbitContent
{
	// Walks a parsed JSON tree and converts its values to engine types, carrying the JSON pointer
	// along so that an error can name its place. Child and Element step down and extend the
	// pointer, and the Read functions check the type and range before they write their result.
	// Rejections go through Fail or FailWith, which fill the error and return false, so a caller
	// can pass the failure straight up. Values only point at the file name and the tree, so both
	// must outlive them.
	FJsonValue FJsonValue::Child(const std::string& Key) const
	{
		return FJsonValue(*File, Value->at(Key), Path + TEXT("/") + EscapePointerToken(Key));
	}

	FJsonValue FJsonValue::Element(int32 Index) const
	{
		// The checked at() throws for an index past the end; a negative one becomes a huge
		// unsigned number here and throws too.
		return FJsonValue(*File, Value->at(static_cast<std::size_t>(Index)), Path + FString::Printf(TEXT("/%d"), Index));
	}

	bool FJsonValue::TryChild(const std::string& Key, FJsonValue& OutChild) const
	{
		// A member that is present but null counts as found, so "scale": null reaches the reader
		// and is rejected there instead of being taken as absent.
		if (!Value->is_object() || !Value->contains(Key))
		{
			return false;
		}
		OutChild = Child(Key);
		return true;
	}

	bool FJsonValue::Fail(FContentError& OutError, const FString& Expected) const
	{
		// For a string where a number belongs this gives, for example, expected a finite number,
		// found the string "fast".
		return FailWith(OutError, FString(TEXT("expected ")) + Expected + TEXT(", found ") + Describe());
	}

	bool FJsonValue::FailWith(FContentError& OutError, const FString& Message) const
	{
		OutError.File = *File;
		OutError.JsonPath = Path;
		OutError.Expected = Message;
		return false;
	}

	FString FJsonValue::Describe() const
	{
		switch (Value->type())
		{
		case FJson::value_t::null:
			return TEXT("null");
		case FJson::value_t::boolean:
			return Value->get<bool>() ? TEXT("true") : TEXT("false");
		case FJson::value_t::number_integer:
		case FJson::value_t::number_unsigned:
		case FJson::value_t::number_float:
			return FString(TEXT("the number ")) + FString(Value->dump());
		case FJson::value_t::string:
		{
			std::string Text = Value->get<std::string>();
			// Keeps messages short: a text of 41 bytes is shown as its first 40 followed by "...".
			if (Text.size() > 40)
			{
				Text = Text.substr(0, 40) + "...";
			}
			return FString::Printf(TEXT("the string \"%s\""), Text.c_str());
		}
		case FJson::value_t::array:
			return FString::Printf(TEXT("an array of %zu element%s"), Value->size(), Value->size() == 1 ? "" : "s");
		case FJson::value_t::object:
			return TEXT("an object");
		default:
			return TEXT("binary data");
		}
	}

	bool ExpectObject(const FJsonValue& Value, std::initializer_list<const char*> Required,
		std::initializer_list<const char*> Allowed, FContentError& OutError)
	{
		if (!Value->is_object())
		{
			return Value.Fail(OutError, TEXT("an object"));
		}
		// Unknown keys are looked for before missing ones, so a required "key" misspelled as "kye"
		// is reported at the misspelling rather than as missing from the object.
		for (const auto& Item : Value->items())
		{
			bool bKnown = false;
			for (const char* Key : Required)
			{
				bKnown |= Item.key() == Key;
			}
			for (const char* Key : Allowed)
			{
				bKnown |= Item.key() == Key;
			}
			if (!bKnown)
			{
				// Lists the required keys first, then the optional ones, as in "key", "scale".
				FString Keys;
				for (std::initializer_list<const char*> List : {Required, Allowed})
				{
					for (const char* Key : List)
					{
						Keys += Keys.IsEmpty() ? TEXT("") : TEXT(", ");
						Keys += FString::Printf(TEXT("\"%s\""), Key);
					}
				}
				return Value.Child(Item.key())
					.FailWith(OutError, FString::Printf(TEXT("expected one of the keys %s, found the unknown key \"%s\""), *Keys,
											Item.key().c_str()));
			}
		}
		for (const char* Key : Required)
		{
			if (!Value->contains(Key))
			{
				// A missing member has no place of its own, so the error points at the object that
				// lacks it.
				return Value.FailWith(OutError, FString::Printf(TEXT("expected the key \"%s\", which is missing"), Key));
			}
		}
		return true;
	}

	bool ExpectArray(const FJsonValue& Value, FContentError& OutError)
	{
		// Fail returns false, so the whole expression is false exactly when the error has been
		// filled.
		return Value->is_array() || Value.Fail(OutError, TEXT("an array"));
	}

	bool ReadString(const FJsonValue& Value, FString& Out, FContentError& OutError)
	{
		if (!Value->is_string())
		{
			return Value.Fail(OutError, TEXT("a string"));
		}
		Out = FString(Value->get<std::string>());
		return true;
	}

	bool IsNameText(const std::string& Text)
	{
		return !Text.empty() && Text.find('\0') == std::string::npos;
	}

	bool ReadName(const FJsonValue& Value, FName& Out, FContentError& OutError)
	{
		if (!Value->is_string() || Value->get<std::string>().empty())
		{
			return Value.Fail(OutError, TEXT("a non-empty string"));
		}
		// The empty string was already refused above, so only a NUL character can fail here, and
		// the message says so.
		if (!IsNameText(Value->get<std::string>()))
		{
			return Value.Fail(OutError, TEXT("a non-empty string without NUL characters"));
		}
		Out = FName(Value->get<std::string>().c_str());
		return true;
	}

	bool ReadBool(const FJsonValue& Value, bool& Out, FContentError& OutError)
	{
		if (!Value->is_boolean())
		{
			return Value.Fail(OutError, TEXT("true or false"));
		}
		Out = Value->get<bool>();
		return true;
	}

	bool ReadInt32(const FJsonValue& Value, int32& Out, FContentError& OutError)
	{
		const FJson& Json = Value.Get();
		// Must be asked before is_number_integer, which is also true for unsigned numbers:
		// 18446744073709551615 read as int64 would turn into -1 and pass.
		if (Json.is_number_unsigned())
		{
			if (Json.get<uint64>() > static_cast<uint64>(std::numeric_limits<int32>::max()))
			{
				return Value.Fail(OutError, TEXT("a whole number from -2147483648 to 2147483647"));
			}
			Out = static_cast<int32>(Json.get<uint64>());
			return true;
		}
		// Negative whole numbers arrive here. A number written as 5.0 is stored as floating point,
		// matches neither branch and is refused.
		if (Json.is_number_integer())
		{
			const int64 Number = Json.get<int64>();
			if (Number < std::numeric_limits<int32>::min() || Number > std::numeric_limits<int32>::max())
			{
				return Value.Fail(OutError, TEXT("a whole number from -2147483648 to 2147483647"));
			}
			Out = static_cast<int32>(Number);
			return true;
		}
		return Value.Fail(OutError, TEXT("a whole number"));
	}

	const TCHAR* DescribeRule(ENumberRule Rule)
	{
		switch (Rule)
		{
		case ENumberRule::NonNegative:
			return TEXT("a finite number of 0 or more");
		case ENumberRule::Positive:
			return TEXT("a finite number above 0");
		case ENumberRule::NonZero:
			return TEXT("a finite number other than 0");
		default:
			return TEXT("a finite number");
		}
	}

	bool ReadFloat(const FJsonValue& Value, float& Out, ENumberRule Rule, FContentError& OutError)
	{
		if (!Value->is_number())
		{
			return Value.Fail(OutError, DescribeRule(Rule));
		}
		const double Number = Value->get<double>();
		// A float holds up to about 3.4e38; anything beyond would read back as infinity.
		if (!std::isfinite(Number) || std::fabs(Number) > static_cast<double>(std::numeric_limits<float>::max()))
		{
			return Value.Fail(OutError, FString(DescribeRule(Rule)) + TEXT(" within the range of a float"));
		}
		// The rule is tested on the narrowed value, since that is what gets stored: 1e-50 is above
		// 0 as a double but becomes 0 as a float, so Positive and NonZero refuse it.
		const float Single = static_cast<float>(Number);
		const bool bKept = Rule == ENumberRule::Any || (Rule == ENumberRule::NonNegative && Single >= 0.0f) ||
						   (Rule == ENumberRule::Positive && Single > 0.0f) || (Rule == ENumberRule::NonZero && Single != 0.0f);
		if (!bKept)
		{
			return Value.Fail(OutError, DescribeRule(Rule));
		}
		Out = Single;
		return true;
	}

	// Out must have room for Count floats. When a later element fails, the earlier ones have
	// already been written, so the callers below read into a local array and build their result
	// only on success.
	bool ReadFloats(const FJsonValue& Value, float* Out, int32 Count, ENumberRule Rule, FContentError& OutError)
	{
		if (!Value->is_array() || Value->size() != static_cast<std::size_t>(Count))
		{
			return Value.Fail(OutError, FString::Printf(TEXT("an array of %d numbers"), Count));
		}
		for (int32 Index = 0; Index < Count; ++Index)
		{
			// Reading through Element puts the index in the pointer, so a bad second number is
			// reported at /1 below the array.
			if (!ReadFloat(Value.Element(Index), Out[Index], Rule, OutError))
			{
				return false;
			}
		}
		return true;
	}

	bool ReadVector(const FJsonValue& Value, FVector& Out, ENumberRule Rule, FContentError& OutError)
	{
		float Components[3];
		if (!ReadFloats(Value, Components, 3, Rule, OutError))
		{
			return false;
		}
		Out = FVector(Components[0], Components[1], Components[2]);
		return true;
	}

	bool ReadRotator(const FJsonValue& Value, FRotator& Out, FContentError& OutError)
	{
		float Components[3];
		if (!ReadFloats(Value, Components, 3, ENumberRule::Any, OutError))
		{
			return false;
		}
		Out = FRotator(Components[0], Components[1], Components[2]);
		return true;
	}

	bool ReadVector2D(const FJsonValue& Value, FVector2D& Out, ENumberRule Rule, FContentError& OutError)
	{
		float Components[2];
		if (!ReadFloats(Value, Components, 2, Rule, OutError))
		{
			return false;
		}
		Out = FVector2D(Components[0], Components[1]);
		return true;
	}
}
