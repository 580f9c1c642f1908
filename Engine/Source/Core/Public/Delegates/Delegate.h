// TDelegate: a single-cast delegate, a callable bound to a function, an object's method or a
// functor. Small callables live inside the delegate, so binding one and executing it never
// allocate; only a functor bigger than the inline buffer goes to the heap, once, at bind time.
//
// Delegates bound to engine objects (see CoreUObject) are made with CreateWeakLambda: besides
// the callable they carry a "still alive?" test, and IsBound() turns false once the target is
// gone, so a timer or binding never calls into a destroyed object.
#pragma once

#include "CoreTypes.h"
#include "HAL/UnrealMemory.h"
#include "Misc/AssertionMacros.h"

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

template <typename FuncType>
class TDelegate;

template <typename RetType, typename... ParamTypes>
class TDelegate<RetType(ParamTypes...)>
{
	static constexpr SIZE_T InlineSize = 48;
	static constexpr SIZE_T InlineAlignment = alignof(std::max_align_t);

	struct FOps
	{
		RetType (*Invoke)(void* Storage, ParamTypes&&... Params);
		// Move-constructs into Dest and destroys the source.
		void (*Relocate)(void* Dest, void* Source);
		// Stops the program when the callable cannot be copied.
		void (*Copy)(void* Dest, const void* Source);
		void (*Destroy)(void* Storage);
		// Null when the target is always there.
		bool (*IsAlive)(const void* Storage);
	};

	template <typename CallableType>
	static constexpr bool FitsInline = sizeof(CallableType) <= InlineSize && alignof(CallableType) <= InlineAlignment
		&& std::is_nothrow_move_constructible_v<CallableType>;

	// The operations for one callable type, stored inline or behind a pointer.
	template <typename CallableType>
	struct TOpsFor
	{
		static constexpr bool bInline = FitsInline<CallableType>;

		static CallableType& Get(void* Storage)
		{
			if constexpr (bInline)
			{
				return *std::launder(static_cast<CallableType*>(Storage));
			}
			else
			{
				return **static_cast<CallableType**>(Storage);
			}
		}
		static const CallableType& Get(const void* Storage) { return Get(const_cast<void*>(Storage)); }

		static constexpr bool bHasAliveTest = requires(const CallableType& C) { C.IsTargetAlive(); };

		static RetType Invoke(void* Storage, ParamTypes&&... Params)
		{
			if constexpr (std::is_void_v<RetType>)
			{
				Get(Storage)(std::forward<ParamTypes>(Params)...);
			}
			else
			{
				return Get(Storage)(std::forward<ParamTypes>(Params)...);
			}
		}
		static void Relocate(void* Dest, void* Source)
		{
			if constexpr (bInline)
			{
				CallableType& From = Get(Source);
				::new (Dest) CallableType(std::move(From));
				From.~CallableType();
			}
			else
			{
				*static_cast<CallableType**>(Dest) = *static_cast<CallableType**>(Source);
			}
		}
		static void Copy(void* Dest, const void* Source)
		{
			if constexpr (!std::is_copy_constructible_v<CallableType>)
			{
				checkf(false, "Copied a delegate whose functor cannot be copied");
			}
			else if constexpr (bInline)
			{
				::new (Dest) CallableType(Get(Source));
			}
			else
			{
				*static_cast<CallableType**>(Dest) = NewOnHeap(Get(Source));
			}
		}
		static void Destroy(void* Storage)
		{
			if constexpr (bInline)
			{
				Get(Storage).~CallableType();
			}
			else
			{
				CallableType* Callable = *static_cast<CallableType**>(Storage);
				Callable->~CallableType();
				FMemory::Free(Callable);
			}
		}
		// Through FMemory, so that allocation counts see it in every program.
		template <typename ArgType>
		static CallableType* NewOnHeap(ArgType&& Arg)
		{
			void* Memory = FMemory::Malloc(sizeof(CallableType), alignof(CallableType));
			return ::new (Memory) CallableType(std::forward<ArgType>(Arg));
		}

		static bool IsAlive(const void* Storage)
		{
			if constexpr (bHasAliveTest)
			{
				return Get(Storage).IsTargetAlive();
			}
			else
			{
				return true;
			}
		}

