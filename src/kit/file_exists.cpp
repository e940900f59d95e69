/*
 * Turns a path lookup into yes or no: an empty path means not found.
 */
#include "kit/file_exists.h"

#include "runtime/file_lookup.h"

namespace tallyup {

bool fileExists(const std::string& name) {
  return !findExistingPath(name).empty();
}

}  // namespace tallyup
