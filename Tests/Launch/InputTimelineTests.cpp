// Scripted input timelines: what a good file plays, and how each kind of mistake in a file is
// refused with its place named and nothing kept.
#include "InputTimeline.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
	// An event as the tests write it, with the key as a C string so that lists can be given
	// inline. ExpectEvents turns the key into an FName when it compares.
	struct FExpectedEvent
	{
		double Time;
		const char* Key;
		bool bDown;
	};

	// Compares count, order and content. Times are compared exactly, which works because the
	// values used, such as 0.25 or 3.25, have exact binary forms.
	void ExpectEvents(const FInputTimeline& Timeline, const std::vector<FExpectedEvent>& Expected)
	{
		// A wrong count leaves this helper at once, so the loop cannot index past Expected. It
		// does not end the calling test, which carries on after the call.
		ASSERT_EQ(Timeline.Events.Num(), static_cast<int32>(Expected.size()));
		for (int32 Index = 0; Index < Timeline.Events.Num(); ++Index)
		{
			SCOPED_TRACE(Index);
			EXPECT_EQ(Timeline.Events[Index].Time, Expected[Index].Time);
			EXPECT_EQ(Timeline.Events[Index].Key, FName(Expected[Index].Key));
			EXPECT_EQ(Timeline.Events[Index].bDown, Expected[Index].bDown);
		}
	}
}

TEST(InputTimeline, PressesBecomeDownAndUpEventsInTimeOrder)
{
	// Four presses, one of them without "up", make four down events and three up events, seven in
	// all. D and W both go down at 1.0, and D comes first because it is listed first.
	const FString Text(R"({ "presses": [
		{ "key": "SpaceBar", "down": 0.5, "up": 4.0 },
		{ "key": "D", "down": 1.0, "up": 2.0 },
		{ "key": "W", "down": 1.0 },
		{ "key": "D", "down": 2.5, "up": 3.25 }
	] })");
	FInputTimeline Timeline;
	FString Error;
	ASSERT_TRUE(FInputTimeline::ParseJson(Text, FString(TEXT("good.json")), Timeline, Error)) << *Error;
	// A press without "up" holds its key to the end; equal times keep the file's order.
	ExpectEvents(Timeline, {
		{ 0.5, "SpaceBar", true },
		{ 1.0, "D", true },
		{ 1.0, "W", true },
		{ 2.0, "D", false },
		{ 2.5, "D", true },
		{ 3.25, "D", false },
		{ 4.0, "SpaceBar", false },
	});
}

// At 2.0 one press of W ends and the next begins. The up event has to come first, or the key would
// end up released while the second press still runs to 3.0. In the second text the later press is
// listed first, so file order alone would give the wrong result: for one key at one time, up sorts
// before down.
TEST(InputTimeline, TouchingPressesOfOneKeyLeaveItHeldWhicheverWayRoundTheyAreWritten)
{
	for (const char* Text : {
			 R"({ "presses": [ { "key": "W", "down": 1, "up": 2 }, { "key": "W", "down": 2, "up": 3 } ] })",
			 R"({ "presses": [ { "key": "W", "down": 2, "up": 3 }, { "key": "W", "down": 1, "up": 2 } ] })" })
	{
		SCOPED_TRACE(Text);
		FInputTimeline Timeline;
		FString Error;
		ASSERT_TRUE(FInputTimeline::ParseJson(FString(Text), FString(TEXT("touching.json")), Timeline, Error)) << *Error;
		ExpectEvents(Timeline, { { 1.0, "W", true }, { 2.0, "W", false }, { 2.0, "W", true }, { 3.0, "W", false } });
	}
}

TEST(InputTimeline, AnEmptyListOfPressesIsAnEmptyTimeline)
{
	// An empty array is valid, unlike a missing "presses", which the refusals below include.
	FInputTimeline Timeline;
	FString Error;
	ASSERT_TRUE(FInputTimeline::ParseJson(FString(R"({ "presses": [] })"), FString(TEXT("empty.json")), Timeline, Error));
	EXPECT_EQ(Timeline.Events.Num(), 0);
}

