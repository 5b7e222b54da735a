#!/usr/bin/env python3
"""Writes assets/game/fruits/fruitNN.svg, the twelve fruit bodies, smallest kind first.

Every body shares one recipe (flat colour, darker rim, bottom shade, one highlight) so the
kinds differ only where the table says; surface detail fades towards the middle, where the
game draws a face. Kinds close in size differ in lightness and in a cue of their own (leaves, a
crown, specks, a net), so that they read apart without colour; orchard_colorblind scores that
(docs/architecture.md, Told apart without colour). Run from anywhere: python3 tools/art/make_fruit_art.py
"""
import math
import os

C, R = 128, 121  # R plus half the 6 px rim reaches the 124 px physics circle
FACE_Y = 134  # the face sits a little below the centre, so the fade does too
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "game", "fruits")


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def pts(points):
    return " ".join(f"{f(x)} {f(y)}" for x, y in points)


def hidden(x, y):
    """Inside the faded middle, where detail would not show anyway."""
    return math.hypot(x - C, y - FACE_Y) < 45


def on_body(spacing, margin):
    """Staggered grid points inside the body, for seeds and pores; a grid keeps output repeatable."""
    row = 0
    y = C - R
    while y < C + R:
        x = C - R + (spacing / 2 if row % 2 else 0)
        while x < C + R:
            if math.hypot(x - C, y - C) < R - margin and not hidden(x, y):
                yield x, y
            x += spacing
        y += spacing * 0.87
        row += 1


def dots(points, r, colour, opacity=1):
    """Round dots as zero-length round-capped strokes: one element for the lot."""
    d = "".join(f"M{f(x)} {f(y)}h0" for x, y in points)
    return (f'<path d="{d}" stroke="{colour}" stroke-width="{f(2 * r)}" stroke-linecap="round" '
            f'opacity="{opacity}"/>')


