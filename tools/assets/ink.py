"""Drawing helpers for the game's pictures: one palette, one wobbly hand-inked look.

Every picture is an SVG document: soft flat colours, a dark ink outline, a little
highlight and shadow, and a displacement filter that makes the lines wobble as if
drawn by hand.
"""
import math
import random

# Palette. No colour has a green channel of 255: the creature art's crop ignores
# such pixels, and the other pictures share the palette.
INK = '#3a2b24'
CREAM = '#fbf3df'
PAPER = '#f3e4c3'
WHITE = '#fdf8ee'
SHADOW = '#2a1d18'
GOLD = '#f2b631'
GOLD_DARK = '#c4811d'
SILVER = '#c9d3d9'
COPPER = '#cf7f4a'
RED = '#d9574a'
RED_DARK = '#a13d34'
PINK = '#f2a7a0'
ORANGE = '#f08c3a'
YELLOW = '#f7d25c'
GREEN = '#8cc06a'
GREEN_DARK = '#5d8f47'
LEAF = '#6fa84f'
MINT = '#b5e0b0'
TEAL = '#3f8f8c'
TEAL_DARK = '#2c5e61'
SKY = '#bfe3ef'
SKY_DEEP = '#8fc7df'
BLUE = '#6aa6d8'
BLUE_DARK = '#3f6f9f'
PURPLE = '#9a72c4'
PURPLE_DARK = '#6b4b92'
PLUM = '#4d3a55'
PLUM_DARK = '#35283d'
BROWN = '#9a6a44'
BROWN_DARK = '#6b4630'
WOOD = '#c08a57'
WOOD_LIGHT = '#dcae7c'
STONE = '#a59a8f'
STONE_DARK = '#7a6f66'
CAVE = '#6e5a52'
CAVE_DARK = '#4c3d38'
GREY = '#8d8a86'

FONT = "'Roboto Slab', 'DejaVu Serif', serif"


def f(v):
    """A number as short SVG text."""
    return ('%.2f' % v).rstrip('0').rstrip('.')


def svg(w, h, body, seed=1, wobble=2.5, grain=False, density=1):
    """A whole SVG document of w x h units around the body, rendered with
    `density` pixels per unit.

    The body is drawn twice: inked, with lines that wobble a little and colours
    that carry a soft crayon grain (only where something is painted, so
    transparent parts stay transparent), and over it a faint pencil sketch of its
    lines, shifted by a wobble of its own, shows under it where it strays past the
    ink, as a quick pencil drawing would."""
    defs = [
        f'<filter id="wob" x="-5%" y="-5%" width="110%" height="110%">'
        f'<feTurbulence type="fractalNoise" baseFrequency="0.035" numOctaves="2" seed="{seed}" result="n"/>'
        f'<feDisplacementMap in="SourceGraphic" in2="n" scale="{f(wobble)}" xChannelSelector="R" yChannelSelector="G" result="d"/>'
        f'<feTurbulence type="fractalNoise" baseFrequency="0.45" numOctaves="2" seed="{seed + 3}" result="t"/>'
        '<feColorMatrix in="t" type="matrix" values="0 0 0 0 0.2  0 0 0 0 0.14  0 0 0 0 0.1  0 0 0 -0.7 0.42" result="g"/>'
        '<feComposite in="g" in2="d" operator="in" result="gd"/>'
        '<feMerge><feMergeNode in="d"/><feMergeNode in="gd"/></feMerge>'
        '</filter>',
        f'<filter id="sketch" x="-5%" y="-5%" width="110%" height="110%">'
        f'<feTurbulence type="fractalNoise" baseFrequency="0.05" numOctaves="2" seed="{seed + 11}" result="n"/>'
        f'<feDisplacementMap in="SourceGraphic" in2="n" scale="{f(wobble * 4)}" xChannelSelector="G" yChannelSelector="R"/>'
        '</filter>',
    ]
    over = ''
    if grain:
        defs.append(
            f'<filter id="grain" x="0" y="0" width="100%" height="100%">'
            f'<feTurbulence type="fractalNoise" baseFrequency="0.9" numOctaves="1" seed="{seed + 7}"/>'
            '<feColorMatrix type="matrix" values="0 0 0 0 0.23  0 0 0 0 0.17  0 0 0 0 0.14  0 0 0 -1.4 0.9"/>'
            '</filter>')
        over = f'<rect width="{w}" height="{h}" filter="url(#grain)" opacity="0.16"/>\n'
    style_ = '.sketch * { fill: none !important; stroke-width: 2.2px !important; }'
    body = body.replace('><', '>\n<')
    sketch = body.replace(' id="', ' id="sketch-')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w * density}" height="{h * density}" '
            f'viewBox="0 0 {w} {h}">\n'
            f'<style>{style_}</style>\n'
            f'<defs>\n{chr(10).join(defs)}\n</defs>\n'
            f'<g class="sketch" filter="url(#sketch)" opacity="0.55" stroke-linejoin="round" stroke-linecap="round">\n'
            f'{sketch}\n</g>\n'
            f'<g filter="url(#wob)" stroke-linejoin="round" stroke-linecap="round">\n{body}\n</g>\n'
            f'{over}</svg>\n')


def style(fill='none', stroke=INK, sw=4, extra=''):
    s = f'fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{f(sw)}"'
    return s + (' ' + extra if extra else '')