TEST(InputTimeline, BadTimelinesAreRefusedWithTheirPlaceAndNothingKept)
{
	// Pairs a faulty text with the beginning of the message it must give.
	struct FCase
	{
		const char* Text;
		const char* Error;
	};
	// Places are paths with indexes from 0, so /presses/0/up is the "up" of the first press. NaN
	// and 1e999 already fail as JSON and never reach the check for finite seconds. A press needs
	// some length, so down 2 with up 2 is refused. Presses from 1 to 3 and from 2 to 4 share the
	// time from 2 to 3 and overlap. The press blamed is the one listed later, even when it starts
	// earlier: in the case with A between two W presses, press 2 starts at 1 and press 0 at 5.
	const FCase Cases[] = {
		{ R"({ "presses": [ )", "bad.json: malformed JSON: " },
		{ R"({ "presses": [ { "key": "W", "down": NaN } ] })", "bad.json: malformed JSON: " },
		{ R"({ "presses": [ { "key": "W", "down": 1e999 } ] })", "bad.json: malformed JSON: " },
		{ R"([ { "key": "W", "down": 1 } ])", "bad.json: /: expected an object with \"presses\"" },
		{ R"({ "presses": [], "speed": 2 })", "bad.json: /speed: unknown field; a timeline has only \"presses\"" },
		{ R"({})", "bad.json: /presses: expected an array of presses" },
		{ R"({ "presses": { "key": "W" } })", "bad.json: /presses: expected an array of presses" },
		{ R"({ "presses": [ "W" ] })", "bad.json: /presses/0: expected an object with \"key\", \"down\" and optionally \"up\"" },
		{ R"({ "presses": [ { "key": "W", "down": 1, "hold": 2 } ] })",
			"bad.json: /presses/0/hold: unknown field; a press has \"key\", \"down\" and \"up\"" },
		{ R"({ "presses": [ { "down": 1 } ] })", "bad.json: /presses/0/key: expected the name of a key" },
		{ R"({ "presses": [ { "key": 7, "down": 1 } ] })", "bad.json: /presses/0/key: expected the name of a key" },
		{ R"({ "presses": [ { "key": "", "down": 1 } ] })", "bad.json: /presses/0/key: expected the name of a key" },
		{ R"({ "presses": [ { "key": "Spacebarr", "down": 1 } ] })",
			"bad.json: /presses/0/key: expected a known key name, found \"Spacebarr\"" },
		{ R"({ "presses": [ { "key": "W" } ] })", "bad.json: /presses/0/down: expected the time the key goes down" },
		{ R"({ "presses": [ { "key": "W", "down": "soon" } ] })", "bad.json: /presses/0/down: expected a number of seconds" },
		{ R"({ "presses": [ { "key": "W", "down": -0.5 } ] })",
			"bad.json: /presses/0/down: expected a finite number of seconds, 0 or more" },
		{ R"({ "presses": [ { "key": "W", "down": 1, "up": -2 } ] })",
			"bad.json: /presses/0/up: expected a finite number of seconds, 0 or more" },
		{ R"({ "presses": [ { "key": "W", "down": 1, "up": null } ] })", "bad.json: /presses/0/up: expected a number of seconds" },
		{ R"({ "presses": [ { "key": "W", "down": 3, "up": 2 } ] })", "bad.json: /presses/0/up: expected a time after \"down\"" },
		{ R"({ "presses": [ { "key": "W", "down": 2, "up": 2 } ] })", "bad.json: /presses/0/up: expected a time after \"down\"" },
		{ R"({ "presses": [ { "key": "W", "down": 1, "up": 3 }, { "key": "W", "down": 2, "up": 4 } ] })",
			"bad.json: /presses/1: overlaps press 0 of the same key" },
		// Held to the end, so any later press of the key overlaps it, wherever it is listed.
		{ R"({ "presses": [ { "key": "W", "down": 1 }, { "key": "W", "down": 5, "up": 6 } ] })",
			"bad.json: /presses/1: overlaps press 0 of the same key" },
		{ R"({ "presses": [ { "key": "W", "down": 5, "up": 6 }, { "key": "A", "down": 0 }, { "key": "W", "down": 1 } ] })",
			"bad.json: /presses/2: overlaps press 0 of the same key" },
		// Key names ignore letter case, so these are one key.
		{ R"({ "presses": [ { "key": "W", "down": 1, "up": 3 }, { "key": "w", "down": 2, "up": 4 } ] })",
			"bad.json: /presses/1: overlaps press 0 of the same key" },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		FInputTimeline Timeline;
		// Left over from an earlier read: a failed read must not keep any of it.
		Timeline.Events.Add(FInputTimelineEvent{ 0.0, FName(TEXT("A")), true });
		FString Error;
		EXPECT_FALSE(FInputTimeline::ParseJson(FString(Case.Text), FString(TEXT("bad.json")), Timeline, Error));
		// Zero rather than one: the event added above must be gone as well.
		EXPECT_EQ(Timeline.Events.Num(), 0);
		// Calling rfind with position 0 can match only at the very start, which makes this a
		// prefix test that yields 0 on a match and npos otherwise. A prefix is needed because the
		// malformed JSON cases leave the detail after the colon open.
		EXPECT_EQ(Error.GetStdString().rfind(Case.Error, 0), 0u) << *Error;
	}
}

