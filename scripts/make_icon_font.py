#!/usr/bin/python3
"""Generates the icon font "Velmara.ttf" with fontTools (Debian: python3-fonttools).

Usage: make_icon_font.py <output.ttf>
       make_icon_font.py --check <font.ttf>   (fails when the font differs from a fresh one)

Every glyph a screen of the program draws from the icon font has a code point here, in the
private-use area (U+E9xx, U+EAxx, U+EBxx) or at the code points the dialogs share with Font Awesome
(U+F0xx). The glyphs are plain geometric shapes; the output is the same byte for byte on every
run (fixed timestamps), so the checked-in font can be compared with a fresh one.
"""
import io
import math
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

EM = 1000
ASCENT = 800
DESCENT = -200
FIXED_TIME = 3600 * 24 * 365 * 90  # seconds since 1904, any fixed value keeps the output stable


def polygon(pen, points):
    pen.moveTo(points[0])
    for point in points[1:]:
        pen.lineTo(point)
    pen.closePath()


def ring(pen, cx, cy, radius, steps=24, clockwise=True):
    angles = [2 * math.pi * i / steps for i in range(steps)]
    if not clockwise:
        angles.reverse()
    polygon(pen, [(round(cx + radius * math.sin(a)), round(cy + radius * math.cos(a))) for a in angles])


def cross(pen):
    polygon(pen, [(150, 50), (500, 400), (850, 50), (950, 150), (600, 500), (950, 850), (850, 950),
                  (500, 600), (150, 950), (50, 850), (400, 500), (50, 150)])


def chevron(pen, up):
    points = [(100, 300), (500, 700), (900, 300), (800, 200), (500, 500), (200, 200)]
    polygon(pen, points if up else [(x, 900 - y + 100) for x, y in reversed(points)])


def caret(pen, up):
    polygon(pen, [(150, 300), (500, 700), (850, 300)] if up else [(150, 650), (850, 650), (500, 250)])


def heart(pen, filled):
    outline = [(500, 100), (100, 500), (100, 700), (250, 850), (400, 850), (500, 750), (600, 850),
               (750, 850), (900, 700), (900, 500)]
    polygon(pen, list(reversed(outline)))
    if not filled:
        polygon(pen, [(500, 250), (800, 530), (800, 650), (720, 750), (620, 750), (500, 630), (380, 750),
                      (280, 750), (200, 650), (200, 530)])


def disc(pen, hollow):
    ring(pen, 500, 450, 400)
    if hollow:
        ring(pen, 500, 450, 280, clockwise=False)


def bars(pen, count):
    height = 700 // (2 * count - 1)
    for i in range(count):
        top = 800 - 2 * i * height
        polygon(pen, [(100, top - height), (100, top), (900, top), (900, top - height)])


def arrow(pen, direction):
    up = [(500, 850), (850, 450), (620, 450), (620, 50), (380, 50), (380, 450), (150, 450)]
    polygon(pen, up if direction == "up" else [(x, 900 - y) for x, y in reversed(up)])


def folder(pen, open_):
    polygon(pen, [(50, 100), (50, 800), (400, 800), (480, 700), (950, 700), (950, 100)])
    if open_:
        polygon(pen, [(150, 200), (850, 200), (850, 550), (150, 550)][::-1])


def pencil(pen):
    polygon(pen, [(100, 100), (150, 300), (700, 850), (850, 700), (300, 150)])


def warning(pen):
    polygon(pen, [(500, 900), (950, 50), (50, 50)])
    polygon(pen, [(450, 300), (550, 300), (550, 650), (450, 650)])


def gear(pen):
    teeth = 8
    outline = []
    for i in range(teeth * 4):
        angle = 2 * math.pi * i / (teeth * 4)
        radius = 420 if (i % 4) in (1, 2) else 320
        outline.append((round(500 + radius * math.sin(angle)), round(450 + radius * math.cos(angle))))
    polygon(pen, outline)
    ring(pen, 500, 450, 140, clockwise=False)


def playlist_add(pen):
    for top, right in ((800, 900), (600, 600), (400, 600)):
        polygon(pen, [(100, top - 120), (100, top), (right, top), (right, top - 120)])
    polygon(pen, [(700, 100), (700, 250), (550, 250), (550, 370), (700, 370), (700, 520), (820, 520), (820, 370),
                  (970, 370), (970, 250), (820, 250), (820, 100)])


def range_arrow(pen):
    polygon(pen, [(50, 450), (300, 700), (300, 520), (700, 520), (700, 700), (950, 450), (700, 200), (700, 380),
                  (300, 380), (300, 200)])


