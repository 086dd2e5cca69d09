#!/usr/bin/env python3
"""The export as a spreadsheet's reader takes it: Python's csv module (and
its json module) read back from palimex-resultats the rows that the results
file holds, in the teacher module's order, for a room with accented names,
both kinds and fields that need quoting, and for the largest file the
teacher module takes, 65,535 records.
Usage: ExportReadBackTest.py PALIMEX_RESULTATS"""
import csv
import io
import json
import os
import random
import subprocess
import sys
import tempfile

from results_file import results_file, teacher_order

command = sys.argv[1]
failures = 0


def check(title, pupils):
    """pupils: (class, name, grade, kind) in the order they were recorded."""
    global failures
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "PALIMEX.RES")
        results_file(path, pupils)
        expected = sorted(([cls, name, str(grade), ("Frappe", "Vitesse")[kind]]
                           for cls, name, grade, kind in pupils), key=teacher_order)
        exported = subprocess.run([command, "exporter", path], capture_output=True, check=True).stdout
        if not exported.startswith(b"\xef\xbb\xbf"):
            print(f"FAIL: {title}: no byte-order mark")
            failures += 1
        rows = list(csv.reader(io.StringIO(exported.decode("utf-8-sig"), newline=""), delimiter=";"))
        if rows != [["Classe", "Nom", "Note", "Exercice"]] + expected:
            print(f"FAIL: {title}: the CSV reads back as {rows[:6]}...")
            failures += 1
        as_json = subprocess.run([command, "exporter", "--format", "json", path], capture_output=True,
                                 check=True).stdout
        objects = [[o["Classe"], o["Nom"], str(o["Note"]), o["Exercice"]] for o in json.loads(as_json)]
        if objects != expected or any(type(o["Note"]) is not int for o in json.loads(as_json)):
            print(f"FAIL: {title}: the JSON reads back as {objects[:6]}...")
            failures += 1


check("a room", [
    ("6A", "MARTIN Paul", 20, 0),
    ("3A", "ÉMERY Chloé", 15, 1),
    ("3A", "CHâTEAU Agnès", 7, 0),
    ("B", "NUñEZ José", 20, 1),
    ("3AB", "MARTIN Paul", 0, 0),
    ("4", 'DE "LA" TOUR; Anne', 11, 1),
    ("", "SANS CLASSE Léa", 9, 0),
])

generator = random.Random(13)
classes = ["3A", "3AB", "4", "5B", "6", "B"]
everyone = [(classes[i % len(classes)], f"ÉLèVE{i:05d} Zoé", i % 21, i % 2)
            for i in range(65_535)]
generator.shuffle(everyone)
check("65,535 records", everyone)

print("the exports read back as the results file's rows" if failures == 0 else f"{failures} failures")
sys.exit(1 if failures else 0)
