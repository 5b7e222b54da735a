#!/usr/bin/env python3
"""Writes the cat that sits over the box (assets/game/cat/) as the parts the game moves: the body,
the tail that flicks about its root, the head that turns about the neck, and the eyes, open and
shut, that look the way the player aims. Every part is drawn on the same 256-unit square, so
laid over each other unmoved they make the whole cat; the game turns each about the point named
below (in the square's units, y down), which it must keep in step with (gameplay/scene/CatBuilder).

Run by hand from the repository's top: python3 tools/art/make_cat_art.py"""

from pathlib import Path

OUT = Path(__file__).resolve().parents[2] / "assets" / "game" / "cat"
FUR = "#f39a3c"
LINE = "#7a4418"
STRIPE = "#c4651e"
CREAM = "#fff1dc"
INK = "#3b2416"
# The points the parts turn about.
TAIL_ROOT = (182, 214)
NECK = (128, 150)
EYES = ((100, 117), (156, 117))


def part(*shapes):
    body = "".join(f"  {shape}\n" for shape in shapes)
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">\n{body}</svg>\n'


def outlined(*shapes):
    return f'<g stroke="{LINE}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round">{"".join(shapes)}</g>'


def stripes(d, width=7):
    return f'<path d="{d}" fill="none" stroke="{STRIPE}" stroke-width="{width}" stroke-linecap="round"/>'


def tail():
    """Curling up beside the body from its root, with two stripes."""
    x, y = TAIL_ROOT
    curl = f"M{x} {y}C226 212 236 170 214 146"
    return part(outlined(f'<path d="{curl}" fill="none" stroke-width="23"/>',
                         f'<path d="{curl}" fill="none" stroke="{FUR}" stroke-width="14"/>'),
                stripes("M210 156Q222 160 224 172M194 208Q202 200 210 204", 6))


def body():
    """Sitting, with a cream belly, two front paws and a stripe on each flank."""
    return part(outlined(f'<path d="M128 136C74 136 62 196 70 232H186C194 196 182 136 128 136Z" fill="{FUR}"/>',
                         f'<path d="M128 150C104 150 98 200 104 228H152C158 200 152 150 128 150Z" fill="{CREAM}" stroke="none"/>',
                         f'<ellipse cx="102" cy="236" rx="22" ry="14" fill="{CREAM}"/>',
                         f'<ellipse cx="154" cy="236" rx="22" ry="14" fill="{CREAM}"/>',
                         '<path d="M96 246v-7M108 246v-7M148 246v-7M160 246v-7" stroke-width="3.5"/>'),
                stripes("M76 160Q84 170 80 186M180 160Q172 170 176 186"))


def head():
    """Ears, stripes, cheeks, muzzle, nose, mouth and whiskers: everything of the face but the eyes."""
    return part(outlined('<path d="M62 78L66 16L112 44ZM194 78L190 16L144 44Z" fill="#f39a3c"/>',
                         '<path d="M74 58L76 32L98 46ZM182 58L180 32L158 46Z" fill="#ffa9b8" stroke="none"/>',
                         f'<ellipse cx="128" cy="96" rx="80" ry="62" fill="{FUR}"/>'),
                stripes("M128 38V56M110 41L114 56M146 41L142 56M50 92H66M52 108H66M206 92H190M204 108H190"),
                '<g fill="#ff8fa3" opacity=".8"><ellipse cx="80" cy="134" rx="13" ry="8"/><ellipse cx="176" cy="134" rx="13" ry="8"/></g>',
                f'<ellipse cx="116" cy="140" rx="14" ry="10" fill="{CREAM}"/>',
                f'<ellipse cx="140" cy="140" rx="14" ry="10" fill="{CREAM}"/>',
                '<path d="M121 130H135L128 138Z" fill="#ff7f95" stroke="#c4566a" stroke-width="2.5" stroke-linejoin="round"/>',
                f'<path d="M128 138V142Q122 148 116 144M128 142Q134 148 140 144" fill="none" stroke="{INK}" stroke-width="3.5" '
                'stroke-linecap="round"/>',
                f'<g fill="none" stroke="{LINE}" stroke-width="2.5" stroke-linecap="round" opacity=".7">'
                '<path d="M100 138L62 132M100 144L64 150M156 138L194 132M156 144L192 150"/></g>')


def eyes_open():
    """Round dark eyes with a catch of light each."""
    pupils = "".join(f'<ellipse cx="{x}" cy="{y}" rx="12" ry="13.5"/>' for x, y in EYES)
    lights = "".join(f'<circle cx="{x - 4}" cy="{y - 5}" r="4.5"/>' for x, y in EYES)
    return part(f'<g fill="{INK}">{pupils}</g>', f'<g fill="#fff">{lights}</g>')


def eyes_shut():
    """The lids down: a curve where each eye was, bold enough to read at the cat's small size."""
    lids = "".join(f'<path d="M{x - 13} {y - 1}Q{x} {y + 10} {x + 13} {y - 1}"/>' for x, y in EYES)
    return part(f'<g fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round">{lids}</g>')


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, draw in (("cat_tail", tail), ("cat_body", body), ("cat_head", head), ("cat_eyes_open", eyes_open),
                       ("cat_eyes_shut", eyes_shut)):
        (OUT / f"{name}.svg").write_text(draw())


if __name__ == "__main__":
    main()
