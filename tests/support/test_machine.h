#pragma once
// A program context on a scripted console, with a fresh data directory. A test
// whose script holds checks that never ran fails.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "kit/app.h"
#include "runtime/scripted_console.h"
#include "runtime/video_buffer.h"
#include "support/recording_launcher.h"

namespace tallyup::testing {

struct TestMachine {
  TestMachine();
  ~TestMachine();

  VideoBuffer video;
  ScriptedConsole console{video};
  App app{video, console};
  std::filesystem::path dataDir;  // a fresh temporary directory, removed afterwards
  // The user's configuration folder (XDG_CONFIG_HOME) while the machine
  // lives: a fresh one, never the user's own.
  std::filesystem::path configDir;
  // Hand-overs look for the programs in dataDir/programs and never start one.
  RecordingLauncher launcher{dataDir / "programs"};

  // Row text of page 0 (1-based row), columns from..to inclusive.
  std::string text(int row, int from = 1, int to = 80) const;
  unsigned char ch(int row, int column) const { return video.cell(0, row, column).ch; }
  unsigned char attr(int row, int column) const { return video.cell(0, row, column).attr; }
  // The 80 cells of a row, characters and attributes: what a transient text
  // must give back whole.
  std::vector<Cell> cells(int row) const;
  // The data directory as a dataPath (ending in "/").
  std::string dataPath() const { return dataDir.string() + "/"; }

 private:
  std::optional<std::string> previousConfigHome_;
};

}  // namespace tallyup::testing
