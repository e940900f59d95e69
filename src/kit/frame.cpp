/*
 * Draws what surrounds a screen's own content: border, title, heading, clock, date, key labels and
 * the prompt row. drawScreenFrame paints in layers, where a later one overwrites the blanks of an
 * earlier one. The clock is redrawn only when its minute changes, which the caller tracks through
 * a string it passes in. Colours come from the shared state, and both the frame and the prompts
 * leave a print colour set for the text that follows.
 */
#include "kit/frame.h"

#include <algorithm>
#include <cstdio>

#include "kit/colour.h"
#include "kit/key_labels.h"
#include "kit/video.h"
#include "runtime/rounding.h"

namespace tallyup {

namespace {
std::string repeat(int count, unsigned char ch) {
  return std::string(count, static_cast<char>(ch));
}
std::string chars(std::initializer_list<unsigned char> list) {
  return std::string(list.begin(), list.end());
}

// Prints at (row, column) in the colour, leaving the cursor after the text.
void printAt(App& app, int row, int column, const std::string& text) {
  app.screen.locate(row, column);
  app.screen.print(text);
}

void drawFrameLines(App& app) {
  const std::uint8_t attr = textAttribute(app.shared.frameColour, app.shared.backColour);
  auto put = [&](int row, int column, const std::string& text) {
    writeText(app, text, 0, row, column, attr);
  };
  const std::string vertical = chars({179});
  put(1, 1, chars({218}) + repeat(77, 196) + chars({191}));
  put(2, 1, vertical);
  put(2, 79, vertical);
  put(3, 1, chars({198}) + repeat(77, 205) + chars({181}));
  for (int row = 4; row <= 23; ++row) {
    put(row, 1, vertical);
    put(row, 79, vertical);
  }
  // These pieces replace the plain verticals that the loop has just put on row 22, so they must
  // come after it. The boxes span columns 1 to 12 and 68 to 79, and the line on row 23 joins them.
  put(22, 1, chars({198}) + repeat(10, 205) + chars({187}));
  put(22, 68, chars({201}) + repeat(10, 205) + chars({181}));
  put(23, 12, chars({200}) + repeat(55, 205) + chars({188}));
  put(24, 1, vertical);
  put(24, 79, vertical);
  put(25, 1, chars({192}) + repeat(77, 196) + chars({217}));
}
}  // namespace

std::string centreText(const std::string& text, int width) {
  const int length = static_cast<int>(text.size());
  if (text.empty() || width <= 0 || length >= width) return {};
  std::string result(width, ' ');
  // Four characters in a width of 10 give start 3, so two blanks stand before them; nine give 0,
  // which is raised to 1.
  const int start = std::max((width - length) / 2, 1);
  result.replace(start - 1, length, text);
  return result;
}

std::string clockText(int hour, int minute) {
  char text[32];
  // Only hours after 12 lose their leading zero, and midnight stays 00: 0:05 gives "00:05 AM".
  if (hour > 12)
    std::snprintf(text, sizeof text, "%d:%02d PM", hour - 12, minute);
  else
    std::snprintf(text, sizeof text, "%02d:%02d %s", hour, minute, hour == 12 ? "PM" : "AM");
  return text;
}

std::string titleDateText(const ClockTime& time) {
  static const char* const kMonths = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
  char text[32];
  // Month 12 skips 33 letters and takes three, DEC; the month must be 1 to 12 to stay inside the
  // string.
  std::snprintf(text, sizeof text, "%.3s %02d, %04d", kMonths + 3 * (time.month - 1), time.day,
                time.year);
  return text;
}

void showClock(App& app, std::string& lastShown) {
  const ClockTime time = app.console.now();
  char hoursMinutes[16];
  std::snprintf(hoursMinutes, sizeof hoursMinutes, "%02d:%02d", time.hour, time.minute);
  if (lastShown == hoursMinutes) return;
  lastShown = hoursMinutes;
  // Padded to the longest clock text, so that 1:00 PM leaves nothing of 12:59 PM.
  std::string text = clockText(time.hour, time.minute);
  text.resize(8, ' ');
  writeText(app, text, 0, 2, 2, textAttribute(app.shared.titleColour, app.shared.backColour));
}

void showDate(App& app) {
  writeText(app, titleDateText(app.console.now()), 0, 2, 66,
            textAttribute(app.shared.titleColour, app.shared.backColour));
}

void drawScreenFrame(App& app, const std::string& heading, int escLabelCode) {
  const SharedState& s = app.shared;
  setColour(app, s.titleColour, s.backColour);
  // With its padding the title is 80 characters wide, so it must be written before the clock, the
  // date and the side lines on row 2, which its blanks would erase.
  std::string title = centreText(s.screenTitle, 80);
  if (!title.empty()) printAt(app, 2, 1, title);
  std::string head = centreText(heading, 80);
  if (!head.empty()) printAt(app, 4, 1, head);
  // An empty string never equals a time, so the clock is drawn at once; the minute shown is then
  // kept in app.lastClock.
  std::string noClock;
  showClock(app, noClock);
  app.lastClock = noClock;
  showDate(app);
  drawFrameLines(app);
  const std::uint8_t labelAttr = textAttribute(s.itemColour + 8, s.backColour);
  const auto show = [&](const KeyLabel& label, bool shown) {
    const std::string text(label.text);
    writeText(app, shown ? text : std::string(text.size(), ' '), 0, label.row, label.column,
              labelAttr);
  };
  show(kHelpLabel, s.helpAvailable);
  switch (escLabelCode) {
    case kEscLabelMain:
      show(kMainLabel, true);
      break;
    case kEscLabelExpert:
      show(kExpertLabel, true);
      break;
    case kEscLabelBlank:
      show(kEscBox, false);
      break;
    default:
      break;
  }
  setColour(app, s.textColour, s.backColour);
}

void clearPromptLine(App& app) {
  writeText(app, std::string(77, ' '), 0, 24, 2,
            textAttribute(app.shared.textColour, app.shared.backColour));
}

void showPrompt(App& app, const std::string& text) {
  showPrompt(app, text, text.size());
}

int centredColumn(std::size_t length) {
  // A length of 77 gives 1.5, rounded up to column 2, while 75 gives 2.5, rounded down to column
  // 2.
  return std::max(1, static_cast<int>(roundHalfEven((80.0 - static_cast<double>(length)) / 2.0)));
}

void showPrompt(App& app, const std::string& text, std::size_t lineLength) {
  clearPromptLine(app);
  const int column = centredColumn(lineLength);
  setColour(app, app.shared.textColour + 8, app.shared.backColour);
  app.screen.locate(24, column);
  app.screen.print(text);
}

}  // namespace tallyup
