#pragma once
// A chart drawn with cairo as an SVG, PNG or PDF picture.
#include <optional>
#include <string>

#include "commands/chart_model.h"

namespace tallyup {

enum class ChartFormat { Svg, Png, Pdf };

// By the file's extension, in any letter case; nothing for another one.
std::optional<ChartFormat> chartFormatOf(const std::string& path);

// The picture's bytes, width x height pixels (a PDF page as large at 96 dots
// to the inch), or nothing when cairo failed. cairo writes an SVG's texts as
// shapes: an invisible layer of the same texts at their places keeps them
// searchable, selectable and read out.
std::optional<std::string> drawChart(const Chart& chart, ChartFormat format, int width, int height);

}  // namespace tallyup
