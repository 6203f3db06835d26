#!/usr/bin/env bash
# scripts/setup's choices on made-up machines: a PATH of stand-ins for dpkg-query, apt-get, sudo,
# id, node and npm that log what they are asked, so that nothing is installed and no network is
# needed. Each case names what is installed, who runs it and which Node.js is there, and checks
# what would be installed, by whom, or what the user is told.
set -uo pipefail
source_root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

play_packages="build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev nlohmann-json3-dev \
zlib1g-dev fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev"
test_packages="$play_packages xvfb openbox ninja-build emscripten fonttools chromium parallel"

# A machine: the clone's setup and package files, and a PATH of real basic tools and stand-ins.
# Settings (environment): INSTALLED packages, UID_IS, NODE_VERSION (no node when empty), NPM=1,
# NODE_FROM (the dpkg package owning node), NODEJS_CONFLICTS, SUDO=1 (sudo there), SUDO_STATUS.
make_machine() {
  local machine=$work/machine
  rm -rf "$machine"
  mkdir -p "$machine/clone/scripts" "$machine/bin"
  cp "$source_root/scripts/setup" "$machine/clone/scripts/"
  cp "$source_root/package.json" "$source_root/package-lock.json" "$machine/clone/"
  local tool
  for tool in bash env sh sed grep cut readlink dirname cat cp; do ln -s "$(command -v "$tool")" "$machine/bin/$tool"; done
  stub() { printf '#!/bin/bash\n%s\n' "$2" >"$machine/bin/$1"; chmod +x "$machine/bin/$1"; }
  stub id '[ "$1" = -u ] && echo "$UID_IS"'
  stub dpkg-query '
case "$1 $2" in
  "-W -f=\${Status}") [[ " $INSTALLED " == *" $3 "* ]] && echo "install ok installed" || exit 1 ;;
  "-W -f=\${Conflicts}") echo "$NODEJS_CONFLICTS" ;;
  "-S "*) [ -n "$NODE_FROM" ] && [ "$2" = "$MACHINE_BIN/node" ] && echo "$NODE_FROM: $2" || exit 1 ;;
esac'
  # apt-get brings npm when asked to, as the real one would.
  stub apt-get 'echo "apt-get $*" >>"$LOG"; for p; do [ "$p" != npm ] || cp "$MACHINE_BIN/.npm" "$MACHINE_BIN/npm"; done'
  stub .npm 'echo "npm $*" >>"$LOG"'
  [ "${NODE_VERSION:-}" ] && stub node '[ "$1" = --version ] && echo "$NODE_VERSION"'
  [ "${NPM:-}" ] && cp "$machine/bin/.npm" "$machine/bin/npm"
  [ "${SUDO:-}" ] && stub sudo 'echo "sudo" >>"$LOG"; [ "${SUDO_STATUS:-0}" = 0 ] || exit "$SUDO_STATUS"; exec "$@"'
  : >"$machine/log"
}

# Runs setup with ARGS on a machine made from the settings before it.
run_setup() {
  make_machine
  local machine=$work/machine
  status=0
  env -i PATH="$machine/bin" LOG="$machine/log" MACHINE_BIN="$machine/bin" INSTALLED="${INSTALLED:-}" \
    UID_IS="${UID_IS:-0}" NODE_VERSION="${NODE_VERSION:-}" NODE_FROM="${NODE_FROM:-}" \
    NODEJS_CONFLICTS="${NODEJS_CONFLICTS:-}" SUDO_STATUS="${SUDO_STATUS:-0}" \
    "$machine/bin/bash" "$machine/clone/scripts/setup" "$@" >"$work/out" 2>"$work/err" || status=$?
  # The npm stand-in logs --version too; only what changes the machine counts.
  log=$(grep -v -e '^npm --version' "$machine/log")
}

