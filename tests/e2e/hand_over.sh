#!/usr/bin/env bash
# The main program hands over to the portfolio program and the tax program
# and they hand back: main menu 4 opens the bond part, its main menu item 1
# returns to the bank and tax menu; the expert menu's entries travel with the
# hand-over both ways; main menu 2 opens the tax program and its hand-back
# menu returns.
# Usage: hand_over.sh <folder of the built programs>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

e2e_first_start "$1/tallyup"
# The frame's top row with its colours, to compare after the hand-back (the
# colour tmux adds after the row's last cell belongs to the next row).
frame_row() { e2e_tmux capture-pane -p -e -t e2e | sed -n 1p | sed 's/\x1b\[[0-9;]*m$//'; }
frame=$(frame_row)

e2e_type 4
e2e_wait_for "YEAR SELECTION"
e2e_wait_for "Current Year?"
e2e_expect_at 2 27 "T A L L Y U P  Version 1.0"
e2e_type Y
e2e_wait_for "FILE NOT ON DISKETTE"
e2e_send Enter
e2e_wait_for "Do you want to start a new file?"
e2e_type Y
e2e_wait_for "MANAGE BOND PORTFOLIO"
e2e_type 7
e2e_wait_for "M A I N  M E N U"
e2e_type 1
e2e_wait_for "BANK ACCOUNT MANAGEMENT"
e2e_wait_for "What Year?"
e2e_expect_at 2 27 "T A L L Y U P  Version 1.0"
[ "$(frame_row)" = "$frame" ] || e2e_fail "the frame is not drawn in the colours of before"
e2e_send Enter
e2e_wait_for "BANK ACCOUNT & TAX MANAGEMENT"
e2e_type 6
e2e_wait_for "M A I N  M E N U"

# BONDS / Schedule of Interest, then BANK & TAX / Entire Bank File.
e2e_send Escape
e2e_wait_for "Locate with cursor keys"
e2e_type os
e2e_wait_for "Current Year?"
e2e_type Y
e2e_wait_for "Do you wish to print?"
e2e_type N
e2e_wait_for "STATE & FEDERAL TAX EXEMPTS"
e2e_send Enter
e2e_wait_for "MONTHLY TOTALS"
e2e_send Enter
e2e_wait_for "MANAGE BOND PORTFOLIO"
e2e_type 7
e2e_wait_for "M A I N  M E N U"
e2e_send Escape
e2e_wait_for "Locate with cursor keys"
e2e_type bn
e2e_wait_for "What Year?"
e2e_send Enter
e2e_wait_for "DAT not found."
e2e_send Enter
e2e_wait_for "BANK ACCOUNT & TAX MANAGEMENT"
e2e_type 6
e2e_wait_for "M A I N  M E N U"

e2e_type 2
e2e_wait_for "INCOME TAX CONSOLIDATOR/ESTIMATOR"
e2e_wait_for "DISCLAIMER: The results of this program are neither warranted nor guaranteed."
e2e_send Escape
e2e_wait_for "M A I N  M E N U"
e2e_type 1
e2e_wait_for "What Year?"
e2e_send Enter
e2e_wait_for "BANK ACCOUNT & TAX MANAGEMENT"
e2e_type 6
e2e_wait_for "M A I N  M E N U"
if e2e_screen | grep -qF "What Disk drive"; then e2e_fail "the data drive was asked again"; fi

e2e_type 7
e2e_expect_exit 0
echo "hand over: passed"
