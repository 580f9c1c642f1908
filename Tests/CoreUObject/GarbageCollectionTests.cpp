// Garbage collection at the point the caller chooses: what a mark does before the collector
// runs, what the collector destroys (marked objects and everything inside them, nothing else),
// the references of survivors it clears, weak pointers reading null after, and its refusals.
#include "Reflected/TestListener.h"
#include "Reflected/TestObjects.h"
#include "Templates/Casts.h"
#include "UObject/Class.h"
#include "UObject/ContentClass.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include <gtest/gtest.h>

namespace
{
	class GarbageCollectionTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Package = CreatePackage(TEXT("/Test/Garbage"));
			// Start from a clean slate, so counts below are this test's alone.
			CollectGarbage();
		}
		void TearDown() override
		{
			for (const TWeakObjectPtr<UObject>& Object : Made)
			{
				// Marked objects that are not yet collected are wanted as well, because collecting
				// them below would still report to a record that no longer exists.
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
			CollectGarbage();
		}
		// Outer decides more than the path: an object is collected together with the one it lies
		// inside. Null stands for the test package, which is never collected.
		template <class T>
		T* Make(UObject* Outer = nullptr, FName Name = NAME_None, UClass* Class = nullptr)
		{
			T* Object = NewObject<T>(Outer ? Outer : Package, Class ? Class : T::StaticClass(), Name);
			Made.Add(Object);
			return Object;
		}
		// The listener reports to Record, which lives outside it and can therefore be read after
		// the listener is destroyed. The record has to last as long as the test body.
		UTestListener* MakeTracked(FTestLifeRecord& Record, UObject* Outer = nullptr, FName Name = NAME_None)
		{
			UTestListener* Listener = Make<UTestListener>(Outer, Name);
			Listener->LifeRecord = &Record;
			return Listener;
		}

		UPackage* Package = nullptr;
		TArray<TWeakObjectPtr<UObject>> Made;
	};
}

TEST_F(GarbageCollectionTest, MarkedObjectStaysUntilTheCollectorRunsThenIsGone)
{
	FTestLifeRecord Record;
	UTestListener* Object = MakeTracked(Record, nullptr, TEXT("Doomed"));
	TWeakObjectPtr<UTestListener> Weak = Object;
	// Stale means that the pointer once had an object and lost it. A pointer to a live object is
	// not stale, and neither is one that was never set.
	EXPECT_FALSE(Weak.IsStale());
	EXPECT_FALSE(TWeakObjectPtr<UTestListener>().IsStale());
	// Taken with the object alive, so the count must stay the same after the mark and fall by
	// exactly one after the collection.
	const int32 LiveBefore = FUObjectArray::GetObjectArrayNumMinusAvailable();

	Object->MarkAsGarbage();
	EXPECT_TRUE(Object->IsGarbage());
	EXPECT_FALSE(IsValid(Object));
	// Marked: weak pointers read null already, but the object is still there.
	EXPECT_EQ(Weak.Get(), nullptr);
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_EQ(Weak.Get(true), Object);
	EXPECT_TRUE(Weak.IsStale());
	// Finding by name passes over marked objects, although this one still exists.
	EXPECT_EQ(FindObject<UTestListener>(Package, TEXT("Doomed")), nullptr);
	EXPECT_EQ(Record.BeginDestroyCalls, 0);
	EXPECT_EQ(FUObjectArray::GetObjectArrayNumMinusAvailable(), LiveBefore);

	CollectGarbage();
	EXPECT_EQ(Record.BeginDestroyCalls, 1);
	EXPECT_TRUE(Record.bGarbageAtBeginDestroy);
	EXPECT_EQ(Record.Destructions, 1);
	EXPECT_EQ(GetNumObjectsCollectedLastTime(), 1);
	EXPECT_EQ(FUObjectArray::GetObjectArrayNumMinusAvailable(), LiveBefore - 1);
	EXPECT_EQ(Weak.Get(true), nullptr);
	EXPECT_TRUE(Weak.IsStale());
	// Null as the class accepts an object of any class, so this shows that nothing at all holds
	// the name any more.
	EXPECT_EQ(StaticFindObjectFast(nullptr, Package, TEXT("Doomed")), nullptr);

	// The name is free again; the new object is not the old one to weak pointers.
	UTestListener* Again = Make<UTestListener>(nullptr, TEXT("Doomed"));
	EXPECT_EQ(FindObject<UTestListener>(Package, TEXT("Doomed")), Again);
	EXPECT_EQ(Weak.Get(true), nullptr);
	EXPECT_NE(TWeakObjectPtr<UTestListener>(Again), Weak);
	// A second collection has nothing left to do with it.
	CollectGarbage();
	EXPECT_EQ(Record.Destructions, 1);
	// The count belongs to the latest collection alone and goes back to 0 when there was nothing
	// to collect.
	EXPECT_EQ(GetNumObjectsCollectedLastTime(), 0);
}

