// Content classes made at run time: what they take from their parent, the defaults they apply
// by reflection on top of the nearest native constructor, the defaults they refuse, and function
// bodies that override events by name down a chain of content classes.
#include "Reflected/TestInterface.h"
#include "Reflected/TestListener.h"
#include "Reflected/TestObjects.h"
#include "Templates/Casts.h"
#include "UObject/Class.h"
#include "UObject/ContentClass.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/UnrealType.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "Logging/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
	// Classes live as long as the program, so every run of a test gets a package of its own.
	class ContentClassTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The counter is static because GoogleTest builds a new fixture for each test. A
			// member would start again at zero, and tests would share one package name.
			static int32 Runs = 0;
			Package = CreatePackage(*FString::Printf(TEXT("/Test/ContentClasses%d"), ++Runs));
		}
		void TearDown() override
		{
			// The objects are all marked before the one collection below, so those that refer to
			// each other can go together. An entry whose object is already gone yields null and is
			// skipped.
			for (const TWeakObjectPtr<UObject>& Object : Made)
			{
				if (UObject* Live = Object.Get(true))
				{
					Live->MarkAsGarbage();
				}
			}
			CollectGarbage();
		}
		UClass* MakeClass(UClass* Parent, const TCHAR* Name)
		{
			// A fatal assertion cannot be used in a function that returns a value, so this only
			// records the failure. Tests check the result again before they use it.
			UClass* Class = CreateContentClass(Parent, FName(Name), Package);
			EXPECT_NE(Class, nullptr) << Name;
			return Class;
		}
		template <class T>
		T* Make(UClass* Class)
		{
			// Class decides what is built and T only sets the pointer type, so Class must be T or
			// derive from it.
			T* Object = NewObject<T>(Package, Class);
			Made.Add(Object);
			return Object;
		}

		UPackage* Package = nullptr;
		// Weak pointers let TearDown find what a test made without keeping it alive.
		TArray<TWeakObjectPtr<UObject>> Made;
	};
}

TEST_F(ContentClassTest, TakesItsIdentityFromTheParent)
{
	UClass* Parent = UTestDerived::StaticClass();
	UClass* Class = MakeClass(Parent, TEXT("IdentityShip"));
	ASSERT_NE(Class, nullptr);
	EXPECT_TRUE(Class->IsContentClass());
	EXPECT_FALSE(Parent->IsContentClass());
	EXPECT_EQ(Class->GetSuperClass(), Parent);
	EXPECT_TRUE(Class->IsChildOf(UTestBase::StaticClass()));
	EXPECT_FALSE(Parent->IsChildOf(Class));
	// GetNativeClass gives the nearest native class up the chain, which for a native class is
	// itself.
	EXPECT_EQ(Class->GetNativeClass(), Parent);
	EXPECT_EQ(Parent->GetNativeClass(), Parent);
	EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Native));
	// Only the flags in the CLASS_Inherit mask have to match; the native flag, checked above, is
	// not passed on.
	EXPECT_EQ(Class->ClassFlags & CLASS_Inherit, Parent->ClassFlags & CLASS_Inherit);
	EXPECT_EQ(Class->ClassConfigName, Parent->ClassConfigName);
	// The size is the same because the content class adds no properties. An object laid out for
	// the parent's constructor therefore fits it exactly.
	EXPECT_EQ(Class->GetPropertiesSize(), Parent->GetPropertiesSize());
	EXPECT_EQ(Class->GetOuter(), Package);
	EXPECT_EQ(Class->GetPathName(), Package->GetName() + TEXT(".IdentityShip"));
	EXPECT_EQ(FindObject<UClass>(Package, TEXT("IdentityShip")), Class);
	// It sees the parent's properties and functions by name.
	EXPECT_NE(Class->FindPropertyByName(TEXT("Extra")), nullptr);
	EXPECT_NE(Class->FindPropertyByName(TEXT("Speed")), nullptr);
	// The same function object is expected, so an event without an override is found in the parent
	// and not copied.
	EXPECT_EQ(Class->FindFunctionByName(TEXT("OnExplode")), Parent->FindFunctionByName(TEXT("OnExplode")));

	// Without a package it goes to the transient one.
	UClass* Loose = CreateContentClass(Parent, MakeUniqueObjectName(GetTransientPackage(), Parent, FName(TEXT("LooseContentShip"))), nullptr);
	ASSERT_NE(Loose, nullptr);
	EXPECT_EQ(Loose->GetOuter(), GetTransientPackage());
}

