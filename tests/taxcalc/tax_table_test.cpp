/*
 * Checks the tax table from its bytes on disk up to the tax computed from it. Hand-written bytes
 * and the matching structs are compared in both directions, first for single records and then for
 * the whole file, where the header is followed by the rate schedules. The later tests start from
 * the same structs to check how a return type selects its schedule and standard deduction, when a
 * table is usable, and what tax an income gives. Header amounts are whole dollars, schedule
 * amounts are cents.
 */
#include "taxcalc/tax_table.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "runtime/number_text.h"

namespace tallyup {
namespace {

// Takes ints so that the hex bytes can be listed without a cast for each.
RecordBytes bytes(std::initializer_list<int> values) {
  RecordBytes r;
  for (int v : values) r.push_back(static_cast<std::uint8_t>(v));
  return r;
}

// The year 91: exemption 2,150, additional deductions 650 (married) and 800
// (unmarried), standard deductions 3,400, 5,700, 2,850, 5,000 and 5,700.
RecordBytes headerBytes() {
  // Each field is 16 bits with the low byte first: 0x66, 0x08 is 0x0866, or 2150. The standard
  // deductions start at offset 8, in the order of return types 1 to 5.
  RecordBytes r = bytes({0x5B, 0x00, 0x66, 0x08, 0x8A, 0x02, 0x20, 0x03,  //
                         0x48, 0x0D, 0x44, 0x16, 0x22, 0x0B, 0x88, 0x13, 0x44, 0x16});
  // The fields end after 18 bytes; zeros fill the record to its 32.
  r.resize(32, 0);
  return r;
}

TaxTableHeader header91() {
  return {91, 2150, 650, 800, {3400, 5700, 2850, 5000, 5700}};
}

// 15 % up to 20,350.00; 3,052.50 and 28 % up to 49,300.00; 11,158.50 and 33 %
// above; the top bracket's stored limit is 99,999,999 cents.
RecordBytes scheduleBytes() {
  // Limits and base amounts take four bytes and rates two, low byte first: 0x38, 0x0D, 0x1F, 0x00
  // is 0x001F0D38, or 2035000 cents.
  return bytes({0x00, 0x00, 0x00, 0x00,                                      // 0 unused
                0x38, 0x0D, 0x1F, 0x00, 0x0F, 0x00,                          // 4 limit 1, 8 rate 1
                0xD0, 0x39, 0x4B, 0x00, 0x62, 0xA8, 0x04, 0x00, 0x1C, 0x00,  // 10, 14, 18
                0xFF, 0xE0, 0xF5, 0x05, 0xCA, 0x06, 0x11, 0x00, 0x21, 0x00,  // 20, 24, 28
                0x00, 0x00});                                                // 30 unused
}

// Each base amount is the tax on everything below its bracket. 15 percent of 2035000 is 305250,
// and 28 percent of the next 2895000 adds 810600, which gives 1115850.
RateSchedule schedule91() {
  return {2035000, 15, 4930000, 305250, 28, 99999999, 1115850, 33};
}

TEST(TaxTableRecords, HeaderFieldsAtTheirOffsets) {
  EXPECT_EQ(TaxTableHeader::decode(headerBytes()), header91());
  EXPECT_EQ(header91().encode(), headerBytes());
}

TEST(TaxTableRecords, ScheduleFieldsAtTheirOffsets) {
  EXPECT_EQ(RateSchedule::decode(scheduleBytes()), schedule91());
  EXPECT_EQ(schedule91().encode(), scheduleBytes());
}

// Two's complement with the low byte first: -32768 is 00 80, so its sign shows in r[3], and the -2
// in the fifth standard deduction begins at offset 16 with FE.
TEST(TaxTableRecords, NegativeValuesKeepTheirSign) {
  const TaxTableHeader header{-1, -32768, 0, 0, {0, 0, 0, 0, -2}};
  const RecordBytes r = header.encode();
  EXPECT_EQ(r[0], 0xFF);
  EXPECT_EQ(r[1], 0xFF);
  EXPECT_EQ(r[3], 0x80);
  EXPECT_EQ(r[16], 0xFE);
  EXPECT_EQ(TaxTableHeader::decode(r), header);
}

// The header is record 1 and schedules[i] is record i + 2, so schedules[3] starts at byte 4 * 32 =
// 128. Records 2 to 4 stay zero in between.
TEST(TaxTableFile, RecordsInTheirPlaces) {
  TaxTable table;
  table.header = header91();
  table.schedules[3] = schedule91();  // record 5, the single return
  RecordBytes file = headerBytes();
  file.resize(4 * 32, 0);
  const RecordBytes schedule = scheduleBytes();
  file.insert(file.end(), schedule.begin(), schedule.end());
  EXPECT_EQ(table.encode(), file);
  EXPECT_EQ(TaxTable::decode(file), table);
  EXPECT_EQ(table.scheduleFor(1), schedule91());
}

// A short file is no error. Of record 2 just the first 8 bytes exist, which cover the unused field
// and limit1, so limit1 is read from the file and everything after it is zero.
TEST(TaxTableFile, RecordsNotYetInTheFileReadAsZeros) {
  RecordBytes file = headerBytes();
  file.resize(40, 0xEE);  // the file ends inside record 2
  const TaxTable table = TaxTable::decode(file);
  EXPECT_EQ(table.header, header91());
  EXPECT_EQ(table.schedules[0].limit1, static_cast<std::int32_t>(0xEEEEEEEE));
  EXPECT_EQ(table.schedules[0].limit2, 0);
  EXPECT_EQ(table.schedules[3], RateSchedule{});
  EXPECT_EQ(TaxTable::decode({}), TaxTable{});
}

TEST(TaxTableFile, ScheduleRecordOfEachReturnType) {
  // The single return, type 1, has its schedule in record 5, and type 5 shares record 2 with the
  // joint return. Types 0 and 6 come back unchanged although no schedule belongs to them.
  const std::pair<int, int> cases[] = {{1, 5}, {2, 2}, {3, 3}, {4, 4}, {5, 2}, {0, 0}, {6, 6}};
  for (auto [type, record] : cases) EXPECT_EQ(tableRecordFor(type), record) << type;

  TaxTable table;
  for (std::size_t i = 0; i < table.schedules.size(); ++i)
    table.schedules[i].rate1 = static_cast<std::int16_t>(i + 2);  // the record's number
  // Same mapping through scheduleFor, except that type 6 now gives 0: a type without a schedule
  // gets one of zeros instead of an access past the array.
  const std::pair<int, int> rates[] = {{1, 5}, {2, 2}, {3, 3}, {4, 4}, {5, 2}, {0, 0}, {6, 0}};
  for (auto [type, rate] : rates) EXPECT_EQ(table.scheduleFor(type).rate1, rate) << type;
}

struct UsableCase {
  const char* what;
  int year;
  int type;
  // Spoils one item of a complete table. A plain function pointer is enough because the lambdas
  // capture nothing.
  void (*change)(TaxTable&);
  bool usable;
};

void PrintTo(const UsableCase& c, std::ostream* out) {
  *out << c.what;
}

class UsableTaxTable : public ::testing::TestWithParam<UsableCase> {};

TEST_P(UsableTaxTable, NeedsTheYearExemptionStandardDeductionAndFirstLimit) {
  TaxTable table;
  table.header = header91();
  // With all schedules filled in, the change made next is the one thing that can make the table
  // unusable.
  for (RateSchedule& s : table.schedules) s = schedule91();
  GetParam().change(table);
  EXPECT_EQ(isUsableTaxTable(table, GetParam().year, GetParam().type), GetParam().usable)
      << GetParam().what;
}

// Standard deductions are indexed by type - 1, so clearing [2] hurts type 3 but not type 4.
// Clearing schedules[0] hurts type 5, which reads the joint schedule.
INSTANTIATE_TEST_SUITE_P(
    Cases, UsableTaxTable,
    ::testing::Values(UsableCase{"complete", 91, 1, [](TaxTable&) {}, true},
                      UsableCase{"another year", 90, 1, [](TaxTable&) {}, false},
                      UsableCase{"no exemption", 91, 1,
                                 [](TaxTable& t) { t.header.exemptionAmount = 0; }, false},
                      UsableCase{"no standard deduction for the type", 91, 3,
                                 [](TaxTable& t) { t.header.standardDeduction[2] = 0; }, false},
                      UsableCase{"another type's standard deduction missing", 91, 4,
                                 [](TaxTable& t) { t.header.standardDeduction[2] = 0; }, true},
                      UsableCase{"no first limit in the type's schedule", 91, 1,
                                 [](TaxTable& t) { t.schedules[3].limit1 = 0; }, false},
                      UsableCase{"the widow(er) schedule is the joint one", 91, 5,
                                 [](TaxTable& t) { t.schedules[0].limit1 = 0; }, false},
                      UsableCase{"a type outside 1 to 5", 91, 6, [](TaxTable&) {}, false}));

// The result is the type's standard deduction plus a fixed amount for each count, 800 for types 1
// and 4 and 650 for types 2, 3 and 5. Type 2 with count 4 gives 5700 + 4 * 650 = 8300. A count too
// high for the type gives 0 and is not cut to the highest allowed.
TEST(StandardDeductions, ByReturnTypeAndOverAgeOrBlindCount) {
  const StandardDeductions table(header91());
  struct Case {
    int type, count, dollars;
  };
  const Case cases[] = {
      {1, 0, 3400}, {1, 1, 4200}, {1, 2, 5000}, {1, 3, 0},  {2, 0, 5700}, {2, 1, 6350},
      {2, 2, 7000}, {2, 3, 7650}, {2, 4, 8300}, {2, 5, 0},  {3, 1, 3500}, {3, 2, 4150},
      {3, 3, 0},    {4, 0, 5000}, {4, 2, 6600}, {4, 4, 0},  {5, 1, 6350}, {5, 2, 7000},
      {5, 3, 0},    {0, 0, 0},    {6, 1, 0},    {1, -1, 0}, {2, 9, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(table.forReturn(c.type, c.count), c.dollars) << c.type << "/" << c.count;
}

// Each input fits in 16 bits, but 30000 + 4 * 30000 = 150000 does not, so the sums need a wider
// type.
TEST(StandardDeductions, SumsPast16BitsDoNotWrap) {
  const StandardDeductions table({91, 1, 30000, 30000, {30000, 30000, 30000, 30000, 30000}});
  EXPECT_EQ(table.forReturn(2, 4), 150000);
  EXPECT_EQ(table.forReturn(1, 2), 90000);
}

struct BracketCase {
  float income;
  const char* tax;  // as the reports print it
};

void PrintTo(const BracketCase& c, std::ostream* out) {
  *out << "income " << c.income;
}

class BracketTax : public ::testing::TestWithParam<BracketCase> {};

// Comparing the printed text rather than the float pins down the rounding to cents as the reports
// show it.
TEST_P(BracketTax, FromTheScheduleInSinglePrecision) {
  const float tax = computeBracketTax(GetParam().income, schedule91());
  EXPECT_EQ(printUsing("###,###.##", tax), GetParam().tax) << GetParam().income;
}

// For 30,000 the second bracket applies: 9,650 above the first limit at 28 percent is 2,702.00,
// and with the base of 3,052.50 that makes 5,754.50.
INSTANTIATE_TEST_SUITE_P(
    Cases, BracketTax,
    ::testing::Values(BracketCase{10000.0f, "  1,500.00"}, BracketCase{30000.0f, "  5,754.50"},
                      BracketCase{60000.0f, " 14,689.50"}, BracketCase{0.0f, "      0.00"},
                      BracketCase{20350.0f, "  3,052.50"}, BracketCase{49300.0f, " 11,158.50"},
                      // Exact halves of a cent in decimal, a little below them in single
                      // precision: 118.935 and 4,317.1648 exactly.
                      BracketCase{792.90f, "    118.93"}, BracketCase{24866.66f, "  4,317.17"}));

TEST(BracketTax, IncomeEqualToALimitStaysInTheLowerBracket) {
  // Base amounts that do not continue the lower bracket tell the brackets apart.
  const RateSchedule schedule{100000, 10, 200000, 5000, 20, 0, 50000, 30};
  // 1000.00 is exactly the first limit and is taxed at 10 percent. One cent more switches to the
  // base of 50.00 plus 20 percent of 0.01, which is 50.002.
  EXPECT_FLOAT_EQ(computeBracketTax(1000.0f, schedule), 100.0f);
  EXPECT_FLOAT_EQ(computeBracketTax(1000.01f, schedule), 50.002f);
  EXPECT_FLOAT_EQ(computeBracketTax(2000.0f, schedule), 250.0f);
  // The third bracket applies although its stored limit is 0 here, so that limit does not bound
  // it: 500.00 plus 30 percent of 0.01 is 500.003.
  EXPECT_FLOAT_EQ(computeBracketTax(2000.01f, schedule), 500.003f);
}

}  // namespace
}  // namespace tallyup
