// Always-on invariant checks: a broken invariant reports where it broke and stops the program.
#pragma once

#include "CoreTypes.h"

struct FDebug
{
	// Reports the failed expression and an optional printf-style message, flushes every log
	// device and aborts. Never returns, so callers can rely on the checked condition after it.
	[[noreturn]] static void AssertFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line);
	[[noreturn]] static void AssertFailedf(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
		__attribute__((format(printf, 4, 5)));
};

#define check(expr) \
	do { if (!(expr)) [[unlikely]] { ::FDebug::AssertFailed(#expr, __FILE__, __LINE__); } } while (0)

#define checkf(expr, format, ...) \
	do { if (!(expr)) [[unlikely]] { ::FDebug::AssertFailedf(#expr, __FILE__, __LINE__, format __VA_OPT__(,) __VA_ARGS__); } } while (0)

// Like check, but the expression is evaluated in every build; it is part of the program's work.
#define verify(expr) check(expr)
#define verifyf(expr, format, ...) checkf(expr, format __VA_OPT__(,) __VA_ARGS__)

#define checkNoEntry() ::FDebug::AssertFailed("Enclosing block should never be called", __FILE__, __LINE__)
