#pragma once
// Upper case as the original's UCASE$ made it: only the letters a to z
// change, whatever the locale, so that keys, names and record texts compare
// the same everywhere.
#include <string>

namespace tallyup {

constexpr char upperCase(char ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

inline std::string upperCased(std::string text) {
  for (char& ch : text) ch = upperCase(ch);
  return text;
}

}  // namespace tallyup
