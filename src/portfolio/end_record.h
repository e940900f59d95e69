#pragma once
// The end record of the bond and the portfolio files: the record after the
// last line, whose text (a bond's name, a stock's symbol) starts with "EOF".
#include <algorithm>
#include <string_view>
#include <vector>

namespace tallyup {

inline constexpr std::string_view kEndRecordMark = "EOF";

inline bool isEndMark(std::string_view text) {
  return text.starts_with(kEndRecordMark);
}

// The lines before the first end record; every record when there is none.
template <typename Record>
int linesBeforeEndRecord(const std::vector<Record>& records) {
  const auto end =
      std::find_if(records.begin(), records.end(), [](const Record& r) { return r.isEndRecord(); });
  return static_cast<int>(end - records.begin());
}

}  // namespace tallyup