TEST(InputTimeline, TheShippedDemoTimelineLoads)
{
	FInputTimeline Timeline;
	FString Error;
	// ORBIT_PROJECT_DIR has to be a string literal, since it is joined to the path by literal
	// concatenation.
	ASSERT_TRUE(FInputTimeline::LoadFile(FString(ORBIT_PROJECT_DIR "/Demo/DemoInput.json"), Timeline, Error)) << *Error;
	// Guards the reads of Events[0] further down.
	ASSERT_GT(Timeline.Events.Num(), 0);
	// Starting at 1 gives every event a predecessor to compare with. Equal times are allowed, as
	// two keys may change at the same moment.
	for (int32 Index = 1; Index < Timeline.Events.Num(); ++Index)
	{
		EXPECT_LE(Timeline.Events[Index - 1].Time, Timeline.Events[Index].Time) << Index;
	}
	// The demo holds fire from early on.
	EXPECT_EQ(Timeline.Events[0].Key, FName(TEXT("SpaceBar")));
	EXPECT_TRUE(Timeline.Events[0].bDown);
}

TEST(InputTimeline, LoadFileReadsAFileAndNamesAMissingOne)
{
	const std::string Path = testing::TempDir() + "LaunchTests.timeline.json";
	// The unnamed stream is destroyed at the end of the statement, which flushes and closes the
	// file before LoadFile opens it.
	std::ofstream(Path) << R"({ "presses": [ { "key": "A", "down": 0.25, "up": 0.75 } ] })";
	FInputTimeline Timeline;
	FString Error;
	ASSERT_TRUE(FInputTimeline::LoadFile(FString(Path), Timeline, Error)) << *Error;
	ExpectEvents(Timeline, { { 0.25, "A", true }, { 0.75, "A", false } });

	// Truncating replaces the valid text, so the same path now holds a negative time.
	std::ofstream(Path, std::ios::trunc) << R"({ "presses": [ { "key": "A", "down": -1 } ] })";
	EXPECT_FALSE(FInputTimeline::LoadFile(FString(Path), Timeline, Error));
	// LoadFile puts the path where ParseJson puts the name it is given, so both report places in
	// the same form.
	EXPECT_EQ(Error, FString(Path + ": /presses/0/down: expected a finite number of seconds, 0 or more"));
	// Timeline still held the two events of the first load, so this shows that a failed load
	// clears them.
	EXPECT_EQ(Timeline.Events.Num(), 0);
	std::filesystem::remove(Path);

	// With the file removed, the same path now serves as the missing one.
	EXPECT_FALSE(FInputTimeline::LoadFile(FString(Path), Timeline, Error));
	EXPECT_EQ(Error, FString(Path + ": cannot read the input timeline"));
}
