#!/usr/bin/env bash
# The window frontend's idle cost: palimex in its main menu under a display
# (the one in DISPLAY, or an Xvfb of its own), its processor use over
# IDLE_SECONDS (10 by default) and its peak memory, printed as figures.
# Targets: at most 0.2 % of one core, at most 35 MB. The machine's floor is
# measured over the same seconds by palimex-idle-floor (a bare timed wait of
# 10 ms, again and again) and printed beside the program's figure.
# Usage: bench/window-bench.sh [PALIMEX] [IDLE_SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
palimex=$(realpath "${1:-$root/build/src/palimex}")
idle_s=${2:-10}
check=$(dirname "$palimex")/../tests/palimex-window-check
idle_floor=$(dirname "$palimex")/../bench/palimex-idle-floor

work=$(mktemp -d)
xvfb_pid= palimex_pid=
cleanup() {
  [ -n "$palimex_pid" ] && kill "$palimex_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -1 "$work/display")"
fi

# A directory that has run once: the default configuration, no message box.
mkdir "$work/run"
cp "$root"/data/* "$work/run"/ 2>/dev/null || true
"$check" --prepare "$work/run"
(cd "$work/run" && PALIMEX_FRONTEND=window exec "$palimex") &
palimex_pid=$!
timeout 10 xdotool search --sync --name '^Palimex$' >/dev/null
sleep 2  # start-up done, first frames presented

# Processor time of all the program's threads, in nanoseconds.
cpu_ns() { cat /proc/"$palimex_pid"/task/*/schedstat | awk '{ns += $1} END {printf "%d", ns}'; }
"$idle_floor" "$idle_s" >"$work/floor" &
floor_pid=$!
start_cpu=$(cpu_ns)
start_ns=$(date +%s%N)
sleep "$idle_s"
end_cpu=$(cpu_ns)
end_ns=$(date +%s%N)
wait "$floor_pid"
peak_kb=$(awk '/VmHWM/ {print $2}' "/proc/$palimex_pid/status")

awk -v cpu=$((end_cpu - start_cpu)) -v ns=$((end_ns - start_ns)) -v kb="$peak_kb" -v floor="$(cat "$work/floor")" 'BEGIN {
  printf "idle processor use over %.1f s in the main menu: %.3f %% of one core (target 0.2 %%)\n", ns / 1e9, 100 * cpu / ns
  printf "  floor of this machine meanwhile: %.3f %% (a bare wait of 10 ms, again and again)\n", floor
  printf "peak memory: %.1f MB (target 35 MB)\n", kb / 1024
}'
