#!/usr/bin/env bash
# Checks that every file of the program includes only headers of its own
# room or of the rooms before it in src/rooms.txt, and that a frontend's
# headers stay inside its folder (only the mains, at the top, choose a
# frontend).
#   check-includes.sh [SRC_DIR]     (default: the project's src/)
# Prints each include that breaks the order and fails if there is one.
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}

# The rooms from the bottom up, and which of them are frontends.
rooms=()
frontends=()
while read -r room kind _; do
  [[ -z $room || $room == "#"* ]] && continue
  rooms+=("$room")
  [ "${kind:-}" = frontend ] && frontends+=("$room")
done <"$src/rooms.txt"

# The room that a path under src/ lies in, or nothing.
room_of() {
  local room
  for room in "${rooms[@]}"; do
    [[ $1 == "$room"/* ]] && { echo "$room"; return; }
  done
  echo ""
}

rank_of() {
  local i
  for i in "${!rooms[@]}"; do
    [ "${rooms[$i]}" = "$1" ] && { echo "$i"; return; }
  done
  echo ""
}

status=0
while IFS= read -r -d '' file; do
  relative=${file#"$src"/}
  [[ $relative == */* ]] || continue  # a main: it may include every room
  own_room=$(room_of "$relative")
  own_rank=$(rank_of "$own_room")
  if [ -z "$own_rank" ]; then
    echo "$relative: in no known room (${rooms[*]})"
    status=1
    continue
  fi
  while IFS= read -r line; do
    number=${line%%:*}
    header=$(sed -E 's/^[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1/' <<<"$line")
    room=$(room_of "$header")
    rank=$(rank_of "$room")
    if [ -n "$rank" ] && [ "$rank" -gt "$own_rank" ]; then
      echo "$relative:$number: includes $header, of the room $room above $own_room"
      status=1
    fi
    for frontend in "${frontends[@]}"; do
      if [[ $header == "$frontend"/* && $relative != "$frontend"/* ]]; then
        echo "$relative:$number: includes $header, which only $frontend and the mains may see"
        status=1
      fi
    done
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
exit "$status"