TEST_F(ContentClassTest, RefusesAMissingParentAnInterfaceOrATakenName)
{
	ASSERT_NE(MakeClass(UTestBase::StaticClass(), TEXT("TakenByAClass")), nullptr);
	UTestBase* Holder = Make<UTestBase>(UTestBase::StaticClass());
	// The object was named automatically, so its name is read back to serve as a taken one below.
	const FName TakenByAnObject = Holder->GetFName();
	// Each row pairs bad input with the reason that must be logged. A name counts as taken whether
	// a class or an ordinary object holds it, and NAME_None is refused with that same message.
	const struct
	{
		UClass* Parent;
		FName Name;
		const TCHAR* Message;
	} Cases[] = {
		{ nullptr, FName(TEXT("Orphan")), TEXT("has no parent class") },
		{ UTestDamageInterface::StaticClass(), FName(TEXT("FromInterface")), TEXT("cannot derive from the interface") },
		{ UTestBase::StaticClass(), FName(TEXT("TakenByAClass")), TEXT("is already used") },
		{ UTestBase::StaticClass(), TakenByAnObject, TEXT("is already used") },
		{ UTestBase::StaticClass(), NAME_None, TEXT("is already used") },
	};
	for (const auto& Case : Cases)
	{
		// A new capture for each row stops an earlier row's message from satisfying this one.
		FLogCapture Capture(true);
		// The number of live objects must not change, which shows that a refusal leaves no
		// half-made class behind.
		const int32 ObjectsBefore = FUObjectArray::GetObjectArrayNumMinusAvailable();
		EXPECT_EQ(CreateContentClass(Case.Parent, Case.Name, Package), nullptr) << *Case.Name.ToString();
		EXPECT_TRUE(Capture.ContainsLine(Case.Message)) << *Case.Name.ToString();
		EXPECT_EQ(FUObjectArray::GetObjectArrayNumMinusAvailable(), ObjectsBefore) << *Case.Name.ToString();
	}
	EXPECT_EQ(FindObject<UClass>(Package, TEXT("Orphan")), nullptr);
	// The refused attempt must not have replaced the object that owned the name.
	EXPECT_EQ(FindObject<UTestBase>(Package, *TakenByAnObject.ToString()), Holder);
}

