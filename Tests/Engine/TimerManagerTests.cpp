// FTimerManager: arming, first delays, re-arming from the callback, clearing, weak objects and
// firing order.
#include "TimerManager.h"

#include "TestClasses/EngineTestLog.h"
#include "TestClasses/TestActor.h"
#include "UObject/GarbageCollection.h"

#include <gtest/gtest.h>

namespace
{
	// Gives each test its own timer manager and one actor tagged "T" as the callback target, with
	// an empty log, so whole-log comparisons hold only what the test caused.
	class TimerManagerTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			GetEngineTestLog().clear();
			Target = NewObject<ATestActor>();
			Target->Tag = FName(TEXT("T"));
			// The actor's constructor has just logged "Construct:Value=1"; without this second
			// clear the tests that expect an empty log would fail.
			GetEngineTestLog().clear();
		}
		void TearDown() override
		{
			// A test may have marked the target itself, as HoldsItsObjectWeakly does, so it is
			// marked here only if still valid. The collection then frees it before the next test.
			if (IsValid(Target))
			{
				Target->MarkAsGarbage();
			}
			CollectGarbage();
		}

		FTimerManager Timers;
		ATestActor* Target = nullptr;
	};

}

TEST_F(TimerManagerTest, RateAtOrBelowZeroArmsNothingAndInvalidatesTheHandle)
{
	for (const float Rate : { 0.f, -1.f, -0.001f })
	{
		FTimerHandle Handle;
		// A live timer is armed first in each round, so the bad rate has something to remove.
		Timers.SetTimer(Handle, Target, &ATestActor::OnTimerA, 1.f);
		ASSERT_TRUE(Timers.IsTimerActive(Handle));

		Timers.SetTimer(Handle, Target, &ATestActor::OnTimerA, Rate);
		EXPECT_FALSE(Handle.IsValid()) << "rate " << Rate;
		EXPECT_EQ(Timers.GetNumActiveTimers(), 0) << "the old timer is gone too, rate " << Rate;
	}
	// Ten seconds is far past the 1 s rate, so any timer left behind would show in the count.
	Timers.Tick(10.f);
	EXPECT_EQ(Target->TimerCount, 0);
}

TEST_F(TimerManagerTest, FirstDelayChoosesTheFirstCall)
{
	struct FCase
	{
		float Rate;
		float FirstDelay;
		int32 TicksBeforeCall;
	};
	// Ticks of 0.125 s (exact in binary): -1 means after one rate; 0 or more is the delay itself.
	const FCase Cases[] = { { 0.375f, -1.f, 3 }, { 0.375f, 0.5f, 4 }, { 0.375f, 0.f, 1 }, { 0.0625f, -1.f, 1 } };
	// In ticks: a rate of 0.375 is reached on tick 3 (3 * 0.125), a delay of 0.5 on tick 4, a
	// delay of 0 on tick 1. The rate of 0.0625 is shorter than one tick, so it also fires on tick
	// 1.
	for (const FCase& Case : Cases)
	{
		FTimerManager Manager;
		FTimerHandle Handle;
		Target->TimerCount = 0;
		Manager.SetTimer(Handle, Target, &ATestActor::OnTimerA, Case.Rate, false, Case.FirstDelay);
		int32 Ticks = 0;
		// The limit of 20 ends the loop when the timer never fires; Ticks is then 20 and the check
		// below fails.
		while (Target->TimerCount == 0 && Ticks < 20)
		{
			Manager.Tick(0.125f);
			++Ticks;
		}
		EXPECT_EQ(Ticks, Case.TicksBeforeCall) << "rate " << Case.Rate << " first delay " << Case.FirstDelay;
		// One second is longer than every rate in the table, so a timer that wrongly looped would
		// fire again here.
		Manager.Tick(1.f);
		EXPECT_EQ(Target->TimerCount, 1) << "a one-shot timer fires once";
	}
}

TEST_F(TimerManagerTest, FiredHandleNamesNothingAndCanBeReArmedFromItsCallback)
{
	FTimerHandle Handle;
	Timers.SetTimer(Handle, Target, &ATestActor::OnTimerA, 0.5f);
	EXPECT_FLOAT_EQ(Timers.GetTimerRemaining(Handle), 0.5f);
	Timers.Tick(0.5f);
	EXPECT_EQ(Target->TimerCount, 1);
	EXPECT_FALSE(Timers.IsTimerActive(Handle));
	EXPECT_EQ(Timers.GetTimerRemaining(Handle), -1.f);

	// A delegate that checks its own handle and arms it again, as gameplay callbacks do.
	int32 Calls = 0;
	// Starts as true, so finding false afterwards proves that the callback ran and wrote it.
	bool bActiveInCallback = true;
	FTimerDelegate Rearm = FTimerDelegate::CreateLambda(
		[&Calls, &bActiveInCallback, &Handle, this]()
		{
			++Calls;
			bActiveInCallback = Timers.IsTimerActive(Handle);
			Timers.SetTimer(Handle, Target, &ATestActor::OnTimerB, 1.f);
		});
	Timers.SetTimer(Handle, std::move(Rearm), 1.f);
	Timers.Tick(1.f);
	EXPECT_EQ(Calls, 1);
	EXPECT_FALSE(bActiveInCallback) << "the handle is invalid before its callback runs";
	EXPECT_TRUE(Timers.IsTimerActive(Handle)) << "re-armed by the callback";
	Timers.Tick(1.f);
	// One call is OnTimerA from the first part, the other OnTimerB from the re-armed timer.
	EXPECT_EQ(Target->TimerCount, 2) << "the re-armed timer fired";
}

