// Garbage collection and the shut-down purge.
#include "UObject/GarbageCollection.h"

#include "ObjectSystem.h"
#include "UObject/CoreUObjectLog.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"

#include <algorithm>
#include <unordered_set>

DEFINE_LOG_CATEGORY(LogGarbage);

namespace
{
	int32 GNumCollectedLastTime = 0;

	class FClearReferencesToGarbage final : public FReferenceCollector
	{
	public:
		explicit FClearReferencesToGarbage(const std::unordered_set<const UObject*>& InGarbage) : Garbage(InGarbage) {}

		void HandleObjectReference(UObject*& Object, const UObject* ReferencingObject) override
		{
			(void)ReferencingObject;
			if (Object && Garbage.count(Object))
			{
				Object = nullptr;
			}
		}

	private:
		const std::unordered_set<const UObject*>& Garbage;
	};

	std::vector<UObject*> LiveObjects()
	{
		std::vector<UObject*> Objects;
		for (const FObjectSlot& Slot : FObjectSystem::Get().Slots)
		{
			if (Slot.Object)
			{
				Objects.push_back(static_cast<UObject*>(Slot.Object));
			}
		}
		return Objects;
	}

	// Marked itself, or inside something marked.
	bool IsGarbageByOuter(const UObject* Object)
	{
		for (const UObject* It = Object; It; It = It->GetOuter())
		{
			if (It->IsGarbage())
			{
				return true;
			}
		}
		return false;
	}

	void DestroyAndFree(UObject* Object)
	{
		FObjectSystem::Get().UnregisterObject(Object);
		// The deleting destructor frees through FMemory.
		delete Object;
	}
}

void CollectGarbage()
{
	FObjectSystem& System = FObjectSystem::Get();
	checkf(System.InitializerStack.empty(), "Garbage collection while an object is being constructed");

	// Gather, and let every doomed object start its destruction. BeginDestroy may mark more
	// objects, so gather again until nothing new turns up.
	std::vector<UObject*> Garbage;
	std::unordered_set<const UObject*> GarbageSet;
	for (;;)
	{
		std::vector<UObject*> NewGarbage;
		for (UObject* Object : LiveObjects())
		{
			if (!GarbageSet.count(Object) && !FObjectSystem::IsNeverCollected(Object) && IsGarbageByOuter(Object))
			{
				NewGarbage.push_back(Object);
			}
		}
		if (NewGarbage.empty())
		{
			break;
		}
		for (UObject* Object : NewGarbage)
		{
			Object->SetFlags(RF_MirroredGarbage);
			GarbageSet.insert(Object);
			Garbage.push_back(Object);
		}
		for (UObject* Object : NewGarbage)
		{
			if (!Object->HasAnyFlags(RF_BeginDestroyed))
			{
				Object->BeginDestroy();
				checkf(Object->HasAnyFlags(RF_BeginDestroyed), "%s failed to route BeginDestroy", *Object->GetFullName());
			}
		}
	}
	GNumCollectedLastTime = static_cast<int32>(Garbage.size());
	if (Garbage.empty())
	{
		return;
	}

	// No surviving object may keep a pointer to what goes.
	FClearReferencesToGarbage Collector(GarbageSet);
	for (UObject* Object : LiveObjects())
	{
		if (GarbageSet.count(Object))
		{
			continue;
		}
		UClass* Class = Object->GetClass();
		Class->CollectStructReferences(Object, Collector);
		if (Class->ClassAddReferencedObjects)
		{
			Class->ClassAddReferencedObjects(Object, Collector);
		}
	}

	for (UObject* Object : Garbage)
	{
		Object->SetFlags(RF_FinishDestroyed);
		DestroyAndFree(Object);
	}
	UE_LOG(LogGarbage, Verbose, TEXT("Collected %d objects"), GNumCollectedLastTime);
}

int32 GetNumObjectsCollectedLastTime()
{
	return GNumCollectedLastTime;
}

void StaticExit()
{
	FObjectSystem& System = FObjectSystem::Get();
	if (System.bExited)
	{
		return;
	}
	checkf(System.InitializerStack.empty(), "Shut-down while an object is being constructed");

	// Instances go first, then default objects, then the type objects (whose properties describe
	// the others) and last the packages that hold them all.
	std::vector<UObject*> Objects = LiveObjects();
	auto Rank = [](const UObject* Object) {
		const UClass* Class = Object->GetClass();
		if (Class->IsChildOf(UPackage::StaticClass()))
		{
			return 4;
		}
		if (Class->IsChildOf(UClass::StaticClass()))
		{
			return 3;
		}
		if (Class->IsChildOf(UField::StaticClass()))
		{
			return 2;
		}
		return Object->IsTemplate() ? 1 : 0;
	};
	std::stable_sort(Objects.begin(), Objects.end(), [&Rank](const UObject* A, const UObject* B) {
		const int32 RankA = Rank(A);
		const int32 RankB = Rank(B);
		return RankA != RankB ? RankA < RankB : A->GetUniqueID() > B->GetUniqueID();
	});
	for (UObject* Object : Objects)
	{
		if (Rank(Object) < 2 && !Object->HasAnyFlags(RF_BeginDestroyed))
		{
			Object->BeginDestroy();
		}
	}
	for (UObject* Object : Objects)
	{
		DestroyAndFree(Object);
	}
	for (auto& Deferred : System.DeferredCppStructOps)
	{
		delete Deferred.second;
	}
	System.DeferredCppStructOps.clear();
	System.ByOuterAndName.clear();
	System.ByName.clear();
	System.DefaultSubobjects.clear();
	System.PendingRegistrants.clear();
	System.TransientPackage = nullptr;
	System.bExited = true;
}
