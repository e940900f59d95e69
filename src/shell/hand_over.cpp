#include "shell/hand_over.h"

#include <filesystem>
#include <system_error>

#include "kit/open_data_file.h"
#include "kit/prompts.h"
#include "runtime/program_launch.h"
#include "shell/shared_state_block.h"

namespace tallyup {

std::string programFileName(Program program) {
  switch (program) {
    case Program::Tallyup:
      return "tallyup";
    case Program::Tallyup2:
      return "tallyup2";
    case Program::Tallyup3:
      return "tallyup3";
  }
  return "";
}

void handOver(App& app, Program target) {
  const std::string name = programFileName(target);
  const std::string path = app.launcher->programFolder() + name;
  // The next program could not work in a data folder that is gone: the user
  // stays here, with the work in hand, and learns why.
  if (const std::string gone = goneDataFolderMessage(app.shared.dataPath); !gone.empty()) {
    showMessage(app, gone);
    return;
  }
  if (isStartableProgram(path)) {
    // The next program appends to the same printer file: what this one
    // printed must be there first.
    app.printerChannel.flush();
    const HandOverBlock block{app.shared, app.printerChannel.path(), app.printerChannel.width()};
    app.console.prepareHandOver();
    app.launcher->replaceProgram(path, kSharedStateVariable, encodeHandOverBlock(block));
  }
  // A file that is there but cannot be run is not missing: saying so points
  // at its permissions or its kind instead of at a search for it.
  std::error_code error;
  if (std::filesystem::exists(path, error)) {
    showMessage(app, "That module, " + name + ", is there but cannot be run.");
    return;
  }
  showMessage(app, "That module, " + name + ", Not found on this disk or in this sub-directory.");
}

void receiveHandOver(App& app) {
  const std::optional<std::string> text = takeEnvironmentVariable(kSharedStateVariable);
  if (!text) return;
  const std::optional<HandOverBlock> block = decodeHandOverBlock(*text);
  // A data directory that is gone since cannot be worked in: start as if
  // nothing was handed over.
  std::error_code error;
  if (!block || (!block->shared.dataPath.empty() &&
                 !std::filesystem::is_directory(block->shared.dataPath, error)))
    return;
  app.shared = block->shared;
  if (block->printerPath.empty()) return;
  app.printerChannel.open(block->printerPath);
  app.printerChannel.setWidth(block->printerWidth);
}

}  // namespace tallyup
