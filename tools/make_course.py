#!/usr/bin/env python3
"""Writes the typing course, one phrase file a lesson, for AZERTY and for
bépo: scripts/phrases/COURSnn.txt (AZERTY) and COURSBnn.txt (bépo), then
the shipped data/*.PLX through scripts/make-phrase-files.sh. Run by hand
when the course changes; its output is committed.

Each lesson adds a few keys; its phrases use only the keys learnt so far and
the space bar. Its words are French words of Debian's word list (wfrench),
the commonest first: how common a word is, and which word follows which,
is counted over the French prose that Debian ships in a few documentation
packages (SOURCES). The packages are fetched with apt-get download into a
scratch folder (or read from --cache DIR, where they were fetched before).
The same packages give the same course: the draw is seeded.

Usage: tools/make_course.py [--cache DIR]"""

import argparse
import collections
import glob
import html
import os
import random
import re
import subprocess
import sys
import tempfile

WORD_LIST_PACKAGE = "wfrench"
# The packages whose French texts are counted, and where their texts lie.
SOURCES = {
    "gnome-user-docs": "usr/share/help/fr/gnome-help/*.page",
    "libreoffice-help-fr": "usr/share/libreoffice/help/fr/**/*.html",
    "debian-reference-fr": "usr/share/debian-reference/*.fr.html",
    "debian-edu-doc-fr": "usr/share/doc/debian-edu-doc-fr/*.html",
}

PHRASES_PER_LESSON = 48
LONGEST_PHRASE = 70  # what the phrase box holds with a blank on each side
# A word must be seen this often in a million words to be taken.
FEWEST_OCCURRENCES = 10
# Of the words that a lesson's keys can write, and of those with its new
# keys, the commonest are kept.
WORDS_KEPT = 400
# Below this many words, a lesson is made of groups of keys: no French word
# is written with the home row of AZERTY alone.
FEWEST_WORDS = 20
TITLE_WIDTH = 31  # the configuration dialog's list

ELISIONS = ("l'", "d'", "j'", "n'", "s'", "c'", "m'", "t'", "qu'")
ELIDED_BEFORE = "aâeéèêiîoôuyh"
# Words that a phrase does not end on.
LEADING_WORDS = set("""de la le les des du un une au aux à et ou en pour par sur dans avec que qui
ce cet cette ces son sa ses se ne vos votre leur leurs mon ma mes ton ta tes nos notre lorsque si
sous vers entre chaque plusieurs sans comme dont quand tout toute tous toutes est""".split())
PUNCTUATION = ",.;:!?-"
DIGITS = "0123456789"
CAPITALS = "majuscules"
DEAD_CIRCUMFLEX = "âêîôû"

# Each lesson: the keys it adds and the title's words for them. The home row
# first, a pair of keys a lesson, then the other rows, the accented letters,
# the circumflex through the dead key, punctuation, capitals with Shift and
# the digits.
COURSES = {
    "AZERTY": ("COURS", [
        "fj", "dk", "sl", "qm", "gh",
        "ei", "ru", "to", "ap", "zy",
        "nc", "vb", "wx",
        "éè", "àù", "ç'",
        DEAD_CIRCUMFLEX, PUNCTUATION, CAPITALS, DIGITS,
    ]),
    "bépo": ("COURSB", [
        "et", "is", "ur", "an", "cm",
        "od", "pl", "év", "èj", "bz",
        "qg", "hf", "à'", "yxw", "kç",
        DEAD_CIRCUMFLEX, PUNCTUATION, CAPITALS, DIGITS,
    ]),
}


# --- The texts ---------------------------------------------------------------

