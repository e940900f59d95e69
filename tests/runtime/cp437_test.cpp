#include "runtime/cp437.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tallyup {
namespace {

struct Glyph {
  int byte;
  char32_t unicode;
  char ascii;
};

// The frame and box characters, the blocks of the banner, the low glyphs.
const Glyph kGlyphs[] = {
    {0, U' ', ' '},        {1, U'\u263A', 'o'},   {16, U'\u25BA', '>'},  {24, U'\u2191', '^'},
    {31, U'\u25BC', 'v'},  {'A', U'A', 'A'},      {'~', U'~', '~'},      {127, U'\u2302', '^'},
    {130, U'\u00E9', 'e'}, {156, U'\u00A3', 'L'}, {176, U'\u2591', '#'}, {178, U'\u2593', '#'},
    {179, U'\u2502', '|'}, {181, U'\u2561', '+'}, {186, U'\u2551', '|'}, {187, U'\u2557', '+'},
    {188, U'\u255D', '+'}, {191, U'\u2510', '+'}, {192, U'\u2514', '+'}, {196, U'\u2500', '-'},
    {198, U'\u255E', '+'}, {200, U'\u255A', '+'}, {201, U'\u2554', '+'}, {205, U'\u2550', '='},
    {217, U'\u2518', '+'}, {218, U'\u250C', '+'}, {219, U'\u2588', '#'}, {223, U'\u2580', '#'},
    {225, U'\u00DF', 'B'}, {227, U'\u03C0', 'p'}, {241, U'\u00B1', '+'}, {248, U'\u00B0', 'o'},
    {254, U'\u25A0', '#'}, {255, U'\u00A0', ' '},
};

TEST(Cp437, GlyphsAndStandIns) {
  for (const Glyph& glyph : kGlyphs) {
    SCOPED_TRACE(glyph.byte);
    EXPECT_EQ(cp437ToUnicode(static_cast<std::uint8_t>(glyph.byte)), glyph.unicode);
    EXPECT_EQ(cp437ToAscii(static_cast<std::uint8_t>(glyph.byte)), glyph.ascii);
  }
}

TEST(Cp437, EveryByteHasItsOwnCodePointAndComesBackFromIt) {
  std::set<char32_t> seen;
  for (int byte = 1; byte < 256; ++byte) {
    char32_t unicode = cp437ToUnicode(static_cast<std::uint8_t>(byte));
    EXPECT_TRUE(seen.insert(unicode).second) << "byte " << byte << " shares its glyph";
    if (byte >= 32) {
      EXPECT_EQ(unicodeToCp437(unicode), byte) << "byte " << byte;
    }
  }
}

TEST(Cp437, StandInsArePrintableAscii) {
  for (int byte = 0; byte < 256; ++byte) {
    char ascii = cp437ToAscii(static_cast<std::uint8_t>(byte));
    EXPECT_GE(ascii, ' ') << "byte " << byte;
    EXPECT_LE(ascii, '~') << "byte " << byte;
  }
}

TEST(Cp437, TypedCharactersKeepControlCodesAndLoseWhatThePageLacks) {
  EXPECT_EQ(unicodeToCp437(U'\r'), 13);
  EXPECT_EQ(unicodeToCp437(U'\x1b'), 27);
  EXPECT_EQ(unicodeToCp437(U'\u00FC'), 129);
  EXPECT_EQ(unicodeToCp437(U'\u20AC'), -1);  // the euro sign came after the code page
  EXPECT_EQ(unicodeToCp437(U'\u4E2D'), -1);
}

struct PathCase {
  std::string text;  // code page
  std::string path;  // UTF-8
};

// Texts and paths that turn into each other exactly.
const PathCase kPaths[] = {
    {"", ""},
    {"../Donn\x82"
     "es",
     "../Donn\xC3\xA9"
     "es"},  // 0x82 is e acute
    {"~/B\x81"
     "cher/\x9B",
     "~/B\xC3\xBC"
     "cher/\xC2\xA2"},
    {"\xC9\xCD\xBB", "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97"},  // double line corners
    {"Plain ASCII-1.2_x", "Plain ASCII-1.2_x"},
};

TEST(Cp437, TypedTextBecomesAPathAndThePathShowsAsTheText) {
  for (const PathCase& c : kPaths) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(codePageToPath(c.text), c.path);
    EXPECT_EQ(pathToCodePage(c.path), c.text);
  }
}

TEST(Cp437, EveryHighByteComesBackFromItsPath) {
  for (int byte = 128; byte < 256; ++byte) {
    const std::string text(1, static_cast<char>(byte));
    EXPECT_EQ(pathToCodePage(codePageToPath(text)), text) << "byte " << byte;
  }
}

TEST(Cp437, PathsShowAQuestionMarkForWhatThePageLacks) {
  const PathCase cases[] = {
      {"cost?", "cost\xE2\x82\xAC"},       // the euro sign
      {"??", "\xE6\x97\xA5\xE6\x9C\xAC"},  // two CJK characters
      {"?-", "\xF0\x9F\x98\x80-"},         // beyond the basic plane
      {"Donn?es",
       "Donn\xE9"
       "es"},                   // Latin-1 on the disk, not UTF-8
      {"a?", "a\xC3"},          // cut short
      {"?/", "\xC3/"},          // a lead byte before an ASCII one
      {"??", "\xC0\xAF"},       // an overlong "/"
      {"???", "\xED\xA0\x80"},  // a surrogate
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(pathToCodePage(c.path), c.text);
  }
}

}  // namespace
}  // namespace tallyup
