#!/usr/bin/env python3
"""Writes assets/ui/ads/*.svg: the house ads of the desktop's ad stand-in, which advertise the
game itself, and the controls drawn over them.

- house_ad: the full-screen creative, a card in the popups' wooden frame with the game's sky,
  its wordmark with its tumbling fruits, a box of fruits and a play button;
- banner: the banner's art, wordmark, a merge of two fruits into the next, and a play button;
- badge, countdown, close_button, close_cross: the "Ad" badge (sliced), the seconds before the
  close button, the close button (sliced) and its cross;
- backdrop, banner_back: the dark behind a full-screen ad and the banner's plain strip.

The wordmark, the sky and the fruits are the game's own art, read from assets/, so the ads always
show the game as it is. Run from anywhere: python3 tools/art/make_ad_art.py
"""
import os
import re

from make_fruit_art import f, sparkle
from make_title_art import embedded, fruit
from svg_parts import blur, gradient, picture

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
OUT = os.path.join(ROOT, "ui", "ads")
CARD_W, CARD_H = 900, 1290
INSET = 24
WOOD = "#6e3f18"


def art(relative):
    return os.path.join(ROOT, relative)


def placed(relative, prefix, x, y, width, height, stretch=False):
    """The drawing of an SVG file put in the box (x, y, width, height), its ids made unique."""
    with open(art(relative)) as source:
        view = re.search(r'viewBox="([^"]+)"', source.read()).group(1)
    aspect = ' preserveAspectRatio="none"' if stretch else ""
    return (f'<svg x="{f(x)}" y="{f(y)}" width="{f(width)}" height="{f(height)}" viewBox="{view}"{aspect}>'
            f'{embedded(art(relative), prefix)}</svg>')


def play_button(cx, cy, width, height):
    """The green plate of the game's buttons with a white play triangle."""
    x, y, r = cx - width / 2, cy - height / 2, height / 2
    s = height * .2
    return (f'<rect x="{f(x + 6)}" y="{f(y + 12)}" width="{f(width)}" height="{f(height)}" rx="{f(r)}" fill="#1b4a12" opacity=".35" filter="url(#soft)"/>'
            f'<rect x="{f(x)}" y="{f(y + 8)}" width="{f(width)}" height="{f(height)}" rx="{f(r)}" fill="#2f7a1e"/>'
            f'<rect x="{f(x)}" y="{f(y)}" width="{f(width)}" height="{f(height)}" rx="{f(r)}" fill="url(#green)" stroke="#1f5a14" stroke-width="4"/>'
            f'<rect x="{f(x + r * .5)}" y="{f(y + 8)}" width="{f(width - r)}" height="{f(height * .3)}" rx="{f(height * .15)}" fill="#fff" opacity=".3"/>'
            f'<path d="M{f(cx - s * .8)} {f(cy - s)}L{f(cx + s)} {f(cy)}L{f(cx - s * .8)} {f(cy + s)}Z" fill="#fff" stroke="#1f5a14" '
            f'stroke-width="4" stroke-linejoin="round"/>')


def plus(cx, cy, s):
    """A chunky cream plus in the wordmark's ink, for the merge the banner shows."""
    d = f"M{f(cx - s)} {f(cy)}H{f(cx + s)}M{f(cx)} {f(cy - s)}V{f(cy + s)}"
    return (f'<path d="{d}" stroke="#6b1e10" stroke-width="{f(s * .9)}" stroke-linecap="round"/>'
            f'<path d="{d}" stroke="#fff8ea" stroke-width="{f(s * .45)}" stroke-linecap="round"/>')


def arrow(cx, cy, s):
    d = f"M{f(cx - s)} {f(cy)}H{f(cx + s * .6)}M{f(cx + s * .1)} {f(cy - s * .6)}L{f(cx + s * .7)} {f(cy)}L{f(cx + s * .1)} {f(cy + s * .6)}"
    return (f'<path d="{d}" fill="none" stroke="#6b1e10" stroke-width="{f(s * .7)}" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="#fff8ea" stroke-width="{f(s * .32)}" stroke-linecap="round" stroke-linejoin="round"/>')


GREEN = gradient("green", 0, 1, (0, "#9be36a"), (.5, "#5cc23a"), (1, "#3d9a26")).replace(
    'gradientUnits="userSpaceOnUse" ', "")

# The box's fruits: kind, face, centre, diameter, tilt; the largest rest on the floor and the
# others in the gaps between them, as the game's physics would leave them.
PILE = [
    (10, "face_rest", (304, 938), 184, -8),
    (8, "face_blink", (470, 956), 148, 10),
    (6, "face_surprised", (600, 974), 112, -12),
    (4, "face_rest", (260, 805), 96, 14),
    (7, "face_blink", (416, 829), 128, -6),
    (5, "face_rest", (563, 874), 100, 8),
    (2, "face_surprised", (512, 807), 70, -18),
    (3, "face_blink", (651, 896), 74, 20),
]


