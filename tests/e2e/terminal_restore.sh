#!/usr/bin/env bash
# The main program on each terminal type tmux offers: the field cursor is
# visible at its column, keys the PC had not (Alt with a letter, an unknown
# escape sequence, a pasted arrow glyph) change nothing, Ctrl-Z gives the
# terminal back while stopped and fg repaints, and Ctrl-\ or a SIGSEGV leave
# the shell as it was: the same modes, the normal screen, no mouse reports.
# The end of input ends the program instead of leaving it spinning.
# Usage: terminal_restore.sh <folder of the built programs>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

program=$1/tallyup
[ -x "$program" ] || e2e_fail "no program at $program"
question="What Disk drive are the Data Files on?"

flag() { e2e_tmux display -p -t e2e "#{$1}"; }

flag_is() { [ "$(flag "$1")" = "$2" ]; }

expect_flag() {
  e2e_until flag_is "$1" "$2" || e2e_fail "$1 is $(flag "$1"), expected $2"
}

# An interactive shell (for job control) on a fresh server, the program in it.
start_in_shell() {
  local term=$1
  e2e_stop_server
  rm -f "$E2E_DATA"/{before,after,pid}
  e2e_tmux -f /dev/null new-session -d -s e2e -x 80 -y 25 -c "$E2E_DATA" -e "TERM=$term" \
    -e "ASAN_OPTIONS=${ASAN_OPTIONS:-}" -e "PS1=$ " bash --norc --noprofile -i \
    || e2e_fail "tmux could not start a shell"
  e2e_wait_for "$"
  e2e_type "clear; stty -a > before; bash -c 'echo \$\$ > pid; exec \"\$0\"' '$program'"
  e2e_send Enter
  e2e_wait_for "$question"
}

# Once the program has ended: its status, and the terminal as the shell had it.
expect_ended_sane() {
  e2e_wait_for "$"
  e2e_type "echo \"ended \$?\"; stty -a > after"
  e2e_send Enter
  e2e_wait_for "ended $1"
  cmp -s "$E2E_DATA/before" "$E2E_DATA/after" || e2e_fail "stty -a differs after the program"
  expect_flag alternate_on 0
  expect_flag mouse_any_flag 0
  expect_flag cursor_flag 1
}

for term in tmux-256color screen xterm-256color; do
  start_in_shell "$term"
  # The field starts at column 55 of row 24.
  expect_flag cursor_flag 1
  [ "$(flag cursor_x),$(flag cursor_y)" = "54,23" ] \
    || e2e_fail "$term: cursor at $(flag cursor_x),$(flag cursor_y), not at the field"

  e2e_send M-a
  e2e_type $'\e[1;3Q'
  e2e_type "←"
  e2e_type "♪"
  e2e_type "ab"
  e2e_wait_for "<ENTER> ab"
  e2e_send Left Left DC
  e2e_wait_for "<ENTER> b▒"
  expect_flag cursor_x 54
  e2e_send Right C-End
  e2e_wait_for "<ENTER> b▒▒"
  expect_flag cursor_x 55
  expect_flag cursor_flag 1

  e2e_send C-z
  e2e_wait_for "Stopped"
  expect_flag alternate_on 0
  expect_flag mouse_any_flag 0
  e2e_type "fg"
  e2e_send Enter
  e2e_wait_for "$question"
  e2e_wait_for "<ENTER> b▒"
  expect_flag alternate_on 1
  expect_flag mouse_any_flag 1
  expect_flag cursor_flag 1

  e2e_send 'C-\'
  expect_ended_sane 131

  start_in_shell "$term"
  kill -SEGV "$(cat "$E2E_DATA/pid")"
  expect_ended_sane 139
done

start_in_shell tmux-256color
e2e_send Escape  # ESC at the first question ends the program
expect_ended_sane 0
e2e_type "timeout 20 '$program' < /dev/null; echo \"no input \$?\""
e2e_send Enter
e2e_wait_for "no input 1"

echo "terminal restore: passed"
