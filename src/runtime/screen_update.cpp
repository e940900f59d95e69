/*
 * Brings a terminal up to date by comparing the video buffer with a copy of what was last drawn. A
 * changed version or cursor starts the comparison, and only differing cells reach the sink.
 * Invalidating distrusts the copy, so the next update clears and redraws everything.
 */
#include "runtime/screen_update.h"

namespace tallyup {

void ScreenUpdate::setTooSmall(bool tooSmall) {
  if (tooSmall != tooSmall_) invalidate();
  tooSmall_ = tooSmall;
}

void ScreenUpdate::update(const VideoBuffer& video, DisplaySink& sink) {
  if (current(video)) return;
  if (tooSmall_) {
    if (!shownValid_) {
      sink.clear();
      sink.hideCursor();
      sink.showNotice(kTooSmall);
      sink.refresh();
      shownValid_ = true;
    }
    // Recorded although nothing is drawn, so that current() holds and the notice is not repeated.
    // Leaving this state invalidates, which brings the full repaint.
    shownVersion_ = video.version();
    shownCursor_ = video.cursor;
    return;
  }
  bool sent = !shownValid_;
  if (!shownValid_) sink.clear();
  for (int row = 1; row <= VideoBuffer::kRows; ++row) {
    for (int column = 1; column <= VideoBuffer::kColumns; ++column) {
      const Cell cell = video.cell(0, row, column);
      Cell& shown = shown_[(row - 1) * VideoBuffer::kColumns + (column - 1)];
      if (shownValid_ && cell == shown) continue;
      sink.drawCell(row, column, cell.ch, cellStyle(cell.attr, palette_));
      shown = cell;
      sent = true;
    }
  }
  shownValid_ = true;
  shownVersion_ = video.version();
  if (updateCursor(video.cursor, sink)) sent = true;
  if (sent) sink.refresh();
}

bool ScreenUpdate::updateCursor(const Cursor& cursor, DisplaySink& sink) {
  bool sent = false;
  if (cursor.visible) {
    // Drawing a cell moves the terminal's cursor: put it back after every update.
    sink.moveCursor(cursor.row, cursor.column);
    // The show call is needed only when the cursor was hidden, unknown or of another shape; a mere
    // move skips it.
    if (!cursorKnown_ || !shownCursor_.visible || cursor.shape != shownCursor_.shape)
      sink.showCursor(cursor.shape);
    sent = true;
  } else if (!cursorKnown_ || shownCursor_.visible) {
    sink.hideCursor();
    sent = true;
  }
  shownCursor_ = cursor;
  cursorKnown_ = true;
  return sent;
}

}  // namespace tallyup
