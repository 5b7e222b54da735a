"""The markup the art scripts' pictures share: the document around them, soft shadows and
top-to-bottom gradients."""


def picture(width, height, defs, body, view=None):
    """A transparent `width` x `height` picture whose user units span `view` (width, height),
    one unit a pixel unless given."""
    view_width, view_height = view or (width, height)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {view_width} {view_height}">\n  <defs>\n{defs}  </defs>\n{body}</svg>\n')


def blur(name, deviation, spread=20):
    """A blur whose region reaches `spread` percent beyond its shape on every side."""
    return (f'    <filter id="{name}" x="-{spread}%" y="-{spread}%" width="{100 + 2 * spread}%" '
            f'height="{100 + 2 * spread}%">\n      <feGaussianBlur stdDeviation="{deviation}"/>\n'
            f'    </filter>\n')


def gradient(name, y1, y2, *stops):
    """From top (`y1`) to bottom (`y2`) in user units; a stop is (offset, colour)."""
    marks = "".join(f'      <stop offset="{offset}" stop-color="{colour}"/>\n' for offset, colour in stops)
    return (f'    <linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="0" y1="{y1}" x2="0" '
            f'y2="{y2}">\n{marks}    </linearGradient>\n')
