"""The web build's fonts are cut to what the game draws (scripts/cut-fonts): every character of every text the
game's code and data hold must still have its glyph there, or the page would draw a box where the desktop draws
the letter. Usage: CutFontsTest.py
"""

import glob
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
# Where the game's texts are written: the controllers, the scenes' builders, and the data they read.
SOURCES = ["game", "scenes"]
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ESCAPE = re.compile(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})|((?:\\x[0-9a-fA-F]{2})+)")


def decoded(literal):
    """A C++ string literal's characters, its \\u, \\U and \\x escapes (UTF-8 bytes) decoded."""
    def one(match):
        if match.group(3):
            return bytes(int(byte, 16) for byte in match.group(3).split("\\x")[1:]).decode("utf-8", "replace")
        return chr(int(match.group(1) or match.group(2), 16))
    return ESCAPE.sub(one, literal)


def font_tables(font, out):
    """The font's character map (code point to glyph name) and its glyphs' advance widths, read with Debian's ttx
    (fonttools), which the machine's own Python need not be able to import."""
    dump = os.path.join(out, os.path.basename(font) + ".ttx")
    subprocess.run(["ttx", "-q", "-t", "cmap", "-t", "hmtx", "-o", dump, font], check=True)
    tree = ElementTree.parse(dump)
    cmap = {int(entry.get("code"), 16): entry.get("name") for entry in tree.iter("map")}
    widths = {entry.get("name"): int(entry.get("width")) for entry in tree.iter("mtx")}
    return cmap, widths


def json_strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for item in value:
            yield from json_strings(item)
    elif isinstance(value, dict):
        for key, item in value.items():
            yield key
            yield from json_strings(item)


def game_texts():
    texts = []
    for folder in SOURCES:
        for path in glob.glob(os.path.join(ROOT, folder, "**", "*.[ch]*"), recursive=True):
            with open(path, encoding="utf-8") as source:
                for line in source:
                    if not line.lstrip().startswith("#include"):
                        texts.extend((path, decoded(text)) for text in LITERAL.findall(line))
    for path in glob.glob(os.path.join(ROOT, "assets", "**", "*.json"), recursive=True):
        with open(path, encoding="utf-8") as data:
            texts.extend((path, text) for text in json_strings(json.load(data)))
    return texts


class CutFontsTest(unittest.TestCase):
    def test_every_character_of_the_games_texts_is_in_the_cut_text_fonts(self):
        texts = game_texts()
        self.assertTrue(any(text == "Roll the dice. Build your house." for _, text in texts), "the texts were not found")
        with tempfile.TemporaryDirectory() as out:
            subprocess.run([os.path.join(ROOT, "scripts", "cut-fonts"), out], check=True)
            for name in ("Comfortaa-Regular.ttf", "Comfortaa-Bold.ttf"):
                cmap, widths = font_tables(os.path.join(out, name), out)
                missing = sorted({(character, os.path.relpath(path, ROOT)) for path, text in texts
                                  for character in text if character >= " " and ord(character) not in cmap})
                self.assertEqual(missing, [], "%s lacks these characters of the game's texts" % name)
                # The cut keeps the glyphs as they were: a letter is as wide as in the whole font.
                whole_cmap, whole_widths = font_tables(os.path.join("/usr/share/fonts/truetype/comfortaa", name), out)
                for character in "W1×…":
                    self.assertEqual(widths[cmap[ord(character)]], whole_widths[whole_cmap[ord(character)]], character)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
