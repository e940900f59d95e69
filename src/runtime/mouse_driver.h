#pragma once
// The services of the DOS mouse driver that the programs use, over the
// console's mouse: 0 reset, 1 show, 2 hide, 3 position and buttons, 6 button
// release data, 7 and 8 the pointer's range, 10 the text cursor.
#include "runtime/console.h"

namespace tallyup {

struct MouseRegisters {
  int ax = 0;
  int bx = 0;
  int cx = 0;
  int dx = 0;
};

class MouseDriver {
 public:
  explicit MouseDriver(Console& console) : console_(console) {}

  // One call of the driver: the service number in ax, results in the registers.
  void call(MouseRegisters& registers);

  int xMin() const { return xMin_; }
  int xMax() const { return xMax_; }
  int yMin() const { return yMin_; }
  int yMax() const { return yMax_; }

 private:
  Console& console_;
  int xMin_ = 0, xMax_ = 639, yMin_ = 0, yMax_ = 199;
};

}  // namespace tallyup
