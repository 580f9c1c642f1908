// Dynamic multicast delegates: bindings by the function name taken from the member pointer's
// text, one binding per object and function, calls through ProcessEvent with a parameter block,
// content overrides reached by name, and the weak hold on the bound object.
#include "Reflected/TestListener.h"
#include "Reflected/TestObjects.h"
#include "Templates/Casts.h"
#include "UObject/Class.h"
#include "UObject/ContentClass.h"
#include "UObject/DynamicDelegates.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include <gtest/gtest.h>

#include <vector>

// The macros take each parameter's type and its name as separate arguments, which is why a comma
// stands between them. A handler bound to one of these types needs the same parameters in the same
// order, because the call hands over one block of memory laid out from this list.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FTestHitSignature, UObject*, Other, int32, Amount);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FTestPingSignature);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FTestScoredSignature, int32, Amount, FName, Reason);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(FTestOverlapSignature, UTestComponent*, OverlappedComp, UObject*, OtherActor, UTestComponent*,
	OtherComp, int32, OtherBodyIndex, bool, bFromSweep, const FTestPayload&, SweepResult);

namespace
{
	class DelegateTest : public ::testing::Test
	{
	protected:
		// The package has the same name in each test of this fixture, so a content class left by
		// an earlier run can still be in it. Tests that need such a class look for it by name
		// before making one.
		void SetUp() override { Package = CreatePackage(TEXT("/Test/Delegates")); }
		void TearDown() override
		{
			// A test may already have had some of these objects collected, so the list is walked
			// through weak pointers and dead entries are passed over.
			for (const TWeakObjectPtr<UObject>& Object : Made)
			{
				// Passing true also returns objects that a test has marked but that are not yet
				// collected. Their hooks and records have to be cut off too, or their destruction
				// below would write into locals of the finished test body.
				if (UObject* Live = Object.Get(true))
				{
					// The records and hooks belong to the test body, which has ended.
					if (UTestListener* Listener = Cast<UTestListener>(Live))
					{
						Listener->LifeRecord = nullptr;
						Listener->OnHitHook = nullptr;
						Listener->BeginDestroyHook = nullptr;
					}
					Live->MarkAsGarbage();
				}
			}
			// Collecting comes last, after the records and hooks are cleared, because this is the
			// call that runs the objects' destruction.
			CollectGarbage();
		}
		// Makes an object in the test package and notes it for TearDown. Class may name a content
		// class derived from T; null means T's own class.
		template <class T>
		T* Make(UClass* Class = nullptr)
		{
			T* Object = NewObject<T>(Package, Class ? Class : T::StaticClass());
			Made.Add(Object);
			return Object;
		}

		UPackage* Package = nullptr;
		// Held weakly, because tests collect some of these objects themselves and a plain pointer
		// would then dangle when TearDown reads it.
		TArray<TWeakObjectPtr<UObject>> Made;
	};
}

TEST(DelegateFunctionName, IsTheTextAfterTheLastScopeOfTheMemberPointer)
{
	// Everything up to the last scope mark is dropped, then blanks around the rest. "&
	// Game::Enemies::AShip::OnDeath " loses three scopes and its trailing blank and leaves
	// OnDeath. With no scope only the ampersand goes, and a bare name is returned as it is.
	const struct
	{
		const TCHAR* Text;
		const TCHAR* Expected;
	} Cases[] = {
		{ TEXT("&APlatformerEnemyTemplate::OnCollisionOverlap"), TEXT("OnCollisionOverlap") },
		{ TEXT("&ThisClass::OnHit"), TEXT("OnHit") },
		{ TEXT("& Game::Enemies::AShip::OnDeath "), TEXT("OnDeath") },
		{ TEXT("&OnPing"), TEXT("OnPing") },
		{ TEXT("OnPing"), TEXT("OnPing") },
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(UE::Delegates::Private::GetTrimmedMemberFunctionName(Case.Text), FName(Case.Expected)) << Case.Text;
	}
}