check() {  # case name, what was expected, what came
  if [ "$2" != "$3" ]; then
    echo "FAILED: $1"
    echo "  expected: $2"
    echo "  got:      $3"
    echo "  stderr:   $(cat "$work/err")"
    failures=$((failures + 1))
  fi
}
contains() {  # case name, text wanted, file
  grep -qF -- "$2" "$3" || { echo "FAILED: $1: '$2' not in: $(cat "$3")"; failures=$((failures + 1)); }
}

# Installed in full: nothing to do, as root or not, and no sudo asked for.
INSTALLED="$test_packages" UID_IS=1000 SUDO=1 NODE_VERSION=v20.1.0 NPM=1 run_setup test
check "all there" "0|npm ci --no-audit --no-fund" "$status|$log"

# As root, play installs the desktop game's packages alone: no browser, no Node.js, no npm ci.
INSTALLED="cmake libgtest-dev" run_setup play
check "root, play" "0|apt-get update
apt-get install -y --no-install-recommends build-essential pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev \
nlohmann-json3-dev zlib1g-dev fonts-dejavu-core libgmock-dev libbenchmark-dev" "$status|$log"

# Not root, with sudo: one sudo for both apt-get steps, then npm ci as the user.
INSTALLED="$play_packages" UID_IS=1000 SUDO=1 NODE_VERSION=v20.1.0 NPM=1 run_setup test clang-14
check "sudo once" "0|sudo
apt-get update
apt-get install -y --no-install-recommends xvfb openbox ninja-build emscripten fonttools chromium parallel clang-14
npm ci --no-audit --no-fund" "$status|$log"
contains "sudo says why" "sudo runs it once" "$work/out"

# Not root, no sudo: the line to run as root, and nothing done.
INSTALLED="$play_packages" UID_IS=1000 NODE_VERSION=v20.1.0 NPM=1 run_setup test
check "no sudo" "1|" "$status|$log"
contains "no sudo: the line" "apt-get update && apt-get install -y --no-install-recommends xvfb openbox ninja-build emscripten fonttools chromium parallel" "$work/err"

# sudo refused (not a sudoer, wrong password): the same line, and a failure.
INSTALLED="$play_packages" UID_IS=1000 SUDO=1 SUDO_STATUS=1 run_setup play cmake-doc
check "sudo refused" "1|sudo" "$status|$log"
contains "sudo refused: the line" "apt-get install -y --no-install-recommends cmake-doc" "$work/err"

# Node.js: which packages the test profile adds, or what it says, by the node on the PATH.
#   case                        node      npm  node's package  its conflicts   status  installs / says
node_cases=(
  "no node|||||0|nodejs npm"
  "Debian's node without npm|v18.20.4||nodejs||0|npm"
  "Debian's node and npm|v18.20.4|1|nodejs||0|"
  "another node without npm|v20.20.2||nodejs|nodejs-dev, npm|1|has no npm beside it"
  "a node of no package|v20.20.2||||1|has no npm beside it"
  "a node too old|v16.20.0|1|nodejs||1|needs Node.js 18 or later"
  "a node with no version|junk|1|||1|needs Node.js 18 or later"
)
for row in "${node_cases[@]}"; do
  IFS='|' read -r name version npm owner conflicts want_status want <<<"$row"
  INSTALLED="$test_packages" NODE_VERSION=$version NPM=$npm NODE_FROM=$owner \
    NODEJS_CONFLICTS=$conflicts run_setup test
  check "$name: status" "$want_status" "$status"
  if [ "$want_status" = 0 ]; then
    installs=$(sed -n 's/^apt-get install -y --no-install-recommends //p' <<<"$log")
    check "$name: installs" "$want" "$installs"
  else
    contains "$name: says" "$want" "$work/err"
    check "$name: does nothing" "" "$log"
  fi
done

# Bad command lines reach neither apt-get nor npm.
for args in "" "build" "play -oAPT::Get::Assume-Yes=1" "test Bad_Name"; do
  # shellcheck disable=SC2086  # the words of each command line
  run_setup $args
  check "usage: '$args'" "2|" "$status|$log"
done

[ "$failures" -eq 0 ] || { echo "$failures setup checks failed"; exit 1; }
echo "setup: every case holds"
