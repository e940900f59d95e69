/*
 * Turns a journal's header and entries into bytes and reads them back. Each encoder closes its
 * piece with a CRC seeded by the one before it and handed on through chain, so a caller must
 * encode the pieces in the order they go into the journal, header first. The decoder carries the
 * same chain in a Reader, so an entry that is missing, moved or stale fails its check and only the
 * entries before it are returned.
 */
#include "runtime/undo_journal_format.h"

#include "runtime/crc32.h"

namespace tallyup {

namespace {
const std::string kMagic = "TALLYUP UNDO 2\n";
constexpr char kKept = 'K';
constexpr char kMember = 'N';
constexpr char kStillGoing = 'T';
constexpr std::size_t kCheck = 4;

// Lowest byte first, with bits above the given width dropped: 300 in 4 bytes is 2C 01 00 00.
void putNumber(std::string& out, std::uint64_t value, int bytes) {
  for (int k = 0; k < bytes; ++k) out += static_cast<char>((value >> (8 * k)) & 0xFF);
}

void putText(std::string& out, const std::string& text) {
  putNumber(out, text.size(), 4);
  out += text;
}

void putIdentity(std::string& out, const FileIdentity& id) {
  putNumber(out, id.device, 8);
  putNumber(out, id.inode, 8);
  putNumber(out, id.born, 8);
}

// The piece closed by its CRC, run on from the chain.
std::string checked(std::string piece, std::uint32_t& chain) {
  // Taken before the CRC's own bytes are added, so it covers the piece but not itself.
  chain = crc32(piece, chain);
  putNumber(piece, chain, 4);
  return piece;
}

// One checked piece of a journal at a time; a piece cut off or not checking
// ends the reading.
struct Reader {
  const std::string& bytes;
  std::size_t at = 0;
  std::uint32_t chain = 0;
  std::size_t start = 0;  // of the piece being read

  bool number(std::uint64_t& value, int size) {
    if (bytes.size() - at < static_cast<std::size_t>(size)) return false;
    value = 0;
    for (int k = 0; k < size; ++k)
      value |= std::uint64_t{static_cast<unsigned char>(bytes[at++])} << (8 * k);
    return true;
  }
  bool text(std::string& out) {
    std::uint64_t size = 0;
    // The length is held against what is left before anything is copied, so a damaged one cannot
    // ask for more bytes than the journal has.
    if (!number(size, 4) || bytes.size() - at < size) return false;
    out = bytes.substr(at, size);
    at += size;
    return true;
  }
  bool identity(FileIdentity& id) {
    return number(id.device, 8) && number(id.inode, 8) && number(id.born, 8);
  }
  // Whether the piece read since `start` is closed by its CRC; the next starts after it.
  bool checks() {
    const std::uint32_t expected = crc32(std::string_view(bytes).substr(start, at - start), chain);
    std::uint64_t stored = 0;
    if (!number(stored, 4) || stored != expected) return false;
    chain = expected;
    start = at;
    return true;
  }
};
}  // namespace

std::string encodeJournalHeader(const JournalHeader& header, std::uint32_t& chain) {
  std::string out = kMagic;
  putNumber(out, header.drawn, 8);
  putNumber(out, static_cast<std::uint64_t>(header.size), 8);
  putIdentity(out, header.file);
  putIdentity(out, header.journal);
  putText(out, header.master);
  chain = 0;
  return checked(std::move(out), chain);
}

std::string encodeKeptBytes(off_t offset, const std::string& bytes, std::uint32_t& chain) {
  std::string out(1, kKept);
  putNumber(out, static_cast<std::uint64_t>(offset), 8);
  putText(out, bytes);
  return checked(std::move(out), chain);
}

std::string encodeMember(const std::string& name, std::uint32_t& chain) {
  std::string out(1, kMember);
  putText(out, name);
  return checked(std::move(out), chain);
}

std::string encodeStillGoing(std::uint32_t& chain) {
  return checked(std::string(1, kStillGoing), chain);
}

JournalContents decodeJournal(const std::string& bytes, const FileIdentity& journal) {
  JournalContents contents;
  JournalHeader& header = contents.header;
  if (bytes.compare(0, kMagic.size(), kMagic) != 0) return contents;
  // The reader's start stays 0 while reading begins after the magic, so the header's CRC covers
  // the magic too, as it does in encodeJournalHeader.
  Reader in{bytes, kMagic.size()};
  std::uint64_t size = 0;
  // A failure returns a fresh JournalContents, since the header may be partly filled by then.
  if (!in.number(header.drawn, 8) || !in.number(size, 8) || !in.identity(header.file) ||
      !in.identity(header.journal) || !in.text(header.master) || !in.checks() ||
      header.journal != journal)
    return JournalContents{};
  header.size = static_cast<std::int64_t>(size);
  contents.started = true;
  while (in.at < bytes.size()) {
    const char kind = bytes[in.at++];
    std::uint64_t offset = 0;
    std::string text;
    // There is nothing to hand on, but checks() has moved the chain, which the next entry's CRC
    // needs.
    if (kind == kStillGoing && in.checks()) continue;
    if (kind == kMember && in.text(text) && in.checks()) {
      contents.members.push_back(std::move(text));
    } else if (kind == kKept && in.number(offset, 8) && in.text(text) && in.checks() &&
               offset + text.size() <= size) {  // only ever bytes the file had
      // An entry reaching past the old size ends the reading even though its CRC matched: with
      // size 100, 4 bytes at offset 96 are taken, 5 are not.
      contents.kept.push_back({static_cast<off_t>(offset), std::move(text)});
    } else {
      break;
    }
  }
  return contents;
}

}  // namespace tallyup
