/*
 * Formats amounts in cents through a picture into a buffer and checks both the text and the bytes
 * around it.
 */
#include "runtime/using_picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace tallyup {
namespace {

struct CentsCase {
  std::int64_t cents;
  const char* picture;
  const char* text;
};

// Written into a caller's buffer (as a listing formats into the printer's):
// exactly the text, its end returned, nothing before or after it touched.
TEST(UsingPicture, CentsWrittenIntoABufferAreTheTextAndNoMore) {
  // A picture without decimals rounds to whole units: 250 cents give 3, 123456 give 1235, and -49
  // give -0, the sign kept. An amount too wide for its picture is written whole behind a %:
  // 99999999 fills ###,###.## as 999,999.99, and one cent more gives %1,000,000.00. The int64
  // minimum is there because its positive counterpart does not fit the type.
  const CentsCase cases[] = {
      {0, "###,###.##", "      0.00"},
      {-5, "###,###.##", "     -0.05"},
      {123456, "###,###.##", "  1,234.56"},
      {-123456, "###,###.##", " -1,234.56"},
      {99999999, "###,###.##", "999,999.99"},
      {-9999999, "###,###.##", "-99,999.99"},
      {100000000, "###,###.##", "%1,000,000.00"},
      {2147483647, "###,###.##", "%21,474,836.47"},
      {std::numeric_limits<std::int64_t>::max(), "###,###.##", "%92,233,720,368,547,758.07"},
      {std::numeric_limits<std::int64_t>::min(), "###,###.##", "%-92,233,720,368,547,758.08"},
      {123456789, "#,###,###.##", "1,234,567.89"},
      {-123456789, "##,###,###.##", "-1,234,567.89"},
      {99999999999, "###,###,###.##", "999,999,999.99"},
      {100000000000000, "#,###,###,###,###.##", "1,000,000,000,000.00"},
      {-5, "#.##", "-.05"},
      {99, "#.##", "0.99"},
      {-100, "#.##", "%-1.00"},
      {-123456, "$##,###.##", "$-1,234.56"},
      {99999999, "$##,###.##", "$%999,999.99"},
      {-5, "$$#,###.##", "    -$0.05"},
      {-123456, "$$#,###.##", "-$1,234.56"},
      {250, "####", "   3"},
      {-49, "####", "  -0"},
      {123456, "Total ### units", "Total %1235 units"},
      {-250, "##.###", "-2.500"},
      {-123456, "######.##", " -1234.56"},
      {50, "###.##", "  0.50"},
      {-123456789012, "##################################.##",
       "                       -1234567890.12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " " + c.text);
    const UsingPicture picture(c.picture);
    const std::string text = c.text;
    ASSERT_LE(text.size(), picture.centsRoom());
    // Holds centsRoom bytes for the text, with 4 marked bytes before and 4 after.
    std::string buffer(picture.centsRoom() + 8, '~');
    char* const end = picture.formatCentsInto(c.cents, buffer.data() + 4);
    EXPECT_EQ(std::string(buffer.data() + 4, end), text);
    // What is left without the text must still be marks, the unused end of the room included, as
    // the text may be shorter than centsRoom.
    EXPECT_EQ(buffer.substr(0, 4) + buffer.substr(4 + text.size()),
              std::string(buffer.size() - text.size(), '~'));
  }
}

}  // namespace
}  // namespace tallyup
