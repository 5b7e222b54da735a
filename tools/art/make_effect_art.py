#!/usr/bin/env python3
"""Draws the merge effects and the celebration banners as SVG under assets/game/.

- effects/cloud01..06: the puff of a merge, a ring of shaded puffs that opens out and thins,
  one picture per step of its flipbook. The middle stays clear, so the fruit a merge makes shows
  through it from its first frame.
- effects/juice_drop: a drop in light greys, tinted with the merged kind's juice colour by the
  game (the greys keep a lit top and a shaded bottom under any tint).
- effects/sparkle: a bright four-pointed twinkle with a soft halo, tinted lightly by the game.
- celebrations/fanfare01..03: the banners of the three largest merges, a ribbon whose face is
  left plain for the word the game writes over it in the player's language, under one to three
  stars. The word's box on the ribbon is WORD_BOX, which gameplay/scene/Celebrations.cpp repeats.

Run from the repository's top: python3 tools/art/make_effect_art.py
"""

import math
import os

from svg_parts import blur, gradient, picture

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "game")

CLOUD_SIDE = 384
CLOUD_FRAMES = 6
PUFFS = 11

BANNER_W, BANNER_H = 512, 256
# Left, top, right, bottom of the ribbon's plain face, in banner pixels.
WORD_BOX = (92, 124, 420, 196)

# Per level: ribbon face, its shade, its outline, the tails, and the glow behind.
BANNERS = [
    ("#8fc1f2", "#5f93cf", "#2f5688", "#6d9fd8", "#d8ecff"),
    ("#ff8a6a", "#e0533f", "#8a2418", "#f06a4e", "#ffe2c4"),
    ("#b77bff", "#8446d8", "#43207e", "#9a5ceb", "#fff1a8"),
]


def f(value):
    return f"{value:.1f}".rstrip("0").rstrip(".")


def write(relative, text):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def cloud(frame):
    """Frame `frame` of the puff: the ring widens from a little past the fruit to the picture's
    edge while its puffs shrink and thin out."""
    c = CLOUD_SIDE / 2
    t = frame / (CLOUD_FRAMES - 1)
    ring = 104 + 66 * t
    puff = 40 - 18 * t
    opacity = 1.0 - 0.35 * t
    turn = 9 * frame
    circles = []
    for i in range(PUFFS):
        angle = math.radians(turn + 360 * i / PUFFS)
        wobble = 1 + 0.18 * math.sin(3.1 * i + frame)
        r = puff * wobble
        circles.append((c + ring * math.cos(angle), c + ring * math.sin(angle), r))
    shapes = "".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}"/>' for x, y, r in circles)
    shadow = "".join(f'<circle cx="{f(x + 4)}" cy="{f(y + 7)}" r="{f(r)}"/>' for x, y, r in circles)
    lights = "".join(f'<circle cx="{f(x - r * .28)}" cy="{f(y - r * .32)}" r="{f(r * .45)}"/>' for x, y, r in circles)
    defs = (blur("soft", 5, 40) + blur("glow", 10, 60)
            + f'    <radialGradient id="shade" gradientUnits="userSpaceOnUse" cx="{f(c - 30)}" cy="{f(c - 40)}" '
              f'r="{f(ring + puff + 40)}">\n'
              '      <stop offset="0" stop-color="#ffffff"/>\n'
              '      <stop offset=".62" stop-color="#fbfdff"/>\n'
              '      <stop offset="1" stop-color="#c3d2e8"/>\n'
              '    </radialGradient>\n')
    halo = (f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(ring)}" fill="none" stroke="#ffffff" '
            f'stroke-width="{f(puff * 1.6)}" opacity="{f(.35 * opacity)}" filter="url(#glow)"/>\n')
    body = (f'<g opacity="{f(opacity)}">\n' + halo
            + f'<g fill="#8ea3c4" opacity=".35" filter="url(#soft)">{shadow}</g>\n'
            + f'<g fill="url(#shade)" stroke="#ffffff" stroke-width="3">{shapes}</g>\n'
            + f'<g fill="#ffffff" opacity=".8" filter="url(#soft)">{lights}</g>\n</g>\n')
    return picture(CLOUD_SIDE, CLOUD_SIDE, defs, body)


def juice_drop():
    defs = gradient("flesh", 8, 58, (0, "#f4f4f4"), (.55, "#dedede"), (1, "#b4b4b4"))
    body = ('<path d="M32 4C40 18 54 28 54 40A22 22 0 0 1 10 40C10 28 24 18 32 4Z" fill="url(#flesh)" '
            'stroke="#9c9c9c" stroke-width="3" stroke-linejoin="round"/>\n'
            '<ellipse cx="24" cy="36" rx="6" ry="9" fill="#ffffff" opacity=".9" transform="rotate(24 24 36)"/>\n'
            '<circle cx="38" cy="50" r="3" fill="#ffffff" opacity=".5"/>\n')
    return picture(64, 64, defs, body)


