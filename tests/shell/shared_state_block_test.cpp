/*
 * Checks that a hand-over block survives the trip into one line of text and back, and that damaged
 * text is refused. The tests start from one sample, held both as a block and as its expected text.
 * Accepted variants are encoded, decoded and compared field by field. Many refused ones swap one
 * field of the text directly, bypassing the encoder, and the decoder must return an empty
 * optional.
 */
#include "shell/shared_state_block.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace tallyup {
namespace {

// The printer file must lie directly in dataPath, or the decoder refuses the block, so the two
// paths change together.
HandOverBlock sampleBlock() {
  HandOverBlock block;
  SharedState& s = block.shared;
  s.dataPath = "/home/ann/data/";
  s.screenTitle = "T A L L Y U P  Version 1.0";
  s.textColour = 7;
  s.backColour = 0;
  s.frameColour = 4;
  s.titleColour = 3;
  s.itemColour = 6;
  s.alertColour = 4;
  s.helpAvailable = true;
  s.linesPerPage = 66;
  s.pageWidth = 132;
  s.videoSegment = kColourSegment;
  s.colourMonitor = "Y";
  s.mousePresent = true;
  s.mouseEntry = {0, 0};
  s.started = true;
  s.resumeMode = "B";
  s.expertItem = 3;
  block.printerPath = "/home/ann/data/PRINTER.TXT";
  block.printerWidth = 120;
  return block;
}

// Spelled out rather than encoded, so a change of format shows. Flags appear as 1 and videoSegment
// as decimal 47104; mouseEntry takes fields 15 and 16, which puts started at 17.
const std::string kSampleText =
    "TALLYUP-SHARED-1;/home/ann/data/;T A L L Y U P  Version 1.0;7;0;4;3;6;4;1;66;132;47104;Y;1;"
    "0;0;1;B;3;/home/ann/data/PRINTER.TXT;120";

// A field added to the block needs a line here too, or the round trip could lose it unnoticed.
void expectSameBlock(const HandOverBlock& a, const HandOverBlock& b) {
  const SharedState& x = a.shared;
  const SharedState& y = b.shared;
  EXPECT_EQ(x.dataPath, y.dataPath);
  EXPECT_EQ(x.screenTitle, y.screenTitle);
  EXPECT_EQ(x.textColour, y.textColour);
  EXPECT_EQ(x.backColour, y.backColour);
  EXPECT_EQ(x.frameColour, y.frameColour);
  EXPECT_EQ(x.titleColour, y.titleColour);
  EXPECT_EQ(x.itemColour, y.itemColour);
  EXPECT_EQ(x.alertColour, y.alertColour);
  EXPECT_EQ(x.helpAvailable, y.helpAvailable);
  EXPECT_EQ(x.linesPerPage, y.linesPerPage);
  EXPECT_EQ(x.pageWidth, y.pageWidth);
  EXPECT_EQ(x.videoSegment, y.videoSegment);
  EXPECT_EQ(x.colourMonitor, y.colourMonitor);
  EXPECT_EQ(x.mousePresent, y.mousePresent);
  EXPECT_EQ(x.mouseEntry, y.mouseEntry);
  EXPECT_EQ(x.started, y.started);
  EXPECT_EQ(x.resumeMode, y.resumeMode);
  EXPECT_EQ(x.expertItem, y.expertItem);
  EXPECT_EQ(a.printerPath, b.printerPath);
  EXPECT_EQ(a.printerWidth, b.printerWidth);
}

// The sample text with field n (1 = dataPath .. 21 = the printer's width)
// replaced.
std::string withField(int n, const std::string& value) {
  // The value goes in unescaped, so broken escapes such as T%4 reach the decoder as they are.
  // Index 0 swaps the version tag.
  std::vector<std::string> fields;
  std::stringstream in(kSampleText);
  for (std::string field; std::getline(in, field, ';');) fields.push_back(field);
  fields.at(static_cast<std::size_t>(n)) = value;
  std::string text = fields[0];
  for (std::size_t i = 1; i < fields.size(); ++i) text += ";" + fields[i];
  return text;
}

TEST(SharedStateBlock, FieldsInHandOverOrderAfterTheVersionTag) {
  // The exact text matters: a round trip would still succeed if encoder and decoder both swapped
  // the same two fields.
  EXPECT_EQ(encodeHandOverBlock(sampleBlock()), kSampleText);
}

TEST(SharedStateBlock, RoundTrip) {
  struct Case {
    const char* name;
    void (*change)(HandOverBlock&);
  };
  const Case cases[] = {
      {"sample", [](HandOverBlock&) {}},
      {"separator, escape and other bytes in texts",
       [](HandOverBlock& b) {
         b.shared.dataPath = "/d;x/100%/caf\xC3\xA9\x7F\x01 \t/";
         b.printerPath = b.shared.dataPath + "printer.txt";
         b.shared.screenTitle = "a;b%c\xFF";
       }},
      {"empty texts, a fresh run's values",
       [](HandOverBlock& b) {
         b.shared = SharedState{};
         b.printerPath.clear();
         b.printerWidth = 80;
       }},
      {"the ends of the ranges",
       [](HandOverBlock& b) {
         SharedState& s = b.shared;
         s.textColour = 15;
         s.backColour = 0;
         s.linesPerPage = -32768;
         s.pageWidth = 32767;
         s.videoSegment = kMonochromeSegment;
         s.colourMonitor = "";
         s.mouseEntry = {65535, 0};
         s.started = false;
         s.resumeMode = "";
         s.expertItem = 15;
         b.printerWidth = 32767;
       }},
      {"the longest data path",
       [](HandOverBlock& b) {
         // 1 + 4081 + 1 = 4083 characters, or 4094 with PRINTER.TXT added. The refusal test has
         // one letter more, so 4083 is the longest path accepted.
         b.shared.dataPath = "/" + std::string(4081, 'd') + "/";
         b.printerPath = b.shared.dataPath + "PRINTER.TXT";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HandOverBlock block = sampleBlock();
    c.change(block);
    const std::string text = encodeHandOverBlock(block);
    // A byte above 0x7E fails whether char is signed or not: 0xC3 is either negative, so below
    // 0x20, or 195.
    for (const char ch : text) EXPECT_TRUE(ch >= 0x20 && ch <= 0x7E) << static_cast<int>(ch);
    const std::optional<HandOverBlock> decoded = decodeHandOverBlock(text);
    // ASSERT leaves the test here, since reading an empty optional below would be undefined; the
    // cases after a failing one are then not run.
    ASSERT_TRUE(decoded.has_value());
    expectSameBlock(*decoded, block);
  }
}

TEST(SharedStateBlock, APrinterFileInAnotherLetterCaseIsTheSameFile) {
  // The file name is matched without regard to case, yet the path comes back as it was written.
  const auto decoded = decodeHandOverBlock(withField(20, "/home/ann/data/printer.TXT"));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->printerPath, "/home/ann/data/printer.TXT");
}

// The sample block with another data path (and its printer file).
std::string withDataPath(const std::string& dataPath, const std::string& printerName) {
  // Changing dataPath alone would leave the printer file outside it, a second reason to refuse, so
  // both move together. An empty printerName leaves the printer path empty.
  HandOverBlock block = sampleBlock();
  block.shared.dataPath = dataPath;
  block.printerPath = printerName.empty() ? "" : dataPath + printerName;
  return encodeHandOverBlock(block);
}

TEST(SharedStateBlock, AMalformedBlockIsRefused) {
  struct Case {
    const char* name;
    std::string text;
  };
  // The first 40 characters hold the tag (17 with its separator), the path (16) and seven of the
  // title. %54 stands for T, which needs no escape, and is refused for that. 40000 would fit an
  // unsigned 16-bit number but not a signed one, which ends at 32767.
  const Case cases[] = {
      {"empty", ""},
      {"the tag alone", "TALLYUP-SHARED-1"},
      {"cut short in a field", kSampleText.substr(0, 40)},
      {"the last field missing", kSampleText.substr(0, kSampleText.rfind(';'))},
      {"a field too many", kSampleText + ";1"},
      {"another version", withField(0, "TALLYUP-SHARED-2")},
      {"no version", kSampleText.substr(kSampleText.find(';') + 1)},
      {"an overlong data path", withDataPath("/" + std::string(4082, 'd') + "/", "PRINTER.TXT")},
      {"a data path without its closing slash", withDataPath("/home/ann/data", "")},
      {"a zero byte", withField(1, "/home/%00/")},
      {"an escape cut short", withField(2, "T%4")},
      {"an escape that is no hex", withField(2, "T%zz")},
      {"an escaped plain byte", withField(2, "%54itle")},
      {"a raw control byte", withField(2, "T\x01")},
      {"an overlong title", withField(2, std::string(81, 'T'))},
      {"a colour above 15", withField(3, "16")},
      {"a negative colour", withField(8, "-1")},
      {"a colour with a sign", withField(4, "+1")},
      {"an empty number", withField(5, "")},
      {"a number with a blank", withField(6, "6 ")},
      {"a flag that is neither 0 nor 1", withField(9, "2")},
      {"lines per page beyond 16 bits", withField(10, "40000")},
      {"an unknown video segment", withField(12, "46080")},
      {"a two-letter colour answer", withField(13, "YN")},
      {"a negative mouse entry", withField(15, "-1")},
      {"started as a word", withField(17, "true")},
      {"a two-letter mode", withField(18, "KB")},
      {"an expert item past the longest drop-down", withField(19, "16")},
      {"a printer file elsewhere", withField(20, "/tmp/PRINTER.TXT")},
      {"a printer file under another name", withField(20, "/home/ann/data/PRINTER.TXT.x")},
      {"a printer file in a sub-folder", withField(20, "/home/ann/data/x/PRINTER.TXT")},
      {"a printer width of 0", withField(21, "0")},
  };
  // The unchanged sample must be accepted, or the refusals of its altered copies below would prove
  // nothing.
  ASSERT_TRUE(decodeHandOverBlock(kSampleText).has_value());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(decodeHandOverBlock(c.text).has_value());
  }
}

}  // namespace
}  // namespace tallyup
