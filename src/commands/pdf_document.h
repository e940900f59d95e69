#pragma once
// Printed pages as a PDF on Letter paper in the built-in Courier font, each
// page's font as large as lets its widest line and its lines fit. The PDF is
// written as its pages come, so that its memory does not grow with the
// pages: only where each of its objects starts is kept until the end, and
// that in a scratch file.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "commands/pdf_object_index.h"
#include "commands/printed_pages.h"
#include "runtime/file_calls.h"

namespace tallyup {

// Columns a page holds at the least: the printer's 80, and the laser
// printer's 120 in landscape.
inline constexpr int kPortraitColumns = 80;
inline constexpr int kLandscapeColumns = 120;

class PdfDocument {
 public:
  // Each piece of the PDF goes to write, which says false when it could not
  // take it; the pages are as long as the settings' lines per page.
  PdfDocument(std::function<bool(std::string_view piece)> write, int linesPerPage,
              const FileCalls& calls = systemFileCalls());

  // False once a piece could not be written or compressed.
  bool addPage(const PrintedPage& printed);
  // The page tree and the index that end the PDF.
  bool finish();
  int pages() const { return pages_; }

 private:
  static constexpr std::size_t kOutBlock = 65536;  // written at a time
  bool put(std::string_view bytes);
  void flush();
  bool startObject(int number);

  std::function<bool(std::string_view)> write_;
  int lines_;
  int pages_ = 0;
  std::int64_t written_ = 0;
  bool good_ = true;
  std::int64_t catalogAt_ = 0, pageTreeAt_ = 0;
  PdfObjectIndex index_;              // of the objects after them
  std::string content_, compressed_;  // one page's, kept for the next
  std::string out_;                   // not yet written
};

}  // namespace tallyup
