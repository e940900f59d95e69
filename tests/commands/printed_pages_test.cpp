/*
 * The tests give raw printer bytes to printedPages and compare the lines and the orientation of
 * the pages that come back. The same bytes then go through PrintedPageStream in pieces, where add
 * may be called many times and finish hands over the last page, and the pages must not depend on
 * the cuts. The last test checks courierText alone, which turns code-page bytes into the bytes
 * drawn in the PDF's font.
 */
#include "commands/printed_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallyup {
namespace {

using Lines = std::vector<std::string>;
// ESC E resets the printer and ESC &l1O turns it to landscape. The literal is split after \x1b
// because a hex escape takes every hex digit that follows, and E is one.
const std::string kLaserSetup =
    "\x1b"
    "E\x1b&l1O";

TEST(PrintedPages, LinesAndPagesAsThePrinterMadeThem) {
  struct Case {
    const char* what;
    std::string bytes;
    // Zero stands for settings without a value and gives pages of 66 lines.
    int linesPerPage;
    std::vector<Lines> pages;
  };
  // A blank line ahead of text on its page is kept, as in {"", "b"}, while a page of blank lines
  // alone is dropped. Some literals are split so that a following c or 9b is not read into the hex
  // escape before it.
  const Case cases[] = {
      {"CR LF ends a line, trailing blanks go", "ab  \r\n\r\n  cd\r\n", 66, {{"ab", "", "  cd"}}},
      {"a last line without its end", "ab\r\ncd", 66, {{"ab", "cd"}}},
      {"LF alone, a lone CR is not drawn", "a\rb\nc", 66, {{"ab", "c"}}},
      {"control bytes are not drawn",
       "a\tb\x01\x7f"
       "c\bd\r\n",
       66,
       {{"abcd"}}},
      {"a form feed starts a page", "a\r\n\f\r\nb\r\n", 66, {{"a"}, {"", "b"}}},
      {"a form feed ends the line it follows", "a\fb", 66, {{"a"}, {"b"}}},
      {"no page without a line", "\fa\r\n\f\f", 66, {{"a"}}},
      {"blank lines alone are no page", "a\r\n\f\r\n\r\n", 66, {{"a"}}},
      {"a full page ends",
       "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n",
       3,
       {{"1", "2", "3"}, {"4", "5", "6"}, {"7"}}},
      {"a form feed after a full page makes no empty one",
       "1\r\n2\r\n\f3\r\n",
       2,
       {{"1", "2"}, {"3"}}},
      {"a full page by a line without its end", "1\r\n2\f3", 2, {{"1", "2"}, {"3"}}},
      {"no lines per page in the settings: 66",
       [] {
         std::string lines;
         for (int k = 0; k < 70; ++k) lines += "x\n";
         return lines;
       }(),
       0,
       {Lines(66, "x"), Lines(4, "x")}},
      {"printer commands are not drawn",
       "a\x1b(s3B\x1b"
       "9b\r\n",
       66,
       {{"ab"}}},
      {"a command cut short by the file's end", "a\r\n\x1b&l1", 66, {{"a"}}},
      {"code-page bytes stay", "caf\x82 \xc4\xb3\r\n", 66, {{"caf\x82 \xc4\xb3"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<PrintedPage> pages = printedPages(c.bytes, c.linesPerPage);
    // The count must hold before the loop, which indexes c.pages by the pages that came back.
    ASSERT_EQ(pages.size(), c.pages.size());
    for (std::size_t k = 0; k < pages.size(); ++k) {
      EXPECT_EQ(pages[k].lines, c.pages[k]) << "page " << k + 1;
      EXPECT_FALSE(pages[k].landscape);
    }
  }
}

// The reset ends the page that holds "bank" with no form feed. Where a form feed already came
// before the setup, the reset adds no empty page, so four pages come out.
TEST(PrintedPages, TheLaserSetupTurnsTheFollowingPages) {
  // A bank listing, then a bond report on a laser printer (which ejects the
  // page at its reset), then a second report: the printer stays in landscape.
  const std::string bytes =
      "bank\r\n" + kLaserSetup + "bond 1\r\n\fbond 2\r\n\f" + kLaserSetup + "stock\r\n";
  const std::vector<PrintedPage> pages = printedPages(bytes, 66);
  ASSERT_EQ(pages.size(), 4u);
  const Lines lines[] = {{"bank"}, {"bond 1"}, {"bond 2"}, {"stock"}};
  const bool landscape[] = {false, true, true, true};
  for (std::size_t k = 0; k < pages.size(); ++k) {
    EXPECT_EQ(pages[k].lines, lines[k]) << k;
    EXPECT_EQ(pages[k].landscape, landscape[k]) << k;
  }
  // A reset alone returns to portrait.
  const auto reset = printedPages(kLaserSetup +
                                      "wide\r\n\x1b"
                                      "Enarrow\r\n",
                                  66);
  ASSERT_EQ(reset.size(), 2u);
  EXPECT_TRUE(reset[0].landscape);
  EXPECT_FALSE(reset[1].landscape);
}

// The pages come out the same wherever the bytes are cut: in a line end, a
// printer command, one whose group character is a line end, a full page.
TEST(PrintedPages, BytesInPiecesMakeThePagesTheWholeMakes) {
  // In ESC & LF l1O the line feed belongs to the command and ends no line, so the text after it
  // starts with " x". At three lines per page " x", 1 and 2 fill a page, and the reset after 4
  // ends the next one short.
  const std::string bytes = "bank\r\n" + kLaserSetup +
                            "bond 1\r\n\fbond 2\r\n\f\x1b&\nl1O x\r\n1\r\n2\r\n3\r\n4\x1b"
                            "Etail";
  struct Page {
    bool landscape;
    Lines lines;
  };
  const Page expected[] = {{false, {"bank"}},        {true, {"bond 1"}}, {true, {"bond 2"}},
                           {true, {" x", "1", "2"}}, {true, {"3", "4"}}, {false, {"tail"}}};
  const auto check = [&](const std::vector<std::string_view>& pieces) {
    std::vector<PrintedPage> pages;
    PrintedPageStream stream(3, [&pages](PrintedPage&& page) { pages.push_back(std::move(page)); });
    for (const std::string_view piece : pieces) stream.add(piece);
    stream.finish();
    // A failed ASSERT leaves only this lambda, so the remaining cuts are still tried.
    ASSERT_EQ(pages.size(), std::size(expected));
    for (std::size_t k = 0; k < pages.size(); ++k) {
      EXPECT_EQ(pages[k].lines, expected[k].lines) << "page " << k + 1;
      EXPECT_EQ(pages[k].landscape, expected[k].landscape) << "page " << k + 1;
    }
  };
  const std::string_view whole = bytes;
  check({whole});
  // The cuts at 0 and at the full size give an empty first or last piece, which must change
  // nothing.
  for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
    SCOPED_TRACE(cut);
    check({whole.substr(0, cut), whole.substr(cut)});
  }
  std::vector<std::string_view> bytewise;
  for (std::size_t k = 0; k < bytes.size(); ++k) bytewise.push_back(whole.substr(k, 1));
  check(bytewise);
}

TEST(PrintedPages, CourierDrawsWhatItHasAndStandsInForTheRest) {
  struct Case {
    std::string codePage;
    std::string courier;  // WinAnsi bytes
  };
  // Each byte gives exactly one byte, so columns stay aligned. Double lines fall back on the same
  // +, - and | as single ones, and the shaded and solid blocks become #.
  const Case cases[] = {
      {"Total 12.50", "Total 12.50"},
      {"caf\x82 \x81\x84\x94\xe1\xa4", "caf\xe9 \xfc\xe4\xf6\xdf\xf1"},          // accents, sharp s
      {"\x9c\x9d\x9f\xf8\xf1\xfd\xab\xe6", "\xa3\xa5\x83\xb0\xb1\xb2\xbd\xb5"},  // signs
      {"\xda\xc4\xc2\xbf\xb3\xc5\xd9\xcd\xba\xc9", "+-++|++-|+"},  // single and double lines
      {"\xb0\xb1\xb2\xdb\xdf\xfe", "######"},                      // blocks
      {"\xe0\xe3\xec", "ap8"},                                     // Greek and the like
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codePage);
    EXPECT_EQ(courierText(c.codePage), c.courier);
  }
}

}  // namespace
}  // namespace tallyup
