#pragma once
// The printer file as the pages a printer would have printed: lines ended by
// CR LF (or LF), pages ended by a form feed or by the lines a page holds, and
// the laser printer's reset and orientation commands turning the following
// pages. Control bytes and printer commands are not part of any line.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tallyup {

// The settings' lines per page when they hold none (0 or less).
inline constexpr int kDefaultPrintedLines = 66;

struct PrintedPage {
  bool landscape = false;
  std::vector<std::string> lines;  // code-page bytes, trailing blanks removed
};

// The pages of the printer file's bytes handed over one at a time as the
// bytes come in pieces, so that a long printer file is never held whole.
class PrintedPageStream {
 public:
  using Take = std::function<void(PrintedPage&& page)>;
  class Builder;  // of the source: the page being filled
  PrintedPageStream(int linesPerPage, Take take);
  ~PrintedPageStream();
  PrintedPageStream(const PrintedPageStream&) = delete;
  PrintedPageStream& operator=(const PrintedPageStream&) = delete;

  // The next piece of the bytes, cut anywhere.
  void add(std::string_view piece);
  // After the last piece: the page it ends.
  void finish();

 private:
  std::unique_ptr<Builder> builder_;
  std::string unread_;  // the bytes after the last line end, until it comes
};

// A page with nothing drawn on it (a form feed after a full page, a trailing
// form feed and line end) is not a page.
std::vector<PrintedPage> printedPages(std::string_view printerBytes, int linesPerPage);

// A code-page line in the built-in Courier font's WinAnsi bytes: accents as
// themselves, line characters as - | +, blocks as #, anything else Courier
// lacks as the nearest ASCII letter or sign.
std::string courierText(std::string_view codePageLine);

}  // namespace tallyup
