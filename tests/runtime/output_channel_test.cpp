#include "runtime/output_channel.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/text_file.h"
#include "support/data_files.h"

namespace tallyup {
namespace {

namespace fs = std::filesystem;

class PrinterChannelTest : public ::testing::Test {
 protected:
  PrinterChannelTest() {
    dir_ = fs::temp_directory_path() /
           ("tallyup-printer-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    printer.open(path());
  }
  ~PrinterChannelTest() override { fs::remove_all(dir_); }

  std::string path() const { return (dir_ / "PRINTER.TXT").string(); }
  std::string bytes() const {
    std::ifstream in(path(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path dir_;
  PrinterChannel printer;
};

TEST_F(PrinterChannelTest, LinesEndInCrLfAndAFormFeedIsByte12) {
  printer.print("ONE");
  printer.newLine();
  printer.formFeed();
  printer.newLine();
  printer.print("TWO");
  printer.newLine();
  ASSERT_TRUE(printer.flush());
  EXPECT_EQ(bytes(), "ONE\r\n\f\r\nTWO\r\n");
}

// A printer file that is a device cannot be synced; what was sent to it is
// still printed, not a failed report.
TEST(PrinterChannelOnADevice, AReportSentToADeviceIsWritten) {
  PrinterChannel printer;
  printer.open("/dev/null");
  printer.print("ONE");
  printer.newLine();
  EXPECT_TRUE(printer.flush());
}

TEST_F(PrinterChannelTest, TabMovesToItsColumnAndPastItEndsTheLineFirst) {
  printer.print("AB");
  printer.tab(6);
  EXPECT_EQ(printer.column(), 6);
  printer.print("CDEFG");
  printer.tab(4);
  printer.print("H");
  printer.tab(2);  // column 5 is past 2
  printer.print("I");
  printer.tab(2);  // at 3, past 2 again: a new line, then the blank
  printer.newLine();
  ASSERT_TRUE(printer.flush());
  EXPECT_EQ(bytes(), "AB   CDEFG\r\n   H\r\n I\r\n \r\n");
}

TEST_F(PrinterChannelTest, TabBeyondTheWidthCountsFromTheStartAgain) {
  printer.setWidth(10);
  printer.tab(13);  // (13 - 1) mod 10 + 1 = 3
  printer.print("X");
  printer.tab(10);
  printer.print("Y");
  printer.newLine();
  ASSERT_TRUE(printer.flush());
  EXPECT_EQ(bytes(), "  X      Y\r\n");
}

TEST_F(PrinterChannelTest, TheLineBreaksAfterWidthPrintableBytesAndControlBytesDoNotCount) {
  printer.setWidth(5);
  printer.print(
      "\x1b"
      "E"
      "ABCD");  // ESC does not count, "E" does
  printer.print("FG");
  printer.newLine();
  printer.print("12345");  // exactly the width: the own line end adds no empty line
  printer.newLine();
  ASSERT_TRUE(printer.flush());
  EXPECT_EQ(bytes(),
            "\x1b"
            "EABCD\r\nFG\r\n12345\r\n");
}

// Texts of every length up to past the longest checked a word at a time,
// with one byte of each kind at each place: only bytes below 32 go uncounted
// (CP437's upper half are characters).
TEST_F(PrinterChannelTest, AControlByteAnywhereInATextIsNotCounted) {
  std::string expected;
  for (const unsigned char odd : {0, 27, 31, 32, 127, 179, 255}) {
    for (std::size_t size = 1; size <= 70; ++size) {
      for (std::size_t at = 0; at < size; ++at) {
        std::string text(size, 'x');
        text[at] = static_cast<char>(odd);
        printer.print(text);
        const auto counted = static_cast<int>(odd < 32 ? size - 1 : size);
        EXPECT_EQ(printer.column(), counted + 1) << int{odd} << " at " << at << " of " << size;
        printer.newLine();
        expected += text + "\r\n";
      }
    }
  }
  ASSERT_TRUE(printer.flush());
  EXPECT_EQ(bytes(), expected);
}

// A buffer of a few lines is written out again and again, within a line and
// a formatted number too: the bytes are those of the usual one, printed
// through the channel or through its cursor as a listing prints.
TEST_F(PrinterChannelTest, ASmallBufferWritesTheSameBytes) {
  const UsingPicture picture("###,###.##");
  const auto report = [&picture](auto& out) {
    for (int i = 0; i < 3000; ++i) {
      printDigits(out, i);
      out.tab(7);
      printCents(out, picture, std::int64_t{i} * 12345 - 999999);
      out.tab(20);
      printNumber(out, static_cast<std::int16_t>(i - 1500));
      out.print(std::string(static_cast<std::size_t>(i % 90), 'y'));  // past the width at times
      out.tab(70);
      out.print(i % 11 == 0 ? "\x1b"
                              "E"
                            : "Z");
      out.newLine();
    }
  };
  report(printer);
  ASSERT_TRUE(printer.flush());
  const std::string smallPath = (dir_ / "SMALL.TXT").string();
  {
    PrinterChannel small(100);
    small.open(smallPath);
    {
      PrinterChannel::Cursor cursor(small);
      report(cursor);
    }
    ASSERT_TRUE(small.flush());
  }
  std::ifstream in(smallPath, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes());
}

// What is printed after a hold and taken back leaves the report as it was at
// the hold: its bytes, column and line count. Held output is not written out
// even when it passes the buffer's size; released, it is kept.
TEST_F(PrinterChannelTest, WhatIsTakenBackIsAsIfNeverPrinted) {
  const std::string path2 = (dir_ / "SMALL.TXT").string();
  PrinterChannel small(64);
  small.open(path2);
  small.print("KEPT");
  const PrinterChannel::Mark mark = small.hold();
  for (int i = 0; i < 30; ++i) {
    small.print("TAKEN BACK, A LINE LONGER THAN THE WHOLE BUFFER OF SIXTY-FOUR BYTES");
    small.newLine();
  }
  EXPECT_EQ(fs::file_size(path2), 4U);  // what came before the hold, and nothing after it
  small.takeBack(mark);
  EXPECT_EQ(small.column(), 5);
  EXPECT_EQ(small.lines(), 0);
  small.tab(8);
  small.print("X");
  small.newLine();
  small.hold();
  small.print("RELEASED");
  small.release();
  small.newLine();
  ASSERT_TRUE(small.flush());
  std::ifstream in(path2, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "KEPT   X\r\nRELEASED\r\n");
}

TEST_F(PrinterChannelTest, ReportsAreAppendedToWhatTheFileHeld) {
  { std::ofstream(path(), std::ios::binary) << "OLD\r\n"; }
  printer.print("FIRST");
  printer.newLine();
  ASSERT_TRUE(printer.flush());
  printer.print("SECOND");
  printer.newLine();
  ASSERT_TRUE(printer.flush());
  EXPECT_EQ(bytes(), "OLD\r\nFIRST\r\nSECOND\r\n");
}

TEST_F(PrinterChannelTest, ALongReportArrivesWholeAndInOrder) {
  std::string expected;
  for (int i = 0; i < 40000; ++i) {
    const std::string line = "LINE " + std::to_string(i) + std::string(30, '.');
    printer.print(line);
    printer.newLine();
    expected += line + "\r\n";
  }
  ASSERT_TRUE(printer.flush());
  EXPECT_EQ(bytes(), expected);
}

// Two programs printing to one file: a report under way holds the file, so
// that the other's report goes after it, never into it.
TEST_F(PrinterChannelTest, AnotherProgramsReportWaitsForTheOneUnderWay) {
  FileCalls calls;
  calls.lockWait = std::chrono::milliseconds(20);
  PrinterChannel other;
  other.useFileCalls(calls);
  other.open(path());
  std::string first;
  // Longer than the buffer: its first part is in the file before its end.
  for (int i = 0; i < 40000; ++i) {
    const std::string line = "FIRST " + std::to_string(i) + std::string(30, '.');
    printer.print(line);
    printer.newLine();
    first += line + "\r\n";
  }
  other.print("SECOND");
  other.newLine();
  EXPECT_FALSE(other.flush());
  EXPECT_EQ(other.problem(), FileProblem::InUse);
  ASSERT_TRUE(printer.flush());
  other.print("SECOND");
  other.newLine();
  ASSERT_TRUE(other.flush());
  EXPECT_EQ(bytes(), first + "SECOND\r\n");
}

TEST_F(PrinterChannelTest, ClearingWaitsForAReportAndKeepsOnePrintedSinceTheRead) {
  FileCalls calls;
  calls.lockWait = std::chrono::milliseconds(20);
  printer.print("READ");
  printer.newLine();
  ASSERT_TRUE(printer.flush());
  const std::optional<std::string> read = readTextFile(path());
  ASSERT_EQ(read, "READ\r\n");
  // A report under way holds the file.
  for (int i = 0; i < 40000; ++i) printer.print(std::string(40, 'x'));
  EXPECT_EQ(emptyTextFile(path(), static_cast<std::int64_t>(read->size()), calls),
            FileProblem::InUse);
  ASSERT_TRUE(printer.flush());
  EXPECT_EQ(emptyTextFile(path(), static_cast<std::int64_t>(read->size()), calls),
            FileProblem::Changed);
  EXPECT_EQ(bytes().substr(0, 6), "READ\r\n");  // both reports kept
  EXPECT_EQ(emptyTextFile(path(), static_cast<std::int64_t>(bytes().size()), calls),
            FileProblem::None);
  EXPECT_EQ(bytes(), "");
}

TEST_F(PrinterChannelTest, TabsGiveBlanksAllThroughALongReport) {
  // Lines of changing length with a control byte and a text that runs past
  // the width, so that the output is written out at many different places.
  printer.setWidth(30);
  std::string expected;
  for (int i = 0; i < 40000; ++i) {
    const std::string number = std::to_string(i);
    const std::string text = std::string(i % 7, '-') + std::string(40, 'x');
    printer.print(number);
    printer.tab(8);
    printer.print(
        "\x1b"
        "E");
    printer.print(text);
    printer.tab(25);
    printer.print("Z");
    printer.newLine();
    const std::string rest = text.substr(22);  // after columns 9 to 30
    expected += number + std::string(7 - number.size(), ' ') + "\x1b" + "E" + text.substr(0, 22) +
                "\r\n" + rest + std::string(24 - rest.size(), ' ') + "Z\r\n";
  }
  ASSERT_TRUE(printer.flush());
  const std::string written = bytes();
  const auto at = static_cast<std::size_t>(
      std::mismatch(written.begin(), written.end(), expected.begin(), expected.end()).first -
      written.begin());
  EXPECT_EQ(written.substr(at, 60), expected.substr(at, 60)) << "from byte " << at;
}

TEST_F(PrinterChannelTest, ATextLongerThanTheBufferArrivesWhole) {
  const std::string text(3 << 20, 'x');
  printer.setWidth(static_cast<int>(text.size()));
  printer.print("A");
  printer.print(text.substr(1));
  printer.newLine();
  ASSERT_TRUE(printer.flush());
  EXPECT_EQ(bytes(), "A" + text.substr(1) + "\r\n");
}

TEST_F(PrinterChannelTest, AFileThatCannotBeOpenedLosesTheReportAndSaysSo) {
  printer.open((dir_ / "missing" / "PRINTER.TXT").string());
  printer.print("LOST");
  printer.newLine();
  EXPECT_FALSE(printer.flush());
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
  printer.open(path());
  printer.print("KEPT");
  printer.newLine();
  EXPECT_TRUE(printer.flush());
  EXPECT_EQ(bytes(), "KEPT\r\n");
}

TEST_F(PrinterChannelTest, AFailedReportDoesNotSpoilTheNextOne) {
  fs::create_directories(path());  // a directory where the file should be
  printer.print("LOST");
  printer.newLine();
  EXPECT_FALSE(printer.flush());
  fs::remove(path());
  printer.print("NEXT");
  printer.newLine();
  EXPECT_TRUE(printer.flush());
  EXPECT_EQ(bytes(), "NEXT\r\n");
}

// A disk that fills part-way through a report, or a sync that fails, takes
// the report out again: the file holds what it held before, and a file the
// report would have made is not there. The next report is written whole.
TEST_F(PrinterChannelTest, AReportThatCannotBeWrittenWholeLeavesTheFileAsItWas) {
  struct Case {
    const char* name;
    const char* before;  // null: no printer file
    std::int64_t bytesLeft;
    bool syncFails;
    FileProblem problem;
  };
  const Case cases[] = {
      {"disk full part-way", "EARLIER\r\n", 5, false, FileProblem::DiskFull},
      {"disk full at once", "EARLIER\r\n", 0, false, FileProblem::DiskFull},
      {"disk full, new file", nullptr, 5, false, FileProblem::DiskFull},
      {"sync fails", "EARLIER\r\n", -1, true, FileProblem::Failed},
      {"sync fails, new file", nullptr, -1, true, FileProblem::Failed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(path());
    if (c.before) std::ofstream(path(), std::ios::binary) << c.before;
    testing::FailingCalls failing{
        .name = "PRINTER.TXT", .bytesLeft = c.bytesLeft, .syncFails = c.syncFails};
    const FileCalls calls = failing.calls();
    printer.useFileCalls(calls);
    printer.print(std::string(3000, 'x'));
    printer.newLine();
    EXPECT_FALSE(printer.flush());
    EXPECT_EQ(printer.problem(), c.problem);
    EXPECT_EQ(fs::exists(path()), c.before != nullptr);
    EXPECT_EQ(bytes(), c.before ? c.before : "");

    failing.bytesLeft = -1;
    failing.syncFails = false;
    printer.print("NEXT");
    printer.newLine();
    EXPECT_TRUE(printer.flush());
    EXPECT_EQ(bytes(), std::string(c.before ? c.before : "") + "NEXT\r\n");
    printer.useFileCalls(systemFileCalls());
  }
}

TEST_F(PrinterChannelTest, NothingIsCreatedUntilSomethingIsPrinted) {
  EXPECT_TRUE(printer.flush());
  EXPECT_FALSE(fs::exists(path()));
}

struct ScreenChannelTest : ::testing::Test {
  VideoBuffer video;
  TextScreen screen{video};
  ScreenChannel channel{screen};
};

TEST_F(ScreenChannelTest, PrintsAtTheCursorInTheCurrentColourAndTabsAlongTheRow) {
  screen.setAttribute(0x1F);
  screen.locate(5, 1);
  channel.print("12");
  channel.tab(7);
  channel.print("X");
  EXPECT_EQ(video.rowText(5).substr(0, 8), "12    X ");
  EXPECT_EQ(video.cell(0, 5, 7).attr, 0x1F);
  EXPECT_EQ(video.cell(0, 5, 3).attr, 0x1F);
  channel.tab(3);
  channel.print("Y");
  EXPECT_EQ(video.rowText(6).substr(0, 3), "  Y");
  EXPECT_EQ(channel.column(), 4);
}

TEST_F(ScreenChannelTest, ANumberIsPrintedWithItsSignPlaceAndATrailingBlank) {
  screen.locate(1, 1);
  channel.printNumber(101);
  channel.printNumber(-5);
  EXPECT_EQ(video.rowText(1).substr(0, 9), " 101 -5  ");
}

TEST_F(ScreenChannelTest, AFormFeedClearsTheScreen) {
  screen.locate(10, 10);
  channel.print("TEXT");
  channel.formFeed();
  EXPECT_EQ(video.rowText(10).substr(9, 4), "    ");
  EXPECT_EQ(screen.row(), 1);
  EXPECT_EQ(channel.column(), 1);
}

}  // namespace
}  // namespace tallyup
