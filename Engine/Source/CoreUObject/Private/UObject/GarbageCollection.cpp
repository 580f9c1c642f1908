// Garbage collection and the shut-down purge.
#include "UObject/GarbageCollection.h"

#include "ObjectSystem.h"
#include "UObject/CoreUObjectLog.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/UnrealType.h"

#include <algorithm>
#include <functional>
#include <typeinfo>
#include <utility>
#include <vector>

DEFINE_LOG_CATEGORY(LogGarbage);

namespace
{
	int32 GNumCollectedLastTime = 0;

	// The set of the objects a collection gathers: asked whether an object is in it once for
	// every object and every reference of every surviving object, nearly always about one that
	// is not. An open-addressed table of addresses answers in about one probe, and its storage
	// is kept from one collection to the next.
	class FObjectAddressSet
	{
	public:
		// Sized for about what the last collection gathered: a table left as large as the one
		// that once held a whole world's objects would have to be cleared each time and would
		// spread every lookup over more memory than the caches keep. Its storage stays, so
		// growing back allocates nothing.
		void Reset()
		{
			size_t Size = 256;
			while (Size < Num * 4)
			{
				Size *= 2;
			}
			Table.assign(Size, nullptr);
			Num = 0;
		}

		void Insert(const UObject* Object)
		{
			if ((Num + 1) * 2 > Table.size())
			{
				Grow();
			}
			size_t Index = Find(Object);
			if (Table[Index] == nullptr)
			{
				Table[Index] = Object;
				++Num;
			}
		}

		bool Contains(const UObject* Object) const
		{
			return Table[Find(Object)] == Object;
		}

	private:
		size_t Find(const UObject* Object) const
		{
			const size_t Mask = Table.size() - 1;
			size_t Index = static_cast<size_t>((reinterpret_cast<uintptr_t>(Object) >> 4) * 0x9E3779B97F4A7C15ull >> 32) & Mask;
			while (Table[Index] != nullptr && Table[Index] != Object)
			{
				Index = (Index + 1) & Mask;
			}
			return Index;
		}

		// Rehashes through a kept copy, so that growing within the sizes reached before
		// allocates nothing.
		void Grow()
		{
			Old.assign(Table.begin(), Table.end());
			Table.assign(Old.size() * 2, nullptr);
			for (const UObject* Object : Old)
			{
				if (Object != nullptr)
				{
					Table[Find(Object)] = Object;
				}
			}
		}

		std::vector<const UObject*> Table;
		std::vector<const UObject*> Old;
		size_t Num = 0;
	};

	class FClearReferencesToGarbage final : public FReferenceCollector
	{
	public:
		explicit FClearReferencesToGarbage(const FObjectAddressSet& InGarbage) : Garbage(InGarbage) {}

		void HandleObjectReference(UObject*& Object, const UObject* ReferencingObject) override
		{
			(void)ReferencingObject;
			Clear(Object);
		}

		void Clear(UObject*& Object) const
		{
			if (Object && Garbage.Contains(Object))
			{
				Object = nullptr;
			}
		}

	private:
		const FObjectAddressSet& Garbage;
	};

	// Where a class's objects hold object references, supers' first, in declaration order:
	// what CollectStructReferences visits. Worked out once per class and collection instead of
	// asking every property of every surviving object. A plain object pointer (or a TArray of
	// them) is checked in place, which is all its CollectReferences would do through two
	// virtual calls per reference; any other kind of property is asked itself. The storage is
	// kept from one collection to the next (emptied, not freed).
	struct FReferenceEntry
	{
		enum class EKind : uint8
		{
			Pointer,
			PointerArray,
			Property,
		};

		// The array property for PointerArray, the property to ask for Property.
		FProperty* Property;
		uint32 Offset;
		EKind Kind;
	};

	class FReferencePropertyCache
	{
	public:
		struct FSpan
		{
			const FReferenceEntry* Begin;
			const FReferenceEntry* End;
		};