TEST(DelegateFunctionNameDeathTest, TextWithoutAFunctionNameIsFatal)
{
	// Nothing remains after the last scope mark here, and nothing at all in the empty text, so
	// both end in the same message. EXPECT_DEATH runs the call in a child process, which lets the
	// remaining tests carry on.
	EXPECT_DEATH(UE::Delegates::Private::GetTrimmedMemberFunctionName(TEXT("&UTestListener::")), "does not name a member function");
	EXPECT_DEATH(UE::Delegates::Private::GetTrimmedMemberFunctionName(TEXT("")), "does not name a member function");
}

TEST_F(DelegateTest, AddDynamicBindsByNameAndBroadcastGoesThroughProcessEvent)
{
	UTestListener* Listener = Make<UTestListener>();
	UTestBase* Other = Make<UTestBase>();
	FTestHitSignature OnHit;
	EXPECT_FALSE(OnHit.IsBound());

	OnHit.AddDynamic(Listener, &UTestListener::OnHit);
	EXPECT_TRUE(OnHit.IsBound());
	EXPECT_EQ(OnHit.Num(), 1);
	// Contains asks by name and IsAlreadyBound by member pointer. Both have to find the same
	// binding, since the pointer's text is turned into the name when it is bound.
	EXPECT_TRUE(OnHit.Contains(Listener, FName(TEXT("OnHit"))));
	EXPECT_TRUE(OnHit.IsAlreadyBound(Listener, &UTestListener::OnHit));
	// OnHeal can be bound to the same signature and sits on the same object, so only the function
	// name tells the two apart.
	EXPECT_FALSE(OnHit.IsAlreadyBound(Listener, &UTestListener::OnHeal));

	OnHit.Broadcast(Other, 25);
	EXPECT_EQ(Listener->HitCalls, 1);
	EXPECT_EQ(Listener->LastOther, Other);
	EXPECT_EQ(Listener->LastAmount, 25);
	// Reached through the object's event processing, with a parameter block for the function.
	EXPECT_EQ(Listener->ProcessEventCalls, 1);
	EXPECT_EQ(Listener->LastProcessedFunction, FName(TEXT("OnHit")));
	EXPECT_NE(Listener->LastProcessedParms, nullptr);
	EXPECT_EQ(Listener->HealCalls, 0);

	FTestPingSignature OnPing;
	OnPing.AddDynamic(Listener, &UTestListener::OnPing);
	OnPing.Broadcast();
	EXPECT_EQ(Listener->PingCalls, 1);
	EXPECT_EQ(Listener->LastProcessedFunction, FName(TEXT("OnPing")));
	// A function without parameters gets a null block. The OnHit call left this field non-null, so
	// null here shows that the second call passed through event processing as well.
	EXPECT_EQ(Listener->LastProcessedParms, nullptr);
}

TEST_F(DelegateTest, SameObjectAndFunctionAreBoundOnce)
{
	UTestListener* First = Make<UTestListener>();
	UTestListener* Second = Make<UTestListener>();
	FTestHitSignature OnHit;
	OnHit.AddDynamic(First, &UTestListener::OnHit);
	// Plain AddDynamic refuses a duplicate just as AddUniqueDynamic does, so the three calls leave
	// one binding.
	OnHit.AddDynamic(First, &UTestListener::OnHit);
	OnHit.AddUniqueDynamic(First, &UTestListener::OnHit);
	EXPECT_EQ(OnHit.Num(), 1);
	// Another function of the same object, and the same function of another object, are new.
	OnHit.AddDynamic(First, &UTestListener::OnHeal);
	OnHit.AddDynamic(Second, &UTestListener::OnHit);
	EXPECT_EQ(OnHit.Num(), 3);

	// With three bindings, a count of one on each handler shows that the repeated adds did not
	// lead to repeated calls.
	OnHit.Broadcast(nullptr, 1);
	EXPECT_EQ(First->HitCalls, 1);
	EXPECT_EQ(First->HealCalls, 1);
	EXPECT_EQ(Second->HitCalls, 1);
}

