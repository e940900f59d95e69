#include "commands/chart_layout.h"

#include <algorithm>
#include <cstdlib>

namespace tallyup {

namespace {
constexpr double kTitleBand = 50;
constexpr double kAxisBand = 40;    // the month or money labels under the plot
constexpr double kMoneyBand = 84;   // the money labels left of the plot
constexpr double kLabelRoom = 90;   // a ranked bar's amount after its end
constexpr double kBarInset = 0.15;  // of a month slot, each side

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
std::int64_t ceilDiv(std::int64_t a, std::int64_t b) {
  return -floorDiv(-a, b);
}

std::string grouped(std::int64_t n) {
  std::string digits = std::to_string(n);
  for (int k = static_cast<int>(digits.size()) - 3; k > 0; k -= 3)
    digits.insert(static_cast<std::size_t>(k), ",");
  return digits;
}

// The least and most value the chart's axis must hold.
std::pair<std::int64_t, std::int64_t> valueRange(const Chart& chart) {
  std::int64_t least = 0, most = 0;
  const auto take = [&](std::int64_t cents) {
    least = std::min(least, cents);
    most = std::max(most, cents);
  };
  if (const auto* lines = std::get_if<YearLines>(&chart.body)) {
    for (const ChartLine& line : lines->lines)
      for (const ChartPoint& point : line.points) take(point.cents);
  } else if (const auto* bars = std::get_if<MonthBars>(&chart.body)) {
    for (std::size_t month = 0; month < 12; ++month) {
      std::int64_t up = 0, down = 0;
      for (const BarSeries& series : bars->series) {
        const std::int64_t cents = series.months[month];
        if (!bars->stacked) take(cents);
        (cents > 0 ? up : down) += cents;
      }
      if (bars->stacked) {
        take(up);
        take(down);
      }
    }
  } else {
    for (const RankedBar& bar : std::get<RankedBars>(chart.body).bars) take(std::llabs(bar.cents));
  }
  return {least, most};
}

// The width of a money label at the label size, a little over what the
// chart's sans-serif face gives it (DejaVu's digits and dollar sign take 0.64
// of the size, its comma, point and minus about 0.34), so that a wide amount
// gets the room it needs beside the plot.
double moneyLabelWidth(const std::string& label) {
  double width = 0;
  for (const char c : label) width += c == ',' || c == '.' || c == '-' ? 0.36 : 0.66;
  return width * kLabelSize;
}

// The widest label of the money axis.
double widestAxisLabel(const MoneyAxis& axis) {
  double widest = 0;
  for (std::int64_t cents = axis.low; cents <= axis.high; cents += axis.step)
    widest = std::max(widest, moneyLabelWidth(moneyLabel(cents, axis.step)));
  return widest;
}
}  // namespace

MoneyAxis moneyAxis(std::int64_t least, std::int64_t most, int mostSteps) {
  std::int64_t low = std::min<std::int64_t>(least, 0);
  std::int64_t high = std::max<std::int64_t>(most, 0);
  if (low == high) high = low + 100;
  // Values on both sides of zero take a step on each side.
  mostSteps = std::max(mostSteps, low < 0 && high > 0 ? 2 : 1);
  for (std::int64_t power = 1;; power *= 10) {
    for (const std::int64_t factor : {1, 2, 5}) {
      const std::int64_t step = factor * power;
      const std::int64_t first = floorDiv(low, step), last = ceilDiv(high, step);
      if (last - first <= mostSteps) return {first * step, last * step, step};
    }
  }
}

std::string moneyLabel(std::int64_t cents, std::int64_t step) {
  const std::string sign = cents < 0 ? "-" : "";
  const std::int64_t size = std::llabs(cents);
  std::string text = sign + "$" + grouped(size / 100);
  if (step % 100 != 0) {
    const std::int64_t rest = size % 100;
    text += (rest < 10 ? ".0" : ".") + std::to_string(rest);
  }
  return text;
}

Colour seriesColour(std::size_t k) {
  static constexpr Colour kPalette[] = {
      {0x4e / 255.0, 0x79 / 255.0, 0xa7 / 255.0}, {0xf2 / 255.0, 0x8e / 255.0, 0x2b / 255.0},
      {0xe1 / 255.0, 0x57 / 255.0, 0x59 / 255.0}, {0x76 / 255.0, 0xb7 / 255.0, 0xb2 / 255.0},
      {0x59 / 255.0, 0xa1 / 255.0, 0x4f / 255.0}, {0xed / 255.0, 0xc9 / 255.0, 0x48 / 255.0},
      {0xb0 / 255.0, 0x7a / 255.0, 0xa1 / 255.0}, {0xff / 255.0, 0x9d / 255.0, 0xa7 / 255.0},
      {0x9c / 255.0, 0x75 / 255.0, 0x5f / 255.0}, {0xba / 255.0, 0xb0 / 255.0, 0xac / 255.0}};
  return kPalette[k % std::size(kPalette)];
}

Colour rankedColour(std::int64_t cents) {
  return cents < 0 ? seriesColour(2) : seriesColour(4);
}

ChartLayout::ChartLayout(const Chart& chart, int width, int height) {
  const auto [least, most] = valueRange(chart);
  axis_ = moneyAxis(least, most);
  const double legendWidth = std::clamp(0.2 * width, 110.0, 180.0);
  // The money labels end 8 pixels left of the plot; a ranked bar's amount
  // starts 6 pixels after the bar.
  double left = std::max(kMoneyBand, widestAxisLabel(axis_) + 12), right = legendWidth;
  if (const auto* ranked = std::get_if<RankedBars>(&chart.body)) {
    left = std::clamp(0.22 * width, 100.0, 240.0);
    double widest = 0;
    for (const RankedBar& bar : ranked->bars)
      widest = std::max(widest, moneyLabelWidth(moneyLabel(bar.cents, 1)));
    right += std::max(kLabelRoom, widest + 10);
    rows_ = std::max<std::size_t>(ranked->bars.size(), 1);
  } else if (const auto* bars = std::get_if<MonthBars>(&chart.body)) {
    series_ = bars->stacked ? 1 : std::max<std::size_t>(bars->series.size(), 1);
  } else {
    days_ = std::get<YearLines>(chart.body).days;
  }
  plot_ = {left, kTitleBand, std::max(width - left - right, 1.0),
           std::max(height - kTitleBand - kAxisBand, 1.0)};
  // Under ranked bars the money labels stand side by side: no more steps
  // than leave each label its width and a gap.
  if (std::holds_alternative<RankedBars>(chart.body)) {
    const auto fits = [&] {
      const auto steps = static_cast<double>((axis_.high - axis_.low) / axis_.step);
      return steps * (widestAxisLabel(axis_) + 12) <= plot_.width;
    };
    for (int steps = kMostAxisSteps - 1; steps >= 1 && !fits(); --steps)
      axis_ = moneyAxis(least, most, steps);
  }
  legend_ = {width - legendWidth + 12, kTitleBand, legendWidth - 16, kLegendRow};
}

double ChartLayout::dayX(int day) const {
  return plot_.x + (day - 0.5) / days_ * plot_.width;
}

double ChartLayout::valueY(std::int64_t cents) const {
  const double share =
      static_cast<double>(cents - axis_.low) / static_cast<double>(axis_.high - axis_.low);
  return plot_.bottom() - share * plot_.height;
}

Rect ChartLayout::monthSlot(int month) const {
  const double width = plot_.width / 12;
  return {plot_.x + (month - 1) * width, plot_.y, width, plot_.height};
}

Rect ChartLayout::monthBar(int month, std::size_t k, std::int64_t from, std::int64_t to) const {
  const Rect slot = monthSlot(month);
  const double inner = slot.width * (1 - 2 * kBarInset);
  const double width = inner / static_cast<double>(series_);
  const double x = slot.x + slot.width * kBarInset + (series_ == 1 ? 0 : width * k);
  const double top = valueY(std::max(from, to)), bottom = valueY(std::min(from, to));
  return {x, top, width, bottom - top};
}

double ChartLayout::valueX(std::int64_t cents) const {
  const double share =
      static_cast<double>(cents - axis_.low) / static_cast<double>(axis_.high - axis_.low);
  return plot_.x + share * plot_.width;
}

Rect ChartLayout::rankedBar(std::size_t k, std::int64_t cents) const {
  const double row = plot_.height / static_cast<double>(rows_);
  const double start = valueX(0), end = valueX(std::llabs(cents));
  return {start, plot_.y + row * (static_cast<double>(k) + 0.15), end - start, row * 0.7};
}

}  // namespace tallyup