		struct FStorage
		{
			std::vector<const UClass*> Keys;
			std::vector<std::pair<uint32, uint32>> Ranges;
			std::vector<FReferenceEntry> Entries;
			size_t NumClasses = 0;
		};

		explicit FReferencePropertyCache(FStorage& InStorage)
			: Storage(InStorage)
		{
			Storage.Keys.assign(Storage.Keys.empty() ? 256 : Storage.Keys.size(), nullptr);
			Storage.Ranges.resize(Storage.Keys.size());
			Storage.Entries.clear();
			Storage.NumClasses = 0;
		}

		// Valid until the next Get of a class not seen yet in this collection.
		FSpan Get(const UClass* Class)
		{
			size_t Index = Find(Storage, Class);
			if (Storage.Keys[Index] != Class)
			{
				if ((Storage.NumClasses + 1) * 2 > Storage.Keys.size())
				{
					Grow(Storage);
					Index = Find(Storage, Class);
				}
				Storage.Keys[Index] = Class;
				Storage.Ranges[Index].first = static_cast<uint32>(Storage.Entries.size());
				AppendReferenceEntries(Class, Storage.Entries);
				Storage.Ranges[Index].second = static_cast<uint32>(Storage.Entries.size());
				++Storage.NumClasses;
			}
			const FReferenceEntry* Data = Storage.Entries.data();
			return FSpan{ Data + Storage.Ranges[Index].first, Data + Storage.Ranges[Index].second };
		}

	private:
		// Only these two kinds are known to collect exactly the one pointer they hold; a kind
		// derived from them might do more, so it is asked itself.
		static bool IsPlainObjectPointer(const FProperty* Property)
		{
			const std::type_info& Type = typeid(*Property);
			return Type == typeid(FObjectProperty) || Type == typeid(FClassProperty);
		}

		static void AppendReferenceEntries(const UStruct* Struct, std::vector<FReferenceEntry>& OutEntries)
		{
			if (const UStruct* Super = Struct->GetSuperStruct())
			{
				AppendReferenceEntries(Super, OutEntries);
			}
			for (FProperty* Property : Struct->GetOwnProperties())
			{
				if (!Property->ContainsObjectReference())
				{
					continue;
				}
				FReferenceEntry::EKind Kind = FReferenceEntry::EKind::Property;
				if (IsPlainObjectPointer(Property))
				{
					Kind = FReferenceEntry::EKind::Pointer;
				}
				else if (const FArrayProperty* Array = CastField<FArrayProperty>(Property);
					Array != nullptr && typeid(*Array) == typeid(FArrayProperty) && Array->Inner != nullptr
					&& IsPlainObjectPointer(Array->Inner))
				{
					Kind = FReferenceEntry::EKind::PointerArray;
				}
				for (int32 ArrayIndex = 0; ArrayIndex < Property->ArrayDim; ++ArrayIndex)
				{
					const uint32 Offset = static_cast<uint32>(Property->GetOffset_ForInternal() + Property->ElementSize * ArrayIndex);
					OutEntries.push_back(FReferenceEntry{ Property, Offset, Kind });
				}
			}
		}

		static size_t Find(const FStorage& Storage, const UClass* Class)
		{
			const size_t Mask = Storage.Keys.size() - 1;
			size_t Index = static_cast<size_t>((reinterpret_cast<uintptr_t>(Class) >> 4) * 0x9E3779B97F4A7C15ull >> 32) & Mask;
			while (Storage.Keys[Index] != nullptr && Storage.Keys[Index] != Class)
			{
				Index = (Index + 1) & Mask;
			}
			return Index;
		}

		FStorage& Storage;

		static void Grow(FStorage& Storage)
		{
			const std::vector<const UClass*> OldKeys = Storage.Keys;
			const std::vector<std::pair<uint32, uint32>> OldRanges = Storage.Ranges;
			Storage.Keys.assign(OldKeys.size() * 2, nullptr);
			Storage.Ranges.assign(OldKeys.size() * 2, {});
			for (size_t Old = 0; Old < OldKeys.size(); ++Old)
			{
				if (OldKeys[Old] != nullptr)
				{
					const size_t Index = Find(Storage, OldKeys[Old]);
					Storage.Keys[Index] = OldKeys[Old];
					Storage.Ranges[Index] = OldRanges[Old];
				}
			}
		}
	};

