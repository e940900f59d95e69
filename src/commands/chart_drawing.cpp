/*
 * Draws a chart with cairo and returns the finished picture as a string of bytes. One painter
 * draws the background and title, then hands over to the routine for the chart's kind, which takes
 * its positions from a layout and works in pixels whatever the format. Each text drawn is also
 * noted in a shared list, which only the SVG path reads afterwards, to lay invisible text over the
 * shapes. Stream surfaces keep a pointer to the byte string, so that string outlives them, and the
 * surface must be finished before the bytes are complete.
 */
#include "commands/chart_drawing.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "commands/chart_layout.h"
#include "runtime/letter_case.h"

namespace tallyup {

namespace {
constexpr const char* kFont = "sans-serif";
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr Colour kInk{0.15, 0.15, 0.15};
constexpr Colour kGrid{0.85, 0.85, 0.85};
constexpr double kPdfScale = 0.75;  // points to the pixel at 96 dots to the inch

// Which point of the text its x names: the left end, the centre or the right end.
enum class Anchor { Start, Middle, End };

// A text drawn, for the SVG's text layer: x and y of its baseline's anchor.
struct Label {
  // The text as drawn, so a name that was cut carries its "…" here too.
  std::string text;
  double x, y, size;
  Anchor anchor;
};

// Cairo's write callback, with the output string as closure. Output may come in several pieces, so
// each is appended to those before it.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// The last UTF-8 character off the text.
void popCodePoint(std::string& text) {
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text.back());
    text.pop_back();
    // Continuation bytes look like 10xxxxxx, and any other byte starts a character. For "é" (C3
    // A9) A9 goes first and the loop runs on, then C3 goes and ends it, so no half character is
    // left.
    if ((byte & 0xc0) != 0x80) return;
  }
}

class Painter {
 public:
  // The label list belongs to the caller and is held by reference: it must outlive the painter.
  Painter(cairo_t* cr, std::vector<Label>& labels) : cr_(cr), labels_(labels) {}

  void colour(const Colour& c) { cairo_set_source_rgb(cr_, c.red, c.green, c.blue); }
  void fill(const Rect& r, const Colour& c) {
    colour(c);
    cairo_rectangle(cr_, r.x, r.y, r.width, r.height);
    cairo_fill(cr_);
  }
  void line(double x1, double y1, double x2, double y2, const Colour& c, double width = 1) {
    colour(c);
    cairo_set_line_width(cr_, width);
    cairo_new_path(cr_);
    cairo_move_to(cr_, x1, y1);
    cairo_line_to(cr_, x2, y2);
    cairo_stroke(cr_);
  }
  void dot(double x, double y, const Colour& c) {
    colour(c);
    // cairo_arc joins an existing current point to the arc's start with a line. Without a new
    // path, a dot after a text would be filled with a wedge reaching back to that text.
    cairo_new_path(cr_);
    cairo_arc(cr_, x, y, kDotRadius, 0, 6.2832);
    cairo_fill(cr_);
  }
  // The text cut (with "…") to maxWidth when one is given.
  void text(std::string text, double x, double y, double size, Anchor anchor, double maxWidth = 0,
            bool bold = false) {
    cairo_select_font_face(cr_, kFont, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, size);
    // A maxWidth of 0 means no limit. The width is measured again with the "…" after each
    // character removed; if not even that fits, "…" is drawn alone.
    if (maxWidth > 0 && advance(text) > maxWidth) {
      while (!text.empty() && advance(text + "…") > maxWidth) popCodePoint(text);
      text += "…";
    }
    const double width = advance(text);
    // Cairo draws from the left end, so the anchor is turned into one: a text 40 wide at x 100
    // starts at 100, 80 or 60 for Start, Middle or End.
    const double left = anchor == Anchor::Start ? x
                        : anchor == Anchor::End ? x - width
                                                : x - width / 2;
    colour(kInk);
    cairo_move_to(cr_, left, y);
    cairo_show_text(cr_, text.c_str());
    // Keeps the anchor's x, not the left end: the SVG layer states the anchor too, so a text stays
    // aligned even where a viewer's font gives it another width.
    labels_.push_back({text, x, y, size, anchor});
  }

  // The width of the text in the face at the size.
  double width(const std::string& text, double size) {
    // Sets the face and size itself, since the extents depend on what the context last had
    // selected, such as the bold title.
    cairo_select_font_face(cr_, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, size);
    return advance(text);
  }

 private:
  double advance(const std::string& text) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, text.c_str(), &extents);
    return extents.x_advance;
  }
  cairo_t* cr_;
  std::vector<Label>& labels_;
};

