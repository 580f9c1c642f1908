// The cast of an object to a native interface: native implementers (and their subclasses, native
// or content) are found at the recorded position of their interface part; content-only
// implementers, other classes and null are not; and an implementer without the generated object
// query stops the program when asked for its object.
#include "Reflected/TestInterface.h"
#include "Reflected/TestObjects.h"
#include "Templates/Casts.h"
#include "UObject/Class.h"
#include "UObject/ContentClass.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include <gtest/gtest.h>

namespace
{
	// Implements the native side by hand, without the object query the header tool writes
	// into reflected implementers.
	class FUnreflectedDamageable : public ITestDamageInterface
	{
	public:
		void HandleDamage(int32 Damage, FName SourceProfile) override
		{
			Taken += Damage;
			(void)SourceProfile;
		}
		int32 GetHealth() override { return 10 - Taken; }

		int32 Taken = 0;
	};

	class InterfaceTest : public ::testing::Test
	{
	protected:
		void SetUp() override { Package = CreatePackage(TEXT("/Test/Interfaces")); }
		void TearDown() override
		{
			for (const TWeakObjectPtr<UObject>& Object : Made)
			{
				if (UObject* Live = Object.Get(true))
				{
					Live->MarkAsGarbage();
				}
			}
			CollectGarbage();
		}
		UObject* Make(UClass* Class)
		{
			UObject* Object = NewObject<UObject>(Package, Class);
			Made.Add(Object);
			return Object;
		}
		UClass* ContentClass(UClass* Parent, const TCHAR* Name)
		{
			UClass* Existing = FindObject<UClass>(Package, Name);
			return Existing ? Existing : CreateContentClass(Parent, FName(Name), Package);
		}

		UPackage* Package = nullptr;
		TArray<TWeakObjectPtr<UObject>> Made;
	};

	ptrdiff_t OffsetOf(const void* Part, const void* Object)
	{
		return static_cast<const uint8*>(Part) - static_cast<const uint8*>(Object);
	}
}

TEST_F(InterfaceTest, NativeImplementerIsFoundAtTheRecordedOffset)
{
	UTestDamageable* Damageable = static_cast<UTestDamageable*>(Make(UTestDamageable::StaticClass()));
	const UClass* Class = UTestDamageable::StaticClass();
	ASSERT_EQ(Class->Interfaces.Num(), 1);
	const FImplementedInterface& Entry = Class->Interfaces[0];
	EXPECT_EQ(Entry.Class, UTestDamageInterface::StaticClass());
	EXPECT_FALSE(Entry.bImplementedByK2);
	// The interface part does not start the object: the object base comes first.
	ITestDamageInterface* NativePart = static_cast<ITestDamageInterface*>(Damageable);
	EXPECT_EQ(OffsetOf(NativePart, Damageable), static_cast<ptrdiff_t>(Entry.PointerOffset));
	EXPECT_NE(Entry.PointerOffset, 0);

	UObject* AsObject = Damageable;
	ITestDamageInterface* Found = Cast<ITestDamageInterface>(AsObject);
	EXPECT_EQ(Found, NativePart);
	EXPECT_EQ(Damageable->GetInterfaceAddress(UTestDamageInterface::StaticClass()), static_cast<void*>(NativePart));
	ASSERT_NE(Found, nullptr);
	// Calls through the found part reach the object's own implementation.
	Found->HandleDamage(3, FName(TEXT("Bullet:Enemy")));
	EXPECT_EQ(Damageable->Health, 7);
	EXPECT_EQ(Damageable->LastSource, FName(TEXT("Bullet:Enemy")));
	EXPECT_EQ(Found->GetHealth(), 7);
	// And the part leads back to its object.
	EXPECT_EQ(Found->_getUObject(), AsObject);
	EXPECT_EQ(Cast<UTestDamageable>(Found), Damageable);
	EXPECT_EQ(Cast<UTestBase>(Found), nullptr);
	EXPECT_EQ(CastChecked<ITestDamageInterface>(AsObject), NativePart);
	EXPECT_TRUE(Damageable->ImplementsInterface(UTestDamageInterface::StaticClass()));
}

