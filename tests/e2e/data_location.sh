#!/usr/bin/env bash
# A data folder with an accented name, given with --data and typed at the
# data drive question: both open that folder, whose settings file is found,
# and no second folder is made.
# Usage: data_location.sh <folder of the built programs>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

folder="Données"
mkdir "$E2E_ROOT/$folder"
: > "$E2E_ROOT/$folder/TALLYUP.INI"  # an empty settings file reads as all zeros

expect_the_folder_opened() {
  e2e_wait_for "M A I N  M E N U"
  e2e_screen | grep -qF "Initialization file not found." && e2e_fail "the settings file was not found"
  e2e_send 7
  e2e_expect_exit 0
  local made
  made=$(cd "$E2E_ROOT" && find . -mindepth 1 -maxdepth 1 -type d ! -name data ! -name config ! -name "$folder")
  [ -z "$made" ] || e2e_fail "another folder was made: $made"
}

e2e_start "$1/tallyup" --data "../$folder"
expect_the_folder_opened

e2e_start "$1/tallyup"
e2e_wait_for "What Disk drive are the Data Files on?"
e2e_type "../$folder"
e2e_wait_for "../$folder"  # shown as typed
e2e_send Enter
expect_the_folder_opened
echo "data location: passed"
