#pragma once
// Direct writes into video memory: text with one attribute, attribute runs,
// boxes, and saving and restoring screen rectangles. Pages 0..3; another page
// number does nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "kit/app.h"

namespace tallyup {

// Writes from (row, column) on; text past column 80 goes on at the next row,
// as it does in video memory.
void writeText(App& app, const std::string& text, int page, int row, int column, std::uint8_t attr);
void paintAttribute(App& app, int page, int row, int column, std::uint8_t attr, int count);

// Styles: 1 single lines, 2 double, 3 double horizontal and single vertical,
// 4 single horizontal and double vertical; any other value is the character
// code used for all six parts.
void drawBox(App& app, std::uint8_t fillAttr, int style, std::uint8_t frameAttr, int page, int top,
             int left, int bottom, int right);

// Two bytes a cell (character, attribute), row by row, from page 0.
using ScreenSave = std::vector<std::uint8_t>;
ScreenSave saveScreenRect(App& app, int top, int bottom, int left, int right);
void restoreScreenRect(App& app, int top, int bottom, int left, int right,
                       const ScreenSave& buffer);

}  // namespace tallyup
