#include "runtime/key_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace tallyup {
namespace {

constexpr ExtraKeyCodes kExtra{KEY_MAX + 1, KEY_MAX + 2, KEY_MAX + 3};

struct CodeCase {
  int code;
  Key key;
};

TEST(DosKeyForCode, FunctionKeysOfTheTerminalLibrary) {
  const CodeCase cases[] = {
      {KEY_F(1), keys::F1},
      {KEY_F(4), keys::F4},
      {KEY_F(5), keys::F5},
      {KEY_F(8), keys::F8},
      {KEY_F(9), keys::F9},
      {KEY_F(10), keys::F10},
      {KEY_UP, keys::Up},
      {KEY_DOWN, keys::Down},
      {KEY_LEFT, keys::Left},
      {KEY_RIGHT, keys::Right},
      {KEY_HOME, keys::Home},
      {KEY_END, keys::End},
      {KEY_PPAGE, keys::PgUp},
      {KEY_NPAGE, keys::PgDn},
      {KEY_IC, keys::Ins},
      {KEY_DC, keys::Del},
      {KEY_BTAB, keys::ShiftTab},
      {KEY_BACKSPACE, keys::Backspace},
      {KEY_ENTER, keys::Enter},
      {KEY_MAX + 1, keys::CtrlLeft},
      {KEY_MAX + 2, keys::CtrlRight},
      {KEY_MAX + 3, keys::CtrlEnd},
      {KEY_F(11), Key{}},
      {KEY_MOUSE, Key{}},
      {KEY_MAX + 4, Key{}},
  };
  for (const CodeCase& c : cases)
    EXPECT_EQ(dosKeyForCode(c.code, kExtra), c.key) << "code " << c.code;
}

TEST(DosKeyForCode, ControlKeysTheTerminalLacksMatchNothing) {
  EXPECT_EQ(dosKeyForCode(-1, ExtraKeyCodes{}), Key{});
  EXPECT_EQ(dosKeyForCode(KEY_MAX + 1, ExtraKeyCodes{}), Key{});
}

TEST(DosKeyForCharacter, ControlCharactersAndTheCodePage) {
  const CodeCase cases[] = {
      {13, keys::Enter},      {10, keys::Enter},     {9, keys::Tab},   {8, keys::Backspace},
      {127, keys::Backspace}, {27, keys::Esc},       {'a', Key{"a"}},  {'7', Key{"7"}},
      {0x00E9, Key{"\x82"}},  {0x00C7, Key{"\x80"}}, {1, Key{"\x01"}}, {0, Key{}},
      {0x20AC, Key{}},        {-5, Key{}},
  };
  for (const CodeCase& c : cases) EXPECT_EQ(dosKeyForCharacter(c.code), c.key) << "code " << c.code;
}

// Feeds text as characters arriving together at one moment.
void feedText(InputDecoder& decoder, const std::string& text, std::int64_t at) {
  for (unsigned char ch : text) decoder.feed(TerminalInput{TerminalInput::Kind::Character, ch}, at);
}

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

const StreamCase kStreams[] = {
    {"plain characters", "ab1\r", {"a", "b", "1", keys::Enter}},
    {"bare ESC", "\x1b", {keys::Esc}},
    {"two ESCs", "\x1b\x1b", {keys::Esc, keys::Esc}},
    {"ESC and a letter", "\x1bx", {keys::Esc, "x"}},
    {"an unknown sequence is keys", "\x1b[A", {keys::Esc, "[", "A"}},
    {"a mouse press is no key", "\x1b[<0;21;7M", {}},
    {"a report and keys around it", "q\x1b[<0;1;1Mw", {"q", "w"}},
    {"the wheel is no key", "\x1b[<65;3;3M", {}},
    {"a report cut short is keys", "\x1b[<0;5M", {keys::Esc, "[", "<", "0", ";", "5", "M"}},
    {"a report with a stray letter is keys", "\x1b[<0;x", {keys::Esc, "[", "<", "0", ";", "x"}},
    {"a report with too many numbers is keys",
     "\x1b[<0;1;1;1M",
     {keys::Esc, "[", "<", "0", ";", "1", ";", "1", ";", "1", "M"}},
    {"an empty number is keys", "\x1b[<0;;1M", {keys::Esc, "[", "<", "0", ";", ";", "1", "M"}},
    {"a partial report left hanging is keys", "\x1b[<3", {keys::Esc, "[", "<", "3"}},
    {"the older report form is no key", "\x1b[M 5'", {}},
};

TEST(InputDecoder, KeysOutOfTheCharacterStream) {
  for (const StreamCase& c : kStreams) {
    SCOPED_TRACE(c.name);
    InputDecoder decoder;
    feedText(decoder, c.input, 1000);
    decoder.idle(1000 + InputDecoder::kEscTimeoutMs);
    EXPECT_FALSE(decoder.waiting());
    EXPECT_EQ(takeAll(decoder), c.keys);
  }
}

TEST(InputDecoder, EscWaitsForTheTimeoutBeforeItIsAKey) {
  InputDecoder decoder;
  feedText(decoder, "\x1b", 1000);
  decoder.idle(1000 + InputDecoder::kEscTimeoutMs - 1);
  EXPECT_TRUE(decoder.waiting());
  EXPECT_FALSE(decoder.hasKey());
  decoder.idle(1000 + InputDecoder::kEscTimeoutMs);
  EXPECT_EQ(takeAll(decoder), std::vector<Key>{keys::Esc});
}

TEST(InputDecoder, AReportArrivingInPiecesWithinTheTimeoutIsDecoded) {
  InputDecoder decoder;
  feedText(decoder, "\x1b[<0;", 1000);
  decoder.idle(1010);
  feedText(decoder, "41;1", 1020);
  decoder.idle(1040);
  feedText(decoder, "2M", 1044);
  EXPECT_FALSE(decoder.waiting());
  EXPECT_FALSE(decoder.hasKey());
  MouseState state = decoder.readMouse();
  EXPECT_EQ(state.buttons, 1);
  EXPECT_EQ(state.x, 320);
  EXPECT_EQ(state.y, 88);
}

TEST(InputDecoder, AFunctionKeyEndsAHeldEsc) {
  InputDecoder decoder(kExtra);
  feedText(decoder, "\x1b", 1000);
  decoder.feed(TerminalInput{TerminalInput::Kind::FunctionKey, KEY_UP}, 1001);
  decoder.feed(TerminalInput{TerminalInput::Kind::FunctionKey, KEY_MAX + 1}, 1001);
  EXPECT_EQ(takeAll(decoder), (std::vector<Key>{keys::Esc, keys::Up, keys::CtrlLeft}));
}

struct MouseStep {
  const char* report;
  MouseState state;  // what a look at the mouse sees after the report
};

struct MouseCase {
  const char* name;
  std::vector<MouseStep> steps;
};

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
    {"a number past int is keys, not a report", {{"\x1b[<0;99999999999;1M", {0, 0, 0}}}},
    {"the older form: press and release",
     {{"\x1b[M 5'", {1, 160, 48}}, {"\x1b[M#5'", {0, 160, 48}}}},
};

