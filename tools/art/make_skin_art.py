#!/usr/bin/env python3
"""Writes the art of the fruit skins that draw bodies of their own, smallest kind first:

- assets/game/skins/donuts/bodyNN.svg: donuts and pastries, from a glazed ring to a birthday cake;
- assets/game/skins/animal/bodyNN.svg: round animal heads, from a chick to a tiger;
- assets/game/skins/planet/bodyNN.svg: moons and planets, from the moon to a ringed giant and a sun;
- assets/game/skins/glasses/glasses.svg: the spectacles the glasses skin puts on every kind, one
  drawing cut to the face box like the faces.

Every body keeps the basic fruits' recipe (make_fruit_art.body: flat colour, darker rim, bottom
shade, one highlight from the top left, detail fading towards the face). Ears, rays and the like go
behind or above the body, outside the face box, so the shared faces read on every kind; markings a
face sits on (muzzles, icing) stay pale and calm. Neighbouring kinds differ in lightness and in shape or
pattern, not only in hue, so colour-blind players tell them apart too. Jitter comes from seeded generators, so the output is the same on every run. Run
from anywhere: python3 tools/art/make_skin_art.py
"""
import math
import os
import random

from make_fruit_art import C, R, body, dots, f, glow, leaf, on_body, pts, sparkle

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "game", "skins")


# Shapes shared by the skins.

def blob(cx, cy, r, rng, corners=7, wobble=.25):
    """A soft irregular patch: a closed curve through jittered points around (cx, cy)."""
    points = []
    for i in range(corners):
        a = 2 * math.pi * i / corners + rng.uniform(-.2, .2)
        d = r * (1 + rng.uniform(-wobble, wobble))
        points.append((cx + d * math.cos(a), cy + d * math.sin(a)))
    mids = [((x + points[i - 1][0]) / 2, (y + points[i - 1][1]) / 2) for i, (x, y) in enumerate(points)]
    d = f"M{f(mids[0][0])} {f(mids[0][1])}"
    for i in range(corners):
        x, y = points[i]
        mx, my = mids[(i + 1) % corners]
        d += f"Q{f(x)} {f(y)} {f(mx)} {f(my)}"
    return d + "Z"


def wavy_line(y, amplitude, waves, phase=0.0, x0=-8, x1=264, steps=48):
    """Points of a horizontal wave across the picture."""
    return [(x0 + (x1 - x0) * i / steps,
             y + amplitude * math.sin(phase + 2 * math.pi * waves * i / steps)) for i in range(steps + 1)]


def below(line, fill, opacity=1):
    """The region under a line of points, to the bottom of the picture."""
    outline = line + [(line[-1][0], 264), (line[0][0], 264)]
    return f'<polygon points="{pts(outline)}" fill="{fill}" opacity="{opacity}"/>'


def band(top, bottom, fill, opacity=1):
    """The region between two lines of points running the same way."""
    return f'<polygon points="{pts(top + bottom[::-1])}" fill="{fill}" opacity="{opacity}"/>'


def polar(r, angle):
    a = math.radians(angle)
    return C + r * math.cos(a), C + r * math.sin(a)


def scallops(r, bumps, depth, phase=0.0):
    """A closed wavy circle: the crimped edge of a crust, the frill of a mane."""
    steps = bumps * 8
    ring = [polar(r + depth * math.cos(2 * math.pi * bumps * i / steps), phase + 360 * i / steps)
            for i in range(steps)]
    return f"M{pts(ring)}Z"


def ring(outer, inner, fill, opacity=1):
    """The band between two closed paths (the inner cut out)."""
    return f'<path d="{outer}{inner}" fill="{fill}" fill-rule="evenodd" opacity="{opacity}"/>'


def circle_path(r, cx=C, cy=C):
    return f"M{f(cx - r)} {f(cy)}a{f(r)} {f(r)} 0 1 0 {f(2 * r)} 0a{f(r)} {f(r)} 0 1 0 {f(-2 * r)} 0Z"


def sprinkles(points, colours, rng, length=12, width=6):
    """Short round-capped strokes at random turns, one colour after another."""
    out = []
    for i, (x, y) in enumerate(points):
        a = rng.uniform(0, math.pi)
        dx, dy = math.cos(a) * length / 2, math.sin(a) * length / 2
        out.append(f'<path d="M{f(x - dx)} {f(y - dy)}L{f(x + dx)} {f(y + dy)}" stroke="{colours[i % len(colours)]}" '
                   f'stroke-width="{width}" stroke-linecap="round"/>')
    return "".join(out)


def jittered(spacing, margin, rng, amount=.3):
    """The staggered body grid, each point moved a little, so patterns look scattered."""
    return [(x + rng.uniform(-amount, amount) * spacing, y + rng.uniform(-amount, amount) * spacing)
            for x, y in on_body(spacing, margin)]


def star(x, y, r, fill, points=5, inner=.45, turn=-90):
    corners = []
    for i in range(points * 2):
        d = r if i % 2 == 0 else r * inner
        a = math.radians(turn + 180 * i / points)
        corners.append((x + d * math.cos(a), y + d * math.sin(a)))
    return f'<polygon points="{pts(corners)}" fill="{fill}" stroke-linejoin="round"/>'


