#!/bin/bash
# A run played as a Slurm job array of 8 shards, each task on one node's cores. Submit it from a
# folder every node sees, then join the shards once every task is done:
#   job=$(sbatch --parsable slurm-shards.sbatch)
#   sbatch --dependency=afterok:$job --wrap 'chainup simulate --merge shard-* --out run'
# Each task finds its shard in SLURM_ARRAY_TASK_ID, counted from SLURM_ARRAY_TASK_MIN, among
# SLURM_ARRAY_TASK_COUNT: the array may start at 1, or step (--array=0-28:4), and still make 8.
#SBATCH --job-name=chainup-simulate
#SBATCH --array=1-8
#SBATCH --nodes=1
#SBATCH --ntasks=1
#SBATCH --cpus-per-task=16
#SBATCH --time=02:00:00
#SBATCH --output=chainup-simulate-%A_%a.log
set -euo pipefail
chainup simulate --shard auto --jobs "$SLURM_CPUS_PER_TASK" \
  --games 100000 --policy rollouts:200 --seed 1 \
  --out "shard-$SLURM_ARRAY_TASK_ID"
