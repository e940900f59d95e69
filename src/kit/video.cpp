/*
 * Writes characters and attributes straight into the cells of app.video, with rows and columns
 * counted from 1. Text and attribute runs go through forCells, which turns the start into a linear
 * cell index, so they wrap at the right edge and lose what falls outside the page. drawBox makes
 * its top, bottom and interior with writeText and sets its sides cell by cell. Saving and
 * restoring need the same rectangle both times, since the buffer holds no coordinates.
 */
#include "kit/video.h"

#include <utility>

namespace tallyup {

namespace {
constexpr int kCells = VideoBuffer::kRows * VideoBuffer::kColumns;

bool validPage(int page) {
  return page >= 0 && page < VideoBuffer::kPages;
}

// Visits count cells from (row, column) on in video-memory order.
template <typename Visit>
void forCells(int row, int column, int count, Visit visit) {
  int index = (row - 1) * VideoBuffer::kColumns + (column - 1);
  for (int i = 0; i < count; ++i, ++index) {
    // Skipped, not ended: a run from row 1, column -1 starts at index -2, so its first two
    // characters are dropped and the third (i = 2) lands in column 1.
    if (index < 0 || index >= kCells) continue;
    visit(index / VideoBuffer::kColumns + 1, index % VideoBuffer::kColumns + 1, i);
  }
}

struct BoxChars {
  std::uint8_t topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};

BoxChars boxChars(int style) {
  switch (style) {
    case 1:
      return {218, 191, 192, 217, 196, 179};
    case 2:
      return {201, 187, 200, 188, 205, 186};
    case 3:
      return {213, 184, 212, 190, 205, 179};
    case 4:
      return {214, 183, 211, 189, 196, 186};
    default: {
      auto ch = static_cast<std::uint8_t>(style);
      return {ch, ch, ch, ch, ch, ch};
    }
  }
}
}  // namespace

void writeText(App& app, const std::string& text, int page, int row, int column,
               std::uint8_t attr) {
  if (!validPage(page)) return;
  forCells(row, column, static_cast<int>(text.size()), [&](int r, int c, int i) {
    app.video.setCell(page, r, c, Cell{static_cast<std::uint8_t>(text[i]), attr});
  });
}

void paintAttribute(App& app, int page, int row, int column, std::uint8_t attr, int count) {
  if (!validPage(page)) return;
  forCells(row, column, count, [&](int r, int c, int) { app.video.setAttr(page, r, c, attr); });
}

void drawBox(App& app, std::uint8_t fillAttr, int style, std::uint8_t frameAttr, int page, int top,
             int left, int bottom, int right) {
  if (!validPage(page)) return;
  // Corners may come in either order; after the swaps width is at least 1, which text.front()
  // below relies on.
  if (top > bottom) std::swap(top, bottom);
  if (left > right) std::swap(left, right);
  const BoxChars box = boxChars(style);
  const int width = right - left + 1;
  auto line = [&](int row, std::uint8_t first, std::uint8_t last) {
    std::string text(width, static_cast<char>(box.horizontal));
    text.front() = static_cast<char>(first);
    if (width > 1) text.back() = static_cast<char>(last);
    writeText(app, text, page, row, left, frameAttr);
  };
  line(top, box.topLeft, box.topRight);
  if (bottom == top) return;
  for (int row = top + 1; row < bottom; ++row) {
    app.video.setCell(page, row, left, Cell{box.vertical, frameAttr});
    // The guard also keeps width - 2 from going negative, which would become a huge string length.
    if (width > 2) writeText(app, std::string(width - 2, ' '), page, row, left + 1, fillAttr);
    if (width > 1) app.video.setCell(page, row, right, Cell{box.vertical, frameAttr});
  }
  line(bottom, box.bottomLeft, box.bottomRight);
}

ScreenSave saveScreenRect(App& app, int top, int bottom, int left, int right) {
  ScreenSave buffer;
  for (int row = top; row <= bottom; ++row)
    for (int column = left; column <= right; ++column) {
      Cell cell = app.video.cell(0, row, column);
      buffer.push_back(cell.ch);
      buffer.push_back(cell.attr);
    }
  return buffer;
}

void restoreScreenRect(App& app, int top, int bottom, int left, int right,
                       const ScreenSave& buffer) {
  std::size_t i = 0;
  for (int row = top; row <= bottom; ++row)
    for (int column = left; column <= right; ++column, i += 2) {
      // A buffer too short for the rectangle, an empty one included, ends the restore here and
      // leaves the remaining cells as they are.
      if (i + 1 >= buffer.size()) return;
      app.video.setCell(0, row, column, Cell{buffer[i], buffer[i + 1]});
    }
}

}  // namespace tallyup
