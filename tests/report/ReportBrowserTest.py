#!/usr/bin/env python3
"""The class report as a teacher meets it: written by palimex-resultats from a
small school's journal, opened offline by headless Chromium, whose DOM holds
the journal's figures, printed to PDF on A4 with each class starting a page,
and a screenshot kept in OUTPUT_DIR; the PDF's fonts are the report's own.

Usage: ReportBrowserTest.py PALIMEX_RESULTATS JOURNAL OUTPUT_DIR
Skips (exit 77) where Chromium or poppler's tools are not installed."""
import html.parser
import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIP = 77
resultats, journal, output_dir = sys.argv[1:4]


class Tables(html.parser.HTMLParser):
    """The tables of a page by caption, as rows of cell texts; and the page's
    text in reading order."""

    def __init__(self):
        super().__init__()
        self.tables = []  # (caption, rows)
        self.text = []
        self._caption = None
        self._row = None
        self._cell = None

    def handle_starttag(self, tag, attrs):
        if tag == "table":
            self.tables.append(["", []])
        elif tag == "caption":
            self._caption = ""
        elif tag == "tr":
            self._row = []
        elif tag in ("td", "th"):
            self._cell = ""

    def handle_endtag(self, tag):
        if tag == "caption":
            self.tables[-1][0] = self._caption
            self._caption = None
        elif tag in ("td", "th"):
            self._row.append(self._cell.strip())
            self._cell = None
        elif tag == "tr":
            self.tables[-1][1].append(self._row)
            self._row = None

    def handle_data(self, data):
        self.text.append(data)
        if self._caption is not None:
            self._caption += data
        if self._cell is not None:
            self._cell += data

    def rows(self, caption, occurrence=0):
        found = [rows for name, rows in self.tables if name == caption]
        if len(found) <= occurrence:
            fail(f"no table « {caption} » number {occurrence + 1} in the DOM")
        return found[occurrence][1:]  # without the header row


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def expect(what, actual, expected):
    if actual != expected:
        fail(f"{what}: expected {expected!r}, got {actual!r}")


def chromium(work, *arguments):
    """Chromium offline, in a new empty profile, as the test command runs it."""
    profile = tempfile.mkdtemp(dir=work)
    command = ["chromium", "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
               "--disable-background-networking", "--disable-component-update", "--disable-sync",
               f"--user-data-dir={profile}"]
    if os.geteuid() == 0:
        command.append("--no-sandbox")
    done = subprocess.run(command + list(arguments), capture_output=True, text=True, timeout=180)
    if done.returncode != 0:
        fail(f"chromium {' '.join(arguments)} ended with {done.returncode}: {done.stderr[-2000:]}")
    return done.stdout


for tool in ("chromium", "pdfinfo", "pdftotext", "pdffonts", "pdftoppm"):
    if shutil.which(tool) is None:
        print(f"SKIP: {tool} is not installed (Debian packages chromium and poppler-utils)")
        sys.exit(SKIP)

