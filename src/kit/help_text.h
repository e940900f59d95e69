#pragma once
// A loaded help file: its lines and the line numbers of its topic markers,
// and the topics read from them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallyup {

inline constexpr int kHelpMaxLines = 500;
inline constexpr int kHelpMaxMarkers = 150;

struct HelpText {
  std::vector<std::string> lines;  // lines[0] is line 1
  std::vector<int> markers;        // markers[k - 1] is the line number of the k-th marker
};

// A help file's text: at most kHelpMaxLines lines (CR of CR LF line ends
// removed), and the line numbers of at most kHelpMaxMarkers marker lines, the
// lines that start with "<".
HelpText readHelpText(std::string_view text);

// The text lines of topic number (the lines after the number-th marker, up to
// the next marker); none for 0 or a topic without a closing marker.
std::optional<std::vector<std::string>> helpTopic(const HelpText& help, int number);

}  // namespace tallyup
