#pragma once
// How a DOS attribute byte looks on a terminal: foreground in bits 0-3,
// background in bits 4-6, blink in bit 7 (never a bright background).
#include <cstdint>

namespace tallyup {

enum class Palette {
  Colours16,   // bright colours are colours of their own
  Colours8,    // bright is shown as bold
  Monochrome,  // no colours: a light background is reverse video, bright is bold
};

struct CellStyle {
  int foreground = 7;  // ANSI colour 0..15 (0..7 on Colours8; unused on Monochrome)
  int background = 0;  // ANSI colour 0..7
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool hidden = false;  // the monochrome adapter shows nothing for black on black
  bool operator==(const CellStyle&) const = default;
};

// DOS colour 0..15 (blue 1, green 2, cyan 3, red 4, ...) to its ANSI number.
int ansiColour(int dosColour);

CellStyle cellStyle(std::uint8_t attr, Palette palette);

}  // namespace tallyup