TEST_F(ContentClassTest, ObjectsAreBuiltByTheNativeConstructorThenTakeTheContentDefaults)
{
	UClass* Class = MakeClass(UTestDerived::StaticClass(), TEXT("DefaultsShip"));
	ASSERT_NE(Class, nullptr);
	UTestBase* Referenced = Make<UTestBase>(UTestBase::StaticClass());
	// The template argument names the property's reflected kind and has to match it. NAME_None
	// means the object itself; a name in that place means one of its sub-objects.
	ASSERT_TRUE(AddContentDefaultValue<FIntProperty>(Class, NAME_None, TEXT("Health"), 9));
	ASSERT_TRUE(AddContentDefaultValue<FFloatProperty>(Class, NAME_None, TEXT("Speed"), 5.5f));
	ASSERT_TRUE(AddContentDefaultValue<FBoolProperty>(Class, NAME_None, TEXT("bWholeBool"), true));
	ASSERT_TRUE(AddContentDefaultValue<FBoolProperty>(Class, NAME_None, TEXT("bFlagB"), true));
	ASSERT_TRUE(AddContentDefaultValue<FNameProperty>(Class, NAME_None, TEXT("Tag"), FName(TEXT("Enemy:General"))));
	ASSERT_TRUE(AddContentDefaultValue<FObjectProperty>(Class, NAME_None, TEXT("Target"), Referenced));
	ASSERT_TRUE(AddContentDefaultValue<FClassProperty>(Class, NAME_None, TEXT("SpawnClass"), UTestDerived::StaticClass()));
	// The constructor's sub-object takes its defaults by its name.
	ASSERT_TRUE(AddContentDefaultValue<FFloatProperty>(Class, TEXT("Part"), TEXT("Size"), 9.0f));
	ASSERT_TRUE(AddContentDefaultValue<FIntProperty>(Class, TEXT("Part"), TEXT("Level"), 2));
	// Seven defaults for the object itself and two for Part.
	EXPECT_EQ(Class->GetDefaultOverrides().Num(), 9);

	UTestDerived* Object = Make<UTestDerived>(Class);
	ASSERT_NE(Object, nullptr);
	EXPECT_EQ(Object->GetClass(), Class);
	EXPECT_EQ(Cast<UTestDerived>(static_cast<UObject*>(Object)), Object);
	// What only the native constructor and in-class initialisers set is there.
	EXPECT_EQ(Object->Location, FVector(1.0f, 2.0f, 3.0f));
	// Neither Extra nor Location has a content default, so these values can only come from native
	// construction.
	EXPECT_EQ(Object->Extra, 7);
	ASSERT_NE(Object->Part, nullptr);
	// The sub-object belongs to this instance, so writing its defaults does not touch the Part of
	// another object.
	EXPECT_EQ(Object->Part->GetOuter(), Object);
	// And the content defaults on top.
	EXPECT_EQ(Object->Health, 9);
	EXPECT_EQ(Object->Speed, 5.5f);
	EXPECT_TRUE(Object->bWholeBool);
	EXPECT_EQ(Object->bFlagB, 1u);
	// Setting bFlagB must leave its neighbour bFlagA clear.
	EXPECT_EQ(Object->bFlagA, 0u);
	EXPECT_EQ(Object->Tag, FName(TEXT("Enemy:General")));
	EXPECT_EQ(Object->Target, Referenced);
	EXPECT_EQ(Object->SpawnClass.Get(), UTestDerived::StaticClass());
	EXPECT_EQ(Object->Part->Size, 9.0f);
	EXPECT_EQ(Object->Part->Level, 2);

	// The class's default object carries them too; the native class is untouched.
	const UTestDerived* Default = Class->GetDefaultObject<UTestDerived>();
	EXPECT_EQ(Default->Health, 9);
	EXPECT_EQ(Default->Part->Size, 9.0f);
	EXPECT_EQ(Default->GetFName(), FName(TEXT("Default__DefaultsShip")));
	UTestDerived* Native = Make<UTestDerived>(UTestDerived::StaticClass());
	// These are the native values. Had the content defaults been written to the native class, 9,
	// 5.5 and 9 would show up here.
	EXPECT_EQ(Native->Health, 3);
	EXPECT_EQ(Native->Speed, 200.0f);
	EXPECT_EQ(Native->Part->Size, 4.0f);
	EXPECT_EQ(Native->Target, nullptr);
}

TEST_F(ContentClassTest, DefaultsAreInPlaceWhenPostInitPropertiesRuns)
{
	UClass* Class = MakeClass(UTestListener::StaticClass(), TEXT("InitListener"));
	ASSERT_NE(Class, nullptr);
	ASSERT_TRUE(AddContentDefaultValue<FIntProperty>(Class, NAME_None, TEXT("Points"), 40));
	ASSERT_TRUE(AddContentDefaultValue<FNameProperty>(Class, NAME_None, TEXT("Label"), FName(TEXT("Seen"))));
	UTestListener* Object = Make<UTestListener>(Class);
	// The listener keeps what it saw while PostInitProperties ran. Reading 40 there shows that the
	// content defaults come before that call; applied later, the value would still be 1, as in the
	// native object below.
	EXPECT_EQ(Object->PointsAtPostInit, 40);
	EXPECT_EQ(Object->LabelAtPostInit, FName(TEXT("Seen")));
	UTestListener* Native = Make<UTestListener>(UTestListener::StaticClass());
	EXPECT_EQ(Native->PointsAtPostInit, 1);
}

