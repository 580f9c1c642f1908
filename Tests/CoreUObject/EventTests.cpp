// Events and native functions through ProcessEvent: content overrides, native defaults, content
// events without a body, exec thunks over a parameter block, and the fatal missing name.
#include "Reflected/TestObjects.h"
#include "UObject/Class.h"
#include "UObject/ContentClass.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
	// Laid out as the header tool lays out OnOverlap's parameter block.
	struct FOverlapParms
	{
		// The order and types of these fields have to follow OnOverlap's parameters. The thunk
		// test compares the total size and each offset with the reflected function before it
		// passes this struct as a block.
		UTestComponent* OverlappedComp;
		UObject* OtherActor;
		UTestComponent* OtherComp;
		int32 OtherBodyIndex;
		bool bFromSweep;
		// This member owns an array, so the struct has to be properly constructed and destroyed
		// even when it is placed in raw storage.
		FTestPayload SweepResult;
	};

	struct FAddNumbersParms
	{
		int32 A;
		int32 B;
		// The return value takes the last place in the block, after the inputs, and the caller
		// reads the result from here once the call returns.
		int32 ReturnValue;
	};

	class EventTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Package = CreatePackage(TEXT("/Test/Events"));
			Native = NewObject<UTestBase>(Package);
		}
		void TearDown() override
		{
			// Content stays null in tests that make no content object, hence the null check.
			// Components made inside Native are collected along with it.
			for (UObject* Object : { static_cast<UObject*>(Native), static_cast<UObject*>(Content) })
			{
				if (Object)
				{
					Object->MarkAsGarbage();
				}
			}
			CollectGarbage();
		}
		// Returns the class of this name if the package already holds it, since content classes
		// survive the collection in TearDown. Each test uses a name of its own, so that overrides
		// added by one do not affect another.
		UClass* MakeContentClass(const TCHAR* Name)
		{
			UClass* Class = FindObject<UClass>(Package, Name);
			return Class ? Class : CreateContentClass(UTestBase::StaticClass(), FName(Name), Package);
		}

		UPackage* Package = nullptr;
		UTestBase* Native = nullptr;
		UTestBase* Content = nullptr;
	};
}

TEST_F(EventTest, NativeEventWithoutOverrideRunsTheNativeDefault)
{
	Native->OnExplode();
	Native->OnExplode();
	EXPECT_EQ(Native->Log.NativeExplodeCalls, 2);
}

TEST_F(EventTest, NativeEventWithContentOverrideRunsTheOverrideOnly)
{
	UClass* Class = MakeContentClass(TEXT("ExplodeOverride"));
	int32 OverrideCalls = 0;
	UObject* Seen = nullptr;
	UFunction* Override = Class->AddFunctionBody(TEXT("OnExplode"), [&](UObject* Self, void* Parms) {
		++OverrideCalls;
		Seen = Self;
		// OnExplode has no parameters, so the override is handed a null block.
		EXPECT_EQ(Parms, nullptr);
	});
	ASSERT_NE(Override, nullptr);
	Content = NewObject<UTestBase>(Package, Class);
	Content->OnExplode();
	EXPECT_EQ(OverrideCalls, 1);
	EXPECT_EQ(Seen, Content);
	EXPECT_EQ(Content->Log.NativeExplodeCalls, 0);
	// Looking the name up on the instance yields the override, which is how the plain C++ call
	// above ended up in the content body.
	EXPECT_EQ(Content->FindFunction(TEXT("OnExplode")), Override);
	// Plain native objects keep the native default.
	Native->OnExplode();
	EXPECT_EQ(Native->Log.NativeExplodeCalls, 1);
	EXPECT_EQ(OverrideCalls, 1);
}

