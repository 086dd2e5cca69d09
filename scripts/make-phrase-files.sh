#!/usr/bin/env bash
# Rebuilds the shipped phrase files data/*.PLX from their UTF-8 sources in
# scripts/phrases/: code page 437, a carriage return and a line feed after
# every line. Stops on a character that code page 437 lacks or on a phrase
# longer than 70 characters, the most that the phrase box of a training holds
# with a blank on each side (a teacher's own file may go up to the 74 that a
# training shows, over the box's frame).
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p data
for source in scripts/phrases/*.txt; do
  name=$(basename "$source" .txt)
  target="data/$name.PLX"
  iconv -f UTF-8 -t CP437 "$source" | sed 's/$/\r/' >"$target.tmp"
  # Past the title line, every line is a phrase: 70 bytes at most, CR not counted.
  if too_long=$(LC_ALL=C awk 'NR > 1 && length($0) > 71 { print "'"$source"': line " NR; bad = 1 } END { exit !bad }' \
                  "$target.tmp"); then
    rm -f "$target.tmp"
    echo "phrase longer than 70 characters: $too_long" >&2
    exit 1
  fi
  mv "$target.tmp" "$target"
done