os.makedirs(output_dir, exist_ok=True)
with tempfile.TemporaryDirectory() as work:
    report = os.path.join(work, "rapport.html")
    subprocess.run([resultats, "rapport", "--journal", journal, "-o", report], check=True)
    with open(report, encoding="utf-8") as file:
        source = file.read()
    # Nothing to fetch, nothing to run: the file stands alone.
    for outside in ("<script", "<link", " src=", "@import"):
        if outside in source:
            fail(f"the report holds {outside!r}: it must need neither network nor script")
    for fetched in re.findall(r"url\(([^)]{0,40})", source):
        if not fetched.startswith("data:"):
            fail(f"the report fetches url({fetched}...): it must need no network")
    url = "file://" + report

    dom = Tables()
    dom.feed(chromium(work, "--dump-dom", url))
    text = re.sub(r"[ \t\r\n]+", " ", "".join(dom.text))  # no-break spaces kept
    # French typography: a no-break space before the colon.
    for words in ("Palimex\u00a0: rapport", "Classe 4E2\u00a0: 1 entraînement noté",
                  "Classe 5E3\u00a0: 3 entraînements notés", "Les chiffres viennent",
                  "Sans note, donc laissés de côté\u00a0: 1 entraînement.",
                  "Laissées de côté, incomplètes ou illisibles\u00a0: 1 ligne du journal.",
                  "du 02/11/2026 au 10/11/2026", "Réussite (axe de 90 à 100\u00a0%)"):
        if words not in text:
            fail(f"the page does not say « {words} »")

    # The classes in order: 4E2 first, then 5E3 (each table comes once a class).
    expect("4E2's grades", dom.rows("Notes sur 20", 0), [["17", "1"]])
    expect("5E3's grades", dom.rows("Notes sur 20", 1), [["9", "1"], ["12", "1"], ["15", "1"]])
    expect("5E3's weeks", dom.rows("Médianes par semaine", 1),
           [["02/11/2026", "2", "16,8", "92,5\u00a0%"], ["09/11/2026", "1", "23,6", "97,0\u00a0%"]])
    keys = {row[0]: row[1:] for row in dom.rows("Taux d'erreur par touche", 1)}
    expect("5E3's key é", keys.get("é 2"), ["59", "14", "23,7\u00a0%"])
    expect("5E3's key ç", keys.get("ç 9"), ["17", "6", "35,3\u00a0%"])
    expect("5E3's space bar", keys.get("espace"), ["103", "3", "2,9\u00a0%"])
    expect("5E3's confusions", dom.rows("Caractère attendu → caractère tapé", 1),
           [["e", "r", "13"], ["é", "e", "12"], ["à", "a", "6"], ["ç", "c", "6"], ["m", ",", "5"],
            ["e", "d", "4"], ["espace", "n", "3"], ["e", "z", "2"], ["é", "è", "2"], ["a", "q", "1"]])
    expect("Léa's trainings", dom.rows("Entraînements notés de MARTIN Léa"),
           [["03/11/2026", "vitesse", "9", "14,7", "90,0\u00a0%"]])
    expect("Marie's trainings", dom.rows("Entraînements notés de DUPONT Marie"),
           [["02/11/2026", "frappe", "12", "18,9", "95,0\u00a0%"],
            ["10/11/2026", "frappe", "15", "23,6", "97,0\u00a0%"]])
    # Ranked by their rate, allowing for how often each was awaited: ç,
    # missed 6 times in 17, is no longer hidden behind a minimum of 20.
    weak = ("Touches les plus faibles, classées par la borne basse de leur taux d'erreur "
            "(intervalle de confiance à 90 %), qui tient compte du nombre de fois où chacune était "
            "attendue\u00a0: ç 35,3 % (6 sur 17), é 23,7 % (14 sur 59), e 3,5 % (9 sur 259), "
            "espace 2,9 % (3 sur 103), a 1,6 % (1 sur 61).")
    if weak.replace(" %", "\u00a0%") not in text:
        fail(f"Marie's weakest keys are not told as « {weak} »")

    # Printed on A4: the first class under the title, each other from a page
    # of its own, no heading left at the foot of a page; a picture of each
    # page kept.
    pdf = os.path.join(work, "rapport.pdf")
    chromium(work, f"--print-to-pdf={pdf}", "--no-pdf-header-footer", url)
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    pages = int(next(line.split()[1] for line in info.splitlines() if line.startswith("Pages:")))
    if "(A4)" not in info:
        fail(f"the PDF is not on A4: {info}")
    headings = {"Répartition des notes", "Semaine après semaine", "Erreurs par touche (clavier AZERTY)",
                "Les confusions les plus fréquentes", "Élève par élève", "DUPONT Marie", "MARTIN Léa",
                "BERNARD Hugo", "Classe 4E2", "Classe 5E3"}
    page_lines = []
    for page in range(1, pages + 1):
        page_text = subprocess.run(["pdftotext", "-layout", "-f", str(page), "-l", str(page), pdf, "-"],
                                   capture_output=True, text=True, check=True).stdout
        lines = [line.replace("\u00a0", " ").strip() for line in page_text.splitlines() if line.strip()]
        page_lines.append(lines)
        if lines and lines[-1] in headings:
            fail(f"page {page} ends with the heading « {lines[-1]} »")
    expect("the first page's title and class", [page_lines[0][0], "Classe 4E2" in page_lines[0]],
           ["Palimex : rapport des entraînements", True])
    expect("the pages that a class heading starts",
           [lines[0] for lines in page_lines[1:] if lines and lines[0].startswith("Classe ")], ["Classe 5E3"])
    subprocess.run(["pdftoppm", "-r", "60", "-png", pdf, os.path.join(output_dir, "page")], check=True)
    # Every text printed, the charts' too, in the report's font and its bold.
    fonts = subprocess.run(["pdffonts", pdf], capture_output=True, text=True, check=True).stdout
    printed = {line.split()[0].split("+")[-1] for line in fonts.splitlines()[2:] if line.strip()}
    expect("the fonts of the PDF", printed, {"DejaVuSans", "DejaVuSans-Bold"})
    shutil.copy(pdf, os.path.join(output_dir, "rapport.pdf"))

    screenshot = os.path.join(output_dir, "rapport.png")
    chromium(work, "--window-size=1240,1754", f"--screenshot={screenshot}", url)
    if not os.path.exists(screenshot) or os.path.getsize(screenshot) == 0:
        fail("no screenshot was written")
    print(f"{pages} pages on A4 for 2 classes; screenshot and PDF kept in {output_dir}")
