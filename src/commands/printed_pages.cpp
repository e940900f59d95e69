#include "commands/printed_pages.h"

#include <algorithm>
#include <cstdint>

#include "runtime/cp437.h"

namespace tallyup {

namespace {

constexpr char kEscape = 27;
constexpr char kFormFeed = 12;

}  // namespace

class PrintedPageStream::Builder {
 public:
  Builder(int linesPerPage, Take take)
      : linesPerPage_(linesPerPage > 0 ? linesPerPage : kDefaultPrintedLines),
        take_(std::move(take)) {}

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
    if (drawn) take_(std::move(page_));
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

 private:
  int linesPerPage_;
  Take take_;
  bool landscape_ = false;
  bool lineStarted_ = false;
  std::string line_;
  PrintedPage page_;
};

namespace {

bool isBetween(char ch, char low, char high) {
  return ch >= low && ch <= high;
}

// A printer-language command after ESC: ESC and one character, or ESC, a
// parameter character, a group character, value characters and a terminating
// upper-case letter ("&l1O"). Returns where the command ends.
std::size_t commandEnd(std::string_view bytes, std::size_t at, PrintedPageStream::Builder& page) {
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

void readPrinted(std::string_view printerBytes, PrintedPageStream::Builder& page) {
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
}

// Where the bytes may be cut so that both sides read as the whole would: after
// the last line end that is not a command's group character (ESC, a parameter
// character, then the group: a control byte ends a command anywhere else).
std::size_t lastCut(std::string_view bytes) {
  for (std::size_t end = bytes.rfind('\n'); end != std::string_view::npos;
       end = end == 0 ? std::string_view::npos : bytes.rfind('\n', end - 1)) {
    if (end < 2 || bytes[end - 2] != kEscape || !isBetween(bytes[end - 1], '!', '/'))
      return end + 1;
  }
  return 0;
}

}  // namespace

PrintedPageStream::PrintedPageStream(int linesPerPage, Take take)
    : builder_(std::make_unique<Builder>(linesPerPage, std::move(take))) {}

PrintedPageStream::~PrintedPageStream() = default;

void PrintedPageStream::add(std::string_view piece) {
  unread_.append(piece);
  const std::size_t cut = lastCut(unread_);
  readPrinted(std::string_view(unread_).substr(0, cut), *builder_);
  unread_.erase(0, cut);
}

void PrintedPageStream::finish() {
  readPrinted(unread_, *builder_);
  unread_.clear();
  builder_->endPage();
}

std::vector<PrintedPage> printedPages(std::string_view printerBytes, int linesPerPage) {
  std::vector<PrintedPage> pages;
  PrintedPageStream stream(linesPerPage,
                           [&](PrintedPage&& page) { pages.push_back(std::move(page)); });
  stream.add(printerBytes);
  stream.finish();
  return pages;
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
