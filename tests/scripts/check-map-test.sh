#!/usr/bin/env bash
# scripts/check-map on small maps of the real tree: each case is one line of a map, whether the
# check takes it, and, for one it refuses, what its report must say.
set -uo pipefail
source_root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect ok|missing  line  [text the report holds]
check() {
  local expected=$1 line=$2 wanted=${3:-}
  printf 'Intro\n%s\n' "$line" >"$work/map.md"
  local output status=0
  output=$("$source_root/scripts/check-map" "$work/map.md" 2>&1) || status=$?
  local got=ok
  [ $status -ne 0 ] && got=missing
  if [ "$got" != "$expected" ] || { [ -n "$wanted" ] && [[ $output != *"map.md:2: $wanted"* ]]; }; then
    echo "FAIL: $line: expected $expected${wanted:+ ($wanted)}, got $got: $output"
    failures=$((failures + 1))
  fi
}

check ok '`game/rules/Game.cpp:Game::Play` and `game/rules/Game.h:Game`'
check ok 'a file named alone: `SaveEncoding.cpp:SaveEncoding::Encode`, a free function `app/DataFolder.cpp:ClaimDataFolder`'
check ok 'a member declared in its header `game/rules/StoryReader.h:StoryReader::Take`, an enumerator `GameState::Gameplay`'
check ok 'folders and files: `engine/backends/`, `engine/storage/SyncPacer.h`, words `GameManager`'
check ok '```
`not/checked.cpp:Inside::AFence`
```'
check missing 'a function the file lacks: `game/rules/Game.cpp:Game::Fly`' 'game/rules/Game.cpp holds no Game::Fly'
check missing 'a function of another file: `game/core/SaveEncoding.cpp:CompactJson`' 'game/core/SaveEncoding.cpp holds no CompactJson'
check missing 'no such file: `game/rules/Gone.cpp:Gone::Away`' 'no file game/rules/Gone.cpp'
check missing 'no such class member: `MergeManager::FlyAway`' 'no class MergeManager with FlyAway'
check missing 'no such class: `NoSuchManager::Run`' 'no class NoSuchManager with Run'
check missing 'no such path: `engine/nowhere/`' 'no file or folder engine/nowhere/'
check missing 'no such word: `ToJsonNowhere`' 'no ToJsonNowhere in the code'

[ $failures -eq 0 ] && echo "check-map: all cases pass"
exit $((failures > 0))