TEST_F(GarbageCollectionTest, UnmarkedObjectsSurviveWhetherReferencedOrNot)
{
	FTestLifeRecord Loose;
	FTestLifeRecord Referenced;
	MakeTracked(Loose);
	UTestListener* Kept = MakeTracked(Referenced);
	UTestBase* Holder = Make<UTestBase>();
	// Kept is now referenced and the first listener is not. Both survive, since the collector goes
	// by marks and does not look for unreachable objects.
	Holder->Target = Kept;
	const int32 LiveBefore = FUObjectArray::GetObjectArrayNumMinusAvailable();

	CollectGarbage();
	EXPECT_EQ(GetNumObjectsCollectedLastTime(), 0);
	EXPECT_EQ(FUObjectArray::GetObjectArrayNumMinusAvailable(), LiveBefore);
	EXPECT_EQ(Loose.BeginDestroyCalls + Loose.Destructions + Referenced.BeginDestroyCalls + Referenced.Destructions, 0);
	EXPECT_EQ(Holder->Target, Kept);
}

TEST_F(GarbageCollectionTest, ClearingTheMarkBeforeTheCollectorRunsKeepsTheObject)
{
	FTestLifeRecord Record;
	UTestListener* Object = MakeTracked(Record);
	TWeakObjectPtr<UTestListener> Weak = Object;
	Object->MarkAsGarbage();
	EXPECT_EQ(Weak.Get(), nullptr);
	// Until the collector runs a mark can be taken back completely. The weak pointer made before
	// the mark works again without being assigned anew.
	Object->ClearGarbage();
	EXPECT_TRUE(IsValid(Object));
	EXPECT_EQ(Weak.Get(), Object);
	CollectGarbage();
	EXPECT_EQ(Record.BeginDestroyCalls, 0);
	EXPECT_EQ(Weak.Get(), Object);
}

TEST_F(GarbageCollectionTest, EverythingInsideAMarkedObjectGoesWithIt)
{
	UTestDerived* Owner = Make<UTestDerived>();
	FTestLifeRecord Inner;
	FTestLifeRecord InnerOfInner;
	UTestListener* Child = MakeTracked(Inner, Owner);
	// This listener lies two levels below Owner, so the collector has to follow outers all the way
	// up and not only one step.
	MakeTracked(InnerOfInner, Child);
	TWeakObjectPtr<UTestComponent> Part = Owner->Part;
	ASSERT_TRUE(Part.IsValid());

	Owner->MarkAsGarbage();
	// Only the owner carries the mark until the collector runs.
	EXPECT_FALSE(Child->IsGarbage());
	CollectGarbage();
	// The four are Owner, its Part, Child and the listener inside Child.
	EXPECT_EQ(GetNumObjectsCollectedLastTime(), 4);
	EXPECT_FALSE(Part.IsValid());
	EXPECT_TRUE(Part.IsStale());
	EXPECT_EQ(Inner.BeginDestroyCalls, 1);
	// Child was not marked by the test, yet it is garbage by the time BeginDestroy runs: the
	// collector marks the contents before it destroys them.
	EXPECT_TRUE(Inner.bGarbageAtBeginDestroy);
	EXPECT_EQ(Inner.Destructions, 1);
	EXPECT_EQ(InnerOfInner.Destructions, 1);
}