def strawberry(x, y, s):
    """A small strawberry, tip down, for cakes and mochi."""
    return (f'<path d="M{f(x - s)} {f(y - s * .3)}Q{f(x - s)} {f(y + s * .9)} {f(x)} {f(y + s * 1.3)}'
            f'Q{f(x + s)} {f(y + s * .9)} {f(x + s)} {f(y - s * .3)}Q{f(x)} {f(y - s * .8)} {f(x - s)} {f(y - s * .3)}Z" '
            f'fill="#f0384e" stroke="#a8142a" stroke-width="2.5" stroke-linejoin="round"/>'
            + dots([(x - s * .45, y + s * .1), (x + s * .4, y + s * .15), (x, y + s * .55), (x - s * .1, y - s * .1)],
                   1.4, "#ffe27a")
            + "".join(leaf(x, y - s * .45, s * .8, s * .28, a, "#5cae3c", "#357a22") for a in (200, 270, 340)))


# Donuts and pastries.

DOUGH = "#eeb063"


def donut_hole(rim, lip):
    """The ring's hole, seen from a little above: high on the body, clear of the face."""
    return (f'<ellipse cx="128" cy="40" rx="38" ry="16" fill="{lip}" stroke="{rim}" stroke-width="4.5"/>'
            f'<ellipse cx="128" cy="42" rx="31" ry="11" fill="#7a3e12"/>'
            f'<path d="M98 45Q128 60 158 45Q128 52 98 45Z" fill="{DOUGH}"/>')


def glazed_ring():
    rng = random.Random(21)
    shine = "".join(f'<path d="{blob(x, y, 7, rng, 5, .4)}" fill="#fff2c8" opacity=".7"/>'
                    for x, y in jittered(40, 20, rng) if y > 70)
    fry_line = ('<path d="M6 150Q128 196 250 150" fill="none" stroke="#ffe0a0" stroke-width="9" '
                'stroke-linecap="round" opacity=".8"/>')
    return "", "", shine + fry_line, donut_hole("{rim}", "#fcdc94")


def iced_ring(icing, icing_rim, topping):
    """Icing over the dough, dripping towards the bottom, where the dough shows."""
    def draw():
        edge = wavy_line(196, 9, 5, 1.0)
        dough = below(edge, DOUGH) + below(wavy_line(214, 4, 9), "#e09a48", .6)
        drip = (f'<polyline points="{pts(edge)}" fill="none" stroke="{icing_rim}" '
                'stroke-width="4" stroke-linejoin="round" opacity=".7"/>')
        return "", dough + drip, topping(), donut_hole("{rim}", icing)
    return draw


def sprinkled():
    rng = random.Random(22)
    spots = [(x, y) for x, y in jittered(30, 12, rng, .25) if y < 186]
    return sprinkles(spots, ["#fff6a0", "#7fd3ff", "#ffffff", "#9be36a", "#c39bff"], rng)


def drizzled():
    zig = [(x, y + (14 if i % 2 else -14)) for i, (x, y) in enumerate(wavy_line(0, 0, 1, 0, 0, 256, 14))]
    lines = "".join(f'<polyline points="{pts([(x, y + row) for x, y in zig])}" fill="none" stroke="#fff4e4" '
                    f'stroke-width="6" stroke-linejoin="round" stroke-linecap="round"/>' for row in (40, 92, 150))
    return lines


def macaron():
    foot_top = wavy_line(178, 2.5, 22)
    filling_top = wavy_line(184, 1.5, 9)
    filling_bottom = wavy_line(202, 1.5, 9, 2)
    under = (below(foot_top, "#8fd6ad") + below(filling_top, "#fff4dc") + below(filling_bottom, "#8fd6ad")
             + f'<polyline points="{pts(foot_top)}" fill="none" stroke="#5aa67a" stroke-width="3" opacity=".8"/>'
             + f'<polyline points="{pts(wavy_line(207, 2.5, 22, 1))}" fill="none" stroke="#5aa67a" stroke-width="3" opacity=".8"/>')
    rng = random.Random(23)
    crumbs = "".join(f'<path d="{blob(x, y, 4.5, rng, 5, .3)}" fill="{c}"/>'
                     for (x, y), c in zip([(150, 22), (164, 30), (138, 28), (176, 40), (156, 40)],
                                          ["#7cc05a", "#c9e38a", "#9b6ab8", "#7cc05a", "#c9e38a"]))
    return "", under, "", crumbs


def cookie():
    rng = random.Random(24)
    chips = "".join(f'<path d="{blob(x, y, rng.uniform(7, 10), rng, 6, .3)}" fill="#5a3016"/>'
                    for x, y in jittered(38, 18, rng, .25))
    cracks = "".join(f'<path d="M{f(x)} {f(y)}q{f(rng.uniform(-8, 8))} {f(rng.uniform(4, 10))} {f(rng.uniform(10, 16))} {f(rng.uniform(-4, 4))}" '
                     f'fill="none" stroke="#b06c34" stroke-width="3" stroke-linecap="round" opacity=".7"/>'
                     for x, y in jittered(52, 24, rng, .3))
    return "", "", cracks + chips, ""