		static constexpr FOps Ops{
			&Invoke,
			&Relocate,
			&Copy,
			&Destroy,
			bHasAliveTest ? &IsAlive : nullptr,
		};
	};

	template <typename UserClass, typename MethodType>
	struct TRawMethod
	{
		UserClass* Object;
		MethodType Method;
		RetType operator()(ParamTypes&&... Params) const { return (Object->*Method)(std::forward<ParamTypes>(Params)...); }
	};

	template <typename FunctorType, typename AliveType>
	struct TWeakFunctor
	{
		FunctorType Functor;
		AliveType Alive;
		RetType operator()(ParamTypes&&... Params)
		{
			if constexpr (std::is_void_v<RetType>)
			{
				Functor(std::forward<ParamTypes>(Params)...);
			}
			else
			{
				return Functor(std::forward<ParamTypes>(Params)...);
			}
		}
		bool IsTargetAlive() const { return static_cast<bool>(Alive()); }
	};

public:
	TDelegate() = default;
	TDelegate(const TDelegate& Other) { CopyFrom(Other); }
	TDelegate(TDelegate&& Other) noexcept { MoveFrom(Other); }
	~TDelegate() { Unbind(); }
	TDelegate& operator=(const TDelegate& Other)
	{
		if (this != &Other)
		{
			Unbind();
			CopyFrom(Other);
		}
		return *this;
	}
	TDelegate& operator=(TDelegate&& Other) noexcept
	{
		if (this != &Other)
		{
			Unbind();
			MoveFrom(Other);
		}
		return *this;
	}

	static TDelegate CreateStatic(RetType (*Function)(ParamTypes...))
	{
		TDelegate Result;
		if (Function)
		{
			Result.Store(Function, nullptr);
		}
		return Result;
	}

	// Bound to a plain C++ object that the caller keeps alive for as long as the delegate may
	// run.
	template <typename UserClass, typename MethodClass>
	static TDelegate CreateRaw(UserClass* Object, RetType (MethodClass::*Method)(ParamTypes...))
	{
		static_assert(std::is_base_of_v<MethodClass, UserClass>, "The method must belong to the object's class");
		check(Object != nullptr && Method != nullptr);
		TDelegate Result;
		Result.Store(TRawMethod<UserClass, RetType (MethodClass::*)(ParamTypes...)>{ Object, Method }, Object);
		return Result;
	}
	template <typename UserClass, typename MethodClass>
	static TDelegate CreateRaw(const UserClass* Object, RetType (MethodClass::*Method)(ParamTypes...) const)
	{
		static_assert(std::is_base_of_v<MethodClass, UserClass>, "The method must belong to the object's class");
		check(Object != nullptr && Method != nullptr);
		TDelegate Result;
		Result.Store(TRawMethod<const UserClass, RetType (MethodClass::*)(ParamTypes...) const>{ Object, Method }, Object);
		return Result;
	}

	template <typename FunctorType>
	static TDelegate CreateLambda(FunctorType&& Functor)
	{
		TDelegate Result;
		Result.Store(std::forward<FunctorType>(Functor), nullptr);
		return Result;
	}

	// Bound to a target whose lifetime the delegate cannot see: IsAlive() (any callable
	// returning bool) is asked before every use, and a dead target leaves the delegate unbound.
	// Object identifies the target for IsBoundToObject.
	template <typename FunctorType, typename AliveType>
	static TDelegate CreateWeakLambda(const void* Object, FunctorType&& Functor, AliveType&& IsAlive)
	{
		using FWeak = TWeakFunctor<std::decay_t<FunctorType>, std::decay_t<AliveType>>;
		TDelegate Result;
		Result.Store(FWeak{ std::forward<FunctorType>(Functor), std::forward<AliveType>(IsAlive) }, Object);
		return Result;
	}

