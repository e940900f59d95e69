/*
 * Tests the question that chooses between screen and printer, and the pager that breaks a listing
 * into pages for either one. The pager is handed functions that print a detail, so it can put a
 * page break and the heading before a detail that does not fit. The printer tests set the data
 * path, open the channels, build a pager and look at the file after finish(). The screen tests
 * queue their checks and keys first, because the pager pauses for a key while details are being
 * sent.
 */
#include "kit/print_destination.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "kit/frame.h"
#include "support/case_text.h"
#include "support/data_files.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

using testing::TestMachine;

std::string rowText(const VideoBuffer& video, int row) {
  return video.rowText(row);
}

struct DestinationCase {
  Key answer;
  int channel;
};

void PrintTo(const DestinationCase& c, std::ostream* out) {
  *out << testing::keyName(c.answer);
}

class PrintQuestion : public ::testing::TestWithParam<DestinationCase> {};

TEST_P(PrintQuestion, OnlyYesPrintsAndOnlyYesAsksToAlignThePaper) {
  TestMachine m;
  const DestinationCase c = GetParam();
  const bool printing = c.channel == kPrinterChannel;
  m.console.check([](const VideoBuffer& v) {
    EXPECT_NE(rowText(v, 24).find("Do you wish to print? "), std::string::npos);
  });
  m.console.key(c.answer);
  // The second key is queued for the printer alone. The scriptDone check below would fail if it
  // were queued for an answer that shows no paper message.
  if (printing) {
    m.console.check([](const VideoBuffer& v) {
      EXPECT_NE(rowText(v, 22).find("Align paper in printer before continuing."),
                std::string::npos);
    });
    m.console.key("x");
  }
  EXPECT_EQ(askPrintDestination(m.app), c.channel);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(m.text(22, 13, 67), std::string(55, ' '));
}

INSTANTIATE_TEST_SUITE_P(Answers, PrintQuestion,
                         ::testing::Values(DestinationCase{"y", kPrinterChannel},
                                           DestinationCase{"N", kScreenChannel},
                                           DestinationCase{keys::Esc, kScreenChannel},
                                           DestinationCase{keys::F6, kScreenChannel}));

void heading(OutputChannel& out) {
  out.print("HEAD");
  out.newLine();
  out.newLine();
}

// A detail of one line, D and its number.
auto line(int i) {
  // i is captured by value because the returned function outlives this call.
  return [i](OutputChannel& out) {
    out.print("D" + std::to_string(i));
    out.newLine();
  };
}

// A detail whose second column is passed already, so that it takes two lines.
auto wrapped(int i) {
  return [i](OutputChannel& out) {
    out.print("W" + std::to_string(i) + "-long");
    // "W1-long" leaves the cursor at column 8, already past 5, so tab starts a new line and the x
    // follows four blanks.
    out.tab(5);
    out.print("x");
    out.newLine();
  };
}