def crust(fill, inner_edge, bumps=22):
    """A pie's baked edge: a band round the rim with a crimped inner side."""
    return (ring(circle_path(R + 4), scallops(inner_edge, bumps, 3.5), fill)
            + f'<path d="{scallops(inner_edge, bumps, 3.5)}" fill="none" stroke="#b06e2a" stroke-width="3" opacity=".6"/>')


def berry_tart():
    rng = random.Random(25)
    berries = "".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="9.5" fill="#3c2f8f"/>'
                      f'<path d="M{f(x - 3)} {f(y - 3)}l3 2 3-2" fill="none" stroke="#2a1f66" stroke-width="2" stroke-linecap="round"/>'
                      f'<circle cx="{f(x - 3)}" cy="{f(y - 4)}" r="2.5" fill="#b8aef0" opacity=".8"/>'
                      for x, y in jittered(30, 34, rng, .2) if math.hypot(x - C, y - C) < 86)
    return "", crust("#f0c27a", 100), berries, ""


def cinnamon_roll():
    turns = 3.2
    spiral = []
    for i in range(0, 361):
        t = i / 360
        a = 2 * math.pi * turns * t
        r = 8 + 110 * t
        spiral.append((C + r * math.cos(a), C + 6 + r * math.sin(a)))
    swirl = (f'<polyline points="{pts(spiral)}" fill="none" stroke="#8a3e10" stroke-width="13" stroke-linecap="round"/>'
             f'<polyline points="{pts([(x - 4, y - 5) for x, y in spiral])}" fill="none" stroke="#ffd29a" stroke-width="5" '
             f'stroke-linecap="round"/>')
    icing = "".join(f'<polyline points="{pts(wavy_line(y, 7, 3.5, p, 0, 256, 30))}" fill="none" stroke="#fffaf0" '
                    f'stroke-width="7" stroke-linecap="round" stroke-linejoin="round" opacity=".9"/>'
                    for y, p in ((30, 0), (214, 2)))
    return "", "", swirl + icing, ""


def daifuku():
    rng = random.Random(26)
    blush = glow("berry", "#ff9cb0", .55) + '<ellipse cx="128" cy="40" rx="90" ry="50" fill="url(#berry)"/>'
    powder = dots(jittered(22, 10, rng, .35), 2.2, "#e6d6d2", .9)
    return "", blush, powder, strawberry(128, 18, 17)


def lattice_pie():
    strips = "".join(f'<rect x="{C + offset - 11}" y="-4" width="22" height="264" fill="#f2c880" stroke="#b8782e" '
                     f'stroke-width="3" transform="rotate({turn} 128 128)"/>'
                     for offset in range(-100, 101, 50) for turn in (45, -45))
    cherries = ('<circle cx="112" cy="20" r="11" fill="#c8163c" stroke="#730a22" stroke-width="3"/>'
                '<circle cx="142" cy="16" r="11" fill="#c8163c" stroke="#730a22" stroke-width="3"/>'
                '<path d="M112 10Q118 -2 130 2M142 6Q138 -2 130 2" fill="none" stroke="#6b4a1e" stroke-width="3" stroke-linecap="round"/>'
                '<circle cx="108" cy="16" r="3" fill="#fff" opacity=".7"/><circle cx="138" cy="12" r="3" fill="#fff" opacity=".7"/>')
    return "", crust("#f2c880", 104, 26), strips, cherries


def cupcake():
    rng = random.Random(27)
    edge = wavy_line(178, 7, 6, 0, -8, 264, 60)
    wrapper = below(edge, "#fff0b8") + "".join(
        f'<path d="M{x} 178V264" stroke="#e0b860" stroke-width="4"/>' for x in range(16, 256, 22))
    swirl = "".join(f'<path d="M{f(x - 30)} {y}Q{f(x)} {y - 22} {f(x + 30)} {y}" fill="none" stroke="#c6e8ff" '
                    f'stroke-width="8" stroke-linecap="round" opacity=".9"/>'
                    for y in (60, 112) for x in range(20, 256, 58))
    stars = "".join(star(x, y, 7, c) for (x, y), c in zip(
        [p for p in jittered(40, 18, rng, .25) if p[1] < 170], ["#fff6a0", "#ffffff", "#ffb0d0"] * 10))
    frosting_edge = f'<polyline points="{pts(edge)}" fill="none" stroke="#3f86c0" stroke-width="4" opacity=".7"/>'
    cherry = ('<circle cx="128" cy="16" r="13" fill="#e8203c" stroke="#8a0c22" stroke-width="3"/>'
              '<path d="M128 4Q132 -4 142 -6" fill="none" stroke="#6b4a1e" stroke-width="3.5" stroke-linecap="round"/>'
              '<circle cx="123" cy="11" r="3.5" fill="#fff" opacity=".75"/>')
    return "", wrapper + frosting_edge, swirl + stars, cherry


