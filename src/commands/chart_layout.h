#pragma once
// Where the parts of a chart go in its picture: the plot area, the money
// axis with its steps, and the place of every day, bar and legend entry.
// Pure geometry in the picture's pixels, y growing downwards.
#include <cstdint>
#include <string>

#include "commands/chart_model.h"

namespace tallyup {

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  double right() const { return x + width; }
  double bottom() const { return y + height; }
};

// The money axis: from low to high in steps, zero among the steps.
struct MoneyAxis {
  std::int64_t low = 0;  // cents
  std::int64_t high = 0;
  std::int64_t step = 0;
  bool operator==(const MoneyAxis&) const = default;
};

// Steps of 1, 2 or 5 times a power of ten cents, at most mostSteps of them
// (and at least one) over the values from least to most (zero always in).
inline constexpr int kMostAxisSteps = 8;
MoneyAxis moneyAxis(std::int64_t least, std::int64_t most, int mostSteps = kMostAxisSteps);

// An axis label: "$1,500", "-$250", "$0.50" (cents only when the step has them).
std::string moneyLabel(std::int64_t cents, std::int64_t step);

struct Colour {
  double red = 0;  // 0 to 1
  double green = 0;
  double blue = 0;
};
// The colour of series k, distinct for the first ten.
Colour seriesColour(std::size_t k);
// Bars of a ranked total: money in, money out.
Colour rankedColour(std::int64_t cents);

inline constexpr double kTitleSize = 18;  // pixels
inline constexpr double kLabelSize = 13;
inline constexpr double kLineWidth = 2;
inline constexpr double kDotRadius = 4;

class ChartLayout {
 public:
  ChartLayout(const Chart& chart, int width, int height);

  const Rect& plot() const { return plot_; }
  // The legend's first entry; the next ones follow kLegendRow below.
  const Rect& legend() const { return legend_; }
  static constexpr double kLegendRow = 20;
  const MoneyAxis& axis() const { return axis_; }

  // Lines over the year: a day's x, a value's y.
  double dayX(int day) const;
  double valueY(std::int64_t cents) const;
  // Month bars: the month's slot (1 to 12) and the bar of series k in it
  // from one value to another (a stacked bar's piece; from 0 side by side).
  Rect monthSlot(int month) const;
  Rect monthBar(int month, std::size_t k, std::int64_t from, std::int64_t to) const;
  // Ranked bars: a value's x and the row of bar k.
  double valueX(std::int64_t cents) const;
  Rect rankedBar(std::size_t k, std::int64_t cents) const;

 private:
  Rect plot_;
  Rect legend_;
  MoneyAxis axis_;
  int days_ = 365;
  std::size_t series_ = 1;  // bars side by side in a month slot
  std::size_t rows_ = 1;    // ranked bars
};

}  // namespace tallyup