TEST(InputDecoder, MouseReportsBecomeTheButtonMaskAndDriverPosition) {
  for (const MouseCase& c : kMouseCases) {
    SCOPED_TRACE(c.name);
    InputDecoder decoder;
    std::int64_t now = 1000;
    for (const MouseStep& step : c.steps) {
      SCOPED_TRACE(step.report);
      feedText(decoder, step.report, now += 5);
      MouseState state = decoder.readMouse();
      EXPECT_EQ(state.buttons, step.state.buttons);
      EXPECT_EQ(state.x, step.state.x);
      EXPECT_EQ(state.y, step.state.y);
    }
  }
}

TEST(InputDecoder, ForgottenClicksAreNotSeenButHeldButtonsAre) {
  InputDecoder decoder;
  feedText(decoder, "\x1b[<0;5;3M\x1b[<0;5;3m\x1b[<2;5;3M", 1000);
  decoder.forgetClicks();
  EXPECT_EQ(decoder.readMouse().buttons, 2);
  EXPECT_TRUE(decoder.buttonsHeld());
}

// Random input must neither crash the decoder nor leave it holding anything
// once the timeout has passed, and each key must be a DOS key.
TEST(InputDecoder, RandomInputAlwaysEnds) {
  std::mt19937 random(20240611);
  const std::string alphabet = "\x1b\x1b\x1b[[<<M;;mm0123456789aZ\r\x7f";
  for (int round = 0; round < 200; ++round) {
    InputDecoder decoder(kExtra);
    std::int64_t now = 0;
    int characters = 0;
    for (int i = 0; i < 400; ++i) {
      const int pick = static_cast<int>(random() % 100);
      if (pick < 70) {
        decoder.feed(
            TerminalInput{TerminalInput::Kind::Character,
                          static_cast<unsigned char>(alphabet[random() % alphabet.size()])},
            now);
        ++characters;
      } else if (pick < 80) {
        decoder.feed(
            TerminalInput{TerminalInput::Kind::Character, static_cast<int>(random() % 0x110000)},
            now);
        ++characters;
      } else if (pick < 90) {
        decoder.feed(
            TerminalInput{TerminalInput::Kind::FunctionKey, static_cast<int>(random() % 0x400)},
            now);
        ++characters;
      } else {
        decoder.idle(now);
      }
      now += static_cast<std::int64_t>(random() % 30);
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
    for (Key key = decoder.takeKey(); !key.empty(); key = decoder.takeKey(), ++keys) {
      ASSERT_TRUE(key.size() == 1 ? key[0] != '\0' : isExtended(key)) << "round " << round;
    }
    ASSERT_LE(keys, characters);
  }
}

}  // namespace
}  // namespace tallyup
