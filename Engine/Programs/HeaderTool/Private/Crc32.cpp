// CRC-32 with a table built once.
#include "Crc32.h"

#include <array>

namespace
{
// Computes the CRC-32 of a string byte by byte, using a 256-entry remainder table that the first
// call builds and later calls reuse.
std::array<uint32_t, 256> MakeTable()
{
	std::array<uint32_t, 256> Table{};
	for (uint32_t I = 0; I < 256; ++I)
	{
		uint32_t Value = I;
		for (int Bit = 0; Bit < 8; ++Bit)
		{
			Value = (Value & 1u) ? (Value >> 1) ^ 0xEDB88320u : Value >> 1;
		}
		Table[I] = Value;
	}
	return Table;
}
} // namespace

uint32_t Crc32(const std::string& Text)
{
	static const std::array<uint32_t, 256> Table = MakeTable();
	uint32_t Crc = 0xFFFFFFFFu;
	for (const char C : Text)
	{
		Crc = Table[(Crc ^ static_cast<unsigned char>(C)) & 0xFFu] ^ (Crc >> 8);
	}
	// Empty text gives 0, because the start value cancels out here.
	return Crc ^ 0xFFFFFFFFu;
}
