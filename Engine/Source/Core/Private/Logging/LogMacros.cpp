// Formatting log lines and sending them to GLog.
#include "Logging/LogMacros.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

// Turns printf-style arguments into text and passes it to GLog with a verbosity and a category
// name. Logf and LogfFatal both format through FormatAndThen, which lends the finished text to a
// callback. LogfFatal then flushes and aborts, so it does not return to its caller.
DEFINE_LOG_CATEGORY(LogTemp);

const FName& FLogCategoryBase::GetCategoryName() const
{
	// The name is built on first request and kept. With null or empty text it stays None, and the
	// test simply runs again on the next call.
	if (CategoryName.IsNone() && CategoryText && *CategoryText)
	{
		CategoryName = FName(CategoryText);
	}
	return CategoryName;
}

namespace
{
	// Formats into a stack buffer, falling back to the heap only for very long lines, so that
	// logging from a frame does not allocate.
	template <typename FunctionType>
	void FormatAndThen(const TCHAR* Format, va_list Args, FunctionType&& Then)
	{
		char Buffer[2048];
		va_list Measure;
		// vsnprintf uses up the va_list it is given, so the first pass works on a copy and leaves
		// Args intact for the heap pass.
		va_copy(Measure, Args);
		const int Needed = std::vsnprintf(Buffer, sizeof(Buffer), Format, Measure);
		va_end(Measure);
		if (Needed < 0)
		{
			Then(TEXT("(unformattable log line)"));
		}
		else if (static_cast<SIZE_T>(Needed) < sizeof(Buffer))
		{
			// Needed leaves out the terminator: 2047 characters still fit here, while 2048 would
			// need 2049 bytes and take the heap path.
			Then(Buffer);
		}
		else
		{
			std::string Long(static_cast<SIZE_T>(Needed), '\0');
			std::vsnprintf(Long.data(), Long.size() + 1, Format, Args);
			Then(Long.c_str());
		}
	}
}

void FMsg::Logf(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	// Text points into storage that ends with FormatAndThen, so a device that keeps the line must
	// copy it.
	FormatAndThen(Format, Args, [&](const TCHAR* Text) { GLog->Serialize(Text, Verbosity, Category.GetCategoryName()); });
	va_end(Args);
}

void FMsg::LogfFatal(const ANSICHAR* File, int32 Line, const FLogCategoryBase& Category, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	FormatAndThen(Format, Args, [&](const TCHAR* Text) { GLog->Serialize(Text, ELogVerbosity::Fatal, Category.GetCategoryName()); });
	va_end(Args);
	std::fprintf(stderr, "Fatal error logged at [File:%s] [Line: %d]\n", File, Line);
	// abort runs no static destructors or exit handlers, so anything still buffered has to be
	// flushed first.
	GLog->Flush();
	std::fflush(stderr);
	std::abort();
}
