#pragma once
// The bytes of an undo journal (UndoJournal). A header, then entries, each
// closed by a CRC-32 that runs on from the one before it, from the header's:
//
//   "TALLYUP UNDO 2\n", a number drawn for this journal, the file's size, its
//   device, inode and birth time, the journal's own inode and birth time, the
//   master's name; CRC
//   'K' offset, the bytes there before the transaction changed them; CRC
//   'N' the name of another file of the transaction; CRC
//   'T' (nothing): the transaction was still changing the file then; CRC
//
// (numbers little-endian, 8 bytes; a name or bytes after their 4-byte
// length). What a power cut leaves of a journal (zeros, blocks of an older
// file, an entry cut short) does not check, and nothing from the first entry
// that does not check is used: the journal is synced before the file is
// changed, so what does not check was never relied on.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tallyup {

// Which file a journal is of: a device and inode, and since an inode may be
// used again at once for a file made in a deleted one's place, its birth time
// in nanoseconds (0 where the file system keeps none).
struct FileIdentity {
  std::uint64_t device = 0, inode = 0, born = 0;
  bool operator==(const FileIdentity&) const = default;
};

struct JournalHeader {
  std::uint64_t drawn = 0;  // tells this journal from an older one of the same file
  std::int64_t size = 0;    // the file's, before the transaction
  FileIdentity file;
  FileIdentity journal;  // the journal's own: a block of an older journal is not its
  std::string master;    // empty for the master itself
};

struct KeptBytes {
  off_t offset = 0;
  std::string bytes;
};

// A journal as read back: `started` once its header checks (the file may
// have been changed since), with the entries up to the first that does not.
struct JournalContents {
  bool started = false;
  JournalHeader header;
  std::vector<std::string> members;
  std::vector<KeptBytes> kept;  // in the order they were kept
};

// The header's bytes; `chain` is set to its CRC, which the first entry runs on from.
std::string encodeJournalHeader(const JournalHeader& header, std::uint32_t& chain);
// An entry's bytes, its CRC run on from `chain`, which is set to it.
std::string encodeKeptBytes(off_t offset, const std::string& bytes, std::uint32_t& chain);
std::string encodeMember(const std::string& name, std::uint32_t& chain);
std::string encodeStillGoing(std::uint32_t& chain);

// What the bytes of a journal say. A header that is cut short or does not
// check, of another format, or not of `journal` (the identity of the journal
// file read) is not started: the file was not changed under it.
JournalContents decodeJournal(const std::string& bytes, const FileIdentity& journal);

}  // namespace tallyup
