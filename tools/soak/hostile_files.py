#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lays hostile word files in the user's documents folder for the soak: "Autres" opens its file
dialog there, so a random walk through it may choose any of them. The pictures they borrow come
from the program's data folder. With --maker, the files the word-list maker meets besides:
vocabulary files (entities, external ones, deep nesting, a huge one, pictures from elsewhere and
huge ones), pictures (progressive, huge, cut, a FIFO, a link to /dev/zero) and a list of its own
kind whose recordings are too large to hold.

    hostile_files.py [--maker] DATA_FOLDER DOCUMENTS_FOLDER
"""
import os
import shutil
import struct
import sys
import zlib


def flat_jpeg(width, height):
    """A flat grey baseline JPEG of any size, written as bytes (two zero bits a block)."""
    def segment(marker, body):
        return b"\xff" + bytes([marker]) + struct.pack(">H", len(body) + 2) + body
    one_code = b"\x01" + b"\x00" * 15 + b"\x00"
    blocks = ((width + 7) // 8) * ((height + 7) // 8)
    return (b"\xff\xd8" + segment(0xDB, b"\x00" + b"\x01" * 64)
            + segment(0xC0, b"\x08" + struct.pack(">HH", height, width) + b"\x01\x01\x11\x00")
            + segment(0xC4, b"\x00" + one_code) + segment(0xC4, b"\x10" + one_code)
            + segment(0xDA, b"\x01\x01\x00\x00\x3f\x00") + b"\x00" * ((blocks * 2 + 7) // 8) + b"\xff\xd9")


def wav(rate=22050, samples=2205, fmt_size=16, data_size=None, bits=16, extra=b""):
    frame = bits // 8
    data_size = samples * frame + len(extra) if data_size is None else data_size
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate * frame, frame, bits)
    body = b"\x00" * samples * frame + extra
    return (b"RIFF" + struct.pack("<I", 36 + len(body)) + b"WAVEfmt " + struct.pack("<I", fmt_size) + fmt
            + b"data" + struct.pack("<I", data_size) + body)


def main(data_folder, folder):
    def path(name):
        return os.path.join(folder, name)

    def write(name, data):
        with open(path(name), "wb") as f:
            f.write(data)

    farm = os.path.join(data_folder, "Pictures", "Farm")
    pictures = sorted(p for p in os.listdir(farm) if p[-5].isdigit())[:9] if os.path.isdir(farm) else []
    words = ["le chat", "la vache", "le cochon", "le mouton", "l’âne", "la poule", "le canard", "le cheval",
             "la chèvre", "le lapin", "le chien", "la dinde"]

    # A good file whose recordings lie, and whose twelfth entry has a FIFO for a picture.
    write("Ferme.txt", "\n".join(words).encode("utf-8") + b"\n")
    for m in range(12):
        if m < len(pictures):
            shutil.copy(os.path.join(farm, pictures[m % len(pictures)]), path(f"Ferme{m}.jpg"))
    os.mkfifo(path("Ferme11.jpg")) if not os.path.exists(path("Ferme11.jpg")) else None
    write("Ferme0.wav", wav(fmt_size=0x7FFF0000))
    write("Ferme1.wav", wav()[:30])
    write("Ferme2.wav", wav(data_size=1 << 30))
    os.mkfifo(path("Ferme3.wav"))
    write("Ferme4.wav", wav())
    write("Ferme5.wav", wav(extra=b"\x00"))  # ends in half a sample frame
    write("Ferme6.wav", wav(bits=24))
    write("Ferme7.wav", wav(data_size=0))  # streamed: no sizes in the header

    # Words that look like markup: a picture read from /dev/zero or from a FIFO, bold, an entity.
    os.mkfifo(path("Balises-tube"))
    markup = ['<img src="/dev/zero">', f'<img src="{path("Balises-tube")}">', "<b>gras</b>", "&amp;",
              '<a href="file:///dev/zero">lien</a>', "<i>le chat</i>", "le <u>chien</u>", "<br>la vache",
              "<table><tr><td>le cochon"]
    write("Balises.txt", "\n".join(markup).encode("utf-8"))
    for m in range(len(markup)):
        if pictures:
            shutil.copy(os.path.join(farm, pictures[m % len(pictures)]), path(f"Balises{m}.jpg"))

    # UTF-8 with one stray Windows-1252 apostrophe.
    write("Melange.txt", "\n".join(words).encode("utf-8").replace("l’âne".encode("utf-8"), b"l\x92\xc3\xa2ne"))
    for m in range(len(words)):
        if pictures:
            shutil.copy(os.path.join(farm, pictures[m % len(pictures)]), path(f"Melange{m}.jpg"))

    # Empty fields, a DOS end, Windows-1252.
    write("Trous.txt", ",".join(["mot0", "", "mot2", " ", "mot4"]).encode() + b"\r\n"
          + "\r\n".join(words[:8]).encode("cp1252") + b"\r\n\x1a")
    for m in range(14):
        if pictures:
            shutil.copy(os.path.join(farm, pictures[m % len(pictures)]), path(f"Trous{m}.jpg"))

    # Nine phone-sized photos.
    write("Photos.txt", "\n".join(words[:9]).encode("utf-8"))
    photo = flat_jpeg(8000, 6000)
    for m in range(9):
        write(f"Photos{m}.jpg", photo)
    write("Geant.txt", "\n".join(words[:9]).encode("utf-8"))
    for m in range(9):
        write(f"Geant{m}.jpg", flat_jpeg(20000, 20000)[:400])

    os.mkfifo(path("Tube.txt"))
    os.symlink("/dev/zero", path("Zero.txt"))
    os.symlink("Boucle.txt", path("Boucle.txt"))
    os.mkdir(path("Dossier.txt"))
    with open(path("Enorme.txt"), "wb") as f:
        f.truncate(1 << 30)
    write("Vide.txt", b"")
    write("Binaire.txt", bytes((i * 37) % 251 for i in range(4000)))
    write("Long.txt", b"a" * (300 * 1024) + b"\n")


def progressive_jpeg(width, height):
    """A flat grey progressive JPEG of any size: one scan of the blocks' mean values, a bit each."""
    def segment(marker, body):
        return b"\xff" + bytes([marker]) + struct.pack(">H", len(body) + 2) + body
    one_code = b"\x01" + b"\x00" * 15 + b"\x00"
    blocks = ((width + 7) // 8) * ((height + 7) // 8)
    return (b"\xff\xd8" + segment(0xDB, b"\x00" + b"\x01" * 64)
            + segment(0xC2, b"\x08" + struct.pack(">HH", height, width) + b"\x01\x01\x11\x00")
            + segment(0xC4, b"\x00" + one_code) + segment(0xDA, b"\x01\x01\x00\x00\x00\x00")
            + b"\x00" * ((blocks + 7) // 8) + b"\xff\xd9")


def plain_png(width, height):
    """A black and white PNG of one colour, which compresses to almost nothing."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    row = b"\x00" + b"\x00" * ((width + 7) // 8)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 1, 0, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(row * height, 9)) + chunk(b"IEND", b""))


def kvtml(words, images=None, prologue=""):
    entries = "".join(
        f'<entry><translation id="1"><text>{w}</text>'
        + (f"<image>{images[i % len(images)]}</image>" if images else "") + "</translation></entry>"
        for i, w in enumerate(words))
    return (f'<?xml version="1.0"?>{prologue}<kvtml version="2.0"><identifiers><identifier id="1">'
            f"<locale>fr</locale></identifier></identifiers><entries>{entries}</entries></kvtml>").encode("utf-8")


def maker_files(data_folder, folder):
    def path(name):
        return os.path.join(folder, name)

    def write(name, data):
        with open(path(name), "wb") as f:
            f.write(data)

    words = [f"le mot {n}" for n in range(101)]
    laughs = "".join(f'<!ENTITY l{n} "{"".join(f"&l{n - 1};" for _ in range(10))}">' for n in range(1, 10))
    write("Rires.kvtml", kvtml(["&l9;"], prologue=f'<!DOCTYPE kvtml [<!ENTITY l0 "ha">{laughs}]>'))
    write("Externe.kvtml", kvtml(["le &x; chat"], prologue='<!DOCTYPE kvtml SYSTEM "file:///dev/zero" '
                                                             '[<!ENTITY x SYSTEM "file:///etc/passwd">]>'))
    write("Profond.kvtml", b"<kvtml><entries>" + b"<entry>" * 100000 + b"</entry>" * 100000 + b"</entries></kvtml>")
    write("Lourd.kvtml", kvtml(words) + b" " * (9 << 20))
    write("geante.png", plain_png(8000, 8000))
    write("progressive.jpg", progressive_jpeg(10900, 10900))
    write("coupee.jpg", flat_jpeg(250, 180)[:120])
    os.mkfifo(path("tube.png"))
    os.symlink("/dev/zero", path("zero.png"))
    write("Geante.kvtml", kvtml(words, ["geante.png"]))
    write("Progressive.kvtml", kvtml(words, ["progressive.jpg"]))
    write("Chemins.kvtml", kvtml(words[:12], ["/etc/passwd", "file:///etc/hostname", "../../../etc/passwd",
                                              "tube.png", "zero.png", "coupee.jpg", "Ferme0.jpg", "nulle-part.png"]))
    write("Bon.kvtml", kvtml(words[:9], [f"Ferme{m}.jpg" for m in range(9)]))

    # A list of the maker's own kind whose recordings are far too large to hold (sparse files).
    os.makedirs(path("Grands"), exist_ok=True)
    with open(path("Grands/Grands.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(words[:9]) + "\n")
    for m in range(9):
        shutil.copy(path(f"Ferme{m}.jpg"), path(f"Grands/Grands{m}.jpg")) if os.path.exists(path(f"Ferme{m}.jpg")) else None
        with open(path(f"Grands/Grands{m}.wav"), "wb") as f:
            f.write(wav(samples=1, data_size=18 << 20)[:44])
            f.truncate(44 + (18 << 20))


if __name__ == "__main__":
    if sys.argv[1] == "--maker":
        maker_files(sys.argv[2], sys.argv[3])
    else:
        main(sys.argv[1], sys.argv[2])
