// A help file, as delivered, edited by hand or damaged: read within the
// limits, every topic taken from it, and one of them shown in the help window
// on a scripted screen.
#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "kit/app.h"
#include "kit/help.h"
#include "kit/help_text.h"
#include "runtime/scripted_console.h"
#include "runtime/video_buffer.h"

namespace {

// A clock that has always moved on far enough: the window opens without the
// waits between its steps.
struct HurriedConsole : tallyup::ScriptedConsole {
  using ScriptedConsole::ScriptedConsole;
  std::int64_t ticks() override { return now_ += 1000; }
  std::int64_t now_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallyup;
  if (size == 0) return 0;
  const HelpText help = readHelpText(fuzz::textOf(data + 1, size - 1));
  fuzz::check(static_cast<int>(help.lines.size()) <= kHelpMaxLines, "at most the lines kept");
  fuzz::check(static_cast<int>(help.markers.size()) <= kHelpMaxMarkers, "at most the markers kept");
  const int topics = static_cast<int>(help.markers.size()) - 1;
  for (int number = 0; number <= topics + 1; ++number) {
    const auto topic = helpTopic(help, number);
    fuzz::check(topic.has_value() == (number >= 1 && number <= topics), "a topic between markers");
  }
  VideoBuffer video;
  HurriedConsole console(video);
  App app(video, console);
  app.help = help;
  console.key(" ");
  showHelp(app, topics > 0 ? 1 + data[0] % topics : 1);
  return 0;
}
