#include "commands/printed_pages.h"

#include <algorithm>
#include <cstdint>

#include "runtime/cp437.h"

namespace tallyup {

namespace {

constexpr char kEscape = 27;
constexpr char kFormFeed = 12;

class PageBuilder {
 public:
  explicit PageBuilder(int linesPerPage)
      : linesPerPage_(linesPerPage > 0 ? linesPerPage : kDefaultPrintedLines) {}

  void character(char ch) {
    line_ += ch;
    lineStarted_ = true;
  }
  void endLine() {
    while (!line_.empty() && line_.back() == ' ') line_.pop_back();
    page_.lines.push_back(std::move(line_));
    line_.clear();
    lineStarted_ = false;
    if (static_cast<int>(page_.lines.size()) >= linesPerPage_) endPage();
  }
  void endPage() {
    if (lineStarted_) {
      // A form feed right after text ends that line as well.
      lineStarted_ = false;
      endLine();
      if (page_.lines.empty()) return;  // the line filled the page and ended it
    }
    const bool drawn = std::any_of(page_.lines.begin(), page_.lines.end(),
                                   [](const std::string& line) { return !line.empty(); });
    if (drawn) pages_.push_back(std::move(page_));
    page_ = PrintedPage{};
    page_.landscape = landscape_;
  }
  // A printer reset ejects what is printed and returns to portrait.
  void reset() {
    endPage();
    setLandscape(false);
  }
  void setLandscape(bool landscape) {
    landscape_ = landscape;
    if (page_.lines.empty() && !lineStarted_) page_.landscape = landscape;
  }
  std::vector<PrintedPage> finish() {
    endPage();
    return std::move(pages_);
  }

 private:
  int linesPerPage_;
  bool landscape_ = false;
  bool lineStarted_ = false;
  std::string line_;
  PrintedPage page_;
  std::vector<PrintedPage> pages_;
};

bool isBetween(char ch, char low, char high) {
  return ch >= low && ch <= high;
}

// A printer-language command after ESC: ESC and one character, or ESC, a
// parameter character, a group character, value characters and a terminating
// upper-case letter ("&l1O"). Returns where the command ends.
std::size_t commandEnd(std::string_view bytes, std::size_t at, PageBuilder& page) {
  if (at >= bytes.size()) return at;
  const char first = bytes[at];
  if (!isBetween(first, '!', '/')) {
    if (first == 'E') page.reset();
    return at + 1;
  }
  std::size_t end = at + 2;  // after the group character
  while (end < bytes.size() && !isBetween(bytes[end], '@', '^')) {
    if (static_cast<unsigned char>(bytes[end]) < 32) return end;  // not a command after all
    ++end;
  }
  if (end >= bytes.size()) return bytes.size();
  const std::string_view command = bytes.substr(at, end + 1 - at);
  if (command == "&l1O") page.setLandscape(true);
  if (command == "&l0O") page.setLandscape(false);
  return end + 1;
}

}  // namespace

std::vector<PrintedPage> printedPages(std::string_view printerBytes, int linesPerPage) {
  PageBuilder page(linesPerPage);
  for (std::size_t k = 0; k < printerBytes.size(); ++k) {
    const char ch = printerBytes[k];
    const auto byte = static_cast<unsigned char>(ch);
    if (ch == '\n') {
      page.endLine();
    } else if (ch == kFormFeed) {
      page.endPage();
    } else if (ch == kEscape) {
      k = commandEnd(printerBytes, k + 1, page) - 1;
    } else if (byte >= 32 && byte != 127) {
      page.character(ch);
    }
  }
  return page.finish();
}

std::string courierText(std::string_view codePageLine) {
  std::string text;
  text.reserve(codePageLine.size());
  for (const char ch : codePageLine) {
    const auto byte = static_cast<std::uint8_t>(ch);
    const char32_t code = byte < 128 ? char32_t{byte} : cp437ToUnicode(byte);
    if (code < 128 || (code >= 0xA0 && code <= 0xFF)) {
      text += static_cast<char>(code);
    } else if (code == 0x0192) {  // the florin sign
      text += '\x83';
    } else if (code == 0x2500 || code == 0x2550) {
      text += '-';
    } else if (code == 0x2502 || code == 0x2551) {
      text += '|';
    } else if (code >= 0x2500 && code <= 0x257F) {
      text += '+';
    } else if (code >= 0x2580 && code <= 0x25A0) {
      text += '#';
    } else {
      text += cp437ToAscii(byte);
    }
  }
  return text;
}

}  // namespace tallyup