TEST_F(EventTest, ContentEventWithoutBodyDoesNothingAndWithBodyRunsIt)
{
	// The flags tell the cases apart: Fire1 is an event that content may fill, but without
	// FUNC_Native there is no C++ default to fall back on.
	UFunction* Fire1 = Native->FindFunction(TEXT("Fire1"));
	ASSERT_NE(Fire1, nullptr);
	EXPECT_TRUE(Fire1->HasAllFunctionFlags(FUNC_Event | FUNC_BlueprintEvent));
	EXPECT_FALSE(Fire1->HasAnyFunctionFlags(FUNC_Native));
	// With no body in the class the call simply returns. The log counters show that it did not
	// stray into another native function.
	Native->Fire1();
	EXPECT_EQ(Native->Log.NativeExplodeCalls, 0);
	EXPECT_EQ(Native->Log.OverlapCalls, 0);

	UClass* Class = MakeContentClass(TEXT("FireBody"));
	int32 Calls = 0;
	ASSERT_NE(Class->AddFunctionBody(TEXT("Fire1"), [&Calls](UObject*, void*) { ++Calls; }), nullptr);
	Content = NewObject<UTestBase>(Package, Class);
	Content->Fire1();
	EXPECT_EQ(Calls, 1);
}

TEST_F(EventTest, ThunkReadsEveryParameterKindFromTheBlock)
{
	UFunction* Function = Native->FindFunctionChecked(TEXT("OnOverlap"));
	// A size mismatch would make the block below unusable, so this is an assertion that ends the
	// test.
	ASSERT_EQ(Function->ParmsSize, sizeof(FOverlapParms));
	const struct
	{
		const TCHAR* Name;
		SIZE_T Offset;
	} Layout[] = {
		{ TEXT("OverlappedComp"), offsetof(FOverlapParms, OverlappedComp) },
		{ TEXT("OtherActor"), offsetof(FOverlapParms, OtherActor) },
		{ TEXT("OtherComp"), offsetof(FOverlapParms, OtherComp) },
		{ TEXT("OtherBodyIndex"), offsetof(FOverlapParms, OtherBodyIndex) },
		{ TEXT("bFromSweep"), offsetof(FOverlapParms, bFromSweep) },
		{ TEXT("SweepResult"), offsetof(FOverlapParms, SweepResult) },
	};
	for (const auto& Entry : Layout)
	{
		const FProperty* Parameter = Function->FindPropertyByName(Entry.Name);
		ASSERT_NE(Parameter, nullptr) << Entry.Name;
		EXPECT_EQ(Parameter->GetOffset_ForInternal(), static_cast<int32>(Entry.Offset)) << Entry.Name;
	}
	EXPECT_EQ(Function->NumParms, 6);
	// OnOverlap returns nothing, so six counts just its inputs. FUNC_HasOutParms is set because
	// SweepResult is passed by reference.
	EXPECT_TRUE(Function->HasAllFunctionFlags(FUNC_Final | FUNC_Native | FUNC_Public | FUNC_HasOutParms));

	UTestComponent* CompA = NewObject<UTestComponent>(Native);
	UTestComponent* CompB = NewObject<UTestComponent>(Native);
	// Raw bytes with the struct's alignment, so that the memory, padding included, can be filled
	// with a known pattern before the struct is constructed in it.
	alignas(FOverlapParms) unsigned char Block[sizeof(FOverlapParms)];
	// Garbage in the padding after the bool must not leak into it.
	std::memset(Block, 0xAB, sizeof(Block));
	FOverlapParms* Parms = new (Block) FOverlapParms{ CompA, Native, CompB, 17, false, FTestPayload() };
	// Clears exactly the one byte of the bool and leaves its neighbours alone. A thunk that read
	// four bytes here could pick up 0xAB from the padding and report true.
	std::memset(&Parms->bFromSweep, 0, 1);
	Parms->SweepResult.Count = 5;
	Parms->SweepResult.Values = { 4, 5, 6 };

	Native->ProcessEvent(Function, Parms);
	EXPECT_EQ(Native->Log.OverlapCalls, 1);
	EXPECT_EQ(Native->Log.OverlappedComp, CompA);
	EXPECT_EQ(Native->Log.OtherActor, Native);
	EXPECT_EQ(Native->Log.OtherComp, CompB);
	EXPECT_EQ(Native->Log.OtherBodyIndex, 17);
	EXPECT_FALSE(Native->Log.bFromSweep);
	// Equal addresses mean the handler got a reference to the payload inside the block and not a
	// temporary copy.
	EXPECT_EQ(Native->Log.SweepResultAddress, &Parms->SweepResult);
	EXPECT_EQ(Native->Log.SweepResult.Values, (TArray<int32>{ 4, 5, 6 }));

	Parms->bFromSweep = true;
	Native->ProcessEvent(Function, Parms);
	EXPECT_TRUE(Native->Log.bFromSweep);
	// Placement new has no matching delete, so the destructor is called by hand to release what
	// the payload's array holds.
	Parms->~FOverlapParms();
}

