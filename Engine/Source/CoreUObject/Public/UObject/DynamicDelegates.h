// DECLARE_DYNAMIC_MULTICAST_DELEGATE and its _OneParam ... _SixParams forms. Each declares the
// delegate type with a Broadcast that packs its arguments, in declaration order and as values
// (const T& becomes T), into a parameter block laid out like the header tool's parameter struct
// of a function with that signature.
#pragma once

#include "UObject/ScriptDelegates.h"

#include <type_traits>

#define ORBIT_DYNAMIC_DELEGATE_PARM(T) std::remove_cvref_t<T>

#define DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName) \
	class DelegateName : public TBaseDynamicMulticastDelegate<> \
	{ \
	public: \
		void Broadcast() const { ProcessMulticastDelegate(nullptr, 0); } \
	};

#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(DelegateName, T1, N1) \
	class DelegateName : public TBaseDynamicMulticastDelegate<T1> \
	{ \
	public: \
		struct FParms \
		{ \
			ORBIT_DYNAMIC_DELEGATE_PARM(T1) N1; \
		}; \
		void Broadcast(T1 In1) const \
		{ \
			FParms Parms{ In1 }; \
			ProcessMulticastDelegate(&Parms, sizeof(Parms)); \
		} \
	};

#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(DelegateName, T1, N1, T2, N2) \
	class DelegateName : public TBaseDynamicMulticastDelegate<T1, T2> \
	{ \
	public: \
		struct FParms \
		{ \
			ORBIT_DYNAMIC_DELEGATE_PARM(T1) N1; \
			ORBIT_DYNAMIC_DELEGATE_PARM(T2) N2; \
		}; \
		void Broadcast(T1 In1, T2 In2) const \
		{ \
			FParms Parms{ In1, In2 }; \
			ProcessMulticastDelegate(&Parms, sizeof(Parms)); \
		} \
	};

#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(DelegateName, T1, N1, T2, N2, T3, N3) \
	class DelegateName : public TBaseDynamicMulticastDelegate<T1, T2, T3> \
	{ \
	public: \
		struct FParms \
		{ \
			ORBIT_DYNAMIC_DELEGATE_PARM(T1) N1; \
			ORBIT_DYNAMIC_DELEGATE_PARM(T2) N2; \
			ORBIT_DYNAMIC_DELEGATE_PARM(T3) N3; \
		}; \
		void Broadcast(T1 In1, T2 In2, T3 In3) const \
		{ \
			FParms Parms{ In1, In2, In3 }; \
			ProcessMulticastDelegate(&Parms, sizeof(Parms)); \
		} \
	};

#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4) \
	class DelegateName : public TBaseDynamicMulticastDelegate<T1, T2, T3, T4> \
	{ \
	public: \
		struct FParms \
		{ \
			ORBIT_DYNAMIC_DELEGATE_PARM(T1) N1; \
			ORBIT_DYNAMIC_DELEGATE_PARM(T2) N2; \
			ORBIT_DYNAMIC_DELEGATE_PARM(T3) N3; \
			ORBIT_DYNAMIC_DELEGATE_PARM(T4) N4; \
		}; \
		void Broadcast(T1 In1, T2 In2, T3 In3, T4 In4) const \
		{ \
			FParms Parms{ In1, In2, In3, In4 }; \
			ProcessMulticastDelegate(&Parms, sizeof(Parms)); \
		} \
	};

#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5) \
	class DelegateName : public TBaseDynamicMulticastDelegate<T1, T2, T3, T4, T5> \
	{ \
	public: \
		struct FParms \
		{ \
			ORBIT_DYNAMIC_DELEGATE_PARM(T1) N1; \
			ORBIT_DYNAMIC_DELEGATE_PARM(T2) N2; \
			ORBIT_DYNAMIC_DELEGATE_PARM(T3) N3; \
			ORBIT_DYNAMIC_DELEGATE_PARM(T4) N4; \
			ORBIT_DYNAMIC_DELEGATE_PARM(T5) N5; \
		}; \
		void Broadcast(T1 In1, T2 In2, T3 In3, T4 In4, T5 In5) const \
		{ \
			FParms Parms{ In1, In2, In3, In4, In5 }; \
			ProcessMulticastDelegate(&Parms, sizeof(Parms)); \
		} \
	};

#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6) \
	class DelegateName : public TBaseDynamicMulticastDelegate<T1, T2, T3, T4, T5, T6> \
	{ \
	public: \
		struct FParms \
		{ \
			ORBIT_DYNAMIC_DELEGATE_PARM(T1) N1; \
			ORBIT_DYNAMIC_DELEGATE_PARM(T2) N2; \
			ORBIT_DYNAMIC_DELEGATE_PARM(T3) N3; \
			ORBIT_DYNAMIC_DELEGATE_PARM(T4) N4; \
			ORBIT_DYNAMIC_DELEGATE_PARM(T5) N5; \
			ORBIT_DYNAMIC_DELEGATE_PARM(T6) N6; \
		}; \
		void Broadcast(T1 In1, T2 In2, T3 In3, T4 In4, T5 In5, T6 In6) const \
		{ \
			FParms Parms{ In1, In2, In3, In4, In5, In6 }; \
			ProcessMulticastDelegate(&Parms, sizeof(Parms)); \
		} \
	};
