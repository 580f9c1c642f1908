// Making objects: unique names, paths, sub-objects, default objects, finding, casts and
// TSubclassOf.
#include "Reflected/TestInterface.h"
#include "Reflected/TestObjects.h"
#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"
#include "UObject/Class.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include "Logging/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
	// Objects created through Make live under one package and are recorded, so TearDown can mark
	// them and a single collection can clear them before the next test. Tests that call NewObject
	// directly must record the result themselves, and the death tests, which have no fixture, do
	// their own marking and collecting.
	class ObjectTest : public ::testing::Test
	{
	protected:
		void SetUp() override { Outer = CreatePackage(TEXT("/Test/Objects")); }
		void TearDown() override
		{
			TArray<UObject*> Made = Objects;
			for (UObject* Object : Made)
			{
				// Passes over null entries and objects already marked as garbage, so a test may
				// mark its own objects early.
				if (IsValid(Object))
				{
					Object->MarkAsGarbage();
				}
			}
			CollectGarbage();
		}
		template <class T>
		T* Make(FName Name = NAME_None)
		{
			// NAME_None asks NewObject to generate a name; a real name is used as given, which the
			// path and lookup checks rely on.
			T* Object = NewObject<T>(Outer, Name);
			Objects.Add(Object);
			return Object;
		}

		UPackage* Outer = nullptr;
		TArray<UObject*> Objects;
	};
}

TEST_F(ObjectTest, NewObjectRunsTheConstructorOnZeroedMemoryAndNamesItUniquely)
{
	UTestBase* First = Make<UTestBase>();
	UTestBase* Second = Make<UTestBase>();
	EXPECT_EQ(First->GetClass(), UTestBase::StaticClass());
	EXPECT_EQ(First->GetOuter(), Outer);
	// Both were made without a name under the same outer, so only the generated names can tell
	// them apart.
	EXPECT_NE(First->GetFName(), Second->GetFName());
	EXPECT_TRUE(First->GetName().StartsWith(TEXT("TestBase_")));
	// In-class initialisers and constructor ran; members without them are zero.
	EXPECT_EQ(First->Speed, 200.0f);
	EXPECT_EQ(First->Location, FVector(1.0f, 2.0f, 3.0f));
	EXPECT_EQ(First->bFlagA, 0u);
	EXPECT_EQ(First->Log.OverlapCalls, 0);
	// Masks out two flags only, so other flags on the object don't affect the result.
	EXPECT_EQ(First->GetFlags() & (RF_ClassDefaultObject | RF_DefaultSubObject), RF_NoFlags);

	UTestBase* Named = Make<UTestBase>(TEXT("Named"));
	EXPECT_EQ(Named->GetPathName(), FString(TEXT("/Test/Objects.Named")));
	EXPECT_EQ(Named->GetFullName(), FString(TEXT("TestBase /Test/Objects.Named")));
	EXPECT_EQ(FindObject<UTestBase>(Outer, TEXT("Named")), Named);
	// With no outer given, the package has to come from the text itself, so the full path is
	// passed instead of the short name.
	EXPECT_EQ(StaticFindObject(UObject::StaticClass(), nullptr, TEXT("/Test/Objects.Named")), Named);
	// The name exists, but its object is a plain UTestBase, so a search limited to the derived
	// class must miss it.
	EXPECT_EQ(FindObject<UTestDerived>(Outer, TEXT("Named")), nullptr);
	EXPECT_EQ(FindObject<UTestBase>(Outer, TEXT("NoSuchObject")), nullptr);

	UTestBase* Unowned = NewObject<UTestBase>();
	// Made without Make, so it is recorded by hand for TearDown.
	Objects.Add(Unowned);
	EXPECT_EQ(Unowned->GetOuter(), GetTransientPackage());
	EXPECT_EQ(GetTransientPackage()->GetName(), FString(TEXT("/Engine/Transient")));
}

TEST_F(ObjectTest, DefaultSubobjectsBelongToTheObjectUnderConstruction)
{
	UTestDerived* Object = Make<UTestDerived>(TEXT("WithPart"));
	ASSERT_NE(Object->Part, nullptr);
	EXPECT_EQ(Object->Part->GetOuter(), Object);
	EXPECT_EQ(Object->Part->GetFName(), FName(TEXT("Part")));
	EXPECT_TRUE(Object->Part->HasAnyFlags(RF_DefaultSubObject));
	EXPECT_FALSE(Object->Part->IsTemplate());
	EXPECT_EQ(Object->Part->Size, 4.0f);
	EXPECT_EQ(Object->GetDefaultSubobjectByName(TEXT("Part")), Object->Part);
	EXPECT_EQ(Object->GetDefaultSubobjectByName(TEXT("Other")), nullptr);
	// A dot separates the package from its direct object and a colon separates that object from
	// its sub-object: /Test/Objects, then WithPart, then Part.
	EXPECT_EQ(Object->Part->GetPathName(), FString(TEXT("/Test/Objects.WithPart:Part")));
	// The search for an outer accepts subclasses: Object is a UTestDerived and still answers for
	// UTestBase.
	EXPECT_EQ(Object->Part->GetTypedOuter<UTestBase>(), Object);
	EXPECT_EQ(Object->Part->GetOutermost(), Outer);

	const UTestDerived* Default = UTestDerived::StaticClass()->GetDefaultObject<UTestDerived>();
	ASSERT_NE(Default->Part, nullptr);
	// The class default object builds its own Part, so instances don't share the template's
	// sub-object.
	EXPECT_NE(Default->Part, Object->Part);
	EXPECT_TRUE(Default->Part->HasAllFlags(RF_DefaultSubObject | RF_ArchetypeObject));
	EXPECT_TRUE(Default->Part->IsTemplate());
	EXPECT_TRUE(Default->IsTemplate());
}