def fetch(packages, folder):
    """The packages' files, unpacked under folder/root."""
    root = os.path.join(folder, "root")
    missing = [p for p in packages if not glob.glob(os.path.join(folder, f"{p}_*.deb"))]
    if missing:
        subprocess.run(["apt-get", "download", *missing], cwd=folder, check=True)
    versions = {}
    for package in packages:
        deb = sorted(glob.glob(os.path.join(folder, f"{package}_*.deb")))[-1]
        versions[package] = os.path.basename(deb).split("_")[1].replace("%3a", ":")
        subprocess.run(["dpkg-deb", "-x", deb, root], check=True)
    return root, versions


TOKEN = re.compile(r"(?:qu|[ldjnscmt])'|[a-zàâäçéèêëîïôöûùüÿœæ]+(?:-[a-zàâäçéèêëîïôöûùüÿœæ]+)*", re.I)
SENTENCE_BREAK = re.compile(r"[.;:!?()\[\]«»\"<>/|\n]")


def plain_text(markup):
    text = re.sub(r"<(script|style|code|pre|screen|cmd|sys|input)\b.*?</\1>", " ", markup, flags=re.S | re.I)
    text = re.sub(r"<[^>]*>", " ", text)
    return html.unescape(text).replace("’", "'")


# Words that no French sentence holds: a sentence with one is English (an
# example, a message left untranslated) and is not counted.
ENGLISH = {"the", "and", "is", "are", "of", "to", "you", "with", "this", "that", "for", "if", "be"}
# The English original of one of the texts: a word of the word list that is
# much commoner there than in the French texts is an English word left in
# them (a menu's name, a file's), unless French writes it as often as these.
ENGLISH_TEXTS = "usr/share/help/C/gnome-help/*.page"
FRENCH_TOO = {"a", "on"}


def count_words(root):
    """How often each word occurs, in occurrences a million words of each
    package's texts (so that the largest does not outweigh the others), and
    how often each pair of words comes one after the other in a sentence;
    lower case."""
    words, pairs = collections.Counter(), collections.Counter()
    for pattern in SOURCES.values():
        counted = collections.Counter()
        for path in glob.glob(os.path.join(root, pattern), recursive=True):
            with open(path, encoding="utf-8", errors="replace") as source:
                text = plain_text(source.read())
            for sentence in SENTENCE_BREAK.split(text):
                tokens = [t.lower() for t in TOKEN.findall(sentence)]
                if ENGLISH.isdisjoint(tokens):
                    counted.update(tokens)
                    pairs.update(zip(tokens, tokens[1:]))
        total = sum(counted.values())
        for word, count in counted.items():
            words[word] += count * 1e6 / total
    return words, pairs


def english_words(root, french):
    """The words far commoner in the English texts than in the French ones."""
    english = collections.Counter()
    for path in glob.glob(os.path.join(root, ENGLISH_TEXTS)):
        with open(path, encoding="utf-8", errors="replace") as source:
            english.update(t.lower() for t in TOKEN.findall(plain_text(source.read())))
    total = sum(english.values())
    french_total = sum(french.values())
    return {w for w, c in english.items()
            if w not in FRENCH_TOO and c / total > 2 * french.get(w, 0) / french_total}


def dictionary(root):
    with open(os.path.join(root, "usr/share/dict/french"), encoding="utf-8") as word_list:
        return {line.strip() for line in word_list if line.strip()}


# --- The lessons -------------------------------------------------------------

class Language:
    def __init__(self, words, pairs, known, english):
        self.counts = {w: c for w, c in words.items() if c >= FEWEST_OCCURRENCES
                       and (w in known or w in ELISIONS) and w not in english}
        self.followers = collections.defaultdict(list)
        for (first, second), count in pairs.items():
            if first in self.counts and second in self.counts:
                self.followers[first].append((second, count))

    def words_of(self, keys):
        """The words that `keys` write, commonest first."""
        usable = [w for w in self.counts if set(w) <= keys and (len(w) > 1 or w in "aày")]
        usable.sort(key=lambda w: (-self.counts[w], w))
        return usable


