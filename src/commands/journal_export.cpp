#include "commands/journal_export.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "commands/export_text.h"
#include "commands/journal_entries.h"
#include "runtime/record_block.h"

namespace tallyup {

namespace {
// Where a record stands in the journal: its day, its file, its number. The
// order of the keys is the order of the entries.
using EntryKey = std::uint64_t;
constexpr EntryKey kNoEntry = std::numeric_limits<EntryKey>::max();

EntryKey keyOf(int day, std::size_t source, int n) {
  return static_cast<EntryKey>(day) << 48 | static_cast<EntryKey>(source) << 32 |
         static_cast<EntryKey>(n);
}
std::size_t sourceOf(EntryKey key) {
  return static_cast<std::size_t>(key >> 32 & 0xFFFF);
}
int numberOf(EntryKey key) {
  return static_cast<int>(key & 0xFFFFFFFF);
}

// The records of a file in order of entry run straight into the journal
// while their days do not go back; one dated before a record ahead of it
// waits for its day. Both passes over a file ask the same rule.
class DayOrder {
 public:
  bool straight(int day) {
    if (day < lastDay_) return false;
    lastDay_ = day;
    return true;
  }

 private:
  int lastDay_ = 0;
};

// A record file read straight through a block at a time, each record decoded
// into the storage of the one before.
template <typename Record>
class Cursor {
 public:
  explicit Cursor(const DataFile<Record>& file) : file_(file), one_(Record::kLength) {}
  // The next record, or null after the last.
  const Record* next() {
    if (n_ >= file_.count()) return nullptr;
    ++n_;
    if (at_ == inBlock_) {
      inBlock_ = std::min(kRecordBlock, file_.count() - n_ + 1);
      block_ = file_.file().readRecords(n_, inBlock_);
      at_ = 0;
    }
    const auto length = static_cast<std::size_t>(Record::kLength);
    std::copy_n(
        block_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(at_) * length),
        length, one_.begin());
    ++at_;
    decodeInto(record_, one_);
    return &record_;
  }
  int number() const { return n_; }

 private:
  const DataFile<Record>& file_;
  RecordBytes block_;
  RecordBytes one_;
  Record record_{};
  int inBlock_ = 0;
  int at_ = 0;
  int n_ = 0;
};

// One file in the merge: the key of its next record that runs straight, that
// record written, and a record written that waited for its day.
struct Stream {
  std::function<EntryKey()> head;  // kNoEntry after the last
  std::function<void()> writeHead;
  std::function<void(int)> writeAgain;
};

// dayOf(record): the day it stands on, 0 for a record left out.
// write(n, record): its entry.
template <typename Record, typename DayOf, typename Write>
Stream streamOf(const DataFile<Record>& file, std::size_t index, DayOf dayOf, Write write) {
  struct State {
    explicit State(const DataFile<Record>& f) : cursor(f) {}
    Cursor<Record> cursor;
    DayOrder order;
    const Record* current = nullptr;
    EntryKey key = kNoEntry;
  };
  auto state = std::make_shared<State>(file);
  const auto advance = [state, index, dayOf] {
    for (;;) {
      state->current = state->cursor.next();
      if (state->current == nullptr) {
        state->key = kNoEntry;
        return;
      }
      const int day = dayOf(*state->current);
      if (day != 0 && state->order.straight(day)) {
        state->key = keyOf(day, index, state->cursor.number());
        return;
      }
    }
  };
  advance();
  return {[state] { return state->key; },
          [state, advance, write] {
            write(state->cursor.number(), *state->current);
            advance();
          },
          [&file, write](int n) { write(n, file.read(n)); }};
}

// What the first pass over the files finds.
struct Survey {
  int firstDay = 0;  // of all records in the journal
  int lastDay = 0;
  std::vector<EntryKey> later;  // the records that wait for their day, in journal order

  template <typename Record, typename DayOf, typename Visit>
  void scan(const DataFile<Record>& file, std::size_t index, DayOf dayOf, Visit visit) {
    DayOrder order;
    file.forEach([&](int n, const Record& record) {
      visit(n, record);
      const int day = dayOf(record);
      if (day == 0) return;
      firstDay = firstDay == 0 ? day : std::min(firstDay, day);
      lastDay = std::max(lastDay, day);
      if (!order.straight(day)) later.push_back(keyOf(day, index, n));
    });
  }
};

// What a bank file's entries rest on.
struct BankTotals {
  std::int64_t carried = 0;  // the balance record 1 was added to
  std::int64_t sum = 0;      // of every amount
  std::int32_t balance = 0;  // the last record's: the account's balance
  int firstDay = 0;          // record 1's
  bool firstIsEarliest = true;
};

std::string dayText(int day) {
  return isoDate(packedFromDayNumber(day));
}
}  // namespace

