/*
 * Checks the way from terminal input to DOS keys and a DOS mouse state. Bytes go in through feed()
 * with the time they came, and idle() tells the decoder that time has passed, which settles an ESC
 * or a sequence left unfinished. Keys are then taken from a queue, while mouse reports yield no
 * key and change what readMouse() returns. Times are plain numbers handed in by the tests, so no
 * test sleeps. The early tests cover dosKeyForCharacter(), which turns a single character into a
 * key.
 */
#include "runtime/key_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace tallyup {
namespace {

struct CodeCase {
  char32_t code;
  Key key;
};

TEST(DosKeyForCharacter, ControlCharactersAndTheCodePage) {
  // Both 13 and 10 are ENTER, and both 8 and 127 are BACKSPACE. Other characters become their code
  // page byte, so 0x00E9 gives 0x82. An empty Key means no key at all, as for 0 and for the euro
  // sign 0x20AC, which the page lacks.
  const CodeCase cases[] = {
      {13, keys::Enter},      {10, keys::Enter},     {9, keys::Tab},   {8, keys::Backspace},
      {127, keys::Backspace}, {27, keys::Esc},       {'a', Key{"a"}},  {'7', Key{"7"}},
      {0x00E9, Key{"\x82"}},  {0x00C7, Key{"\x80"}}, {1, Key{"\x01"}}, {0, Key{}},
      {0x20AC, Key{}},        {0x2593, Key{"\xb2"}},
  };
  for (const CodeCase& c : cases)
    EXPECT_EQ(dosKeyForCharacter(c.code), c.key) << "code " << static_cast<int>(c.code);
}

// Typed or pasted, the glyphs of the control codes must not act as the codes.
TEST(DosKeyForCharacter, GlyphsOfControlCodesAreUnknownKeys) {
  // The expected keys::Unknown is not the empty Key: something was typed, though it has no
  // meaning. Were 0x2190 turned into its page byte 27, a pasted arrow would act as ESC.
  const char32_t glyphs[] = {
      0x2190,  // the left arrow, code page 27 (ESC)
      0x266A,  // the note, 13 (ENTER)
      0x25D8,  // 8 (BACKSPACE)
      0x25CB,  // 9 (TAB)
      0x263A,  // 1
      0x2302,  // the house, 127
  };
  for (char32_t glyph : glyphs)
    EXPECT_EQ(dosKeyForCharacter(glyph), keys::Unknown) << "code " << static_cast<int>(glyph);
}

// Two entries are there to cause conflict. "\x1b[[A" has a second "[" where a control sequence
// could already end, so the table must be tried before the general rule. "\x7f" is listed as Del,
// yet kStreams expects BACKSPACE, since single bytes are read as characters.
const std::vector<KeySequence> kSequences = {
    {"\x1bOA", keys::Up},         {"\x1b[A", keys::Up},   {"\x1bOP", keys::F1},
    {"\x1b[15~", keys::F5},       {"\x1b[3~", keys::Del}, {"\x1b[Z", keys::ShiftTab},
    {"\x1b[1;5F", keys::CtrlEnd}, {"\x1b[[A", keys::F1},  {"\x7f", keys::Del},
};

std::vector<Key> takeAll(InputDecoder& decoder) {
  std::vector<Key> keys;
  while (decoder.hasKey()) keys.push_back(decoder.takeKey());
  return keys;
}

struct StreamCase {
  const char* name;
  std::string input;
  std::vector<Key> keys;  // after the ESC timeout has passed
};

// An ESC with a character right behind it is one Unknown key, and decoding goes on cleanly after
// it: "\x1bxyz" gives Unknown, y, z. Malformed mouse reports also give one Unknown, whereas broken
// UTF-8 gives nothing. Some literals are split because a hex escape swallows every hex digit that
// follows: "\x1b" and "a" written together would be a single escape.
const StreamCase kStreams[] = {
    {"plain characters", "ab1\r", {"a", "b", "1", keys::Enter}},
    {"a line feed is ENTER", "\n", {keys::Enter}},
    {"bare ESC", "\x1b", {keys::Esc}},
    {"two ESCs", "\x1b\x1b", {keys::Esc, keys::Esc}},
    {"sequences of the table", "\x1bOA\x1b[15~\x1b[Z", {keys::Up, keys::F5, keys::ShiftTab}},
    {"a sequence of the table that looks cut short", "\x1b[[A", {keys::F1}},
    {"a single byte of the table is still a character", "\x7f", {keys::Backspace}},
    {"Alt and a letter",
     "\x1b"
     "a",
     {keys::Unknown}},
    {"Alt and a letter, then keys", "\x1bxyz", {keys::Unknown, "y", "z"}},
    {"Alt and ENTER", "\x1b\r", {keys::Unknown}},
    {"Alt and an accented letter", "\x1b\xc3\xa9q", {keys::Unknown, "q"}},
    {"an unknown control sequence", "\x1b[1;3Q", {keys::Unknown}},
    {"an unknown sequence, then keys", "\x1b[99~ab", {keys::Unknown, "a", "b"}},
    {"an unknown SS3 sequence", "\x1bOw", {keys::Unknown}},
    {"End under another terminal's entry", "\x1b[4~", {keys::Unknown}},
    {"a sequence cut short by the timeout", "\x1b[1;", {keys::Unknown}},
    {"ESC and [ alone", "\x1b[", {keys::Unknown}},
    {"a sequence cut by an ESC", "\x1b[1\x1b", {keys::Unknown, keys::Esc}},
    {"a sequence cut by ENTER", "\x1b[1\r", {keys::Unknown, keys::Enter}},
    {"an overlong sequence is one key",
     "\x1b[" + std::string(100, '1') + "~x",
     {keys::Unknown, "x"}},
    {"a pasted arrow glyph", "\xe2\x86\x90", {keys::Unknown}},
    {"a pasted note glyph amid text",
     "a\xe2\x99\xaa"
     "b",
     {"a", keys::Unknown, "b"}},
    {"UTF-8 letters", "\xc3\xa9\xc3\x87", {"\x82", "\x80"}},
    {"a character the code page lacks", "\xe2\x82\xac", {}},
    {"stray continuation bytes", "\x80\xbfq", {"q"}},
    {"a character cut short", "\xc3", {}},
    {"a character cut by a letter", "\xe2\x86q", {"q"}},
    {"a mouse press is no key", "\x1b[<0;21;7M", {}},
    {"a report and keys around it", "q\x1b[<0;1;1Mw", {"q", "w"}},
    {"the wheel is no key", "\x1b[<65;3;3M", {}},
    {"a report cut short", "\x1b[<0;5M", {keys::Unknown}},
    {"a report with a stray letter", "\x1b[<0;x", {keys::Unknown}},
    {"a report with too many numbers", "\x1b[<0;1;1;1M", {keys::Unknown}},
    {"an empty number", "\x1b[<0;;1M", {keys::Unknown}},
    {"a partial report left hanging", "\x1b[<3", {keys::Unknown}},
    {"the older report form is no key", "\x1b[M 5'", {}},
};

TEST(InputDecoder, KeysOutOfTheByteStream) {
  for (const StreamCase& c : kStreams) {
    SCOPED_TRACE(c.name);
    InputDecoder decoder(kSequences);
    decoder.feed(c.input, 1000);
    // Exactly at the timeout, not after it, whatever is still pending must be settled, or
    // waiting() below would stay true.
    decoder.idle(1000 + InputDecoder::kEscTimeoutMs);
    EXPECT_FALSE(decoder.waiting());
    EXPECT_EQ(takeAll(decoder), c.keys);
  }
}

TEST(InputDecoder, BytesOfOneKeyMayComeInPieces) {
  const std::vector<std::string> pieces[] = {
      {"\x1b", "[", "15", "~"},
      {"\x1bO", "P"},
      {"\xe2", "\x86", "\x90"},
  };
  // The third case is the arrow glyph U+2190 split into its three UTF-8 bytes.
  const std::vector<Key> expected[] = {{keys::F5}, {keys::F1}, {keys::Unknown}};
  for (std::size_t i = 0; i < std::size(pieces); ++i) {
    InputDecoder decoder(kSequences);
    std::int64_t now = 1000;
    for (const std::string& piece : pieces[i]) {
      // Asked before each piece, so a key given out too early, such as Esc for the first "\x1b",
      // shows up here.
      EXPECT_FALSE(decoder.hasKey());
      decoder.feed(piece, now += 10);
      // The 10 ms are short of the timeout, so this call must leave the unfinished bytes waiting
      // for the next piece.
      decoder.idle(now + 10);
    }
    EXPECT_EQ(takeAll(decoder), expected[i]) << "case " << i;
  }
}

TEST(InputDecoder, EscWaitsForTheTimeoutBeforeItIsAKey) {
  InputDecoder decoder;
  decoder.feed("\x1b", 1000);
  // The deadline counts from the time of the feed. One millisecond before it nothing happens, at
  // it the ESC becomes a key, and with nothing pending there is no deadline at all.
  EXPECT_EQ(decoder.deadline(), 1000 + InputDecoder::kEscTimeoutMs);
  decoder.idle(1000 + InputDecoder::kEscTimeoutMs - 1);
  EXPECT_TRUE(decoder.waiting());
  EXPECT_FALSE(decoder.hasKey());
  decoder.idle(1000 + InputDecoder::kEscTimeoutMs);
  EXPECT_EQ(takeAll(decoder), std::vector<Key>{keys::Esc});
  EXPECT_EQ(decoder.deadline(), std::nullopt);
}

TEST(InputDecoder, OneByteCharactersOfTheLocale) {
  ByteCharacters latin1{false, {}};
  // The table starts at byte 0x80, hence the subtraction. Entries left at zero stand for bytes
  // without a character. The two set here come out as the code page bytes 0x82 and 0xAA.
  latin1.high[0xE9 - 0x80] = 0x00E9;
  latin1.high[0xAC - 0x80] = 0x00AC;
  InputDecoder decoder({}, latin1);
  decoder.feed("\xe9\xac\xc3\xa9", 1000);
  // 0xC3 and 0xA9 mean nothing in this table: no keys, not a UTF-8 letter.
  EXPECT_EQ(takeAll(decoder), (std::vector<Key>{"\x82", "\xaa"}));
}

TEST(InputDecoder, AReportArrivingInPiecesWithinTheTimeoutIsDecoded) {
  InputDecoder decoder;
  decoder.feed("\x1b[<0;", 1000);
  decoder.idle(1010);
  decoder.feed("41;1", 1020);
  decoder.idle(1040);
  // The report is now whole: column 41 and row 12 count from 1 and a cell is 8 units wide and
  // high, so x is 40 * 8 = 320 and y is 11 * 8 = 88.
  decoder.feed("2M", 1044);
  EXPECT_FALSE(decoder.waiting());
  EXPECT_FALSE(decoder.hasKey());
  MouseState state = decoder.readMouse();
  EXPECT_EQ(state.buttons, 1);
  EXPECT_EQ(state.x, 320);
  EXPECT_EQ(state.y, 88);
}

struct MouseStep {
  const char* report;
  MouseState state;  // what a look at the mouse sees after the report
};

struct MouseCase {
  const char* name;
  // All steps go through one decoder, so buttons and position carry over from one step to the
  // next.
  std::vector<MouseStep> steps;
};

// In the mask, bit 0 is the left button and bit 1 the right one; "M" ends a press and "m" a
// release. In the report's first number 16 is a modifier, 32 marks motion and 64 the wheel, so 35
// moves the position and leaves the held button alone. The older form adds 32 to each value:
// blank, "5" and "'" are button 0, column 21 and row 7, thus 160 and 48. Cells are limited to 80
// by 25 before they are multiplied, as the largest int would overflow.
const MouseCase kMouseCases[] = {
    {"left press, held, released",
     {{"\x1b[<0;21;7M", {1, 160, 48}}, {"", {1, 160, 48}}, {"\x1b[<0;21;7m", {0, 160, 48}}}},
    {"right press and release", {{"\x1b[<2;1;1M", {2, 0, 0}}, {"\x1b[<2;1;1m", {0, 0, 0}}}},
    {"both buttons",
     {{"\x1b[<0;80;25M", {1, 632, 192}},
      {"\x1b[<2;80;25M", {3, 632, 192}},
      {"\x1b[<0;80;25m", {2, 632, 192}}}},
    {"a click within one read is seen once",
     {{"\x1b[<0;5;3M\x1b[<0;5;3m", {1, 32, 16}}, {"", {0, 32, 16}}}},
    {"the middle button is no DOS button", {{"\x1b[<1;9;9M", {0, 64, 64}}}},
    {"modifier bits keep the button", {{"\x1b[<16;2;2M", {1, 8, 8}}}},
    {"motion moves the position only",
     {{"\x1b[<0;1;1M", {1, 0, 0}},
      {"\x1b[<32;11;6M", {1, 80, 40}},
      {"\x1b[<35;12;6M", {1, 88, 40}}}},
    {"the wheel changes nothing",
     {{"\x1b[<0;3;3M\x1b[<0;3;3m", {1, 16, 16}}, {"\x1b[<64;40;20M", {0, 16, 16}}}},
    {"cells beyond the screen count as its edge", {{"\x1b[<0;300;90M", {1, 632, 192}}}},
    {"cell 0 counts as the first", {{"\x1b[<0;0;0M", {1, 0, 0}}}},
    {"a huge number is clamped, not overflowed",
     {{"\x1b[<0;2147483647;2147483647M", {1, 632, 192}}}},
    {"a number past int is no report", {{"\x1b[<0;99999999999;1M", {0, 0, 0}}}},
    {"the older form: press and release",
     {{"\x1b[M 5'", {1, 160, 48}}, {"\x1b[M#5'", {0, 160, 48}}}},
    {"the older form with bytes past 127", {{"\x1b[M \xff\xff", {1, 632, 192}}}},
};

TEST(InputDecoder, MouseReportsBecomeTheButtonMaskAndDriverPosition) {
  for (const MouseCase& c : kMouseCases) {
    SCOPED_TRACE(c.name);
    InputDecoder decoder;
    std::int64_t now = 1000;
    for (const MouseStep& step : c.steps) {
      SCOPED_TRACE(step.report);
      // An empty report adds no bytes: such a step is a second look, which shows whether a click
      // already seen is gone.
      decoder.feed(step.report, now += 5);
      // Read just once a step, because looking uses up a click that was pressed and released
      // between two looks.
      MouseState state = decoder.readMouse();
      EXPECT_EQ(state.buttons, step.state.buttons);
      EXPECT_EQ(state.x, step.state.x);
      EXPECT_EQ(state.y, step.state.y);
    }
  }
}

TEST(InputDecoder, ForgottenClicksAreNotSeenButHeldButtonsAre) {
  InputDecoder decoder;
  // The left button is pressed and released, the right one pressed and kept down. Only the
  // finished left click may be forgotten, so the mask is 2.
  decoder.feed("\x1b[<0;5;3M\x1b[<0;5;3m\x1b[<2;5;3M", 1000);
  decoder.forgetClicks();
  EXPECT_EQ(decoder.readMouse().buttons, 2);
  EXPECT_TRUE(decoder.buttonsHeld());
}

// Random input must neither crash the decoder nor leave it holding anything
// once the timeout has passed; each key is a DOS key, never more than the
// bytes that came.
TEST(InputDecoder, RandomInputAlwaysEnds) {
  // The fixed seed makes each run produce the same input, so a failing round can be repeated.
  std::mt19937 random(20240611);
  // ESC, "[", "<", ";" and "M" stand here more than once so that random picks often form the
  // beginnings of sequences and reports.
  const std::string alphabet = "\x1b\x1b\x1b[[<<MOO;;mm~0123456789aZ\r\x7f\xc3\xa9\xe2\x86\x90";
  for (int round = 0; round < 200; ++round) {
    InputDecoder decoder(kSequences);
    std::int64_t now = 0;
    int bytes = 0;
    for (int i = 0; i < 400; ++i) {
      // Of 100 picks, 80 feed a byte of the alphabet, 10 feed any byte, zero included, and 10 only
      // let time pass.
      const int pick = static_cast<int>(random() % 100);
      if (pick < 80) {
        decoder.feed(std::string(1, alphabet[random() % alphabet.size()]), now);
        ++bytes;
      } else if (pick < 90) {
        decoder.feed(std::string(1, static_cast<char>(random() % 256)), now);
        ++bytes;
      } else {
        decoder.idle(now);
      }
      now += static_cast<std::int64_t>(random() % 30);
      // Looked at after every step, even in the middle of a report, since the position must stay
      // within 640 by 200 at all times.
      MouseState state = decoder.readMouse();
      ASSERT_GE(state.x, 0);
      ASSERT_LE(state.x, 639);
      ASSERT_GE(state.y, 0);
      ASSERT_LE(state.y, 199);
      ASSERT_GE(state.buttons, 0);
      ASSERT_LE(state.buttons, 3);
    }
    decoder.idle(now + InputDecoder::kEscTimeoutMs);
    ASSERT_FALSE(decoder.waiting());
    int keys = 0;
    // takeKey() on an empty queue gives an empty Key, which ends the loop; an empty key inside the
    // queue would end it early.
    for (Key key = decoder.takeKey(); !key.empty(); key = decoder.takeKey(), ++keys) {
      ASSERT_TRUE(key.size() == 1 ? key[0] != '\0' : isExtended(key)) << "round " << round;
    }
    ASSERT_LE(keys, bytes);
  }
}

}  // namespace
}  // namespace tallyup
