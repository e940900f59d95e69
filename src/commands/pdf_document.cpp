#include "commands/pdf_document.h"

#include <hpdf.h>

#include <algorithm>
#include <memory>

namespace tallyup {

namespace {

constexpr float kMargin = 36;            // half an inch
constexpr float kLargestFont = 12;       // ten characters an inch, six lines
constexpr float kCourierAdvance = 0.6f;  // of the font size

// Errors are taken from the document at the end; a handler keeps the library
// from stopping the program.
void noteError(HPDF_STATUS, HPDF_STATUS, void*) {}

struct DocumentDeleter {
  void operator()(HPDF_Doc doc) const { HPDF_Free(doc); }
};

}  // namespace

std::optional<std::string> pdfDocument(const std::vector<PrintedPage>& pages, int linesPerPage) {
  const std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, DocumentDeleter> doc(
      HPDF_New(noteError, nullptr));
  if (!doc) return std::nullopt;
  HPDF_SetCompressionMode(doc.get(), HPDF_COMP_ALL);
  const HPDF_Font font = HPDF_GetFont(doc.get(), "Courier", "WinAnsiEncoding");
  const int lines = linesPerPage > 0 ? linesPerPage : kDefaultPrintedLines;
  for (const PrintedPage& printed : pages) {
    const HPDF_Page page = HPDF_AddPage(doc.get());
    HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_LETTER,
                      printed.landscape ? HPDF_PAGE_LANDSCAPE : HPDF_PAGE_PORTRAIT);
    const float width = HPDF_Page_GetWidth(page) - 2 * kMargin;
    const float height = HPDF_Page_GetHeight(page) - 2 * kMargin;
    std::size_t columns = printed.landscape ? kLandscapeColumns : kPortraitColumns;
    for (const std::string& line : printed.lines) columns = std::max(columns, line.size());
    const float pitch = height / static_cast<float>(std::max<std::size_t>(
                                     static_cast<std::size_t>(lines), printed.lines.size()));
    const float size =
        std::min({kLargestFont, width / (kCourierAdvance * static_cast<float>(columns)), pitch});
    const float leading = std::min(pitch, size * 1.2f);
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, font, size);
    float y = HPDF_Page_GetHeight(page) - kMargin - size;
    for (const std::string& line : printed.lines) {
      if (!line.empty()) HPDF_Page_TextOut(page, kMargin, y, courierText(line).c_str());
      y -= leading;
    }
    HPDF_Page_EndText(page);
  }
  if (HPDF_SaveToStream(doc.get()) != HPDF_OK || HPDF_GetError(doc.get()) != HPDF_OK)
    return std::nullopt;
  std::string bytes(HPDF_GetStreamSize(doc.get()), '\0');
  HPDF_UINT32 size = static_cast<HPDF_UINT32>(bytes.size());
  HPDF_ResetStream(doc.get());
  const HPDF_STATUS read =
      HPDF_ReadFromStream(doc.get(), reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
  if (read != HPDF_OK && read != HPDF_STREAM_EOF) return std::nullopt;
  bytes.resize(size);
  return bytes;
}

}  // namespace tallyup
