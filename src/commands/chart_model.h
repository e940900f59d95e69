#pragma once
// What a chart of the year shows, apart from how it is drawn: lines through
// the days of the year, bars month by month, or totals ranked largest first.
#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace tallyup {

struct ChartPoint {
  int day = 1;  // of the year, 1 = 1 January
  std::int64_t cents = 0;
  bool marked = false;  // drawn with a dot (a cleared transaction, a saved valuation)
  bool operator==(const ChartPoint&) const = default;
};

struct ChartLine {
  std::string name;                // UTF-8, for the legend
  std::vector<ChartPoint> points;  // days in order, never going back
  bool operator==(const ChartLine&) const = default;
};

// One line a series over the days of the year.
struct YearLines {
  int days = 365;  // in the year
  std::vector<ChartLine> lines;
  std::string markLegend;  // what a dot stands for
  bool operator==(const YearLines&) const = default;
};

using MonthValues = std::array<std::int64_t, 12>;  // cents, January first

struct BarSeries {
  std::string name;
  MonthValues months{};
  bool operator==(const BarSeries&) const = default;
};

// Bars month by month: the series stacked in one bar a month, or side by side.
struct MonthBars {
  std::vector<BarSeries> series;
  bool stacked = false;
  bool operator==(const MonthBars&) const = default;
};

struct RankedBar {
  std::string name;
  std::int64_t cents = 0;
  bool operator==(const RankedBar&) const = default;
};

// One bar a total, across the picture, largest (by size, whatever its sign) first.
struct RankedBars {
  std::vector<RankedBar> bars;
  bool operator==(const RankedBars&) const = default;
};

struct Chart {
  std::string title;
  std::variant<YearLines, MonthBars, RankedBars> body;
};

// Whether a chart has anything to draw: a picture without data is not made.
bool chartIsEmpty(const Chart& chart);

}  // namespace tallyup