def layer_bands(layers):
    """Horizontal cake layers from the given top edge down: (y, colour)."""
    return "".join(below(wavy_line(y, 2, 3, y), colour) for y, colour in layers)


def shortcake():
    layers = layer_bands([(96, "#f9d47c"), (122, "#fff8ee"), (134, "#f0485e"), (146, "#fff8ee"), (158, "#f9d47c"),
                          (188, "#fff8ee"), (200, "#f0485e"), (212, "#fff8ee"), (224, "#f9d47c")])
    piping = "".join(f'<circle cx="{x}" cy="{f(18 + abs(x - 128) ** 1.6 / 36)}" r="12" fill="#fffdf8" stroke="#e6c8b0" stroke-width="2.5"/>'
                     for x in (40, 72, 184, 216))
    berries = strawberry(104, 14, 14) + strawberry(152, 14, 14) + strawberry(128, 6, 12)
    return "", "", layers, piping + berries


def birthday_cake():
    layers = layer_bands([(84, "#ff7b8a"), (110, "#ffb84a"), (136, "#ffe45c"), (162, "#8ee07a"), (188, "#7cc8ff"),
                          (214, "#b89cff")])
    icing_edge = [(x, y + (14 if i % 4 == 1 else 0)) for i, (x, y) in enumerate(wavy_line(62, 3, 6, 0, -8, 264, 48))]
    icing = (f'<polygon points="{pts([(-8, -8), (264, -8)] + icing_edge[::-1])}" fill="#6e3c22"/>'
             f'<polyline points="{pts(icing_edge)}" fill="none" stroke="#3e1e0c" stroke-width="3"/>')
    candles = ""
    for x, h in ((96, 30), (128, 38), (160, 30)):
        candles += (f'<rect x="{x - 5}" y="{42 - h}" width="10" height="{h}" rx="3" fill="#8ad0ff" stroke="#3f86c0" stroke-width="2.5"/>'
                    f'<path d="M{x} {30 - h}Q{x + 7} {38 - h} {x} {44 - h}Q{x - 7} {38 - h} {x} {30 - h}Z" fill="#ffb020" stroke="#e8601c" stroke-width="2"/>')
    return "", "", layers + icing, candles


DONUTS = [
    (glazed_ring, "#f9c65a", "#b4761a"),
    (iced_ring("#e4609a", "#a8306a", sprinkled), "#e4609a", "#a0306a"),
    (macaron, "#a9e6c2", "#4e9a6e"),
    (cookie, "#cf8c50", "#84491c"),
    (berry_tart, "#7d62d6", "#3f2e92"),
    (cinnamon_roll, "#e8934a", "#9c521a"),
    (daifuku, "#fbf3ee", "#cba8ae"),
    (iced_ring("#7a4426", "#4a2410", drizzled), "#7e4628", "#4a2410"),
    (lattice_pie, "#dc3448", "#8e1a28"),
    (cupcake, "#8fcdf5", "#3a7cb8"),
    (shortcake, "#fff3e6", "#d4a48a"),
    (birthday_cake, "#fff2f6", "#c2708a"),
]


# Animals.

def round_ears(x, y, r, outer, inner, rim):
    """A pair of round ears behind the head, mirrored about the middle."""
    out = ""
    for cx in (x, 256 - x):
        out += (f'<circle cx="{cx}" cy="{y}" r="{r}" fill="{outer}" stroke="{rim}" stroke-width="6"/>'
                f'<circle cx="{cx}" cy="{y}" r="{f(r * .58)}" fill="{inner}"/>')
    return out


def pointed_ears(angle, reach, spread, outer, inner, rim):
    """A pair of pointed ears behind the head, `angle` degrees round from the right (the left
    ear; the right one mirrors it), their tips `reach` from the middle."""
    out = ""
    for a in (angle, -180 - angle):
        ear = [polar(108, a - spread), polar(reach, a), polar(108, a + spread)]
        lining = [polar(112, a - spread * .55), polar(reach - 16, a), polar(112, a + spread * .55)]
        out += (f'<polygon points="{pts(ear)}" fill="{outer}" stroke="{rim}" stroke-width="6" stroke-linejoin="round"/>'
                f'<polygon points="{pts(lining)}" fill="{inner}" stroke="{inner}" stroke-width="4" stroke-linejoin="round"/>')
    return out


def pair(draw):
    """A drawing on the left of the head and its mirror image: `draw(m)` places its x values with m."""
    return draw(f) + draw(lambda x: f(256 - x))


def muzzle(fill, rx=48, ry=34, cy=166):
    return f'<ellipse cx="128" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"/>'


