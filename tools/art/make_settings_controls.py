#!/usr/bin/env python3
"""Writes the settings popup's controls under assets/ui/settings/: the two switch pictures, the
row behind a settings line and the drop-down's field, list and highlighted row.

A switch is one picture per state, knob included: a Toggle only shows or hides its checkmark, so
the off picture is the background and the on picture, laid over it whole, is the checkmark. Both
are the popup's toggle_track and toggle_knob drawn at 200 x 100, the track green when on.

The row and the drop-down pieces are drawn to be sliced: every corner, rim and shine lies within
the borders given beside each picture below, and what lies between them is flat across, so it
stretches without showing. Run from anywhere: python3 tools/art/make_settings_controls.py
"""
import os

from svg_parts import blur, gradient, picture

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "ui", "settings")

# recess top, recess middle, recess bottom, rim, shine line
GREY_TRACK = ("#b4b4b4", "#e6e6e6", "#f8f8f8", "#8c8c8c", "#fff")
GREEN_TRACK = ("#3f8f2a", "#6cc24a", "#8fdc68", "#3c8a28", "#c6f0a8")
KNOB_LEFT, KNOB_RIGHT = 50, 150


def switch(track, knob_x):
    top, middle, bottom, rim, shine = track
    defs = (blur("soft", 2.5) + gradient("recess", 6, 92, (0, top), (.28, middle), (1, bottom))
            + gradient("knob", 11, 83, (0, "#ffffff"), (1, "#efe6da")))
    body = f"""  <rect x="4" y="6" width="192" height="86" rx="43" fill="url(#recess)" stroke="{rim}" stroke-width="3.5"/>
  <path d="M42 84H158" stroke="{shine}" stroke-width="3.5" stroke-linecap="round" opacity=".8"/>
  <g transform="translate({knob_x} 0)">
    <circle cy="52" r="36" fill="#3a2410" opacity=".35" filter="url(#soft)"/>
    <circle cy="47" r="36" fill="url(#knob)" stroke="#a8917a" stroke-width="3"/>
    <path d="M-24 37A26 26 0 0 1 -1.2 21" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round"/>
    <circle cy="47" r="17" fill="none" stroke="#e6d8c6" stroke-width="2.5"/>
  </g>
"""
    return picture(200, 100, defs, body)


def row():
    """Borders 40 all round. Sunk into the popup's cream: shaded under its top edge, flat below."""
    return picture(256, 96, gradient("inset", 3, 24, (0, "#e4c592"), (1, "#f5e3c2")), """\
  <rect x="3" y="3" width="250" height="88" rx="30" fill="url(#inset)" stroke="#d5b080" stroke-width="2.5"/>
  <path d="M34 93.5H222" stroke="#fff" stroke-width="2" stroke-linecap="round" opacity=".8"/>
""")


def dropdown_field():
    """Borders 40 left, 40 bottom, 92 right, 40 top: the right border holds the orange cap that
    the white dropdown_arrow sits on, centred at (208, 43)."""
    defs = (blur("soft", 2.5, 10) + gradient("field", 4, 26, (0, "#f1dcbb"), (1, "#fffcf5"))
            + gradient("cap", 10, 74, (0, "#ffd27a"), (.45, "#ffae3c"), (1, "#f08c22")))
    return picture(256, 96, defs, """\
  <rect x="5" y="8" width="246" height="84" rx="28" fill="#5a3214" opacity=".3" filter="url(#soft)"/>
  <rect x="4" y="4" width="248" height="84" rx="28" fill="url(#field)" stroke="#9a5c28" stroke-width="3.5"/>
  <rect x="170" y="11" width="75" height="70" rx="22" fill="#c8661a" stroke="#7a3a10" stroke-width="3"/>
  <rect x="172" y="12.5" width="71" height="61" rx="20.5" fill="url(#cap)"/>
  <rect x="180" y="17" width="55" height="14" rx="7" fill="#fff" opacity=".38"/>
""")


def dropdown_list():
    """Borders 40 all round; the rows inside it keep 18 px from its edges. The rim is the popup
    frame's."""
    defs = blur("soft", 4, 10) + gradient("rim", 4, 246, (0, "#f6c27c"), (.1, "#e59e52"), (.9, "#d48a40"),
                                          (1, "#b36a2a"))
    return picture(256, 256, defs, """\
  <rect x="8" y="10" width="240" height="240" rx="36" fill="#4a2810" opacity=".35" filter="url(#soft)"/>
  <rect x="6" y="4" width="244" height="244" rx="36" fill="url(#rim)" stroke="#6e3f18" stroke-width="4"/>
  <rect x="15" y="13" width="226" height="226" rx="28" fill="#fffaf0" stroke="#b8783c" stroke-width="2.5"/>
""")


def dropdown_row_selected():
    """Borders 32 all round."""
    return picture(256, 72, gradient("face", 3, 69, (0, "#ffe9ad"), (1, "#ffc45a")), """\
  <rect x="3" y="3" width="250" height="66" rx="24" fill="url(#face)" stroke="#e0952c" stroke-width="3"/>
  <rect x="20" y="8" width="216" height="14" rx="7" fill="#fff" opacity=".45"/>
""")


def main():
    os.makedirs(OUT, exist_ok=True)
    pictures = {
        "switch_off.svg": switch(GREY_TRACK, KNOB_LEFT),
        "switch_on.svg": switch(GREEN_TRACK, KNOB_RIGHT),
        "row.svg": row(),
        "dropdown_field.svg": dropdown_field(),
        "dropdown_list.svg": dropdown_list(),
        "dropdown_row_selected.svg": dropdown_row_selected(),
    }
    for name, svg in pictures.items():
        with open(os.path.join(OUT, name), "w") as out:
            out.write(svg)


if __name__ == "__main__":
    main()
