# SPDX-License-Identifier: GPL-3.0-or-later
"""Tests of the cut and the edge consonants of a recording against a fresh
rendering of its word. Needs the Pico voice, sox and numpy (install-tools.sh):

    cd tools/sounds && python3 -m unittest test_recordings
"""

import unittest

import numpy as np

from compare import problems
from edges import AUDIBLE_DB
from phonemes import markup, xsampa_phones
from speech import cut, level, make_recording, rendering
from synth import RATE

# Words whose final release or fricative is faint: a [t] burst 70-110 ms after the vowel
# under -58 dBFS, a [p] likewise, a final [s] fading out from -57 dBFS.
WORDS = [("huit", "Hit"), ("la jupe", "la Zyp"), ("l'ananas", "lananas")]


def cut_at_minus_50(samples):
    """A recording cut the way that lost these ends: 4 ms before the first sample at
    -50 dBFS and 60 ms after the last."""
    levelled, _ = level(samples, RATE)
    loud = np.nonzero(np.abs(levelled) >= 10 ** (-50 / 20))[0]
    return cut(levelled, RATE, (int(loud[0]), int(loud[-1])), 0.004, 0.060)


class Recordings(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.renderings = {word: rendering(markup(phones)) for word, phones in WORDS}

    def test_a_cut_that_loses_the_last_sound_fails(self):
        for word, _phones in WORDS:
            with self.subTest(word=word):
                said = problems(cut_at_minus_50(self.renderings[word]), self.renderings[word], RATE,
                                xsampa_phones(_phones))
                self.assertTrue(any("lost after its end" in s for s in said), said)

    def test_a_recording_keeps_every_sound_and_every_edge_consonant_is_heard(self):
        for word, phones in WORDS:
            with self.subTest(word=word):
                out, loudness, before, after = make_recording(self.renderings[word], RATE,
                                                              xsampa_phones(phones))
                self.assertEqual(problems(out, self.renderings[word], RATE, xsampa_phones(phones)), [])
                self.assertAlmostEqual(loudness, -18.0, delta=0.05)
                self.assertGreater(before["last"][1], AUDIBLE_DB)
                self.assertLessEqual(after["last"][1], AUDIBLE_DB)

    def test_a_recording_ending_too_soon_after_the_last_sound_fails(self):
        word, phones = WORDS[0]
        out, _loudness, _before, _after = make_recording(self.renderings[word], RATE,
                                                         xsampa_phones(phones))
        said = problems(out[:len(out) - int(0.040 * RATE)], self.renderings[word], RATE,
                        xsampa_phones(phones))
        self.assertTrue(any("after the voice's last sound" in s for s in said), said)

    def test_a_lift_that_reaches_a_vowel_fails(self):
        word, phones = WORDS[0]
        out, _loudness, _before, _after = make_recording(self.renderings[word], RATE,
                                                         xsampa_phones(phones))
        louder = np.array(out)
        middle = len(louder) // 4
        louder[middle:middle + 200] *= 1.05
        said = problems(louder, self.renderings[word], RATE, xsampa_phones(phones))
        self.assertTrue(any("vowels differ" in s for s in said), said)


if __name__ == "__main__":
    unittest.main()
