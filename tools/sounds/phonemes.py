# SPDX-License-Identifier: GPL-3.0-or-later
"""From espeak-ng's French phonemes to the X-SAMPA that the Pico voice reads.

espeak-ng prints what it reads with `-x` in its own mnemonics ("l@- S'a" for
"le chat"); Pico takes X-SAMPA in `<phoneme alphabet="xsampa" ph="..."/>`
("l@ Sa"). The two agree on most symbols; they differ on the front rounded
vowels (espeak Y and W are X-SAMPA 2 and 9), the nasal vowels' spelling
(W~ is 9~), the palatal nasal (n^ is J), the uvular r (R for Pico) and the
liaison consonants (z2, t2, n2). espeak's marks for stress, syllables,
pauses and length carry nothing Pico needs (French stress falls on the last
syllable, which Pico places itself) and are dropped; spaces between words
are kept, since Pico shapes its phrase from them.

Pico's French voice knows these phonemes and no others: an unknown symbol is
skipped without a word, so everything here maps onto this set.
"""

import re

PICO_PHONEMES = frozenset(
    "a e E i o O u y 2 9 @ A~ E~ O~ 9~ "
    "p b t d k g f v s z S Z m n J N l R j w H".split())

# espeak-ng mnemonic -> Pico X-SAMPA ("" drops it). The French phonemes come
# first; then the English ones espeak-ng uses for a loan word it reads with
# English rules, each turned into the French sound nearest to it, so that such
# a reading can still be heard and compared.
ESPEAK_TO_XSAMPA = {
    # French vowels
    "a": "a", "A": "a", "e": "e", "E": "E", "i": "i", "o": "o", "O": "O", "u": "u", "y": "y",
    "Y": "2", "W": "9", "@": "@", "@-": "@", "a-": "a", "e-": "e",
    "A~": "A~", "E~": "E~", "O~": "O~", "W~": "9~",
    # French consonants and glides
    "p": "p", "b": "b", "t": "t", "d": "d", "k": "k", "g": "g", "f": "f", "v": "v",
    "s": "s", "z": "z", "S": "S", "Z": "Z", "m": "m", "n": "n", "n^": "J", "N": "N",
    "l": "l", "r": "R", "R": "R", "j": "j", "w": "w", "H": "H",
    # liaison consonants
    "z2": "z", "t2": "t", "n2": "n", "r2": "R",
    # English, nearest French
    "I": "i", "i:": "i", "U": "u", "u:": "u", "V": "9", "3:": "9R", "3": "9R", "O:": "O",
    "eI": "E", "aI": "aj", "oU": "o", "aU": "aw", "OI": "Oj", "I@": "iR", "e@": "ER",
    "dZ": "dZ", "tS": "tS", "T": "s", "D": "z", "L": "l", "h": "",
    # marks: stress, syllables, pauses, length, separators
    "'": "", ",": "", "!": "", "_": "", "|": "", ":": "", "-": "",
}

# Longest first, so that "A~" wins over "A" and "n^" over "n".
_TOKENS = sorted(ESPEAK_TO_XSAMPA, key=len, reverse=True)
_LANGUAGE = re.compile(r"\(([a-z]{2,3})(-[a-z]+)?\)")


def espeak_tokens(text):
    """Splits one word of espeak-ng's -x output into its mnemonics.

    Raises ValueError on a symbol the table does not know, so a new espeak-ng
    can never slip an unchecked phoneme into a recording."""
    tokens = []
    i = 0
    while i < len(text):
        for token in _TOKENS:
            if text.startswith(token, i):
                tokens.append(token)
                i += len(token)
                break
        else:
            raise ValueError("unknown espeak-ng phoneme at %r in %r" % (text[i:], text))
    return tokens


def espeak_to_xsampa(espeak):
    """espeak-ng -x output (one or more words) -> Pico X-SAMPA, words apart ('l@ Sa').

    The language switches espeak-ng marks with "(en)" and "(fr)" are left out;
    what they enclose is converted with the English rows of the table."""
    words = []
    for word in _LANGUAGE.sub("", espeak).split():
        joined = "".join(ESPEAK_TO_XSAMPA[t] for t in espeak_tokens(word))
        if joined:
            words.append(joined)
    return " ".join(words)


def xsampa_phones(xsampa):
    """'l@ Sa' -> ['l', '@', ' ', 'S', 'a']: Pico's phonemes, a space between words.

    Raises ValueError on a symbol Pico does not know: it would skip it and say
    something else without a word."""
    phones = []
    for word in xsampa.split():
        if phones:
            phones.append(" ")
        i = 0
        while i < len(word):
            if word[i:i + 2] in PICO_PHONEMES:
                phones.append(word[i:i + 2])
                i += 2
            elif word[i] in PICO_PHONEMES:
                phones.append(word[i])
                i += 1
            else:
                raise ValueError("Pico has no phoneme %r (in %r)" % (word[i:], xsampa))
    return phones


def markup(xsampa):
    """The Pico input that speaks these phonemes: one element a word, so that
    Pico phrases the words as it phrases text (a single element is read as one
    long word, with another rhythm)."""
    words = "".join(xsampa_phones(xsampa)).split()
    return " ".join('<phoneme alphabet="xsampa" ph="%s"/>' % w for w in words)


# The sounds a reader may take for one another, or a voice may choose apart.
NEAR = {
    "e": ["E"], "E": ["e"], "o": ["O"], "O": ["o"], "2": ["9", "@"], "9": ["2", "@"],
    "@": ["2", "9"], "E~": ["9~"], "9~": ["E~"], "i": ["j"], "j": ["i"], "u": ["w"],
    "w": ["u"], "y": ["H"], "H": ["y"], "s": ["z"], "z": ["s"],
}
# Consonants a voice may sound, or not, at the end of a word.
FINAL_CONSONANTS = ["s", "t", "k", "l", "R", "p", "f"]


VOWELS = frozenset("a e E i o O u y 2 9 @ A~ E~ O~ 9~".split())


def neighbours(phones, broad=False):
    """Every reading one sound away: a sound changed for a near one, a sound
    left out, or a consonant added at the end of a word. Broad: a sound changed
    for any other of its kind (vowel or consonant), and a schwa added anywhere."""
    found = []
    words_end = [i for i, p in enumerate(phones) if p == " "] + [len(phones)]
    for i, p in enumerate(phones):
        if p == " ":
            continue
        found.append(phones[:i] + phones[i + 1:])
        if broad:
            kind = sorted(q for q in PICO_PHONEMES if (q in VOWELS) == (p in VOWELS))
            found.append(phones[:i] + ["@"] + phones[i:])
            found.append(phones[:i + 1] + ["@"] + phones[i + 1:])
        else:
            kind = NEAR.get(p, [])
        for q in kind:
            if q != p:
                found.append(phones[:i] + [q] + phones[i + 1:])
    for end in words_end:
        for c in FINAL_CONSONANTS:
            if phones[end - 1] != c:
                found.append(phones[:end] + [c] + phones[end:])
    unique = []
    for candidate in found:
        text = "".join(candidate).strip()
        if text and "  " not in text and candidate not in unique and candidate != phones:
            unique.append(candidate)
    return unique
