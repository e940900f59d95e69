#!/usr/bin/env bash
# The stock portfolio GROWTH created from the main menu's item 5, two lines
# added, one changed and deleted; a valuation typed, corrected, saved and
# printed; a second one retrieved from the price history updates the file.
# Usage: stock_portfolio.sh <folder of the built programs>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

e2e_first_start "$1/tallyup"
e2e_type 5
e2e_wait_for "MANAGE STOCK PORTFOLIO"

# A new portfolio and its lines.
e2e_type 2
e2e_wait_for "Which portfolio? (N=None)"
e2e_type GROWTH
e2e_send Enter
e2e_wait_for "GROWTH.DTA Not Found"
e2e_send Enter
e2e_wait_for "Do you want to create a new portfolio?"
e2e_type Y
e2e_wait_for "Delete, Add, Change,  or None"
[ "$(stat -c %s "$E2E_DATA/GROWTH.DTA")" = 40 ] || e2e_fail "a new portfolio holds its end record"
add_line() {  # line number, then the form's fields up to the type
  e2e_type A
  e2e_wait_for "What is number of line to add?"
  e2e_type "$1"
  e2e_send Enter
  e2e_wait_for "STOCK INFORMATION FORM"
  shift
  for field in "$@"; do
    [ -n "$field" ] && e2e_type "$field"
    e2e_send Enter
  done
  e2e_send F5
  e2e_wait_for "More updates to this file?"
  e2e_type Y
  e2e_wait_for "Delete, Add, Change,  or None"
}
add_line 1 ABC 1 100 2 1000 4000 "" "" 3-15-91 50 N
add_line 2 xyz 2 10 "" "" 300 "" "" "" "" n
e2e_expect_at 4 1 "2   xyz  2  10"
e2e_type C
e2e_wait_for "What is number of the line to change?"
e2e_type 2
e2e_send Enter
e2e_wait_for "STOCK INFORMATION FORM"
e2e_send Enter Enter C-End
e2e_type 20
e2e_send F5
e2e_wait_for "More changes to this file?"
e2e_type N
e2e_wait_for "More updates to this file?"
e2e_expect_at 4 1 "2   xyz  2  20"
e2e_type Y
e2e_wait_for "Delete, Add, Change,  or None"
e2e_type D
e2e_wait_for "Which line do you want to delete?"
e2e_type 2
e2e_send Enter
e2e_wait_for "More updates to this file?"
e2e_expect_at 3 1 "1   ABC  1  100       2.00   1000.00   4000.00  0  0    03/15/91    50.00     N"
e2e_screen | sed -n 4p | grep -q xyz && e2e_fail "line 2 was not deleted"
e2e_type N
e2e_wait_for "1 - Current Valuation"

# A valuation typed, corrected, saved and printed.
value_growth() {  # the retrieval answer
  e2e_type 1
  e2e_wait_for "As of date?"
  e2e_type 3/15/91
  e2e_send Enter
  e2e_wait_for "Which portfolio?"
  e2e_type GROWTH
  e2e_send Enter
  e2e_wait_for "What is the current Margin Rate (%)"
  e2e_type 10
  e2e_send Enter
  e2e_wait_for "Retrieve recorded prices/dividends?"
  e2e_type "$1"
  e2e_wait_for "ENTER CURRENT STOCK DATA"
}
value_growth N
e2e_type 50
e2e_send Enter
e2e_type .5
e2e_send F5
e2e_wait_for "TOTALS"
e2e_expect_at 1 26 "GROWTH.DTA PORTFOLIO VALUE as of 03/15/91"
e2e_expect_at 5 1 " 100   ABC   4000    1000  1  50.00   3903    -97  -2.4   2.6     0.50    50.50"
e2e_send Space
e2e_wait_for "Do you want to make corrections in the input data?"
e2e_type Y
e2e_wait_for "ENTER CURRENT STOCK DATA"
e2e_expect_at 6 25 "50"
e2e_send C-End
e2e_type 60
e2e_send F5
e2e_wait_for "TOTALS"
e2e_expect_at 5 30 " 60.00   4903"
e2e_send Space
e2e_wait_for "Do you want to make corrections in the input data?"
e2e_type N
e2e_wait_for "Do you want to save this data?"
e2e_type Y
e2e_wait_for "Do you wish to print?"
e2e_type Y
e2e_wait_for "Align paper in printer before continuing."
e2e_send Space
e2e_wait_for "Laser Printer?"
e2e_type N
e2e_wait_for "Do you want to update your Portfolio File?"
e2e_type N
e2e_wait_for "1 - Current Valuation"
grep -q "   TOTALS    4000    1000             4903    903" "$E2E_DATA/PRINTER.TXT" \
  || e2e_fail "the printed report lacks its totals"
[ -s "$E2E_DATA/GROWPRIC.Dat" ] || e2e_fail "no price history"

# The prices retrieved; the update counts the dividend in the year's.
value_growth Y
e2e_expect_at 6 25 "60"
e2e_expect_at 6 39 ".5"
e2e_send F5
e2e_wait_for "TOTALS"
e2e_send Space
e2e_wait_for "Do you want to make corrections in the input data?"
e2e_type N
e2e_wait_for "Do you want to save this data?"
e2e_type N
e2e_wait_for "Do you wish to print?"
e2e_type N
e2e_wait_for "Do you want to update your Portfolio File?"
e2e_type Y
e2e_wait_for "1 - Current Valuation"
[ "$(od -An -tu4 -j27 -N4 "$E2E_DATA/GROWTH.DTA" | tr -d ' ')" = 5050 ] \
  || e2e_fail "the dividend received is not in the year's"
e2e_type 3
e2e_wait_for "M A I N  M E N U"
