// Properties: bools found through their set-bit functions, reading and writing every kind by
// name, arrays of non-trivial elements, refused values and struct values.
#include "Reflected/TestObjects.h"
#include "UObject/Class.h"
#include "UObject/GarbageCollection.h"
#include "UObject/UnrealType.h"

#include "Logging/LogCapture.h"

#include <gtest/gtest.h>

// Reflected classes are not standard-layout, yet offsetof is what the generated records use for
// their members (GCC and Clang support it there); the tests compare against the same.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

namespace
{
	// Gives each test a fresh UTestBase whose members are changed through reflection and checked
	// directly in C++, or the other way round. That two-way comparison is what proves a property
	// points at the right memory.
	class PropertyTest : public ::testing::Test
	{
	protected:
		void SetUp() override { Object = NewObject<UTestBase>(); }
		void TearDown() override
		{
			Object->MarkAsGarbage();
			CollectGarbage();
		}
		// Returns null when the property is missing or of another kind. The failure is recorded
		// with EXPECT because ASSERT can't be used in a function that returns a value, so callers
		// still receive the null. Only properties visible from UTestBase can be found; those of
		// UTestDerived need their own lookup.
		template <class T>
		T* Find(const TCHAR* Name) const
		{
			T* Property = CastField<T>(UTestBase::StaticClass()->FindPropertyByName(FName(Name)));
			EXPECT_NE(Property, nullptr) << Name;
			return Property;
		}

		UTestBase* Object = nullptr;
	};
}

TEST_F(PropertyTest, BoolsAreFoundThroughTheirSetBitFunction)
{
	FBoolProperty* Whole = Find<FBoolProperty>(TEXT("bWholeBool"));
	FBoolProperty* FlagA = Find<FBoolProperty>(TEXT("bFlagA"));
	FBoolProperty* FlagB = Find<FBoolProperty>(TEXT("bFlagB"));
	ASSERT_TRUE(Whole && FlagA && FlagB);

	EXPECT_TRUE(Whole->IsNativeBool());
	EXPECT_EQ(Whole->ElementSize, static_cast<int32>(sizeof(bool)));
	EXPECT_EQ(Whole->GetOffset_ForInternal(), static_cast<int32>(offsetof(UTestBase, bWholeBool)));
	// A whole bool owns its entire byte, hence the full mask; a bit-field flag has a mask for its
	// own bit.
	EXPECT_EQ(Whole->GetFieldMask(), 0xFF);

	EXPECT_FALSE(FlagA->IsNativeBool());
	EXPECT_EQ(FlagA->ElementSize, static_cast<int32>(sizeof(uint32)));
	// offsetof can't be applied to a bit-field, so the two flags are compared with each other:
	// they share one uint32 and therefore one offset, and only their masks differ.
	EXPECT_EQ(FlagA->GetOffset_ForInternal(), FlagB->GetOffset_ForInternal());
	EXPECT_EQ(FlagA->GetOffset_ForInternal() % 4, 0);
	EXPECT_NE(FlagA->GetByteMask(), FlagB->GetByteMask());

	// Each bit is independent of its neighbour, both ways.
	FlagB->SetPropertyValue_InContainer(Object, true);
	EXPECT_EQ(Object->bFlagB, 1u);
	EXPECT_EQ(Object->bFlagA, 0u);
	EXPECT_FALSE(FlagA->GetPropertyValue_InContainer(Object));
	// Written in C++ and read by reflection, then cleared by reflection with bFlagB still set. A
	// write that replaced the whole uint32 would lose the neighbour.
	Object->bFlagA = 1;
	EXPECT_TRUE(FlagA->GetPropertyValue_InContainer(Object));
	FlagA->SetPropertyValue_InContainer(Object, false);
	EXPECT_EQ(Object->bFlagA, 0u);
	EXPECT_EQ(Object->bFlagB, 1u);

	Whole->SetPropertyValue_InContainer(Object, true);
	EXPECT_TRUE(Object->bWholeBool);
	FString Text;
	Whole->ExportTextItem(Text, Whole->ContainerPtrToValuePtr<void>(Object));
	EXPECT_EQ(Text, FString(TEXT("True")));
}

