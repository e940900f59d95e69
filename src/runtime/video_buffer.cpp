/*
 * Stores each page as one flat array, row after row, and counts writes in version_. A write
 * outside the page leaves the count alone, while one that stores the same value again still raises
 * it. Moves of the public cursor are not counted.
 */
#include "runtime/video_buffer.h"

namespace tallyup {

Cell VideoBuffer::cell(int page, int row, int column) const {
  if (!inside(page, row, column)) return Cell{};
  // Row 2, column 3 is index 1 * 80 + 2 = 82.
  return pages_[page][(row - 1) * kColumns + (column - 1)];
}

void VideoBuffer::setCell(int page, int row, int column, Cell value) {
  if (!inside(page, row, column)) return;
  pages_[page][(row - 1) * kColumns + (column - 1)] = value;
  ++version_;
}

void VideoBuffer::setChar(int page, int row, int column, std::uint8_t ch) {
  if (!inside(page, row, column)) return;
  pages_[page][(row - 1) * kColumns + (column - 1)].ch = ch;
  ++version_;
}

void VideoBuffer::setAttr(int page, int row, int column, std::uint8_t attr) {
  if (!inside(page, row, column)) return;
  pages_[page][(row - 1) * kColumns + (column - 1)].attr = attr;
  ++version_;
}

void VideoBuffer::clearPage(int page, std::uint8_t attr) {
  if (page < 0 || page >= kPages) return;
  pages_[page].fill(Cell{' ', attr});
  ++version_;
}

// Rows are copied from the top down, so each is read before it is overwritten. Both bounds must
// lie within 1..kRows, as the cells are indexed directly.
void VideoBuffer::scrollUp(int top, int bottom, std::uint8_t attr) {
  auto& cells = pages_[0];
  for (int row = top; row < bottom; ++row)
    for (int column = 0; column < kColumns; ++column)
      cells[(row - 1) * kColumns + column] = cells[row * kColumns + column];
  for (int column = 0; column < kColumns; ++column)
    cells[(bottom - 1) * kColumns + column] = Cell{' ', attr};
  ++version_;
}

std::string VideoBuffer::rowText(int row) const {
  std::string text;
  for (int column = 1; column <= kColumns; ++column)
    text += static_cast<char>(cell(0, row, column).ch);
  return text;
}

}  // namespace tallyup
