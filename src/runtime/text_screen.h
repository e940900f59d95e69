#pragma once
// Page 0 as the BASIC screen device saw it: a cursor, a current attribute,
// text printed at the cursor with line wrap and scrolling of rows 1 to 24.
#include <cstdint>
#include <string>

#include "runtime/video_buffer.h"

namespace tallyup {

class TextScreen {
 public:
  explicit TextScreen(VideoBuffer& video) : video_(video) {}

  void setAttribute(std::uint8_t attr) { attr_ = attr; }
  std::uint8_t attribute() const { return attr_; }

  void locate(int row, int column);
  int row() const { return video_.cursor.row; }
  int column() const { return video_.cursor.column; }

  // Prints a text item at the cursor. An item that would pass column 80 while
  // the cursor is not at column 1 moves whole to the next row first.
  void print(const std::string& text);
  // Ends the line; after a line that filled column 80 exactly this only
  // clears the pending wrap.
  void newLine();
  // Clears the page in the current attribute, cursor to row 1, column 1.
  void clear();
  // How often printing went on to the next row (a line ended or wrapped).
  long rowsAdvanced() const { return rowsAdvanced_; }

 private:
  void advanceRow();
  VideoBuffer& video_;
  std::uint8_t attr_ = 0x07;
  bool wrapped_ = false;
  long rowsAdvanced_ = 0;
};

}  // namespace tallyup
