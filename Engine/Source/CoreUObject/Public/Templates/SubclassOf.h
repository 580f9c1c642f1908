// TSubclassOf<T>: a class reference restricted to T and its subclasses. It holds any class, but
// reads as null when the class it holds does not derive from T, as the engine's does.
#pragma once

#include "CoreTypes.h"
#include "UObject/Class.h"

template <class T>
class TSubclassOf
{
public:
	TSubclassOf() = default;
	TSubclassOf(std::nullptr_t) {}
	TSubclassOf(UClass* From) : Class(From) {}
	template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
	TSubclassOf(const TSubclassOf<U>& From) : Class(*From)
	{
	}

	TSubclassOf& operator=(UClass* From)
	{
		Class = From;
		return *this;
	}

	// The class, or null when it is unset or not T or derived from it.
	UClass* Get() const
	{
		if (!Class || !Class->IsChildOf(T::StaticClass()))
		{
			return nullptr;
		}
		return Class;
	}
	UClass* operator*() const { return Get(); }
	UClass* operator->() const { return Get(); }
	operator UClass*() const { return Get(); }

	// The class default object as a T, or null.
	T* GetDefaultObject() const
	{
		UClass* Result = Get();
		return Result ? static_cast<T*>(Result->GetDefaultObject()) : nullptr;
	}

private:
	UClass* Class = nullptr;
};

static_assert(sizeof(TSubclassOf<UObject>) == sizeof(UClass*), "Reflection treats a TSubclassOf as a class pointer");
