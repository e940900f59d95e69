/*
 * Checks that records fetched in blocks come back in file order and that those past the end come
 * back as zeros. The fixture builds a file in which each record holds its own number, so a decoded
 * record tells which one it is. One test walks the whole file, the other reads a block that runs
 * over its end.
 */
#include "runtime/record_block.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "runtime/field_codec.h"

namespace tallyup {
namespace {

namespace fs = std::filesystem;

// A record of 6 bytes: its own number and a marker.
struct Numbered {
  std::int32_t number = 0;
  std::int16_t marker = 0;
  static Numbered decode(const RecordBytes& r) {
    return {codec::getInt32(r, 0), codec::getInt16(r, 4)};
  }
};

class RecordBlockTest : public ::testing::Test {
 protected:
  RecordBlockTest() {
    fs::remove(path_);
    RecordBytes all;
    for (int n = 1; n <= kCount; ++n) {
      RecordBytes r(6);
      codec::putInt32(r, 0, n);
      codec::putInt16(r, 4, static_cast<std::int16_t>(n % 7));
      all.insert(all.end(), r.begin(), r.end());
    }
    // One record at a time would be slow; the whole file goes out as record 1.
    RecordFile raw(path_, static_cast<int>(all.size()));
    raw.write(1, all);
  }
  ~RecordBlockTest() override { fs::remove(path_); }

  // Two full blocks and three records more, so a walk crosses block boundaries and ends in a block
  // that is not full.
  static constexpr int kCount = 2 * kRecordBlock + 3;
  const std::string path_ =
      (fs::temp_directory_path() / ("tallyup-block-" + std::to_string(::getpid()))).string();
};

TEST_F(RecordBlockTest, EveryRecordIsVisitedOnceInFileOrderAcrossBlocks) {
  const RecordFile file(path_, 6);
  ASSERT_EQ(file.count(), kCount);
  int expected = 1;
  forEachRecord<Numbered>(file, file.count(), [&](int n, const Numbered& r) {
    // A failed ASSERT_EQ leaves only the lambda: the walk goes on, but that record is not counted.
    ASSERT_EQ(n, expected);
    EXPECT_EQ(r.number, n);
    EXPECT_EQ(r.marker, n % 7);
    ++expected;
  });
  // Catches a walk that ends early.
  EXPECT_EQ(expected, kCount + 1);
}

TEST_F(RecordBlockTest, RecordsPastTheEndReadAsZeros) {
  const RecordFile file(path_, 6);
  const std::vector<Numbered> records = readRecordBlock<Numbered>(file, kCount - 1, 4);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].number, kCount - 1);
  EXPECT_EQ(records[1].number, kCount);
  EXPECT_EQ(records[2].number, 0);
  EXPECT_EQ(records[3].marker, 0);
}

}  // namespace
}  // namespace tallyup
