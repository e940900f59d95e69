# Helpers for driving the built programs in tmux, sourced by the e2e scripts.
#
#   e2e_start PROGRAM [ARGUMENT...]
#                          start PROGRAM in the data folder ($E2E_DATA, empty
#                          at first) on a private tmux server, 80 x 25; a
#                          second start ends the program started before and
#                          waits until it and its server are gone
#   e2e_start_beside NAME PROGRAM [ARGUMENT...]
#                          start a second program in the same data folder, in
#                          a session NAME beside the first, and turn to it
#   e2e_use NAME           turn to the program of session NAME (e2e is the
#                          first one); the waits, checks and keys below go to it
#   e2e_wait_for TEXT      wait until the screen shows TEXT
#   e2e_expect_at ROW COLUMN TEXT
#                          wait until the screen shows TEXT at ROW, COLUMN
#                          (1-based): a screen may be drawn in more than one go
#   e2e_until COMMAND...   wait until COMMAND succeeds; false once it timed out
#   e2e_send KEY...        keys as tmux send-keys names them (Enter, Escape, F5, Down ...)
#   e2e_type TEXT          the characters of TEXT as typed
#   e2e_expect_exit STATUS wait until the program has ended with STATUS
#   e2e_first_start PROGRAM
#                          e2e_start, then the first run's questions: the data
#                          location (the current folder) and a new settings file
#                          accepted as the form shows it, up to the main menu
#   e2e_new_settings_file  at "Initialization file not found.": the new settings
#                          file accepted as the form shows it, up to the main menu
#   e2e_open_bank_menu     from the main menu, the bank and tax menu of 1991
#   e2e_open_new_bank_entry
#                          from the main menu, the entry form of the new bank
#                          file BANK191.DAT
#   e2e_list_bank_file     from the bank and tax menu, the whole bank file
#                          listed on the screen, to "Any Corrections?"
#   e2e_update_new_bond_file
#                          from the main menu, this year's new bond file
#                          created and its update, to "Delete, Add, or Change Line?"
#   e2e_add_bond LINE NAME at "Delete, Add, or Change Line?", a bond of ten
#                          added at the line (its form accepted with F5)
#   e2e_enter_first_withdrawal CHECK DATE AMOUNT TAX_CODE PAYEE PURPOSE
#                          on that form, a withdrawal of the first budget code
#                          saved, TAXES91.DAT created, back to the bank menu
#   e2e_bank_chain FILE    the number of records of a bank file, after checking
#                          that it is whole and that each record's balance is
#                          the one before plus its amount
#
# Every wait, the checks of the screen too, asks again until what it waits
# for holds and gives up E2E_TIMEOUT seconds (30 by default) after it began:
# a slow machine takes longer over each step, not over a fixed total. A
# failure prints what the screen showed. The tmux server and the folders are
# removed however the script ends.

export LC_ALL=C.UTF-8  # the screen is Unicode: count its columns as characters

E2E_TIMEOUT=${E2E_TIMEOUT:-30}
E2E_SERVER="tallyup-e2e-$$-$RANDOM"
E2E_ROOT=$(mktemp -d "${TMPDIR:-/tmp}/tallyup-e2e.XXXXXX")
E2E_DATA=$E2E_ROOT/data
E2E_SESSION=e2e
E2E_STATUS=$E2E_ROOT/status  # the program's exit status, written when it ends
# The programs remember the data folder in a configuration folder of the
# script's own, never the user's.
export XDG_CONFIG_HOME=$E2E_ROOT/config
mkdir "$E2E_DATA"

e2e_cleanup() {
  tmux -L "$E2E_SERVER" kill-server 2>/dev/null || true
  rm -rf "$E2E_ROOT"
}
trap e2e_cleanup EXIT

e2e_tmux() { tmux -L "$E2E_SERVER" "$@"; }

e2e_screen() { e2e_tmux capture-pane -p -t "$E2E_SESSION" 2>/dev/null || true; }

e2e_fail() {
  echo "FAILED: $*" >&2
  echo "--- the screen showed:" >&2
  e2e_screen | cat -n >&2
  echo "---" >&2
  exit 1
}

