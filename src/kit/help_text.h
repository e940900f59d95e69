#pragma once
// A loaded help file: its lines and the line numbers of its topic markers.
#include <string>
#include <vector>

namespace tallyup {

struct HelpText {
  std::vector<std::string> lines;  // lines[0] is line 1
  std::vector<int> markers;        // markers[k - 1] is the line number of the k-th marker
};

}  // namespace tallyup
