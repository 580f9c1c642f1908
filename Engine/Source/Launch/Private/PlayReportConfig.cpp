// Reading of the report configuration. Classes and properties are looked up when the file is
// read, so a misspelt name fails at start-up with its place in the file, not silently mid-run.
#include "PlayReportConfig.h"

#include "GameFramework/Actor.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>

namespace
{
	using FJson = nlohmann::json;

	// Thrown while the configuration is read and caught in ParseJson, so it never reaches a
	// caller. Path locates the fault in the document, such as "/ships/0/class"; an empty Path
	// stands for the root and is printed as "/".
	struct FReportConfigError
	{
		std::string Path;
		std::string Message;
	};

	// The result refers into Object and lasts only as long as the parsed document, so callers copy
	// the string out at once.
	const FJson& RequireString(const FJson& Object, const char* Field, const std::string& Path, const char* What)
	{
		const auto It = Object.find(Field);
		// The order of these tests matters: the end iterator must not be dereferenced, and
		// get<std::string>() on a non-string would throw the library's own exception, which
		// ParseJson reports as malformed JSON without this path.
		if (It == Object.end() || !It->is_string() || It->get<std::string>().empty())
		{
			throw FReportConfigError{ Path + "/" + Field, std::string("expected ") + What };
		}
		return *It;
	}

	// Appends to Out, which both sections share, so the duplicate test below also refuses a class
	// listed under "ships" and again under "bullets".
	void ReadSection(const FJson& Root, const char* Section, EReportedKind Kind, TArray<FReportedClass>& Out)
	{
		const auto SectionIt = Root.find(Section);
		// A section may be left out: "{}" parses to a configuration with no entries.
		if (SectionIt == Root.end())
		{
			return;
		}
		const std::string SectionPath = std::string("/") + Section;
		if (!SectionIt->is_array())
		{
			throw FReportConfigError{ SectionPath, "expected an array of classes" };
		}
		const char* PropertyField = Kind == EReportedKind::Ship ? "health" : "profile";
		for (size_t Index = 0; Index < SectionIt->size(); ++Index)
		{
			const FJson& Entry = (*SectionIt)[Index];
			const std::string Path = SectionPath + "/" + std::to_string(Index);
			if (!Entry.is_object())
			{
				throw FReportConfigError{ Path, std::string("expected an object with \"class\" and \"") + PropertyField + "\"" };
			}
			// Unknown fields are looked for before required ones, so a misspelt "helth" is
			// reported at "/ships/0/helth" and not as a missing "health".
			for (auto It = Entry.begin(); It != Entry.end(); ++It)
			{
				if (It.key() != "class" && It.key() != PropertyField)
				{
					throw FReportConfigError{ Path + "/" + It.key(),
						std::string("unknown field; an entry has \"class\" and \"") + PropertyField + "\"" };
				}
			}

			const std::string ClassName = RequireString(Entry, "class", Path, "the name of a class").get<std::string>();
			UClass* Class = FindClassByName(ClassName.c_str());
			if (!Class || !Class->IsChildOf(AActor::StaticClass()))
			{
				throw FReportConfigError{ Path + "/class", "expected the name of an actor class, found \"" + ClassName + "\"" };
			}
			// Find returns the first entry for a class, so a second one could never take effect.
			for (const FReportedClass& Existing : Out)
			{
				if (Existing.Class == Class)
				{
					throw FReportConfigError{ Path + "/class", "\"" + ClassName + "\" is listed twice" };
				}
			}

			const std::string PropertyName =
				RequireString(Entry, PropertyField, Path, "the name of a property").get<std::string>();
			// FNAME_Find looks the name up without adding it to the name table, so a misspelt
			// property leaves no new name behind.
			FProperty* Property = Class->FindPropertyByName(FName(PropertyName.c_str(), FNAME_Find));
			// These types must match the casts in ReadHealth and ReadProfile. A type accepted only
			// here would end in their checkNoEntry.
			const bool bFits = Property
				&& (Kind == EReportedKind::Ship ? (CastField<FIntProperty>(Property) || CastField<FFloatProperty>(Property))
												: CastField<FNameProperty>(Property) != nullptr);
			if (!bFits)
			{
				const char* Expected = Kind == EReportedKind::Ship ? "an int32 or float property" : "a name property";
				throw FReportConfigError{ Path + "/" + PropertyField,
					std::string("expected ") + Expected + " of " + ClassName + ", found \"" + PropertyName + "\"" };
			}
			Out.Add(FReportedClass{ Kind, Class, Property });
		}
	}
}