	// The clearing pass over the object array reads every surviving object, and the objects
	// lie all over the heap: asking for what it will read some places ahead keeps it from
	// waiting on each object in turn. Each step reads only what the step before brought in.
	// Prefetching changes nothing but when memory arrives.
	constexpr size_t HeaderDistance = 16;
	constexpr size_t DependentDistance = 8;

	// The class of the object in a slot, read from the slot where it was recorded.
	UClass* SlotClass(const FObjectSlot& Slot)
	{
		return Slot.Class != nullptr ? Slot.Class : Slot.Object->GetClass();
	}

	// Whether the clearing pass has anything to do in objects of the class. Most classes take
	// UObject's AddReferencedObjects, which adds nothing.
	bool MayHoldReferences(const FReferencePropertyCache::FSpan& Entries, const UClass* Class)
	{
		return Entries.Begin != Entries.End
			|| (Class->ClassAddReferencedObjects != nullptr && Class->ClassAddReferencedObjects != &UObject::AddReferencedObjects);
	}

	// The clearing pass reads the header (for the flags) and the references of each object
	// that can hold any; the others it passes over unread.
	void PrefetchAhead(const std::vector<FObjectSlot>& Slots, size_t Index, FReferencePropertyCache& Cache)
	{
		if (Index + HeaderDistance < Slots.size())
		{
			const FObjectSlot& Slot = Slots[Index + HeaderDistance];
			if (Slot.Object != nullptr)
			{
				const UClass* Class = SlotClass(Slot);
				if (MayHoldReferences(Cache.Get(Class), Class))
				{
					__builtin_prefetch(Slot.Object);
				}
			}
		}
		if (Index + DependentDistance < Slots.size())
		{
			const FObjectSlot& Slot = Slots[Index + DependentDistance];
			if (Slot.Object != nullptr)
			{
				const FReferencePropertyCache::FSpan Entries = Cache.Get(SlotClass(Slot));
				const char* Base = reinterpret_cast<const char*>(Slot.Object);
				for (const FReferenceEntry* Entry = Entries.Begin; Entry != Entries.End; ++Entry)
				{
					__builtin_prefetch(Base + Entry->Offset);
				}
			}
		}
	}

	// What a collection works in, kept for the next one so that a collection in steady state
	// allocates next to nothing. A collection started from inside another (by a BeginDestroy)
	// gets scratch of its own.
	struct FCollectionScratch
	{
		std::vector<UObject*> Garbage;
		std::vector<UObject*> NewGarbage;
		FObjectAddressSet GarbageSet;
		FReferencePropertyCache::FStorage ReferenceProperties;
	};

	FCollectionScratch* GSpareScratch = nullptr;

	class FBorrowedScratch
	{
	public:
		FBorrowedScratch() : Scratch(GSpareScratch ? std::exchange(GSpareScratch, nullptr) : new FCollectionScratch) {}
		~FBorrowedScratch()
		{
			if (GSpareScratch == nullptr)
			{
				GSpareScratch = Scratch;
			}
			else
			{
				delete Scratch;
			}
		}
		FBorrowedScratch(const FBorrowedScratch&) = delete;
		FBorrowedScratch& operator=(const FBorrowedScratch&) = delete;

		FCollectionScratch* operator->() const { return Scratch; }

	private:
		FCollectionScratch* Scratch;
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

