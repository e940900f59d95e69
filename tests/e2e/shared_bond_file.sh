#!/usr/bin/env bash
# Two portfolio programs maintaining one bond file: a line added by one while
# the other shows the list is never lost, nor any line that was there before;
# the other's add, resting on the list it showed, is refused with a message to
# list again, and made once the list is shown anew.
# Usage: shared_bond_file.sh <folder of the built programs>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

# From the main menu: this year's bond file, on to its menu.
open_bond_update() {
  e2e_type 4
  e2e_wait_for "Current Year?"
  e2e_type Y
}

e2e_first_start "$1/tallyup"
e2e_update_new_bond_file
e2e_add_bond 1 "FIRST LINE"
e2e_wait_for "More updates to this file?"
e2e_type Y
e2e_wait_for "Delete, Add, or Change Line?"
e2e_add_bond 2 "SECOND LINE"
e2e_wait_for "More updates to this file?"

e2e_start_beside two "$1/tallyup"
e2e_wait_for "What Disk drive are the Data Files on?"
e2e_send Enter
e2e_wait_for "M A I N  M E N U"
open_bond_update
e2e_wait_for "MANAGE BOND PORTFOLIO"
e2e_type 2
e2e_wait_for "Delete, Add, or Change Line?"
e2e_expect_at 4 20 "SECOND LINE"

# The first program adds a line at the top while the second shows the list.
e2e_use e2e
e2e_type Y
e2e_wait_for "Delete, Add, or Change Line?"
e2e_add_bond 1 "ADDED BY ONE"
e2e_wait_for "More updates to this file?"
e2e_expect_at 3 20 "ADDED BY ONE"

e2e_use two
e2e_add_bond 3 "ADDED BY TWO"
e2e_wait_for "was changed by another TALLYUP program. List it again."
e2e_send Enter
e2e_wait_for "More updates to this file?"
e2e_expect_at 3 20 "ADDED BY ONE"
e2e_expect_at 5 20 "SECOND LINE"
e2e_type Y
e2e_wait_for "Delete, Add, or Change Line?"
e2e_add_bond 4 "ADDED BY TWO"
e2e_wait_for "More updates to this file?"
e2e_expect_at 6 20 "ADDED BY TWO"

bonds=$(ls "$E2E_DATA"/BONDS*.DTA)
[ "$(stat -c %s "$bonds")" = $((5 * 63)) ] || e2e_fail "the bond file is not four lines and its end"
names=$(tr -c 'A-Z ' '\n' < "$bonds" | grep -oE '(FIRST|SECOND) LINE|ADDED BY (ONE|TWO)|EOF' | paste -sd,)
[ "$names" = "ADDED BY ONE,FIRST LINE,SECOND LINE,ADDED BY TWO,EOF" ] \
  || e2e_fail "the bond file holds $names"
echo "shared bond file: passed"