std::vector<LeftOut> writeJournal(ExportSink& sink, const YearFiles& files) {
  const int yearStart = dayNumber(packDate(1, 1, files.fullYear - 1900));
  const int yearEnd = dayNumber(packDate(12, 31, files.fullYear - 1900));
  const auto bankDay = [yearStart](const auto& record) {
    const int day = dayNumber(record.date);
    return day == 0 ? yearStart : day;
  };
  const auto journalDay = [&files](const JournalRecord& record) {
    return files.holds(record) ? dayNumber(record.date) : 0;
  };

  Survey survey;
  std::vector<BankTotals> totals(files.banks.size());
  std::size_t index = 0;
  for (std::size_t b = 0; b < files.banks.size(); ++b, ++index)
    survey.scan(files.banks[b].file, index, bankDay, [&, b](int n, const BankRecord& record) {
      BankTotals& t = totals[b];
      t.sum += record.amount;
      t.balance = record.balance;
      if (n == 1) {
        t.carried = std::int64_t{record.balance} - record.amount;
        t.firstDay = bankDay(record);
      } else if (bankDay(record) < t.firstDay) {
        t.firstIsEarliest = false;
      }
    });
  if (files.taxes) survey.scan(*files.taxes, index++, bankDay, [](int, const TaxRecord&) {});
  std::vector<LeftOut> leftOut;
  for (const BusinessFile& business : files.businesses) {
    LeftOut undated{business.fileName, {}};
    survey.scan(business.file, index++, journalDay, [&undated](int n, const JournalRecord& r) {
      if (dayNumber(r.date) == 0) undated.records.push_back(n);
    });
    if (!undated.records.empty()) leftOut.push_back(std::move(undated));
  }
  std::sort(survey.later.begin(), survey.later.end());
  const std::string first =
      dayText(std::min(yearStart, survey.firstDay == 0 ? yearStart : survey.firstDay));
  const std::string last = dayText(std::max(yearEnd, survey.lastDay));

  JournalEntries entries(sink, files);
  entries.header();
  for (std::size_t b = 0; b < files.banks.size(); ++b)
    if (totals[b].carried != 0) entries.carriedBalance(files.banks[b], totals[b].carried, first);

  std::vector<Stream> streams;
  for (std::size_t b = 0; b < files.banks.size(); ++b) {
    const BankAccountFile& bank = files.banks[b];
    const bool assertFirst = totals[b].firstIsEarliest;
    streams.push_back(streamOf(bank.file, streams.size(), bankDay,
                               [&entries, &bank, assertFirst](int n, const BankRecord& record) {
                                 entries.bankRecord(bank, n, record, n == 1 && assertFirst);
                               }));
  }
  if (files.taxes)
    streams.push_back(
        streamOf(*files.taxes, streams.size(), bankDay,
                 [&entries](int n, const TaxRecord& record) { entries.taxRecord(n, record); }));
  for (const BusinessFile& business : files.businesses)
    streams.push_back(streamOf(business.file, streams.size(), journalDay,
                               [&entries, &business](int n, const JournalRecord& record) {
                                 entries.journalRecord(business, n, record);
                               }));
  for (std::size_t later = 0;;) {
    EntryKey next = later < survey.later.size() ? survey.later[later] : kNoEntry;
    std::size_t from = streams.size();
    for (std::size_t s = 0; s < streams.size(); ++s) {
      if (const EntryKey key = streams[s].head(); key < next) {
        next = key;
        from = s;
      }
    }
    if (next == kNoEntry) break;
    if (from < streams.size()) {
      streams[from].writeHead();
    } else {
      streams[sourceOf(next)].writeAgain(numberOf(next));
      ++later;
    }
  }

  for (std::size_t b = 0; b < files.banks.size(); ++b) {
    const BankTotals& t = totals[b];
    entries.closingBalance(files.banks[b], t.balance - (t.carried + t.sum), t.balance, last);
  }
  entries.declareAccounts();
  return leftOut;
}

}  // namespace tallyup