# e2e_until COMMAND...: runs COMMAND until it succeeds, or fails once
# E2E_TIMEOUT seconds have passed. The pause between tries grows from a
# hundredth of a second to a tenth: a quick answer is seen at once, and a
# slow machine is not asked over and over.
e2e_until() {
  local deadline=$((SECONDS + E2E_TIMEOUT)) pause=0.01
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep $pause
    case $pause in
      0.01) pause=0.02 ;;
      0.02) pause=0.05 ;;
      *) pause=0.1 ;;
    esac
  done
}

e2e_use() {
  E2E_SESSION=$1
  if [ "$1" = e2e ]; then E2E_STATUS=$E2E_ROOT/status; else E2E_STATUS=$E2E_ROOT/status-$1; fi
}

# A new session running the program in the data folder; the first one
# starts the server (which ends when it has no session left).
e2e_new_session() {
  local name=$1 program=$2
  shift 2
  local server=()
  if [ "$name" = e2e ]; then
    server=(-f /dev/null start-server \; set-option -g remain-on-exit on \;)
  fi
  [ -x "$program" ] || e2e_fail "no program at $program"
  e2e_use "$name"
  rm -f "$E2E_STATUS"
  local environment=(-e "XDG_CONFIG_HOME=$XDG_CONFIG_HOME")
  if [ -n "${ASAN_OPTIONS:-}" ]; then environment+=(-e "ASAN_OPTIONS=$ASAN_OPTIONS"); fi
  # tmux itself does not always learn a pane's exit status, so a shell around
  # the program writes it down. The pane stays after the end, to be looked at.
  e2e_tmux "${server[@]}" new-session -d -s "$name" -x 80 -y 25 -c "$E2E_DATA" "${environment[@]}" \
    bash -c '"$1" "${@:3}"; echo $? > "$2"' e2e "$program" "$E2E_STATUS" "$@" \
    || e2e_fail "tmux could not start $program"
}

# Ends the server and the programs still running in its panes, and waits
# until they are gone: a server started at once on the same socket could
# reach the dying one and be turned away ("server exited unexpectedly"), and
# a program still ending would still hold the data files. The server and
# each pane lead a session of processes of their own; a session is gone when
# none of them runs (an exited process stays a zombie where nothing reaps it).
e2e_stop_server() {
  local sessions session
  sessions=$(e2e_tmux list-panes -a -F '#{pid} #{?pane_dead,,#{pane_pid}}' 2>/dev/null) || return 0
  e2e_tmux kill-server 2>/dev/null || true
  for session in $(printf '%s\n' $sessions | sort -u); do
    e2e_until e2e_session_gone "$session" || e2e_fail "the processes of session $session did not end"
  done
}
e2e_session_gone() { ! ps -o stat= --sid "$1" | grep -qv '^Z'; }

e2e_start() {
  e2e_stop_server
  e2e_new_session e2e "$@"
}

e2e_start_beside() { e2e_new_session "$@"; }

e2e_ended() { [ -s "$E2E_STATUS" ]; }

# The screen shows TEXT; the program's end while it does not is a failure
# at once, once a last look has not found TEXT drawn just before the end.
e2e_shows() {
  e2e_screen | grep -qF -- "$1" && return 0
  if e2e_ended && ! e2e_screen | grep -qF -- "$1"; then
    e2e_fail "the program ended (status $(cat "$E2E_STATUS")) before showing \"$1\""
  fi
  return 1
}

e2e_wait_for() { e2e_until e2e_shows "$1" || e2e_fail "timed out waiting for \"$1\""; }

# The LENGTH characters at ROW, COLUMN: e2e_text_at ROW COLUMN LENGTH
e2e_text_at() {
  local line
  line=$(e2e_screen | sed -n "${1}p")
  printf '%s' "${line:$2-1:$3}"
}
e2e_shows_at() { [ "$(e2e_text_at "$1" "$2" ${#3})" = "$3" ]; }

e2e_expect_at() {
  local row=$1 column=$2 text=$3
  e2e_until e2e_shows_at "$row" "$column" "$text" \
    || e2e_fail "row $row, column $column: expected \"$text\", found \"$(e2e_text_at "$row" "$column" ${#text})\""
}

e2e_send() { e2e_tmux send-keys -t "$E2E_SESSION" "$@"; }

e2e_type() { e2e_tmux send-keys -t "$E2E_SESSION" -l -- "$1"; }

e2e_expect_exit() {
  local expected=$1
  e2e_until e2e_ended || e2e_fail "timed out waiting for the program to end"
  local status
  status=$(cat "$E2E_STATUS")
  [ "$status" = "$expected" ] || e2e_fail "the program ended with status $status, expected $expected"
}