TEST_F(PropertyTest, EveryKindReadsAndWritesByName)
{
	Find<FFloatProperty>(TEXT("Speed"))->SetPropertyValue_InContainer(Object, 12.5f);
	EXPECT_EQ(Object->Speed, 12.5f);
	Object->Health = 9;
	EXPECT_EQ(Find<FIntProperty>(TEXT("Health"))->GetPropertyValue_InContainer(Object), 9);
	Find<FNameProperty>(TEXT("Tag"))->SetPropertyValue_InContainer(Object, FName(TEXT("Bullet:Enemy")));
	EXPECT_EQ(Object->Tag, FName(TEXT("Bullet:Enemy")));

	UTestComponent* Component = NewObject<UTestComponent>(Object);
	FObjectProperty* TargetProperty = Find<FObjectProperty>(TEXT("Target"));
	EXPECT_EQ(TargetProperty->PropertyClass, UObject::StaticClass());
	// The setter reports whether the value was accepted; here PropertyClass is UObject, so a
	// component fits.
	EXPECT_TRUE(TargetProperty->SetObjectPropertyValue_InContainer(Object, Component));
	EXPECT_EQ(Object->Target, Component);
	EXPECT_EQ(TargetProperty->GetObjectPropertyValue_InContainer(Object), Component);

	FClassProperty* SpawnClass = Find<FClassProperty>(TEXT("SpawnClass"));
	// MetaClass is the limit on which classes may be stored, as opposed to the type of the stored
	// object, which is itself a class.
	EXPECT_EQ(SpawnClass->MetaClass, UTestBase::StaticClass());
	EXPECT_TRUE(SpawnClass->HasAnyPropertyFlags(CPF_UObjectWrapper));
	EXPECT_TRUE(SpawnClass->SetObjectPropertyValue_InContainer(Object, UTestDerived::StaticClass()));
	EXPECT_EQ(Object->SpawnClass.Get(), UTestDerived::StaticClass());

	FStructProperty* Location = Find<FStructProperty>(TEXT("Location"));
	EXPECT_EQ(Location->Struct->GetName(), FString(TEXT("Vector")));
	const FVector NewLocation(7.0f, 8.0f, 9.0f);
	// The destination comes first and the source second, and both point at the value, not at the
	// object that contains it.
	Location->CopyCompleteValue(Location->ContainerPtrToValuePtr<void>(Object), &NewLocation);
	EXPECT_EQ(Object->Location, NewLocation);
	FString Text;
	Location->ExportTextItem(Text, &NewLocation);
	EXPECT_EQ(Text, FString(TEXT("(X=7.000000,Y=8.000000,Z=9.000000)")));

	FWeakObjectProperty* Weak = Find<FWeakObjectProperty>(TEXT("WeakTarget"));
	// This setter takes the address of the value, so the container pointer has to be converted
	// first, unlike the InContainer calls above.
	EXPECT_TRUE(Weak->SetObjectPropertyValue(Weak->ContainerPtrToValuePtr<void>(Object), Component));
	EXPECT_EQ(Object->WeakTarget.Get(), Component);
	EXPECT_EQ(Weak->GetObjectPropertyValue(Weak->ContainerPtrToValuePtr<void>(Object)), Component);
}

TEST_F(PropertyTest, ValuesOfTheWrongClassAreRefused)
{
	FLogCapture Capture(true);
	UTestComponent* Component = NewObject<UTestComponent>(Object);
	FClassProperty* SpawnClass = Find<FClassProperty>(TEXT("SpawnClass"));
	// The limit is UTestBase: an unrelated class, a parent of the limit and an object that isn't a
	// class are refused, while the limit itself and null are accepted.
	const struct
	{
		UObject* Value;
		bool bAccepted;
	} Cases[] = {
		{ UTestComponent::StaticClass(), false },
		{ UObject::StaticClass(), false },
		{ Component, false },
		{ UTestBase::StaticClass(), true },
		{ nullptr, true },
	};
	for (const auto& Case : Cases)
	{
		// Reset before each case to a value that no case assigns, so a refused write shows as
		// UTestDerived unchanged and an accepted one shows as a real change.
		Object->SpawnClass = UTestDerived::StaticClass();
		EXPECT_EQ(SpawnClass->SetObjectPropertyValue_InContainer(Object, Case.Value), Case.bAccepted);
		EXPECT_EQ(Object->SpawnClass.Get(), Case.bAccepted ? Case.Value : UTestDerived::StaticClass());
	}
	// One line for each of the three refused cases; the accepted ones must add none.
	EXPECT_EQ(Capture.CountLinesContaining(TEXT("cannot hold")), 3);

	// Part is declared on UTestDerived, so Find, which searches UTestBase, can't be used.
	FObjectPropertyBase* Part = CastField<FObjectPropertyBase>(UTestDerived::StaticClass()->FindPropertyByName(TEXT("Part")));
	ASSERT_NE(Part, nullptr);
	EXPECT_EQ(Part->PropertyClass, UTestComponent::StaticClass());
	UTestDerived* Derived = NewObject<UTestDerived>(Object);
	// Object is a UTestBase and not a UTestComponent, so the write is refused and the sub-object
	// made by the constructor stays in place.
	EXPECT_FALSE(Part->SetObjectPropertyValue_InContainer(Derived, Object));
	EXPECT_NE(Derived->Part, nullptr);
}

