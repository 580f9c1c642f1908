// TWeakObjectPtr<T>: the typed weak reference.
#pragma once

#include "CoreTypes.h"
#include "UObject/WeakObjectPtr.h"

#include <type_traits>

// Stores an untyped FWeakObjectPtr and puts T back on the way out: pointers are converted to
// UObject when stored and cast down again in Get. The index and serial number in WeakPtr are its
// only state, so copying one neither touches the object nor keeps it.
template <class T>
class TWeakObjectPtr
{
public:
	TWeakObjectPtr() = default;
	TWeakObjectPtr(std::nullptr_t) {}
	template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TWeakObjectPtr(U* Object) : WeakPtr(static_cast<const UObject*>(static_cast<const T*>(Object)))
	{
	}
	template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TWeakObjectPtr(const TWeakObjectPtr<U>& Other) : WeakPtr(Other.GetWeakPtr())
	{
	}

	template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TWeakObjectPtr& operator=(U* Object)
	{
		WeakPtr = static_cast<const UObject*>(static_cast<const T*>(Object));
		return *this;
	}
	TWeakObjectPtr& operator=(std::nullptr_t)
	{
		WeakPtr.Reset();
		return *this;
	}

	T* Get(bool bEvenIfPendingKill = false) const { return static_cast<T*>(WeakPtr.Get(bEvenIfPendingKill)); }
	T* operator->() const { return Get(); }
	// Get may return null, so the caller must know that the object is still there.
	T& operator*() const { return *Get(); }
	bool IsValid(bool bEvenIfPendingKill = false) const { return WeakPtr.IsValid(bEvenIfPendingKill); }
	explicit operator bool() const { return IsValid(); }
	bool IsStale() const { return WeakPtr.IsStale(); }
	void Reset() { WeakPtr.Reset(); }

	const FWeakObjectPtr& GetWeakPtr() const { return WeakPtr; }

	// Compares index and serial, so a stale pointer differs from a reset one although both read as
	// null.
	template <class U>
	bool operator==(const TWeakObjectPtr<U>& Other) const
	{
		return WeakPtr == Other.GetWeakPtr();
	}
	template <class U>
	bool operator!=(const TWeakObjectPtr<U>& Other) const
	{
		return WeakPtr != Other.GetWeakPtr();
	}
	// Get(true) keeps an object marked as garbage equal to its own pointer until it is destroyed.
	bool operator==(const T* Other) const { return Get(true) == Other; }
	bool operator!=(const T* Other) const { return Get(true) != Other; }

private:
	FWeakObjectPtr WeakPtr;
};
