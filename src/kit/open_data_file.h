#pragma once
// Opening a data file for a screen: the creation question for a missing file,
// and the message line for a file that is missing, damaged or cannot be
// written. Every data file of the programs is opened here.
#include <optional>
#include <string>
#include <utility>

#include "kit/app.h"
#include "runtime/data_file.h"
#include "runtime/keys.h"

namespace tallyup {

inline constexpr int kCreateFileHelp = 8;

// What a missing file leads to.
enum class WhenMissing {
  Report,          // name + " not found." and nothing opened
  CreateOnYes,     // the creation question; any answer but "Y" goes to the main menu
  CreateUnlessNo,  // the creation question; only "N" goes to the main menu
  Create,          // created empty without a question (the caller has asked it)
};

// Shows name + " not found.  Do you want to create? " on the prompt line
// (a long directory shortened at its start, so the answer boxes still fit)
// and returns the askChoice answer over "YN".
Key askToCreate(App& app, const std::string& name);

// "The data folder /home/lee/books is gone." for a folder (with or without
// its closing "/") removed while the program runs, the path shortened at its
// start to fit the message line; empty while it is there.
std::string goneDataFolderMessage(const std::string& folder);

// The file's name and a text after it for the message line, the name
// shortened at its start so that the text fits.
std::string fileMessage(const std::string& name, const std::string& text);

// The message for a file that could not be opened or written, by its problem:
// name + " is read-only.", "The disk is full: ..." and so on.
std::string fileProblemMessage(const std::string& name, FileProblem problem);

// The same with a sentence after it, the name shortened so that both fit;
// a file in use by another program is followed by " Try again." instead.
std::string fileProblemMessage(const std::string& name, FileProblem problem,
                               const std::string& after);

// name + " is damaged: only 3 whole records." for a file that is not a whole
// number of records.
std::string damagedFileMessage(const RecordFile& file);

// Why a write failed, as a sentence after "... could not be written.":
// " It is read-only.", " The disk is full." and so on; empty when the
// system gave no plainer reason.
std::string fileProblemReason(FileProblem problem);

// The record file opened for reading (and for writing when it is first
// written, unless the access is FileAccess::Read), or created after the
// question. A file that cannot be opened, or that another program is writing
// past the wait (name + " is in use by another TALLYUP program. Try
// again."), is a message and nothing; a damaged one (not a whole number of
// records) opens after a message that names it and the whole records it
// holds.
std::optional<RecordFile> openRecordFile(App& app, const std::string& name, int recordLength,
                                         WhenMissing missing,
                                         FileAccess access = FileAccess::Update);

template <typename Record>
std::optional<DataFile<Record>> openDataFile(App& app, const std::string& name, WhenMissing missing,
                                             FileAccess access = FileAccess::Update) {
  std::optional<RecordFile> file = openRecordFile(app, name, Record::kLength, missing, access);
  if (!file) return std::nullopt;
  return DataFile<Record>(std::move(*file));
}

}  // namespace tallyup
