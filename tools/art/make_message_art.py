#!/usr/bin/env python3
"""Writes the message popups' art under assets/ui/messages/: the loading ring, the network icon
(the icon recipe's glyph, struck through by the settings' icon_off.svg while offline) and the
review star. Run from anywhere: python3 tools/art/make_message_art.py
"""
import os

from icon_recipe import INK, f, polar, write_icon
from make_settings_icons import arc_path, rounded_polygon
from svg_parts import blur, gradient, picture

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "ui", "messages")

# The ring is a round of fruit, largest at the head, shrinking and fading along the tail, so a
# turn reads as a chase whichever way the picture faces.
RING_SIDE = 256
RING_RADIUS = 88
RING_FRUIT = ["#e8344a", "#ff9a2e", "#ffd23e", "#9ad86a", "#4ab84a", "#8e5ad6", "#ff6f8a", "#ff7a2e"]
HEAD_DEGREES = 270


def ring():
    dots = []
    count = len(RING_FRUIT)
    # The head comes last, drawn over the tail; turning clockwise on screen, the tail trails
    # anticlockwise behind it.
    for k in reversed(range(count)):
        x, y = polar(128, 128, RING_RADIUS, HEAD_DEGREES - 360 / count * k)
        r = 24 - 1.5 * k
        opacity = 1 - 0.08 * k
        dots.append(
            f'  <g opacity="{f(opacity)}">\n'
            f'    <circle cx="{f(x)}" cy="{f(y + 3)}" r="{f(r)}" fill="#3a1a08" opacity=".35" filter="url(#soft)"/>\n'
            f'    <circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{RING_FRUIT[k]}" stroke="{INK}" stroke-width="4"/>\n'
            f'    <ellipse cx="{f(x - r * 0.35)}" cy="{f(y - r * 0.4)}" rx="{f(r * 0.3)}" ry="{f(r * 0.2)}" '
            f'fill="#fff" opacity=".75" transform="rotate(-35 {f(x - r * 0.35)} {f(y - r * 0.4)})"/>\n'
            f'  </g>\n')
    return picture(RING_SIDE, RING_SIDE, blur("soft", 3), "".join(dots))


def network():
    """A Wi-Fi mark: a dot and three arcs opening upwards."""
    arcs = [(arc_path(50, 72, radius, 225, 315), 8) for radius in (18, 33, 48)]
    return {"solid": ["M56 71A6 6 0 1 1 44 71A6 6 0 1 1 56 71Z"], "lines": arcs}


def star():
    """A golden star, rounded at its points, in the coin's colours."""
    points = []
    for k in range(10):
        radius = 58 if k % 2 == 0 else 26
        points.append(polar(64, 70, radius, -90 + 36 * k))
    shape = rounded_polygon(points, 7)
    defs = (blur("soft", 3) + gradient("gold", 12, 124, (0, "#ffe27a"), (.5, "#ffc62e"), (1, "#eaa012")))
    body = (f'  <path d="{shape}" transform="translate(0 6)" fill="#3a1a08" opacity=".3" filter="url(#soft)"/>\n'
            f'  <path d="{shape}" transform="translate(0 4)" fill="#b06e0a" stroke="#8a5206" stroke-width="4" stroke-linejoin="round"/>\n'
            f'  <path d="{shape}" fill="url(#gold)" stroke="#8a5206" stroke-width="4" stroke-linejoin="round"/>\n'
            f'  <path d="M61 25L54 43" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" '
            f'stroke-linejoin="round" opacity=".6"/>\n'
            f'  <circle cx="70" cy="36" r="2.5" fill="#fff" opacity=".8"/>\n')
    return picture(128, 128, defs, body)


def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "loading_ring.svg"), "w") as out:
        out.write(ring())
    write_icon(OUT, "icon_network", network(), 128)
    with open(os.path.join(OUT, "review_star.svg"), "w") as out:
        out.write(star())


if __name__ == "__main__":
    main()
