#pragma once
// A help text whose topic n reads "TOPIC n", to see which topic F1 opened.
#include <string>

#include "kit/help_text.h"
#include "runtime/video_buffer.h"

namespace tallyup::testing {

inline HelpText numberedTopics(int count) {
  HelpText help;
  for (int n = 1; n <= count; ++n) {
    help.lines.push_back("<" + std::to_string(n) + ">");
    help.markers.push_back(static_cast<int>(help.lines.size()));
    help.lines.push_back("TOPIC " + std::to_string(n));
  }
  help.lines.push_back("<end>");
  help.markers.push_back(static_cast<int>(help.lines.size()));
  return help;
}

inline bool screenShows(const VideoBuffer& video, const std::string& text) {
  for (int row = 1; row <= VideoBuffer::kRows; ++row)
    if (video.rowText(row).find(text) != std::string::npos) return true;
  return false;
}

}  // namespace tallyup::testing