def chick():
    """A chick just hatched: a tuft on top and the broken shell below the face."""
    tuft = "".join(leaf(128, 46, length, 13, a, "#ffc21a", "#d99a12") for a, length in ((-128, 38), (-90, 44), (-52, 38)))
    edge = [(x, 186 + (12 if i % 2 else -10)) for i, x in enumerate(range(-8, 272, 20))]
    shell = (f'<polygon points="{pts(edge + [(272, 264), (-8, 264)])}" fill="#fffaf0"/>'
             f'<polyline points="{pts(edge)}" fill="none" stroke="#c9b8a0" stroke-width="4.5" stroke-linejoin="round"/>'
             + dots([(60, 226), (190, 220), (128, 240), (96, 210)], 4, "#f0e4d0"))
    return "", shell, "", tuft


def mouse():
    whiskers = "".join(f'<path d="M{x} {y}L{x + 34 * s} {y + dy}" stroke="#857270" stroke-width="3" stroke-linecap="round"/>'
                       for s, x in ((-1, 50), (1, 206)) for y, dy in ((160, -8), (170, 2)))
    return round_ears(44, 46, 40, "#a89a98", "#ffb6c6", "#6e5e5c"), "", "", whiskers


def hamster():
    under = (muzzle("#fff8ee", 70, 44, 186) + '<circle cx="44" cy="176" r="40" fill="#fff8ee"/>'
             '<circle cx="212" cy="176" r="40" fill="#fff8ee"/>')
    stripe = '<path d="M128 8Q118 30 128 52Q138 30 128 8Z" fill="#c9832e" opacity=".8"/>'
    return round_ears(58, 30, 22, "#f0b26a", "#ffb6c6", "#b06a24"), under, stripe, ""


def lop_ears(fill, inner, rim):
    """Long ears hanging down the sides of the head, beside the face box."""
    def ear(m):
        d = (f"M{m(96)} 26C{m(60)} 10 {m(22)} 30 {m(12)} 84C{m(4)} 130 {m(10)} 170 {m(30)} 176"
             f"C{m(52)} 180 {m(52)} 130 {m(62)} 90C{m(70)} 60 {m(86)} 44 {m(104)} 40Z")
        lining = (f"M{m(80)} 36C{m(50)} 34 {m(30)} 62 {m(24)} 100C{m(20)} 136 {m(24)} 160 {m(34)} 164"
                  f"C{m(42)} 160 {m(42)} 120 {m(50)} 86C{m(56)} 60 {m(66)} 46 {m(80)} 36Z")
        return (f'<path d="{d}" fill="{fill}" stroke="{rim}" stroke-width="5" stroke-linejoin="round"/>'
                f'<path d="{lining}" fill="{inner}"/>')
    return pair(ear)


def rabbit():
    return "", "", "", lop_ears("#f6f0f3", "#ffc6d4", "#c9aeb8")


def cat():
    stripes = "".join(f'<path d="M{x} 0Q{x + 4} 26 {x} 44" fill="none" stroke="#6e7488" stroke-width="9" stroke-linecap="round"/>'
                      for x in (106, 128, 150))
    sides = "".join(f'<path d="M{x0} {y}L{x1} {y + 4}" stroke="#6e7488" stroke-width="8" stroke-linecap="round"/>'
                    for x0, x1 in ((0, 34), (256, 222)) for y in (120, 146, 172))
    chin = muzzle("#fff4e4", 56, 34, 196)
    return pointed_ears(-131, 160, 24, "#c8ccda", "#ffc6cc", "#767c90"), chin, stripes + sides, ""


def frog():
    rng = random.Random(31)
    spots = "".join(f'<path d="{blob(x, y, rng.uniform(8, 12), rng, 6, .3)}" fill="#2f7a24" opacity=".8"/>'
                    for x, y in [(40, 110), (30, 150), (222, 104), (228, 150), (70, 210), (186, 214), (128, 232)])
    belly = muzzle("#d8f2a8", 66, 40, 214)
    bumps = "".join(f'<circle cx="{x}" cy="30" r="27" fill="#5eae46" stroke="#35782a" stroke-width="6"/>'
                    f'<circle cx="{x}" cy="30" r="16" fill="#b8ea94"/>'
                    f'<circle cx="{x - 6}" cy="24" r="5" fill="#fff" opacity=".7"/>' for x in (78, 178))
    return "", belly, spots, bumps


def pig():
    """Pink, with ears that flop forward over the top of the head."""
    def ear(m):
        return (f'<path d="M{m(38)} 52C{m(30)} 22 {m(44)} 4 {m(60)} 2C{m(84)} 6 {m(104)} 20 {m(112)} 30'
                f'C{m(96)} 40 {m(74)} 56 {m(58)} 74C{m(50)} 68 {m(42)} 62 {m(38)} 52Z" fill="#ffb4c2" stroke="#d9708a" '
                f'stroke-width="5" stroke-linejoin="round"/>'
                f'<path d="M{m(52)} 46C{m(50)} 28 {m(58)} 16 {m(66)} 14C{m(80)} 18 {m(92)} 26 {m(96)} 32'
                f'C{m(82)} 40 {m(68)} 50 {m(60)} 60Z" fill="#f58ca4"/>')
    return "", "", "", pair(ear)


