// TMap: a hash map with the engine's spelling, over std::unordered_map. Iteration yields
// TPair elements with Key and Value members, in no particular order.
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"

#include <functional>
#include <unordered_map>
#include <utility>

template <typename KeyType, typename ValueType>
struct TPair
{
	KeyType Key;
	ValueType Value;
};

template <typename KeyType, typename ValueType>
class TMap
{
	using FElement = TPair<KeyType, ValueType>;
	// The key is kept twice, once by the hash table and once in the element, so that iteration
	// can hand out references to a pair with Key and Value members. Changing an element's Key
	// through an iterator is a bug, as it is in the engine.
	using FStorage = std::unordered_map<KeyType, FElement>;

public:
	using ElementType = FElement;

	TMap() = default;

	int32 Num() const { return static_cast<int32>(Storage.size()); }
	bool IsEmpty() const { return Storage.empty(); }
	void Empty() { Storage.clear(); }
	void Reset() { Storage.clear(); }

	// Adds the pair, replacing the value when the key is already there; returns the value.
	template <typename K, typename V>
	ValueType& Add(K&& InKey, V&& InValue)
	{
		const KeyType Key(std::forward<K>(InKey));
		if (const auto It = Storage.find(Key); It != Storage.end())
		{
			It->second.Value = std::forward<V>(InValue);
			return It->second.Value;
		}
		return Storage.try_emplace(Key, FElement{ Key, ValueType(std::forward<V>(InValue)) }).first->second.Value;
	}
	// Adds the key with a value-initialised value, replacing any value it had.
	ValueType& Add(const KeyType& Key) { return Add(Key, ValueType()); }

	// Adds the key with a value made from Args unless the key is already there; returns the value.
	template <typename... ArgsType>
	ValueType& Emplace(const KeyType& Key, ArgsType&&... Args)
	{
		auto It = Storage.find(Key);
		if (It == Storage.end())
		{
			It = Storage.try_emplace(Key, FElement{ Key, ValueType(std::forward<ArgsType>(Args)...) }).first;
		}
		return It->second.Value;
	}

	ValueType& FindOrAdd(const KeyType& Key) { return Emplace(Key); }

	ValueType* Find(const KeyType& Key)
	{
		const auto It = Storage.find(Key);
		return It != Storage.end() ? &It->second.Value : nullptr;
	}
	const ValueType* Find(const KeyType& Key) const
	{
		const auto It = Storage.find(Key);
		return It != Storage.end() ? &It->second.Value : nullptr;
	}
	// A copy of the value, or a value-initialised one when the key is missing.
	ValueType FindRef(const KeyType& Key) const
	{
		const ValueType* Value = Find(Key);
		return Value ? *Value : ValueType();
	}
	ValueType& FindChecked(const KeyType& Key)
	{
		ValueType* Value = Find(Key);
		checkf(Value != nullptr, "Key is not in the map");
		return *Value;
	}
	const ValueType& FindChecked(const KeyType& Key) const
	{
		const ValueType* Value = Find(Key);
		checkf(Value != nullptr, "Key is not in the map");
		return *Value;
	}
	bool Contains(const KeyType& Key) const { return Storage.find(Key) != Storage.end(); }

	// Returns how many pairs went (0 or 1).
	int32 Remove(const KeyType& Key) { return static_cast<int32>(Storage.erase(Key)); }

	template <typename StorageIterator, typename Element>
	class TIterator
	{
	public:
		explicit TIterator(StorageIterator InIt) : It(InIt) {}
		Element& operator*() const { return It->second; }
		Element* operator->() const { return &It->second; }
		TIterator& operator++()
		{
			++It;
			return *this;
		}
		bool operator==(const TIterator& Other) const { return It == Other.It; }
		bool operator!=(const TIterator& Other) const { return It != Other.It; }

	private:
		StorageIterator It;
	};
	using FIterator = TIterator<typename FStorage::iterator, FElement>;
	using FConstIterator = TIterator<typename FStorage::const_iterator, const FElement>;

	FIterator begin() { return FIterator(Storage.begin()); }
	FIterator end() { return FIterator(Storage.end()); }
	FConstIterator begin() const { return FConstIterator(Storage.begin()); }
	FConstIterator end() const { return FConstIterator(Storage.end()); }

private:
	FStorage Storage;
};
