#pragma once
// The listing of a data file's selected records on the screen or the
// printer: the destination question, the heading and pages of ListingPager,
// one line a record, the total of their amounts and the message when none is
// selected. Each listing gives its heading, selection, line and total line.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "kit/app.h"
#include "kit/print_destination.h"
#include "kit/prompts.h"
#include "runtime/data_file.h"
#include "runtime/record_block.h"

namespace tallyup {

struct ListingTexts {
  std::string heading;    // the column titles
  std::string noEntries;  // the message when no record is selected
};

// selected(view) -> bool; line(out, n, view) prints one record's line, on
// any channel (its type is the channel's); amount(view) is what the total
// adds; totalLine(out, total) ends the listing, on the page of the last
// record. Records are looked at through views (Record::View) of the stored
// bytes. True when at least one record was listed.
template <typename Record, typename Selected, typename Line, typename Amount, typename TotalLine>
bool listRecords(App& app, const DataFile<Record>& file, const ListingTexts& texts,
                 Selected selected, Line line, Amount amount, TotalLine totalLine) {
  using View = typename Record::View;
  const int destination = askPrintDestination(app);
  app.screen.clear();
  ListingPager pager(app, destination, ListingPager::titleLine(texts.heading));
  std::int64_t total = 0;
  // Each record is printed once the next one is found, so that the last one
  // is known and keeps the total on its page. The one held is copied when
  // the block it lies in is to be read over.
  int held = 0;
  const std::uint8_t* heldBytes = nullptr;
  std::array<std::uint8_t, Record::kLength> heldCopy{};
  const auto heldLine = [&](auto& out) { line(out, held, View(heldBytes)); };
  forEachRecordBlock(file.file(), file.count(), [&](int first, const std::uint8_t* bytes, int n) {
    for (int i = 0; i < n; ++i, bytes += Record::kLength) {
      const View r(bytes);
      if (!selected(r)) continue;
      if (held > 0) pager.detail(heldLine);
      held = first + i;
      heldBytes = bytes;
      total += amount(r);
    }
    if (held > 0 && heldBytes != heldCopy.data()) {
      std::copy_n(heldBytes, heldCopy.size(), heldCopy.begin());
      heldBytes = heldCopy.data();
    }
  });
  if (held == 0) {
    showMessage(app, texts.noEntries);
    return false;
  }
  pager.lastDetail(heldLine, [&](OutputChannel& out) { totalLine(out, total); });
  pager.finish();
  return true;
}

}  // namespace tallyup
