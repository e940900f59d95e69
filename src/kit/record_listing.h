#pragma once
// The listing of a data file's selected records on the screen or the
// printer: the destination question, the heading and pages of ListingPager,
// one line a record, the total of their amounts and the message when none is
// selected. Each listing gives its heading, selection, line and total line.
#include <cstdint>
#include <string>

#include "kit/app.h"
#include "kit/print_destination.h"
#include "kit/prompts.h"
#include "runtime/data_file.h"

namespace tallyup {

struct ListingTexts {
  std::string heading;    // the column titles
  std::string noEntries;  // the message when no record is selected
};

// selected(record) -> bool; line(out, n, record) prints one record's line;
// amount(record) is what the total adds; totalLine(out, total) ends the
// listing, on the page of the last record. True when at least one record
// was listed.
template <typename Record, typename Selected, typename Line, typename Amount, typename TotalLine>
bool listRecords(App& app, const DataFile<Record>& file, const ListingTexts& texts,
                 Selected selected, Line line, Amount amount, TotalLine totalLine) {
  const int destination = askPrintDestination(app);
  app.screen.clear();
  ListingPager pager(app, destination, ListingPager::titleLine(texts.heading));
  std::int64_t total = 0;
  // Each record is printed once the next one is found, so that the last one
  // is known and keeps the total on its page.
  int held = 0;
  Record heldRecord{};
  const auto heldLine = [&](OutputChannel& out) { line(out, held, heldRecord); };
  file.forEach([&](int n, const Record& r) {
    if (!selected(r)) return;
    if (held > 0) pager.detail(heldLine);
    held = n;
    heldRecord = r;
    total += amount(r);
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