TEST_F(InterfaceTest, SubclassesOfANativeImplementerAreFoundThroughTheirSuperClass)
{
	UClass* ContentChild = ContentClass(UTestDamageable::StaticClass(), TEXT("ContentDamageable"));
	ASSERT_NE(ContentChild, nullptr);
	for (UClass* Class : { UTestDamageableChild::StaticClass(), ContentChild })
	{
		UObject* Object = Make(Class);
		EXPECT_TRUE(Class->Interfaces.IsEmpty()) << *Class->GetName();
		ITestDamageInterface* Found = Cast<ITestDamageInterface>(Object);
		EXPECT_EQ(Found, static_cast<ITestDamageInterface*>(static_cast<UTestDamageable*>(Object))) << *Class->GetName();
		ASSERT_NE(Found, nullptr);
		Found->HandleDamage(4, FName(TEXT("Hazard")));
		EXPECT_EQ(Found->GetHealth(), 6) << *Class->GetName();
		EXPECT_EQ(Found->_getUObject(), Object);
	}
}

TEST_F(InterfaceTest, ContentOnlyImplementersOtherClassesAndNullAreNotFound)
{
	UClass* ContentOnly = ContentClass(UTestBase::StaticClass(), TEXT("ContentOnlyDamageable"));
	ASSERT_NE(ContentOnly, nullptr);
	if (!ContentOnly->ImplementsInterface(UTestDamageInterface::StaticClass()))
	{
		ASSERT_TRUE(ContentOnly->AddContentInterface(UTestDamageInterface::StaticClass()));
	}
	UObject* ContentImplementer = Make(ContentOnly);
	// It does implement the interface, but has no native part to hand out.
	EXPECT_TRUE(ContentImplementer->ImplementsInterface(UTestDamageInterface::StaticClass()));
	EXPECT_EQ(Cast<ITestDamageInterface>(ContentImplementer), nullptr);
	EXPECT_EQ(ContentImplementer->GetInterfaceAddress(UTestDamageInterface::StaticClass()), nullptr);

	UObject* Plain = Make(UTestBase::StaticClass());
	EXPECT_FALSE(Plain->ImplementsInterface(UTestDamageInterface::StaticClass()));
	EXPECT_EQ(Cast<ITestDamageInterface>(Plain), nullptr);

	EXPECT_EQ(Cast<ITestDamageInterface>(static_cast<UObject*>(nullptr)), nullptr);
	EXPECT_EQ(CastChecked<ITestDamageInterface>(static_cast<UObject*>(nullptr), ECastCheckedType::NullAllowed), nullptr);
	EXPECT_EQ(Cast<UTestDamageable>(static_cast<ITestDamageInterface*>(nullptr)), nullptr);

	// Asking for a class that is not an interface finds nothing, even on an implementer.
	UObject* Damageable = Make(UTestDamageable::StaticClass());
	EXPECT_EQ(Damageable->GetInterfaceAddress(UTestBase::StaticClass()), nullptr);
	EXPECT_EQ(Damageable->GetInterfaceAddress(nullptr), nullptr);
	// Content cannot claim a class that is not an interface.
	EXPECT_FALSE(ContentOnly->AddContentInterface(UTestBase::StaticClass()));
	EXPECT_FALSE(UTestBase::StaticClass()->AddContentInterface(UTestDamageInterface::StaticClass()));
}

TEST(InterfaceDeathTest, CastCheckedOfANonImplementerIsFatal)
{
	UTestBase* Plain = NewObject<UTestBase>(nullptr, TEXT("NotDamageable"));
	EXPECT_DEATH(CastChecked<ITestDamageInterface>(static_cast<UObject*>(Plain)),
		"Cast of TestBase /Engine/Transient.NotDamageable to TestDamageInterface failed");
	EXPECT_DEATH(CastChecked<ITestDamageInterface>(static_cast<UObject*>(nullptr)), "Cast of nullptr to TestDamageInterface failed");
	Plain->MarkAsGarbage();
	CollectGarbage();
}

TEST(InterfaceDeathTest, ImplementerWithoutTheGeneratedObjectQueryIsFatalWhenAsked)
{
	FUnreflectedDamageable Unreflected;
	ITestDamageInterface* Part = &Unreflected;
	// Its own operations work; only the object query is missing.
	Part->HandleDamage(2, NAME_None);
	EXPECT_EQ(Part->GetHealth(), 8);
	EXPECT_DEATH(Part->_getUObject(), "Missing required implementation.");
	EXPECT_DEATH(Cast<UObject>(Part), "Missing required implementation.");
}
