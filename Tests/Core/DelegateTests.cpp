// TDelegate: binding kinds, execution, weak targets, copying and allocation behaviour.
#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
	// Sums the amounts and not the number of calls: passing 3 and then 4 gives 7.
	int32 GStaticCalls = 0;
	void StaticTarget(int32 Amount) { GStaticCalls += Amount; }
	int32 Doubled(int32 Value) { return Value * 2; }

	struct FReceiver
	{
		int32 Total = 0;
		void Receive(int32 Amount) { Total += Amount; }
		int32 Read() const { return Total; }
	};

	// Adds nothing of its own; it lets a test bind a base class method through a pointer to a
	// derived object.
	struct FDerivedReceiver : FReceiver
	{
	};

	DECLARE_DELEGATE(FSimpleDelegate);
	DECLARE_DELEGATE_OneParam(FAmountDelegate, int32);
	DECLARE_DELEGATE_RetVal(int32, FReadDelegate);
	DECLARE_DELEGATE_RetVal_OneParam(int32, FTransformDelegate, int32);
	DECLARE_DELEGATE_TwoParams(FPairDelegate, int32, const FString&);

	TEST(Delegate, BindingKinds)
	{
		FAmountDelegate Delegate;
		EXPECT_FALSE(Delegate.IsBound());
		EXPECT_FALSE(Delegate.ExecuteIfBound(1));

		GStaticCalls = 0;
		Delegate.BindStatic(&StaticTarget);
		EXPECT_TRUE(Delegate.IsBound());
		Delegate.Execute(3);
		EXPECT_TRUE(Delegate.ExecuteIfBound(4));
		EXPECT_EQ(GStaticCalls, 7);

		FDerivedReceiver Receiver;
		// Binding again replaces the earlier target without an Unbind. The same happens with the
		// lambda below, after which the receiver's total stays at 5.
		Delegate.BindRaw(&Receiver, &FReceiver::Receive);
		Delegate.Execute(5);
		EXPECT_EQ(Receiver.Total, 5);
		EXPECT_TRUE(Delegate.IsBoundToObject(&Receiver));
		EXPECT_FALSE(Delegate.IsBoundToObject(&GStaticCalls));

		int32 Captured = 0;
		Delegate.BindLambda([&Captured](int32 Amount) { Captured += Amount; });
		Delegate.Execute(6);
		EXPECT_EQ(Captured, 6);
		EXPECT_EQ(Receiver.Total, 5);

		Delegate.Unbind();
		EXPECT_FALSE(Delegate.IsBound());

		// A const object can be bound only to a const method such as Read.
		const FReceiver ConstReceiver{ 42 };
		const FReadDelegate Reader = FReadDelegate::CreateRaw(&ConstReceiver, &FReceiver::Read);
		EXPECT_EQ(Reader.Execute(), 42);
		EXPECT_EQ(FTransformDelegate::CreateStatic(&Doubled).Execute(21), 42);
		// A null function pointer gives an unbound delegate, so the mistake shows in IsBound
		// before anything is called.
		EXPECT_FALSE(FTransformDelegate::CreateStatic(nullptr).IsBound());

		FString Seen;
		FPairDelegate Pair = FPairDelegate::CreateLambda([&Seen](int32 Count, const FString& Text) { Seen = FString::Printf(TEXT("%d %s"), Count, *Text); });
		Pair.Execute(2, FString(TEXT("ships")));
		EXPECT_STREQ(*Seen, "2 ships");

		int32 Calls = 0;
		FSimpleDelegate Simple = FSimpleDelegate::CreateLambda([&Calls] { ++Calls; });
		Simple.Execute();
		EXPECT_EQ(Calls, 1);
	}

	TEST(Delegate, WeakBindingGoesUnboundWithItsTarget)
	{
		auto Alive = std::make_shared<bool>(true);
		FReceiver Receiver;
		// The arguments are the object used for identity, the functor to run, and a check that
		// tells whether the target is still alive. The receiver really outlives the test body;
		// only the shared flag plays its end.
		FAmountDelegate Delegate = FAmountDelegate::CreateWeakLambda(
			&Receiver,
			[&Receiver](int32 Amount) { Receiver.Receive(Amount); },
			[Alive] { return *Alive; });
		EXPECT_TRUE(Delegate.IsBound());
		EXPECT_TRUE(Delegate.IsBoundToObject(&Receiver));
		EXPECT_TRUE(Delegate.ExecuteIfBound(2));
		EXPECT_EQ(Receiver.Total, 2);

		// The copy carries its own check, but both checks share one flag, so clearing it unbinds
		// the two together.
		const FAmountDelegate Copy = Delegate;
		*Alive = false;
		EXPECT_FALSE(Delegate.IsBound());
		EXPECT_FALSE(Copy.IsBound());
		EXPECT_FALSE(Delegate.ExecuteIfBound(3));
		EXPECT_EQ(Receiver.Total, 2);
		// Still refers to the object, so clearing by object finds it.
		EXPECT_TRUE(Delegate.IsBoundToObject(&Receiver));
	}

	TEST(Delegate, CopiesAndMovesKeepTheBinding)
	{
		auto Counter = std::make_shared<int32>(0);
		FAmountDelegate Original = FAmountDelegate::CreateLambda([Counter](int32 Amount) { *Counter += Amount; });
		// The use count tells how many functors exist: one reference is the local variable and the
		// other is the lambda's capture.
		EXPECT_EQ(Counter.use_count(), 2);
		FAmountDelegate Copy(Original);
		EXPECT_EQ(Counter.use_count(), 3);
		FAmountDelegate Moved(std::move(Original));
		EXPECT_FALSE(Original.IsBound());
		// The move passes the capture on without adding a reference; a leftover in Original would
		// make it 4.
		EXPECT_EQ(Counter.use_count(), 3);
		Copy.Execute(1);
		Moved.Execute(2);
		EXPECT_EQ(*Counter, 3);
		Copy = Moved;
		// Copy releases its old capture and takes a new one, so the total does not change.
		EXPECT_EQ(Counter.use_count(), 3);
		Copy.Unbind();
		Moved = FAmountDelegate();
		EXPECT_EQ(Counter.use_count(), 1) << "unbinding releases the functor";
	}

	TEST(Delegate, LargeFunctorsLiveOnTheHeapAndStillWork)
	{
		struct FBig
		{
			// Sixteen 64-bit values make a 128-byte capture, too big for the delegate to hold
			// within itself.
			int64 Values[16] = {};
		};
		FBig Big;
		Big.Values[15] = 9;
		const uint64 Before = FMemory::GetAllocationCount();
		FReadDelegate Delegate = FReadDelegate::CreateLambda([Big] { return static_cast<int32>(Big.Values[15]); });
		// Measured before the copy and the move, so only the binding is counted.
		EXPECT_EQ(FMemory::GetAllocationCount(), Before + 1) << "one allocation at bind time";
		FReadDelegate Copy = Delegate;
		FReadDelegate Moved = std::move(Delegate);
		EXPECT_EQ(Copy.Execute(), 9);
		EXPECT_EQ(Moved.Execute(), 9);
		EXPECT_FALSE(Delegate.IsBound());
	}

	TEST(Delegate, BindingSmallTargetsAndExecutingDoNotAllocate)
	{
		FReceiver Receiver;
		int32 Captured = 0;
		// Read before the delegates are made, so binding, 300 calls and one copy must all happen
		// without an allocation.
		const uint64 Before = FMemory::GetAllocationCount();
		FAmountDelegate Raw = FAmountDelegate::CreateRaw(&Receiver, &FReceiver::Receive);
		FAmountDelegate Lambda = FAmountDelegate::CreateLambda([&Captured](int32 Amount) { Captured += Amount; });
		FAmountDelegate Weak = FAmountDelegate::CreateWeakLambda(&Receiver, [&Receiver](int32 Amount) { Receiver.Receive(Amount); }, [] { return true; });
		for (int32 Index = 0; Index < 100; ++Index)
		{
			Raw.Execute(1);
			Lambda.Execute(1);
			Weak.ExecuteIfBound(1);
		}
		FAmountDelegate Copy = Weak;
		Copy.Execute(1);
		EXPECT_EQ(FMemory::GetAllocationCount(), Before);
		// A hundred calls through Raw, a hundred through Weak and one through Copy.
		EXPECT_EQ(Receiver.Total, 201);
		EXPECT_EQ(Captured, 100);
	}

	TEST(Delegate, ExecutingAnUnboundDelegateIsABug)
	{
		GTEST_FLAG_SET(death_test_style, "threadsafe");
		FAmountDelegate Unbound;
		EXPECT_DEATH(Unbound.Execute(1), "Executed a delegate that is not bound");
		// The liveness check fails from the start, so executing this delegate ends in the same way
		// as one that was never bound.
		FAmountDelegate Dead = FAmountDelegate::CreateWeakLambda(nullptr, [](int32) {}, [] { return false; });
		EXPECT_DEATH(Dead.Execute(1), "Executed a delegate that is not bound");
	}
}
