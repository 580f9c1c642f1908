// Cast, CastChecked and ExactCast between engine object types, and the cast of an object to a
// native interface (its I-class part).
#pragma once

#include "CoreTypes.h"
#include "UObject/Class.h"
#include "UObject/Object.h"

#include <type_traits>

// A native interface side: it names its reflected class and is not itself an object.
template <typename T>
concept CNativeInterface = requires { typename T::UClassType; } && !std::is_base_of_v<UObject, T>;

namespace UE::CoreUObject::Private
{
	template <typename From>
	UObject* ToUObject(From* Src)
	{
		if constexpr (CNativeInterface<std::remove_cv_t<From>>)
		{
			return Src ? Src->_getUObject() : nullptr;
		}
		else
		{
			return const_cast<UObject*>(static_cast<const UObject*>(Src));
		}
	}

	[[noreturn]] COREUOBJECT_API void CastCheckedFailed(const UObject* Src, const UClass* ToClass);

	// The class object a cast to To tests against: the reflected side for a native interface.
	template <typename To>
	UClass* CastTargetClass()
	{
		if constexpr (CNativeInterface<To>)
		{
			return To::UClassType::StaticClass();
		}
		else
		{
			return To::StaticClass();
		}
	}
}

enum class ECastCheckedType : uint8
{
	NullAllowed,
	NullChecked,
};

// The object as a To when it is one (for an interface: when its class implements it natively),
// else null; null for null.
template <typename To, typename From>
To* Cast(From* Src)
{
	UObject* Object = UE::CoreUObject::Private::ToUObject(Src);
	if (!Object)
	{
		return nullptr;
	}
	if constexpr (CNativeInterface<To>)
	{
		return static_cast<To*>(Object->GetInterfaceAddress(To::UClassType::StaticClass()));
	}
	else
	{
		return Object->IsA(To::StaticClass()) ? static_cast<To*>(Object) : nullptr;
	}
}

template <typename To, typename From>
const To* Cast(const From* Src)
{
	return Cast<To>(const_cast<From*>(Src));
}

// Only when the object's class is exactly To's.
template <typename To, typename From>
To* ExactCast(From* Src)
{
	UObject* Object = UE::CoreUObject::Private::ToUObject(Src);
	return Object && Object->GetClass() == To::StaticClass() ? static_cast<To*>(Object) : nullptr;
}

// As Cast, but an object of another class stops the program; so does null unless allowed.
template <typename To, typename From>
To* CastChecked(From* Src, ECastCheckedType CheckType = ECastCheckedType::NullChecked)
{
	UObject* Object = UE::CoreUObject::Private::ToUObject(Src);
	if (!Object)
	{
		if (CheckType == ECastCheckedType::NullChecked)
		{
			// The message names the class that was wanted, so a null failure is as traceable as a
			// wrong-class one.
			UE::CoreUObject::Private::CastCheckedFailed(nullptr, UE::CoreUObject::Private::CastTargetClass<To>());
		}
		return nullptr;
	}
	To* Result = Cast<To>(Object);
	if (!Result)
	{
		UE::CoreUObject::Private::CastCheckedFailed(Object, UE::CoreUObject::Private::CastTargetClass<To>());
	}
	return Result;
}
