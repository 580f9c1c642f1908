// Reading of scripted input timelines. The whole file is checked before anything is kept, so a
// bad timeline never half-plays.
#include "InputTimeline.h"

#include "InputKeyNames.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace
{
	using FJson = nlohmann::json;

	struct FTimelineError
	{
		std::string Path;
		std::string Message;
	};

	double ReadTime(const FJson& Value, const std::string& Path)
	{
		if (!Value.is_number())
		{
			throw FTimelineError{ Path, "expected a number of seconds" };
		}
		const double Seconds = Value.get<double>();
		if (!std::isfinite(Seconds) || Seconds < 0.0)
		{
			throw FTimelineError{ Path, "expected a finite number of seconds, 0 or more" };
		}
		return Seconds;
	}

	struct FPress
	{
		FName Key;
		double Down = 0.0;
		double Up = 0.0;
		bool bHasUp = false;
		int32 Index = 0;
	};

	std::vector<FPress> ReadPresses(const FJson& Root)
	{
		if (!Root.is_object())
		{
			throw FTimelineError{ "", "expected an object with \"presses\"" };
		}
		for (auto It = Root.begin(); It != Root.end(); ++It)
		{
			if (It.key() != "presses")
			{
				throw FTimelineError{ "/" + It.key(), "unknown field; a timeline has only \"presses\"" };
			}
		}
		const auto PressesIt = Root.find("presses");
		if (PressesIt == Root.end() || !PressesIt->is_array())
		{
			throw FTimelineError{ "/presses", "expected an array of presses" };
		}

		std::vector<FPress> Presses;
		for (size_t Index = 0; Index < PressesIt->size(); ++Index)
		{
			const FJson& Entry = (*PressesIt)[Index];
			const std::string Path = "/presses/" + std::to_string(Index);
			if (!Entry.is_object())
			{
				throw FTimelineError{ Path, "expected an object with \"key\", \"down\" and optionally \"up\"" };
			}
			for (auto It = Entry.begin(); It != Entry.end(); ++It)
			{
				if (It.key() != "key" && It.key() != "down" && It.key() != "up")
				{
					throw FTimelineError{ Path + "/" + It.key(), "unknown field; a press has \"key\", \"down\" and \"up\"" };
				}
			}
			const auto KeyIt = Entry.find("key");
			if (KeyIt == Entry.end() || !KeyIt->is_string() || KeyIt->get<std::string>().empty())
			{
				throw FTimelineError{ Path + "/key", "expected the name of a key" };
			}
			const auto DownIt = Entry.find("down");
			if (DownIt == Entry.end())
			{
				throw FTimelineError{ Path + "/down", "expected the time the key goes down" };
			}

			FPress Press;
			Press.Key = FName(KeyIt->get<std::string>().c_str());
			if (!OrbitContent::IsKnownInputKey(Press.Key))
			{
				throw FTimelineError{ Path + "/key", "expected a known key name, found \"" + KeyIt->get<std::string>() + "\"" };
			}
			Press.Down = ReadTime(*DownIt, Path + "/down");
			Press.Index = static_cast<int32>(Index);
			const auto UpIt = Entry.find("up");
			if (UpIt != Entry.end())
			{
				Press.Up = ReadTime(*UpIt, Path + "/up");
				Press.bHasUp = true;
				if (!(Press.Up > Press.Down))
				{
					throw FTimelineError{ Path + "/up", "expected a time after \"down\"" };
				}
			}
			Presses.push_back(Press);
		}

		// A key that is already down cannot go down again, so overlapping presses are a mistake
		// in the file rather than something to merge silently.
		for (size_t A = 0; A < Presses.size(); ++A)
		{
			for (size_t B = 0; B < A; ++B)
			{
				if (Presses[A].Key != Presses[B].Key)
				{
					continue;
				}
				const FPress& Earlier = Presses[B].Down <= Presses[A].Down ? Presses[B] : Presses[A];
				const FPress& Later = Presses[B].Down <= Presses[A].Down ? Presses[A] : Presses[B];
				if (!Earlier.bHasUp || Earlier.Up > Later.Down)
				{
					throw FTimelineError{ "/presses/" + std::to_string(A),
						"overlaps press " + std::to_string(B) + " of the same key" };
				}
			}
		}
		return Presses;
	}
}

bool FInputTimeline::ParseJson(const FString& Text, const FString& SourceName, FInputTimeline& Timeline, FString& OutError)
{
	Timeline.Events.Empty();
	try
	{
		const FJson Root = FJson::parse(Text.GetStdString());
		const std::vector<FPress> Presses = ReadPresses(Root);

		std::vector<FInputTimelineEvent> Events;
		for (const FPress& Press : Presses)
		{
			Events.push_back(FInputTimelineEvent{ Press.Down, Press.Key, true });
			if (Press.bHasUp)
			{
				Events.push_back(FInputTimelineEvent{ Press.Up, Press.Key, false });
			}
		}
		// A press may end at the very time the next press of its key begins, and the file need
		// not list them in order: at equal times a key goes up before any goes down, so that
		// touching presses leave the key held whichever way round they were written.
		std::stable_sort(Events.begin(), Events.end(),
			[](const FInputTimelineEvent& A, const FInputTimelineEvent& B)
			{
				if (A.Time != B.Time)
				{
					return A.Time < B.Time;
				}
				return !A.bDown && B.bDown;
			});
		for (const FInputTimelineEvent& Event : Events)
		{
			Timeline.Events.Add(Event);
		}
		return true;
	}
	catch (const FJson::exception& Error)
	{
		// Syntax errors, and numbers too large for a double, which the parser refuses apart.
		OutError = FString::Printf(TEXT("%s: malformed JSON: %s"), *SourceName, Error.what());
	}
	catch (const FTimelineError& Error)
	{
		OutError = FString::Printf(TEXT("%s: %s: %s"), *SourceName, Error.Path.empty() ? "/" : Error.Path.c_str(),
			Error.Message.c_str());
	}
	return false;
}

bool FInputTimeline::LoadFile(const FString& Path, FInputTimeline& Timeline, FString& OutError)
{
	Timeline.Events.Empty();
	std::ifstream File(Path.GetStdString(), std::ios::binary);
	if (!File)
	{
		OutError = FString::Printf(TEXT("%s: cannot read the input timeline"), *Path);
		return false;
	}
	std::ostringstream Text;
	Text << File.rdbuf();
	return ParseJson(FString(Text.str()), Path, Timeline, OutError);
}