TEST_F(ObjectTest, AbstractClassesAreRefusedWithAWarning)
{
	// Must exist before the refused NewObject call, or the warning would be logged before anything
	// captures it.
	FLogCapture Capture(true);
	EXPECT_EQ(NewObject<UTestAbstract>(Outer), nullptr);
	EXPECT_TRUE(Capture.ContainsLine(TEXT("abstract")));
	// Its default object exists all the same.
	EXPECT_NE(UTestAbstract::StaticClass()->GetDefaultObject(), nullptr);
}

TEST(ObjectDeathTest, FObjectInitializerOutsideAConstructorIsFatal)
{
	// The expected text is a regular expression, so the parentheses are escaped to match
	// literally.
	EXPECT_DEATH(FObjectInitializer::Get(), "FObjectInitializer::Get\\(\\) can only be used inside of UObject-derived class constructor.");
}

TEST_F(ObjectTest, CastsFollowTheClassChain)
{
	UTestDerived* Derived = Make<UTestDerived>();
	UObject* AsObject = Derived;
	EXPECT_EQ(Cast<UTestBase>(AsObject), Derived);
	EXPECT_EQ(Cast<UTestDerived>(AsObject), Derived);
	EXPECT_EQ(Cast<UTestComponent>(AsObject), nullptr);
	EXPECT_EQ(Cast<UTestBase>(static_cast<UObject*>(nullptr)), nullptr);
	// ExactCast wants the very same class, so the base class that Cast accepted above is refused
	// here.
	EXPECT_EQ(ExactCast<UTestBase>(AsObject), nullptr);
	EXPECT_EQ(ExactCast<UTestDerived>(AsObject), Derived);
	EXPECT_EQ(CastChecked<UTestBase>(AsObject), Derived);
	EXPECT_EQ(CastChecked<UTestBase>(static_cast<UObject*>(nullptr), ECastCheckedType::NullAllowed), nullptr);
	EXPECT_TRUE(Derived->IsA<UObject>());
	EXPECT_FALSE(Derived->IsA<UTestComponent>());
}

TEST(ObjectDeathTest, CastCheckedToAnotherClassIsFatal)
{
	// The fixed name and the null outer, which places the object in the transient package, make
	// the path in the expected message predictable.
	UTestComponent* Component = NewObject<UTestComponent>(nullptr, TEXT("NotABase"));
	EXPECT_DEATH(CastChecked<UTestBase>(Component), "Cast of TestComponent /Engine/Transient.NotABase to TestBase failed");
	// Without NullAllowed a null input is fatal too.
	EXPECT_DEATH(CastChecked<UTestBase>(static_cast<UObject*>(nullptr)), "Cast of nullptr to TestBase failed");
	// The deaths happen in a child process, so the object is still alive here and has to be
	// cleaned up.
	Component->MarkAsGarbage();
	CollectGarbage();
}

TEST(SubclassOf, ReadsNullForAClassOutsideItsBase)
{
	// UObject reads as null because it is a parent of UTestBase, not a child; the relation counts
	// in one direction only.
	const struct
	{
		UClass* Assigned;
		UClass* Expected;
	} Cases[] = {
		{ UTestBase::StaticClass(), UTestBase::StaticClass() },
		{ UTestDerived::StaticClass(), UTestDerived::StaticClass() },
		{ UTestComponent::StaticClass(), nullptr },
		{ UObject::StaticClass(), nullptr },
		{ nullptr, nullptr },
	};
	for (const auto& Case : Cases)
	{
		TSubclassOf<UTestBase> Subclass = Case.Assigned;
		EXPECT_EQ(Subclass.Get(), Case.Expected);
		EXPECT_EQ(*Subclass, Case.Expected);
		EXPECT_EQ(static_cast<UClass*>(Subclass), Case.Expected);
		EXPECT_EQ(Subclass.GetDefaultObject(), Case.Expected ? Case.Expected->GetDefaultObject() : nullptr);
	}
	TSubclassOf<UTestDerived> Derived = UTestDerived::StaticClass();
	// Widening to the base type keeps the class that was held, so the name below is still
	// TestDerived.
	TSubclassOf<UTestBase> Widened = Derived;
	EXPECT_EQ(Widened->GetName(), FString(TEXT("TestDerived")));
}

TEST(FindClassByName, FindsByRegisteredNameOrPath)
{
	EXPECT_EQ(FindClassByName(TEXT("TestDerived")), UTestDerived::StaticClass());
	EXPECT_EQ(FindClassByName(TEXT("/Script/CoreUObjectTests.TestDerived")), UTestDerived::StaticClass());
	// The class name is right but the package is wrong, so a path must match in both parts. The
	// next case shows that the C++ prefix is not part of the registered name.
	EXPECT_EQ(FindClassByName(TEXT("/Script/CoreUObject.TestDerived")), nullptr);
	EXPECT_EQ(FindClassByName(TEXT("UTestDerived")), nullptr);
	EXPECT_EQ(FindClassByName(TEXT("")), nullptr);
	EXPECT_EQ(FindPackage(nullptr, TEXT("/Script/CoreUObjectTests")), UTestBase::StaticClass()->GetOuter());
}