TEST_F(ContentClassTest, AChainAppliesItsDefaultsFromTheTopMostClassDown)
{
	UClass* Base = MakeClass(UTestBase::StaticClass(), TEXT("ChainBase"));
	ASSERT_NE(Base, nullptr);
	UClass* Middle = MakeClass(Base, TEXT("ChainMiddle"));
	ASSERT_NE(Middle, nullptr);
	UClass* Leaf = MakeClass(Middle, TEXT("ChainLeaf"));
	ASSERT_NE(Leaf, nullptr);
	EXPECT_EQ(Leaf->GetNativeClass(), UTestBase::StaticClass());
	EXPECT_TRUE(Leaf->IsChildOf(Base));

	ASSERT_TRUE(AddContentDefaultValue<FIntProperty>(Base, NAME_None, TEXT("Health"), 5));
	ASSERT_TRUE(AddContentDefaultValue<FFloatProperty>(Base, NAME_None, TEXT("Speed"), 1.0f));
	// Health is set at two levels to expose the order. From the top down, 5 is overwritten by 8;
	// the other way round, Middle and Leaf would end with 5.
	ASSERT_TRUE(AddContentDefaultValue<FIntProperty>(Middle, NAME_None, TEXT("Health"), 8));
	ASSERT_TRUE(AddContentDefaultValue<FNameProperty>(Leaf, NAME_None, TEXT("Tag"), FName(TEXT("Leaf"))));

	// Leaf sets only Tag, so it must show Health from Middle and Speed from Base. The "None" tags
	// show that a child's default does not leak up to its parents.
	const struct
	{
		UClass* Class;
		int32 Health;
		float Speed;
		const TCHAR* Tag;
	} Cases[] = {
		{ Base, 5, 1.0f, TEXT("None") },
		{ Middle, 8, 1.0f, TEXT("None") },
		{ Leaf, 8, 1.0f, TEXT("Leaf") },
	};
	for (const auto& Case : Cases)
	{
		UTestBase* Object = Make<UTestBase>(Case.Class);
		EXPECT_EQ(Object->Health, Case.Health) << *Case.Class->GetName();
		EXPECT_EQ(Object->Speed, Case.Speed) << *Case.Class->GetName();
		EXPECT_EQ(Object->Tag, FName(Case.Tag)) << *Case.Class->GetName();
	}
}

TEST_F(ContentClassTest, DefaultAddedAfterTheDefaultObjectExistsReachesIt)
{
	UClass* Class = MakeClass(UTestBase::StaticClass(), TEXT("LateDefault"));
	ASSERT_NE(Class, nullptr);
	// Asking for the default object creates it before any content default exists. The same pointer
	// is read again afterwards, so the late value must be written into that object and not into a
	// replacement.
	const UTestBase* Default = Class->GetDefaultObject<UTestBase>();
	EXPECT_EQ(Default->Health, 3);
	ASSERT_TRUE(AddContentDefaultValue<FIntProperty>(Class, NAME_None, TEXT("Health"), 11));
	EXPECT_EQ(Default->Health, 11);
	EXPECT_EQ(Make<UTestBase>(Class)->Health, 11);
}

TEST_F(ContentClassTest, RefusedDefaultsLeaveTheObjectsAsTheConstructorMadeThem)
{
	UClass* Class = MakeClass(UTestDerived::StaticClass(), TEXT("RefusedDefaults"));
	ASSERT_NE(Class, nullptr);
	UTestComponent* NotABase = Make<UTestComponent>(UTestComponent::StaticClass());
	UTestBase* NotAComponent = Make<UTestBase>(UTestBase::StaticClass());
	// One capture covers all the refusals below, so the messages can be counted together at the
	// end.
	FLogCapture Capture(true);

	// Missing, or of another kind: nothing to apply.
	EXPECT_FALSE(AddContentDefaultValue<FIntProperty>(Class, NAME_None, TEXT("NoSuchProperty"), 1));
	// Speed exists but is a float. The kind must match as well as the name, or an integer's bits
	// would be stored in it.
	EXPECT_FALSE(AddContentDefaultValue<FIntProperty>(Class, NAME_None, TEXT("Speed"), 1));
	EXPECT_FALSE(AddContentDefaultValue<FFloatProperty>(Class, TEXT("NoSuchPart"), TEXT("Size"), 1.0f));
	// A value the property cannot hold.
	EXPECT_FALSE(AddContentDefaultValue<FObjectProperty>(Class, NAME_None, TEXT("Part"), NotAComponent));
	// A class property also limits which classes it takes: UTestDerived was accepted in the
	// earlier test, UTestComponent is not.
	EXPECT_FALSE(AddContentDefaultValue<FClassProperty>(Class, NAME_None, TEXT("SpawnClass"), UTestComponent::StaticClass()));
	// This object is not a class at all, so a class property cannot hold it.
	EXPECT_FALSE(AddContentDefaultValue<FObjectProperty>(Class, NAME_None, TEXT("SpawnClass"), NotABase));
	// Through the general entry: a property of another class, an array's element, no value.
	FProperty* ComponentSize = UTestComponent::StaticClass()->FindPropertyByName(TEXT("Size"));
	FArrayProperty* Targets = CastField<FArrayProperty>(UTestBase::StaticClass()->FindPropertyByName(TEXT("Targets")));
	// Both lookups must succeed before Targets->Inner is read.
	ASSERT_TRUE(ComponentSize && Targets);
	// The general entry hands the applier a raw pointer, so the class has to check the property
	// itself. Size belongs to the component, and its offset means nothing inside a UTestDerived.
	EXPECT_FALSE(Class->AddDefaultOverride(NAME_None, ComponentSize, [](void* Value) { *static_cast<float*>(Value) = 1.0f; }));
	// An array's inner property describes one element of the array's storage, not a place in the
	// object.
	EXPECT_FALSE(Class->AddDefaultOverride(NAME_None, Targets->Inner, [](void*) {}));
	EXPECT_FALSE(Class->AddDefaultOverride(NAME_None, Class->FindPropertyByName(TEXT("Health")), FContentValueApplier()));
	EXPECT_FALSE(Class->AddDefaultOverride(NAME_None, nullptr, [](void*) {}));
	// Native classes take their defaults from their constructor alone.
	EXPECT_FALSE(AddContentDefaultValue<FIntProperty>(UTestDerived::StaticClass(), NAME_None, TEXT("Health"), 1));
	// These three are the unknown property, the float asked for as an integer, and the unknown
	// sub-object.
	EXPECT_EQ(Capture.CountLinesContaining(TEXT("there is no property of that name and kind")), 3);
	// These three are the wrong object for Part, the wrong class for SpawnClass, and the object
	// that is no class.
	EXPECT_EQ(Capture.CountLinesContaining(TEXT("the property cannot hold that object")), 3);
	EXPECT_TRUE(Capture.ContainsLine(TEXT("is not a content class")));
	EXPECT_TRUE(Capture.ContainsLine(TEXT("does not belong to")));
	// None of the refusals may leave an entry behind, or it would be applied to objects made
	// later.
	EXPECT_EQ(Class->GetDefaultOverrides().Num(), 0);

	UTestDerived* Object = Make<UTestDerived>(Class);
	EXPECT_EQ(Object->Health, 3);
	EXPECT_EQ(Object->Speed, 200.0f);
	ASSERT_NE(Object->Part, nullptr);
	EXPECT_TRUE(Object->Part->IsA<UTestComponent>());
	EXPECT_EQ(Object->Part->Size, 4.0f);
	EXPECT_EQ(Object->SpawnClass.Get(), nullptr);
}

