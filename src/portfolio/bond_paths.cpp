/*
 * Names the year's bond file and settles its place; when neither place holds it, the data folder's
 * path is returned, so a new file is created there.
 */
#include "portfolio/bond_paths.h"

#include "kit/file_exists.h"

namespace tallyup {

std::string bondFileName(const std::string& year) {
  return "BONDS" + year + ".DTA";
}

std::string bondDataPath(const std::string& dataPath, const std::string& name) {
  const std::string inFolder = dataPath + name;
  if (!fileExists(inFolder) && fileExists(name)) return name;
  return inFolder;
}

}  // namespace tallyup