	void BindStatic(RetType (*Function)(ParamTypes...)) { *this = CreateStatic(Function); }
	template <typename UserClass, typename MethodClass>
	void BindRaw(UserClass* Object, RetType (MethodClass::*Method)(ParamTypes...)) { *this = CreateRaw(Object, Method); }
	template <typename UserClass, typename MethodClass>
	void BindRaw(const UserClass* Object, RetType (MethodClass::*Method)(ParamTypes...) const) { *this = CreateRaw(Object, Method); }
	template <typename FunctorType>
	void BindLambda(FunctorType&& Functor) { *this = CreateLambda(std::forward<FunctorType>(Functor)); }
	template <typename FunctorType, typename AliveType>
	void BindWeakLambda(const void* Object, FunctorType&& Functor, AliveType&& IsAlive)
	{
		*this = CreateWeakLambda(Object, std::forward<FunctorType>(Functor), std::forward<AliveType>(IsAlive));
	}

	// True when something is bound and, for a weak binding, its target is still alive.
	bool IsBound() const { return Ops != nullptr && (Ops->IsAlive == nullptr || Ops->IsAlive(Storage)); }
	// True when bound (alive or not) to the given object by CreateRaw or CreateWeakLambda.
	bool IsBoundToObject(const void* Object) const { return Ops != nullptr && Object != nullptr && BoundObject == Object; }

	void Unbind()
	{
		if (Ops)
		{
			Ops->Destroy(Storage);
			Ops = nullptr;
			BoundObject = nullptr;
		}
	}

	// Calls the target; calling an unbound delegate is a bug.
	RetType Execute(ParamTypes... Params) const
	{
		checkf(IsBound(), "Executed a delegate that is not bound (or whose target is gone)");
		return Ops->Invoke(Storage, std::forward<ParamTypes>(Params)...);
	}

	// Calls the target if there is one; returns whether it did.
	bool ExecuteIfBound(ParamTypes... Params) const
		requires std::is_void_v<RetType>
	{
		if (!IsBound())
		{
			return false;
		}
		Ops->Invoke(Storage, std::forward<ParamTypes>(Params)...);
		return true;
	}

private:
	template <typename CallableArg>
	void Store(CallableArg&& Callable, const void* Object)
	{
		using CallableType = std::decay_t<CallableArg>;
		using FOpsFor = TOpsFor<CallableType>;
		if constexpr (FOpsFor::bInline)
		{
			::new (static_cast<void*>(Storage)) CallableType(std::forward<CallableArg>(Callable));
		}
		else
		{
			*reinterpret_cast<CallableType**>(Storage) = FOpsFor::NewOnHeap(std::forward<CallableArg>(Callable));
		}
		Ops = &FOpsFor::Ops;
		BoundObject = Object;
	}

	void CopyFrom(const TDelegate& Other)
	{
		if (Other.Ops)
		{
			Other.Ops->Copy(Storage, Other.Storage);
			Ops = Other.Ops;
			BoundObject = Other.BoundObject;
		}
	}

	void MoveFrom(TDelegate& Other)
	{
		if (Other.Ops)
		{
			Other.Ops->Relocate(Storage, Other.Storage);
			Ops = Other.Ops;
			BoundObject = Other.BoundObject;
			Other.Ops = nullptr;
			Other.BoundObject = nullptr;
		}
	}

	alignas(InlineAlignment) mutable unsigned char Storage[InlineSize];
	const FOps* Ops = nullptr;
	const void* BoundObject = nullptr;
};

#define DECLARE_DELEGATE(DelegateName) using DelegateName = TDelegate<void()>
#define DECLARE_DELEGATE_OneParam(DelegateName, Param1Type) using DelegateName = TDelegate<void(Param1Type)>
#define DECLARE_DELEGATE_TwoParams(DelegateName, Param1Type, Param2Type) \
	using DelegateName = TDelegate<void(Param1Type, Param2Type)>
#define DECLARE_DELEGATE_ThreeParams(DelegateName, Param1Type, Param2Type, Param3Type) \
	using DelegateName = TDelegate<void(Param1Type, Param2Type, Param3Type)>
#define DECLARE_DELEGATE_RetVal(RetValType, DelegateName) using DelegateName = TDelegate<RetValType()>
#define DECLARE_DELEGATE_RetVal_OneParam(RetValType, DelegateName, Param1Type) \
	using DelegateName = TDelegate<RetValType(Param1Type)>
