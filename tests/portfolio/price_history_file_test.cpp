#include "portfolio/price_history_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runtime/keys.h"
#include "support/data_files.h"

namespace tallyup {
namespace {

using PriceHistoryFile = testing::DataDirTest;

// A history that is there but cannot be read is never replaced by the new
// block alone, which would lose every other date.
TEST_F(PriceHistoryFile, OneThatCannotBeReadIsLeftAsItWas) {
  const std::string name = "GROWPRIC.Dat";
  std::filesystem::create_directory(path(name));  // there, but no text to read
  std::filesystem::path kept = std::filesystem::path(path(name)) / "kept";
  std::filesystem::create_directory(kept);
  m.console
      .check([&](const VideoBuffer&) {
        EXPECT_NE(m.text(22).find(name + " could not be read. Nothing was saved."),
                  std::string::npos)
            << m.text(22);
      })
      .key(keys::Enter);
  const bool saved = rewriteHistory(m.app, path(name), name, [](std::string_view) {
    return std::string("\"kk\", 0 , 0 , 0 \r\n");
  });
  EXPECT_FALSE(saved);
  EXPECT_TRUE(std::filesystem::is_directory(kept));
  EXPECT_FALSE(exists(name + ".new"));
}

}  // namespace
}  // namespace tallyup
