#pragma once
// Why an open or a write of a data file failed, and the sentences that say so
// after the file's name.
#include <string>

namespace tallyup {

// Why the last open or write of a file failed. InUse: another program held
// its lock past the wait; Changed: another program changed what a write
// rested on since it was read.
enum class FileProblem {
  None,
  Missing,
  NotAFile,
  ReadOnly,
  DiskFull,
  TooLarge,
  InUse,
  Changed,
  Failed
};
FileProblem fileProblemOf(int error);
// What follows a file's name to say its problem: " is read-only.",
// " is in use by another TALLYUP program." and so on.
std::string fileProblemSentence(FileProblem problem);
// What follows a damaged file's name: " is damaged: only 1 whole record.",
// " ... only 2 whole records.".
std::string damagedFileSentence(int wholeRecords);

}  // namespace tallyup
