/*
 * Checks how a text too long for its room loses its front behind three dots, and how a path keeps
 * its file name whole even where the room is too small for it.
 */
#include "kit/shortened_text.h"

#include <gtest/gtest.h>

namespace tallyup {
namespace {

TEST(ShortenedText, KeepsTheEndBehindThreeDots) {
  // Nine characters in a room of 8 become three dots and the last five. A room below 3 cannot hold
  // the dots, so only the last characters are shown.
  const struct {
    const char* text;
    std::size_t room;
    const char* shown;
  } cases[] = {
      {"ABCDEFGH", 8, "ABCDEFGH"},
      {"ABCDEFGHI", 8, "...EFGHI"},
      {"ABCDEFGHI", 3, "..."},
      {"ABCDEFGHI", 2, "HI"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + std::string(" in ") + std::to_string(c.room));
    EXPECT_EQ(shortenedAtStart(c.text, c.room), c.shown);
  }
}

TEST(ShortenedText, APathKeepsItsFileNameWhole) {
  // BANK191.DAT has 11 characters: with the dots it needs 14, so at 13 the dots go and the name
  // stays.
  const struct {
    const char* path;
    std::size_t room;
    const char* shown;
  } cases[] = {
      {"/data/BANK191.DAT", 17, "/data/BANK191.DAT"},
      {"/home/user/data/BANK191.DAT", 20, ".../data/BANK191.DAT"},
      {"/home/user/data/BANK191.DAT", 14, "...BANK191.DAT"},
      {"/home/user/data/BANK191.DAT", 13, "BANK191.DAT"},
      {"/home/user/data/BANK191.DAT", 0, "BANK191.DAT"},
      {"/home/user/data/", 10, "...r/data/"},
      // Measured in the code page, where each letter is one character.
      {"/d/\xC3\xA9t\xC3\xA9/TAXES91.DAT", 18, "/d/\x82t\x82/TAXES91.DAT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path + std::string(" in ") + std::to_string(c.room));
    EXPECT_EQ(shortenedPath(c.path, c.room), c.shown);
  }
}

}  // namespace
}  // namespace tallyup
