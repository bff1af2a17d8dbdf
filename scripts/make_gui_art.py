#!/usr/bin/python3
"""Draws the images of the GUI files (python3-pil) into resources/images/.

Usage: make_gui_art.py [<images folder>]   (default: resources/images beside scripts/)

Each drawing is made once per size folder, "100%", "150%" and "200%" (the folders a resolution's
"path" names, substituted for __SIZE__ in image names), at 1, 1.5 and 2 times its size; images that
do not depend on the size go to "Shared" and are named with that folder directly. Strips (".astr")
are packed by scripts/pack_astr.py. The output is the same on every run.
"""
import io
import math
import os
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pack_astr  # noqa: E402

SIZE_FOLDERS = {"100%": 1.0, "150%": 1.5, "200%": 2.0}
SUPERSAMPLE = 4
KNOB_FRAMES = 31
METER_FRAMES = 24
METER_SEGMENTS = 24

ACCENT = (79, 163, 224, 255)
LIGHT = (232, 232, 238, 255)
DIM = (154, 154, 168, 255)
BODY = (48, 48, 60, 255)
OUTLINE = (90, 90, 104, 255)
METER_LOW = (79, 224, 138, 255)
METER_MID = (224, 194, 79, 255)
METER_HIGH = (255, 59, 48, 255)


def canvas(width, height, scale):
    """A transparent supersampled canvas and the factor from design units to its pixels."""
    factor = scale * SUPERSAMPLE
    image = Image.new("RGBA", (round(width * scale) * SUPERSAMPLE, round(height * scale) * SUPERSAMPLE))
    return image, ImageDraw.Draw(image), factor


