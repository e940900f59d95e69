#include "commands/pdf_document.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>

namespace tallyup {

namespace {

constexpr float kMargin = 36;            // half an inch
constexpr float kLargestFont = 12;       // ten characters an inch, six lines
constexpr float kCourierAdvance = 0.6f;  // of the font size
constexpr float kLetterShort = 612, kLetterLong = 792;

// The objects: the catalogue, the page tree, the font, then a page and its
// contents for every page.
constexpr int kCatalog = 1, kPageTree = 2, kFont = 3, kFirstPage = 4;
int pageObject(int page) {
  return kFirstPage + 2 * page;
}

// A number as PDF readers take it: five decimals at the most.
std::string number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.5f", static_cast<double>(value));
  std::string shown = text;
  while (shown.back() == '0') shown.pop_back();
  if (shown.back() == '.') shown.pop_back();
  return shown;
}

// The text of a number that is often the one before.
class RepeatedNumber {
 public:
  const std::string& text(float value) {
    // Bit for bit: -0 and 0 are shown apart.
    if (text_.empty() ||
        std::bit_cast<std::uint32_t>(value) != std::bit_cast<std::uint32_t>(value_)) {
      value_ = value;
      text_ = number(value);
    }
    return text_;
  }

 private:
  float value_ = 0;
  std::string text_;
};

// A line's WinAnsi bytes as a PDF string, bytes outside printable ASCII as
// octal escapes. Only ( ) and \ need one; the other delimiters get one too, so
// that a page's contents are the bytes this program has always written.
void appendString(std::string& out, std::string_view text) {
  static constexpr std::array<bool, 256> kEscaped = [] {
    std::array<bool, 256> escaped{};
    for (int byte = 0; byte < 256; ++byte) escaped[byte] = byte < 32 || byte > 126;
    for (const char ch : std::string_view("#%()/<>[\\]{}"))
      escaped[static_cast<unsigned char>(ch)] = true;
    return escaped;
  }();
  out += '(';
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (kEscaped[byte]) {
      const char octal[] = {'\\', static_cast<char>('0' + (byte >> 6)),
                            static_cast<char>('0' + ((byte >> 3) & 7)),
                            static_cast<char>('0' + (byte & 7))};
      out.append(octal, sizeof octal);
    } else {
      out += ch;
    }
  }
  out += ')';
}

// The page's text drawing operators: each line at the left margin from the
// top down.
void pageContent(const PrintedPage& printed, int lines, float width, float height,
                 std::string& content) {
  content.clear();
  std::size_t columns = printed.landscape ? kLandscapeColumns : kPortraitColumns;
  for (const std::string& line : printed.lines) columns = std::max(columns, line.size());
  const float room = height - 2 * kMargin;
  const float pitch = room / static_cast<float>(std::max<std::size_t>(
                                 static_cast<std::size_t>(lines), printed.lines.size()));
  const float size =
      std::min({kLargestFont,
                (width - 2 * kMargin) / (kCourierAdvance * static_cast<float>(columns)), pitch});
  const float leading = std::min(pitch, size * 1.2f);
  content += "BT\n/F1 " + number(size) + " Tf\n";
  // Each line moves the text position from the line before (Td), as text
  // extractors expect of lines; the moves mostly repeat.
  float y = height - kMargin - size, x = 0, lastY = 0;
  RepeatedNumber across, down;
  for (const std::string& line : printed.lines) {
    if (!line.empty()) {
      content += across.text(kMargin - x);
      content += ' ';
      content += down.text(y - lastY);
      content += " Td\n";
      x = kMargin;
      lastY = y;
      appendString(content, courierText(line));
      content += " Tj\n";
    }
    y -= leading;
  }
  content += "ET\n";
}

bool deflated(const std::string& content, std::string& compressed) {
  uLongf size = compressBound(static_cast<uLong>(content.size()));
  compressed.resize(size);
  if (compress2(reinterpret_cast<Bytef*>(compressed.data()), &size,
                reinterpret_cast<const Bytef*>(content.data()), static_cast<uLong>(content.size()),
                Z_DEFAULT_COMPRESSION) != Z_OK)
    return false;
  compressed.resize(size);
  return true;
}

}  // namespace

PdfDocument::PdfDocument(std::function<bool(std::string_view)> write, int linesPerPage,
                         const FileCalls& calls)
    : write_(std::move(write)),
      lines_(linesPerPage > 0 ? linesPerPage : kDefaultPrintedLines),
      index_(calls) {
  // The header's second line of bytes above 127 marks the file as binary.
  put("%PDF-1.3\n%\xE2\xE3\xCF\xD3\n");
  startObject(kCatalog);
  put("<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");
  startObject(kFont);
  put("<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>\n"
      "endobj\n");
}

bool PdfDocument::put(std::string_view bytes) {
  out_.append(bytes);
  written_ += static_cast<std::int64_t>(bytes.size());
  if (out_.size() >= kOutBlock) flush();
  return good_;
}

void PdfDocument::flush() {
  if (good_ && !write_(out_)) good_ = false;
  out_.clear();
}

// The objects after the page tree start in the order of their numbers.
bool PdfDocument::startObject(int number) {
  if (number == kCatalog)
    catalogAt_ = written_;
  else if (number == kPageTree)
    pageTreeAt_ = written_;
  else
    index_.add(written_);
  return put(std::to_string(number) + " 0 obj\n");
}

bool PdfDocument::addPage(const PrintedPage& printed) {
  const float width = printed.landscape ? kLetterLong : kLetterShort;
  const float height = printed.landscape ? kLetterShort : kLetterLong;
  const int page = pageObject(pages_++);
  if (!good_) return false;  // counted, but not made for nothing
  pageContent(printed, lines_, width, height, content_);
  if (!deflated(content_, compressed_)) good_ = false;
  startObject(page);
  put("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + number(width) + ' ' + number(height) +
      "] /Resources << /Font << /F1 3 0 R >> >> /Contents " + std::to_string(page + 1) +
      " 0 R >>\nendobj\n");
  startObject(page + 1);
  put("<< /Length " + std::to_string(compressed_.size()) + " /Filter /FlateDecode >>\nstream\n");
  put(compressed_);
  put("\nendstream\nendobj\n");
  return good_;
}

bool PdfDocument::finish() {
  startObject(kPageTree);
  put("<< /Type /Pages /Kids [");
  std::string kids;
  for (int page = 0; page < pages_; ++page) {
    kids += std::to_string(pageObject(page)) + " 0 R ";
    if (kids.size() > 4096) {
      put(kids);
      kids.clear();
    }
  }
  put(kids + "] /Count " + std::to_string(pages_) + " >>\nendobj\n");
  const std::int64_t index = written_;
  // Object 0 (no object), the catalogue and the page tree, then the rest.
  const std::string objects = std::to_string(1 + kPageTree + index_.count());
  put("xref\n0 " + objects + "\n0000000000 65535 f \n" + PdfObjectIndex::line(catalogAt_) +
      PdfObjectIndex::line(pageTreeAt_));
  if (!index_.lines([this](std::string_view piece) { put(piece); })) good_ = false;
  put("trailer\n<< /Size " + objects + " /Root 1 0 R >>\nstartxref\n" + std::to_string(index) +
      "\n%%EOF\n");
  flush();
  return good_;
}

}  // namespace tallyup