TEST_F(DelegateTest, BindingsRunInTheOrderBound)
{
	std::vector<UTestListener*> Order;
	UTestListener* Listeners[3] = { Make<UTestListener>(), Make<UTestListener>(), Make<UTestListener>() };
	FTestHitSignature OnHit;
	// The listeners are bound in the order 2, 0, 1, which differs from the order they were made
	// in. A broadcast that went by creation order would therefore fail the comparison below.
	for (UTestListener* Listener : { Listeners[2], Listeners[0], Listeners[1] })
	{
		// The hook refers to the local Order, so it may run only while this test does; TearDown
		// clears it before the listener is destroyed.
		Listener->OnHitHook = [&Order](UTestListener* Self) { Order.push_back(Self); };
		OnHit.AddDynamic(Listener, &UTestListener::OnHit);
	}
	OnHit.Broadcast(nullptr, 1);
	EXPECT_EQ(Order, (std::vector<UTestListener*>{ Listeners[2], Listeners[0], Listeners[1] }));
}

TEST_F(DelegateTest, RemovingTakesOutOnlyThatBinding)
{
	UTestListener* First = Make<UTestListener>();
	UTestListener* Second = Make<UTestListener>();
	FTestHitSignature OnHit;
	OnHit.AddDynamic(First, &UTestListener::OnHit);
	OnHit.AddDynamic(First, &UTestListener::OnHeal);
	OnHit.AddDynamic(Second, &UTestListener::OnHit);

	// Three bindings exist at this point, two of them on First. Object and name must both match,
	// so First's OnHeal and Second's OnHit stay and the count falls to 2.
	OnHit.RemoveDynamic(First, &UTestListener::OnHit);
	EXPECT_EQ(OnHit.Num(), 2);
	// Removing what is not bound changes nothing.
	OnHit.RemoveDynamic(First, &UTestListener::OnHit);
	EXPECT_EQ(OnHit.Num(), 2);
	OnHit.Broadcast(nullptr, 1);
	EXPECT_EQ(First->HitCalls, 0);
	EXPECT_EQ(First->HealCalls, 1);
	EXPECT_EQ(Second->HitCalls, 1);

	// First still has its OnHeal binding, which this removes whatever the function is, taking the
	// count from 2 to 1.
	OnHit.RemoveAll(First);
	EXPECT_EQ(OnHit.Num(), 1);
	EXPECT_TRUE(OnHit.Contains(Second, FName(TEXT("OnHit"))));
	OnHit.Clear();
	EXPECT_EQ(OnHit.Num(), 0);
	EXPECT_FALSE(OnHit.IsBound());
	// Broadcasting with no bindings is allowed and calls nobody, so Second stays at its one
	// earlier call.
	OnHit.Broadcast(nullptr, 1);
	EXPECT_EQ(Second->HitCalls, 1);
}

TEST_F(DelegateTest, ObjectMarkedAsGarbageIsSkippedUntilItIsCleared)
{
	UTestListener* Listener = Make<UTestListener>();
	FTestHitSignature OnHit;
	OnHit.AddDynamic(Listener, &UTestListener::OnHit);

	Listener->MarkAsGarbage();
	// IsBound asks whether a binding can be called now, while Num counts the entries held. With
	// the only object marked they disagree: IsBound is false and Num is still 1.
	EXPECT_FALSE(OnHit.IsBound());
	OnHit.Broadcast(nullptr, 1);
	EXPECT_EQ(Listener->HitCalls, 0);
	// The skip happens before event processing, so the marked object sees no ProcessEvent call
	// either.
	EXPECT_EQ(Listener->ProcessEventCalls, 0);
	// Not destroyed yet: the binding stays and answers again once the mark is gone.
	EXPECT_EQ(OnHit.Num(), 1);
	Listener->ClearGarbage();
	OnHit.Broadcast(nullptr, 2);
	// The count is 1, not 2: the broadcast made while the object was marked is lost, not kept for
	// later.
	EXPECT_EQ(Listener->HitCalls, 1);
}

