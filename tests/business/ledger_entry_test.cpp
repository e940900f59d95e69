/*
 * Writes ledger entries as bytes with LedgerEntryCodec, reads them back and compares every field.
 * One codec serves both directions, because decode is handed no texts and has to find those kept
 * in the tables through the codec itself. Both directions must also be given the same account and
 * start from the same previous number.
 */
#include "business/ledger_entry.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace tallyup {
namespace {

// A shorter text is filled up with zero bytes and a longer one cut; a text of exactly Width
// characters has no zero after it.
template <std::size_t Width>
std::array<char, Width> fixedText(const std::string& text) {
  std::array<char, Width> fixed{};
  std::copy_n(text.begin(), std::min(text.size(), Width), fixed.begin());
  return fixed;
}

LedgerEntry entry(std::int32_t number, std::int32_t amount, std::int16_t debit, std::int16_t credit,
                  const std::string& payee, const std::string& remarks) {
  return {
      number, {0x12, 0x9b}, amount, debit, credit, fixedText<20>(payee), fixedText<19>(remarks)};
}

// The texts are taken over their full width, so a zero byte in place of a blank makes the strings
// differ.
std::string shown(const LedgerEntry& e) {
  return std::to_string(e.number) + " " + std::to_string(e.date[0]) + "/" +
         std::to_string(e.date[1]) + " " + std::to_string(e.amount) + " " +
         std::to_string(e.debitCode) + " " + std::to_string(e.creditCode) + " [" +
         std::string(e.payee.begin(), e.payee.end()) + "] [" +
         std::string(e.remarks.begin(), e.remarks.end()) + "]";
}

// Entries of one account written one after another and read back in order.
std::vector<LedgerEntry> roundTrip(LedgerEntryCodec& codec, int account,
                                   const std::vector<LedgerEntry>& entries) {
  std::vector<std::uint8_t> bytes(entries.size() * LedgerEntryCodec::kMaxBytes);
  std::uint8_t* end = bytes.data();
  std::int32_t previous = 0;
  for (const LedgerEntry& e : entries) {
    std::uint8_t* const start = end;
    end = codec.encode(e, codec.texts(e), account, previous, end);
    EXPECT_LE(static_cast<std::size_t>(end - start), LedgerEntryCodec::kMaxBytes) << shown(e);
  }
  std::vector<LedgerEntry> back;
  // Decoding has to start from the same previous number, 0, as encoding did.
  previous = 0;
  for (const std::uint8_t* at = bytes.data(); at < end;) {
    LedgerEntry e;
    // decode must set all 20 and 19 characters; one it leaves alone stays '?' and fails the
    // comparison.
    e.payee.fill('?');
    e.remarks.fill('?');
    at = codec.decode(at, account, previous, e);
    back.push_back(e);
  }
  EXPECT_EQ(back.size(), entries.size());
  return back;
}

TEST(LedgerEntryCodec, EveryFieldComesBackAsItWas) {
  const std::string full20 = "Twenty characters!!!", full19 = "Nineteen characters";
  // Every entry has account 5 on at least one side, as roundTrip is told. The numbers go down as
  // well as up, and the step from INT_MAX to INT_MIN is too wide for 32 bits.
  const std::vector<LedgerEntry> entries = {
      entry(7, 12345, 5, 11, "Payee", "Remarks"),  // texts ended by zero bytes
      entry(8, -250, 16, 5, "Payee   blanks      ", "Ends in blanks     "),
      entry(3, 0, 5, 5, "Blanks then zeros  ", std::string("A \0\0 b", 6)),  // both codes 5
      entry(INT_MAX, INT_MIN, 5, -32768, full20, full19),
      entry(INT_MIN, INT_MAX, 32767, 5, "", std::string(19, ' ')),
      entry(1, 100000000, 5, 0, std::string(20, ' '), ""),
  };
  // Their texts in the tables, and written out where the tables are full.
  for (const bool full : {false, true}) {
    LedgerEntryCodec codec;
    // Only in the second round: 8192 different payees and remarks go in first, so the entries' own
    // texts come too late for room.
    for (int n = 0; full && n < 8192; ++n)
      codec.texts(entry(n, 0, 5, 5, "Other " + std::to_string(n), std::to_string(n)));
    const std::vector<LedgerEntry> back = roundTrip(codec, 5, entries);
    for (std::size_t k = 0; k < entries.size() && k < back.size(); ++k)
      EXPECT_EQ(shown(back[k]), shown(entries[k])) << full;
  }
}

TEST(LedgerEntryCodec, TextsPastTheTablesRoomAreWrittenOut) {
  std::vector<LedgerEntry> entries;
  // "Same remarks" first comes at entry 10 and then at every tenth up to 10000, so a text met
  // early still has to be right among late ones.
  for (int n = 1; n <= 10000; ++n)
    entries.push_back(entry(n, n, 1, 2, "Payee " + std::to_string(n),
                            n % 10 == 0 ? "Same remarks" : "Remarks " + std::to_string(n)));
  LedgerEntryCodec codec;
  const std::vector<LedgerEntry> back = roundTrip(codec, 2, entries);
  ASSERT_EQ(back.size(), entries.size());
  for (std::size_t k = 0; k < back.size(); ++k) EXPECT_EQ(shown(back[k]), shown(entries[k])) << k;
}

}  // namespace
}  // namespace tallyup
