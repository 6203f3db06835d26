#!/usr/bin/python3
"""Cuts a font down to the characters listed in a file and checks that the cut keeps each one:
subset-font.py FONT CHARACTERS OUTPUT. Exits 1, naming them, when the font lacks any."""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def main(font_path, characters_path, output_path):
    with open(characters_path, encoding="utf-8") as listed:
        characters = sorted(set(listed.read()) - {"\n"})
    options = subset.Options()
    options.hinting = False
    options.drop_tables += ["FFTM"]  # a timestamp: the same input must give the same bytes
    font = subset.load_font(font_path, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in characters])
    subsetter.subset(font)
    subset.save_font(font, output_path, options)
    kept = TTFont(output_path).getBestCmap()
    missing = [c for c in characters if ord(c) not in kept]
    if missing:
        names = ", ".join(f"U+{ord(c):04X} {c!r}" for c in missing)
        print(f"subset-font: {font_path} has no glyph for {names}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        print("usage: subset-font.py FONT CHARACTERS OUTPUT", file=sys.stderr)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