// Entries changes only after the whole text has passed; on failure the object keeps the entries it
// had.
bool FPlayReportConfig::ParseJson(const FString& Text, const FString& SourceName, FString& OutError)
{
	TArray<FReportedClass> Parsed;
	try
	{
		const FJson Root = FJson::parse(Text.GetStdString());
		// An array or a bare number is valid JSON too, so parsing alone does not prove that the
		// root has fields.
		if (!Root.is_object())
		{
			throw FReportConfigError{ "", "expected an object with \"ships\" and \"bullets\"" };
		}
		for (auto It = Root.begin(); It != Root.end(); ++It)
		{
			if (It.key() != "ships" && It.key() != "bullets")
			{
				throw FReportConfigError{ "/" + It.key(), "unknown field; the report has \"ships\" and \"bullets\"" };
			}
		}
		ReadSection(Root, "ships", EReportedKind::Ship, Parsed);
		ReadSection(Root, "bullets", EReportedKind::Bullet, Parsed);
	}
	catch (const FJson::exception& Error)
	{
		// Syntax errors, and numbers too large for a double, which the parser refuses apart.
		OutError = FString::Printf(TEXT("%s: malformed JSON: %s"), *SourceName, Error.what());
		return false;
	}
	catch (const FReportConfigError& Error)
	{
		OutError = FString::Printf(TEXT("%s: %s: %s"), *SourceName, Error.Path.empty() ? "/" : Error.Path.c_str(),
			Error.Message.c_str());
		return false;
	}
	Entries = std::move(Parsed);
	return true;
}

bool FPlayReportConfig::LoadFile(const FString& Path, const FString& SourceName, FString& OutError)
{
	// Binary mode hands the bytes to the parser without line-ending translation.
	std::ifstream File(Path.GetStdString(), std::ios::binary);
	if (!File)
	{
		OutError = FString::Printf(TEXT("%s: cannot read the report configuration"), *SourceName);
		return false;
	}
	std::ostringstream Text;
	// An empty file gives empty text, which the parser then rejects as malformed JSON.
	Text << File.rdbuf();
	return ParseJson(FString(Text.str()), SourceName, OutError);
}

// With A and its subclass B both listed, a subclass of B gets B's entry wherever the two stand in
// the list. A null or unlisted class gives null. The pointer refers into Entries, so do not keep
// it across another successful ParseJson.
const FReportedClass* FPlayReportConfig::Find(const UClass* Class) const
{
	// The nearest listed ancestor wins, so a listed subclass can report differently.
	for (const UClass* Candidate = Class; Candidate; Candidate = Candidate->GetSuperClass())
	{
		for (const FReportedClass& Entry : Entries)
		{
			if (Entry.Class == Candidate)
			{
				return &Entry;
			}
		}
	}
	return nullptr;
}

// Entry must be a ship's entry and Actor an instance of Entry.Class or a subclass, because the
// property is read straight out of the actor's memory.
double FPlayReportConfig::ReadHealth(const FReportedClass& Entry, const AActor* Actor)
{
	if (const FIntProperty* IntProperty = CastField<FIntProperty>(Entry.Property))
	{
		return static_cast<double>(IntProperty->GetPropertyValue_InContainer(Actor));
	}
	if (const FFloatProperty* FloatProperty = CastField<FFloatProperty>(Entry.Property))
	{
		return static_cast<double>(FloatProperty->GetPropertyValue_InContainer(Actor));
	}
	// Loading accepts nothing else for a ship.
	checkNoEntry();
}

// The counterpart of ReadHealth for bullets: a ship's entry holds a numeric property, fails the
// cast and ends in checkNoEntry.
FString FPlayReportConfig::ReadProfile(const FReportedClass& Entry, const AActor* Actor)
{
	if (const FNameProperty* NameProperty = CastField<FNameProperty>(Entry.Property))
	{
		return NameProperty->GetPropertyValue_InContainer(Actor).ToString();
	}
	checkNoEntry();
}