std::string printerFile(const TestMachine& m) {
  std::ifstream in(m.dataDir / "PRINTER.TXT", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct PageCase {
  // A page takes six lines fewer than this, 60 for 66 and 5 for 11, and the heading's lines count
  // among them.
  int linesPerPage;
  int detailLines;
  std::string expected;
};

const std::string kHead = "HEAD\r\n\r\n";
const std::string kFeed = "\f\r\n";

std::string detailLines(int first, int last) {
  std::string bytes;
  for (int i = first; i <= last; ++i) bytes += "D" + std::to_string(i) + "\r\n";
  return bytes;
}

void PrintTo(const PageCase& c, std::ostream* out) {
  *out << c.detailLines << " lines on pages of " << c.linesPerPage;
}

// A machine whose printer file is in its data directory, at a page length.
struct PrinterPager : ::testing::Test {
  TestMachine m;
  void pageLength(int linesPerPage) {
    // The path and the page length are set before the channels are opened, and a test calls this
    // before it builds its pager.
    m.app.shared.dataPath = m.dataPath();
    m.app.shared.linesPerPage = linesPerPage;
    openOutputChannels(m.app);
  }
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base beside the one that PrinterPager already has.
class PrinterPages : public PrinterPager, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PrinterPages, AFormFeedAndTheHeadingComeBeforeADetailThePageCannotHold) {
  const PageCase c = GetParam();
  pageLength(c.linesPerPage);
  ListingPager pager(m.app, kPrinterChannel, heading);
  for (int i = 1; i <= c.detailLines; ++i) pager.detail(line(i));
  EXPECT_TRUE(pager.finish());
  EXPECT_EQ(printerFile(m), c.expected);
}

// Lengths 6 and 0 leave no room once six lines are taken off, yet one detail still goes below the
// heading of a page, so the listing moves forward. With no details the file stays empty, because
// the heading comes out with the first detail.
INSTANTIATE_TEST_SUITE_P(
    PageLengths, PrinterPages,
    ::testing::Values(
        // 66 lines: the heading's 2 lines and 58 records make the 60 of a page.
        PageCase{66, 59, kHead + detailLines(1, 58) + kFeed + kHead + detailLines(59, 59)},
        PageCase{11, 4, kHead + detailLines(1, 3) + kFeed + kHead + detailLines(4, 4)},
        // A page that ends with the last record is not followed by an empty one.
        PageCase{11, 3, kHead + detailLines(1, 3)},
        PageCase{6, 2, kHead + "D1\r\n" + kFeed + kHead + "D2\r\n"},
        PageCase{0, 2, kHead + "D1\r\n" + kFeed + kHead + "D2\r\n"}, PageCase{66, 0, ""}));

TEST_F(PrinterPager, AWrappedDetailCountsItsLinesAndGoesWholeToTheNextPage) {
  pageLength(12);  // 6 lines a page
  ListingPager pager(m.app, kPrinterChannel, heading);
  pager.detail(wrapped(1));
  pager.detail(line(2));
  pager.detail(wrapped(3));  // 5 lines counted: its 2 would make 7
  pager.detail(wrapped(4));
  pager.detail(wrapped(5));  // 6 lines: the page is full
  pager.detail(line(6));
  EXPECT_TRUE(pager.finish());
  const std::string w1 = "W1-long\r\n    x\r\n";
  const std::string w3 = "W3-long\r\n    x\r\n";
  const std::string w4 = "W4-long\r\n    x\r\n";
  const std::string w5 = "W5-long\r\n    x\r\n";
  // The pages hold 2 + 2 + 1 = 5, 2 + 2 + 2 = 6 and 2 + 2 + 1 = 5 lines, and no wrapped detail is
  // split between two of them.
  EXPECT_EQ(printerFile(m),
            kHead + w1 + "D2\r\n" + kFeed + kHead + w3 + w4 + kFeed + kHead + w5 + "D6\r\n");
}

TEST_F(PrinterPager, TheLastDetailTakesTheClosingLinesToItsPage) {
  pageLength(11);  // 5 lines a page
  ListingPager pager(m.app, kPrinterChannel, heading);
  pager.detail(line(1));
  pager.detail(line(2));
  pager.lastDetail(line(3), [](OutputChannel& out) {
    out.newLine();
    out.print("TOTAL");
    out.newLine();
  });
  EXPECT_TRUE(pager.finish());
  EXPECT_EQ(printerFile(m), kHead + detailLines(1, 2) + kFeed + kHead + "D3\r\n\r\nTOTAL\r\n");
}

TEST_F(PrinterPager, ASectionFollowsOnThePageWhenItsHeadingAndFirstDetailFit) {
  pageLength(14);  // 8 lines a page
  // There is no page heading here, so section names and details make up the whole count: ONE with
  // three lines is 4, and TWO with three more is 8.
  ListingPager pager(m.app, kPrinterChannel, nullptr);
  const auto section = [](std::string name) {
    return [name](OutputChannel& out) {
      out.print(name);
      out.newLine();
    };
  };
  pager.startSection(section("ONE"));
  for (int i = 1; i <= 3; ++i) pager.detail(line(i));
  pager.startSection(section("TWO"));  // on the page: 4 lines counted
  for (int i = 4; i <= 6; ++i) pager.detail(line(i));
  pager.startSection(section("THREE"));  // the page is full
  for (int i = 7; i <= 12; ++i) pager.detail(line(i));
  pager.startSection(section("FOUR"));  // 7 lines: no room for it, its line and the totals
  pager.lastDetail(line(13), [](OutputChannel& out) {
    out.print("TOTALS");
    out.newLine();
  });
  EXPECT_TRUE(pager.finish());
  EXPECT_EQ(printerFile(m), "ONE\r\n" + detailLines(1, 3) + "TWO\r\n" + detailLines(4, 6) + kFeed +
                                "THREE\r\n" + detailLines(7, 12) + kFeed +
                                "FOUR\r\nD13\r\nTOTALS\r\n");
}

TEST(ScreenPages, FiftyLinesPauseAfterThe21stAnd42ndWithTheHeadingOnEachScreen) {
  TestMachine m;
  m.app.shared.textColour = 7;
  m.app.shared.backColour = 1;
  // Two heading rows and 21 details fill rows 1 to 23, so the first detail in view is last - 20.
  // The blank after the number keeps "D1 " from matching D10.
  auto screenAfter = [](int last) {
    return [last](const VideoBuffer& v) {
      EXPECT_EQ(rowText(v, 1).substr(0, 4), "HEAD");
      EXPECT_EQ(rowText(v, 2).substr(0, 4), "    ");
      const std::string first = "D" + std::to_string(last - 20) + " ";
      const std::string final = "D" + std::to_string(last) + " ";
      EXPECT_EQ(rowText(v, 3).substr(0, first.size()), first);
      EXPECT_EQ(rowText(v, 23).substr(0, final.size()), final);
      EXPECT_EQ(rowText(v, 24).substr(27, 25), "PRESS ANY KEY TO CONTINUE");
    };
  };
  // 50 details make two pauses, after 21 and 42, and the remaining 8 stand on rows 3 to 10 without
  // a third. Esc at a pause continues the listing just as the blank does.
  m.console.check(screenAfter(21)).key(" ").check(screenAfter(42)).key(keys::Esc);
  m.app.screen.clear();
  ListingPager pager(m.app, kScreenChannel, heading);
  for (int i = 1; i <= 50; ++i) pager.detail(line(i));
  EXPECT_TRUE(pager.finish());
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(m.text(1, 1, 4), "HEAD");
  EXPECT_EQ(m.text(3, 1, 3), "D43");
  EXPECT_EQ(m.text(10, 1, 3), "D50");
  // 7 + 8 = 15 on background 1 gives 1 * 16 + 15 = 0x1F.
  EXPECT_EQ(m.attr(3, 1), 0x1F);  // textColour + 8 on backColour after a pause
  EXPECT_EQ(m.text(24, 28, 52), std::string(25, ' '));
}

auto twoLines(int i) {
  return [i](OutputChannel& out) {
    out.print("R" + std::to_string(i) + "a");
    out.newLine();
    out.print("R" + std::to_string(i) + "b");
    out.newLine();
  };
}

TEST(ScreenPages, TwoLineRecordsFillAScreenAtTheirOwnLimit) {
  TestMachine m;
  m.console.check([](const VideoBuffer& v) { EXPECT_EQ(rowText(v, 22).substr(0, 4), "R10b"); });
  m.console.key(" ");
  m.app.screen.clear();
  // The last argument is the row limit. Two heading rows and ten records of two lines reach 22, so
  // the eleventh waits for a key and starts the next screen.
  ListingPager pager(m.app, kScreenChannel, heading, 22);
  for (int i = 1; i <= 11; ++i) pager.detail(twoLines(i));
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(m.text(3, 1, 4), "R11a");
}

TEST(ScreenPages, AScreenFilledByTheLastRecordStaysWithoutAPause) {
  TestMachine m;
  m.app.screen.clear();
  // The same ten records fill the screen here, but the pause is put off until a further record
  // needs the room, and none comes.
  ListingPager pager(m.app, kScreenChannel, heading, 22);
  for (int i = 1; i <= 10; ++i) pager.detail(twoLines(i));
  EXPECT_TRUE(pager.finish());
  EXPECT_TRUE(m.console.scriptDone());  // no key was asked for
  EXPECT_EQ(m.text(1, 1, 4), "HEAD");
  EXPECT_EQ(m.text(3, 1, 4), "R1a ");
  EXPECT_EQ(m.text(22, 1, 4), "R10b");
}

TEST(ScreenPages, AWrappedRecordThatWouldScrollTheScreenWaitsForTheNext) {
  TestMachine m;
  m.console.check([](const VideoBuffer& v) {
    EXPECT_EQ(rowText(v, 1).substr(0, 4), "HEAD");
    EXPECT_EQ(rowText(v, 22).substr(0, 4), "D20 ");
    EXPECT_EQ(rowText(v, 23), std::string(80, ' '));
  });
  m.console.key(" ");
  m.app.screen.clear();
  ListingPager pager(m.app, kScreenChannel, heading);
  for (int i = 1; i <= 20; ++i) pager.detail(line(i));
  pager.detail(wrapped(21));  // rows 23 and 24 would scroll the heading away
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(m.text(1, 1, 4), "HEAD");
  EXPECT_EQ(m.text(3, 1, 7), "W21-lon");
  EXPECT_EQ(m.text(4, 1, 5), "    x");
}

TEST(PrinterFailure, AReportThatCannotBeWrittenEndsWithAMessage) {
  TestMachine m;
  // Nothing here creates this directory, so the printer file has no place to go.
  m.app.shared.dataPath = m.dataPath() + "gone/";
  openOutputChannels(m.app);
  m.console.check([](const VideoBuffer& v) {
    EXPECT_NE(rowText(v, 22).find("could not be written."), std::string::npos);
  });
  m.console.key(" ");
  ListingPager pager(m.app, kPrinterChannel, heading);
  pager.detail(line(1));
  EXPECT_FALSE(pager.finish());
  EXPECT_TRUE(m.console.scriptDone());
}

TEST(PrinterFailure, AFullDiskIsNamedAndTheReportIsNotLeftHalfPrinted) {
  TestMachine m;
  m.app.shared.dataPath = m.dataPath();
  openOutputChannels(m.app);
  // The text has 28 characters, so 10 bytes run out within the first detail. The failing calls are
  // put in after the channels have been opened.
  testing::FailingCalls failing{.name = "PRINTER.TXT", .bytesLeft = 10};
  m.app.fileCalls = failing.calls();
  m.console.check([](const VideoBuffer& v) {
    const std::string row = rowText(v, 22);
    EXPECT_NE(row.find(" The printer file "), std::string::npos) << row;
    EXPECT_NE(row.find("/PRINTER.TXT could not be written. The disk is full. "), std::string::npos)
        << row;
  });
  m.console.key(" ");
  ListingPager pager(m.app, kPrinterChannel, heading);
  pager.detail([](OutputChannel& out) {
    out.print("A LINE LONGER THAN TEN BYTES");
    out.newLine();
  });
  EXPECT_FALSE(pager.finish());
  EXPECT_TRUE(m.console.scriptDone());
  // The file is gone as a whole, so the bytes that still fitted are not left behind as a report.
  EXPECT_FALSE(std::filesystem::exists(m.dataPath() + "PRINTER.TXT"));
}

}  // namespace
}  // namespace tallyup
