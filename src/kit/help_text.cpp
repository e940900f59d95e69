/*
 * Splits help text into lines and records where the marker lines stand, so that a topic is the run
 * of lines between two neighbouring markers.
 */
#include "kit/help_text.h"

namespace tallyup {

HelpText readHelpText(std::string_view text) {
  HelpText help;
  std::size_t at = 0;
  while (at < text.size() && static_cast<int>(help.lines.size()) < kHelpMaxLines) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    help.lines.emplace_back(line);
    if (line.starts_with('<') && static_cast<int>(help.markers.size()) < kHelpMaxMarkers)
      help.markers.push_back(static_cast<int>(help.lines.size()));
  }
  return help;
}

std::optional<std::vector<std::string>> helpTopic(const HelpText& help, int number) {
  if (number < 1 || number >= static_cast<int>(help.markers.size())) return std::nullopt;
  const int start = help.markers[number - 1];  // line numbers, 1-based
  const int end = help.markers[number];
  return std::vector<std::string>(help.lines.begin() + start, help.lines.begin() + end - 1);
}

}  // namespace tallyup
