#!/usr/bin/env python3
"""Writes the fruit faces every skin shares (assets/game/faces/): the resting face, its blink,
the face after a bump, the curious face of a fruit in the air, and the worry a fruit wears over
that face near the deadline. Each is drawn on the 256-unit square of the fruit art, with all ink
inside the face box of data/fruits.json (x 48-224, y 48-176), to which the build cuts them.

Run by hand from the repository's top: python3 tools/art/make_face_art.py"""

from pathlib import Path

OUT = Path(__file__).resolve().parents[2] / "assets" / "game" / "faces"
INK = "#3b2416"
BLUSH = "#ff8fa3"
# Where the eyes sit on every face, so a change of face never makes them jump.
LEFT_EYE, RIGHT_EYE, EYE_Y = 90, 166, 124


def face(*parts):
    body = "".join(f"  {part}\n" for part in parts)
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">\n{body}</svg>\n'


def cheeks(y=154, rx=15, ry=9.5, spread=58):
    return (f'<g fill="{BLUSH}" opacity=".8"><ellipse cx="{128 - spread}" cy="{y}" rx="{rx}" ry="{ry}"/>'
            f'<ellipse cx="{128 + spread}" cy="{y}" rx="{rx}" ry="{ry}"/></g>')


SMILE = f'<path d="M112 148Q128 166 144 148" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'


def rest():
    """Dark round eyes with a catch of light, and a smile."""
    return face(cheeks(),
                f'<g fill="{INK}"><circle cx="{LEFT_EYE}" cy="{EYE_Y}" r="17"/><circle cx="{RIGHT_EYE}" cy="{EYE_Y}" r="17"/></g>',
                f'<g fill="#fff"><circle cx="{LEFT_EYE - 6}" cy="{EYE_Y - 7}" r="6"/><circle cx="{RIGHT_EYE - 6}" cy="{EYE_Y - 7}" r="6"/></g>',
                SMILE)


def blink():
    """The resting face with its lids shut: a heavy lid line where each eye was, so the dark of
    the eyes going away for a moment catches the eye."""
    lids = "".join(f'<path d="M{x - 18} {EYE_Y - 3}Q{x} {EYE_Y + 13} {x + 18} {EYE_Y - 3}"/>' for x in (LEFT_EYE, RIGHT_EYE))
    return face(cheeks(),
                f'<g fill="none" stroke="{INK}" stroke-width="10" stroke-linecap="round">{lids}</g>',
                SMILE)


def surprised():
    """Bumped by the falling fruit: brows up, eyes wide, mouth a round O."""
    return face(cheeks(y=156, rx=14, ry=9, spread=60),
                f'<g fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round">'
                f'<path d="M72 86Q89 72 106 84"/><path d="M150 84Q167 72 184 86"/></g>',
                f'<g fill="{INK}"><circle cx="89" cy="122" r="20"/><circle cx="167" cy="122" r="20"/>'
                f'<ellipse cx="128" cy="160" rx="12" ry="14"/></g>',
                '<g fill="#fff"><circle cx="82" cy="114" r="7"/><circle cx="160" cy="114" r="7"/>'
                '<circle cx="96" cy="131" r="3.5"/><circle cx="174" cy="131" r="3.5"/></g>')


def curious():
    """Held or falling: bright eyes looking up and to the side, as at the cat above, with two
    catches of light, and a small open mouth; no brows, no sweat, so worry can be laid over it."""
    eyes = "".join(f'<circle cx="{x}" cy="{EYE_Y - 2}" r="19"/>' for x in (LEFT_EYE, RIGHT_EYE))
    irises = "".join(f'<circle cx="{x + 4}" cy="{EYE_Y - 8}" r="12.5"/>' for x in (LEFT_EYE, RIGHT_EYE))
    lights = "".join(f'<circle cx="{x}" cy="{EYE_Y - 13}" r="5"/><circle cx="{x + 9}" cy="{EYE_Y - 2}" r="2.5"/>'
                     for x in (LEFT_EYE, RIGHT_EYE))
    return face(cheeks(),
                f'<g fill="#fff" stroke="{INK}" stroke-width="6">{eyes}</g>',
                f'<g fill="{INK}">{irises}</g>',
                f'<g fill="#fff">{lights}</g>',
                f'<ellipse cx="130" cy="157" rx="10.5" ry="11.5" fill="{INK}"/>',
                '<ellipse cx="130" cy="163" rx="6.5" ry="4.5" fill="#e8667e"/>')


def sweat():
    """Worn over the curious face while a fruit sits over the deadline: brows pulled up in the
    middle and a drop of sweat at the temple, which together make it frightened."""
    return face(f'<g fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round">'
                f'<path d="M68 98Q86 96 104 82"/><path d="M152 82Q170 96 188 98"/></g>',
                '<path d="M204 58Q217 80 215 89A12 12 0 0 1 191 89Q191 80 204 58Z" fill="#7cc8ff" stroke="#2f7fc8" '
                'stroke-width="4" stroke-linejoin="round"/>',
                '<ellipse cx="198" cy="87" rx="3" ry="5.5" fill="#fff"/>')


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, draw in (("face_rest", rest), ("face_blink", blink), ("face_surprised", surprised),
                       ("face_curious", curious), ("face_sweat", sweat)):
        (OUT / f"{name}.svg").write_text(draw())


if __name__ == "__main__":
    main()
