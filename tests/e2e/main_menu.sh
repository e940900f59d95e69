#!/usr/bin/env bash
# The main program in an empty data folder: the data location (the current
# folder), a new settings file accepted as the form shows it, then the main
# menu in the standard frame; item 7 ends the program.
# Usage: main_menu.sh <folder of the built programs>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

e2e_first_start "$1/tallyup"
[ -f "$E2E_DATA/TALLYUP.INI" ] || e2e_fail "no settings file in the data folder"

e2e_expect_at 2 27 "T A L L Y U P  Version 1.0"
e2e_expect_at 4 31 "M A I N  M E N U"
e2e_expect_at 23 69 "ESC=EXPERT"
items=("1 - BANK ACCOUNT & TAX MANAGEMENT"
  "2 - INCOME TAX CONSOLIDATING / ESTIMATING"
  "3 - HOME BUSINESS ACCOUNTING"
  "4 - BOND PORTFOLIO MANAGEMENT"
  "5 - STOCK PORTFOLIO MANAGEMENT"
  "6 - INITIALIZATION"
  "7 - QUIT")
for k in 1 2 3 4 5 6 7; do
  e2e_expect_at $((2 * k + 4)) 24 "${items[k - 1]}"
done
e2e_expect_at 6 20 "==>"

e2e_send 7
e2e_expect_exit 0
echo "main menu: passed"