def house_ad():
    inner = f'x="{INSET}" y="{INSET}" width="{CARD_W - 2 * INSET}" height="{CARD_H - 2 * INSET}" rx="44"'
    box_left, box_right, box_top, floor = 212, 688, 660, 1030
    body = [
        f'<rect x="10" y="18" width="{CARD_W - 20}" height="{CARD_H - 24}" rx="64" fill="#4a2810" opacity=".35" filter="url(#soft)"/>',
        f'<rect x="4" y="4" width="{CARD_W - 8}" height="{CARD_H - 12}" rx="64" fill="url(#rim)" stroke="{WOOD}" stroke-width="5"/>',
        f'<g clip-path="url(#inside)">',
        placed("game/background.svg", "bg_", 0, -170, CARD_W, CARD_W * 960 / 540),
        placed("game/box/inside.svg", "in_", box_left, box_top, box_right - box_left, floor - box_top, stretch=True),
        "".join(fruit(kind, face, centre, size, tilt, i) for i, (kind, face, centre, size, tilt) in enumerate(PILE)),
        placed("game/box/wall.svg", "wl_", box_left - 26, box_top, 30, floor - box_top, stretch=True),
        placed("game/box/wall.svg", "wr_", box_right - 4, box_top, 30, floor - box_top, stretch=True),
        placed("game/box/floor.svg", "fl_", box_left - 26, floor - 4, box_right - box_left + 52, 34, stretch=True),
        placed("ui/title/title_art.svg", "title_", 70, 44, 760, 547),
        play_button(CARD_W / 2, 1150, 400, 140),
        "".join(sparkle(x, y, s, outline="#f5b316") for x, y, s in [(90, 640, 16), (820, 720, 14), (140, 1010, 12), (800, 1090, 13)]),
        "</g>",
        f'<rect {inner} fill="none" stroke="#b8783c" stroke-width="4"/>',
    ]
    defs = (blur("soft", 6) + gradient("rim", 4, CARD_H - 8, (0, "#f6c27c"), (.06, "#e59e52"), (.94, "#d48a40"), (1, "#b36a2a")) + GREEN
            + f'    <clipPath id="inside"><rect {inner}/></clipPath>\n')
    return picture(CARD_W, CARD_H, defs, "\n".join(body) + "\n")


def banner():
    body = [
        placed("ui/title/title_art.svg", "title_", 8, 2, 203, 146),
        fruit(1, "face_rest", (330, 78), 80, -12, 0),
        plus(404, 78, 17),
        fruit(1, "face_blink", (478, 78), 80, 10, 1),
        arrow(562, 78, 22),
        fruit(2, "face_surprised", (666, 76), 116, -6, 2),
        play_button(872, 75, 150, 104),
    ]
    return picture(960, 150, blur("soft", 4) + GREEN, "\n".join(body) + "\n")


def badge():
    body = ('<rect x="3" y="5" width="114" height="76" rx="30" fill="#c98a12"/>'
            '<rect x="3" y="3" width="114" height="72" rx="30" fill="url(#gold)" stroke="#9a6408" stroke-width="4"/>'
            '<rect x="16" y="9" width="88" height="18" rx="9" fill="#fff" opacity=".45"/>\n')
    return picture(120, 84, gradient("gold", 3, 75, (0, "#ffe98a"), (1, "#ffc22e")), body)


def countdown():
    body = '<circle cx="55" cy="55" r="50" fill="#000" opacity=".55"/><circle cx="55" cy="55" r="50" fill="none" stroke="#fff" stroke-width="5" opacity=".85"/>\n'
    return picture(110, 110, "", body)


def close_button():
    body = ('<rect x="3" y="3" width="314" height="104" rx="52" fill="#000" opacity=".55"/>'
            '<rect x="3" y="3" width="314" height="104" rx="52" fill="none" stroke="#fff" stroke-width="4" opacity=".85"/>\n')
    return picture(320, 110, "", body)


def close_cross():
    return picture(66, 66, "", '<path d="M14 14L52 52M52 14L14 52" stroke="#fff" stroke-width="10" stroke-linecap="round"/>\n')


def backdrop():
    return picture(16, 256, gradient("dark", 0, 256, (0, "#2e1c10"), (1, "#120a05")), '<rect width="16" height="256" fill="url(#dark)"/>\n')


def banner_back():
    return picture(8, 8, "", '<rect width="8" height="8" fill="#fff"/>\n')


def main():
    os.makedirs(OUT, exist_ok=True)
    pictures = {"house_ad": house_ad(), "banner": banner(), "badge": badge(), "countdown": countdown(), "close_button": close_button(),
                "close_cross": close_cross(), "backdrop": backdrop(), "banner_back": banner_back()}
    for name, svg in pictures.items():
        with open(os.path.join(OUT, f"{name}.svg"), "w") as out:
            out.write(svg)


if __name__ == "__main__":
    main()