TEST_F(TimerManagerTest, ClearTimerStopsItAndInvalidatesTheHandle)
{
	FTimerHandle Handle;
	Timers.SetTimer(Handle, Target, &ATestActor::OnTimerA, 0.2f);
	// ClearTimer resets only the handle it is given; the copy keeps the old value and stands for a
	// stale handle held elsewhere.
	FTimerHandle Copy = Handle;
	Timers.ClearTimer(Handle);
	EXPECT_FALSE(Handle.IsValid());
	EXPECT_FALSE(Timers.IsTimerActive(Copy));
	Timers.Tick(1.f);
	EXPECT_EQ(Target->TimerCount, 0);

	// A new timer in the freed slot is not named by the old handle.
	FTimerHandle Other;
	Timers.SetTimer(Other, Target, &ATestActor::OnTimerB, 0.2f);
	EXPECT_FALSE(Timers.IsTimerActive(Copy));
	EXPECT_TRUE(Timers.IsTimerActive(Other));
}

TEST_F(TimerManagerTest, SetTimerReplacesWhatTheHandleNames)
{
	FTimerHandle Handle;
	Timers.SetTimer(Handle, Target, &ATestActor::OnTimerA, 0.2f);
	Timers.SetTimer(Handle, Target, &ATestActor::OnTimerB, 0.4f);
	EXPECT_EQ(Timers.GetNumActiveTimers(), 1);
	// One second covers both 0.2 and 0.4, so a surviving first timer would put "TimerA:T" in the
	// log.
	Timers.Tick(1.f);
	EXPECT_EQ(GetEngineTestLog(), (std::vector<std::string>{ "TimerB:T" }));
}

TEST_F(TimerManagerTest, HoldsItsObjectWeakly)
{
	FTimerHandle Handle;
	// Looping, because a looping timer is the kind that would arm itself again after the tick.
	Timers.SetTimer(Handle, Target, &ATestActor::OnTimerA, 0.2f, true);
	// No collection has run yet: the mark alone must be enough for the timer to count as inactive.
	Target->MarkAsGarbage();
	EXPECT_FALSE(Timers.IsTimerActive(Handle));
	Timers.Tick(1.f);
	EXPECT_TRUE(GetEngineTestLog().empty()) << "nothing is called on an object that is gone";
	EXPECT_EQ(Timers.GetNumActiveTimers(), 0) << "and the timer does not come back";
}

TEST_F(TimerManagerTest, FiresEarliestFirstAndTiesInSetOrder)
{
	FTimerHandle A, B, C, D;
	Timers.SetTimer(A, Target, &ATestActor::OnTimerA, 0.3f);
	Timers.SetTimer(B, Target, &ATestActor::OnTimerB, 0.1f);
	Timers.SetTimer(C, Target, &ATestActor::OnTimerC, 0.1f);
	Timers.SetTimer(D, Target, &ATestActor::OnTimerA, 0.2f, false, 0.1f);
	// B, C and D all fall due at 0.1, D through its first delay, and fire in the order they were
	// set. A follows at 0.3, so the first "TimerA:T" is D's and the second is A's.
	Timers.Tick(0.5f);
	EXPECT_EQ(GetEngineTestLog(), (std::vector<std::string>{ "TimerB:T", "TimerC:T", "TimerA:T", "TimerA:T" }));
}

TEST_F(TimerManagerTest, LoopingTimerFiresOncePerRateAndStaysArmed)
{
	FTimerHandle Handle;
	Timers.SetTimer(Handle, Target, &ATestActor::OnTimerA, 0.25f, true);
	// The tick passes the due times 0.25 and 0.5, giving two calls. The next is due at 0.75, which
	// leaves 0.15.
	Timers.Tick(0.6f);
	EXPECT_EQ(Target->TimerCount, 2);
	EXPECT_TRUE(Timers.IsTimerActive(Handle));
	EXPECT_NEAR(Timers.GetTimerRemaining(Handle), 0.15f, 1e-5f);
	Timers.Tick(0.15f);
	EXPECT_EQ(Target->TimerCount, 3);
}

TEST_F(TimerManagerTest, TimerArmedByACallbackWaitsForTheNextTick)
{
	FTimerHandle First;
	FTimerHandle Second;
	FTimerDelegate ArmAnother = FTimerDelegate::CreateLambda(
		[this, &Second]() { Timers.SetTimer(Second, Target, &ATestActor::OnTimerB, 0.01f, false, 0.f); });
	Timers.SetTimer(First, std::move(ArmAnother), 0.1f);
	Timers.Tick(1.f);
	EXPECT_TRUE(GetEngineTestLog().empty());
	EXPECT_TRUE(Timers.IsTimerActive(Second));
	// A tick of no length is enough, since the first delay of 0 has already run out. It was held
	// back above only because it was armed during that tick.
	Timers.Tick(0.f);
	EXPECT_EQ(GetEngineTestLog(), (std::vector<std::string>{ "TimerB:T" }));
}