def sparkle():
    defs = ('    <radialGradient id="halo" gradientUnits="userSpaceOnUse" cx="32" cy="32" r="31">\n'
            '      <stop offset="0" stop-color="#ffffff"/>\n'
            '      <stop offset=".25" stop-color="#ffffff" stop-opacity=".75"/>\n'
            '      <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>\n'
            '    </radialGradient>\n')
    body = ('<circle cx="32" cy="32" r="31" fill="url(#halo)"/>\n'
            '<path d="M32 2Q35 29 62 32Q35 35 32 62Q29 35 2 32Q29 29 32 2Z" fill="#ffffff"/>\n'
            '<path d="M32 14Q33.5 30.5 50 32Q33.5 33.5 32 50Q30.5 33.5 14 32Q30.5 30.5 32 14Z" fill="#fffbe6" '
            'transform="rotate(45 32 32)" opacity=".9"/>\n')
    return picture(64, 64, defs, body)


def star(cx, cy, outer, fill, rim):
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else outer * .45
        a = math.radians(-90 + 36 * i)
        points.append(f"{f(cx + r * math.cos(a))} {f(cy + r * math.sin(a))}")
    d = "M" + "L".join(points) + "Z"
    return (f'<path d="{d}" fill="{fill}" stroke="{rim}" stroke-width="7" stroke-linejoin="round"/>'
            f'<ellipse cx="{f(cx - outer * .22)}" cy="{f(cy - outer * .25)}" rx="{f(outer * .18)}" '
            f'ry="{f(outer * .1)}" fill="#fff" opacity=".8" transform="rotate(-30 {f(cx)} {f(cy)})"/>')


def banner(level):
    face, shade, rim, tail, glow = BANNERS[level - 1]
    left, top, right, bottom = WORD_BOX
    # The ribbon arches a little; its plain face holds the word's box whole.
    x0, x1 = left - 34, right + 34
    arch = 14
    y0, y1 = top - 8, bottom + 8
    ribbon = f"M{x0} {y0 + arch}Q256 {y0 - arch} {x1} {y0 + arch}L{x1} {y1 + arch}Q256 {y1 - arch} {x0} {y1 + arch}Z"
    tail_left = f"M{x0 + 30} {y0 + 30}L{x0 - 46} {y0 + 30}L{x0 - 22} {(y0 + y1) / 2 + 30}L{x0 - 46} {y1 + 34}L{x0 + 30} {y1 + 34}Z"
    fold = f"M{x0} {y1 + 14}L{x0 + 30} {y1 + 34}L{x0 + 30} {y1 + 8}Z"
    tails = (f'<path d="{tail_left}" fill="{tail}" stroke="{rim}" stroke-width="7" stroke-linejoin="round"/>'
             f'<path d="{fold}" fill="{shade}" stroke="{rim}" stroke-width="7" stroke-linejoin="round"/>')
    defs = (gradient("face", y0 - arch, y1 + arch, (0, "#ffffff"), (.18, face), (.8, face), (1, shade))
            + blur("soft", 8, 30)
            + f'    <radialGradient id="glow"><stop offset="0" stop-color="{glow}" stop-opacity=".9"/>'
              f'<stop offset=".55" stop-color="{glow}" stop-opacity=".35"/>'
              f'<stop offset="1" stop-color="{glow}" stop-opacity="0"/></radialGradient>\n')
    stars = {1: [(256, 62, 44)], 2: [(206, 70, 36), (306, 70, 36)], 3: [(170, 78, 30), (256, 56, 44), (342, 78, 30)]}[level]
    body = (f'<ellipse cx="256" cy="128" rx="250" ry="126" fill="url(#glow)"/>\n'
            + "".join(star(x, y, r, "#ffd84a", "#a86a05") for x, y, r in stars) + "\n"
            + f'<path d="{ribbon}" fill="#000" opacity=".25" transform="translate(0 8)" filter="url(#soft)"/>\n'
            + tails + f'<g transform="translate(512 0) scale(-1 1)">{tails}</g>\n'
            + f'<path d="{ribbon}" fill="url(#face)"/>\n'
            + f'<path d="M{x0 + 10} {y0 + arch + 8}Q256 {y0 - arch + 8} {x1 - 10} {y0 + arch + 8}" fill="none" '
              f'stroke="#ffffff" stroke-width="3" stroke-dasharray="10 8" stroke-linecap="round" opacity=".8"/>\n'
            + f'<path d="M{x0 + 10} {y1 + arch - 8}Q256 {y1 - arch - 8} {x1 - 10} {y1 + arch - 8}" fill="none" '
              f'stroke="{rim}" stroke-width="3" stroke-dasharray="10 8" stroke-linecap="round" opacity=".45"/>\n'
            + f'<path d="{ribbon}" fill="none" stroke="{rim}" stroke-width="7" stroke-linejoin="round"/>\n')
    return picture(BANNER_W, BANNER_H, defs, body)


def main():
    for frame in range(CLOUD_FRAMES):
        write(f"effects/cloud{frame + 1:02d}.svg", cloud(frame))
    write("effects/juice_drop.svg", juice_drop())
    write("effects/sparkle.svg", sparkle())
    for level in (1, 2, 3):
        write(f"celebrations/fanfare{level:02d}.svg", banner(level))


if __name__ == "__main__":
    main()
