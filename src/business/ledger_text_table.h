#pragma once
// The payees (or remarks) of a ledger's postings, each distinct text kept
// once: a posting then carries a small number in place of its text. Books
// name the same few payees over and over, so the table stays small; once it
// is full a new text is carried as it is, and the table's memory never
// grows with the journal.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

namespace tallyup {

template <std::size_t Width>
class LedgerTextTable {
  static_assert(Width >= 8);

 public:
  using Text = std::array<char, Width>;
  static constexpr std::uint32_t kNone = 0xffffffff;
  static constexpr std::size_t kCapacity = 8192;

  LedgerTextTable() : where_(2 * kCapacity, kEmpty) { texts_.reserve(kCapacity); }

  // The text's number, the text taken in when there is room; kNone when the
  // table is full and the text is not in it.
  std::uint32_t number(const Text& text) {
    for (std::size_t at = hash(text) & (where_.size() - 1);; at = (at + 1) & (where_.size() - 1)) {
      const std::uint16_t k = where_[at];
      if (k == kEmpty) {
        if (texts_.size() == kCapacity) return kNone;
        where_[at] = static_cast<std::uint16_t>(texts_.size());
        texts_.push_back(text);
        return where_[at];
      }
      if (std::memcmp(texts_[k].data(), text.data(), Width) == 0) return k;
    }
  }
  const Text& text(std::uint32_t number) const { return texts_[number]; }

 private:
  static constexpr std::uint16_t kEmpty = 0xffff;

  // The text's bytes taken eight at a time, each word by a constant of its
  // own so that the products need not wait on one another; the high bits of
  // their sum, which every byte reaches, make the place in the table.
  static std::size_t hash(const Text& text) {
    constexpr std::uint64_t kOdd[] = {0x9e3779b97f4a7c15u, 0xc2b2ae3d27d4eb4fu,
                                      0x165667b19e3779f9u};
    static_assert(Width <= 8 * std::size(kOdd));
    std::uint64_t h = 0;
    for (std::size_t at = 0, k = 0; at < Width; at += 8, ++k) {
      std::uint64_t word = 0;  // the last eight bytes, some of them again
      std::memcpy(&word, text.data() + std::min(at, Width - 8), 8);
      h += word * kOdd[k];
    }
    return static_cast<std::size_t>(h >> 40);
  }

  std::vector<Text> texts_;
  std::vector<std::uint16_t> where_;  // open addressing, twice the texts it can hold
};

}  // namespace tallyup
