#!/usr/bin/env python3
"""The exports opened by LibreOffice Calc: the CSV with the import choices
that the teacher's guide gives, the workbook with none at all. The classes
that a spreadsheet would take for numbers ("5E3", "4E2", "1E5") stay
texts, accented names read right, every column in its own column and the
grade a number. LibreOffice converts the files headless, as its Text
Import dialog would read the CSV, and openpyxl reads what it made.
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



def calc(source, folder, infilter=None):
    """The sheet that LibreOffice makes of `source`, saved as a workbook."""
    # A profile of its own, so that tests running together do not share one.
    profile = "file://" + os.path.join(folder, "profil")
    outdir = os.path.join(folder, "calc-" + os.path.basename(source))
    options = [f"--infilter={infilter}"] if infilter else []
    converted = subprocess.run([soffice, f"-env:UserInstallation={profile}", "--headless", *options,
                                "--convert-to", "xlsx:Calc MS Excel 2007 XML", "--outdir", outdir, source],
                               capture_output=True, timeout=120)
    made = os.path.join(outdir, os.path.splitext(os.path.basename(source))[0] + ".xlsx")
    if not os.path.exists(made):
        print(f"FAIL: LibreOffice made nothing of {source}: {converted.stdout!r} {converted.stderr!r}")
        sys.exit(1)
    return openpyxl.load_workbook(made).worksheets[0]


def check(title, sheet, rows):
    read = [[cell.value for cell in row] for row in sheet.iter_rows()]
    if read != rows:
        print(f"FAIL: {title}: LibreOffice read {read}, not {rows}")
        sys.exit(1)
    if any(row[0].data_type != "s" for row in sheet.iter_rows()):
        print(f"FAIL: {title}: a class is not a text cell")
        sys.exit(1)


with tempfile.TemporaryDirectory() as folder:
    source = os.path.join(folder, "PALIMEX.RES")
    results_file(source, pupils)
    csv = os.path.join(folder, "notes.csv")
    with open(csv, "wb") as out:
        subprocess.run([command, "exporter", source], stdout=out, check=True)
    check("the CSV", calc(csv, folder, GUIDE_CHOICES), expected)

    workbook = os.path.join(folder, "classeur.xlsx")
    subprocess.run([command, "exporter", "--format", "xlsx", "-o", workbook, source], check=True)
    # The workbook's texts are texts as they stand: no apostrophe before a formula's "=".
    check("the workbook", calc(workbook, folder), [[row[0], row[1].lstrip("'")] + row[2:] for row in expected])
print("LibreOffice Calc reads the CSV with the guide's choices, and the workbook as it is: "
      "classes as texts, grades as numbers")
