#!/usr/bin/env bash
# Start time of the whole process to its first frame: runs the game for one frame RUNS times (20 by
# default) and prints the median and the spread of the wall-clock times, in milliseconds. Budget: 25 ms.
#   bench/start_time.sh [BUILD_DIR] [RUNS] [extra ragfling flags...]
# With DISPLAY set the frame is drawn in the window by its renderer; add --headless for the software run.
set -euo pipefail
build=${1:-build}
runs=${2:-20}
shift $(( $# > 2 ? 2 : $# )) || true
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
times=()
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N)
  "$build/app/ragfling" --frames 1 --data-dir "$data" "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000 )))
done
printf '%s\n' "${times[@]}" | sort -n | awk -v runs="$runs" '
  { t[NR] = $1 / 1000 }
  END { printf "start to first frame over %d runs: median %.1f ms (fastest %.1f, slowest %.1f)\n",
        runs, (runs % 2 ? t[(runs + 1) / 2] : (t[runs / 2] + t[runs / 2 + 1]) / 2), t[1], t[runs] }'
