/*
 * Folds each byte into the checksum with one lookup in a table built at compile time.
 */
#include "runtime/crc32.h"

#include <array>

namespace tallyup {

namespace {
constexpr std::array<std::uint32_t, 256> makeTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    // Entry 128 shifts down to 1 in seven steps; the eighth makes it 0xEDB88320.
    for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}
constexpr std::array<std::uint32_t, 256> kTable = makeTable();
}  // namespace

std::uint32_t crc32(std::string_view bytes, std::uint32_t seed) {
  // Undoes the previous piece's final inversion, so empty bytes give back the seed.
  std::uint32_t c = ~seed;
  for (const char byte : bytes)
    c = kTable[(c ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (c >> 8);
  return ~c;
}

}  // namespace tallyup
