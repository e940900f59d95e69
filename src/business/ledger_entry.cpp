/*
 * Packs a ledger entry into a few bytes and unpacks it again. The caller first gets the numbers of
 * the two texts from texts(), then passes them to encode for each account the entry belongs to.
 * Decode must read the fields in the order encode wrote them, with the same account and the same
 * running record number, since neither is stored in full. Both use the codec's own text tables, so
 * bytes can be decoded only by the codec that numbered their texts.
 */
#include "business/ledger_entry.h"

#include <algorithm>

namespace tallyup {

namespace {

// Seven bits a byte, lowest first, with the high bit set on all but the last: 300 becomes 0xAC
// 0x02.
std::uint8_t* putVarint(std::uint8_t* to, std::uint32_t value) {
  for (; value >= 0x80; value >>= 7) *to++ = static_cast<std::uint8_t>(value | 0x80);
  *to++ = static_cast<std::uint8_t>(value);
  return to;
}

// Only a byte below 0x80 ends the loop, so `from` must be at the start of a number written by
// putVarint.
const std::uint8_t* getVarint(const std::uint8_t* from, std::uint32_t& value) {
  value = 0;
  for (int shift = 0;; shift += 7) {
    const std::uint8_t byte = *from++;
    value |= std::uint32_t{byte & 0x7fu} << shift;
    if (byte < 0x80) return from;
  }
}

// Small numbers of either sign in few bytes.
std::uint32_t zigzag(std::int32_t n) {
  // The sign moves to the lowest bit: 0, -1, 1, -2 become 0, 1, 2, 3, so a small negative number
  // does not take five bytes.
  return (static_cast<std::uint32_t>(n) << 1) ^ static_cast<std::uint32_t>(n >> 31);
}
std::int32_t unzigzag(std::uint32_t z) {
  return static_cast<std::int32_t>((z >> 1) ^ (0u - (z & 1)));
}

// A text's number in its table plus 1, or 0 and the text itself: its bytes
// up to the run of blanks or zero bytes that ends it, and which of the two.
template <std::size_t Width>
std::uint8_t* putText(std::uint8_t* to, std::uint32_t number, const std::array<char, Width>& text) {
  if (number != LedgerTextTable<Width>::kNone) return putVarint(to, number + 1);
  *to++ = 0;
  const char pad = text[Width - 1] == '\0' ? '\0' : ' ';
  std::size_t kept = Width;
  while (kept > 0 && text[kept - 1] == pad) --kept;
  // "ACME" padded with blanks gives the header 4 << 1 = 8; padded with zero bytes it gives 9.
  to = putVarint(to, static_cast<std::uint32_t>(kept << 1 | (pad == '\0')));
  return std::copy_n(reinterpret_cast<const std::uint8_t*>(text.data()), kept, to);
}

template <std::size_t Width>
const std::uint8_t* getText(const std::uint8_t* from, const LedgerTextTable<Width>& table,
                            std::array<char, Width>& text) {
  std::uint32_t number = 0;
  from = getVarint(from, number);
  if (number != 0) {
    text = table.text(number - 1);
    return from;
  }
  std::uint32_t header = 0;
  from = getVarint(from, header);
  const std::size_t kept = header >> 1;
  std::copy_n(from, kept, text.begin());
  std::fill(text.begin() + static_cast<std::ptrdiff_t>(kept), text.end(), header & 1 ? '\0' : ' ');
  return from + kept;
}

}  // namespace

// Kept apart from encode because a new text is added to its table here; one look-up then serves
// both the debit and the credit posting.
LedgerEntryCodec::Texts LedgerEntryCodec::texts(const LedgerEntry& entry) {
  return {payees_.number(entry.payee), remarks_.number(entry.remarks)};
}

// The other account's code and whether the entry is a debit share a number.
std::uint8_t* LedgerEntryCodec::encode(const LedgerEntry& entry, Texts texts, int account,
                                       std::int32_t& previous, std::uint8_t* to) const {
  const bool debit = entry.debitCode == account;
  const std::int16_t other = debit ? entry.creditCode : entry.debitCode;
  // As steps of 32 bits, which come back whatever the two numbers.
  to = putVarint(to, zigzag(static_cast<std::int32_t>(static_cast<std::uint32_t>(entry.number) -
                                                      static_cast<std::uint32_t>(previous))));
  previous = entry.number;
  *to++ = entry.date[0];
  *to++ = entry.date[1];
  to = putVarint(to, zigzag(entry.amount));
  // The code passes through 16 unsigned bits so that a negative one leaves room for the flag: code
  // 20 on a debit posting gives 41.
  to = putVarint(to, std::uint32_t{static_cast<std::uint16_t>(other)} << 1 | debit);
  to = putText(to, texts.payee, entry.payee);
  // The longest entry takes 5 + 2 + 5 + 3 bytes and two written-out texts of 22 and 21, 58 in all,
  // within kMaxBytes.
  return putText(to, texts.remarks, entry.remarks);
}

const std::uint8_t* LedgerEntryCodec::decode(const std::uint8_t* from, int account,
                                             std::int32_t& previous, LedgerEntry& entry) const {
  std::uint32_t value = 0;
  from = getVarint(from, value);
  previous = static_cast<std::int32_t>(static_cast<std::uint32_t>(previous) +
                                       static_cast<std::uint32_t>(unzigzag(value)));
  entry.number = previous;
  entry.date = {from[0], from[1]};
  from = getVarint(from + 2, value);
  entry.amount = unzigzag(value);
  from = getVarint(from, value);
  const auto other = static_cast<std::int16_t>(value >> 1);
  const auto self = static_cast<std::int16_t>(account);
  entry.debitCode = value & 1 ? self : other;
  entry.creditCode = value & 1 ? other : self;
  from = getText(from, payees_, entry.payee);
  return getText(from, remarks_, entry.remarks);
}

}  // namespace tallyup
