#!/usr/bin/env python3
"""The CSV export opened by LibreOffice Calc with the import choices that
the teacher's guide gives: the classes that a spreadsheet would take for
numbers ("5E3", "4E2", "1E5") stay texts, accented names read right, every
column in its own column and the grade a number. LibreOffice converts the
file headless, as its Text Import dialog would read it, and openpyxl reads
what it made.
Usage: LibreOfficeImportTest.py PALIMEX_RESULTATS (run by Debian's python3)"""
import os
import shutil
import subprocess
import sys
import tempfile

from results_file import results_file, teacher_order

soffice = shutil.which("soffice")
if soffice is None:
    print("SKIP: LibreOffice is not installed (Debian's libreoffice-calc-nogui gives soffice)")
    sys.exit(77)
try:
    import openpyxl
except ImportError:
    print("SKIP: python3-openpyxl is not installed (scripts/install-deps.sh test installs it)")
    sys.exit(77)

command = sys.argv[1]

# The guide's choices in the Text Import dialog, as the CSV filter's options:
# separated by semicolon (59), string delimiter " (34), character set
# Unicode (UTF-8) (76), from row 1, the columns' types left to Standard,
# language French (1036), "Format quoted field as text" checked (true),
# "Detect special numbers" unchecked (false).
GUIDE_CHOICES = "CSV:59,34,76,1,,1036,true,false"

pupils = [
    ("5E3", "LÉA Zoé", 14, 0),
    ("4E2", "MARTIN Paul", 9, 1),
    ("1E5", "ÇA Noël", 20, 0),
    ("6A", "=1+1", 3, 0),
]
expected = [["Classe", "Nom", "Note", "Exercice"]] + sorted(
    ([cls, name if not name.startswith("=") else "'" + name, grade, ("Frappe", "Vitesse")[kind]]
     for cls, name, grade, kind in pupils), key=teacher_order)

with tempfile.TemporaryDirectory() as folder:
    source = os.path.join(folder, "PALIMEX.RES")
    results_file(source, pupils)
    csv = os.path.join(folder, "notes.csv")
    with open(csv, "wb") as out:
        subprocess.run([command, "exporter", source], stdout=out, check=True)
    # A profile of its own, so that tests running together do not share one.
    profile = "file://" + os.path.join(folder, "profil")
    converted = subprocess.run([soffice, f"-env:UserInstallation={profile}", "--headless",
                                f"--infilter={GUIDE_CHOICES}", "--convert-to", "xlsx", "--outdir",
                                os.path.join(folder, "calc"), csv], capture_output=True, timeout=120)
    path = os.path.join(folder, "calc", "notes.xlsx")
    if not os.path.exists(path):
        print(f"FAIL: LibreOffice made nothing: {converted.stdout!r} {converted.stderr!r}")
        sys.exit(1)
    sheet = openpyxl.load_workbook(path).active
    read = [[cell.value for cell in row] for row in sheet.iter_rows()]
    if read != expected:
        print(f"FAIL: LibreOffice read {read}, not {expected}")
        sys.exit(1)
    if any(row[0].data_type != "s" for row in sheet.iter_rows()):
        print("FAIL: a class is not a text cell")
        sys.exit(1)
print("LibreOffice Calc reads the CSV with the guide's choices: classes as texts, grades as numbers")
