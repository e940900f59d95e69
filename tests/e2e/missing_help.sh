#!/usr/bin/env bash
# Programs copied to a folder without their help files say so once, at the
# start, and then run without the "F1 = HELP " label: the main program names
# its own file and the siblings' file, a sibling started for a try its own.
# Usage: missing_help.sh <folder of the built programs>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

programs="$E2E_ROOT/programs"
mkdir "$programs"
cp "$1/tallyup" "$1/tallyup2" "$1/tallyup3" "$programs/"

e2e_start "$programs/tallyup"
e2e_wait_for "Help file TALLYUP1.HLP not found: F1 shows nothing"
e2e_send Enter
e2e_wait_for "Help file TALLYUP2.HLP not found: F1 shows nothing in tallyup2 and tallyup3"
e2e_send Enter
e2e_wait_for "What Disk drive are the Data Files on?"
e2e_send Escape
e2e_expect_exit 0

# With the main program's own file there, only the siblings' one is named.
cp "$1/TALLYUP1.HLP" "$programs/"
e2e_start "$programs/tallyup"
e2e_wait_for "Help file TALLYUP2.HLP not found"
e2e_screen | grep -qF "TALLYUP1.HLP" && e2e_fail "the main program's help file is there"
e2e_send Enter
e2e_wait_for "What Disk drive are the Data Files on?"
e2e_expect_at 23 2 "F1 = HELP "
e2e_send Escape
e2e_expect_exit 0

e2e_start "$programs/tallyup2"
e2e_wait_for "You must run TALLYUP prior to running this program"
e2e_type T
e2e_wait_for "Help file TALLYUP2.HLP not found: F1 shows nothing"
e2e_send Enter
e2e_wait_for "INCOME TAX CONSOLIDATOR/ESTIMATOR"
e2e_expect_at 23 2 "          "
echo "missing help: passed"
