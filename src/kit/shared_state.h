#pragma once
// The block of values every program keeps when control passes from one
// program to another, in hand-over order.
#include <array>
#include <string>

namespace tallyup {

struct SharedState {
  std::string dataPath;
  std::string screenTitle;
  int textColour = 7;
  int backColour = 0;
  int frameColour = 7;
  int titleColour = 15;
  int itemColour = 7;
  int alertColour = 0;
  bool helpAvailable = false;
  int linesPerPage = 66;
  int pageWidth = 80;
  int videoSegment = 0xB800;
  std::string colourMonitor = "Y";
  bool mousePresent = false;
  std::array<int, 2> mouseEntry{};  // segment, offset + 2
  bool started = false;
  std::string resumeMode;
  int expertItem = 0;
};

inline constexpr int kMonochromeSegment = 0xB000;
inline constexpr int kColourSegment = 0xB800;

}  // namespace tallyup