e2e_first_start() {
  e2e_start "$1"
  e2e_wait_for "What Disk drive are the Data Files on?"
  e2e_send Enter
  e2e_new_settings_file
}

e2e_new_settings_file() {
  e2e_wait_for "Initialization file not found."
  e2e_send Enter
  e2e_wait_for "Do you want to start a new file?"
  e2e_type Y
  e2e_wait_for "INITIALIZATION DATA"
  e2e_send F5
  e2e_wait_for "M A I N  M E N U"
}

e2e_open_bank_menu() {
  e2e_type 1
  e2e_wait_for "What Year?"
  e2e_type 91
  e2e_send Enter
  e2e_wait_for "BANK ACCOUNT & TAX MANAGEMENT"
}

# From the main menu: the year 91, the new bank file BANK191.DAT created, and
# its entry form.
e2e_open_new_bank_entry() {
  e2e_open_bank_menu
  e2e_type 1
  e2e_wait_for "BANK191.DAT not found.  Do you want to create?"
  e2e_type Y
  e2e_wait_for "BANK WITHDRAWAL/DEPOSIT FORM"
}

# On the new bank file's entry form: a withdrawal of the first budget code,
# the new tax file TAXES91.DAT created for it, and back to the bank menu.
e2e_enter_first_withdrawal() {
  local check=$1 date=$2 amount=$3 tax_code=$4 payee=$5 purpose=$6
  # Type W and the budget code as the form offers them.
  e2e_send Enter Enter
  e2e_type "$check"
  e2e_send Enter C-End
  e2e_type "$date"
  e2e_send Enter
  e2e_type "$amount"
  e2e_send Enter
  e2e_type "$tax_code"
  e2e_send Enter
  e2e_type "$payee"
  e2e_send Enter
  e2e_type "$purpose"
  e2e_send F5
  e2e_wait_for "TAXES91.DAT not found.  Do you want to create?"
  e2e_type Y
  e2e_wait_for "Enter more Withdrawals or Deposits?"
  e2e_type N
  e2e_wait_for "BANK ACCOUNT & TAX MANAGEMENT"
}

e2e_list_bank_file() {
  e2e_type 2
  e2e_wait_for "DISPLAY/PRINT BANK DATA"
  e2e_type 1
  e2e_wait_for "Do you wish to print?"
  e2e_type N
  e2e_wait_for "Any Corrections?"
}

e2e_update_new_bond_file() {
  e2e_type 4
  e2e_wait_for "Current Year?"
  e2e_type Y
  e2e_wait_for "FILE NOT ON DISKETTE"
  e2e_send Enter
  e2e_wait_for "Do you want to start a new file?"
  e2e_type Y
  e2e_wait_for "MANAGE BOND PORTFOLIO"
  e2e_type 2
  e2e_wait_for "Delete, Add, or Change Line?"
}

e2e_add_bond() {
  e2e_type A
  e2e_wait_for "What is number of line to add?"
  e2e_type "$1"
  e2e_send Enter
  e2e_wait_for "BOND/FUND INFORMATION FORM"
  e2e_type B
  e2e_send Enter
  e2e_type N
  e2e_send Enter
  e2e_type 10
  e2e_send Enter
  e2e_type "$2"
  e2e_send F5
}

# The signed 32-bit little-endian number at an offset of a file.
e2e_int32() { od -An -v -t d4 -j "$2" -N 4 "$1" | tr -d ' '; }

e2e_bank_chain() {
  perl -e '
    open(my $f, "<:raw", $ARGV[0]) or die "$ARGV[0] cannot be read\n";
    local $/; my $bytes = <$f>; my $size = length $bytes;
    die "$ARGV[0] is $size bytes, not whole records\n" if $size % 64;
    my $balance = 0;
    for (my $n = 0; $n < $size / 64; ++$n) {
      my ($amount, $stored) = (unpack("l<", substr($bytes, $n * 64 + 8, 4)),
                               unpack("l<", substr($bytes, $n * 64 + 55, 4)));
      $balance += $amount;
      die "$ARGV[0] record " . ($n + 1) . ": balance $stored, the amounts add up to $balance\n"
        if $stored != $balance;
    }
    print $size / 64, "\n";' "$1" || e2e_fail "the bank file is not whole"
}
