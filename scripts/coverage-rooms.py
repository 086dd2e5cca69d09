#!/usr/bin/env python3
"""The lines and branches that the tests ran, by room of src/ (its folder
under src/, the programs' mains as "main"), from gcovr's JSON summary.
Usage: coverage-rooms.py SUMMARY_JSON"""

import collections
import json
import sys


def room_of(path):
    parts = path.split("/")[1:]  # past "src"
    if len(parts) == 1:
        return "main"
    return "/".join(parts[:2]) if parts[0] == "platform" else parts[0]


def main():
    with open(sys.argv[1], encoding="utf-8") as summary:
        files = json.load(summary)["files"]
    rooms = collections.defaultdict(lambda: [0, 0, 0, 0])
    for entry in files:
        counts = rooms[room_of(entry["filename"])]
        counts[0] += entry["line_covered"]
        counts[1] += entry["line_total"]
        counts[2] += entry["branch_covered"]
        counts[3] += entry["branch_total"]
    rooms["all of src/"] = [sum(c[i] for c in list(rooms.values())) for i in range(4)]

    def percent(part, whole):
        return f"{100 * part / whole:5.1f} %" if whole else "    -  "

    print(f"{'room':<22}{'lines':>18}{'branches':>20}")
    for room, (lines, line_total, branches, branch_total) in sorted(rooms.items()):
        print(f"{room:<22}{lines:>6}/{line_total:<5} {percent(lines, line_total)}"
              f"{branches:>7}/{branch_total:<5} {percent(branches, branch_total)}")


if __name__ == "__main__":
    main()
