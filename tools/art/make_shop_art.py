#!/usr/bin/env python3
"""Writes assets/ui/shop/*.svg, the skin shop's pictures:

- banner_<skin>.svg: one 600 x 300 picture for each skin's card (basic, glasses, donuts, animal,
  planet), four of the skin's fruits with faces on a soft backdrop of their own. No words, so no
  banner needs translating;
- badge_equipped.svg: the check on the card of the equipped skin;
- badge_locked.svg: the padlock on the card of a skin not owned yet;
- card.svg: the plate a skin's card is drawn on, sliced at its rounded corners;
- card_glow.svg: the golden rim that lights up around the card of the equipped skin, sliced too.

The fruits are the skins' own bodies, faces and glasses, read from assets/game/, so a banner always
shows what the skin looks like in play. Run after make_fruit_art.py and make_skin_art.py, from
anywhere: python3 tools/art/make_shop_art.py
"""
import math
import os

from make_fruit_art import f, sparkle
from make_title_art import ROOT, fruit
from svg_parts import blur, gradient, picture

OUT = os.path.join(ROOT, "ui", "shop")
WIDTH, HEIGHT = 600, 300
GLASSES = os.path.join(ROOT, "game", "skins", "glasses", "glasses.svg")

# Where the four fruits of a banner stand: a large one, a middle one, a small one and a tiny one,
# resting on the ground of the backdrop, with the face each shows and its tilt.
PLACES = [((404, 178), 214, "face_rest", -6), ((212, 204), 158, "face_blink", 8),
          ((84, 236), 104, "face_surprised", -12), ((556, 246), 80, "face_rest", 14)]


def hills(colours, ground):
    """Two soft rolling hills and the ground the fruits stand on."""
    back, front = colours
    return (f'<path d="M0 220Q120 170 250 206Q380 240 470 196Q540 164 600 190V300H0Z" fill="{back}"/>'
            f'<path d="M0 262Q150 236 300 254Q450 272 600 248V300H0Z" fill="{front}"/>'
            f'<rect y="282" width="600" height="18" fill="{ground}"/>')


