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

int heading(OutputChannel& out) {
  out.print("HEAD");
  out.newLine();
  out.newLine();
  return 2;
}

struct PageCase {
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

class PrinterPages : public ::testing::TestWithParam<PageCase> {};

TEST_P(PrinterPages, AFormFeedAndTheHeadingFollowWhenThePageIsFull) {
  TestMachine m;
  const PageCase c = GetParam();
  m.app.shared.dataPath = m.dataPath();
  m.app.shared.linesPerPage = c.linesPerPage;
  openOutputChannels(m.app);
  ListingPager pager(m.app, kPrinterChannel, heading);
  for (int i = 1; i <= c.detailLines; ++i) {
    pager.beforeDetail();
    pager.out().print("D" + std::to_string(i));
    pager.out().newLine();
    pager.afterDetail();
  }
  EXPECT_TRUE(pager.finish());
  std::ifstream in(m.dataDir / "PRINTER.TXT", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    PageLengths, PrinterPages,
    ::testing::Values(
        // 66 lines: the heading's 2 lines and 58 records make the 60 of a page.
        PageCase{66, 59, kHead + detailLines(1, 58) + kFeed + kHead + detailLines(59, 59)},
        PageCase{11, 4, kHead + detailLines(1, 3) + kFeed + kHead + detailLines(4, 4)},
        PageCase{6, 2, kHead + "D1\r\n" + kFeed + kHead + "D2\r\n" + kFeed + kHead},
        PageCase{66, 0, ""}));

TEST(ScreenPages, FiftyLinesPauseAfterThe21stAnd42ndWithTheHeadingOnEachScreen) {
  TestMachine m;
  m.app.shared.textColour = 7;
  m.app.shared.backColour = 1;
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
  m.console.check(screenAfter(21)).key(" ").check(screenAfter(42)).key(keys::Esc);
  m.app.screen.clear();
  ListingPager pager(m.app, kScreenChannel, heading);
  for (int i = 1; i <= 50; ++i) {
    pager.beforeDetail();
    pager.out().print("D" + std::to_string(i));
    pager.out().newLine();
    pager.afterDetail();
  }
  EXPECT_TRUE(pager.finish());
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(m.text(1, 1, 4), "HEAD");
  EXPECT_EQ(m.text(3, 1, 3), "D43");
  EXPECT_EQ(m.text(10, 1, 3), "D50");
  EXPECT_EQ(m.attr(3, 1), 0x1F);  // textColour + 8 on backColour after a pause
  EXPECT_EQ(m.text(24, 28, 52), std::string(25, ' '));
}

TEST(ScreenPages, TwoLineRecordsFillAScreenAtTheirOwnLimit) {
  TestMachine m;
  m.console.check([](const VideoBuffer& v) { EXPECT_EQ(rowText(v, 22).substr(0, 4), "R10b"); });
  m.console.key(" ");
  m.app.screen.clear();
  ListingPager pager(m.app, kScreenChannel, heading, 22);
  for (int i = 1; i <= 11; ++i) {
    pager.beforeDetail();
    pager.out().print("R" + std::to_string(i) + "a");
    pager.out().newLine();
    pager.out().print("R" + std::to_string(i) + "b");
    pager.out().newLine();
    pager.afterDetail(2);
  }
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(m.text(3, 1, 4), "R11a");
}

TEST(PrinterFailure, AReportThatCannotBeWrittenEndsWithAMessage) {
  TestMachine m;
  m.app.shared.dataPath = m.dataPath() + "gone/";
  openOutputChannels(m.app);
  m.console.check([](const VideoBuffer& v) {
    EXPECT_NE(rowText(v, 22).find("could not be written."), std::string::npos);
  });
  m.console.key(" ");
  ListingPager pager(m.app, kPrinterChannel, heading);
  pager.beforeDetail();
  pager.out().print("LINE");
  pager.out().newLine();
  pager.afterDetail();
  EXPECT_FALSE(pager.finish());
  EXPECT_TRUE(m.console.scriptDone());
}

TEST(PrinterFailure, AFullDiskIsNamedAndTheReportIsNotLeftHalfPrinted) {
  TestMachine m;
  m.app.shared.dataPath = m.dataPath();
  openOutputChannels(m.app);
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
  pager.beforeDetail();
  pager.out().print("A LINE LONGER THAN TEN BYTES");
  pager.out().newLine();
  pager.afterDetail();
  EXPECT_FALSE(pager.finish());
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_FALSE(std::filesystem::exists(m.dataPath() + "PRINTER.TXT"));
}

}  // namespace
}  // namespace tallyup
