#!/usr/bin/env bash
# What cmake --install puts under a prefix, as a packager takes it: the
# programs, their help files, the manual pages, and the README and licence
# in share/doc/tallyup. The programs are stripped with --strip and in a
# Release install, and keep their symbols otherwise.
# Usage: install_layout.sh <folder of the built programs>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

build=$(cd "$1/.." && pwd)
install_to() {  # install_to PREFIX [cmake --install OPTION...]
  local prefix=$1
  shift
  cmake --install "$build" --prefix "$prefix" "$@" > "$E2E_ROOT/install.log" \
    || { cat "$E2E_ROOT/install.log" >&2; e2e_fail "cmake --install $* failed"; }
}
stripped() { ! readelf -S "$1" | grep -qF ".symtab"; }

install_to "$E2E_ROOT/plain"
for file in bin/tallyup bin/tallyup2 bin/tallyup3 share/tallyup/TALLYUP1.HLP \
  share/tallyup/TALLYUP2.HLP share/man/man1/tallyup.1 share/man/man1/tallyup2.1 \
  share/man/man1/tallyup3.1 share/doc/tallyup/README.md share/doc/tallyup/LICENSE; do
  [ -f "$E2E_ROOT/plain/$file" ] || e2e_fail "no $file under the prefix"
done
cmp -s "$E2E_ROOT/plain/share/doc/tallyup/LICENSE" "$(dirname "$0")/../../LICENSE" \
  || e2e_fail "the installed licence is not the LICENSE of the sources"
stripped "$E2E_ROOT/plain/bin/tallyup" && e2e_fail "a plain install of this build stripped the programs"

install_to "$E2E_ROOT/strip" --strip
install_to "$E2E_ROOT/release" --config Release
for prefix in strip release; do
  for program in tallyup tallyup2 tallyup3; do
    stripped "$E2E_ROOT/$prefix/bin/$program" || e2e_fail "$prefix install: $program is not stripped"
  done
done
"$E2E_ROOT/strip/bin/tallyup" --version | grep -qF "MIT License" \
  || e2e_fail "the stripped tallyup does not run"
echo "install layout: passed"