def smooth(points, closed=True):
    """A smooth path through the points (Catmull-Rom turned into cubic Beziers)."""
    n = len(points)
    if n < 3:
        return 'M' + ' L'.join(f'{f(x)},{f(y)}' for x, y in points)
    d = f'M{f(points[0][0])},{f(points[0][1])}'
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = points[(i - 1) % n] if closed or i > 0 else points[i]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f' C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])}'
    return d + (' Z' if closed else '')


def blob(cx, cy, rx, ry, seed=0, n=12, jitter=0.06, rot=0.0, power=2.0):
    """A hand-drawn ellipse: a closed path through slightly jittered points. A
    power above 2 squares it off towards its box (a superellipse)."""
    r = random.Random(seed)
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n + rot
        k = 1 + r.uniform(-jitter, jitter)
        c, s = math.cos(a), math.sin(a)
        c = math.copysign(abs(c) ** (2 / power), c)
        s = math.copysign(abs(s) ** (2 / power), s)
        pts.append((cx + rx * k * c, cy + ry * k * s))
    return smooth(pts)


def fluffy(cx, cy, rx, ry, tufts=22, depth=0.08, seed=0):
    """An outline of soft tufts, for fur and foliage."""
    r = random.Random(seed)
    pts = []
    for i in range(tufts * 2):
        a = math.pi * i / tufts
        k = 1 + (depth if i % 2 == 0 else -depth * 0.3) + r.uniform(-0.02, 0.02)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return smooth(pts)


def path(d, fill='none', stroke=INK, sw=4, extra=''):
    return f'<path d="{d}" {style(fill, stroke, sw, extra)}/>'


def shape(d, fill, sw=5):
    """A filled, ink-outlined shape."""
    return f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="{f(sw)}"/>'


def ellipse(cx, cy, rx, ry, fill, sw=4, stroke=INK, extra=''):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" {style(fill, stroke, sw, extra)}/>'


def circle(cx, cy, r, fill, sw=4, stroke=INK, extra=''):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {style(fill, stroke, sw, extra)}/>'


def rect(x, y, w, h, fill, rx=10, sw=4, stroke=INK, extra=''):
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(rx)}" '
            f'{style(fill, stroke, sw, extra)}/>')


def line(x1, y1, x2, y2, sw=4, stroke=INK, extra=''):
    return f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{stroke}" stroke-width="{f(sw)}" {extra}/>'


def text(x, y, s, size, fill=CREAM, anchor='middle', weight='bold', stroke=None, sw=0, extra=''):
    st = f' stroke="{stroke}" stroke-width="{f(sw)}" paint-order="stroke"' if stroke else ''
    return (f'<text x="{f(x)}" y="{f(y)}" font-family="{FONT}" font-size="{f(size)}" font-weight="{weight}" '
            f'text-anchor="{anchor}" fill="{fill}"{st} {extra}>{s}</text>')


def group(body, transform='', extra=''):
    t = f' transform="{transform}"' if transform else ''
    return f'<g{t} {extra}>{body}</g>'


def shine(cx, cy, rx, ry, opacity=0.45):
    """A small soft highlight."""
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{WHITE}" opacity="{opacity}"/>'


def shade_ellipse(cx, cy, rx, ry, opacity=0.18):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{SHADOW}" opacity="{opacity}"/>'


def hatch(x, y, w, h, step=14, sw=2, stroke=INK, opacity=0.18, angle=-35, seed=0):
    """Loose pencil hatching inside a box, for texture."""
    r = random.Random(seed)
    out = []
    t = math.tan(math.radians(angle))
    i = -h
    while i < w:
        x1 = x + i + r.uniform(-2, 2)
        out.append(line(x1, y + h, x1 - t * h, y, sw, stroke, f'opacity="{opacity}"'))
        i += step
    return f'<g clip-path="none">{"".join(out)}</g>'


def board(w, h, fill=PLUM, rim=PLUM_DARK, inset=11, radius=26, seed=0, nails=True):
    """A dark hand-drawn board for white text: rim, face and a lighter inner line.
    The rim keeps clear of the picture's edges, where the wobble would cut it."""
    out = [rect(6, 6, w - 12, h - 12, rim, radius, 5),
           rect(inset, inset, w - 2 * inset, h - 2 * inset, fill, radius - 6, 3),
           rect(inset + 7, inset + 7, w - 2 * inset - 14, h - 2 * inset - 14, 'none', radius - 10, 2,
                CREAM, 'opacity="0.35" stroke-dasharray="14 9"')]
    if nails:
        for (x, y) in ((inset + 14, inset + 14), (w - inset - 14, inset + 14),
                       (inset + 14, h - inset - 14), (w - inset - 14, h - inset - 14)):
            out.append(circle(x, y, 4.5, STONE, 2))
    return ''.join(out)


def button(w, h, label, fill=TEAL, rim=TEAL_DARK, size=None, icon=''):
    """A chunky rounded button with its caption drawn in."""
    size = size or h * 0.42
    # clear of the picture's edges, where the wobble would cut the rim
    return (rect(6, 9, w - 12, h - 12, SHADOW, h / 2.6, 0, None, 'opacity="0.35"') +
            rect(6, 6, w - 12, h - 12, rim, h / 2.6, 5) +
            rect(12, 11, w - 24, h - 25, fill, h / 3.2, 0, None) +
            shine(w * 0.5, h * 0.26, w * 0.36, h * 0.09, 0.3) + icon +
            text(w / 2, h / 2 + size * 0.3, label, size, CREAM, stroke=INK, sw=4))
