// The hand-registered classes of this module, the failure path of CastChecked, and the log
// categories without a home of their own.
#include "UObject/Class.h"
#include "UObject/CoreUObjectLog.h"
#include "UObject/Package.h"
#include "Templates/Casts.h"

DEFINE_LOG_CATEGORY(LogCasts);

IMPLEMENT_CLASS(UField, 0)
IMPLEMENT_CLASS(UStruct, 0)
IMPLEMENT_CLASS(UClass, 0)
IMPLEMENT_CLASS(UFunction, 0)
IMPLEMENT_CLASS(UScriptStruct, 0)
IMPLEMENT_CLASS(UPackage, 0)

namespace UE::CoreUObject::Private
{
	void CastCheckedFailed(const UObject* Src, const UClass* ToClass)
	{
		if (!Src)
		{
			UE_LOG(LogCasts, Fatal, TEXT("Cast of nullptr to %s failed"), ToClass ? *ToClass->GetName() : TEXT("a class"));
		}
		UE_LOG(LogCasts, Fatal, TEXT("Cast of %s to %s failed"), *Src->GetFullName(), *ToClass->GetName());
	}
}
