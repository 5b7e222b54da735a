#!/usr/bin/env python3
"""Writes the scenery a desktop window shows beside the game's portrait column: each backdrop
softened by a blur and dimmed under a cool veil, so the column reads as the game and the sides
as the world around it. The game mirrors the picture at the column's edges; the backdrop is
blurred a little enlarged about its middle over a sharp copy, which shows where the blur fades
out at the picture's edges, so no pale border rims the scenery.

assets/game/background.svg     -> assets/game/background_side.svg
assets/ui/title/background.svg -> assets/ui/title/background_side.svg

Run from anywhere after changing a backdrop: python3 tools/art/make_side_art.py
"""
import os
import re

from svg_parts import picture

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
# Each backdrop and its veil: a dusk blue over the orchard's sky, a deep brown over the title's
# warm rays, so the sides are dimmer and quieter than the game but of its colours.
SOURCES = {"game/background.svg": "#27364a", "ui/title/background.svg": "#4a3022"}
BLUR = 0.012        # standard deviation as a share of the picture's height
ENLARGE = 1.06      # reaches past the blur's fading edge
VEIL_OPACITY = 0.42


def side_art(source, veil):
    """The SVG of the side scenery of the backdrop whose SVG text is `source`, under `veil`."""
    head = re.match(r'<svg[^>]*width="(\d+)"[^>]*height="(\d+)"[^>]*>', source)
    width, height = int(head.group(1)), int(head.group(2))
    inner = source[head.end():source.rindex("</svg>")]
    defs_match = re.search(r"<defs>(.*?)</defs>", inner, re.S)
    defs = defs_match.group(1) if defs_match else ""
    body = inner[:defs_match.start()] + inner[defs_match.end():] if defs_match else inner
    deviation = round(BLUR * height, 2)
    defs += (f'    <filter id="soften" x="-10%" y="-10%" width="120%" height="120%">\n'
             f'      <feGaussianBlur stdDeviation="{deviation}"/>\n'
             f'    </filter>\n')
    middle_x, middle_y = width / 2, height / 2
    enlarge = (f'translate({middle_x} {middle_y}) scale({ENLARGE}) translate({-middle_x} {-middle_y})')
    enlarged = f'  <g transform="{enlarge}">\n{body}  </g>\n'
    body = (f'{enlarged}  <g filter="url(#soften)">\n{enlarged}  </g>\n'
            f'  <rect width="{width}" height="{height}" fill="{veil}" opacity="{VEIL_OPACITY}"/>\n')
    return picture(width, height, defs, body)


def main():
    for relative, veil in SOURCES.items():
        with open(os.path.join(ROOT, relative), encoding="utf-8") as file:
            source = file.read()
        out = os.path.join(ROOT, relative.replace(".svg", "_side.svg"))
        with open(out, "w", encoding="utf-8") as file:
            file.write(side_art(source, veil))


if __name__ == "__main__":
    main()
