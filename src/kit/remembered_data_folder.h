#pragma once
// The data folder a start last used, remembered for the next start in the
// user's configuration folder ($XDG_CONFIG_HOME/tallyup/, else
// ~/.config/tallyup/), so that the data location question offers it.
#include <filesystem>
#include <optional>
#include <string>

namespace tallyup {

// The file the folder is kept in; none when neither XDG_CONFIG_HOME (an
// absolute path) nor HOME is set.
std::optional<std::filesystem::path> rememberedFolderFile();

// The folder remembered, as the file system spells it; empty when there is
// none, or the current folder was the last one used.
std::string rememberedDataFolder();

// Keeps the folder (empty for the current folder) for the next start; false
// when the file cannot be written.
bool rememberDataFolder(const std::string& folder);

}  // namespace tallyup