def finish(image):
    return image.resize((image.width // SUPERSAMPLE, image.height // SUPERSAMPLE), Image.LANCZOS)


def box(f, x0, y0, x1, y1):
    return [x0 * f, y0 * f, x1 * f, y1 * f]


def logo(scale):
    """The toolbar mark: a rounded square holding a "T" of two bars. 28 x 28."""
    image, draw, f = canvas(28, 28, scale)
    draw.rounded_rectangle(box(f, 1, 1, 27, 27), radius=6 * f, fill=ACCENT)
    draw.rectangle(box(f, 7, 7, 21, 11), fill=LIGHT)
    draw.rectangle(box(f, 12, 11, 16, 22), fill=LIGHT)
    return finish(image)


def no_device(scale):
    """The "No Device" picture: a unit's front with knobs and a loose cable. 200 x 120."""
    image, draw, f = canvas(200, 120, scale)
    draw.rounded_rectangle(box(f, 10, 20, 150, 80), radius=8 * f, fill=BODY, outline=OUTLINE, width=round(2 * f))
    for i in range(3):
        cx = 40 + 35 * i
        draw.ellipse(box(f, cx - 10, 40, cx + 10, 60), outline=DIM, width=round(3 * f))
    draw.line([(150 * f, 50 * f), (168 * f, 50 * f)], fill=DIM, width=round(4 * f))
    draw.line([(178 * f, 70 * f), (178 * f, 100 * f), (120 * f, 100 * f)], fill=DIM, width=round(4 * f))
    draw.rectangle(box(f, 172, 58, 184, 72), fill=DIM)
    return finish(image)


def knob_frame(scale, position):
    """One frame of the image knob: a ring whose value arc runs from -135 to +135 degrees. 48 x 48."""
    image, draw, f = canvas(48, 48, scale)
    draw.ellipse(box(f, 8, 8, 40, 40), fill=BODY, outline=OUTLINE, width=round(2 * f))
    start, span = 135, 270
    draw.arc(box(f, 3, 3, 45, 45), start, start + span, fill=OUTLINE, width=round(3 * f))
    if position > 0:
        draw.arc(box(f, 3, 3, 45, 45), start, start + span * position, fill=ACCENT, width=round(3 * f))
    angle = math.radians(start + span * position)
    draw.line([(24 * f, 24 * f), ((24 + 13 * math.cos(angle)) * f, (24 + 13 * math.sin(angle)) * f)],
              fill=LIGHT, width=round(3 * f))
    return finish(image)


def meter_segment_colour(segment):
    """The colour of a meter segment counted from the bottom: green, yellow from 2/3, red at the top."""
    if segment >= METER_SEGMENTS - 2:
        return METER_HIGH
    return METER_MID if segment >= METER_SEGMENTS * 2 // 3 else METER_LOW


def meter_bar(scale, lit=METER_SEGMENTS):
    """A vertical meter of stacked segments, the lowest `lit` of them drawn. 14 x 180."""
    image, draw, f = canvas(14, 180, scale)
    pitch = 180 / METER_SEGMENTS
    for segment in range(lit):
        top = 180 - (segment + 1) * pitch
        draw.rectangle(box(f, 1, top + 1, 13, top + pitch - 1), fill=meter_segment_colour(segment))
    return finish(image)


def meter_peak(scale):
    """The peak marker of the image meters: a light bar. 14 x 4."""
    image, draw, f = canvas(14, 4, scale)
    draw.rectangle(box(f, 0, 1, 14, 3), fill=LIGHT)
    return finish(image)


def meter_peak_step(scale):
    """One frame of the image meters' peak strip: a light block the whole frame, one bar step and the
    4 pixels its neighbours overlap. 14 x 12."""
    image, draw, f = canvas(14, 12, scale)
    draw.rectangle(box(f, 0, 0, 14, 12), fill=LIGHT)
    return finish(image)


# The lit segments of each frame of the digit strip: 0-9, then minus, blank, decimal point and plus
# (the glyph order of an "imagetextslider").
SEGMENTS = ["abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg",
            "g", "", ".", "g+"]


def digit_frame(scale, lit):
    """One frame of the digit strip: a seven-segment glyph. 16 x 24."""
    image, draw, f = canvas(16, 24, scale)
    bars = {"a": (4, 2, 12, 4), "b": (12, 4, 14, 11), "c": (12, 13, 14, 20), "d": (4, 20, 12, 22),
            "e": (2, 13, 4, 20), "f": (2, 4, 4, 11), "g": (4, 11, 12, 13), "+": (7, 8, 9, 16)}
    for segment in lit:
        if segment == ".":
            draw.ellipse(box(f, 6, 18, 10, 22), fill=LIGHT)
        else:
            draw.rectangle(box(f, *bars[segment]), fill=LIGHT)
    return finish(image)


PAD_CELLS = 5


def pad_frame(scale, index):
    """One frame of the joystick pad: a grid with the dot in cell `index` (row by row from the top
    left, the order a joystick reads its frames in). 120 x 120."""
    image, draw, f = canvas(120, 120, scale)
    draw.rounded_rectangle(box(f, 1, 1, 119, 119), radius=6 * f, fill=BODY, outline=OUTLINE, width=round(2 * f))
    cell = 118 / PAD_CELLS
    for k in range(1, PAD_CELLS):
        draw.line([((1 + k * cell) * f, 4 * f), ((1 + k * cell) * f, 116 * f)], fill=OUTLINE, width=round(f))
        draw.line([(4 * f, (1 + k * cell) * f), (116 * f, (1 + k * cell) * f)], fill=OUTLINE, width=round(f))
    cx = 1 + (index % PAD_CELLS + 0.5) * cell
    cy = 1 + (index // PAD_CELLS + 0.5) * cell
    draw.ellipse(box(f, cx - 7, cy - 7, cx + 7, cy + 7), fill=ACCENT, outline=LIGHT, width=round(2 * f))
    return finish(image)


def matrix_cell(scale, on):
    """A cell of a matrix line: a rounded square, lit in the accent colour when on. 16 x 16."""
    image, draw, f = canvas(16, 16, scale)
    draw.rounded_rectangle(box(f, 2, 2, 14, 14), radius=3 * f, fill=ACCENT if on else BODY, outline=OUTLINE,
                           width=round(f))
    return finish(image)


BLACK_NOTES = {1, 3, 6, 8, 10}
# The picture keyboard: notes 48 to 72, white keys 24 x 110 and black keys 14 x 66 at 100 %.
PICTURE_KEYS = range(48, 73)
WHITE_W, WHITE_H, BLACK_W, BLACK_H = 24, 110, 14, 66
# The eight-position keyboard: notes 60 to 72, white keys 30 x 120 and black keys 18 x 72.
EIGHT_KEYS = range(60, 73)
EIGHT_WHITE_W, EIGHT_WHITE_H, EIGHT_BLACK_W, EIGHT_BLACK_H = 30, 120, 18, 72
PRESSED = (150, 200, 236, 255)
SHADOW = (120, 120, 132, 255)


def is_black(note):
    return note % 12 in BLACK_NOTES


def key_x(note, first, white_w, black_w):
    """A key's left edge: white keys side by side from `first`, black keys centred on the gap."""
    whites = sum(1 for n in range(first, note) if not is_black(n))
    return whites * white_w - black_w // 2 if is_black(note) else whites * white_w


def white_key(notes, note, white_w, white_h, black_w, black_h, fill, left_edge=None):
    """A white key cut around its black neighbours (transparent there), drawn 2 times its size and
    returned at its size; `left_edge` tints its left edge (a neighbour's state)."""
    image, draw, f = canvas(white_w, white_h, 1.0)
    draw.rectangle(box(f, 0, 0, white_w, white_h), fill=fill, outline=OUTLINE, width=round(f))
    if left_edge:
        draw.rectangle(box(f, 1, 1, 4, white_h - 1), fill=left_edge)
    cut = black_w / 2
    if note - 1 in notes and is_black(note - 1):
        draw.rectangle(box(f, 0, 0, cut, black_h), fill=(0, 0, 0, 0))
    if note + 1 in notes and is_black(note + 1):
        draw.rectangle(box(f, white_w - cut, 0, white_w, black_h), fill=(0, 0, 0, 0))
    return finish(image)


def black_key(black_w, black_h, fill, height=None):
    """A black key, at the top of a picture `height` high (its own height by default) that is
    transparent below it."""
    image, draw, f = canvas(black_w, height or black_h, 1.0)
    draw.rounded_rectangle(box(f, 0, 0, black_w, black_h), radius=2 * f, fill=fill, outline=OUTLINE, width=round(f))
    return finish(image)


def picture_keyboard(target):
    """The "keyboard" folder: key_up_<note>_bounds_<x>.png and key_down_..., one of each per note,
    all as high as the keyboard (the keyboard scales each picture to its height)."""
    os.makedirs(target, exist_ok=True)
    notes = set(PICTURE_KEYS)
    for note in PICTURE_KEYS:
        x = key_x(note, PICTURE_KEYS[0], WHITE_W, BLACK_W)
        for state, pressed in (("up", False), ("down", True)):
            if is_black(note):
                picture = black_key(BLACK_W, BLACK_H, ACCENT if pressed else BODY, WHITE_H)
            else:
                picture = white_key(notes, note, WHITE_W, WHITE_H, BLACK_W, BLACK_H, PRESSED if pressed else LIGHT)
            name = f"key_{state}_{note}_bounds_{x}.png"
            pack_astr.write_atomically(os.path.join(target, name), png_bytes(picture))


# The keyboard of split pictures: notes 48 to 60, each white key in an upper part (between the
# black keys) and a lower part, each part as high as the keyboard and transparent outside itself.
SPLIT_KEYS = range(48, 61)


def key_part(picture, top):
    """The upper (above the black keys' bottom) or the lower part of a key picture."""
    part = Image.new("RGBA", picture.size)
    area = (0, 0, picture.width, BLACK_H) if top else (0, BLACK_H, picture.width, picture.height)
    part.paste(picture.crop(area), (0, area[1]))
    return part


def split_keyboard(target):
    """The "keyboard_split" folder: key_<state>_<note>_bounds_<x>_<x end>_top.png for every key and
    ..._bottom.png for the white keys."""
    os.makedirs(target, exist_ok=True)
    notes = set(SPLIT_KEYS)
    for note in SPLIT_KEYS:
        x = key_x(note, SPLIT_KEYS[0], WHITE_W, BLACK_W)
        for state, pressed in (("up", False), ("down", True)):
            if is_black(note):
                parts = {"top": black_key(BLACK_W, BLACK_H, ACCENT if pressed else BODY, WHITE_H)}
            else:
                whole = white_key(notes, note, WHITE_W, WHITE_H, BLACK_W, BLACK_H, PRESSED if pressed else LIGHT)
                parts = {"top": key_part(whole, True), "bottom": key_part(whole, False)}
            for part, picture in parts.items():
                name = f"key_{state}_{note}_bounds_{x}_{x + picture.width}_{part}.png"
                pack_astr.write_atomically(os.path.join(target, name), png_bytes(picture))


def eight_positions_keyboard(target):
    """The "eight-positions-keyboard" folder: "info.txt" and key_<note>/pos_<p>_x_<x>.png, eight
    positions per white key (itself, the black and the white key to its left pressed: p - 1 =
    pressed + 2 black + 4 white) and two per black key."""
    os.makedirs(target, exist_ok=True)
    pack_astr.write_atomically(os.path.join(target, "info.txt"), b"eight-positions keyboard pictures\n")
    notes = set(EIGHT_KEYS)
    for note in EIGHT_KEYS:
        folder = os.path.join(target, f"key_{note}")
        os.makedirs(folder, exist_ok=True)
        x = key_x(note, EIGHT_KEYS[0], EIGHT_WHITE_W, EIGHT_BLACK_W)
        positions = 2 if is_black(note) else 8
        for index in range(positions):
            pressed, left_black, left_white = index & 1, index & 2, index & 4
            if is_black(note):
                picture = black_key(EIGHT_BLACK_W, EIGHT_BLACK_H, ACCENT if pressed else BODY)
            else:
                edge = SHADOW if left_black else (ACCENT if left_white else None)
                picture = white_key(notes, note, EIGHT_WHITE_W, EIGHT_WHITE_H, EIGHT_BLACK_W, EIGHT_BLACK_H,
                                    PRESSED if pressed else LIGHT, edge)
            pack_astr.write_atomically(os.path.join(folder, f"pos_{index + 1}_x_{x}.png"), png_bytes(picture))


# The drawbars of an organ, 16' to 1': brown for the subharmonics, white for the octaves, black for
# the other harmonics. Frame 0 of the strip is a white one.
DRAWBAR_COLOURS = ["white", "brown", "brown", "white", "white", "black", "white", "black", "black", "white"]
DRAWBAR_FILLS = {"white": (232, 228, 214, 255), "brown": (122, 70, 38, 255), "black": (28, 28, 32, 255)}


def drawbar_frame(scale, colour):
    """One drawbar of the organ wave drawer: a cap in the drawbar's colour on a steel rod. 24 x 72."""
    image, draw, f = canvas(24, 72, scale)
    draw.rectangle(box(f, 9, 20, 15, 72), fill=DIM, outline=OUTLINE, width=round(f))
    draw.rounded_rectangle(box(f, 1, 1, 23, 26), radius=4 * f, fill=DRAWBAR_FILLS[colour], outline=OUTLINE,
                           width=round(2 * f))
    draw.line([(5 * f, 13 * f), (19 * f, 13 * f)], fill=OUTLINE if colour == "white" else LIGHT, width=round(f))
    return finish(image)


# The frames of a lamp drawn as JPEG pictures "lamp_jpg1.jpg" to "lamp_jpg3.jpg" (no strip file: an
# animation reads them by number, with its "img-ext"), and the first as "lamp_jpg.jpg", which names
# the strip. Flat colours, which JPEG keeps within a few levels. 24 x 24.
LAMP_JPEG_COLOURS = [(200, 40, 40), (40, 200, 40), (40, 40, 200)]


def jpeg_bytes(colour, scale):
    image = Image.new("RGB", (round(24 * scale), round(24 * scale)), colour)
    stream = io.BytesIO()
    image.save(stream, "JPEG", quality=95)
    return stream.getvalue()


def write_strip(target, name, frames):
    """The strip "<name>.astr" and its first frame as "<name>.png", which image sliders load first."""
    pack_astr.write_atomically(os.path.join(target, f"{name}.astr"), pack_astr.pack(frames))
    pack_astr.write_atomically(os.path.join(target, f"{name}.png"), frames[0][1])


def noise_tile():
    """A faint repeating grain for large panels, the same at every size. 64 x 64."""
    image = Image.new("RGBA", (64, 64))
    state = 12345
    for y in range(64):
        for x in range(64):
            state = (state * 1103515245 + 12345) & 0x7FFFFFFF
            image.putpixel((x, y), (255, 255, 255, (state >> 16) % 5))
    return image


# A vector badge, twice as wide as high: a black disc, which a component paints in its text colour,
# beside a white square, which keeps its colour.
BADGE_SVG = (
    '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">'
    '<circle cx="10" cy="10" r="8" fill="#000000"/>'
    '<rect x="22" y="2" width="16" height="16" fill="#FFFFFF"/>'
    '</svg>\n'
)


def png_bytes(image):
    stream = io.BytesIO()
    image.save(stream, "PNG", optimize=False)
    return stream.getvalue()


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                                       "resources", "images")
    for folder, scale in SIZE_FOLDERS.items():
        target = os.path.join(root, folder)
        os.makedirs(target, exist_ok=True)
        pack_astr.write_atomically(os.path.join(target, "logo.png"), png_bytes(logo(scale)))
        pack_astr.write_atomically(os.path.join(target, "no_device.png"), png_bytes(no_device(scale)))
        frames = [(f"knob {i}", png_bytes(knob_frame(scale, i / (KNOB_FRAMES - 1)))) for i in range(KNOB_FRAMES)]
        write_strip(target, f"knob_{KNOB_FRAMES}", frames)
        digits = [(f"digit {i}", png_bytes(digit_frame(scale, lit))) for i, lit in enumerate(SEGMENTS)]
        write_strip(target, f"digits_{len(SEGMENTS)}", digits)
        pads = [(f"pad {i}", png_bytes(pad_frame(scale, i))) for i in range(PAD_CELLS * PAD_CELLS)]
        write_strip(target, f"pad_{PAD_CELLS * PAD_CELLS}", pads)
        drawbars = [(f"drawbar {i}", png_bytes(drawbar_frame(scale, colour))) for i, colour in enumerate(DRAWBAR_COLOURS)]
        write_strip(target, f"drawbar_{len(DRAWBAR_COLOURS)}", drawbars)
        pack_astr.write_atomically(os.path.join(target, "meter_bar.png"), png_bytes(meter_bar(scale)))
        pack_astr.write_atomically(os.path.join(target, "meter_peak.png"), png_bytes(meter_peak(scale)))
        frames = [(f"meter {i}", png_bytes(meter_bar(scale, i * METER_SEGMENTS // (METER_FRAMES - 1))))
                  for i in range(METER_FRAMES)]
        pack_astr.write_atomically(os.path.join(target, f"meter_{METER_FRAMES}.astr"), pack_astr.pack(frames))
        # The peak strip is named "meter_peaks.png" in a page: no such image, so the meters take it as
        # a strip, found by its first frame "meter_peaks1.png" and read from "meter_peaks.astr".
        peaks = [(f"meter peak {i}", png_bytes(meter_peak_step(scale))) for i in range(METER_FRAMES)]
        pack_astr.write_atomically(os.path.join(target, "meter_peaks.astr"), pack_astr.pack(peaks))
        pack_astr.write_atomically(os.path.join(target, "meter_peaks1.png"), peaks[0][1])
        lamps = [jpeg_bytes(colour, scale) for colour in LAMP_JPEG_COLOURS]
        pack_astr.write_atomically(os.path.join(target, "lamp_jpg.jpg"), lamps[0])
        for i, lamp in enumerate(lamps):
            pack_astr.write_atomically(os.path.join(target, f"lamp_jpg{i + 1}.jpg"), lamp)
        for state, on in (("On", True), ("Off", False)):
            pack_astr.write_atomically(os.path.join(target, f"matrix_cell{state}.png"),
                                       png_bytes(matrix_cell(scale, on)))
    shared = os.path.join(root, "Shared")
    os.makedirs(shared, exist_ok=True)
    pack_astr.write_atomically(os.path.join(shared, "noise.png"), png_bytes(noise_tile()))
    pack_astr.write_atomically(os.path.join(shared, "badge.svg"), BADGE_SVG.encode("utf-8"))
    picture_keyboard(os.path.join(shared, "keyboard"))
    eight_positions_keyboard(os.path.join(shared, "eightkeys"))
    split_keyboard(os.path.join(shared, "keyboard_split"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
