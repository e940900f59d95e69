#pragma once
// CRC-32 (the polynomial of zip and PNG, reflected, 0xEDB88320), for
// checking that bytes read back are the bytes written: a torn or stale block
// does not check. `seed` is the CRC of what went before, so that a chain of
// pieces can be checked piece by piece.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tallyup {

std::uint32_t crc32(std::string_view bytes, std::uint32_t seed = 0);

}  // namespace tallyup
