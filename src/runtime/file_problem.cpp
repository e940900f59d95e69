/*
 * Sorts errno values into the kinds of failure a user can tell apart, and words each kind as the
 * end of a sentence. InUse and Changed come from no errno here, so the code that detects them has
 * to set them itself.
 */
#include "runtime/file_problem.h"

#include <cerrno>

namespace tallyup {

FileProblem fileProblemOf(int error) {
  switch (error) {
    case ENOENT:
      return FileProblem::Missing;
    case EISDIR:
    case ENOTEMPTY:  // a rename over a directory
      return FileProblem::NotAFile;
    case EACCES:
    case EPERM:
    case EROFS:
      return FileProblem::ReadOnly;
    case ENOSPC:
    case EDQUOT:
      return FileProblem::DiskFull;
    case EFBIG:
      return FileProblem::TooLarge;
    // Zero lands here too, so call this only after a failure: it never gives None.
    default:
      return FileProblem::Failed;
  }
}

// Each text brings its own leading blank or colon; the file's name goes straight before it.
std::string fileProblemSentence(FileProblem problem) {
  switch (problem) {
    case FileProblem::Missing:
      return " not found.";
    case FileProblem::NotAFile:
      return " is not a file.";
    case FileProblem::ReadOnly:
      return " is read-only.";
    case FileProblem::DiskFull:
      return ": the disk is full.";
    case FileProblem::TooLarge:
      return " reached the size limit.";
    case FileProblem::InUse:
      return " is in use by another TALLYUP program.";
    case FileProblem::Changed:
      return " was changed by another TALLYUP program.";
    default:
      return " could not be written.";
  }
}

std::string damagedFileSentence(int wholeRecords) {
  // Zero takes the plural as well: "only 0 whole records".
  return " is damaged: only " + std::to_string(wholeRecords) + " whole record" +
         (wholeRecords == 1 ? "" : "s") + ".";
}

}  // namespace tallyup