def square(pen, inset):
    polygon(pen, [(inset, inset), (inset, 1000 - inset - 100), (1000 - inset, 1000 - inset - 100),
                  (1000 - inset, inset)])


# Code point -> (glyph name, drawing).
GLYPHS = {
    0xE900: ("factory-bank", lambda pen: square(pen, 100)),
    0xE905: ("close", cross),
    0xE908: ("dropdown", lambda pen: caret(pen, False)),
    0xE90E: ("alert", warning),
    0xE90F: ("info", lambda pen: disc(pen, True)),
    0xE913: ("menu", lambda pen: bars(pen, 3)),
    0xE97D: ("edit", pencil),
    0xE994: ("settings", gear),
    0xE999: ("search", lambda pen: disc(pen, True)),
    0xE9F1: ("arrow-up", lambda pen: arrow(pen, "up")),
    0xE9F2: ("arrow-down", lambda pen: arrow(pen, "down")),
    0xE9FE: ("rename", pencil),
    0xEA0A: ("delete", cross),
    0xEA0D: ("add", lambda pen: polygon(pen, [(400, 100), (400, 400), (100, 400), (100, 600), (400, 600),
                                               (400, 900), (600, 900), (600, 600), (900, 600), (900, 400),
                                               (600, 400), (600, 100)])),
    0xEA12: ("title-info", lambda pen: disc(pen, False)),
    0xEA16: ("list", lambda pen: bars(pen, 4)),
    0xEA1A: ("export", lambda pen: arrow(pen, "up")),
    0xEA1B: ("import-image", lambda pen: arrow(pen, "down")),
    0xEA1C: ("save", lambda pen: square(pen, 150)),
    0xEA31: ("minus", lambda pen: bars(pen, 1)),
    0xEA46: ("folder-open", lambda pen: folder(pen, True)),
    0xEA48: ("folder", lambda pen: folder(pen, False)),
    0xEA4A: ("arrow", lambda pen: chevron(pen, False)),
    0xEA82: ("user-bank", lambda pen: square(pen, 250)),
    0xEAAC: ("heart-outline", lambda pen: heart(pen, False)),
    0xEAAD: ("heart", lambda pen: heart(pen, True)),
    0xEB2B: ("playlist-add", playlist_add),
    0xEB4F: ("range", range_arrow),
    0xF044: ("pencil-square", pencil),
    0xF071: ("warning", warning),
    0xF077: ("chevron-up", lambda pen: chevron(pen, True)),
    0xF078: ("chevron-down", lambda pen: chevron(pen, False)),
    0xF0AC: ("globe", lambda pen: disc(pen, True)),
    0xF0D7: ("caret-down", lambda pen: caret(pen, False)),
    0xF0D8: ("caret-up", lambda pen: caret(pen, True)),
}


def build():
    names = [".notdef", "space"] + [name for name, _ in GLYPHS.values()]
    builder = FontBuilder(EM, isTTF=True)
    builder.setupGlyphOrder(names)
    cmap = {0x20: "space"}
    cmap.update({code: name for code, (name, _) in GLYPHS.items()})
    builder.setupCharacterMap(cmap)
    glyphs = {}
    for name in (".notdef", "space"):
        pen = TTGlyphPen(None)
        if name == ".notdef":
            square(pen, 200)
        glyphs[name] = pen.glyph()
    for name, draw in GLYPHS.values():
        pen = TTGlyphPen(None)
        draw(pen)
        glyphs[name] = pen.glyph()
    builder.setupGlyf(glyphs)
    builder.setupHorizontalMetrics({name: (EM, getattr(glyphs[name], "xMin", 0))
                                    for name in names})
    builder.setupHorizontalHeader(ascent=ASCENT, descent=DESCENT)
    builder.setupNameTable({"familyName": "Velmara", "styleName": "Regular"})
    builder.setupOS2(sTypoAscender=ASCENT, sTypoDescender=DESCENT, usWinAscent=ASCENT, usWinDescent=-DESCENT)
    builder.setupPost()
    builder.updateHead(created=FIXED_TIME, modified=FIXED_TIME)
    return builder.font


def font_bytes():
    font = build()
    font.recalcTimestamp = False
    stream = io.BytesIO()
    font.save(stream)
    return stream.getvalue()


def main(argv):
    if len(argv) == 3 and argv[1] == "--check":
        with open(argv[2], "rb") as existing:
            if existing.read() != font_bytes():
                print(f"{argv[2]} differs from the generated icon font: run {argv[0]} {argv[2]}", file=sys.stderr)
                return 1
        return 0
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    with open(argv[1], "wb") as out:
        out.write(font_bytes())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
