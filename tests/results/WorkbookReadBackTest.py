#!/usr/bin/env python3
"""The workbook as an independent reader takes it: openpyxl reads back from
palimex-resultats exporter --format xlsx the sheets (every result, then one
a class), the cells' types (class and name text, the grade a number), the
rows in the teacher module's order, and each sheet's bold header row, kept
in view, with its filter; and from exporter --journal the trainings of a
journal, a row each in its order, the date and the time as date cells.
Usage: WorkbookReadBackTest.py PALIMEX_RESULTATS JOURNAL (run by Debian's
python3, which python3-openpyxl serves)"""
import datetime
import os
import subprocess
import sys
import tempfile

from results_file import results_file, teacher_order

try:
    import openpyxl
except ImportError:
    print("SKIP: python3-openpyxl is not installed (scripts/install-deps.sh test installs it)")
    sys.exit(77)

command, journal = sys.argv[1], sys.argv[2]
failures = 0


def fail(message):
    global failures
    print(f"FAIL: {message}")
    failures += 1


pupils = [
    ("5E3", "MARTIN Paul", 20, 0),
    ("4E2", "ÉMERY Chloé", 15, 1),
    ("5E3", "CHâTEAU Agnès", 7, 0),
    ("4E2", "=HYPERLINK(1)", 0, 0),
    ("", "SANS CLASSE Léa", 9, 1),
    ("1/2", "DE \"LA\" TOUR; Anne", 11, 0),
]
rows = sorted(([cls, name, grade, ("Frappe", "Vitesse")[kind]] for cls, name, grade, kind in pupils),
              key=teacher_order)
# An empty class is an empty cell.
cells = [[row[0] or None] + row[1:] for row in rows]

with tempfile.TemporaryDirectory() as folder:
    source = os.path.join(folder, "PALIMEX.RES")
    results_file(source, pupils)
    output = os.path.join(folder, "notes.xlsx")
    subprocess.run([command, "exporter", "--format", "xlsx", "-o", output, source], check=True)
    workbook = openpyxl.load_workbook(output)

    classes = list(dict.fromkeys(row[0] for row in rows))
    names = ["Résultats"] + [{"": "Sans classe", "1/2": "1_2"}.get(c, c) for c in classes]
    if workbook.sheetnames != names:
        fail(f"the sheets are {workbook.sheetnames}, not {names}")

    def check_sheet(sheet, expected):
        read = [[cell.value for cell in row] for row in sheet.iter_rows()]
        if read != [["Classe", "Nom", "Note", "Exercice"]] + expected:
            fail(f"{sheet.title}: the rows read back as {read}")
        for row in sheet.iter_rows(min_row=2):
            types = [cell.data_type for cell in row]
            texts_right = types[1::2] == ["s", "s"] and (row[0].value is None or types[0] == "s")
            if not texts_right or types[2] != "n" or type(row[2].value) is not int:
                fail(f"{sheet.title}: row {row[0].row} has cells of types {types}")
        if not all(cell.font.b for cell in sheet[1]):
            fail(f"{sheet.title}: the header row is not bold")
        if sheet.freeze_panes != "A2":
            fail(f"{sheet.title}: the panes are frozen at {sheet.freeze_panes}, not under the header")
        if sheet.auto_filter.ref != f"A1:D{len(expected) + 1}":
            fail(f"{sheet.title}: the filter covers {sheet.auto_filter.ref}")

    check_sheet(workbook["Résultats"], cells)
    for class_name, sheet_name in zip(classes, names[1:]):
        if sheet_name in workbook.sheetnames:
            check_sheet(workbook[sheet_name], [cell for row, cell in zip(rows, cells) if row[0] == class_name])

    # Without -o there is nowhere to write a workbook: a usage error, and no file.
    refused = subprocess.run([command, "exporter", "--format", "xlsx", source], capture_output=True)
    if refused.returncode != 2 or b"-o FICHIER" not in refused.stderr:
        fail(f"xlsx without -o answered {refused.returncode}: {refused.stderr!r}")

# The journal's trainings: the first graded, the last whole one without a grade.
with tempfile.TemporaryDirectory() as folder:
    output = os.path.join(folder, "journal.xlsx")
    subprocess.run([command, "exporter", "--journal", "--format", "xlsx", "-o", output, journal], check=True)
    sheet = openpyxl.load_workbook(output)["Entraînements"]
    read = [[cell.value for cell in row] for row in sheet.iter_rows()]
    titles = ["Date", "Heure", "Classe", "Nom", "Exercice", "Fichier de phrases", "Titre", "Secondes",
              "Frappes", "Erreurs", "Réussite", "Vitesse", "Note"]
    trainings = 5  # the journal's five whole lines; its last, cut short, is left out
    if read[0] != titles or len(read) != trainings + 1:
        fail(f"the journal's sheet reads back as {read[:2]}..., {len(read) - 1} rows")
    first = [datetime.datetime(2026, 11, 2), datetime.time(9, 5), "5E3", "DUPONT Marie", "Frappe",
             "PROVERBE.PLX", "Proverbes", 312, 620, 31, 95, 18.85, 12]
    if read[1] != first:
        fail(f"the journal's first training reads back as {read[1]}")
    if read[-1][2:4] != [None, None] or read[-1][12] is not None:
        fail(f"an ungraded training reads back as {read[-1]}")
    if sheet["A2"].number_format != "dd/mm/yyyy" or sheet["B2"].number_format != "hh:mm:ss":
        fail(f"the date and time show as {sheet['A2'].number_format} and {sheet['B2'].number_format}")
    if sheet.freeze_panes != "A2" or sheet.auto_filter.ref != f"A1:M{trainings + 1}":
        fail(f"the journal's sheet has panes {sheet.freeze_panes} and filter {sheet.auto_filter.ref}")

print("the workbooks read back as the results file's and the journal's rows" if failures == 0
      else f"{failures} failures")
sys.exit(1 if failures else 0)