TEST_F(GarbageCollectionTest, MarkedSubobjectGoesAloneAndItsOwnerForgetsIt)
{
	UTestDerived* Owner = Make<UTestDerived>();
	TWeakObjectPtr<UTestComponent> Part = Owner->Part;
	// The mark works inward only. Collecting the part leaves the object that contains it alive.
	Owner->Part->MarkAsGarbage();
	CollectGarbage();
	EXPECT_EQ(GetNumObjectsCollectedLastTime(), 1);
	EXPECT_TRUE(IsValid(Owner));
	EXPECT_FALSE(Part.IsValid());
	// The collector sets the owner's own pointer to null, and the subobject lookups below no
	// longer report the part.
	EXPECT_EQ(Owner->Part, nullptr);
	EXPECT_EQ(Owner->GetDefaultSubobjectByName(TEXT("Part")), nullptr);
	TArray<UObject*> Subobjects;
	Owner->GetDefaultSubobjects(Subobjects);
	EXPECT_TRUE(Subobjects.IsEmpty());
}

TEST_F(GarbageCollectionTest, SurvivorsLoseEveryReferenceToWhatWasCollected)
{
	UTestBase* Doomed = Make<UTestBase>();
	UTestBase* KeptA = Make<UTestBase>();
	UTestBase* KeptB = Make<UTestBase>();
	UTestBase* Holder = Make<UTestBase>();
	Holder->Target = Doomed;
	// The doomed object sits between two survivors, so the check can tell a cleared element from a
	// removed one.
	Holder->Targets = { KeptA, Doomed, KeptB };
	Holder->Payload.Ref = Doomed;
	Holder->Payloads.AddDefaulted(2);
	Holder->Payloads[0].Ref = Doomed;
	Holder->Payloads[1].Ref = KeptA;
	Holder->WeakTarget = Doomed;
	// A reference the reflection does not see, reported by the class itself.
	UTestHolder* Hidden = Make<UTestHolder>();
	// Clearing this pointer relies on the class reporting it to the collector. Without that report
	// it would be left pointing at freed memory.
	Hidden->Hidden = Doomed;
	UTestHolder* HiddenKept = Make<UTestHolder>();
	HiddenKept->Hidden = KeptB;

	Doomed->MarkAsGarbage();
	CollectGarbage();
	EXPECT_EQ(GetNumObjectsCollectedLastTime(), 1);
	EXPECT_EQ(Holder->Target, nullptr);
	// The element becomes null in its place. The array keeps its length of 3, so the positions of
	// the others do not shift.
	EXPECT_EQ(Holder->Targets, (TArray<UObject*>{ KeptA, nullptr, KeptB }));
	EXPECT_EQ(Holder->Payload.Ref, nullptr);
	ASSERT_EQ(Holder->Payloads.Num(), 2);
	EXPECT_EQ(Holder->Payloads[0].Ref, nullptr);
	EXPECT_EQ(Holder->Payloads[1].Ref, KeptA);
	EXPECT_EQ(Holder->WeakTarget.Get(true), nullptr);
	EXPECT_EQ(Hidden->Hidden, nullptr);
	// Only references to collected objects are cleared; the same kind of hidden reference to a
	// survivor is left as it was.
	EXPECT_EQ(HiddenKept->Hidden, KeptB);
	EXPECT_EQ(Hidden->BeginDestroyCalls, 0);
	EXPECT_TRUE(IsValid(KeptA) && IsValid(KeptB));
}

TEST_F(GarbageCollectionTest, WhatAMarkedObjectReferencesSurvivesIt)
{
	UTestHolder* Doomed = Make<UTestHolder>();
	FTestLifeRecord Record;
	UTestListener* Referenced = MakeTracked(Record);
	// The hidden reference here and the reflected one below run from a doomed object to an
	// unmarked one. A reference, unlike being inside, does not pass the mark on.
	Doomed->Hidden = Referenced;
	UTestBase* Reflected = Make<UTestBase>();
	UTestBase* ReflectedDoomed = Make<UTestBase>();
	ReflectedDoomed->Target = Reflected;

	Doomed->MarkAsGarbage();
	ReflectedDoomed->MarkAsGarbage();
	CollectGarbage();
	EXPECT_EQ(GetNumObjectsCollectedLastTime(), 2);
	EXPECT_EQ(Record.BeginDestroyCalls, 0);
	EXPECT_TRUE(IsValid(Referenced));
	EXPECT_TRUE(IsValid(Reflected));
}

