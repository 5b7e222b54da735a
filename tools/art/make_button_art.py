#!/usr/bin/env python3
"""Writes the chunky buttons under assets/ui/common/ from one recipe, one colour set per button.

Every button is a face with a glossy top bevel sitting on a darker lip, outlined, over a soft
shadow; only the colours (and, for the close button, the glyph) differ. A multiply tint cannot
make the white gloss, so each colour is its own picture. Run from anywhere:
python3 tools/art/make_button_art.py
"""
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "ui", "common")

# face top, face middle, face bottom, lip, outline, shadow
GREEN = ("#a6e27c", "#7fd05a", "#5cb23e", "#3c8a28", "#24581a", "#1e3a10")
ORANGE = ("#ffd27a", "#ffae3c", "#f08c22", "#c8661a", "#7a3a10", "#4a2408")
RED = ("#ff8a8a", "#f2545e", "#dc3444", "#a81c30", "#6a0c1c", "#4a0a14")

PILL = """<svg xmlns="http://www.w3.org/2000/svg" width="240" height="140" viewBox="0 0 240 140">
  <defs>
    <filter id="soft" x="-10%" y="-20%" width="120%" height="140%">
      <feGaussianBlur stdDeviation="3"/>
    </filter>
    <linearGradient id="face" gradientUnits="userSpaceOnUse" x1="0" y1="10" x2="0" y2="116">
      <stop offset="0" stop-color="{top}"/>
      <stop offset=".45" stop-color="{middle}"/>
      <stop offset="1" stop-color="{bottom}"/>
    </linearGradient>
  </defs>
  <rect x="10" y="16" width="220" height="116" rx="44" fill="{shadow}" opacity=".35" filter="url(#soft)"/>
  <rect x="6" y="6" width="228" height="124" rx="46" fill="{lip}" stroke="{outline}" stroke-width="4"/>
  <rect x="10" y="10" width="220" height="106" rx="42" fill="url(#face)"/>
  <rect x="24" y="16" width="192" height="30" rx="15" fill="#fff" opacity=".38"/>
  <ellipse cx="40" cy="31" rx="7" ry="5" fill="#fff" opacity=".75"/>
</svg>
"""

# The face sits 5 px above the middle, as far as the lip shows below it; glyphs centre on the face.
ROUND = """<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 170 170">
  <defs>
    <filter id="soft" x="-20%" y="-20%" width="140%" height="140%">
      <feGaussianBlur stdDeviation="3"/>
    </filter>
    <linearGradient id="face" gradientUnits="userSpaceOnUse" x1="0" y1="12" x2="0" y2="150">
      <stop offset="0" stop-color="{top}"/>
      <stop offset=".45" stop-color="{middle}"/>
      <stop offset="1" stop-color="{bottom}"/>
    </linearGradient>
  </defs>
  <circle cx="85" cy="94" r="74" fill="{shadow}" opacity=".35" filter="url(#soft)"/>
  <circle cx="85" cy="87" r="77" fill="{lip}" stroke="{outline}" stroke-width="4"/>
  <circle cx="85" cy="80" r="71" fill="url(#face)"/>
  <path d="M28 118A70 70 0 0 0 142 118" fill="none" stroke="{bottom}" stroke-width="3" opacity=".8"/>
  <path d="M36 52A58 58 0 0 1 134 52" fill="none" stroke="#fff" stroke-width="16" stroke-linecap="round" opacity=".35"/>
  <ellipse cx="50" cy="46" rx="8" ry="6" fill="#fff" opacity=".75" transform="rotate(-40 50 46)"/>
{glyph}</svg>
"""

CROSS = """  <g stroke-linecap="round" fill="none">
    <path d="M60 55L110 105M110 55L60 105" stroke="{outline}" stroke-width="34"/>
    <path d="M60 55L110 105M110 55L60 105" stroke="#fff" stroke-width="22"/>
  </g>
"""


def fill(template, colours, **extra):
    top, middle, bottom, lip, outline, shadow = colours
    return template.format(top=top, middle=middle, bottom=bottom, lip=lip, outline=outline,
                           shadow=shadow, **extra)


def main():
    os.makedirs(OUT, exist_ok=True)
    pictures = {
        "button_green.svg": fill(PILL, GREEN),
        "button_orange.svg": fill(PILL, ORANGE),
        "button_round.svg": fill(ROUND, ORANGE, size=170, glyph=""),
        "close.svg": fill(ROUND, RED, size=130, glyph=fill(CROSS, RED)),
    }
    for name, svg in pictures.items():
        with open(os.path.join(OUT, name), "w") as out:
            out.write(svg)


if __name__ == "__main__":
    main()
