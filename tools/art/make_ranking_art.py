#!/usr/bin/env python3
"""Writes the ranking popup's medals under assets/ui/ranking/: gold, silver and bronze, each a
disc on two ribbon tails with a star struck into it. They share one drawing and differ only in
their metal and ribbon colours, so the three places read as one set at a glance.
Run from anywhere: python3 tools/art/make_ranking_art.py
"""
import os

from icon_recipe import INK, f, polar
from make_settings_icons import rounded_polygon
from svg_parts import blur, gradient, picture

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "ui", "ranking")
SIDE = 128
CENTRE = (64, 72)
RADIUS = 44

# Per medal: the metal from light to dark, its rim, the star's light face, and the ribbon's two
# tails (the near one lighter).
MEDALS = {
    "gold": (("#fff1a8", "#ffc62e", "#e39a10"), "#9a6206", "#fff6c8", ("#e8344a", "#b8243a")),
    "silver": (("#ffffff", "#d5dce6", "#a3adbb"), "#5f6a7a", "#ffffff", ("#4a8ee8", "#2f66b8")),
    "bronze": (("#ffd2a8", "#dd8a48", "#a8592a"), "#6e3514", "#ffe2c6", ("#4ab84a", "#2f8a34")),
}


def tail(x_top, x_bottom, colour):
    """A ribbon tail from the top edge down behind the disc, cut in a V at its end."""
    top, bottom, half = 6, 112, 13
    return (f'  <path d="M{f(x_top - half)} {top}H{f(x_top + half)}L{f(x_bottom + half)} {bottom}'
            f'L{f(x_bottom)} {bottom - 12}L{f(x_bottom - half)} {bottom}Z" fill="{colour}" '
            f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n')


def star(radius, inner):
    points = [polar(CENTRE[0], CENTRE[1], radius if k % 2 == 0 else inner, -90 + 36 * k) for k in range(10)]
    return rounded_polygon(points, 3)


def medal(metal, rim, shine, ribbon):
    cx, cy = CENTRE
    defs = (blur("soft", 3)
            + gradient("metal", cy - RADIUS, cy + RADIUS, (0, metal[0]), (.45, metal[1]), (1, metal[2]))
            + gradient("inset", cy - RADIUS, cy + RADIUS, (0, metal[2]), (1, metal[1])))
    body = (tail(46, 30, ribbon[1]) + tail(82, 98, ribbon[0])
            + f'  <circle cx="{cx}" cy="{cy + 4}" r="{RADIUS}" fill="#3a1a08" opacity=".3" filter="url(#soft)"/>\n'
            f'  <circle cx="{cx}" cy="{cy}" r="{RADIUS}" fill="url(#metal)" stroke="{INK}" stroke-width="4"/>\n'
            f'  <circle cx="{cx}" cy="{cy}" r="{RADIUS - 9}" fill="url(#inset)" stroke="{rim}" stroke-width="3"/>\n'
            f'  <path d="{star(24, 11)}" fill="{shine}" stroke="{rim}" stroke-width="3" stroke-linejoin="round"/>\n'
            f'  <path d="M{cx - 30} {cy - 16}A33 33 0 0 1 {cx - 8} {cy - 33}" fill="none" stroke="#fff" '
            f'stroke-width="5" stroke-linecap="round" opacity=".7"/>\n')
    return picture(SIDE, SIDE, defs, body)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, colours in MEDALS.items():
        with open(os.path.join(OUT, f"medal_{name}.svg"), "w") as out:
            out.write(medal(*colours))


if __name__ == "__main__":
    main()