TEST_F(ContentClassTest, ContentSubclassOfAnAbstractClassCanMakeObjects)
{
	UClass* Class = MakeClass(UTestAbstract::StaticClass(), TEXT("ConcreteFromAbstract"));
	ASSERT_NE(Class, nullptr);
	// The abstract flag is not inherited. If it were, a content class could not give an abstract
	// parent a usable form.
	EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract));
	UObject* Object = Make<UObject>(Class);
	ASSERT_NE(Object, nullptr);
	EXPECT_TRUE(Object->IsA<UTestAbstract>());
}

TEST_F(ContentClassTest, BodiesOverrideEventsByNameDownTheChain)
{
	UClass* Base = MakeClass(UTestBase::StaticClass(), TEXT("BodyBase"));
	ASSERT_NE(Base, nullptr);
	UClass* Inheriting = MakeClass(Base, TEXT("BodyInheriting"));
	ASSERT_NE(Inheriting, nullptr);
	UClass* Overriding = MakeClass(Base, TEXT("BodyOverriding"));
	ASSERT_NE(Overriding, nullptr);

	// The recorders hold this vector by reference and the classes that store them outlive the
	// test, so OnExplode must not be called on these classes after it returns.
	std::vector<FString> Calls;
	auto Recorder = [&Calls](const TCHAR* Who) {
		// Each entry joins the body's label with the class of the object it ran on, so a wrong
		// body and a wrong object can be told apart.
		return [&Calls, Who](UObject* Self, void*) { Calls.push_back(FString(Who) + TEXT(":") + Self->GetClass()->GetName()); };
	};
	UFunction* BaseBody = Base->AddFunctionBody(TEXT("OnExplode"), Recorder(TEXT("base")));
	ASSERT_NE(BaseBody, nullptr);
	UFunction* OverridingBody = Overriding->AddFunctionBody(TEXT("OnExplode"), Recorder(TEXT("overriding")));
	ASSERT_NE(OverridingBody, nullptr);
	EXPECT_NE(OverridingBody, BaseBody);
	// An override of an override still leads back to the native event.
	EXPECT_EQ(OverridingBody->GetSuperFunction(), BaseBody);
	EXPECT_EQ(BaseBody->GetSuperFunction(), UTestBase::StaticClass()->FindFunctionByName(TEXT("OnExplode")));
	// A class without its own body finds the nearest one above it.
	EXPECT_EQ(Inheriting->FindFunctionByName(TEXT("OnExplode")), BaseBody);

	UTestBase* FromBase = Make<UTestBase>(Base);
	UTestBase* FromInheriting = Make<UTestBase>(Inheriting);
	UTestBase* FromOverriding = Make<UTestBase>(Overriding);
	FromBase->OnExplode();
	FromInheriting->OnExplode();
	FromOverriding->OnExplode();
	// The middle entry shows both halves: the body comes from BodyBase, while Self is still the
	// BodyInheriting object.
	EXPECT_EQ(Calls, (std::vector<FString>{ TEXT("base:BodyBase"), TEXT("base:BodyInheriting"), TEXT("overriding:BodyOverriding") }));
	for (UTestBase* Object : { FromBase, FromInheriting, FromOverriding })
	{
		// A content body runs instead of the native one, not in addition to it.
		EXPECT_EQ(Object->Log.NativeExplodeCalls, 0) << *Object->GetName();
	}

	// A second body for the same event replaces the first, in the same function.
	EXPECT_EQ(Base->AddFunctionBody(TEXT("OnExplode"), Recorder(TEXT("replaced"))), BaseBody);
	Calls.clear();
	FromBase->OnExplode();
	EXPECT_EQ(Calls, (std::vector<FString>{ TEXT("replaced:BodyBase") }));
	// No body, or a class that is not content: refused.
	FLogCapture Capture(true);
	EXPECT_EQ(Base->AddFunctionBody(TEXT("Fire1"), FContentFunctionBody()), nullptr);
	EXPECT_EQ(UTestBase::StaticClass()->AddFunctionBody(TEXT("Fire1"), Recorder(TEXT("native"))), nullptr);
	// Overriding the event in content classes must leave the native function without a body of its
	// own.
	EXPECT_EQ(UTestBase::StaticClass()->FindFunctionByName(TEXT("OnExplode"))->HasContentBody(), false);
}

