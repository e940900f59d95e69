#pragma once
// The text screen of the machine: four pages of 25 x 80 cells, each a CP437
// character and an attribute byte, and the hardware cursor. Everything the
// programs draw lands here; the console shows page 0.
#include <array>
#include <cstdint>
#include <string>

namespace tallyup {

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

enum class CursorShape { Overwrite, Insert };

struct Cursor {
  int row = 1;     // 1..25
  int column = 1;  // 1..80
  bool visible = false;
  CursorShape shape = CursorShape::Overwrite;
  bool operator==(const Cursor&) const = default;
};

class VideoBuffer {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;
  static constexpr int kPages = 4;

  VideoBuffer() { clearPage(0, 0x07); }

  // Cells are addressed 1-based; positions outside the page are ignored on
  // write and read as a blank.
  Cell cell(int page, int row, int column) const;
  void setCell(int page, int row, int column, Cell value);
  void setChar(int page, int row, int column, std::uint8_t ch);
  void setAttr(int page, int row, int column, std::uint8_t attr);
  void clearPage(int page, std::uint8_t attr);
  // Moves rows top+1..bottom of page 0 up by one and blanks the bottom row.
  void scrollUp(int top, int bottom, std::uint8_t attr);

  // Text of one row of page 0 as CP437 bytes (80 characters).
  std::string rowText(int row) const;

  Cursor cursor;

  // Bumped on every change, so a console can tell whether to repaint.
  std::uint64_t version() const { return version_; }

 private:
  static bool inside(int page, int row, int column) {
    return page >= 0 && page < kPages && row >= 1 && row <= kRows && column >= 1 &&
           column <= kColumns;
  }
  std::array<std::array<Cell, kRows * kColumns>, kPages> pages_{};
  std::uint64_t version_ = 0;
};

}  // namespace tallyup
