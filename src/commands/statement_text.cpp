/*
 * Turns the bytes of a bank's file into displayable UTF-8: bytes that pass as UTF-8 are copied,
 * others go one at a time through the code page table, then control characters become blanks and
 * the ends are cut.
 */
#include "commands/statement_text.h"

#include <array>
#include <cctype>
#include <cstdint>

#include "runtime/cp437.h"

namespace tallyup {

namespace {
// Bytes 0x80 to 0x9F of code page 1252 (0 where it has no character); the
// bytes from 0xA0 on are the code points of the same number.
constexpr std::array<char16_t, 32> kWindows1252 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t windows1252(std::uint8_t byte) {
  if (byte < 0x80 || byte >= 0xA0) return byte;
  const char16_t mapped = kWindows1252[byte - 0x80];
  // A zero marks a byte without a character: 0x81 becomes a question mark.
  return mapped == 0 ? U'?' : mapped;
}
}  // namespace

// The result points into the caller's buffer, so it must not outlive that.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return text;
}

std::string statementText(std::string_view bytes) {
  std::string text;
  if (isUtf8(bytes)) {
    text = bytes;
  } else {
    for (const char ch : bytes) appendUtf8(text, windows1252(static_cast<std::uint8_t>(ch)));
  }
  // Every byte of a multi-byte UTF-8 character is 0x80 or above, so going byte by byte splits
  // none.
  for (char& ch : text)
    if (static_cast<unsigned char>(ch) < 32 || ch == 127) ch = ' ';
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace tallyup
