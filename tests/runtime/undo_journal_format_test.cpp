// The bytes of an undo journal read back: everything up to the first piece
// that does not check, nothing after it.
#include "runtime/undo_journal_format.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "runtime/crc32.h"

namespace tallyup {
namespace {

TEST(Crc32, IsTheCheckOfZipAndPngAndRunsOnFromASeed) {
  EXPECT_EQ(crc32(""), 0u);
  EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
  // Passing the check of the first part as the seed gives the check of the whole, which lets
  // pieces be checked in a chain.
  EXPECT_EQ(crc32("56789", crc32("1234")), 0xCBF43926u);
}

const FileIdentity kJournal{3, 77, 123456789};

// Two headers that differ in nothing but drawn stand for two journals of the same file.
JournalHeader header(std::uint64_t drawn = 41) {
  JournalHeader h;
  h.drawn = drawn;
  h.size = 12;
  h.file = {3, 76, 987654321};
  h.journal = kJournal;
  return h;
}

// A journal of the header, two kept blocks and a member, and where each piece starts.
struct Written {
  std::string bytes;
  std::size_t firstKept = 0, secondKept = 0, member = 0;
};
Written written(std::uint64_t drawn = 41) {
  Written w;
  // Handed from piece to piece, so they must be encoded in the order they stand in: the check of a
  // later piece depends on those before it.
  std::uint32_t chain = 0;
  w.bytes = encodeJournalHeader(header(drawn), chain);
  w.firstKept = w.bytes.size();
  w.bytes += encodeKeptBytes(0, "AAAA", chain);
  w.secondKept = w.bytes.size();
  w.bytes += encodeKeptBytes(4, "BBBB", chain);
  w.bytes += encodeStillGoing(chain);
  w.member = w.bytes.size();
  w.bytes += encodeMember("/data/TAXES91.DAT", chain);
  return w;
}

struct Case {
  const char* name;
  std::function<std::string(const Written&)> damage;
  bool started;
  std::size_t kept;
  std::size_t members;
};

TEST(UndoJournalFormat, IsReadUpToThePieceThatDoesNotCheck) {
  const Case cases[] = {
      {"whole", [](const Written& w) { return w.bytes; }, true, 2, 1},
      {"cut in the last entry",
       [](const Written& w) { return w.bytes.substr(0, w.bytes.size() - 3); }, true, 2, 0},
      {"the last entry's bytes zeros after a power cut",
       [](const Written& w) {
         std::string b = w.bytes;
         // Starts one byte in, so the entry keeps its first byte and fails by its contents.
         for (std::size_t k = w.member + 1; k < b.size(); ++k) b[k] = '\0';
         return b;
       },
       true, 2, 0},
      {"a kept byte changed: nothing from there on",
       [](const Written& w) {
         std::string b = w.bytes;
         // Byte 14 of the entry is the second A, after a kind byte, 8 bytes of offset, 4 of size
         // and the first A. The second block is whole but is lost too.
         b[w.firstKept + 14] = 'X';
         return b;
       },
       true, 0, 0},
      {"zeros in place of the entries",
       [](const Written& w) {
         return w.bytes.substr(0, w.firstKept) + std::string(w.bytes.size() - w.firstKept, '\0');
       },
       true, 0, 0},
      {"an entry of another journal of the file, whole and checked there",
       [](const Written& w) {
         const Written other = written(42);
         // The spliced block has the same bytes at the same offset, but its check runs on from a
         // header with drawn 42, so reading stops after the first block.
         return w.bytes.substr(0, w.secondKept) + other.bytes.substr(other.secondKept);
       },
       true, 1, 0},
      {"the header's size changed",
       [](const Written& w) {
         std::string b = w.bytes;
         // The first line takes 15 bytes and drawn 8, so this turns the size from 12 into 13.
         b[15 + 8] ^= 1;
         return b;
       },
       false, 0, 0},
      {"cut in the header", [](const Written& w) { return w.bytes.substr(0, w.firstKept - 1); },
       false, 0, 0},
      {"another format", [](const Written& w) { return "TALLYUP UNDO 1\n" + w.bytes.substr(15); },
       false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const JournalContents read = decodeJournal(c.damage(written()), kJournal);
    EXPECT_EQ(read.started, c.started);
    // Stops here on a wrong count, so the indexing below stays within the list.
    ASSERT_EQ(read.kept.size(), c.kept);
    EXPECT_EQ(read.members.size(), c.members);
    if (c.kept >= 1) {
      EXPECT_EQ(read.kept[0].bytes, "AAAA");
    }
    if (c.kept == 2) {
      EXPECT_EQ(read.kept[1].offset, 4);
    }
    if (c.started) {
      EXPECT_EQ(read.header.size, 12);
    }
  }
}

// A block of an older journal under the name of a new one (the new one's
// header never reached the disk) is not read as the new one's.
TEST(UndoJournalFormat, AHeaderWrittenForAnotherJournalFileIsNotStarted) {
  // Differs from kJournal in the last number alone, which is enough to refuse the header.
  const FileIdentity newJournal{3, 77, 123456999};
  EXPECT_FALSE(decodeJournal(written().bytes, newJournal).started);
}

TEST(UndoJournalFormat, AKeptBlockPastTheFilesSizeEndsTheReading) {
  std::uint32_t chain = 0;
  std::string bytes = encodeJournalHeader(header(), chain);
  bytes += encodeKeptBytes(8, "CCCC", chain);
  // The size is 12: the block at 8 ends at 12 and is kept, the one at 10 would end at 14 and is
  // refused although it continues the chain.
  bytes += encodeKeptBytes(10, "DDDD", chain);
  const JournalContents read = decodeJournal(bytes, kJournal);
  ASSERT_EQ(read.kept.size(), 1u);
  EXPECT_EQ(read.kept[0].bytes, "CCCC");
}

}  // namespace
}  // namespace tallyup
