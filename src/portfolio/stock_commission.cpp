/*
 * Works out a selling commission in two steps: a linear rate chosen by price and value band, then
 * additions and limits by the number of lots, whose order decides the result.
 */
#include "portfolio/stock_commission.h"

#include <cmath>

namespace tallyup {

float baseCommission(float price, float p) {
  if (price < 1) {
    if (p < 1000) return 0.1F * p;
    if (p < 10000) return 0.0698F * p + 47.44F;
    return 0.0558F * p + 186.98F;
  }
  if (p < 100) return 0.1F * p;
  if (p < 800) return 0.028F * p + 9;
  if (p < 2500) return 0.01888F * p + 18.25F;
  if (p < 5000) return 0.0135F * p + 31.5F;
  if (p < 20000) return 0.0131F * p + 33.5F;
  if (p < 30000) return 0.00877F * p + 120;
  return 0.00558F * p + 215;
}

float stockCommission(float price, float lots) {
  if (lots == 0) return 0;  // nothing is sold
  const float l = lots;
  const float value = 100 * price * l;
  float c = baseCommission(price, value);
  if (l <= 1) c += 1.5F * l;
  if (l >= 2 && l <= 10) c += 9.5F * std::trunc(l);
  if (l > 10) c += price >= 1 && price <= 3 ? 6.2F * l + 33 : 6.7F * l + 28;
  if (l <= 1 && c > 97) c = 97;
  if (l >= 2 && c / l > 97) c = 97 * l;
  if (c < 35) c = 35;
  // Comes after the minimum of 35 so that it wins on a small sale: a value of 200 gives 20, not
  // 35.
  if (c > 0.1F * value) c = 0.1F * value;
  return c / (100 * l);
}

}  // namespace tallyup
