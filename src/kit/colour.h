#pragma once
// Attribute bytes, the current printing colour and the display adapter.
#include <cstdint>

#include "kit/app.h"

namespace tallyup {

// fg 0..31 (16 and up blink), bg 0..7.
std::uint8_t textAttribute(int fg, int bg);

// The current colour for printed text, as the COLOR statement set it.
void setColour(App& app, int fg, int bg);

// Sets videoSegment and the four cursor-shape values of the field editor.
void detectVideo(App& app);

}  // namespace tallyup
