#!/usr/bin/env python3
"""Writes the HUD button icons, assets/ui/hud/icon_*.svg, 100 x 100, from the icon recipe
(icon_recipe.py). Run from anywhere: python3 tools/art/make_hud_icons.py
"""
import math
import os

from icon_recipe import INK, f, write_icon

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "ui", "hud")


def gear_path(cx, cy, teeth=8, outer=42, root=32, top_share=0.42, base_share=0.6):
    """One closed outline: a tooth's sides lean in a little, as real gear teeth do."""
    points = []
    step = 2 * math.pi / teeth
    for k in range(teeth):
        a = k * step - math.pi / 2
        for angle, radius in ((a - step * base_share / 2, root), (a - step * top_share / 2, outer),
                              (a + step * top_share / 2, outer), (a + step * base_share / 2, root)):
            points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return "M" + "L".join(f"{f(x)} {f(y)}" for x, y in points) + "Z"


def star_path(cx, cy, outer, inner, rotation=-90):
    points = []
    for k in range(10):
        radius = outer if k % 2 == 0 else inner
        a = math.radians(rotation + k * 36)
        points.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    return "M" + "L".join(f"{f(x)} {f(y)}" for x, y in points) + "Z"


# Each icon: solid shapes (path data), lines (path data, width), holes (cx, cy, r), details.
ICONS = {
    "icon_settings": {
        "solid": [gear_path(50, 48)],
        "holes": [(50, 48, 13)],
        "details": f'<circle cx="50" cy="48" r="13" fill="none" stroke="{INK}" stroke-width="6"/>',
    },
    "icon_shop": {
        "solid": ["M22 38Q22 33 27 33H73Q78 33 78 38L83 82Q84 89 76 89H24Q16 89 17 82Z"],
        "lines": [("M37 46V30A13 13 0 0 1 63 30V46", 7)],
        "details": (f'<g fill="{INK}"><circle cx="37" cy="46" r="4"/><circle cx="63" cy="46" r="4"/></g>'
                    f'<path d="M50 78C40 72 39 63 45 60Q48 59 50 62Q52 59 55 60C61 63 60 72 50 78Z" '
                    f'fill="{INK}" opacity=".85"/>'),
    },
    "icon_skin": {
        "solid": ["M50 30C60 22 84 24 86 50C88 74 70 92 50 88C30 92 12 74 14 50C16 24 40 22 50 30Z",
                  "M53 24Q60 8 78 12Q72 28 53 24Z"],
        "lines": [("M49 30Q48 18 42 10", 6)],
        "details": (f'<g fill="{INK}" stroke="{INK}" stroke-linejoin="round">'
                    '<path d="M17 46H83" stroke-width="5" fill="none"/>'
                    '<path d="M21 46H47Q47 62 34 62Q21 62 21 46Z" stroke-width="3"/>'
                    '<path d="M53 46H79Q79 62 66 62Q53 62 53 46Z" stroke-width="3"/></g>'
                    '<g fill="#fff" opacity=".85"><path d="M26 50H33L28 57Z"/><path d="M58 50H65L60 57Z"/></g>'
                    f'<path d="M41 73Q50 79 59 73" fill="none" stroke="{INK}" stroke-width="4.5" stroke-linecap="round"/>'),
    },
    "icon_ranking": {
        "solid": ["M27 13H73V35Q73 60 50 62Q27 60 27 35Z", "M44 60H56V74H44Z",
                  "M31 74H69Q73 74 73 78V88H27V78Q27 74 31 74Z"],
        "lines": [("M28 21H20Q13 21 14 30Q16 42 29 45", 6), ("M72 21H80Q87 21 86 30Q84 42 71 45", 6)],
        "details": (f'<path d="{star_path(50, 36, 13, 5.5)}" fill="{INK}" stroke="{INK}" stroke-width="2" '
                    'stroke-linejoin="round" opacity=".85"/>'
                    f'<path d="M34 81H66" stroke="{INK}" stroke-width="3" stroke-linecap="round" opacity=".6"/>'),
    },
    "icon_debug": {
        "solid": ["M50 34C66 34 75 48 75 62C75 78 64 90 50 90C36 90 25 78 25 62C25 48 34 34 50 34Z",
                  "M50 16C58 16 63 22 63 30C63 34 58 36 50 36C42 36 37 34 37 30C37 22 42 16 50 16Z"],
        "lines": [("M44 18L36 8", 4), ("M56 18L64 8", 4),
                  ("M26 54L14 48", 5), ("M25 66H12", 5), ("M28 78L16 86", 5),
                  ("M74 54L86 48", 5), ("M75 66H88", 5), ("M72 78L84 86", 5)],
        "details": (f'<g fill="{INK}"><circle cx="36" cy="8" r="4"/><circle cx="64" cy="8" r="4"/>'
                    '<circle cx="39" cy="58" r="4.5"/><circle cx="61" cy="58" r="4.5"/>'
                    '<circle cx="38" cy="75" r="3.5"/><circle cx="62" cy="75" r="3.5"/></g>'
                    f'<path d="M50 38V88M30 45Q50 52 70 45" fill="none" stroke="{INK}" stroke-width="3.5" '
                    'stroke-linecap="round"/>'),
    },
}

def main():
    for name, icon in ICONS.items():
        write_icon(OUT, name, icon)


if __name__ == "__main__":
    main()
