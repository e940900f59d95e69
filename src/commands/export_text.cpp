/*
 * Turns stored fields into export text by appending to the caller's string; the forms that return
 * a string wrap the appending ones. Dates, whole numbers and amounts share appendDigits, and
 * amounts are split by integer division, so no cent is lost to rounding.
 */
#include "commands/export_text.h"

#include <algorithm>
#include <cstdint>

#include "runtime/cp437.h"
#include "runtime/decimal_digits.h"

namespace tallyup {

namespace {
bool isBlank(char ch) {
  return ch == '\0' || static_cast<unsigned char>(ch) <= 32 || ch == 127;
}

// The digits of a number, at least width of them (zeros before), at the end
// of out.
void appendDigits(std::string& out, std::uint64_t number, int width) {
  // Room for the 20 digits of the largest 64-bit number; they are written backwards from the end,
  // and so are the zeros.
  char digits[24];
  char* const end = digits + sizeof digits;
  char* start = digitsBefore(number, end);
  while (end - start < width) *--start = '0';
  out.append(start, end);
}
}  // namespace

void appendExportText(std::string& out, std::string_view codePage) {
  while (!codePage.empty() && isBlank(codePage.back())) codePage.remove_suffix(1);
  // Most texts are plain ASCII: taken whole.
  if (std::all_of(codePage.begin(), codePage.end(), [](char ch) {
        // Where char is signed, a byte above 127 would be negative; the cast keeps the comparisons
        // right.
        const auto byte = static_cast<std::uint8_t>(ch);
        return byte >= 32 && byte < 127;
      })) {
    out += codePage;
    return;
  }
  for (const char ch : codePage) {
    const auto byte = static_cast<std::uint8_t>(ch);
    if (byte == 0) continue;
    if (byte < 32 || byte == 127)
      out += ' ';
    else if (byte < 128)
      out += ch;
    else
      appendUtf8(out, cp437ToUnicode(byte));
  }
}

std::string exportText(std::string_view codePage) {
  std::string text;
  appendExportText(text, codePage);
  return text;
}

void appendIsoDate(std::string& out, const PackedDate& date) {
  if (dayNumber(date) == 0) return;
  const DateParts parts = unpackDate(date);
  // The stored year 93 gives 1993, and 125 gives 2025.
  appendDigits(out, static_cast<std::uint64_t>(1900 + parts.year), 4);
  out += '-';
  appendDigits(out, static_cast<std::uint64_t>(parts.month), 2);
  out += '-';
  appendDigits(out, static_cast<std::uint64_t>(parts.day), 2);
}

std::string isoDate(const PackedDate& date) {
  std::string text;
  appendIsoDate(text, date);
  return text;
}

void appendInteger(std::string& out, std::int64_t number) {
  if (number < 0) out += '-';
  // Negating as unsigned also works for the lowest 64-bit value, whose positive counterpart does
  // not fit the signed type.
  appendDigits(
      out, number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number),
      1);
}

void appendAmount(std::string& out, std::int64_t cents) {
  const std::uint64_t size =
      cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  // The sign is written apart from the digits: -5 cents has 0 whole units, which would lose it,
  // and comes out as "-0.05".
  if (cents < 0) out += '-';
  appendDigits(out, size / 100, 1);
  out += '.';
  appendDigits(out, size % 100, 2);
}

std::string amountText(std::int64_t cents) {
  std::string text;
  appendAmount(text, cents);
  return text;
}

std::string csvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char ch : text) {
    if (ch == '"') quoted += '"';
    quoted += ch;
  }
  return quoted + "\"";
}

}  // namespace tallyup
