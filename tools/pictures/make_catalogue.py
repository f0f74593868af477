#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Write data/Words_f.txt from assets/catalogue.tsv.

The catalogue file is Windows-1252 text, one quoted field per line, CRLF line
ends, eleven fields per topic: title, folder, then the nine words.  Before
writing, the word list is checked against the titles the topic chooser asks
for and against the rules every built-in set keeps.
"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOURCE = ROOT / "assets" / "catalogue.tsv"
TARGET = ROOT / "data" / "Words_f.txt"

# The titles the program looks up, in topic-number order 0..77.
TITLES = [
    "Adjectifs (1)", "Adjectifs (2)", "Adjectifs (3)", "Les bébés animaux",
    "La salle de bains", "Les oiseaux", "Le corps", "La voiture",
    "Les vêtements (1)", "Les vêtements (2)", "Les vêtements (3)",
    "Les accessoires", "Les couleurs", "L'ordinateur", "Les conteneurs",
    "Les pays", "L'orientation", "Les boissons", "La famille", "La ferme",
    "Les fleurs", "La nourriture", "Les fruits (1)", "Les fruits (2)",
    "Les meubles", "Le jardin", "La tête", "l'horreur",
    "La maison (intérieur)", "La maison (extérieur)",
    "La maison (ustensiles 1)", "La maison (ustensiles 2)", "La maladie",
    "La cuisine", "Le paysage", "Les loisirs (1)", "Les loisirs (2)",
    "Les mois", "La musique (groupe)", "La musique (orchestre)",
    "Les nombres de 1 à 9", "Les nombres de 10 à 18",
    "Les nombres de 20 à 100", "La chambre des enfants", "Les métiers (1)",
    "Les métiers (2)", "Les métiers (3)", "Les métiers (4)",
    "Les métiers (5)", "Le bureau", "Les animaux familiers",
    "Les bâtiments", "Les positions", "Les effets personnels", "L'école",
    "Les matières", "Les formes", "Les magasins", "Les encas",
    "Les sports (1)", "Les sports (2)", "La table", "La journée",
    "L'année", "Les outils", "Les transports", "Les voyages",
    "Les légumes (1)", "Les légumes (2)", "Les véhicules", "Les verbes (1)",
    "Les verbes (2)", "Les verbes (3)", "Les verbes (maison)",
    "Les verbes (jouer)", "Le temps", "Le zoo (1)", "Le zoo (2)",
]
MAX_WORD = 22
# What the guess-what game's keys can type: the letters, the eleven accent keys
# (each in the case of the word's letter), space, apostrophe and hyphen; the
# game takes "oe" for the ligature.
ACCENTS = "àâçèéêëîôùû"
TYPEABLE = set("abcdefghijklmnopqrstuvwxyz" + ACCENTS + "œ")
TYPEABLE |= {c.upper() for c in TYPEABLE} | set(" '-")


def read_catalogue(path=SOURCE):
    """Return [(title, folder, [9 words])] in file order; raise on any fault."""
    topics = []
    problems = []
    for lineno, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 11:
            problems.append(f"line {lineno}: {len(fields)} fields, want 11")
            continue
        title, folder, words = fields[0], fields[1], fields[2:]
        where = f"line {lineno} ({title})"
        if not re.fullmatch(r"[A-Za-z][A-Za-z0-9]*", folder):
            problems.append(f"{where}: folder {folder!r} is not plain letters and digits")
        for w in words:
            if w != w.strip() or not w or "  " in w:
                problems.append(f"{where}: stray spaces in {w!r}")
            if len(w) > MAX_WORD:
                problems.append(f"{where}: {w!r} is longer than {MAX_WORD}")
            if '"' in w or "\u2019" in w:
                problems.append(f"{where}: {w!r} holds a double quote or curly apostrophe")
            untypeable = sorted(set(w) - TYPEABLE)
            if untypeable:
                problems.append(f"{where}: {w!r} has {''.join(untypeable)!r}, which no key of the"
                                " guess-what game types")
        for text in [title, folder, *words]:
            try:
                text.encode("cp1252")
            except UnicodeEncodeError:
                problems.append(f"{where}: {text!r} has a character outside Windows-1252")
        if len(set(words)) != len(words):
            problems.append(f"{where}: a word appears twice")
        topics.append((title, folder, words))
    titles = [t for t, _, _ in topics]
    if titles != TITLES:
        missing = [t for t in TITLES if t not in titles]
        extra = [t for t in titles if t not in TITLES]
        problems.append(f"titles differ from the topic list (missing {missing}, unexpected {extra},"
                        " or out of order)")
    folders = [f for _, f, _ in topics]
    if len(set(f.lower() for f in folders)) != len(folders):
        problems.append("two topics share a folder name")
    if problems:
        raise SystemExit("catalogue.tsv:\n  " + "\n  ".join(problems))
    return topics


def catalogue_bytes(topics):
    lines = []
    for title, folder, words in topics:
        for field in [title, folder, *words]:
            lines.append('"' + field + '"')
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


def main():
    topics = read_catalogue()
    TARGET.parent.mkdir(parents=True, exist_ok=True)
    TARGET.write_bytes(catalogue_bytes(topics))
    print(f"wrote {TARGET.relative_to(ROOT)}: {len(topics)} topics")


if __name__ == "__main__":
    sys.exit(main())
