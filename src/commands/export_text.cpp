#include "commands/export_text.h"

#include <cstdio>

#include "runtime/cp437.h"

namespace tallyup {

std::string exportText(std::string_view codePage) {
  std::string bytes;
  for (const char ch : codePage) {
    if (ch == '\0') continue;
    bytes += static_cast<unsigned char>(ch) < 32 || ch == 127 ? ' ' : ch;
  }
  const std::size_t end = bytes.find_last_not_of(' ');
  bytes.resize(end == std::string::npos ? 0 : end + 1);
  return codePageToPath(bytes);
}

std::string isoDate(const PackedDate& date) {
  if (dayNumber(date) == 0) return "";
  const DateParts parts = unpackDate(date);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", 1900 + parts.year, parts.month, parts.day);
  return text;
}

std::string amountText(std::int64_t cents) {
  const std::uint64_t size =
      cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  const std::string cent = std::to_string(size % 100);
  return (cents < 0 ? "-" : "") + std::to_string(size / 100) + "." + (cent.size() < 2 ? "0" : "") +
         cent;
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