def dotted(colour, opacity, spacing=50, r=7, skip=lambda x, y: False):
    """A staggered field of round dots over the whole banner."""
    out = []
    for row, y in enumerate(range(14, HEIGHT, spacing // 2 + 8)):
        for x in range(12 + (spacing // 2 if row % 2 else 0), WIDTH, spacing):
            if not skip(x, y):
                out.append(f"M{x} {y}h0")
    return (f'<path d="{"".join(out)}" stroke="{colour}" stroke-width="{2 * r}" stroke-linecap="round" '
            f'opacity="{opacity}"/>')


def basic_backdrop():
    sky = '<rect width="600" height="300" fill="url(#sky)"/>'
    sun = '<circle cx="520" cy="64" r="60" fill="#fff6c8" opacity=".7" filter="url(#haze)"/>'
    clouds = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{w}" ry="{w * .36}" fill="#fff" opacity=".8"/>'
                     for x, y, w in ((120, 62, 60), (160, 48, 40), (330, 84, 50), (360, 72, 32)))
    return (gradient("sky", 0, 300, (0, "#bfe6ff"), (1, "#fff3d6")),
            sky + sun + clouds + hills(("#b8e08a", "#8fcd62"), "#7ab84e"))


def glasses_backdrop():
    wall = '<rect width="600" height="300" fill="url(#wall)"/>'
    lenses = "".join(f'<g fill="none" stroke="#fff" stroke-width="6" opacity=".45">'
                     f'<circle cx="{x - 26}" cy="{y}" r="20"/><circle cx="{x + 26}" cy="{y}" r="20"/>'
                     f'<path d="M{x - 6} {y - 4}Q{x} {y - 10} {x + 6} {y - 4}"/></g>'
                     for x, y in ((70, 60), (300, 40), (530, 70), (190, 110)))
    shelf = ('<rect y="278" width="600" height="22" fill="#c98a56"/>'
             '<rect y="272" width="600" height="8" fill="#e0a670"/>')
    return (gradient("wall", 0, 300, (0, "#d9ecff"), (1, "#f6e8ff")), wall + lenses + shelf)


def donuts_backdrop():
    wall = '<rect width="600" height="300" fill="url(#icing)"/>'
    spots = dotted("#fff", .55)
    colours = ("#7fd3ff", "#fff6a0", "#9be36a", "#c39bff")
    sprinkles = ""
    for i in range(26):
        x, y = (i * 137) % 600, 18 + (i * 89) % 230
        a = math.radians(i * 53)
        dx, dy = 7 * math.cos(a), 7 * math.sin(a)
        sprinkles += (f'<path d="M{f(x - dx)} {f(y - dy)}L{f(x + dx)} {f(y + dy)}" stroke="{colours[i % 4]}" '
                      f'stroke-width="6" stroke-linecap="round" opacity=".8"/>')
    counter = ('<rect y="276" width="600" height="24" fill="#fff"/>'
               '<path d="M0 276H600" stroke="#f0a8c8" stroke-width="4"/>'
               + "".join(f'<rect x="{x}" y="278" width="20" height="22" fill="#ffc6dc"/>' for x in range(0, 600, 40)))
    return (gradient("icing", 0, 300, (0, "#ffd6e8"), (1, "#ffeede")), wall + spots + sprinkles + counter)


def animal_backdrop():
    sky = '<rect width="600" height="300" fill="url(#meadow)"/>'
    flowers = "".join(f'<g transform="translate({x} {y})">'
                      + "".join(f'<circle cx="{f(6 * math.cos(a))}" cy="{f(6 * math.sin(a))}" r="4.5" fill="{c}"/>'
                                for a in (0, 1.26, 2.51, 3.77, 5.03))
                      + '<circle r="3.5" fill="#ffd84a"/></g>'
                      for (x, y), c in zip(((30, 270), (150, 262), (290, 274), (470, 262), (590, 276), (250, 250)),
                                           ("#fff", "#ffb6c6", "#fff", "#c6b8ff", "#ffb6c6", "#fff")))
    clouds = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{w}" ry="{w * .4}" fill="#fff" opacity=".85"/>'
                     for x, y, w in ((90, 50, 46), (126, 40, 30), (480, 40, 52), (520, 30, 30)))
    return (gradient("meadow", 0, 300, (0, "#c8f0ff"), (1, "#f2ffe0")),
            sky + clouds + hills(("#a8e07a", "#7cc85a"), "#68b44a") + flowers)


def planet_backdrop():
    space = '<rect width="600" height="300" fill="url(#space)"/>'
    nebula = ('<ellipse cx="150" cy="120" rx="170" ry="80" fill="#b48ee8" opacity=".35" filter="url(#haze)"/>'
              '<ellipse cx="470" cy="200" rx="160" ry="70" fill="#ff9cc8" opacity=".25" filter="url(#haze)"/>')
    stars = dotted("#fff", .7, 46, 2, lambda x, y: (x * 7 + y * 3) % 5 == 0)
    twinkles = "".join(sparkle(x, y, s) for x, y, s in ((40, 40, 9), (300, 30, 11), (560, 120, 8), (250, 150, 7), (500, 36, 10)))
    return (gradient("space", 0, 300, (0, "#4a4aa8"), (1, "#8a6ac8")), space + nebula + stars + twinkles)


def body_of(skin):
    if skin in ("basic", "glasses"):
        return lambda kind: os.path.join(ROOT, "game", "fruits", f"fruit{kind:02d}.svg")
    return lambda kind: os.path.join(ROOT, "game", "skins", skin, f"body{kind:02d}.svg")


# Each banner: its backdrop and the kinds it shows, largest place first.
BANNERS = [
    ("basic", basic_backdrop, (11, 8, 4, 1)),
    ("glasses", glasses_backdrop, (10, 6, 3, 2)),
    ("donuts", donuts_backdrop, (12, 9, 2, 7)),
    ("animal", animal_backdrop, (11, 9, 5, 1)),
    ("planet", planet_backdrop, (11, 5, 2, 1)),
]


def banner(skin, backdrop, kinds):
    defs, scene = backdrop()
    body = body_of(skin)
    over = (GLASSES,) if skin == "glasses" else ()
    fruits = "".join(fruit(kind, face, centre, size, tilt, i, body(kind), over)
                     for i, (kind, (centre, size, face, tilt)) in enumerate(zip(kinds, PLACES)))
    filters = blur("haze", 18) + ('    <filter id="soft" filterUnits="userSpaceOnUse" x="-100" y="-100" width="800" height="500">'
                                  '<feGaussianBlur stdDeviation="5"/></filter>\n')
    return picture(WIDTH, HEIGHT, defs + filters, scene + fruits + "\n")


def badge_equipped():
    """A green disc with a white check, in the game's button colours."""
    body = ('<circle cx="48" cy="52" r="40" fill="#1b4a12" opacity=".3" filter="url(#soft)"/>'
            '<circle cx="48" cy="50" r="40" fill="#2f7a1e"/>'
            '<circle cx="48" cy="46" r="40" fill="url(#green)" stroke="#1f5a14" stroke-width="4"/>'
            '<path d="M22 30A32 32 0 0 1 52 14" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".45"/>'
            '<path d="M28 48L42 62L68 32" fill="none" stroke="#1f5a14" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="M28 48L42 62L68 32" fill="none" stroke="#fff" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>\n')
    return picture(96, 96, gradient("green", 6, 86, (0, "#9be36a"), (.5, "#5cc23a"), (1, "#3d9a26")) + blur("soft", 2), body)


def badge_locked():
    """A golden padlock on a soft dark disc, readable over any banner."""
    body = ('<circle cx="48" cy="48" r="44" fill="#2a1a3a" opacity=".35"/>'
            '<path d="M32 44V34A16 16 0 0 1 64 34V44" fill="none" stroke="#8a5206" stroke-width="12" stroke-linecap="round"/>'
            '<path d="M32 44V34A16 16 0 0 1 64 34V44" fill="none" stroke="#d8dce6" stroke-width="6" stroke-linecap="round"/>'
            '<rect x="22" y="42" width="52" height="40" rx="10" fill="url(#gold)" stroke="#8a5206" stroke-width="4"/>'
            '<rect x="28" y="46" width="40" height="7" rx="3.5" fill="#fff" opacity=".45"/>'
            '<path d="M48 60V70" stroke="#8a5206" stroke-width="6" stroke-linecap="round"/>'
            '<circle cx="48" cy="60" r="6" fill="#8a5206"/>\n')
    return picture(96, 96, gradient("gold", 42, 82, (0, "#ffe27a"), (.5, "#ffc62e"), (1, "#eaa012")), body)


# The card plate and its glow are drawn at one size and sliced at their corners, so the game
# stretches them to any card; CARD_CORNER is the slice.
CARD_WIDTH, CARD_HEIGHT, CARD_CORNER = 256, 160, 56


def card():
    """A warm white plate with a soft rim and a shade along its foot, lighter than the panel it lies on."""
    body = (f'<rect x="4" y="8" width="{CARD_WIDTH - 8}" height="{CARD_HEIGHT - 10}" rx="40" fill="#b98a52" opacity=".35"/>'
            f'<rect x="4" y="4" width="{CARD_WIDTH - 8}" height="{CARD_HEIGHT - 12}" rx="40" fill="url(#plate)" stroke="#dcb988" stroke-width="3"/>'
            f'<path d="M44 10H{CARD_WIDTH - 44}" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".9"/>\n')
    return picture(CARD_WIDTH, CARD_HEIGHT, gradient("plate", 4, CARD_HEIGHT - 8, (0, "#fffdf6"), (.7, "#fff6e3"), (1, "#f7e6c6")), body)


def card_glow():
    """A golden rim with a soft halo outside it and nothing inside, laid around a card."""
    rim = f'x="14" y="14" width="{CARD_WIDTH - 28}" height="{CARD_HEIGHT - 28}" rx="38" fill="none"'
    body = (f'<rect {rim} stroke="#ffd23c" stroke-width="12" opacity=".8" filter="url(#halo)"/>'
            f'<rect {rim} stroke="url(#gold)" stroke-width="7"/>\n')
    halo = ('    <filter id="halo" filterUnits="userSpaceOnUse" x="0" y="0" width="256" height="160">'
            '<feGaussianBlur stdDeviation="5"/></filter>\n')
    return picture(CARD_WIDTH, CARD_HEIGHT, gradient("gold", 10, CARD_HEIGHT - 10, (0, "#ffe98a"), (.5, "#ffc62e"), (1, "#e89a10")) + halo, body)


def main():
    os.makedirs(OUT, exist_ok=True)
    pictures = {f"banner_{skin}.svg": banner(skin, backdrop, kinds) for skin, backdrop, kinds in BANNERS}
    pictures["badge_equipped.svg"] = badge_equipped()
    pictures["badge_locked.svg"] = badge_locked()
    pictures["card.svg"] = card()
    pictures["card_glow.svg"] = card_glow()
    for name, svg in pictures.items():
        with open(os.path.join(OUT, name), "w") as out:
            out.write(svg)


if __name__ == "__main__":
    main()