// The months' names under the plot, each in a twelfth of its width: the
// first letters alone where three do not fit with a gap between them.
std::vector<std::string> monthLabels(Painter& p, double plotWidth) {
  double widest = 0;
  for (const char* name : kMonths) widest = std::max(widest, p.width(name, kLabelSize));
  // Decided by the widest name for all twelve, so the styles never mix. With a widest name of 28
  // pixels, a plot narrower than 12 x 34 = 408 gets initials.
  const bool initials = widest + 6 > plotWidth / 12;
  std::vector<std::string> labels;
  for (const char* name : kMonths) labels.push_back(initials ? std::string(1, name[0]) : name);
  return labels;
}

// The first day of each month and the day after the year.
std::vector<int> monthStarts(int days) {
  // The other eleven months have 337 days together, so February gets 365 - 337 = 28 or 366 - 337 =
  // 29.
  const int lengths[] = {31, days - 337, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Thirteen entries result: 1, 32, 60 and so on to 366 in a common year. The last one lets
  // December's end be found like any other month's.
  std::vector<int> starts{1};
  for (const int length : lengths) starts.push_back(starts.back() + length);
  return starts;
}

// Grid lines and money labels along the values: across the plot for lines
// and month bars, up it for ranked bars.
void drawMoneyAxis(Painter& p, const ChartLayout& layout, bool across) {
  const Rect& plot = layout.plot();
  const MoneyAxis& axis = layout.axis();
  // The axis's low is a multiple of its step, so the loop lands exactly on 0 and the zero line
  // gets the dark ink.
  for (std::int64_t cents = axis.low; cents <= axis.high; cents += axis.step) {
    const Colour& c = cents == 0 ? kInk : kGrid;
    // The step decides whether cents show, so the labels of one axis agree: with a step of 50 they
    // read "$0.50" and "$1.00", with 100 just "$1".
    const std::string label = moneyLabel(cents, axis.step);
    if (across) {
      const double y = layout.valueY(cents);
      p.line(plot.x, y, plot.right(), y, c);
      // The y of a text is its baseline; a third of the size lower centres the digits on the grid
      // line.
      p.text(label, plot.x - 8, y + kLabelSize / 3, kLabelSize, Anchor::End);
    } else {
      const double x = layout.valueX(cents);
      p.line(x, plot.y, x, plot.bottom(), c);
      p.text(label, x, plot.bottom() + 20, kLabelSize, Anchor::Middle);
    }
  }
}

void legendEntry(Painter& p, const ChartLayout& layout, std::size_t row, const std::string& name) {
  const Rect& first = layout.legend();
  // The name starts 22 pixels in, past the 14 pixel swatch and a gap of 8, and is cut to what is
  // left of the legend's width.
  p.text(name, first.x + 22, first.y + row * ChartLayout::kLegendRow + 12, kLabelSize,
         Anchor::Start, first.width - 22);
}

void legendSwatch(Painter& p, const ChartLayout& layout, std::size_t row, const Colour& c) {
  const Rect& first = layout.legend();
  p.fill({first.x, first.y + row * ChartLayout::kLegendRow + 2, 14, 12}, c);
}

void drawYearLines(Painter& p, cairo_t* cr, const ChartLayout& layout, const YearLines& chart) {
  const Rect& plot = layout.plot();
  const std::vector<int> starts = monthStarts(chart.days);
  const std::vector<std::string> months = monthLabels(p, plot.width);
  for (int month = 0; month < 12; ++month) {
    // dayX gives the middle of a day, so half a day's width is taken off to put the tick where the
    // month begins. For 1 January that is the plot's left edge.
    const double x = layout.dayX(starts[month]) - plot.width / chart.days / 2;
    p.line(x, plot.bottom(), x, plot.bottom() + 5, kInk);
    // Halfway between the middles of the month's first and last day: for January, days 1 and 31,
    // the middle of day 16.
    const double middle = (layout.dayX(starts[month]) + layout.dayX(starts[month + 1] - 1)) / 2;
    p.text(months[static_cast<std::size_t>(month)], middle, plot.bottom() + 20, kLabelSize,
           Anchor::Middle);
  }
  // Drawn before the lines, so that they lie over the grid.
  drawMoneyAxis(p, layout, true);
  std::size_t row = 0;
  for (std::size_t k = 0; k < chart.lines.size(); ++k) {
    const ChartLine& line = chart.lines[k];
    const Colour colour = seriesColour(k);
    p.colour(colour);
    cairo_new_path(cr);  // a text drawn leaves its end as the current point
    cairo_set_line_width(cr, kLineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // With no current point the first cairo_line_to only sets one, so the line starts at its first
    // point. Points are joined in the order they are stored.
    for (const ChartPoint& point : line.points)
      cairo_line_to(cr, layout.dayX(point.day), layout.valueY(point.cents));
    cairo_stroke(cr);
    // A line of one point has no segment to stroke, so it gets a dot even when unmarked, or it
    // would not show.
    for (const ChartPoint& point : line.points)
      if (point.marked || line.points.size() == 1)
        p.dot(layout.dayX(point.day), layout.valueY(point.cents), colour);
    const Rect& first = layout.legend();
    const double y = first.y + row * ChartLayout::kLegendRow + 8;
    p.line(first.x, y, first.x + 14, y, colour, kLineWidth);
    legendEntry(p, layout, row++, line.name);
  }
  const Rect& first = layout.legend();
  // One row below the last line's entry, a dot in neutral ink explains the marks, as they appear
  // in every line's colour.
  p.dot(first.x + 7, first.y + row * ChartLayout::kLegendRow + 8, kInk);
  legendEntry(p, layout, row, chart.markLegend);
}

void drawMonthBars(Painter& p, const ChartLayout& layout, const MonthBars& chart) {
  const std::vector<std::string> months = monthLabels(p, layout.plot().width);
  for (int month = 1; month <= 12; ++month) {
    const Rect slot = layout.monthSlot(month);
    p.text(months[static_cast<std::size_t>(month - 1)], slot.x + slot.width / 2, slot.bottom() + 20,
           kLabelSize, Anchor::Middle);
  }
  drawMoneyAxis(p, layout, true);
  for (int month = 1; month <= 12; ++month) {
    std::int64_t up = 0, down = 0;
    for (std::size_t k = 0; k < chart.series.size(); ++k) {
      const std::int64_t cents = chart.series[k].months[static_cast<std::size_t>(month - 1)];
      if (cents == 0) continue;
      // Stacked, a month's amounts above 0 pile up from it, those below down.
      std::int64_t& base = cents > 0 ? up : down;
      // Taken before the base moves on. Stacked amounts of 300, -100 and 200 fill 0 to 300, 0 to
      // -100 and 300 to 500; side by side, each bar starts at 0.
      const std::int64_t from = chart.stacked ? base : 0;
      if (chart.stacked) base += cents;
      p.fill(layout.monthBar(month, k, from, from + cents), seriesColour(k));
    }
  }
  for (std::size_t k = 0; k < chart.series.size(); ++k) {
    legendSwatch(p, layout, k, seriesColour(k));
    legendEntry(p, layout, k, chart.series[k].name);
  }
}

void drawRankedBars(Painter& p, const ChartLayout& layout, const RankedBars& chart) {
  drawMoneyAxis(p, layout, false);
  const Rect& plot = layout.plot();
  for (std::size_t k = 0; k < chart.bars.size(); ++k) {
    const RankedBar& ranked = chart.bars[k];
    // The layout uses the amount's size without its sign, so money paid also runs to the right;
    // the colour and the label's minus tell it apart.
    const Rect bar = layout.rankedBar(k, ranked.cents);
    p.fill(bar, rankedColour(ranked.cents));
    // Many totals make narrow rows: their labels shrink to fit them.
    const double size = std::min(kLabelSize, bar.height / 0.7 * 0.9);
    const double baseline = bar.y + bar.height / 2 + size / 3;
    p.text(ranked.name, plot.x - 8, baseline, size, Anchor::End, plot.x - 16);
    // A step of 1 makes moneyLabel show the cents whatever the amount.
    p.text(moneyLabel(ranked.cents, 1), bar.right() + 6, baseline, size, Anchor::Start);
  }
  // Only the sign counts here: 1 and -1 fetch the two colours the bars use. A total of 0 takes the
  // "received" one.
  legendSwatch(p, layout, 0, rankedColour(1));
  legendEntry(p, layout, 0, "received");
  legendSwatch(p, layout, 1, rankedColour(-1));
  legendEntry(p, layout, 1, "paid");
}

void drawBody(cairo_t* cr, const Chart& chart, int width, int height, std::vector<Label>& labels) {
  Painter p(cr, labels);
  // Must come first, as it covers the whole picture. An image surface starts out black, and SVG
  // and PDF have no background of their own.
  p.fill({0, 0, static_cast<double>(width), static_cast<double>(height)}, {1, 1, 1});
  p.text(chart.title, width / 2.0, 32, kTitleSize, Anchor::Middle, width - 16, true);
  const ChartLayout layout(chart, width, height);
  if (const auto* lines = std::get_if<YearLines>(&chart.body))
    drawYearLines(p, cr, layout, *lines);
  else if (const auto* bars = std::get_if<MonthBars>(&chart.body))
    drawMonthBars(p, layout, *bars);
  else
    drawRankedBars(p, layout, std::get<RankedBars>(chart.body));
}

// Makes text fit for XML content. Working byte by byte is enough for UTF-8, as the bytes of its
// longer characters never equal one of these signs.
std::string xmlText(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '&')
      escaped += "&amp;";
    else if (c == '<')
      escaped += "&lt;";
    else if (c == '>')
      escaped += "&gt;";
    else if (c == '"')
      escaped += "&quot;";
    else
      escaped += c;
  }
  return escaped;
}

