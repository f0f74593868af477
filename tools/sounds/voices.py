# SPDX-License-Identifier: GPL-3.0-or-later
"""The two French voices the sound tool uses, and the word lists it reads.

Pico (pico2wave, fr-FR) speaks every recording; espeak-ng gives the second,
independent reading of each word that Pico's own reading is checked against.
"""

import ctypes
import subprocess
import unicodedata

import numpy as np

PICO_RATE = 16000
ESPEAK = ["espeak-ng", "-v", "fr", "-b", "1", "-q", "-x"]   # -b 1: the text is UTF-8


def read_tsv(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n").rstrip("\r")
            if line.strip() and not line.startswith("#"):
                rows.append(line.split("\t"))
    return rows


def clean(text):
    """NFC form, and the typographic apostrophe read as a plain one."""
    return unicodedata.normalize("NFC", text).replace("\u2019", "'").strip()


def read_catalogue(path):
    """[(title, folder, [nine words])] in file order."""
    sets = []
    for fields in read_tsv(path):
        if len(fields) != 11:
            raise SystemExit("%s: a set needs a title, a folder and nine words: %r" % (path, fields))
        sets.append((fields[0], fields[1], [unicodedata.normalize("NFC", w) for w in fields[2:]]))
    return sets


def read_alphabet(path):
    """[(letter, X-SAMPA of its French name, the name as written)] for A to Z."""
    letters = [(f[0], f[1], f[2] if len(f) > 2 else "") for f in read_tsv(path)]
    if [l for l, _x, _n in letters] != [chr(c) for c in range(65, 91)]:
        raise SystemExit("%s: the letters must be A to Z, once each, in order" % path)
    return letters


def read_pronunciation(path):
    """word -> (X-SAMPA to speak, why): the readings decided by hand."""
    table = {}
    for fields in read_tsv(path):
        if len(fields) != 3:
            raise SystemExit("%s: expected word<TAB>X-SAMPA<TAB>why: %r" % (path, fields))
        word = clean(fields[0])
        if word in table:
            raise SystemExit("%s: %r is listed twice" % (path, word))
        table[word] = (fields[1], fields[2])
    return table


def espeak_reading(text):
    """espeak-ng's phonemes (-x mnemonics) for a text."""
    out = subprocess.run(ESPEAK + [clean(text)], check=True, capture_output=True).stdout
    return " ".join(out.decode("utf-8").split())


class _Pico:
    """Pico's French voice through its library, as pico2wave drives it.

    One engine serves every request; a full reset before each text makes the
    samples the same as a fresh pico2wave run gives (without the reset, what
    one text leaves in the engine colours the next), at a fifth of the cost."""

    LANG = "/usr/share/pico/lang/"
    RESOURCES = ("fr-FR_ta.bin", "fr-FR_nk0_sg.bin")
    STEP_BUSY = 201
    RESET_FULL = 0

    def __init__(self):
        self.lib = ctypes.CDLL("libttspico.so.0")
        self.memory = ctypes.create_string_buffer(2500000)
        self.system = ctypes.c_void_p()
        self._ok(self.lib.pico_initialize(self.memory, ctypes.c_uint32(len(self.memory)),
                                          ctypes.byref(self.system)), "start")
        names = []
        for name in self.RESOURCES:
            resource = ctypes.c_void_p()
            self._ok(self.lib.pico_loadResource(self.system, (self.LANG + name).encode(),
                                                ctypes.byref(resource)), "load " + name)
            text = ctypes.create_string_buffer(200)
            self._ok(self.lib.pico_getResourceName(self.system, resource, text), "name " + name)
            names.append(text.value)
        self._ok(self.lib.pico_createVoiceDefinition(self.system, b"fr"), "make the voice")
        for name in names:
            self._ok(self.lib.pico_addResourceToVoiceDefinition(self.system, b"fr", name),
                     "add " + name.decode())
        self.engine = ctypes.c_void_p()
        self._ok(self.lib.pico_newEngine(self.system, b"fr", ctypes.byref(self.engine)),
                 "start the engine")

    @staticmethod
    def _ok(status, what):
        if status != 0:
            raise SystemExit("Pico could not %s (status %d)" % (what, status))

    def speak(self, text):
        self._ok(self.lib.pico_resetEngine(self.engine, ctypes.c_int32(self.RESET_FULL)), "reset")
        # The closing NUL tells the engine the text is complete.
        data = text.encode("utf-8") + b"\0"
        out = bytearray()
        buffer = ctypes.create_string_buffer(256)
        put, got, kind = ctypes.c_int16(), ctypes.c_int16(), ctypes.c_int16()
        while data:
            self._ok(self.lib.pico_putTextUtf8(self.engine, data, ctypes.c_int16(min(len(data), 32000)),
                                               ctypes.byref(put)), "take the text")
            data = data[put.value:]
            while True:
                status = self.lib.pico_getData(self.engine, buffer, ctypes.c_int16(len(buffer)),
                                               ctypes.byref(got), ctypes.byref(kind))
                out += buffer.raw[:got.value]
                if status != self.STEP_BUSY:
                    break
        return bytes(out)


_engine = None


def pico(text):
    """Pico's French voice (16 kHz) speaking text, which may hold phoneme markup: float samples."""
    global _engine
    if _engine is None:
        _engine = _Pico()
    samples = np.frombuffer(_engine.speak(text), dtype="<i2").astype(np.float64) / 32768.0
    if not samples.any():
        raise SystemExit("Pico said nothing for %r" % text)
    return samples
