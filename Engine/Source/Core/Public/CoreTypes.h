// Fixed-size integer and character types and the few basic macros every engine file leans on.
#pragma once

#include <cstddef>
#include <cstdint>

using int8 = std::int8_t;
using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;
using uint8 = std::uint8_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;
using SIZE_T = std::size_t;
using PTRINT = std::intptr_t;
using UPTRINT = std::uintptr_t;

// All text in the engine is 8-bit UTF-8, so the wide and narrow character types are the same.
using ANSICHAR = char;
using TCHAR = char;

#define TEXT(x) x

#define FORCEINLINE inline __attribute__((always_inline))
#define FORCENOINLINE __attribute__((noinline))

inline constexpr int32 INDEX_NONE = -1;

// Alignment that FMemory gives when the caller asks for none (alignment 0).
inline constexpr uint32 DEFAULT_ALIGNMENT = 16;