TEST_F(DelegateTest, CollectedObjectIsSkippedAndItsBindingDropped)
{
	UTestListener* Doomed = Make<UTestListener>();
	UTestListener* Survivor = Make<UTestListener>();
	FTestLifeRecord Record;
	Doomed->LifeRecord = &Record;
	FTestHitSignature OnHit;
	OnHit.AddDynamic(Doomed, &UTestListener::OnHit);
	OnHit.AddDynamic(Survivor, &UTestListener::OnHit);

	// The slot number has to be read now, since the object cannot be asked for it once it is
	// collected.
	const int32 DoomedSlot = Doomed->GetUniqueID();
	Doomed->MarkAsGarbage();
	CollectGarbage();
	// Everything below is about a destroyed object, so the test stops here if the listener is
	// still alive.
	ASSERT_EQ(Record.Destructions, 1);
	// The sanitizer build would catch any call into the freed object here.
	OnHit.Broadcast(nullptr, 3);
	EXPECT_EQ(Survivor->HitCalls, 1);
	EXPECT_TRUE(OnHit.IsBound());

	// A new object that takes the freed slot must not be reached by the old binding.
	UTestListener* Newcomer = nullptr;
	// The freed slot need not be the first one handed out again, so up to eight objects are made
	// until one lands in it. If none does, the assertion after the loop fails, so the reuse case
	// cannot pass without having been tried.
	for (int32 Attempt = 0; Attempt < 8 && !Newcomer; ++Attempt)
	{
		UTestListener* Candidate = Make<UTestListener>();
		if (Candidate->GetUniqueID() == DoomedSlot)
		{
			Newcomer = Candidate;
		}
	}
	ASSERT_NE(Newcomer, nullptr);
	OnHit.Broadcast(nullptr, 4);
	// Newcomer has the slot index the old binding remembers, yet is not called. The index alone
	// does not identify an object.
	EXPECT_EQ(Newcomer->HitCalls, 0);
	EXPECT_EQ(Survivor->HitCalls, 2);

	// The next binding added clears out the dead one.
	EXPECT_EQ(OnHit.Num(), 2);
	// The two entries before this call are the dead one and Survivor. Adding Newcomer drops the
	// first and appends one, so the count is 2 again and only the Contains checks show that the
	// contents changed.
	OnHit.AddDynamic(Newcomer, &UTestListener::OnHit);
	EXPECT_EQ(OnHit.Num(), 2);
	EXPECT_TRUE(OnHit.Contains(Survivor, FName(TEXT("OnHit"))));
	EXPECT_TRUE(OnHit.Contains(Newcomer, FName(TEXT("OnHit"))));
}

// Covers changes to the binding list made from inside a handler while that list is being
// broadcast. The set of handlers to call is fixed when the broadcast begins, but whether each
// object can still be called is decided at its turn.
TEST_F(DelegateTest, HandlersMayDestroyBindOrUnbindDuringABroadcast)
{
	UTestListener* First = Make<UTestListener>();
	UTestListener* Second = Make<UTestListener>();
	UTestListener* Late = Make<UTestListener>();
	FTestHitSignature OnHit;
	// The first handler destroys the second listener, binds a third and unbinds itself.
	First->OnHitHook = [&OnHit, Second, Late](UTestListener* Self) {
		Second->MarkAsGarbage();
		OnHit.AddDynamic(Late, &UTestListener::OnHit);
		OnHit.RemoveDynamic(Self, &UTestListener::OnHit);
	};
	OnHit.AddDynamic(First, &UTestListener::OnHit);
	OnHit.AddDynamic(Second, &UTestListener::OnHit);

	OnHit.Broadcast(nullptr, 1);
	EXPECT_EQ(First->HitCalls, 1);
	// Marked during this broadcast: skipped at its turn. Bound during it: first called next time.
	EXPECT_EQ(Second->HitCalls, 0);
	EXPECT_EQ(Late->HitCalls, 0);
	EXPECT_FALSE(OnHit.Contains(First, FName(TEXT("OnHit"))));

	// First has unbound itself and Second is still marked, so Late is the one listener left to
	// call, and it receives the amount of this second broadcast.
	OnHit.Broadcast(nullptr, 2);
	EXPECT_EQ(First->HitCalls, 1);
	EXPECT_EQ(Late->HitCalls, 1);
	EXPECT_EQ(Late->LastAmount, 2);
}

