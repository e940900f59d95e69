#!/usr/bin/env bash
# tallyup demo writes a sample year that the real programs open: the
# checking account's listing ends with its total, and the tax program,
# started by a hand-over, reads the saved tax file into its forms.
# Usage: sample_year.sh <folder of the built programs>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

"$1/tallyup" demo "$E2E_DATA" > "$E2E_ROOT/demo.out" || e2e_fail "tallyup demo failed"
grep -qF "Start on it with:  tallyup --data $E2E_DATA" "$E2E_ROOT/demo.out" \
  || e2e_fail "tallyup demo did not say how to start: $(cat "$E2E_ROOT/demo.out")"

e2e_start "$1/tallyup" --data "$E2E_DATA"
e2e_wait_for "M A I N  M E N U"
e2e_type 1
e2e_wait_for "What Year?"
e2e_type 25
e2e_send Enter
e2e_wait_for "BANK ACCOUNT & TAX MANAGEMENT"
e2e_type 2
e2e_wait_for "Which Bank Account do you want?"
e2e_type 1
e2e_wait_for "DISPLAY/PRINT BANK DATA"
e2e_type 1
e2e_wait_for "Do you wish to print?"
e2e_type N
# 42 transactions: a key after each full screen (told by its first line),
# up to the total. Each look takes the whole screen at once, so that a page
# half drawn is not taken for the next one.
pressed_at=""
next_page_or_total() {
  screen=$(e2e_screen)
  grep -qF "TOTAL:   18,912.55" <<< "$screen" && return 0
  [ "$(sed -n 3p <<< "$screen")" != "$pressed_at" ] && grep -qF "PRESS ANY KEY TO CONTINUE" <<< "$screen"
}
while :; do
  e2e_until next_page_or_total || e2e_fail "timed out waiting for the next page or the total"
  grep -qF "TOTAL:   18,912.55" <<< "$screen" && break
  e2e_send Enter
  pressed_at=$(sed -n 3p <<< "$screen")
done
e2e_wait_for "TOTAL:   18,912.55"
e2e_wait_for "Any Corrections?"
e2e_type N
e2e_wait_for "DISPLAY/PRINT BANK DATA"
e2e_send Escape
e2e_wait_for "M A I N  M E N U"

e2e_type 2
e2e_wait_for "Do you want the program to estimate your tax?"
e2e_type N
e2e_wait_for "What is your Data Source?"
e2e_type S
e2e_wait_for "What is the name of your saved file?"
e2e_type LEE25
e2e_send Enter
e2e_wait_for "FEDERAL INCOME TAX CONSOLIDATOR"
e2e_type 1
e2e_wait_for "Wages, Salaries, Tips"
e2e_wait_for "45000.00"
e2e_send Escape
e2e_wait_for "M A I N  M E N U"
e2e_type 7
e2e_expect_exit 0
echo "sample year: passed"