def dog():
    """A beagle: a white blaze and muzzle, brown ears hanging beside the face."""
    blaze = muzzle("#fff8ee", 46, 32, 170) + '<path d="M116 140Q120 60 128 40Q136 60 140 140Z" fill="#fff8ee"/>'
    ears = pair(lambda m: f'<path d="M{m(70)} 26C{m(30)} 20 {m(8)} 60 {m(10)} 120C{m(12)} 156 {m(34)} 160 {m(44)} 140'
                          f'C{m(54)} 118 {m(54)} 80 {m(72)} 52Z" fill="#9a5a2a" stroke="#5e3414" stroke-width="5" '
                          f'stroke-linejoin="round"/>')
    return "", blaze, "", ears


def panda():
    patches = "".join(f'<ellipse cx="{x}" cy="128" rx="28" ry="34" fill="#9c9cac" transform="rotate({a} {x} 128)"/>'
                      for x, a in ((88, 30), (168, -30)))
    return round_ears(50, 40, 34, "#3e3e4c", "#5c5c6e", "#26262e"), patches, "", ""


def bear():
    return round_ears(50, 40, 32, "#b07a4e", "#e8c49a", "#6e4222"), muzzle("#f0d6b2", 50, 36, 166), "", ""


def lion():
    edge = scallops(98, 11, 8)
    mane = ring(circle_path(R + 6), edge, "#d8692a")
    tufts = "".join(f'<path d="M{pts([polar(108, a), polar(122, a + 6)])}" stroke="#a84c16" stroke-width="5" '
                    f'stroke-linecap="round"/>' for a in range(0, 360, 20))
    lining = f'<path d="{edge}" fill="none" stroke="#a84c16" stroke-width="4"/>'
    ears = "".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="18" fill="#f9c85a" stroke="#a84c16" stroke-width="4"/>'
                   f'<circle cx="{f(x)}" cy="{f(y)}" r="9" fill="#e89a6a"/>'
                   for x, y in (polar(100, -124), polar(100, -56)))
    return "", mane + tufts + lining + muzzle("#fff0c8", 44, 30, 168), "", ears


def tiger():
    stripes = "".join(f'<path d="M{x} -4Q{x + 8} 24 {x} 40Q{x - 4} 24 {x - 12} -4Z" fill="#3e2410"/>'
                      for x in (112, 134, 156))
    sides = "".join(f'<path d="M{x0} {y - 8}L{x1} {y}L{x0} {y + 8}Z" fill="#3e2410"/>'
                    for x0, x1 in ((-4, 40), (260, 216)) for y in (110, 140, 170))
    cheeks = '<ellipse cx="128" cy="180" rx="84" ry="40" fill="#fff6ea"/>'
    return (round_ears(52, 40, 30, "#f59a3a", "#fff6ea", "#3e2410"), cheeks, stripes + sides, "")


ANIMALS = [
    (chick, "#ffd84a", "#d99a12"),
    (mouse, "#a89a98", "#6e5e5c"),
    (hamster, "#f0b26a", "#b06a24"),
    (rabbit, "#f6f0f3", "#c9aeb8"),
    (cat, "#c8ccda", "#767c90"),
    (frog, "#5eae46", "#35782a"),
    (pig, "#ffb4c2", "#d9708a"),
    (dog, "#e8b878", "#a8702e"),
    (panda, "#f8f8f6", "#8a8a94"),
    (bear, "#b07a4e", "#6e4222"),
    (lion, "#f9c85a", "#a84c16"),
    (tiger, "#f59a3a", "#b45a12"),
]


# Moons, planets and a sun.

def craters(places, fill, lip):
    """Round hollows, lit on their lower lip as the light comes from the top left."""
    out = ""
    for x, y, r in places:
        out += (f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fill}"/>'
                f'<path d="M{f(x - r * .8)} {f(y + r * .5)}A{r} {r} 0 0 0 {f(x + r * .8)} {f(y + r * .5)}" fill="none" '
                f'stroke="{lip}" stroke-width="{f(max(2, r * .22))}" stroke-linecap="round"/>')
    return out


def moon():
    return "", "", craters([(60, 70, 18), (180, 52, 14), (204, 120, 22), (44, 150, 12), (90, 208, 20), (176, 200, 15),
                            (128, 30, 9), (226, 176, 10), (40, 104, 8)], "#b0b2c2", "#e6e7ee"), ""


def mars():
    rng = random.Random(42)
    dust = "".join(f'<path d="{blob(x, y, r, rng, 7, .35)}" fill="#b94a22" opacity=".7"/>'
                   for x, y, r in [(52, 120, 22), (200, 90, 18), (170, 206, 24), (70, 196, 14), (226, 160, 12)])
    cap = '<ellipse cx="128" cy="8" rx="70" ry="26" fill="#fff4ee"/><ellipse cx="128" cy="250" rx="50" ry="16" fill="#ffe4da"/>'
    return "", cap, dust + craters([(104, 70, 7), (210, 130, 6), (40, 170, 6)], "#c25428", "#f08a5c"), ""


