// UE_LOG and its categories. A line is "Category: Verbosity: text" (no verbosity word for Log
// and Display); a Fatal line is written, every device flushed, and the program aborted.
#pragma once

#include "CoreTypes.h"
#include "Logging/LogCategory.h"
#include "Logging/LogVerbosity.h"
#include "Misc/OutputDeviceRedirector.h"

#include <type_traits>

struct FMsg
{
	static void Logf(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const TCHAR* Format, ...)
		__attribute__((format(printf, 3, 4)));
	[[noreturn]] static void LogfFatal(const ANSICHAR* File, int32 Line, const FLogCategoryBase& Category, const TCHAR* Format, ...)
		__attribute__((format(printf, 4, 5)));
};

#define UE_LOG(CategoryName, Verbosity, Format, ...) \
	do \
	{ \
		if constexpr (::ELogVerbosity::Verbosity == ::ELogVerbosity::Fatal) \
		{ \
			::FMsg::LogfFatal(__FILE__, __LINE__, CategoryName, Format __VA_OPT__(,) __VA_ARGS__); \
		} \
		else if constexpr (::ELogVerbosity::Verbosity <= std::remove_cvref_t<decltype(CategoryName)>::CompileTimeVerbosity) \
		{ \
			if (!CategoryName.IsSuppressed(::ELogVerbosity::Verbosity)) \
			{ \
				::FMsg::Logf(CategoryName, ::ELogVerbosity::Verbosity, Format __VA_OPT__(,) __VA_ARGS__); \
			} \
		} \
	} while (0)

// UE_LOG only when Condition holds.
#define UE_CLOG(Condition, CategoryName, Verbosity, Format, ...) \
	do \
	{ \
		if (Condition) \
		{ \
			UE_LOG(CategoryName, Verbosity, Format __VA_OPT__(,) __VA_ARGS__); \
		} \
	} while (0)

// The catch-all category.
DECLARE_LOG_CATEGORY_EXTERN(LogTemp, Log, All);
