// A value of a parsed file together with its place (file and JSON pointer), and the checked
// reads every loader uses: each one either produces a value that makes sense or fills the error
// with the place and what was expected there.
#pragma once

#include "ContentError.h"
#include "CoreMinimal.h"
#include "JsonDocument.h"

#include <initializer_list>

namespace OrbitContent
{
	// Which numbers make sense for a float setting.
	enum class ENumberRule : uint8
	{
		Any,         // any finite number
		NonNegative, // sizes, extents, radii
		Positive,    // strictly above zero
		NonZero,     // scales: a mirror is fine, a collapse is not
	};

	class FJsonValue
	{
	public:
		FJsonValue(const FString& InFile, const FJson& InValue, FString InPath = FString())
			: File(&InFile), Value(&InValue), Path(std::move(InPath))
		{
		}

		const FJson& Get() const { return *Value; }
		const FJson* operator->() const { return Value; }
		const FString& GetFile() const { return *File; }
		const FString& GetPath() const { return Path; }

		// The member Key of an object (which must be there) and the element Index of an array.
		FJsonValue Child(const std::string& Key) const;
		FJsonValue Element(int32 Index) const;
		// The member Key when the object has it.
		bool TryChild(const std::string& Key, FJsonValue& OutChild) const;

		// Fills OutError with this place and "expected <Expected>, found <what is here>"; returns
		// false so that callers can `return Value.Fail(...)`.
		bool Fail(FContentError& OutError, const FString& Expected) const;
		// As Fail, with the whole message given (no "found" part).
		bool FailWith(FContentError& OutError, const FString& Message) const;

		// "a string", "the number 12.5", "an array of 2 elements", ...
		FString Describe() const;

	private:
		const FString* File;
		const FJson* Value;
		FString Path;
	};

	// An object whose keys are all in Allowed and that has every key of Required.
	bool ExpectObject(const FJsonValue& Value, std::initializer_list<const char*> Required,
		std::initializer_list<const char*> Allowed, FContentError& OutError);
	bool ExpectArray(const FJsonValue& Value, FContentError& OutError);

	bool ReadString(const FJsonValue& Value, FString& Out, FContentError& OutError);
	// Whether Text can become a name as it stands: not empty, and no NUL character, at which
	// the name would otherwise end early and mean something else.
	bool IsNameText(const std::string& Text);
	// A non-empty string without NUL characters made a name.
	bool ReadName(const FJsonValue& Value, FName& Out, FContentError& OutError);
	bool ReadBool(const FJsonValue& Value, bool& Out, FContentError& OutError);
	// A whole number within int32.
	bool ReadInt32(const FJsonValue& Value, int32& Out, FContentError& OutError);
	// A finite number that fits a float and keeps Rule.
	bool ReadFloat(const FJsonValue& Value, float& Out, ENumberRule Rule, FContentError& OutError);
	// An array of exactly Count numbers, each keeping Rule.
	bool ReadFloats(const FJsonValue& Value, float* Out, int32 Count, ENumberRule Rule, FContentError& OutError);
	bool ReadVector(const FJsonValue& Value, FVector& Out, ENumberRule Rule, FContentError& OutError);
	// [Pitch, Yaw, Roll] in degrees.
	bool ReadRotator(const FJsonValue& Value, FRotator& Out, FContentError& OutError);
	bool ReadVector2D(const FJsonValue& Value, FVector2D& Out, ENumberRule Rule, FContentError& OutError);

	const TCHAR* DescribeRule(ENumberRule Rule);
}
