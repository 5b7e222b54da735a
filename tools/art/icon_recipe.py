"""The one recipe every button icon is drawn from, for the scripts that write them.

An icon is a cream glyph with a dark brown outline over a soft shadow, drawn on a 100-unit square
and centred to sit on the round button; icons differ only in their shapes and in the pixel size
they are written at. A shape is either solid (filled, outlined all round) or a line (a thick
stroke, outlined along both sides); holes are cut through every layer, and details are drawn on
top, usually in the outline colour.
"""
import math
import os

from svg_parts import blur, gradient, picture

INK = "#5b2f14"
OUTLINE = 10  # the outline's width beyond the glyph, both sides together


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def polar(cx, cy, radius, degrees):
    """The point at `degrees` (clockwise from the right, as y points down) on a circle."""
    a = math.radians(degrees)
    return cx + radius * math.cos(a), cy + radius * math.sin(a)


LAYERS = """    <mask id="holes" maskUnits="userSpaceOnUse" x="0" y="0" width="100" height="100">
      <rect width="100" height="100" fill="#fff"/>{holes}
    </mask>
    <g id="solid">{solid}</g>
    {lines}
"""
# The shadow and the outline are the shapes stroked wider than the cream body that covers them.
BODY = """  <g mask="url(#holes)">
    <g transform="translate(0 3)" opacity=".35" filter="url(#soft)">{shadow}</g>
    {outline}
    {body}
  </g>
  {details}
"""


def write_icon(folder, name, icon, side=100):
    """Writes `folder`/`name`.svg, `side` pixels square."""
    solid = "".join(f'<path d="{d}"/>' for d in icon.get("solid", []))
    lines = icon.get("lines", [])
    line_defs = "".join(f'<path id="line{i}" d="{d}" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
                        for i, (d, _) in enumerate(lines))

    def layer(colour, extra):
        parts = [f'<use href="#solid" fill="{colour}" stroke="{colour if extra else "none"}" '
                 f'stroke-width="{extra}" stroke-linejoin="round"/>']
        parts += [f'<use href="#line{i}" stroke="{colour}" stroke-width="{f(width + extra)}"/>'
                  for i, (_, width) in enumerate(lines)]
        return "".join(parts)

    holes = "".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="#000"/>' for x, y, r in icon.get("holes", []))
    defs = (blur("soft", 2) + gradient("cream", 8, 92, (0, "#ffffff"), (1, "#ffe9c4"))
            + LAYERS.format(holes=holes, solid=solid, lines=line_defs))
    body = BODY.format(shadow=layer("#3a1a08", OUTLINE), outline=layer(INK, OUTLINE),
                       body=layer("url(#cream)", 0), details=icon.get("details", ""))
    svg = picture(side, side, defs, body, view=(100, 100))
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, f"{name}.svg"), "w") as out:
        out.write(svg)
