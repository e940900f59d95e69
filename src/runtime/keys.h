#pragma once
// Keys as the programs see them: empty (no key), one character, or a zero
// byte followed by the scan code of an extended key.
#include <string>

namespace tallyup {

using Key = std::string;

inline Key extendedKey(int scanCode) {
  return Key{'\0', static_cast<char>(scanCode)};
}
inline bool isExtended(const Key& key) {
  return key.size() == 2 && key[0] == '\0';
}
inline int scanCode(const Key& key) {
  return isExtended(key) ? static_cast<unsigned char>(key[1]) : 0;
}

namespace keys {
inline const Key Enter{"\r"};
inline const Key Esc{"\x1b"};
inline const Key Backspace{"\b"};
inline const Key Tab{"\t"};
inline const Key ShiftTab = extendedKey(15);
inline const Key F1 = extendedKey(59);
inline const Key F2 = extendedKey(60);
inline const Key F3 = extendedKey(61);
inline const Key F4 = extendedKey(62);
inline const Key F5 = extendedKey(63);
inline const Key F6 = extendedKey(64);
inline const Key F7 = extendedKey(65);
inline const Key F8 = extendedKey(66);
inline const Key F9 = extendedKey(67);
inline const Key F10 = extendedKey(68);
inline const Key Home = extendedKey(71);
inline const Key Up = extendedKey(72);
inline const Key PgUp = extendedKey(73);
inline const Key Left = extendedKey(75);
inline const Key Right = extendedKey(77);
inline const Key End = extendedKey(79);
inline const Key Down = extendedKey(80);
inline const Key PgDn = extendedKey(81);
inline const Key Ins = extendedKey(82);
inline const Key Del = extendedKey(83);
inline const Key CtrlLeft = extendedKey(115);
inline const Key CtrlRight = extendedKey(116);
inline const Key CtrlEnd = extendedKey(117);
// A key the keyboard of the PC could not send (Alt with a letter, an escape
// sequence the terminal does not explain, a control glyph of the code page):
// an extended key no place acts on, so editors and menus ignore it.
inline const Key Unknown = extendedKey(255);
}  // namespace keys

}  // namespace tallyup