TEST_F(EventTest, ThunksWriteReturnValuesIntoTheBlock)
{
	UFunction* Add = Native->FindFunctionChecked(TEXT("AddNumbers"));
	ASSERT_EQ(Add->ParmsSize, sizeof(FAddNumbersParms));
	// The two int32 inputs come first, which puts the return value 8 bytes into the block.
	EXPECT_EQ(Add->ReturnValueOffset, offsetof(FAddNumbersParms, ReturnValue));
	ASSERT_NE(Add->GetReturnProperty(), nullptr);
	EXPECT_EQ(Add->GetReturnProperty()->GetFName(), FName(TEXT("ReturnValue")));
	// The return value counts as a parameter: A, B and ReturnValue make three.
	EXPECT_EQ(Add->NumParms, 3);
	// The result starts as 0, so the 42 found afterwards (40 + 2) can only have been written by
	// the thunk.
	FAddNumbersParms Parms{ 40, 2, 0 };
	Native->ProcessEvent(Add, &Parms);
	EXPECT_EQ(Parms.ReturnValue, 42);

	UFunction* Make = Native->FindFunctionChecked(TEXT("MakePayload"));
	struct FMakeParms
	{
		int32 Count;
		// The payload must be a constructed object before the call, because the thunk stores its
		// result in this place.
		FTestPayload ReturnValue;
	} MakeParms{ 3, FTestPayload() };
	ASSERT_EQ(Make->ParmsSize, sizeof(FMakeParms));
	Native->ProcessEvent(Make, &MakeParms);
	EXPECT_EQ(MakeParms.ReturnValue.Count, 3);
	EXPECT_EQ(MakeParms.ReturnValue.Label, FName(TEXT("Made")));
	// A count of 3 gives three values, each ten times its index.
	EXPECT_EQ(MakeParms.ReturnValue.Values, (TArray<int32>{ 0, 10, 20 }));
}

TEST_F(EventTest, ContentBodiesReadTheParametersOfTheEventTheyOverride)
{
	UClass* Class = MakeContentClass(TEXT("AddOverride"));
	// AddNumbers is not an event: content cannot take it over.
	EXPECT_EQ(Class->AddFunctionBody(TEXT("AddNumbers"), [](UObject*, void*) {}), nullptr);
	// An unknown name gives null and is not fatal, unlike FindFunctionChecked.
	EXPECT_EQ(Class->AddFunctionBody(TEXT("NoSuchEvent"), [](UObject*, void*) {}), nullptr);
	UFunction* Override = Class->AddFunctionBody(TEXT("OnExplode"), [](UObject*, void*) {});
	ASSERT_NE(Override, nullptr);
	// The override points back to the native declaration, which ties it to the parameters of the
	// event it replaces.
	EXPECT_EQ(Override->GetSuperFunction(), UTestBase::StaticClass()->FindFunctionByName(TEXT("OnExplode")));
	EXPECT_FALSE(Override->HasAnyFunctionFlags(FUNC_Native));
	EXPECT_TRUE(Override->HasAnyFunctionFlags(FUNC_BlueprintEvent));
	EXPECT_EQ(Override->GetOuter(), Class);
}

TEST(EventDeathTest, RaisingANameTheClassLacksIsFatal)
{
	UTestBase* Object = NewObject<UTestBase>(nullptr, TEXT("NoSuchFunctionTarget"));
	// The message names the function, the class and the object's full path, so the object above
	// needs a fixed name.
	EXPECT_DEATH(Object->FindFunctionChecked(TEXT("Explode2")),
		"Failed to find function Explode2 in TestBase /Engine/Transient.NoSuchFunctionTarget");
	Object->MarkAsGarbage();
	CollectGarbage();
}
