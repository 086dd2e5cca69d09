#!/usr/bin/env bash
# The window frontend's figures: palimex under a display (the one in DISPLAY,
# or an Xvfb of its own), its processor use over IDLE_SECONDS (10 by default)
# in the main menu and in the typing screen, the time from a typed letter's
# key press to the window's drawing over 138 letters (palimex-window-echo:
# XTEST keys, DAMAGE notices), and its peak memory. Targets: at most 0.2 % of
# one core idle, 35 MB, and a letter drawn within one display refresh. The
# machine's floor is measured over the same seconds by palimex-idle-floor
# (a bare wait woken at each second of the clock) and printed beside the
# program's figure.
# Usage: bench/window-bench.sh [PALIMEX] [IDLE_SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
palimex=$(realpath "${1:-$root/build/src/palimex}")
idle_s=${2:-10}
check=$(dirname "$palimex")/../tests/palimex-window-check
bench_dir=$(dirname "$palimex")/../bench
phrase="Portez ce vieux whisky au juge blond qui fume."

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

# A directory that has run once (the default configuration, no message box)
# with a phrase file of the phrase that is typed.
mkdir "$work/run"
"$check" --prepare "$work/run"
{ printf '@Banc d'"'"'essai\r\n'; for _ in $(seq 10); do printf '%s\r\n' "$phrase"; done; } >"$work/run/PROVERBE.PLX"
(cd "$work/run" && PALIMEX_FRONTEND=window exec "$palimex") &
palimex_pid=$!
window=$(timeout 10 xdotool search --sync --name '^Palimex$' | head -1)
sleep 2  # start-up done, first frames presented

# Processor time of all the program's threads, in nanoseconds.
cpu_ns() { cat /proc/"$palimex_pid"/task/*/schedstat | awk '{ns += $1} END {printf "%d", ns}'; }
# idle WHERE: the program's and the floor's processor use over the idle seconds.
idle() {
  "$bench_dir/palimex-idle-floor" "$idle_s" >"$work/floor" &
  local floor_pid=$! start_cpu start_ns end_cpu end_ns
  start_cpu=$(cpu_ns) start_ns=$(date +%s%N)
  sleep "$idle_s"
  end_cpu=$(cpu_ns) end_ns=$(date +%s%N)
  wait "$floor_pid"
  awk -v cpu=$((end_cpu - start_cpu)) -v ns=$((end_ns - start_ns)) -v floor="$(cat "$work/floor")" -v where="$1" 'BEGIN {
    printf "idle processor use over %.1f s in the %s: %.3f %% of one core (target 0.2 %%); floor meanwhile %.3f %%\n",
      ns / 1e9, where, 100 * cpu / ns, floor
  }'
}

idle "main menu"
xdotool windowfocus --sync "$window"
xdotool key f
sleep 1
xdotool key Return
sleep 1
idle "typing screen"
refresh_hz=$(xrandr 2>/dev/null | awk '/\*/ {sub(/\*.*/, "", $2); print int($2); exit}' || true)
read -r median p95 max letters < <("$bench_dir/palimex-window-echo" "$window" "$phrase$phrase$phrase")
echo "typed letter to the window's drawing over $letters letters: median $median ms, 95th percentile $p95 ms," \
  "max $max ms (one display refresh: $((1000 / ${refresh_hz:-60})) ms)"
peak_kb=$(awk '/VmHWM/ {print $2}' "/proc/$palimex_pid/status")
awk -v kb="$peak_kb" 'BEGIN { printf "peak memory: %.1f MB (target 35 MB)\n", kb / 1024 }'
