# SPDX-License-Identifier: GPL-3.0-or-later
"""Tests of the turn from espeak-ng's phonemes to Pico's X-SAMPA, and of the
search's single changes. Needs python3 only (no voice, no numpy):

    python3 -m unittest discover -s tools/sounds -p 'test_*.py'
"""

import unittest

from phonemes import (ESPEAK_TO_XSAMPA, PICO_PHONEMES, espeak_to_xsampa, espeak_tokens, markup,
                      neighbours, xsampa_phones)


class EspeakToXsampa(unittest.TestCase):
    def test_words_as_espeak_reads_them(self):
        # espeak-ng -v fr -x output, as it reads these words, and the X-SAMPA
        # Pico is to be given.
        cases = [
            ("l@- S'a", "l@ Sa"),                              # le chat: stress and marks go
            ("la- b'Eb", "la bEb"),                            # a- is an unstressed a
            ("Z'Yn", "Z2n"),                                   # Y is the closed eu [ø]
            ("s'Wr", "s9R"),                                   # W is the open eu [œ], r is uvular
            ("'W~", "9~"),                                     # un
            ("k'atrv'E~", "katRvE~"),                          # quatre-vingts
            ("l@- SA~pinj'O~", "l@ SA~pinjO~"),                # nasal vowels
            ("lalm'an^", "lalmaJ"),                            # n^ is the palatal nasal
            ("le-z2 eS'Ek", "lez eSEk"),                       # the liaison z
            ("l@- _|ib'u", "l@ ibu"),                          # the pause of an h aspiré
            ("_|y'it_:_:", "yit"),                             # huit, with its pauses
            ("lapr,Emid'i", "lapREmidi"),                      # secondary stress
            ("kyij'Er", "kyijER"), ("ply'i", "plyi"), ("Hit", "Hit"),
            ("p'a:k", "pak"),                                  # length is left out
            ("l@- (en)p'Vz@L(fr)", "l@ p9z@l"),                # English rules, nearest French
            ("l@- (en)sk'u:t3(fr)", "l@ skut9R"),
            ("la- (en)dZ'asInD(fr)", "la dZasinz"),
        ]
        for espeak, xsampa in cases:
            with self.subTest(espeak=espeak):
                self.assertEqual(espeak_to_xsampa(espeak), xsampa)

    def test_every_phoneme_it_writes_is_one_pico_knows(self):
        for espeak, xsampa in ESPEAK_TO_XSAMPA.items():
            with self.subTest(espeak=espeak):
                for phone in xsampa_phones(xsampa) if xsampa else []:
                    self.assertIn(phone, PICO_PHONEMES)

    def test_longest_symbol_first(self):
        self.assertEqual(espeak_tokens("A~n^W~z2"), ["A~", "n^", "W~", "z2"])
        self.assertEqual(espeak_tokens("@-a-e-"), ["@-", "a-", "e-"])

    def test_an_unknown_symbol_stops_the_run(self):
        for espeak in ["l@ S'a#", "Q", "l@ x'a"]:
            with self.subTest(espeak=espeak), self.assertRaises(ValueError):
                espeak_to_xsampa(espeak)


class PicoPhonemes(unittest.TestCase):
    def test_two_character_symbols_hold_together(self):
        self.assertEqual(xsampa_phones("l@ SA~pinjO~"),
                         ["l", "@", " ", "S", "A~", "p", "i", "n", "j", "O~"])
        self.assertEqual(xsampa_phones("9~ lE~ "), ["9~", " ", "l", "E~"])

    def test_symbols_pico_would_skip_are_refused(self):
        # Pico reads "A" (a back a), "r", "h", "3" and "a~" as nothing, or as
        # "a" without the tilde, and says no word about it.
        for xsampa in ["pAt", "rat", "hib", "w3d", "ba~"]:
            with self.subTest(xsampa=xsampa), self.assertRaises(ValueError):
                xsampa_phones(xsampa)

    def test_markup(self):
        self.assertEqual(markup("l@  Sa"),
                         '<phoneme alphabet="xsampa" ph="l@"/> <phoneme alphabet="xsampa" ph="Sa"/>')
        self.assertEqual(markup("sis"), '<phoneme alphabet="xsampa" ph="sis"/>')


class Neighbours(unittest.TestCase):
    def test_single_changes(self):
        found = {"".join(c) for c in neighbours(xsampa_phones("l@ Roz"))}
        for expected in ["l@ ROz", "l@ oz", "l@ Rozs", "@ Roz", "l@s Roz", "l@ Ros"]:
            self.assertIn(expected, found)
        self.assertNotIn("l@ Roz", found)            # not the reading itself
        self.assertNotIn(" Roz", found)              # no empty word
        self.assertEqual(len(found), len(neighbours(xsampa_phones("l@ Roz"))))


if __name__ == "__main__":
    unittest.main()
