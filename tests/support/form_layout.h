#pragma once
// Checks that a form table's fields fit the screen frame and stay apart.
#include <gtest/gtest.h>

#include <vector>

#include "kit/forms.h"

namespace tallyup::testing {

// Every label with its input area lies inside the frame (columns 2 to 79) and
// leaves at least one blank before the next field on its row.
inline void expectFieldsApart(const std::vector<FormField>& table) {
  struct Span {
    int row, first, last;
  };
  std::vector<Span> spans;
  for (const FormField& f : table) {
    const int last = f.column + static_cast<int>(f.label.size() + f.mask.size());
    spans.push_back({f.row, f.column, last});
    EXPECT_GE(f.column, 2) << f.label;
    EXPECT_LE(last, 79) << f.label;
  }
  for (std::size_t a = 0; a < spans.size(); ++a) {
    for (std::size_t b = a + 1; b < spans.size(); ++b) {
      if (spans[a].row != spans[b].row) continue;
      EXPECT_TRUE(spans[a].last + 1 < spans[b].first || spans[b].last + 1 < spans[a].first)
          << table[a].label << " / " << table[b].label;
    }
  }
}

}  // namespace tallyup::testing