TEST_F(ContentClassTest, BodyOfAnEventWithParametersReadsThemFromTheBlock)
{
	UClass* Class = MakeClass(UTestListener::StaticClass(), TEXT("ScoringListener"));
	ASSERT_NE(Class, nullptr);
	// The body writes to these locals by reference. OnScored runs it before returning, so they are
	// filled by the time they are checked.
	int32 SeenAmount = 0;
	FName SeenReason;
	UObject* SeenSelf = nullptr;
	UFunction* Body = Class->AddFunctionBody(TEXT("OnScored"), [&](UObject* Self, void* Parms) {
		SeenSelf = Self;
		const UFunction* Event = Self->FindFunction(TEXT("OnScored"));
		// Parameters are told apart by kind alone, which works because this event has one integer
		// and one name. With two of the same kind, the later would overwrite the earlier.
		for (const FProperty* Parameter : Event->GetParameters())
		{
			if (const FIntProperty* Int = CastField<FIntProperty>(Parameter))
			{
				// The block is read through the property, which knows where in it the value lies,
				// so the body needs no matching struct.
				SeenAmount = Int->GetPropertyValue_InContainer(Parms);
			}
			else if (const FNameProperty* Name = CastField<FNameProperty>(Parameter))
			{
				SeenReason = Name->GetPropertyValue_InContainer(Parms);
			}
		}
	});
	ASSERT_NE(Body, nullptr);
	// The override takes the event's parameters.
	EXPECT_EQ(Body->ParmsSize, Body->GetSuperFunction()->ParmsSize);
	EXPECT_EQ(Body->GetParameters().Num(), 2);

	UTestListener* Object = Make<UTestListener>(Class);
	Object->OnScored(12, FName(TEXT("Streak")));
	EXPECT_EQ(SeenSelf, Object);
	EXPECT_EQ(SeenAmount, 12);
	EXPECT_EQ(SeenReason, FName(TEXT("Streak")));
	EXPECT_EQ(Object->NativeScoredCalls, 0);
	// The native body stores the reason in Label, as the last check shows, so an empty Label
	// confirms that it did not run.
	EXPECT_EQ(Object->Label, NAME_None);

	// The native default still serves the native class.
	UTestListener* Native = Make<UTestListener>(UTestListener::StaticClass());
	Native->OnScored(3, FName(TEXT("Single")));
	EXPECT_EQ(Native->NativeScoredCalls, 1);
	EXPECT_EQ(Native->Label, FName(TEXT("Single")));
}