def ice_moon():
    """Long reddish cracks in the ice, gentle arcs from rim to rim that keep clear of the middle,
    drawn double."""
    rng = random.Random(43)
    lineae = ""
    for i in range(7):
        a = math.radians(i * 52 + rng.uniform(-10, 10))
        ux, uy = math.cos(a), math.sin(a)
        away = rng.uniform(48, 96)
        mx, my = C - uy * away, C + ux * away
        bend = rng.uniform(12, 30)
        d = (f"M{f(mx - ux * 150)} {f(my - uy * 150)}Q{f(mx - uy * bend)} {f(my + ux * bend)} "
             f"{f(mx + ux * 150)} {f(my + uy * 150)}")
        lineae += (f'<path d="{d}" fill="none" stroke="#e6b49a" stroke-width="9" stroke-linecap="round" opacity=".6"/>'
                   f'<path d="{d}" fill="none" stroke="#b8704e" stroke-width="3" stroke-linecap="round"/>')
    return "", "", lineae, ""


def venus():
    swirls = "".join(f'<polyline points="{pts(wavy_line(y, 10, 1.5, p))}" fill="none" stroke="{c}" stroke-width="{w}" '
                     f'stroke-linecap="round" opacity=".85"/>'
                     for y, p, c, w in ((40, 0, "#ffe08a", 16), (82, 2, "#b07818", 10), (130, 1, "#ffe08a", 14),
                                        (176, 3, "#b07818", 12), (216, 0.5, "#ffe08a", 16)))
    return "", "", swirls, ""


def earth():
    rng = random.Random(45)
    land = "".join(f'<path d="{blob(x, y, r, rng, 8, .35)}" fill="#6cc05a" stroke="#3f8a34" stroke-width="4"/>'
                   for x, y, r in [(62, 78, 34), (190, 64, 26), (206, 170, 32), (70, 196, 26), (128, 236, 20)])
    clouds = "".join(f'<path d="M{x} {y}h{w}" stroke="#fff" stroke-width="9" stroke-linecap="round" opacity=".85"/>'
                     for x, y, w in ((30, 128, 30), (150, 110, 60), (100, 170, 40), (170, 222, 30)))
    return "", "", land + clouds, ""


def candy_planet():
    rng = random.Random(46)
    spots = "".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rng.uniform(8, 14))}" fill="{c}"/>'
                    for (x, y), c in zip(jittered(48, 16, rng, .2), ["#d6bcff", "#8e64d0"] * 20))
    moonlet = ('<circle cx="224" cy="32" r="20" fill="#fff2c0" stroke="#c9a24a" stroke-width="4.5"/>'
               '<circle cx="230" cy="38" r="5" fill="#f0d890"/><circle cx="218" cy="26" r="3.5" fill="#f0d890"/>')
    return "", "", spots, moonlet


def storm_world():
    storms = ""
    for x, y, s in ((56, 72, 1), (200, 84, -1), (190, 196, 1), (60, 186, -1)):
        spiral = [(x + (4 + 2.2 * i) * math.cos(s * i * .45), y + (4 + 2.2 * i) * math.sin(s * i * .45) * .7) for i in range(16)]
        storms += f'<polyline points="{pts(spiral)}" fill="none" stroke="#f2fffc" stroke-width="6" stroke-linecap="round" opacity=".9"/>'
    return "", "", storms, ""


def banded(bands, spot=None):
    def draw():
        out = "".join(band(wavy_line(y0, 3, 2.5, y0), wavy_line(y1, 3, 2.5, y1 + 1), c) for y0, y1, c in bands)
        if spot:
            x, y, rx, ry, c = spot
            out += (f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{c}" stroke="#ffffff" stroke-width="4" '
                    f'stroke-opacity=".5"/>')
        return "", "", out, ""
    return draw


def gas_streaks():
    streaks = "".join(f'<path d="M{x} {y}h{w}" stroke="#e4ecff" stroke-width="6" stroke-linecap="round" opacity=".9"/>'
                      for x, y, w in ((40, 60, 50), (120, 44, 70), (30, 188, 40), (150, 206, 60), (190, 150, 40), (20, 110, 26)))
    dark = '<ellipse cx="186" cy="92" rx="26" ry="15" fill="#2a3c9e"/>'
    return "", "", band(wavy_line(150, 3, 2, 0), wavy_line(176, 3, 2, 1), "#6d8af0") + dark + streaks, ""


def stripe_planet():
    stripes = "".join(f'<path d="M{x} -20L{x + 140} 280" stroke="{c}" stroke-width="22" opacity=".85"/>'
                      for x, c in zip(range(-200, 256, 44), ["#ffd0e4", "#e76fa6"] * 10))
    return "", "", stripes, '' + sparkle(30, 40, 10) + sparkle(222, 214, 8)


