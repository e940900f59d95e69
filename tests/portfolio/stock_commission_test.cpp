/*
 * Worked cases for the commission on a stock trade, in two tables. The first holds baseCommission
 * to its result on both sides of the value edges where its formula changes. The second holds
 * stockCommission, which takes lots of 100 shares and gives the commission per share, and spells
 * out each sum as the text shown on failure.
 */
#include "portfolio/stock_commission.h"

#include <gtest/gtest.h>

namespace tallyup {
namespace {

// An edge belongs to the band above it: at a price of 1, a value of 99 costs 10 %, 9.9, while 100
// costs 0.028 x 100 + 9 = 11.8.
TEST(StockCommission, BaseCommissionAtEveryBandEdge) {
  struct Case {
    float price;
    float value;
    float commission;
  };
  const Case cases[] = {
      // Below 1 a share.
      {.5F, 999, 99.9F},
      {.5F, 1000, 117.24F},  // 0.0698 x P + 47.44
      {.5F, 9999, 745.3702F},
      {.5F, 10000, 744.98F},  // 0.0558 x P + 186.98
      {.99F, 1000, 117.24F},
      // 1 and more a share.
      {1, 1000, 37.13F},  // the price band changes at 1
      {1, 99, 9.9F},
      {1, 100, 11.8F},  // 0.028 x P + 9
      {2, 799, 31.372F},
      {2, 800, 33.354F},  // 0.01888 x P + 18.25
      {10, 2499, 65.43112F},
      {10, 2500, 65.25F},  // 0.0135 x P + 31.5
      {10, 4999, 98.9865F},
      {10, 5000, 99},  // 0.0131 x P + 33.5
      {10, 19999, 295.4869F},
      {10, 20000, 295.4F},  // 0.00877 x P + 120
      {10, 29999, 383.09123F},
      {10, 30000, 382.4F},  // 0.00558 x P + 215
  };
  for (const Case& c : cases)
    EXPECT_NEAR(baseCommission(c.price, c.value), c.commission, 1e-3)
        << c.price << " a share, " << c.value;
}

// The sums in the rules are for the whole trade and perShare is that sum over the shares: 2 lots
// at 20 are worth 4000, 85.5 + 19 = 104.5, and over 200 shares .5225. The floor of 35 comes before
// the cut to 10 %, so 1.5 lots at 2 end at 30, not 35.
TEST(StockCommission, LotRulesCapsAndFloor) {
  struct Case {
    float price;
    float lots;
    float perShare;
    const char* rule;
  };
  const Case cases[] = {
      {50, 1, .97F, "99 + 1.5 = 100.5 is capped at 97"},
      {30, 1, .735F, "72 + 1.5 for one lot"},
      {100, .5F, 1.94F, "99 + 0.75 capped at 97 over 50 shares"},
      {50, 1.5F, .878333F, "between 1 and 2 lots: 131.75 as it is"},
      {100, 1.5F, 1.533333F, "between 1 and 2 lots: no cap of 97 on 230"},
      {20, 2, .5225F, "85.5 + 9.5 x 2"},
      {20, 2.5F, .472F, "99 + 9.5 x 2, the whole lots"},
      {20, 10, .3904F, "295.4 + 9.5 x 10"},
      {200, 2, .97F, "438.2 + 19 = 457.2 is capped at 97 a lot"},
      {2, 20, .12125F, "85.5 + 6.2 x 20 + 33 from 1 to 3 a share"},
      {3, 20, .13455F, "112.1 + 6.2 x 20 + 33 at 3 a share"},
      {1, 50, .0884F, "99 + 6.2 x 50 + 33 at 1 a share"},
      {3.5F, 20, .1436F, "125.2 + 6.7 x 20 + 28 above 3 a share"},
      {2, 10.5F, .14857F, "57.898 + 6.2 x 10.5 + 33 just past 10 lots"},
      {20, 10.5F, .383352F, "304.17 + 6.7 x 10.5 + 28 just past 10 lots"},
      {200, 20, .97F, "2447 + 6.7 x 20 + 28 is capped at 97 a lot"},
      {4, 1.5F, .233333F, "25.8 is raised to 35"},
      {2, 1.5F, .2F, "35 is cut to 10 % of 300"},
      {.5F, 20, .05F, "10 % of 1000"},
      {50, 0, 0, "no shares, no commission"},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(stockCommission(c.price, c.lots), c.perShare, 1e-5) << c.rule;
}

}  // namespace
}  // namespace tallyup
