#!/usr/bin/env python3
"""Writes the settings popup's icons, assets/ui/settings/icon_*.svg, 128 x 128, from the icon
recipe (icon_recipe.py), and the red strike that marks a switched-off icon.

The strike is one overlay for every switch icon (music, sound, vibration): it crosses the icon
square corner to corner, so it lies over whichever glyph is under it. Run from anywhere:
python3 tools/art/make_settings_icons.py
"""
import os

from icon_recipe import INK, f, polar, write_icon
from svg_parts import blur, gradient, picture

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "ui", "settings")
SIDE = 128


def ellipse_path(cx, cy, rx, ry, degrees=0):
    """An ellipse as two arcs, its x axis turned by `degrees`."""
    x1, y1 = polar(cx, cy, rx, degrees)
    x2, y2 = polar(cx, cy, rx, degrees + 180)
    arc = f"A{f(rx)} {f(ry)} {f(degrees)} 1 1"
    return f"M{f(x1)} {f(y1)}{arc} {f(x2)} {f(y2)}{arc} {f(x1)} {f(y1)}Z"


def arc_path(cx, cy, radius, start, end):
    """Clockwise on screen from `start` to `end` degrees."""
    x1, y1 = polar(cx, cy, radius, start)
    x2, y2 = polar(cx, cy, radius, end)
    large = 1 if end - start > 180 else 0
    return f"M{f(x1)} {f(y1)}A{f(radius)} {f(radius)} 0 {large} 1 {f(x2)} {f(y2)}"


def rounded_polygon(points, radius):
    """A closed polygon whose corners are cut back by `radius` along each side and curved."""
    parts = []
    count = len(points)
    for k in range(count):
        px, py = points[k - 1]
        x, y = points[k]
        nx, ny = points[(k + 1) % count]
        cut = []
        for ox, oy in ((px, py), (nx, ny)):
            length = ((ox - x) ** 2 + (oy - y) ** 2) ** 0.5
            cut.append((x + (ox - x) * radius / length, y + (oy - y) * radius / length))
        (ax, ay), (bx, by) = cut
        parts.append(f"{'M' if k == 0 else 'L'}{f(ax)} {f(ay)}Q{f(x)} {f(y)} {f(bx)} {f(by)}")
    return "".join(parts) + "Z"


def rounded_rect(x, y, width, height, r):
    return (f"M{f(x + r)} {f(y)}H{f(x + width - r)}Q{f(x + width)} {f(y)} {f(x + width)} {f(y + r)}"
            f"V{f(y + height - r)}Q{f(x + width)} {f(y + height)} {f(x + width - r)} {f(y + height)}"
            f"H{f(x + r)}Q{f(x)} {f(y + height)} {f(x)} {f(y + height - r)}V{f(y + r)}Q{f(x)} {f(y)} {f(x + r)} {f(y)}Z")


def arrow_head(tip, back, half_width):
    """A triangle from the point `back` to `tip`, `half_width` to either side of that line."""
    (tx, ty), (bx, by) = tip, back
    length = ((tx - bx) ** 2 + (ty - by) ** 2) ** 0.5
    nx, ny = (by - ty) / length * half_width, (tx - bx) / length * half_width
    return rounded_polygon([(tx, ty), (bx + nx, by + ny), (bx - nx, by - ny)], 3)


def retry_arrow():
    """A ring turning anticlockwise on screen, its head at the top right pointing into the gap."""
    cx, cy, radius, head = 50, 51, 27, -38
    bx, by = polar(cx, cy, radius, head)
    tangent = polar(0, 0, 1, head - 90)
    tip = (bx + tangent[0] * 19, by + tangent[1] * 19)
    return {"lines": [(arc_path(cx, cy, radius, head + 4, 245), 11)],
            "solid": [arrow_head(tip, (bx - tangent[0] * 2, by - tangent[1] * 2), 16)]}


ICONS = {
    "icon_music": {
        "solid": [ellipse_path(30, 73, 14, 10.5, -22), ellipse_path(70, 65, 14, 10.5, -22),
                  "M37 72V30H45V72Z", "M77 64V22H85V64Z", "M37 22L85 12V28L37 38Z"],
        "details": '<path d="M22 73Q24 67 30 65" fill="none" stroke="#fff" stroke-width="3" stroke-linecap="round" opacity=".9"/>',
    },
    "icon_sound": {
        "solid": ["M12 40Q12 36 16 36H28L45 20Q49 17 49 22V78Q49 83 45 80L28 64H16Q12 64 12 60Z"],
        "lines": [(arc_path(49, 50, 16, -42, 42), 7), (arc_path(49, 50, 31, -46, 46), 7)],
    },
    "icon_vibration": {
        "solid": [rounded_rect(33, 12, 34, 76, 9)],
        "lines": [("M20 33L13 41L20 50L13 59L20 67", 5), ("M80 33L87 41L80 50L87 59L80 67", 5)],
        "details": (f'<rect x="39" y="21" width="22" height="46" rx="3" fill="{INK}" opacity=".85"/>'
                    f'<circle cx="50" cy="77" r="3.5" fill="{INK}"/>'
                    '<path d="M43 40L52 26M44 50L58 30" stroke="#fff" stroke-width="3" stroke-linecap="round" opacity=".45"/>'),
    },
    "icon_language": {
        "solid": [ellipse_path(50, 50, 38, 38)],
        "details": (f'<g fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round">'
                    f'<path d="{ellipse_path(50, 50, 15, 38, 0)}"/>'
                    '<path d="M50 12V88M12 50H88M18 31H82M18 69H82"/></g>'),
    },
    "icon_share": {
        "solid": [ellipse_path(68, 26, 12, 12), ellipse_path(30, 50, 12, 12), ellipse_path(68, 74, 12, 12)],
        "lines": [("M30 50L68 26", 7), ("M30 50L68 74", 7)],
    },
    "icon_retry": retry_arrow(),
    "icon_play": {
        "solid": [rounded_polygon([(33, 16), (84, 50), (33, 84)], 9)],
    },
    "icon_quit": {
        "solid": [rounded_rect(12, 12, 36, 78, 6), arrow_head((91, 50), (70, 50), 17)],
        "lines": [("M60 50H72", 10)],
        "details": (f'<g fill="none" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round">'
                    f'<path d="{rounded_rect(19, 20, 18, 24, 3)}"/><path d="{rounded_rect(19, 54, 18, 26, 3)}"/></g>'
                    f'<circle cx="42" cy="49" r="3.5" fill="{INK}"/>'),
    },
}

def strike():
    """Corner to corner: red on a white edge, over a soft shadow, as the close button's cross."""
    defs = blur("soft", 2) + gradient("red", 14, 86, (0, "#ff7474"), (.5, "#f2454f"), (1, "#d0283a"))
    return picture(SIDE, SIDE, defs, """\
  <g fill="none" stroke-linecap="round">
    <path d="M17 17L83 83" transform="translate(0 3)" stroke="#4a0a14" stroke-width="24" opacity=".35" filter="url(#soft)"/>
    <path d="M17 17L83 83" stroke="#fff" stroke-width="24"/>
    <path d="M17 17L83 83" stroke="url(#red)" stroke-width="13"/>
    <path d="M21 18L36 33" stroke="#fff" stroke-width="3.5" opacity=".6"/>
  </g>
""", view=(100, 100))


def main():
    for name, icon in ICONS.items():
        write_icon(OUT, name, icon, SIDE)
    with open(os.path.join(OUT, "icon_off.svg"), "w") as out:
        out.write(strike())


if __name__ == "__main__":
    main()
