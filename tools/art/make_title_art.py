#!/usr/bin/env python3
"""Writes assets/ui/title/title_art.svg: the "ORCHARD DROP" wordmark with the game's fruits
tumbling around it, on a transparent 1000 x 720 picture.

The letters are thick round-capped strokes along hand-set centre lines, drawn in layers (soft
shadow, cream sticker rim, dark extrusion and outline, juicy gradient, gloss), so the letters of a
line share one outline. The fruits are the game's own bodies and faces, read from
assets/game/, so the title always shows the fruit the player drops. Run from anywhere:
python3 tools/art/make_title_art.py
"""
import os
import re

from make_fruit_art import f, sparkle

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
OUT = os.path.join(ROOT, "ui", "title", "title_art.svg")
WIDTH, HEIGHT = 1000, 720

# Centre lines on a 100-unit cap height, the top at y = 0; each letter's advance width follows.
LETTERS = {
    "O": ("M42 0C65 0 84 22 84 50C84 78 65 100 42 100C19 100 0 78 0 50C0 22 19 0 42 0Z", 84),
    "R": ("M0 100V0H34C54 0 66 12 66 29C66 46 54 58 34 58H0M34 58L66 100", 66),
    "C": ("M71 14C64 5 54 0 42 0C19 0 0 22 0 50C0 78 19 100 42 100C54 100 64 95 71 86", 74),
    "H": ("M0 0V100M62 0V100M0 50H62", 62),
    "A": ("M0 100L34 0L68 100M15 64H53", 68),
    "D": ("M0 0V100H26C56 100 72 80 72 50C72 20 56 0 26 0Z", 72),
    "P": ("M0 100V0H34C55 0 68 13 68 30C68 47 55 60 34 60H0", 68),
}
STROKE = 34      # the letter body
OUTLINE = 12     # dark outline on each side
RIM = 24         # cream sticker rim on each side
GAP = 40         # between advance boxes; the outlines meet, the bodies do not
DROP = 9         # how far the dark extrusion shows below

# A line: text, scale, top of the cap height, and each letter's tilt and lift for a bouncy look.
# A "*" is the fruit that stands in for a letter, sized in cap heights.
LINES = [
    {"text": "ORCHARD", "scale": 1.1, "top": 70, "wobble": [(-6, 4), (4, -4), (-3, 2), (3, -3), (-4, 3), (5, -2), (-3, 2)],
     "fill": ("#ffb0a0", "#f5506a", "#c81c44")},
    {"text": "DR*P", "scale": 1.5, "top": 268, "wobble": [(-5, 2), (4, -3), (0, 0), (6, 3)],
     "fill": ("#fff07a", "#ffc12e", "#ff7d1c")},
]
STAND_IN = {"kind": 4, "face": "face_rest", "size": 1.3, "tilt": -10}

# Fruits around the wordmark: kind, face, centre, diameter, tilt.
TUMBLING = [
    (3, "face_blink", (74, 86), 104, -16),
    (1, "face_rest", (930, 74), 100, 18),
    (2, "face_surprised", (88, 372), 120, -22),
    (8, "face_blink", (918, 372), 128, 16),
    (11, "face_rest", (206, 608), 196, -14),
    (6, "face_surprised", (462, 574), 118, 12),
    (12, "face_blink", (596, 664), 84, -8),
    (9, "face_blink", (786, 604), 178, 16),
    (7, "face_surprised", (948, 500), 76, -24),
]
SPARKLES = [(180, 44, 16), (822, 40, 13), (962, 220, 12), (30, 230, 12), (640, 540, 14), (360, 520, 11), (940, 680, 14), (60, 470, 11)]

INK = "#6b1e10"
CREAM = "#fff8ea"


def embedded(path, prefix):
    """The drawing inside an SVG file, its ids made unique with `prefix`."""
    with open(path) as source:
        text = source.read()
    body = text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")]
    body = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', body)
    return re.sub(r'(url\(#|href="#)([^)"]+)', lambda m: f"{m.group(1)}{prefix}{m.group(2)}", body)


def fruit(kind, face, centre, diameter, tilt, index, body=None, over=()):
    """A fruit body with a face, as the game draws it, with a soft shadow under it: the basic
    skin's body of `kind` unless given another `body` file, and the files in `over` on the face."""
    prefix = f"f{index}_"
    scale = diameter / 256
    x, y = centre
    body = body or os.path.join(ROOT, "game", "fruits", f"fruit{kind:02d}.svg")
    extras = "".join(embedded(path, f"{prefix}over{i}_") for i, path in enumerate(over))
    return (f'<g transform="translate({f(x)} {f(y)}) rotate({tilt})">'
            f'<circle cx="0" cy="{f(diameter * .05)}" r="{f(diameter * .47)}" fill="#7a3a10" opacity=".28" filter="url(#soft)"/>'
            f'<g transform="scale({f(scale)}) translate(-128 -128)">'
            f'{embedded(body, prefix)}'
            f'{embedded(os.path.join(ROOT, "game", "faces", f"{face}.svg"), prefix + "face_")}{extras}'
            f'</g></g>')


