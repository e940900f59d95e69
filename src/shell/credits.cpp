/*
 * Paints the credits screen: the colours are set and the screen cleared first, then come the
 * frame, the banner and two text lines. The banner is run-length data that drawBanner turns into
 * writeText calls. The row it returns places the credit lines, so a taller banner pushes them
 * down. The shared screenTitle keeps the credit title until the caller sets another.
 */
#include "shell/credits.h"

#include <array>
#include <cstdint>
#include <string>

#include "kit/colour.h"
#include "kit/frame.h"
#include "kit/video.h"

namespace tallyup {

namespace {
constexpr int kBannerTop = 4;
constexpr int kBannerLeft = 7;
constexpr int kRowEnd = 99;
constexpr int kBannerEnd = 98;
constexpr std::size_t kMostNumbers = 150;
constexpr char kBlock = '\xB2';

const std::string kCreditTitle = "TALLYUP  -  Home Finance, Taxes and Business";
const std::string kCreditLine1 = "Personal Finance for Home and Business";
// From column 15: short enough to leave blanks before the frame's side.
const std::string kCreditLine2 = "Bank Accounts * Tax Records * Business Ledger * Portfolios";

// TALLYUP in block letters, 54 columns wide, centred: pairs of block and blank
// counts; after 99 the next number is the next row's start (from column 7).
constexpr std::array<int, 94> kBanner = {
    0, 7, 6, 3, 4, 3, 2, 6, 2, 6, 2, 2, 2, 2, 2, 2, 2, 2, 5,
    99,  // ######   ####   ##      ##      ##  ##  ##  ##  #####
    9, 2, 4, 2, 2, 2, 2, 2, 6, 2, 7, 4, 3, 2, 2, 2, 2, 2, 2, 2,
    99,  //   ##    ##  ##  ##      ##       ####   ##  ##  ##  ##
    9, 2, 4, 6, 2, 2, 6, 2, 8, 2, 4, 2, 2, 2, 2, 5, 99,  //   ##    ######  ##      ##        ##
                                                         //   ##  ##  #####
    9, 2, 4, 2, 2, 2, 2, 2, 6, 2, 8, 2, 4, 2, 2, 2, 2, 2,
    99,  //   ##    ##  ##  ##      ##        ##    ##  ##  ##
    9, 2, 4, 2, 2, 2, 2, 6, 2, 6, 4, 2, 5, 4, 3, 2, 98,  //   ##    ##  ##  ######  ######    ##
                                                         //   ####   ##
};

// Draws the banner and returns its last row.
int drawBanner(App& app) {
  // Adding 8 to a base colour 0 to 7 gives its bright variant: item colour 7 draws the banner in
  // 15.
  const std::uint8_t attr = textAttribute(app.shared.itemColour + 8, app.shared.backColour);
  int row = kBannerTop;
  int column = kBannerLeft;
  std::size_t next = 0;
  auto more = [&] { return next < kBanner.size() && next < kMostNumbers; };
  auto put = [&](int count, char ch) {
    writeText(app, std::string(count, ch), 0, row, column, attr);
    column += count;
  };
  // Each turn takes a block count and then a blank count. The first row starts with 0 blocks and 7
  // blanks, so its first 6 blocks begin at column 14.
  while (more()) {
    int number = kBanner[next++];
    if (number != kRowEnd) {
      put(number, kBlock);
      if (!more()) break;
      // The end mark 98 is looked for only here, in the place of a blank count, so the last row
      // has to end with a block run.
      number = kBanner[next++];
      if (number == kBannerEnd) break;
      if (number != kRowEnd) {
        put(number, ' ');
        continue;
      }
    }
    // Reached by a 99 in either place of the pair. The number after it is an offset, not a block
    // count: 9 starts the row at column 7 + 9 = 16.
    ++row;
    if (!more()) break;
    column = kBannerLeft + kBanner[next++];
  }
  return row;
}
}  // namespace

void showCredits(App& app) {
  SharedState& s = app.shared;
  s.screenTitle = kCreditTitle;
  setColour(app, s.textColour, s.backColour);
  app.screen.clear();
  drawScreenFrame(app, "", kEscLabelBlank);
  const int lastRow = drawBanner(app);
  const std::uint8_t attr = textAttribute(s.titleColour, s.backColour);
  // The banner fills rows 4 to 8, so the credit lines land on rows 10 and 11.
  writeText(app, kCreditLine1, 0, lastRow + 2, 22, attr);
  writeText(app, kCreditLine2, 0, lastRow + 3, 15, attr);
}

}  // namespace tallyup
