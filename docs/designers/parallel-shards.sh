#!/usr/bin/env bash
# A run played as SHARDS shards by GNU parallel, one shard at a time on each ssh host (each shard
# uses all of its host's cores), then joined into OUT:
#   parallel-shards.sh OUT SHARDS HOSTS [simulate options...]
#   parallel-shards.sh run 8 alice@box1,alice@box2 --games 100000 --policy rollouts:200
# HOSTS is GNU parallel's --sshlogin list (":" is this machine). Every host needs chainup on its
# PATH (or at $CHAINUP) and the same settings folders. A host writes its shard into the folder
# that is OUT.shards here, taken from its home (--workdir .); parallel copies it back here and
# removes it there. Each shard finds its number in PARALLEL_SEQ, which parallel sets, over ssh too.
set -euo pipefail
if [ $# -lt 3 ] || ! [[ $2 =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: parallel-shards.sh OUT SHARDS HOSTS [simulate options...]" >&2
  exit 2
fi
out=$1 shards=$2 hosts=$3
shift 3
chainup=${CHAINUP:-chainup}
mkdir -p "$out.shards"
cd "$out.shards"
# -q passes every option as it is, spaces and all; --halt stops at the first shard that fails.
parallel -q --jobs 1 --sshlogin "$hosts" --workdir . --return 'shard-{}' --cleanup --halt now,fail=1 \
  "$chainup" simulate --shard "auto/$shards" "$@" --out 'shard-{}' ::: $(seq "$shards") </dev/null
cd - >/dev/null
shard_folders=()
for k in $(seq "$shards"); do shard_folders+=("$out.shards/shard-$k"); done
"$chainup" simulate --merge "${shard_folders[@]}" --out "$out"