def layout(line):
    """Where each letter of a line goes: (character, x of its advance box, advance width)."""
    placed, x = [], 0.0
    for character in line["text"]:
        width = STAND_IN["size"] * 100 if character == "*" else LETTERS[character][1]
        placed.append((character, x, width))
        x += width + GAP
    return placed, x - GAP


def main():
    defs, layers, stand_ins = [], {name: [] for name in ("shadow", "rim", "extrusion", "outline", "body", "gloss")}, []
    for number, line in enumerate(LINES):
        placed, width = layout(line)
        scale = line["scale"]
        left = (WIDTH - width * scale) / 2
        letters = []
        for (character, x, advance), (tilt, lift) in zip(placed, line["wobble"]):
            cx, cy = x + advance / 2, 50
            if character == "*":
                stand_ins.append((left + cx * scale, line["top"] + (cy + lift) * scale, advance * scale))
                continue
            letters.append(f'<path d="{LETTERS[character][0]}" transform="translate({f(x)} {lift}) '
                           f'rotate({tilt} {f(advance / 2)} 50)"/>')
        group = f"line{number}"
        place = f"translate({f(left)} {line['top']}) scale({scale})"
        defs.append(f'<g id="{group}" fill="none" stroke-linecap="round" stroke-linejoin="round">{"".join(letters)}</g>')
        top, middle, bottom = line["fill"]
        defs.append(f'<linearGradient id="{group}_juice" gradientUnits="userSpaceOnUse" x1="0" y1="-10" x2="0" y2="110">'
                    f'<stop offset="0" stop-color="{top}"/><stop offset=".5" stop-color="{middle}"/>'
                    f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
        defs.append(f'<mask id="{group}_inside" maskUnits="userSpaceOnUse" x="-100" y="-100" width="1200" height="400">'
                    f'<use href="#{group}" stroke="#fff" stroke-width="{STROKE}"/></mask>')
        layers["shadow"].append(f'<use href="#{group}" transform="translate(0 {DROP + 8}) {place}" stroke="#7a3a10" '
                                f'stroke-width="{STROKE + 2 * RIM}" opacity=".3" filter="url(#soft)"/>')
        layers["rim"].append(f'<use href="#{group}" transform="translate(0 {DROP * .5}) {place}" stroke="{CREAM}" '
                             f'stroke-width="{STROKE + 2 * RIM}"/>')
        layers["extrusion"].append(f'<use href="#{group}" transform="translate(0 {DROP}) {place}" stroke="{INK}" '
                                   f'stroke-width="{STROKE + 2 * OUTLINE}"/>')
        layers["outline"].append(f'<use href="#{group}" transform="{place}" stroke="{INK}" stroke-width="{STROKE + 2 * OUTLINE}"/>')
        layers["body"].append(f'<use href="#{group}" transform="{place}" stroke="url(#{group}_juice)" stroke-width="{STROKE}"/>')
        layers["gloss"].append(f'<g transform="{place}" mask="url(#{group}_inside)">'
                               f'<use href="#{group}" transform="translate(-4 -7)" stroke="#fff" stroke-width="{STROKE * .3}" opacity=".55"/>'
                               f'<use href="#{group}" transform="translate(0 12)" stroke="{bottom}" stroke-width="{STROKE}" opacity=".35"/>'
                               f'</g>')

    fruits = [fruit(kind, face, centre, size, tilt, i) for i, (kind, face, centre, size, tilt) in enumerate(TUMBLING)]
    for x, y, size in stand_ins:
        fruits.append(fruit(STAND_IN["kind"], STAND_IN["face"], (x, y), size, STAND_IN["tilt"], len(fruits)))
    sparkles = "".join(sparkle(x, y, s, outline="#f5b316") for x, y, s in SPARKLES)

    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" viewBox="0 0 {WIDTH} {HEIGHT}">\n'
           f'<defs>\n<filter id="soft" filterUnits="userSpaceOnUse" x="-400" y="-400" width="1800" height="1200"><feGaussianBlur stdDeviation="6"/></filter>\n'
           + "\n".join(defs) + "\n</defs>\n"
           + "\n".join("".join(layers[name]) for name in ("shadow", "rim", "extrusion", "outline", "body", "gloss")) + "\n"
           + "\n".join(fruits) + "\n" + sparkles + "\n</svg>\n")
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w") as out:
        out.write(svg)


if __name__ == "__main__":
    main()