TEST_F(PropertyTest, ArraysOfNonTrivialElementsGrowCopyAndShrinkThroughReflection)
{
	FArrayProperty* Payloads = Find<FArrayProperty>(TEXT("Payloads"));
	ASSERT_NE(Payloads, nullptr);
	FStructProperty* Inner = CastField<FStructProperty>(Payloads->Inner);
	ASSERT_NE(Inner, nullptr);
	EXPECT_EQ(Inner->Struct, FTestPayload::StaticStruct());
	// The element property belongs to the array property, yet its owning struct is still found
	// through that chain as the class.
	EXPECT_EQ(Inner->GetOwnerProperty(), Payloads);
	EXPECT_EQ(Inner->GetOwnerStruct(), UTestBase::StaticClass());

	// The helper works directly on the memory of Object->Payloads, so each change below is visible
	// through the C++ member.
	FScriptArrayHelper Helper(Payloads, Payloads->ContainerPtrToValuePtr<void>(Object));
	// Returns the index of the first added element, which is 0 for an empty array.
	EXPECT_EQ(Helper.AddValues(3), 0);
	ASSERT_EQ(Object->Payloads.Num(), 3);
	for (int32 Index = 0; Index < 3; ++Index)
	{
		Object->Payloads[Index].Count = Index + 1;
		// Gives the elements counts 1, 2, 3 and values {0,0,0}, {1,2,3}, {2,4,6}.
		Object->Payloads[Index].Values = { Index, Index * 2, Index * 3 };
	}
	// The later elements move down: counts become 2, 3, and the old last element, now at index 1,
	// still ends in 6.
	Helper.RemoveValues(0);
	ASSERT_EQ(Object->Payloads.Num(), 2);
	EXPECT_EQ(Object->Payloads[0].Count, 2);
	EXPECT_EQ(Object->Payloads[1].Values[2], 6);
	// Puts a default element between the two, giving counts 2, 0, 3. Its count and values must not
	// be left over from the element that was moved away.
	Helper.InsertValues(1);
	EXPECT_EQ(Object->Payloads[1].Count, 0);
	EXPECT_TRUE(Object->Payloads[1].Values.IsEmpty());

	// A copy owns its own element arrays.
	UTestBase* Other = NewObject<UTestBase>(Object);
	Payloads->CopyCompleteValue_InContainer(Other, Object);
	ASSERT_EQ(Other->Payloads.Num(), 3);
	EXPECT_TRUE(Payloads->Identical(Payloads->ContainerPtrToValuePtr<void>(Other), Payloads->ContainerPtrToValuePtr<void>(Object)));
	// The last element holds {2,4,6}. Changing its first value to 99 must leave the 2 in the copy,
	// which would fail if both arrays shared the same inner storage.
	Object->Payloads[2].Values[0] = 99;
	EXPECT_EQ(Other->Payloads[2].Values[0], 2);
	EXPECT_FALSE(Payloads->Identical(Payloads->ContainerPtrToValuePtr<void>(Other), Payloads->ContainerPtrToValuePtr<void>(Object)));

	Helper.Resize(1);
	EXPECT_EQ(Object->Payloads.Num(), 1);
	// Other is still a live object afterwards, so destroying the value has to leave an empty array
	// that can still be read.
	Payloads->DestroyValue_InContainer(Other);
	EXPECT_TRUE(Other->Payloads.IsEmpty());

	FArrayProperty* Targets = Find<FArrayProperty>(TEXT("Targets"));
	EXPECT_NE(CastField<FObjectProperty>(Targets->Inner), nullptr);
	FArrayProperty* Values = CastField<FArrayProperty>(FTestPayload::StaticStruct()->FindPropertyByName(TEXT("Values")));
	ASSERT_NE(Values, nullptr);
	EXPECT_NE(CastField<FIntProperty>(Values->Inner), nullptr);
}

