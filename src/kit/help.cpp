#include "kit/help.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <thread>

#include "kit/mouse.h"
#include "kit/video.h"
#include "runtime/file_lookup.h"
#include "runtime/rounding.h"
#include "runtime/text_file.h"

namespace tallyup {

namespace fs = std::filesystem;

namespace {

constexpr int kMinWidth = 30;
constexpr int kMaxWidth = 76;       // the widest window that still fits between columns 1 and 79
constexpr int kMaxShownLines = 20;  // a longer topic would run off the bottom of the screen
constexpr int kTicksPerStep = 3;
const std::string kTitle = "[ Help Screen ]";
const std::string kPressAnyKey = "    Press any key to continue...";

int roundToEven(double x) {
  return static_cast<int>(roundHalfEven(x));
}

struct Box {
  int top, left, bottom, right;
};

struct HelpColours {
  std::uint8_t frame;  // also the title
  std::uint8_t text;
};

HelpColours helpColours(const App& app) {
  const std::string& answer = app.shared.colourMonitor;
  const bool colourAnswer = !answer.empty() && answer[0] != 'N' && answer[0] != 'n' &&
                            answer[0] != ' ' && answer[0] != '\0';
  if (app.shared.videoSegment != kMonochromeSegment && colourAnswer) return {31, 30};
  return {15, 15};
}

Box helpWindow(const std::vector<std::string>& rows, int textLines) {
  std::size_t longest = kMinWidth;
  for (int i = 0; i < textLines; ++i) longest = std::max(longest, rows[i].size());
  const int width = std::min(static_cast<int>(longest), kMaxWidth);
  const int top = roundToEven((24 - textLines) / 2.0);
  const int left = roundToEven((78 - width) / 2.0);
  return {top, left, textLines + top + 3, left + width + 2};
}

// One frame of the opening window: the box and the content rows that already
// fit inside it, each one blank in from the left frame and cut to the box.
void drawWindowStep(App& app, const Box& window, const Box& box,
                    const std::vector<std::string>& rows, HelpColours colours) {
  drawBox(app, colours.text, 2, colours.frame, 0, box.top, box.left, box.bottom, box.right);
  const int inside = box.right - box.left - 1;
  if (inside <= 0) return;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = window.top + 1 + static_cast<int>(i);
    if (row <= box.top || row >= box.bottom) continue;
    writeText(app, (" " + rows[i] + " ").substr(0, inside), 0, row, box.left + 1, colours.text);
  }
}

void waitTicks(App& app, int ticks) {
  const std::int64_t start = app.console.ticks();
  while (app.console.ticks() - start < ticks)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The exploding window: grows from its centre, a row at top and bottom and a
// proportional number of columns on each side per step.
void openWindow(App& app, const Box& window, const std::vector<std::string>& rows,
                HelpColours colours) {
  const int centreRow = roundToEven((window.bottom - window.top) / 2.0 + window.top - 1);
  const int centreColumn = roundToEven((window.right - window.left) / 2.0 + window.left);
  const int steps = std::max(centreRow - window.top, window.bottom - centreRow);
  const int halfWidth = std::max(centreColumn - window.left, window.right - centreColumn);
  const int columnsPerStep = std::max(1, (halfWidth + steps - 1) / steps);
  for (int step = 0; step <= steps; ++step) {
    if (step > 0) waitTicks(app, kTicksPerStep);
    const Box box{std::max(window.top, centreRow - step),
                  std::max(window.left, centreColumn - step * columnsPerStep),
                  std::min(window.bottom, centreRow + step),
                  std::min(window.right, centreColumn + step * columnsPerStep)};
    drawWindowStep(app, window, box, rows, colours);
    app.console.present();
  }
  if (window.left + 2 + static_cast<int>(kTitle.size()) <= window.right)
    writeText(app, kTitle, 0, window.top, window.left + 2, colours.frame);
}

// Read from the console itself, not through readKey, so that F1 here closes
// the window instead of opening another.
void waitForKeyOrClick(App& app) {
  waitMouseRelease(app);  // the click on "F1 = HELP" that opened the window must not close it
  for (;;) {
    if (!app.console.pollKey().empty()) return;
    const int buttons = mouseStatus(app).buttons;
    if (buttons == 1 || buttons == 2) {
      waitMouseRelease(app);
      return;
    }
  }
}

// The current directory; beside the program and in the share folder of the
// prefix it is installed under, found from its real path, so that an install
// under any prefix finds its help; last the share folder the build was
// configured for.
std::vector<fs::path> helpDirectories() {
  std::vector<fs::path> directories{fs::path()};
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    directories.push_back(program.parent_path());
    directories.push_back(program.parent_path().parent_path() / "share" / "tallyup");
  }
  directories.emplace_back(TALLYUP_SHARE_DIR);
  return directories;
}

}  // namespace

std::optional<HelpText> loadHelpFile(const std::string& path) {
  const std::optional<std::string> text = readTextFile(path);
  if (!text) return std::nullopt;
  return readHelpText(*text);
}

std::optional<HelpText> findHelpFile(const std::string& fileName) {
  for (const fs::path& directory : helpDirectories()) {
    const std::string found = findExistingPath((directory / fileName).string());
    if (found.empty()) continue;
    if (std::optional<HelpText> help = loadHelpFile(found)) return help;
  }
  return std::nullopt;
}

std::string missingHelpText(const std::string& fileName) {
  return "Help file " + fileName + " not found: F1 shows nothing";
}

void startHelp(App& app, const std::string& fileName) {
  app.helpFileName = fileName;
  std::optional<HelpText> help = findHelpFile(fileName);
  app.shared.helpAvailable = help.has_value();
  app.help = help ? std::move(*help) : HelpText{};
}

void showHelp(App& app, int helpNumber) {
  std::optional<std::vector<std::string>> topic = helpTopic(app.help, helpNumber);
  if (!topic) return;
  const int textLines = std::min(static_cast<int>(topic->size()), kMaxShownLines);
  std::vector<std::string> rows(topic->begin(), topic->begin() + textLines);
  rows.emplace_back();
  rows.push_back(kPressAnyKey);

  const Cursor cursor = app.video.cursor;
  const Box window = helpWindow(rows, textLines);
  const ScreenSave saved =
      saveScreenRect(app, window.top, window.bottom, window.left, window.right);
  app.video.cursor.visible = false;
  openWindow(app, window, rows, helpColours(app));
  waitForKeyOrClick(app);
  restoreScreenRect(app, window.top, window.bottom, window.left, window.right, saved);
  app.video.cursor = cursor;
}

}  // namespace tallyup
