#include "runtime/cp437.h"

#include <gtest/gtest.h>

#include <set>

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

}  // namespace
}  // namespace tallyup
