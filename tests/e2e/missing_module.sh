#!/usr/bin/env bash
# The main program in a folder without tallyup2: main menu item 2 names the
# file it looked for and shows the main menu again.
# Usage: missing_module.sh <folder of the built programs>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

mkdir "$E2E_ROOT/programs"
cp "$1/tallyup" "$1/tallyup3" "$1/TALLYUP1.HLP" "$1/TALLYUP2.HLP" "$E2E_ROOT/programs/"
e2e_first_start "$E2E_ROOT/programs/tallyup"

e2e_type 2
e2e_wait_for "That module, tallyup2, Not found on this disk or in this sub-directory."
e2e_wait_for "PRESS ANY KEY TO CONTINUE"
e2e_send Enter
e2e_wait_for "Select by Number"
e2e_expect_at 4 31 "M A I N  M E N U"
e2e_type 7
e2e_expect_exit 0
echo "missing module: passed"
