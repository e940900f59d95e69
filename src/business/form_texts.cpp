/*
 * Gives a stored date as text that can be edited and read back.
 */
#include "business/form_texts.h"

#include <cstdio>

namespace tallyup {

std::string editableDateText(const PackedDate& packed) {
  const std::string text = dateText(packed);
  if (parseDate(text) == packed) return text;
  const DateParts date = unpackDate(packed);
  char full[40];
  // The unpacked year counts from 1900, so 126 becomes 2026.
  std::snprintf(full, sizeof full, "%02d/%02d/%04d", date.month, date.day, 1900 + date.year);
  return full;
}

}  // namespace tallyup