def ringed_giant():
    """A ring seen from a little below: its near side crosses the top of the body, above the face,
    and its far side shows only where it passes beyond the body."""
    bands = "".join(band(wavy_line(y0, 2, 2, y0), wavy_line(y1, 2, 2, y0 + 1), c, .8)
                    for y0, y1, c in ((96, 112, "#fbe6b8"), (150, 170, "#e8c27a"), (196, 214, "#fbe6b8")))
    tilt = 'transform="rotate(-14 128 66)"'
    far = (f'<ellipse cx="128" cy="66" rx="134" ry="40" fill="none" stroke="#8a6020" stroke-width="24" {tilt}/>'
           f'<ellipse cx="128" cy="66" rx="134" ry="40" fill="none" stroke="#d8a850" stroke-width="16" {tilt}/>')
    near = (f'<path d="M-6 66A134 40 0 0 1 262 66" fill="none" stroke="#8a6a34" stroke-width="8" opacity=".3" '
            f'transform="rotate(-14 128 66) translate(0 16)"/>'
            f'<path d="M-6 66A134 40 0 0 1 262 66" fill="none" stroke="#8a6020" stroke-width="24" {tilt}/>'
            f'<path d="M-6 66A134 40 0 0 1 262 66" fill="none" stroke="#e8b860" stroke-width="17" {tilt}/>'
            f'<path d="M-6 66A134 40 0 0 1 262 66" fill="none" stroke="#fff0c8" stroke-width="5" {tilt}/>')
    return far, "", bands, near


def sun():
    # Only the corners leave room for rays outside the body.
    rays = "".join(f'<polygon points="{pts([polar(110, a - 14), polar(172, a), polar(110, a + 14)])}" fill="#ffb020" '
                   f'stroke="#f07a12" stroke-width="5" stroke-linejoin="round"/>' for a in (-135, -45, 45, 135))
    corona = glow("corona", "#ffd23a", .9) + '<circle cx="128" cy="128" r="128" fill="url(#corona)"/>'
    flames = ring(circle_path(R + 4), scallops(104, 14, 6), "#ffae24")
    flares = f'<path d="{scallops(88, 12, 5, 12)}" fill="none" stroke="#ffe27a" stroke-width="5" opacity=".9"/>'
    return corona + rays, flames, flares, sparkle(222, 30, 12) + sparkle(36, 224, 9)


PLANETS = [
    (moon, "#cfd0d8", "#8a8c9c"),
    (mars, "#e26a3c", "#9e3516"),
    (ice_moon, "#e6eef6", "#8aa4c0"),
    (venus, "#d49a2a", "#946410"),
    (earth, "#2a70c8", "#123e80"),
    (candy_planet, "#4a2a80", "#2a1450"),
    (storm_world, "#3aa898", "#1e6e62"),
    (banded([(22, 44, "#c98a56"), (70, 88, "#f6e0c0"), (112, 126, "#c98a56"), (160, 184, "#d89a62"), (208, 222, "#f6e0c0")],
            (186, 196, 26, 14, "#d0503a")), "#f4d2ae", "#a86a3a"),
    (gas_streaks, "#4d6fe0", "#24389a"),
    (stripe_planet, "#e2709f", "#a0325e"),
    (ringed_giant, "#f2d59a", "#b08a40"),
    (sun, "#ff9a1a", "#d2620a"),
]


# The glasses skin's spectacles: round lenses around the faces' eyes (centred at x 90 and 166,
# y 122-124, at most 20 in radius, or 18 with the frightened face's outline), clear of the mouth
# (x 108-148 from y 144) and the blushes; a bridge and the arms. No tint: it would grey the eyes.
GLASSES = """<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <g fill="none" stroke="#fff" stroke-width="4.5" stroke-linecap="round" opacity=".75">
    <path d="M73 113A19 19 0 0 1 85 102"/>
    <path d="M149 113A19 19 0 0 1 161 102"/>
  </g>
  <g fill="none" stroke="#5a2e1a" stroke-linecap="round">
    <circle cx="90" cy="123" r="27" stroke-width="7.5"/>
    <circle cx="166" cy="123" r="27" stroke-width="7.5"/>
    <path d="M116 117Q128 107 140 117" stroke-width="7"/>
    <path d="M63 118L52 112" stroke-width="7"/>
    <path d="M193 118L204 112" stroke-width="7"/>
  </g>
  <g fill="none" stroke="#c0704a" stroke-width="2.5" stroke-linecap="round" opacity=".8">
    <path d="M70 107A24 24 0 0 1 100 101"/>
    <path d="M146 107A24 24 0 0 1 176 101"/>
  </g>
</svg>
"""

SKINS = {"donuts": DONUTS, "animal": ANIMALS, "planet": PLANETS}


def main():
    for skin, kinds in SKINS.items():
        folder = os.path.join(OUT, skin)
        os.makedirs(folder, exist_ok=True)
        for number, (draw, base, rim) in enumerate(kinds, start=1):
            back, under, detail, top = draw()
            with open(os.path.join(folder, f"body{number:02d}.svg"), "w") as out:
                out.write(body(base, rim, detail, top, under, back))
    os.makedirs(os.path.join(OUT, "glasses"), exist_ok=True)
    with open(os.path.join(OUT, "glasses", "glasses.svg"), "w") as out:
        out.write(GLASSES)


if __name__ == "__main__":
    main()
