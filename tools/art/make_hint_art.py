#!/usr/bin/env python3
"""Writes the first game's hint pictures, assets/ui/hud/hint_hand.svg (a hand pointing with one
finger, the finger's tip at the top middle) and hint_arrows.svg (a double arrow, left and right),
from the icon recipe (icon_recipe.py), so they share the HUD buttons' look.
Run from anywhere: python3 tools/art/make_hint_art.py [folder]
"""
import os
import sys

from icon_recipe import INK, write_icon

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "ui", "hud")
SIDE = 200  # drawn at about 150 units of the 1080-wide layout

HINTS = {
    "hint_hand": {
        "solid": [
            # The pointing finger, its tip over the middle, where the touch lands.
            "M43 56V16A7 7 0 0 1 57 16V56Z",
            # The fist under it: three folded fingers to the right, the thumb along the left.
            "M38 48Q38 43 43 43V54H57V47Q63 42 68 47Q74 43 79 49Q85 48 86 57V72Q86 93 64 94H50Q33 93 32 76V54Q32 48 38 48Z",
            "M33 62Q21 56 18 65Q17 72 33 80Z",
        ],
        "details": (f'<g fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round" opacity=".7">'
                    '<path d="M68 48Q70 57 68 63"/><path d="M79 50Q81 58 79 64"/><path d="M57 50Q59 58 57 64"/></g>'
                    '<path d="M47 14Q50 11 53 14" fill="none" stroke="#fff" stroke-width="3" stroke-linecap="round" opacity=".8"/>'),
    },
    "hint_arrows": {
        "lines": [("M18 50H82", 8), ("M30 36L15 50L30 64", 8), ("M70 36L85 50L70 64", 8)],
    },
}


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else OUT
    for name, hint in HINTS.items():
        write_icon(folder, name, hint, side=SIDE)


if __name__ == "__main__":
    main()