std::string number(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", x);
  return text;
}

// The title and the texts as text elements of the SVG, invisible above the
// shapes cairo drew them with.
std::optional<std::string> withTextLayer(std::string svg, const std::string& title,
                                         const std::vector<Label>& labels) {
  const std::size_t open = svg.find("<svg");
  // If "<svg" was not found, searching from npos finds nothing either, so one test below covers
  // all three positions.
  const std::size_t openEnd = svg.find('>', open);
  const std::size_t close = svg.rfind("</svg>");
  if (open == std::string::npos || openEnd == std::string::npos || close == std::string::npos ||
      close < openEnd)
    return std::nullopt;
  std::string layer = "<g fill-opacity=\"0\" font-family=\"sans-serif\">\n";
  for (const Label& label : labels) {
    const char* anchor = label.anchor == Anchor::Start    ? "start"
                         : label.anchor == Anchor::Middle ? "middle"
                                                          : "end";
    layer += "<text x=\"" + number(label.x) + "\" y=\"" + number(label.y) + "\" font-size=\"" +
             number(label.size) + "\" text-anchor=\"" + anchor + "\">" + xmlText(label.text) +
             "</text>\n";
  }
  layer += "</g>\n";
  // The later place is filled first: inserting the title before it would shift the text and leave
  // `close` pointing too early.
  svg.insert(close, layer);
  svg.insert(openEnd + 1, "\n<title>" + xmlText(title) + "</title>");
  return svg;
}

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// SVG and PDF surfaces write into `bytes` through the callback, so it must stay in place until
// they are finished. The image surface for PNG leaves it untouched.
Surface surfaceFor(ChartFormat format, int width, int height, std::string& bytes) {
  switch (format) {
    case ChartFormat::Svg: {
      Surface surface(cairo_svg_surface_create_for_stream(appendBytes, &bytes, width, height),
                      cairo_surface_destroy);
      cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PX);
      return surface;
    }
    case ChartFormat::Pdf:
      // A PDF page is measured in points: 800 pixels become 600.
      return Surface(cairo_pdf_surface_create_for_stream(appendBytes, &bytes, width * kPdfScale,
                                                         height * kPdfScale),
                     cairo_surface_destroy);
    default:
      return Surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height),
                     cairo_surface_destroy);
  }
}
}  // namespace

