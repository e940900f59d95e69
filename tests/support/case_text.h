#pragma once
// The texts a table test's case is shown by, in a failure and in the test's
// name: keys by their names, typed text with its control keys named, lists
// one item after another. No line breaks: a case is one line.
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/keys.h"

namespace tallyup::testing {

inline std::string keyName(const Key& key) {
  static const std::pair<const Key*, const char*> kNames[] = {{&keys::Enter, "Enter"},
                                                              {&keys::Esc, "Esc"},
                                                              {&keys::Backspace, "Backspace"},
                                                              {&keys::Tab, "Tab"},
                                                              {&keys::ShiftTab, "ShiftTab"},
                                                              {&keys::F1, "F1"},
                                                              {&keys::F2, "F2"},
                                                              {&keys::F3, "F3"},
                                                              {&keys::F4, "F4"},
                                                              {&keys::F5, "F5"},
                                                              {&keys::F6, "F6"},
                                                              {&keys::F7, "F7"},
                                                              {&keys::F8, "F8"},
                                                              {&keys::F9, "F9"},
                                                              {&keys::F10, "F10"},
                                                              {&keys::Home, "Home"},
                                                              {&keys::Up, "Up"},
                                                              {&keys::PgUp, "PgUp"},
                                                              {&keys::Left, "Left"},
                                                              {&keys::Right, "Right"},
                                                              {&keys::End, "End"},
                                                              {&keys::Down, "Down"},
                                                              {&keys::PgDn, "PgDn"}};
  for (const auto& [named, name] : kNames)
    if (key == *named) return name;
  if (isExtended(key)) return "scan code " + std::to_string(scanCode(key));
  std::string text;
  for (const char ch : key) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 32 && byte < 127) {
      text += ch;
    } else {
      std::ostringstream code;
      code << "<" << static_cast<int>(byte) << ">";
      text += code.str();
    }
  }
  return text;
}

// Typed text: the characters as they are, ENTER and the other control keys
// by name in angle brackets.
inline std::string typedText(const std::string& typed) {
  std::string text;
  for (const char ch : typed) {
    const Key key(1, ch);
    const std::string name = keyName(key);
    text += name.size() == 1 ? name : name.front() == '<' ? name : "<" + name + ">";
  }
  return text;
}

inline std::string keyNames(const std::vector<Key>& keys) {
  std::string text;
  for (const Key& key : keys) text += (text.empty() ? "" : " ") + keyName(key);
  return text.empty() ? "no keys" : text;
}

// The items written one after another, with a blank between.
template <typename Item>
std::string listText(const std::vector<Item>& items) {
  std::ostringstream text;
  for (std::size_t k = 0; k < items.size(); ++k) text << (k ? " " : "") << items[k];
  return items.empty() ? "none" : text.str();
}

}  // namespace tallyup::testing