TEST_F(GarbageCollectionTest, ObjectsMarkedDuringBeginDestroyGoInTheSameCollection)
{
	FTestLifeRecord First;
	FTestLifeRecord Second;
	UTestListener* Leader = MakeTracked(First);
	UTestListener* Follower = MakeTracked(Second);
	// Follower is unmarked when the collection starts and gets its mark while Leader is being
	// destroyed. The collector therefore has to look for new marks after calling BeginDestroy.
	Leader->BeginDestroyHook = [Follower](UTestListener*) { Follower->MarkAsGarbage(); };

	Leader->MarkAsGarbage();
	CollectGarbage();
	// Both go in one collection, and each is told and destroyed exactly once.
	EXPECT_EQ(GetNumObjectsCollectedLastTime(), 2);
	EXPECT_EQ(First.BeginDestroyCalls, 1);
	EXPECT_EQ(Second.BeginDestroyCalls, 1);
	EXPECT_EQ(First.Destructions, 1);
	EXPECT_EQ(Second.Destructions, 1);
}

TEST_F(GarbageCollectionTest, AFreedSlotTakenByANewObjectDoesNotReviveOldWeakPointers)
{
	UTestBase* Old = Make<UTestBase>();
	const int32 Slot = Old->GetUniqueID();
	TWeakObjectPtr<UTestBase> Weak = Old;
	EXPECT_EQ(FUObjectArray::IndexToObject(Slot), Old);
	Old->MarkAsGarbage();
	CollectGarbage();
	EXPECT_EQ(FUObjectArray::IndexToObject(Slot), nullptr);

	UTestBase* Reuser = nullptr;
	// Another free slot may be used first, so several objects are made until one takes the old
	// index; the assertion below fails if none does.
	for (int32 Attempt = 0; Attempt < 8 && !Reuser; ++Attempt)
	{
		UTestBase* Candidate = Make<UTestBase>();
		if (Candidate->GetUniqueID() == Slot)
		{
			Reuser = Candidate;
		}
	}
	ASSERT_NE(Reuser, nullptr);
	// The old pointer still has the right index. What makes it read null is its serial number,
	// which differs from that of the new occupant.
	EXPECT_EQ(Weak.GetWeakPtr().GetObjectIndex(), Slot);
	EXPECT_EQ(Weak.Get(true), nullptr);
	EXPECT_TRUE(Weak.IsStale());
	TWeakObjectPtr<UTestBase> Fresh = Reuser;
	EXPECT_EQ(Fresh.Get(), Reuser);
	EXPECT_NE(Fresh, Weak);
	// The same slot is asked for with two serial numbers, and only the current one gives the
	// object.
	EXPECT_EQ(FUObjectArray::IndexAndSerialToObject(Slot, Weak.GetWeakPtr().GetSerialNumber()), nullptr);
	EXPECT_EQ(FUObjectArray::IndexAndSerialToObject(Slot, Fresh.GetWeakPtr().GetSerialNumber()), Reuser);
}

TEST_F(GarbageCollectionTest, ContentObjectsAreCollectedAndTheirClassStays)
{
	UClass* Class = FindObject<UClass>(Package, TEXT("CollectedContent"));
	if (!Class)
	{
		Class = CreateContentClass(UTestListener::StaticClass(), FName(TEXT("CollectedContent")), Package);
	}
	ASSERT_NE(Class, nullptr);
	FTestLifeRecord Record;
	UTestListener* Object = Make<UTestListener>(nullptr, NAME_None, Class);
	Object->LifeRecord = &Record;
	Object->MarkAsGarbage();
	CollectGarbage();
	EXPECT_EQ(Record.Destructions, 1);
	EXPECT_EQ(FindObject<UClass>(Package, TEXT("CollectedContent")), Class);
	// The class remains usable after its instance is gone, so it can make another.
	EXPECT_NE(Make<UTestListener>(nullptr, NAME_None, Class), nullptr);
}

