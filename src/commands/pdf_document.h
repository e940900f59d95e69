#pragma once
// Printed pages as a PDF on Letter paper in the built-in Courier font, each
// page's font as large as lets its widest line and its lines fit.
#include <optional>
#include <string>
#include <vector>

#include "commands/printed_pages.h"

namespace tallyup {

// Columns a page holds at the least: the printer's 80, and the laser
// printer's 120 in landscape.
inline constexpr int kPortraitColumns = 80;
inline constexpr int kLandscapeColumns = 120;

// The bytes of the PDF, or nothing when the library failed.
std::optional<std::string> pdfDocument(const std::vector<PrintedPage>& pages, int linesPerPage);

}  // namespace tallyup
