/*
 * Writes characters with the current attribute into page 0 at the video buffer's own cursor,
 * wrapping and scrolling as it goes.
 */
#include "runtime/text_screen.h"

namespace tallyup {

namespace {
constexpr int kLastScrollRow = 24;
}

void TextScreen::locate(int row, int column) {
  video_.cursor.row = row;
  video_.cursor.column = column;
  wrapped_ = false;
}

void TextScreen::advanceRow() {
  Cursor& cursor = video_.cursor;
  cursor.column = 1;
  ++rowsAdvanced_;
  // A cursor on row 25 also lands here: rows 1 to 24 scroll and it moves up to row 24.
  if (cursor.row >= kLastScrollRow) {
    video_.scrollUp(1, kLastScrollRow, attr_);
    cursor.row = kLastScrollRow;
  } else {
    ++cursor.row;
  }
}

void TextScreen::print(const std::string& text) {
  if (text.empty()) return;
  Cursor& cursor = video_.cursor;
  // From column 71, ten characters still fit (70 + 10 = 80); eleven start on the next row.
  if (cursor.column > 1 &&
      cursor.column - 1 + static_cast<int>(text.size()) > VideoBuffer::kColumns)
    advanceRow();
  wrapped_ = false;
  for (char ch : text) {
    if (cursor.column > VideoBuffer::kColumns) advanceRow();
    video_.setCell(0, cursor.row, cursor.column, Cell{static_cast<std::uint8_t>(ch), attr_});
    ++cursor.column;
  }
  if (cursor.column > VideoBuffer::kColumns) {
    advanceRow();
    wrapped_ = true;
  }
}

void TextScreen::newLine() {
  // print already left the full row, so advancing again would leave a blank line.
  if (wrapped_) {
    wrapped_ = false;
    return;
  }
  advanceRow();
}

void TextScreen::clear() {
  video_.clearPage(0, attr_);
  locate(1, 1);
}

}  // namespace tallyup
