#pragma once
// What the tax program's tests share: a tax table with the schedule of the
// rate examples, and a name as a 20-character field holds it.
#include <string>

#include "taxcalc/tax_table.h"

namespace tallyup::testing {

// Exemption 2,275; a single return's standard deduction 5,450; the schedule of
// the rate examples for the single and the joint return.
inline TaxTable table() {
  TaxTable t;
  t.header = {91, 2275, 650, 800, {5450, 9100, 4550, 8000, 9100}};
  const RateSchedule schedule{2035000, 15, 4930000, 305250, 28, 0, 1115850, 33};
  t.schedules[0] = schedule;  // joint return and widow(er)
  t.schedules[3] = schedule;  // single
  return t;
}

inline std::string padded(std::string name) {
  name.resize(20, ' ');
  return name;
}

}  // namespace tallyup::testing
