// Log categories: a name plus the most verbose level shown. Categories are constant-initialised
// globals, so they work from any static initialiser; their FName is made on first use.
#pragma once

#include "CoreTypes.h"
#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"

struct FLogCategoryBase
{
	constexpr FLogCategoryBase(const TCHAR* InCategoryName, ELogVerbosity::Type InDefaultVerbosity)
		: CategoryText(InCategoryName), Verbosity(InDefaultVerbosity)
	{
	}

	const FName& GetCategoryName() const;
	ELogVerbosity::Type GetVerbosity() const { return Verbosity; }
	void SetVerbosity(ELogVerbosity::Type NewVerbosity) { Verbosity = NewVerbosity; }
	// Fatal lines are never suppressed: they stop the program whatever the setting.
	bool IsSuppressed(ELogVerbosity::Type LineVerbosity) const
	{
		return LineVerbosity != ELogVerbosity::Fatal && LineVerbosity > Verbosity;
	}

private:
	const TCHAR* CategoryText;
	mutable FName CategoryName;
	ELogVerbosity::Type Verbosity;
};

template <ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity>
struct FLogCategory : public FLogCategoryBase
{
	// Lines more verbose than this are compiled out.
	static constexpr ELogVerbosity::Type CompileTimeVerbosity = InCompileTimeVerbosity;

	constexpr explicit FLogCategory(const TCHAR* InCategoryName) : FLogCategoryBase(InCategoryName, InDefaultVerbosity) {}
};

#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	extern struct FLogCategory##CategoryName \
		: public ::FLogCategory<::ELogVerbosity::DefaultVerbosity, ::ELogVerbosity::CompileTimeVerbosity> \
	{ \
		constexpr FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {} \
	} CategoryName

#define DEFINE_LOG_CATEGORY(CategoryName) constinit FLogCategory##CategoryName CategoryName

#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	namespace \
	{ \
		struct FLogCategory##CategoryName \
			: public ::FLogCategory<::ELogVerbosity::DefaultVerbosity, ::ELogVerbosity::CompileTimeVerbosity> \
		{ \
			constexpr FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {} \
		}; \
		constinit FLogCategory##CategoryName CategoryName; \
	}