TEST_F(PropertyTest, StructValuesUseTheirNativeOperations)
{
	UScriptStruct* Struct = FTestPayload::StaticStruct();
	UScriptStruct::ICppStructOps* Ops = Struct->GetCppStructOps();
	ASSERT_NE(Ops, nullptr);
	EXPECT_EQ(Ops->GetSize(), static_cast<int32>(sizeof(FTestPayload)));
	EXPECT_EQ(Ops->GetAlignment(), static_cast<int32>(alignof(FTestPayload)));
	EXPECT_FALSE(Ops->HasNoopConstructor());
	EXPECT_TRUE(Ops->HasDestructor());
	// The payload holds an array and so needs its destructor, which leaves no flag to report;
	// FVector has nothing to destroy and gets CPF_NoDestructor.
	EXPECT_EQ(Ops->GetComputedPropertyFlags(), CPF_None);
	EXPECT_EQ(TBaseStructure<FVector>::Get()->GetCppStructOps()->GetComputedPropertyFlags(), CPF_NoDestructor);
	EXPECT_FALSE(TBaseStructure<FVector>::Get()->GetCppStructOps()->HasDestructor());

	FStructProperty* Payload = Find<FStructProperty>(TEXT("Payload"));
	Object->Payload.Count = 4;
	Object->Payload.Label = TEXT("Source");
	Object->Payload.Values = { 1, 2 };
	FTestPayload Copy;
	Payload->CopySingleValue(&Copy, Payload->ContainerPtrToValuePtr<void>(Object));
	EXPECT_EQ(Copy.Count, 4);
	EXPECT_EQ(Copy.Label, FName(TEXT("Source")));
	EXPECT_EQ(Copy.Values, (TArray<int32>{ 1, 2 }));
	EXPECT_TRUE(Payload->Identical(&Copy, Payload->ContainerPtrToValuePtr<void>(Object)));
	// Only the copy grows to {1,2,3}; the object keeps {1,2}, so the two stop being identical.
	Copy.Values.Add(3);
	EXPECT_FALSE(Payload->Identical(&Copy, Payload->ContainerPtrToValuePtr<void>(Object)));

	FString Text;
	Payload->ExportTextItem(Text, &Copy);
	// The nested array is written in its own parentheses, and the unset reference appears as None.
	EXPECT_EQ(Text, FString(TEXT("(Count=4,Label=Source,Values=(1,2,3),Ref=None)")));
}

TEST(PropertyFind, FindsInheritedPropertiesAndIteratesOwnFirst)
{
	UClass* Derived = UTestDerived::StaticClass();
	EXPECT_NE(Derived->FindPropertyByName(TEXT("Speed")), nullptr);
	// Found through the derived class, but the owner remains the class that declared it.
	EXPECT_EQ(Derived->FindPropertyByName(TEXT("Speed"))->GetOwnerStruct(), UTestBase::StaticClass());
	EXPECT_EQ(Derived->FindPropertyByName(TEXT("Nope")), nullptr);
	TFieldIterator<FProperty> It(Derived);
	ASSERT_TRUE(static_cast<bool>(It));
	EXPECT_EQ(It->GetFName(), FName(TEXT("Part")));
	int32 Count = 0;
	for (TFieldIterator<FProperty> All(Derived); All; ++All)
	{
		++Count;
	}
	// The 2 stands for the properties UTestDerived declares itself; the rest come from UTestBase,
	// so an added property on the derived class changes this number.
	EXPECT_EQ(Count, 2 + UTestBase::StaticClass()->GetOwnProperties().Num());
	int32 IntCount = 0;
	for (TFieldIterator<FIntProperty> Ints(Derived); Ints; ++Ints)
	{
		++IntCount;
	}
	// The iterator's type acts as a filter over the same chain, so properties of other kinds are
	// skipped and not counted.
	EXPECT_EQ(IntCount, 2);
}
