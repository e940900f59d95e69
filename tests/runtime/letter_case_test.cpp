/*
 * Checks that upper-casing changes a to z alone, not their ASCII neighbours or code page bytes.
 */
#include "runtime/letter_case.h"

#include <gtest/gtest.h>

namespace tallyup {
namespace {

TEST(LetterCase, OnlyTheLettersAToZChange) {
  EXPECT_EQ(upperCased("az AZ 09 @[`{ \x82\x84\xE1"), "AZ AZ 09 @[`{ \x82\x84\xE1");
  EXPECT_EQ(upperCase('q'), 'Q');
  EXPECT_EQ(upperCase('\xA4'), '\xA4');
}

}  // namespace
}  // namespace tallyup