	// The same, read from the slots: each holds a copy of its object's garbage flag and the
	// slot of its outer. Only an outer that had no slot when its inner was registered sends
	// the walk back to the objects themselves.
	bool IsSlotGarbageByOuter(const std::vector<FObjectSlot>& Slots, size_t Index)
	{
		for (;;)
		{
			const FObjectSlot& Slot = Slots[Index];
			if (Slot.bGarbageFlag)
			{
				return true;
			}
			if (Slot.OuterIndex == INDEX_NONE)
			{
				return false;
			}
			if (Slot.OuterIndex == FObjectSlot::OuterUnknown)
			{
				return IsGarbageByOuter(static_cast<const UObject*>(Slot.Object)->GetOuter());
			}
			Index = static_cast<size_t>(Slot.OuterIndex);
		}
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
	const FBorrowedScratch Scratch;
	std::vector<UObject*>& Garbage = Scratch->Garbage;
	std::vector<UObject*>& NewGarbage = Scratch->NewGarbage;
	FObjectAddressSet& GarbageSet = Scratch->GarbageSet;
	Garbage.clear();
	GarbageSet.Reset();
	for (;;)
	{
		const uint64 MarksBefore = System.NumGarbageMarks;
		const int32 SerialBefore = System.LastSerialNumber;
		NewGarbage.clear();
		// The slots are read in place: these tests create no object. The test of the flags
		// goes first, since nearly every object passes it, and reads only the slots.
		for (size_t Index = 0; Index < System.Slots.size(); ++Index)
		{
			UObject* Object = static_cast<UObject*>(System.Slots[Index].Object);
			if (Object && IsSlotGarbageByOuter(System.Slots, Index) && !GarbageSet.Contains(Object) && !FObjectSystem::IsNeverCollected(Object))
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
			GarbageSet.Insert(Object);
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
		// Only a mark or a new object (made inside something doomed) can add garbage, and the
		// gathering has seen everything else; without either another pass would find nothing.
		if (System.NumGarbageMarks == MarksBefore && System.LastSerialNumber == SerialBefore)
		{
			break;
		}
	}
	GNumCollectedLastTime = static_cast<int32>(Garbage.size());
	if (Garbage.empty())
	{
		return;
	}

	// No surviving object may keep a pointer to what goes.
	FClearReferencesToGarbage Collector(GarbageSet);
	FReferencePropertyCache ReferenceProperties(Scratch->ReferenceProperties);
	for (size_t Index = 0; Index < System.Slots.size(); ++Index)
	{
		PrefetchAhead(System.Slots, Index, ReferenceProperties);
		const FObjectSlot& Slot = System.Slots[Index];
		UObject* Object = static_cast<UObject*>(Slot.Object);
		if (!Object)
		{
			continue;
		}
		// An object that holds no references has nothing to clear, garbage or not.
		UClass* Class = SlotClass(Slot);
		const FReferencePropertyCache::FSpan Entries = ReferenceProperties.Get(Class);
		if (!MayHoldReferences(Entries, Class))
		{
			continue;
		}
		// Everything gathered has begun its destruction, so the flag spares the set most lookups.
		if (Object->HasAnyFlags(RF_BeginDestroyed) && GarbageSet.Contains(Object))
		{
			continue;
		}
		// As Class->CollectStructReferences(Object, Collector) does, from the cached list.
		uint8* Base = reinterpret_cast<uint8*>(Object);
		for (const FReferenceEntry* Entry = Entries.Begin; Entry != Entries.End; ++Entry)
		{
			void* Value = Base + Entry->Offset;
			switch (Entry->Kind)
			{
			case FReferenceEntry::EKind::Pointer:
				Collector.Clear(*static_cast<UObject**>(Value));
				break;
			case FReferenceEntry::EKind::PointerArray:
			{
				FScriptArrayHelper Helper(static_cast<const FArrayProperty*>(Entry->Property), Value);
				for (int32 Element = 0; Element < Helper.Num(); ++Element)
				{
					Collector.Clear(*reinterpret_cast<UObject**>(Helper.GetRawPtr(Element)));
				}
				break;
			}
			case FReferenceEntry::EKind::Property:
			default:
				Entry->Property->CollectReferences(Value, Collector);
				break;
			}
		}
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