TEST_F(DelegateTest, ContentOverrideOfTheBoundEventRunsInsteadOfTheNativeDefault)
{
	// Content classes are not collected between tests, so one with this name may already exist
	// when the test is repeated in the same process.
	UClass* ContentClass = FindObject<UClass>(Package, TEXT("ScoredOverride"));
	if (!ContentClass)
	{
		ContentClass = CreateContentClass(UTestListener::StaticClass(), FName(TEXT("ScoredOverride")), Package);
	}
	ASSERT_NE(ContentClass, nullptr);
	int32 BodyCalls = 0;
	int32 SeenAmount = 0;
	FName SeenReason;
	// The counters are captured by reference, so this body may run only while the test does,
	// although the class it is attached to stays in the package.
	UFunction* Override = ContentClass->AddFunctionBody(TEXT("OnScored"), [&](UObject*, void* Parms) {
		++BodyCalls;
		// Offsets are taken from the native declaration of OnScored, because the override receives
		// the block laid out for the event it replaces.
		const UFunction* Function = UTestListener::StaticClass()->FindFunctionByName(TEXT("OnScored"));
		SeenAmount = CastField<FIntProperty>(Function->FindPropertyByName(TEXT("Amount")))->GetPropertyValue_InContainer(Parms);
		SeenReason = CastField<FNameProperty>(Function->FindPropertyByName(TEXT("Reason")))->GetPropertyValue_InContainer(Parms);
	});
	ASSERT_NE(Override, nullptr);

	UTestListener* Native = Make<UTestListener>();
	UTestListener* Content = Make<UTestListener>(ContentClass);
	FTestScoredSignature OnScored;
	OnScored.AddDynamic(Native, &UTestListener::OnScored);
	// The same native member pointer is bound for both objects. Only its name is kept, and the
	// lookup on Content's class then finds the override.
	OnScored.AddDynamic(Content, &UTestListener::OnScored);
	OnScored.Broadcast(7, FName(TEXT("Combo")));

	EXPECT_EQ(Native->NativeScoredCalls, 1);
	EXPECT_EQ(Native->LastAmount, 7);
	EXPECT_EQ(Native->Label, FName(TEXT("Combo")));
	// The native default is replaced, not run in addition: the content object leaves this at 0
	// while BodyCalls is 1.
	EXPECT_EQ(Content->NativeScoredCalls, 0);
	EXPECT_EQ(BodyCalls, 1);
	EXPECT_EQ(SeenAmount, 7);
	EXPECT_EQ(SeenReason, FName(TEXT("Combo")));
}

TEST_F(DelegateTest, OverlapSignatureDeliversEveryParameterKind)
{
	UTestBase* Target = Make<UTestBase>();
	// The components are made inside Target and are destroyed together with it, so they need no
	// entry in Made.
	UTestComponent* Mine = NewObject<UTestComponent>(Target);
	UTestComponent* Theirs = NewObject<UTestComponent>(Target);
	UTestBase* OtherActor = Make<UTestBase>();
	FTestOverlapSignature OnBeginOverlap;
	OnBeginOverlap.AddDynamic(Target, &UTestBase::OnOverlap);
	EXPECT_TRUE(OnBeginOverlap.Contains(Target, FName(TEXT("OnOverlap"))));

	FTestPayload Sweep;
	Sweep.Count = 2;
	Sweep.Label = FName(TEXT("Hit"));
	Sweep.Values = { 8, 9 };
	Sweep.Ref = OtherActor;
	OnBeginOverlap.Broadcast(Mine, OtherActor, Theirs, 4, true, Sweep);

	// A reference, not a copy, so the checks after the second broadcast read what that broadcast
	// wrote.
	const FTestCallLog& Log = Target->Log;
	EXPECT_EQ(Log.OverlapCalls, 1);
	EXPECT_EQ(Log.OverlappedComp, Mine);
	EXPECT_EQ(Log.OtherActor, OtherActor);
	EXPECT_EQ(Log.OtherComp, Theirs);
	EXPECT_EQ(Log.OtherBodyIndex, 4);
	EXPECT_TRUE(Log.bFromSweep);
	EXPECT_EQ(Log.SweepResult.Count, 2);
	EXPECT_EQ(Log.SweepResult.Label, FName(TEXT("Hit")));
	EXPECT_EQ(Log.SweepResult.Values, (TArray<int32>{ 8, 9 }));
	EXPECT_EQ(Log.SweepResult.Ref, OtherActor);

	// Nulls, zero and false follow a call in which these values were set. The log must show the
	// new ones, so a value left over from the first block would be noticed.
	OnBeginOverlap.Broadcast(Mine, nullptr, nullptr, 0, false, FTestPayload());
	EXPECT_EQ(Log.OverlapCalls, 2);
	EXPECT_FALSE(Log.bFromSweep);
	EXPECT_EQ(Log.OtherActor, nullptr);
}

