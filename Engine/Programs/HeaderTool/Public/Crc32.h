// The checksum the generated code records for declarations and packages: the common CRC-32
// (reflected polynomial 0xEDB88320, initial value and final xor 0xFFFFFFFF), as zlib computes it.
#pragma once

#include <cstdint>
#include <string>

uint32_t Crc32(const std::string& Text);