class Lesson:
    def __init__(self, number, layout, adds, learnt, language, rng):
        self.number, self.layout, self.adds, self.rng = number, layout, adds, rng
        letters = {k for k in learnt if k.isalpha() or k in "'-"}
        self.new = set(adds) if adds != CAPITALS else set()
        usable = language.words_of(letters)
        # Punctuation, capitals and digits are put around the words.
        letter_keys = self.new if adds not in (PUNCTUATION, DIGITS) else set()
        self.new_words = [w for w in usable if set(w) & letter_keys][:WORDS_KEPT]
        self.words = usable[:WORDS_KEPT] + [w for w in self.new_words if w not in usable[:WORDS_KEPT]]
        self.weights = {w: language.counts[w] ** 0.5 for w in self.words}
        kept = set(self.words)
        self.followers = {w: [(f, c) for f, c in language.followers[w] if f in kept] for w in self.words}
        self.learnt = learnt

    def title(self):
        keys = CAPITALS if self.adds == CAPITALS else "ponctuation" if self.adds == PUNCTUATION \
            else "chiffres" if self.adds == DIGITS else " ".join(self.adds)
        title = f"Leçon {self.number} : {keys} ({self.layout})"
        assert len(title) <= TITLE_WIDTH, title
        return title

    def pick(self, words):
        return self.rng.choices(words, [self.weights[w] for w in words])[0]

    def next_word(self, previous):
        """A word that often follows `previous`, or one with the new keys;
        after an elision, a word that it may stand before."""
        followers = self.followers.get(previous, [])
        if previous in ELISIONS:  # only what the texts put after it
            followers = [(f, c) for f, c in followers if f[0] in ELIDED_BEFORE and f not in ELISIONS]
            new_followers = [(f, c) for f, c in followers if set(f) & self.new]
            if new_followers and self.rng.random() < 0.5:
                followers = new_followers
            if followers:
                return self.rng.choices([f for f, _ in followers], [c for _, c in followers])[0]
            return self.pick([w for w in self.words if w[0] in ELIDED_BEFORE and w not in ELISIONS])
        if self.new_words and self.rng.random() < 0.45:
            return self.pick(self.new_words)
        if followers and self.rng.random() < 0.7:
            return self.rng.choices([f for f, _ in followers], [c for _, c in followers])[0]
        return self.pick(self.words)

    def fragment(self, length, first=None):
        """Words one after another up to about `length` characters."""
        words = [first or self.pick([w for w in self.new_words or self.words if w not in ELISIONS]
                                    or self.words)]
        for _ in range(10 * length):  # a word never twice in a row
            if len(joined(words)) >= length:
                break
            word = self.next_word(words[-1])
            if word != words[-1] and words.count(word) < 2:
                words.append(word)
        while len(words) > 1 and (words[-1] in ELISIONS or words[-1] in LEADING_WORDS):
            words.pop()
        return words

    def drill(self, length):
        """Groups of keys, the new ones in most of them."""
        keys = sorted(k for k in self.learnt if k.isalpha())
        new = sorted(self.new)
        groups = []
        while len(" ".join(groups)) < length:
            size = self.rng.randint(2, 5)
            group = [self.rng.choice(new if self.rng.random() < 0.6 else keys) for _ in range(size)]
            if not set(group) & self.new:
                group[self.rng.randrange(size)] = self.rng.choice(new)
            groups.append("".join(group))
        return " ".join(groups)

    def phrase(self):
        length = self.rng.randint(18, min(30 + 2 * self.number, 56))
        if len(self.words) < FEWEST_WORDS:
            phrase = self.drill(length)
            if self.words and self.rng.random() < 0.5:
                phrase = joined(self.fragment(length // 3, self.pick(self.words))) + " " + phrase
            return phrase
        if self.adds == PUNCTUATION:
            return self.punctuated(length)
        if self.adds == CAPITALS:
            return self.sentences(length)
        if self.adds == DIGITS:
            return self.numbered(length)
        return joined(self.fragment(length))

    def punctuated(self, length):
        """Runs of words, each closed by a sign, the last by one that ends a
        sentence; a space before the high signs, as French puts it."""
        parts = []
        hyphenated = [w for w in self.words if "-" in w]
        while len(" ".join(parts)) < length:
            words = self.fragment(self.rng.randint(8, 20))
            if hyphenated and self.rng.random() < 0.2:
                words.append(self.pick(hyphenated))
            parts.append(joined(words) + self.rng.choice([",", ",", ".", " ;", " :", " !", " ?"]))
        text = " ".join(parts)
        if text[-1] in ",;:":
            text = text.rstrip(",;: ") + self.rng.choice([".", " !", " ?"])
        return text

    def sentences(self, length):
        parts = []
        starts = [w for w in self.words if w[0] in "abcdefghijklmnopqrstuvwxyz" and w not in ELISIONS]
        while len(" ".join(parts)) < length:
            words = self.fragment(self.rng.randint(10, 24), self.pick(starts))
            if len(words) < 2:
                continue
            text = joined(words)
            parts.append(text[0].upper() + text[1:] + self.rng.choice([".", ".", " !", " ?"]))
        return " ".join(parts)

    def numbered(self, length):
        words = self.fragment(length - 6)
        for _ in range(self.rng.randint(1, 2)):
            digits = self.rng.choice([1, 1, 2, 2, 3, 4])
            number = str(self.rng.randint(1 if digits == 1 else 10 ** (digits - 1), 10 ** digits - 1))
            places = [i for i in range(len(words) + 1) if i == 0 or words[i - 1] not in ELISIONS]
            words.insert(self.rng.choice(places), number)
        return joined(words)

    def phrases(self):
        made, tries = [], 0
        while len(made) < PHRASES_PER_LESSON:
            tries += 1
            assert tries < 100 * PHRASES_PER_LESSON, f"lesson {self.number}: too few phrases"
            phrase = self.phrase()
            if not 12 <= len(phrase) <= LONGEST_PHRASE or phrase in made:
                continue
            if self.new and sum(phrase.count(k) for k in self.new) < 2:
                continue
            made.append(phrase)
        return made


def joined(words):
    """Words with a space between them, an elision glued to what follows."""
    text = ""
    for word in words:
        text += word if not text or text.endswith("'") else " " + word
    return text


def keys_of(adds):
    if adds == CAPITALS:
        return set("ABCDEFGHIJKLMNOPQRSTUVWXYZ")
    return set(adds)


def write_course(layout, prefix, steps, language, folder):
    learnt = set()
    for number, adds in enumerate(steps, start=1):
        learnt |= keys_of(adds)
        rng = random.Random(f"{layout} {number}")
        lesson = Lesson(number, layout, adds, learnt, language, rng)
        path = os.path.join(folder, f"{prefix}{number:02d}.txt")
        with open(path, "w", encoding="utf-8") as out:
            out.write(f"@{lesson.title()}\n")
            for phrase in lesson.phrases():
                assert set(phrase) <= learnt | {" "}, (path, phrase)
                out.write(phrase + "\n")
        print(f"{path}: {lesson.title()}, {len(lesson.new_words)} words with the new keys")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--cache", help="where the packages are fetched and kept")
    options = parser.parse_args()
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    with tempfile.TemporaryDirectory() as scratch:
        folder = options.cache or scratch
        os.makedirs(folder, exist_ok=True)
        root, versions = fetch([WORD_LIST_PACKAGE, *SOURCES], folder)
        words, pairs = count_words(root)
        language = Language(words, pairs, dictionary(root), english_words(root, words))
    print("from " + ", ".join(f"{p} {v}" for p, v in versions.items()))
    phrases = os.path.join(top, "scripts", "phrases")
    for layout, (prefix, steps) in COURSES.items():
        write_course(layout, prefix, steps, language, phrases)
    subprocess.run([os.path.join(top, "scripts", "make-phrase-files.sh")], check=True)


if __name__ == "__main__":
    sys.exit(main())