TEST_F(DelegateTest, SingleBindingAnswersForItsObjectAndFunctionOnly)
{
	UTestListener* Listener = Make<UTestListener>();
	UTestListener* Other = Make<UTestListener>();
	FScriptDelegate Delegate;
	EXPECT_FALSE(Delegate.IsBound());
	// An unbound delegate does nothing when called.
	Delegate.ProcessDelegate(nullptr, 0);

	Delegate.BindUFunction(Listener, TEXT("OnPing"));
	EXPECT_TRUE(Delegate.IsBound());
	EXPECT_EQ(Delegate.GetUObject(), Listener);
	EXPECT_EQ(Delegate.GetFunctionName(), FName(TEXT("OnPing")));
	// Both the object and the name must match: the next two lines change one of them at a time and
	// get false.
	EXPECT_TRUE(Delegate.IsBoundToObjectFunction(Listener, TEXT("OnPing")));
	EXPECT_FALSE(Delegate.IsBoundToObjectFunction(Other, TEXT("OnPing")));
	EXPECT_FALSE(Delegate.IsBoundToObjectFunction(Listener, TEXT("OnHit")));
	Delegate.ProcessDelegate(nullptr, 0);
	EXPECT_EQ(Listener->PingCalls, 1);

	Delegate.Unbind();
	EXPECT_FALSE(Delegate.IsBound());
	EXPECT_EQ(Delegate.GetUObject(), nullptr);
	// After Unbind the call does nothing, as with a delegate that was never bound, and the count
	// stays at 1.
	Delegate.ProcessDelegate(nullptr, 0);
	EXPECT_EQ(Listener->PingCalls, 1);
}

TEST(DelegateDeathTest, BindingToAMissingFunctionOrWithTheWrongBlockIsFatalWhenCalled)
{
	// The object is named because its path is part of the expected message, and the null outer
	// places it in /Engine/Transient. There is no fixture here, so the test marks and collects it
	// itself.
	UTestListener* Listener = NewObject<UTestListener>(nullptr, TEXT("DelegateDeathListener"));
	FScriptDelegate Missing;
	// Binding a name the class lacks succeeds; the lookup, and with it the fatal error, comes when
	// the delegate is called.
	Missing.BindUFunction(Listener, TEXT("OnExplode"));
	EXPECT_DEATH(Missing.ProcessDelegate(nullptr, 0),
		"Delegate call to OnExplode on TestListener /Engine/Transient.DelegateDeathListener failed: the class has no such function");

	// OnHit takes an object and an int32; a delegate of no parameters cannot call it.
	FScriptDelegate WrongBlock;
	WrongBlock.BindUFunction(Listener, TEXT("OnHit"));
	FMulticastScriptDelegate Multicast;
	Multicast.AddUnique(WrongBlock);
	// The size of the block is compared with what the function takes before the handler runs, so
	// OnHit never reads an object and an amount from a null block.
	EXPECT_DEATH(Multicast.ProcessMulticastDelegate(nullptr, 0), "the parameter block has 0 bytes, the function takes");
	Listener->MarkAsGarbage();
	CollectGarbage();
}