TEST(GarbageCollectionDeathTest, TypesPackagesAndDefaultObjectsCannotBeMarked)
{
	// The refusal comes at the mark itself, before any collection, and covers a class, a package,
	// a default object and a function in turn. Each call dies in its own child process, so the
	// real objects are not touched.
	EXPECT_DEATH(UTestBase::StaticClass()->MarkAsGarbage(), "is never collected and cannot be marked as garbage");
	EXPECT_DEATH(CreatePackage(TEXT("/Test/Garbage"))->MarkAsGarbage(), "is never collected and cannot be marked as garbage");
	EXPECT_DEATH(UTestBase::StaticClass()->GetDefaultObject()->MarkAsGarbage(), "is never collected and cannot be marked as garbage");
	EXPECT_DEATH(UTestBase::StaticClass()->FindFunctionByName(TEXT("OnExplode"))->MarkAsGarbage(),
		"is never collected and cannot be marked as garbage");
}

TEST(GarbageCollectionDeathTest, CollectingWhileAnObjectIsBeingConstructedIsFatal)
{
	// The hook is shared by the whole program and is set inside the death statement, so only the
	// child process has it. Construction of the listener then calls the collector from within.
	EXPECT_DEATH(
		{
			UTestListener::ConstructionHook() = [](UTestListener*) { CollectGarbage(); };
			NewObject<UTestListener>();
		},
		"Garbage collection while an object is being constructed");
}

// One slot is taken through reuse, a mark that is undone and a mark that stays, with a collection
// after each, to check that the collector's view of marks keeps up with the flags.
TEST_F(GarbageCollectionTest, TheCollectorSeesEveryWayAMarkIsSetOrTakenBack)
{
	// A slot freed with a marked object and taken again holds an unmarked object.
	UTestBase* Old = Make<UTestBase>();
	const int32 Slot = Old->GetUniqueID();
	Old->MarkAsGarbage();
	CollectGarbage();
	UTestBase* Reuser = nullptr;
	for (int32 Attempt = 0; Attempt < 8 && !Reuser; ++Attempt)
	{
		UTestBase* Candidate = Make<UTestBase>();
		if (Candidate->GetUniqueID() == Slot)
		{
			Reuser = Candidate;
		}
	}
	ASSERT_NE(Reuser, nullptr);
	// A second object is placed inside the reused slot's object, because a mark left over from the
	// old occupant would take this one away too.
	UTestBase* InsideReuser = Make<UTestBase>(Reuser);
	TWeakObjectPtr<UTestBase> WeakReuser = Reuser;
	TWeakObjectPtr<UTestBase> WeakInside = InsideReuser;
	CollectGarbage();
	EXPECT_EQ(GetNumObjectsCollectedLastTime(), 0);
	EXPECT_TRUE(WeakReuser.IsValid());
	EXPECT_TRUE(WeakInside.IsValid());

	// The flag set and cleared directly counts as a mark and its undoing.
	Reuser->SetFlags(RF_MirroredGarbage);
	Reuser->ClearFlags(RF_MirroredGarbage);
	CollectGarbage();
	EXPECT_EQ(GetNumObjectsCollectedLastTime(), 0);
	EXPECT_TRUE(WeakInside.IsValid());
	// The garbage flag is set together with an unrelated one, so it has to be recognised within a
	// combination and not only when it is passed alone.
	Reuser->SetFlags(RF_Transient | RF_MirroredGarbage);
	EXPECT_TRUE(Reuser->IsGarbage());

	// What is made inside a marked object after the mark, three levels down, goes with it.
	UTestBase* Deep = Make<UTestBase>(Make<UTestBase>(InsideReuser));
	TWeakObjectPtr<UTestBase> WeakDeep = Deep;
	CollectGarbage();
	// The four are Reuser, InsideReuser, the unnamed object between and Deep.
	EXPECT_EQ(GetNumObjectsCollectedLastTime(), 4);
	EXPECT_FALSE(WeakReuser.IsValid());
	EXPECT_FALSE(WeakInside.IsValid());
	EXPECT_FALSE(WeakDeep.IsValid());
}