def leaf(x, y, length, width, angle, fill="#5cae3c", rim="#357a22"):
    """A pointed leaf from (x, y) towards angle (degrees, y down), with a midrib."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    tx, ty = x + ux * length, y + uy * length
    mx, my = x + ux * length * 0.5, y + uy * length * 0.5
    px, py = -uy * width, ux * width
    return (f'<path d="M{f(x)} {f(y)}Q{f(mx + px)} {f(my + py)} {f(tx)} {f(ty)}'
            f'Q{f(mx - px)} {f(my - py)} {f(x)} {f(y)}Z" fill="{fill}" stroke="{rim}" '
            f'stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M{f(x)} {f(y)}L{f(mx + ux * length * 0.3)} {f(my + uy * length * 0.3)}" '
            f'stroke="{rim}" stroke-width="2" stroke-linecap="round" opacity=".7"/>')


def glow(name, colour, opacity=1):
    """A colour fading out to its edge, for blushes and shine."""
    return (f'<defs><radialGradient id="{name}"><stop offset="0" stop-color="{colour}" '
            f'stop-opacity="{opacity}"/><stop offset="1" stop-color="{colour}" stop-opacity="0"/>'
            f'</radialGradient></defs>')


def stem(d, colour="#7a5228", width=7):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round"/>')


# The rim colour differs per fruit; main() fills it in.
DIMPLE = ('<path d="M108 24Q128 36 148 24" fill="none" stroke="{rim}" stroke-width="4" '
          'stroke-linecap="round" opacity=".6"/>')


def cherry():
    return "", DIMPLE + stem("M128 28Q130 12 158 5", "#6b4a1e") + leaf(157, 6, 44, 13, 22)


def strawberry():
    seeds = "".join(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="3.2" ry="5" fill="#ffe27a"/>'
                    for x, y in on_body(27, 10) if y > 46)
    calyx = "".join(leaf(128, 22, 40, 10, a, "#4fa83a", "#2f7420") for a in (165, 125, 90, 55, 15))
    return seeds, calyx + stem("M128 22L130 5", "#3f8a2a", 8)


def grape():
    bloom = ('<path d="M40 170Q62 222 122 236" fill="none" stroke="#c2a0ec" stroke-width="10" '
             'stroke-linecap="round" opacity=".45"/>')
    tendril = ('<path d="M132 10q14-8 20 2q4 9-5 10" fill="none" stroke="#6f7d2c" '
               'stroke-width="3" stroke-linecap="round"/>')
    return bloom, stem("M127 18L132 4", "#6f7d2c", 9) + tendril + leaf(126, 14, 42, 13, 188)


def tangerine():
    pores = dots(on_body(30, 12), 2.6, "#e5800c", .55)
    nub = '<circle cx="128" cy="16" r="7" fill="#4f8f2c" stroke="#2e6a1c" stroke-width="2.5"/>'
    return pores, leaf(131, 15, 62, 16, -8, "#4caf50", "#2e7d32") + nub


def persimmon():
    grooves = "".join(f'<path d="M{f(C + dx * 0.25)} 14Q{f(C + dx)} 128 {f(C + dx * 0.25)} 242" '
                      f'fill="none" stroke="#a8320a" stroke-width="6" opacity=".8"/>'
                      for dx in (-70, 70))
    calyx = "".join(leaf(128, 24, 58, 24, a, "#4a8a2a", "#24461a") for a in (192, 130, 50, -12))
    cap = '<rect x="120" y="7" width="16" height="16" rx="5" fill="#6b4a1e"/>'
    return grooves, calyx + cap


def apple():
    streaks = "".join(f'<path d="M{f(C + dx * 0.35)} 30Q{f(C + dx)} 128 {f(C + dx * 0.4)} 230" '
                      f'fill="none" stroke="#ff8a96" stroke-width="3" stroke-linecap="round" opacity=".7"/>'
                      for dx in (-104, -84, -64, 64, 84, 104))
    sun = glow("ripe", "#ffd36b", .8) + '<ellipse cx="128" cy="20" rx="92" ry="56" fill="url(#ripe)"/>'
    return sun + streaks, DIMPLE + stem("M128 30Q124 14 132 3") + leaf(131, 16, 54, 16, -6)


def pear():
    specks = dots(on_body(24, 12), 3.6, "#7a6420", .8)
    return specks, DIMPLE + stem("M128 30L124 3", "#7a5228", 8) + leaf(125, 16, 44, 13, 200)


def peach():
    blush = glow("blush", "#ff7f8e", .75) + '<circle cx="190" cy="150" r="95" fill="url(#blush)"/>'
    crease = ('<path d="M126 20C74 44 54 112 70 196" fill="none" stroke="#e07a80" '
              'stroke-width="6" stroke-linecap="round" opacity=".7"/>')
    leaves = leaf(126, 20, 50, 15, -20) + leaf(126, 20, 42, 13, 205)
    return blush + crease, stem("M126 24L128 6", "#7a5228", 7) + leaves


def pineapple():
    hatch = "".join(f"M{o} 0l256 256M{o + 256} 0l-256 256" for o in range(-256, 256, 34))
    lines = f'<path d="{hatch}" stroke="#d1861a" stroke-width="4"/>'
    centres = (((a + b) / 2, (b - a) / 2) for a in range(-239, 256, 34) for b in range(17, 512, 34))
    eyes = dots(((x, y) for x, y in centres if math.hypot(x - C, y - C) < R - 6 and not hidden(x, y)),
                3.5, "#a3600f")
    crown = "".join(leaf(128, 46, ln, 10, a, "#4caf50", "#2e7d32")
                    for a, ln in ((-165, 52), (-15, 52), (-140, 50), (-40, 50), (-115, 46), (-65, 46),
                                  (-90, 44)))
    return lines + eyes, crown


def melon():
    net = []
    for k in range(-4, 5):
        for sign in (1, -1):
            x0 = C + k * 30
            wobble = [(x0 + sign * (y - C) * 0.55 + (6 if i % 2 else -6), y)
                      for i, y in enumerate(range(0, 257, 32))]
            net.append(f'<polyline points="{pts(wobble)}" fill="none" stroke="#f4fbe6" '
                       f'stroke-width="5" stroke-linejoin="round"/>')
    t = stem("M110 12L146 10", "#8a7a3a", 7) + stem("M128 11L128 26", "#8a7a3a", 7)
    return "".join(net), t


def watermelon():
    stripes = []
    for lon in (-75, -45, -15, 15, 45, 75):
        zig = []
        for i, lat in enumerate(range(-90, 91, 12)):
            a = math.radians(lon + (7 if i % 2 else -7))
            zig.append((C + R * math.sin(a) * math.cos(math.radians(lat)),
                        C + R * math.sin(math.radians(lat))))
        stripes.append(f'<polyline points="{pts(zig)}" fill="none" stroke="#1e5a26" '
                       f'stroke-width="13" stroke-linejoin="round"/>')
    curl = ('<path d="M128 12q6-10 14-6q6 4 0 9" fill="none" stroke="#5a7a2a" '
            'stroke-width="4" stroke-linecap="round"/>')
    return "".join(stripes), curl


def sparkle(x, y, s, outline=None):
    d = (f"M{f(x)} {f(y - s)}Q{f(x + s * .18)} {f(y - s * .18)} {f(x + s)} {f(y)}"
         f"Q{f(x + s * .18)} {f(y + s * .18)} {f(x)} {f(y + s)}"
         f"Q{f(x - s * .18)} {f(y + s * .18)} {f(x - s)} {f(y)}"
         f"Q{f(x - s * .18)} {f(y - s * .18)} {f(x)} {f(y - s)}Z")
    rim = f' stroke="{outline}" stroke-width="2.5" stroke-linejoin="round"' if outline else ""
    return f'<path d="{d}" fill="#fffdf0"{rim}/>'


def golden():
    shine = glow("gild", "#fff3a6") + '<circle cx="110" cy="100" r="120" fill="url(#gild)"/>'
    stars = sparkle(196, 70, 20) + sparkle(58, 186, 14) + sparkle(200, 196, 9)
    top = DIMPLE + stem("M128 30Q124 14 132 3", "#8a5a18") + leaf(131, 16, 48, 15, -8, "#f5b316", "#a86a05")
    return shine, top + stars


# (draw, base colour, rim colour), smallest kind first
FRUITS = [
    (cherry, "#c8163c", "#730a22"),
    (strawberry, "#ff4436", "#a81c1c"),
    (grape, "#7440b4", "#3e1a6e"),
    (tangerine, "#ffb22e", "#c9700e"),
    (persimmon, "#e4561c", "#a3300c"),
    (apple, "#b8243a", "#6e0a1c"),
    (pear, "#a0b536", "#687a14"),
    (peach, "#ffd2c2", "#df8a8a"),
    (pineapple, "#ffcc4a", "#b87418"),
    (melon, "#6c9a48", "#426e26"),
    (watermelon, "#44a24b", "#1c5522"),
    (golden, "#f2b000", "#b06e00"),
]

TEMPLATE = """<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
<defs>
<clipPath id="body"><circle cx="128" cy="128" r="{r}"/></clipPath>
<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="128" cy="{face_y}" r="124">
<stop offset=".3" stop-color="#111"/><stop offset=".8" stop-color="#fff"/></radialGradient>
<mask id="edge" maskUnits="userSpaceOnUse" x="0" y="0" width="256" height="256">
<rect width="256" height="256" fill="url(#fade)"/></mask>
<linearGradient id="shade" x1="0" y1="0" x2="0" y2="1">
<stop offset=".5" stop-color="{rim}" stop-opacity="0"/>
<stop offset="1" stop-color="{rim}" stop-opacity=".5"/></linearGradient>
</defs>
{back}<circle cx="128" cy="128" r="{r}" fill="{base}"/>
<g clip-path="url(#body)">{under}<g mask="url(#edge)">{detail}</g>
<rect width="256" height="256" fill="url(#shade)"/></g>
<circle cx="128" cy="128" r="{r}" fill="none" stroke="{rim}" stroke-width="6"/>
<ellipse cx="76" cy="66" rx="30" ry="16" fill="#fff" opacity=".55" transform="rotate(-38 76 66)"/>
<circle cx="112" cy="42" r="6" fill="#fff" opacity=".55"/>
{top}
</svg>
"""


def body(base, rim, detail, top, under="", back=""):
    """A body in the shared recipe: `back` behind the body (ears, rays), `under` on it at full
    strength (markings the face may sit on), `detail` fading towards the face, `top` over the rim."""
    return TEMPLATE.format(r=R, face_y=FACE_Y, base=base, rim=rim, back=back, under=under, detail=detail,
                           top=top.replace("{rim}", rim))


def main():
    os.makedirs(OUT, exist_ok=True)
    for number, (draw, base, rim) in enumerate(FRUITS, start=1):
        detail, top = draw()
        with open(os.path.join(OUT, f"fruit{number:02d}.svg"), "w") as out:
            out.write(body(base, rim, detail, top))


if __name__ == "__main__":
    main()
