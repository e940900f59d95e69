/*
 * Builds the two tables the input decoder works from: which bytes stand for which key, and which
 * character a high byte makes. The key table starts with what the loaded terminfo entry says and
 * is then filled up from a fixed list, skipping bytes that already have a meaning. The character
 * table depends on the current locale, so the locale must be set before it is built.
 */
#include "terminal/terminal_keys.h"

#include <langinfo.h>

#include <cstring>
#include <cwchar>

#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>

namespace tallyup {

namespace {

struct NamedKey {
  const char* capability;  // the terminfo name of the key
  Key key;
};

const NamedKey kNamedKeys[] = {
    {"kf1", keys::F1},        {"kf2", keys::F2},         {"kf3", keys::F3},
    {"kf4", keys::F4},        {"kf5", keys::F5},         {"kf6", keys::F6},
    {"kf7", keys::F7},        {"kf8", keys::F8},         {"kf9", keys::F9},
    {"kf10", keys::F10},      {"khome", keys::Home},     {"kcuu1", keys::Up},
    {"kpp", keys::PgUp},      {"kcub1", keys::Left},     {"kcuf1", keys::Right},
    {"kend", keys::End},      {"kcud1", keys::Down},     {"knp", keys::PgDn},
    {"kich1", keys::Ins},     {"kdch1", keys::Del},      {"kcbt", keys::ShiftTab},
    {"kent", keys::Enter},    {"kLFT5", keys::CtrlLeft}, {"kRIT5", keys::CtrlRight},
    {"kEND5", keys::CtrlEnd},
};

// The xterm family in both cursor key modes, and the VT220 editing keys.
const KeySequence kUsualSequences[] = {
    {"\033OP", keys::F1},          {"\033OQ", keys::F2},           {"\033OR", keys::F3},
    {"\033OS", keys::F4},          {"\033[11~", keys::F1},         {"\033[12~", keys::F2},
    {"\033[13~", keys::F3},        {"\033[14~", keys::F4},         {"\033[15~", keys::F5},
    {"\033[17~", keys::F6},        {"\033[18~", keys::F7},         {"\033[19~", keys::F8},
    {"\033[20~", keys::F9},        {"\033[21~", keys::F10},        {"\033[A", keys::Up},
    {"\033OA", keys::Up},          {"\033[B", keys::Down},         {"\033OB", keys::Down},
    {"\033[C", keys::Right},       {"\033OC", keys::Right},        {"\033[D", keys::Left},
    {"\033OD", keys::Left},        {"\033[H", keys::Home},         {"\033OH", keys::Home},
    {"\033[1~", keys::Home},       {"\033[7~", keys::Home},        {"\033[F", keys::End},
    {"\033OF", keys::End},         {"\033[4~", keys::End},         {"\033[8~", keys::End},
    {"\033[2~", keys::Ins},        {"\033[3~", keys::Del},         {"\033[5~", keys::PgUp},
    {"\033[6~", keys::PgDn},       {"\033[Z", keys::ShiftTab},     {"\033OM", keys::Enter},
    {"\033[1;5D", keys::CtrlLeft}, {"\033[1;5C", keys::CtrlRight}, {"\033[1;5F", keys::CtrlEnd},
    {"\033[4;5~", keys::CtrlEnd},
};

}  // namespace

std::vector<KeySequence> terminalKeySequences() {
  std::vector<KeySequence> sequences;
  for (const NamedKey& named : kNamedKeys) {
    // tigetstr gives null for a capability the entry lacks and -1 for a name that is no string
    // capability; both are passed over, as is an empty string.
    const char* bytes = tigetstr(named.capability);
    if (bytes != nullptr && bytes != reinterpret_cast<const char*>(-1) && *bytes)
      sequences.push_back(KeySequence{bytes, named.key});
  }
  // The entry's own meaning wins where a usual sequence means another key there.
  for (const KeySequence& usual : kUsualSequences) {
    // If the entry gives ESC [ 7 ~ for kend, those bytes stay End and the usual Home for them is
    // dropped; Home still has its other sequences.
    bool taken = false;
    for (const KeySequence& own : sequences) taken = taken || own.bytes == usual.bytes;
    if (!taken) sequences.push_back(usual);
  }
  return sequences;
}

ByteCharacters localeCharacters() {
  ByteCharacters characters;
  const char* codeset = nl_langinfo(CODESET);
  characters.utf8 =
      codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
  // In UTF-8 a high byte is only part of a character, so the table for single bytes is left as it
  // was constructed.
  if (characters.utf8) return characters;
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    const char text = static_cast<char>(byte);
    // A new state for each byte keeps one that fails, or that starts a longer character, from
    // affecting the next. Only a byte that is a whole character by itself (result 1) is stored:
    // 0xE9 goes to high[0x69].
    std::mbstate_t state{};
    wchar_t wide = 0;
    if (std::mbrtowc(&wide, &text, 1, &state) == 1)
      characters.high[byte - 0x80] = static_cast<char32_t>(wide);
  }
  return characters;
}

}  // namespace tallyup
