#pragma once
// Record texts as the listings compare them and the corrections show them:
// upper case for the payee and purpose searches, trailing blanks removed.
#include <string>
#include <string_view>

#include "runtime/letter_case.h"

namespace tallyup {

inline std::string withoutTrailingBlanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// True when the typed text occurs anywhere in the field, both in upper case;
// an empty text occurs in every field.
inline bool containsUpperCased(std::string_view field, const std::string& typed) {
  return upperCased(std::string(field)).find(upperCased(typed)) != std::string::npos;
}

}  // namespace tallyup