std::optional<ChartFormat> chartFormatOf(const std::string& path) {
  // The extension includes its dot and is the last one only, so "books.2023.png" is a PNG. A path
  // without one gives an empty string and matches nothing.
  const std::string extension = upperCased(std::filesystem::path(path).extension().string());
  if (extension == ".SVG") return ChartFormat::Svg;
  if (extension == ".PNG") return ChartFormat::Png;
  if (extension == ".PDF") return ChartFormat::Pdf;
  return std::nullopt;
}

std::optional<std::string> drawChart(const Chart& chart, ChartFormat format, int width,
                                     int height) {
  std::string bytes;
  std::vector<Label> labels;
  {
    Surface surface = surfaceFor(format, width, height, bytes);
    // Cairo reports a failed creation through the surface's status, not a null pointer.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    if (format == ChartFormat::Pdf)
      cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, chart.title.c_str());
    // Declared after the surface, so it is destroyed before it.
    Context cr(cairo_create(surface.get()), cairo_destroy);
    // Lets the drawing code go on counting in pixels on a page sized in points.
    if (format == ChartFormat::Pdf) cairo_scale(cr.get(), kPdfScale, kPdfScale);
    drawBody(cr.get(), chart, width, height, labels);
    // A cairo context keeps its first error and ignores later drawing, so one check after the
    // whole body is enough.
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    cairo_surface_flush(surface.get());
    if (format == ChartFormat::Png &&
        cairo_surface_write_to_png_stream(surface.get(), appendBytes, &bytes) !=
            CAIRO_STATUS_SUCCESS)
      return std::nullopt;
    // Makes the SVG and PDF surfaces write out what they still hold. Errors in that last writing
    // show only in the status read after it.
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
  }
  // The fonts' caches go with the picture: a command draws one.
  cairo_debug_reset_static_data();
  // Comes after cairo's reset, since cairo's cached fonts hold fontconfig objects, and after the
  // block above, which has already released the surface and context.
  FcFini();
  if (format == ChartFormat::Svg) return withTextLayer(std::move(bytes), chart.title, labels);
  return bytes;
}

}  // namespace tallyup
