#!/usr/bin/env bash
# The data folder is remembered in the configuration folder ($XDG_CONFIG_HOME,
# the script's own): a path longer than the field's columns is typed whole,
# the next start offers it and ENTER takes it, a path typed over it replaces
# it, and --data and TALLYUP_DATA still win without being remembered.
# Usage: remembered_location.sh <folder of the built programs>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

root=$(cd "$E2E_ROOT" && pwd -P)
folder="$root/Documents/household-finance"
remembered="$XDG_CONFIG_HOME/tallyup/data-folder"
expect_remembered() {
  [ "$(cat "$remembered")" = "$1" ] || e2e_fail "remembered \"$(cat "$remembered")\", expected \"$1\""
}

e2e_start "$1/tallyup"
e2e_wait_for "What Disk drive are the Data Files on?"
e2e_type "$folder"
e2e_wait_for "${folder: -23}"
e2e_expect_at 24 55 "${folder: -23}"  # scrolled: the end of the path and the cursor
e2e_send Enter
e2e_wait_for "not found. Create it?"
e2e_type Y
e2e_wait_for "household-finance/Initialization file not found."  # names the folder
e2e_new_settings_file
e2e_type 7
e2e_expect_exit 0
[ -f "$folder/TALLYUP.INI" ] || e2e_fail "no settings file in $folder"
expect_remembered "$folder"

# The next start offers it; ENTER takes it.
e2e_start "$1/tallyup"
e2e_wait_for "${folder: -23}"
e2e_expect_at 24 55 "${folder: -23}"
e2e_send Enter
e2e_wait_for "M A I N  M E N U"
e2e_type 7
e2e_expect_exit 0

# A path typed over the offered one replaces it.
mkdir "$root/other"
: > "$root/other/TALLYUP.INI"
e2e_start "$1/tallyup"
e2e_wait_for "${folder: -23}"
e2e_expect_at 24 55 "${folder: -23}"
e2e_type "../other"
e2e_wait_for "<ENTER> ../other"
e2e_send Enter
e2e_wait_for "M A I N  M E N U"
e2e_type 7
e2e_expect_exit 0
expect_remembered "$root/other"

# --data and TALLYUP_DATA answer the question, and the message names the
# folder looked in, the current one too.
e2e_start "$1/tallyup" --data "$E2E_DATA"
e2e_wait_for "$(basename "$E2E_DATA")/Initialization file not found."
e2e_send Enter
e2e_type N
e2e_expect_exit 0
export TALLYUP_DATA="$root/other"
e2e_start "$1/tallyup"
e2e_wait_for "M A I N  M E N U"
e2e_type 7
e2e_expect_exit 0
unset TALLYUP_DATA
expect_remembered "$root/other"
echo "remembered location: passed"
