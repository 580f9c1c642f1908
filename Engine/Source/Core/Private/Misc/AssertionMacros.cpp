// Reporting of failed checks.
#include "Misc/AssertionMacros.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

void FDebug::AssertFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
{
	char Message[2048];
	va_list Args;
	va_start(Args, Format);
	std::vsnprintf(Message, sizeof(Message), Format ? Format : "", Args);
	va_end(Args);

	std::fprintf(stderr, "Assertion failed: %s [File:%s] [Line: %d]\n", Expr, File, Line);
	if (Message[0] != '\0')
	{
		std::fprintf(stderr, "%s\n", Message);
	}
	std::fflush(stderr);
	std::abort();
}
