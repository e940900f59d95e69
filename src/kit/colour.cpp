/*
 * Packs colours into attribute bytes and sets the video segment and cursor shapes for the adapter
 * found.
 */
#include "kit/colour.h"

namespace tallyup {

std::uint8_t textAttribute(int fg, int bg) {
  // Blinking moves into the background's top bit: 20 on 1 becomes 4 on 9, 0x94.
  if (fg > 15) {
    fg -= 16;
    bg += 8;
  }
  return static_cast<std::uint8_t>((bg * 16 + fg) & 0xFF);
}

void setColour(App& app, int fg, int bg) {
  app.screen.setAttribute(textAttribute(fg, bg));
}

void detectVideo(App& app) {
  if (app.console.monochrome()) {
    app.shared.videoSegment = kMonochromeSegment;
    app.cursorShapes = CursorShapes{0, 13, 5, 13};
  } else {
    app.shared.videoSegment = kColourSegment;
    app.cursorShapes = CursorShapes{0, 7, 4, 7};
  }
}

}  // namespace tallyup
