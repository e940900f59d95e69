#pragma once
// The line layer shared by the bond and the stock price histories: text
// files of CR LF lines, items separated by commas, texts in double quotes and
// numbers without blanks, in blocks that each start with a header holding a
// two-byte date key.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/conversions.h"

namespace tallyup::history {

struct Line {
  bool header = false;
  std::string key;              // a header's two date bytes, else the first item
  std::vector<double> numbers;  // the items after the key, as many as the format has
};

// Both header forms are read by position: "kk",0,0... (the two bytes after
// the opening quote) and kk, 0 , 0 ... (the first two bytes), so that a date
// whose bytes are a quote, a comma, a blank or a line end reads back. A
// one-byte quoted key gets a zero byte appended. Lines before the first
// header are kept as lines of no block.
std::vector<Line> readLines(std::string_view text, std::size_t numbersPerLine);

// The data lines of every block of the date, in file order.
std::vector<std::vector<Line>> blocksOfDate(std::string_view text, std::size_t numbersPerLine,
                                            const PackedDate& date);

// The data lines of the first block of the date; nothing when no header has it.
std::optional<std::vector<Line>> blockLines(std::string_view text, std::size_t numbersPerLine,
                                            const PackedDate& date);

// Whether the history's last line has no line end: the write that made it
// was cut off, so the block that holds it is damaged (a DOS end-of-file byte
// after the last line end is no part of a line).
bool endsCut(std::string_view text);

// The history without the damaged block that holds a cut last line, from
// that block's header on (from the cut line itself when no header comes
// before it); the whole text when its last line is whole. What is shown or
// saved again never holds a line that was cut off.
std::string_view withoutCutBlock(std::string_view text, std::size_t numbersPerLine);

// The lines as a save copies them: the key quoted and the numbers as singles.
std::string copyLines(const std::vector<Line>& lines);

// Every line outside the blocks of the date, as a save copies it.
std::string copyOtherBlocks(const std::vector<Line>& lines, const PackedDate& date);

// The pieces a save writes.
std::string quoted(std::string_view text);
std::string dateKey(const PackedDate& date);
std::string singleText(float x);   // .25, -1.5, 1E+07
std::string doubleText(double x);  // up to 16 digits
inline constexpr std::string_view kLineEnd = "\r\n";

}  // namespace tallyup::history
