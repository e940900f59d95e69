#pragma once
// The broker's selling commission of a stock sale, in single precision.

namespace tallyup {

// The commission before the lot rules: a rate of the sale's value P
// (100 x price x lots) by price and value band, each band's upper limit
// exclusive.
float baseCommission(float price, float value);

// The commission per share of selling `lots` lots of 100 shares at `price`:
// the base commission with the additions and caps of the lot rules, at least
// 35 and at most 10 % of the value, spread over the shares. 0 for no shares.
float stockCommission(float price, float lots);

}  // namespace tallyup
