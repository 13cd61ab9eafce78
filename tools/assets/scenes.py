"""Full-window pictures (1306 x 768): the six venues, the title, loading and credits
screens and the preloader art. Things a hotspot points at are placed in design units
(1024 x 768) and converted, since a full-window picture is zoomed by 1.046 and
centred on the design width."""
import random
from ink import *
from items import glyph

W, H = 1306, 768
ZOOM = 1.046
SHIFT = (1024 - W * ZOOM) / 2


def X(x):
    return (x - SHIFT) / ZOOM


def Y(y):
    return y / ZOOM


def gradient(id_, top, bottom):
    return (f'<defs><linearGradient id="{id_}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient></defs>')


def sky(top=SKY_DEEP, bottom='#e8f4ea', id_='sky'):
    return gradient(id_, top, bottom) + f'<rect width="{W}" height="{H}" fill="url(#{id_})"/>'


def cloud(cx, cy, s=1.0):
    d = ''.join(blob(cx + dx * s, cy + dy * s, r * s, r * 0.8 * s, seed=int(dx + 50), jitter=0.04)
                for dx, dy, r in ((-50, 8, 40), (0, -10, 52), (50, 6, 42)))
    base = blob(cx, cy + 10 * s, 95 * s, 34 * s, seed=3)
    return (path(base, WHITE, INK, 4) + f'<path d="{d}" fill="{WHITE}" stroke="{INK}" stroke-width="4"/>' +
            ellipse(cx, cy + 14 * s, 86 * s, 24 * s, WHITE, 0, None))


def hill(y, amp, fill, seed, sw=5):
    r = random.Random(seed)
    pts = [(-20, H + 20)]
    n = 7
    for i in range(n + 1):
        pts.append((-20 + i * (W + 40) / n, y + r.uniform(-amp, amp)))
    pts.append((W + 20, H + 20))
    d = f'M{f(pts[0][0])},{f(pts[0][1])} L' + smooth(pts[1:-1], closed=False)[1:] + f' L{W + 20},{H + 20} Z'
    return path(d, fill, INK, sw)


def tufts(y0, y1, n, seed, fill=GREEN_DARK):
    r = random.Random(seed)
    out = ''
    for _ in range(n):
        x, y = r.uniform(0, W), r.uniform(y0, y1)
        out += path(f'M{f(x - 8)},{f(y)} L{f(x - 4)},{f(y - 14)} L{f(x)},{f(y - 4)} L{f(x + 4)},{f(y - 16)} L{f(x + 8)},{f(y)}',
                    'none', fill, 3)
    return out


def flower(x, y, fill, r=9):
    out = ''.join(circle(x + r * math.cos(a), y + r * math.sin(a), r * 0.7, fill, 2.5)
                  for a in [k * math.pi * 2 / 5 for k in range(5)])
    return path(f'M{f(x)},{f(y + 6)} L{f(x)},{f(y + 30)}', 'none', GREEN_DARK, 4) + out + circle(x, y, r * 0.6, YELLOW, 2.5)


def tree(x, y, s=1.0, fill=LEAF, seed=0):
    out = shape(f'M{f(x - 14 * s)},{f(y)} L{f(x - 10 * s)},{f(y - 120 * s)} L{f(x + 10 * s)},{f(y - 120 * s)} '
                f'L{f(x + 14 * s)},{f(y)} Z', BROWN, 4)
    out += shape(fluffy(x, y - 170 * s, 80 * s, 70 * s, tufts=12, depth=0.1, seed=seed), fill, 5)
    out += shine(x - 25 * s, y - 200 * s, 26 * s, 12 * s, 0.2)
    return out


def cottage(x, y, w, h, wall, roof, door=True):
    out = rect(x, y - h, w, h, wall, 6, 5)
    out += path(f'M{f(x - 24)},{f(y - h + 4)} L{f(x + w / 2)},{f(y - h - h * 0.7)} L{f(x + w + 24)},{f(y - h + 4)} Z', roof, INK, 5)
    out += rect(x + w * 0.15, y - h * 0.7, w * 0.22, h * 0.25, SKY, 4, 4)
    out += path(f'M{f(x + w * 0.26)},{f(y - h * 0.7)} L{f(x + w * 0.26)},{f(y - h * 0.45)}', 'none', INK, 3)
    if door:
        out += rect(x + w * 0.58, y - h * 0.55, w * 0.24, h * 0.55, BROWN, 8, 4) + circle(x + w * 0.76, y - h * 0.28, 3, GOLD, 2)
    return out


# ---------------- venues
def intro():
    out = sky('#2f3f6b', '#f0b48a', 'dawn')
    out += circle(X(820), Y(140), 60, '#fbe3a0', 5) + ''.join(
        glyph_star(x, y) for x, y in ((120, 80), (300, 140), (560, 60), (1000, 90), (1180, 160), (760, 40)))
    out += hill(430, 30, '#6b8f6a', 1) + hill(520, 26, '#557a4f', 2)
    for (x, y) in ((260, 470), (340, 420), (980, 450), (1060, 500), (700, 400), (460, 520)):
        out += circle(x, y, 9, '#fbe3a0', 0, None, 'opacity="0.35"') + circle(x, y, 3.5, YELLOW, 0, None)
    out += tree(160, 560, 1.3, '#4f7f45', 3) + tree(1150, 540, 1.4, '#4f7f45', 4)
    out += path(f'M0,{H} L0,600 C300,560 1000,560 {W},600 L{W},{H} Z', '#7a5a3a', INK, 5)
    # the leaf nest, the egg in the middle just under the "Begin" arrow
    cx, cy = X(512), Y(566)
    for i, c in enumerate((ORANGE, LEAF, YELLOW, RED, LEAF, ORANGE, GREEN_DARK, YELLOW, RED)):
        a = math.radians(200 + i * 17.5)
        tip = (cx + 150 * math.cos(a), cy + 46 + 60 * math.sin(a))
        out += leaf(cx + 40 * math.cos(a), cy + 40 + 14 * math.sin(a), tip[0], tip[1], c)
    out += shape(f'M{f(cx)},{f(cy - 78)} C{f(cx + 36)},{f(cy - 78)} {f(cx + 50)},{f(cy - 16)} {f(cx + 50)},{f(cy + 8)} '
                 f'C{f(cx + 50)},{f(cy + 36)} {f(cx + 28)},{f(cy + 44)} {f(cx)},{f(cy + 44)} C{f(cx - 28)},{f(cy + 44)} '
                 f'{f(cx - 50)},{f(cy + 36)} {f(cx - 50)},{f(cy + 8)} C{f(cx - 50)},{f(cy - 16)} {f(cx - 36)},{f(cy - 78)} '
                 f'{f(cx)},{f(cy - 78)} Z', CREAM, 6)
    out += circle(cx - 18, cy, 8, SKY_DEEP, 0, None) + circle(cx + 15, cy + 20, 6, SKY_DEEP, 0, None) + \
        circle(cx + 20, cy - 28, 5, SKY_DEEP, 0, None) + shine(cx - 20, cy - 42, 9, 16, 0.55)
    for i, c in enumerate((LEAF, YELLOW, ORANGE, GREEN_DARK, RED, LEAF)):
        a = math.radians(20 + i * 28)
        out += leaf(cx + 30 * math.cos(a), cy + 34, cx + 140 * math.cos(a), cy + 40 + 30 * math.sin(a), c)
    for x in (380, 520, 700, 900):
        out += path(f'M{x},{Y(650)} C{x + 10},{Y(640)} {x + 20},{Y(640)} {x + 30},{Y(650)}', 'none', '#5a3f28', 4)
    return out


def leaf(x1, y1, x2, y2, fill):
    """A leaf from its stem (x1, y1) to its tip (x2, y2), with a midrib."""
    dx, dy = x2 - x1, y2 - y1
    nx, ny = -dy * 0.32, dx * 0.32
    mx, my = x1 + dx * 0.5, y1 + dy * 0.5
    d = (f'M{f(x1)},{f(y1)} Q{f(mx + nx)},{f(my + ny)} {f(x2)},{f(y2)} Q{f(mx - nx)},{f(my - ny)} {f(x1)},{f(y1)} Z')
    return shape(d, fill, 4) + path(f'M{f(x1)},{f(y1)} L{f(x2 - dx * 0.15)},{f(y2 - dy * 0.15)}', 'none', INK, 2.5)


def glyph_star(x, y, s=0.6):
    return glyph('star', x, y, s, '#fbe3a0')


def hovel():
    out = f'<rect width="{W}" height="{H}" fill="{CAVE}"/>'
    # rocky wall bumps and a low ceiling
    r = random.Random(5)
    for _ in range(26):
        x, y = r.uniform(0, W), r.uniform(40, 520)
        out += path(blob(x, y, r.uniform(40, 90), r.uniform(26, 50), seed=int(x)), '#7b665c', CAVE_DARK, 3, 'opacity="0.8"')
    out += path(f'M0,0 L{W},0 L{W},90 C1000,140 800,70 600,110 C400,150 200,80 0,120 Z', CAVE_DARK, INK, 5)
    for x in (250, 420, 820, 980, 1130):
        out += path(f'M{x},{100 + (x % 40)} C{x + 6},{150 + x % 30} {x - 8},{190} {x + 4},{220 + x % 50}', 'none', BROWN, 5)
    # the door to the outside, on the left
    out += path(f'M{X(-120)},{Y(640)} L{X(-120)},{Y(330)} C{X(-120)},{Y(210)} {X(90)},{Y(210)} {X(90)},{Y(330)} '
                f'L{X(90)},{Y(640)} Z', '#cfe9c4', INK, 6)
    out += path(f'M{X(-120)},{Y(560)} C{X(-60)},{Y(520)} {X(20)},{Y(540)} {X(90)},{Y(520)} L{X(90)},{Y(640)} L{X(-120)},{Y(640)} Z',
                GREEN, INK, 4)
    out += circle(X(10), Y(320), 26, YELLOW, 4)
    # floor
    out += path(f'M0,{H} L0,{Y(600)} C300,{Y(560)} 900,{Y(580)} {W},{Y(600)} L{W},{H} Z', '#8a7063', INK, 5)
    out += shape(blob(X(460), Y(652), 170, 30, seed=9, jitter=0.03), '#b9594a', 5) + \
        path(blob(X(460), Y(652), 140, 20, seed=10, jitter=0.03), 'none', YELLOW, 3, 'stroke-dasharray="12 9"')
    # the tooth jar on a ledge (hidden hotspot at 150,360 .. 250,500)
    out += rect(X(120), Y(492), X(280) - X(120), 18, WOOD, 6, 4)
    out += shape(f'M{X(165)},{Y(380)} L{X(235)},{Y(380)} C{X(255)},{Y(400)} {X(255)},{Y(470)} {X(240)},{Y(492)} '
                 f'L{X(160)},{Y(492)} C{X(145)},{Y(470)} {X(145)},{Y(400)} {X(165)},{Y(380)} Z', '#c9783e', 5)
    out += rect(X(160), Y(366), X(240) - X(160), 18, BROWN_DARK, 5, 4)
    out += path(f'M{X(170)},{Y(430)} L{X(230)},{Y(430)}', 'none', BROWN_DARK, 3)
    # the stone mirror on the right wall
    out += ellipse(X(935), Y(290), 62, 84, STONE_DARK, 6) + ellipse(X(935), Y(290), 48, 68, '#cfe3ea', 4)
    out += path(f'M{X(915)},{Y(250)} C{X(925)},{Y(240)} {X(935)},{Y(236)} {X(945)},{Y(238)}', 'none', WHITE, 5)
    # cosy bits: mushrooms, a drawing of the sun, a sock
    for x, y in ((600, 580), (630, 590), (980, 610)):
        out += rect(X(x) - 4, Y(y) - 22, 8, 22, CREAM, 3, 3) + path(
            f'M{X(x) - 20},{Y(y) - 18} C{X(x) - 20},{Y(y) - 44} {X(x) + 20},{Y(y) - 44} {X(x) + 20},{Y(y) - 18} Z', PINK, INK, 3)
    out += circle(X(560), Y(230), 30, 'none', 4, YELLOW) + ''.join(
        line(X(560) + 38 * math.cos(a), Y(230) + 38 * math.sin(a), X(560) + 52 * math.cos(a), Y(230) + 52 * math.sin(a), 4, YELLOW)
        for a in [k * math.pi / 4 for k in range(8)])
    # and a chalk doodle of a little horned monster beside it
    mx, my = X(450), Y(285)
    out += circle(mx, my, 26, 'none', 4, CREAM) + path(f'M{mx - 18},{my - 18} L{mx - 26},{my - 40} L{mx - 6},{my - 25} '
                                                         f'M{mx + 18},{my - 18} L{mx + 26},{my - 40} L{mx + 6},{my - 25}',
                                                         'none', CREAM, 4)
    out += circle(mx - 9, my - 4, 3, CREAM, 0, None) + circle(mx + 9, my - 4, 3, CREAM, 0, None) + \
        path(f'M{mx - 10},{my + 10} C{mx - 4},{my + 16} {mx + 4},{my + 16} {mx + 10},{my + 10}', 'none', CREAM, 3)
    return out


def market():
    out = sky()
    out += cloud(200, 110, 0.9) + cloud(1050, 80, 0.8)
    out += cottage(60, 470, 220, 180, '#e9d3b0', RED_DARK) + cottage(1020, 460, 230, 200, '#f0e0c0', BLUE_DARK)
    # cobbles
    out += path(f'M0,{H} L0,{Y(520)} L{W},{Y(520)} L{W},{H} Z', '#cdbba3', INK, 5)
    r = random.Random(8)
    for _ in range(70):
        x, y = r.uniform(0, W), r.uniform(Y(540), H)
        out += ellipse(x, y, r.uniform(16, 26), r.uniform(7, 11), '#b8a58d', 2.5, STONE_DARK)
    # the lane home to the left
    out += path(f'M0,{Y(460)} C{X(-60)},{Y(470)} {X(40)},{Y(520)} {X(60)},{Y(560)} L0,{Y(620)} Z', '#b8a58d', INK, 4)
    # the bakery stall behind the "Baker" arrow (700, 445)
    x0, x1, top, counter = X(540), X(860), Y(420), Y(560)
    out += rect(x0 + 10, top, x1 - x0 - 20, counter - top, '#f7e6c8', 6, 5)
    for i in range(8):
        xa = x0 - 20 + i * (x1 - x0 + 40) / 8
        out += path(f'M{f(xa)},{f(top - 70)} L{f(xa + (x1 - x0 + 40) / 8)},{f(top - 70)} L{f(xa + (x1 - x0 + 40) / 8)},{f(top)} '
                    f'C{f(xa + (x1 - x0 + 40) / 12)},{f(top + 24)} {f(xa + (x1 - x0 + 40) / 24)},{f(top + 24)} {f(xa)},{f(top)} Z',
                    RED if i % 2 == 0 else CREAM, INK, 4)
    out += line(x0 + 10, top - 70, x0 + 10, counter + 150, 7, BROWN_DARK) + line(x1 - 10, top - 70, x1 - 10, counter + 150, 7, BROWN_DARK)
    out += text((x0 + x1) / 2, top - 84, "PIP'S BUNS", 34, CREAM, stroke=INK, sw=6)
    for k in range(5):
        bx = x0 + 50 + k * 52
        out += shape(blob(bx, top + 80, 24, 16, seed=k), '#e0a356', 4) + path(f'M{bx - 8},{top + 74} L{bx + 8},{top + 74}', 'none',
                                                                              BROWN_DARK, 3)
    out += rect(x0 - 20, counter, x1 - x0 + 40, 40, WOOD, 6, 5) + rect(x0 - 10, counter + 40, x1 - x0 + 20, 110, BROWN, 4, 5)
    out += path(f'M{X(300)},{Y(520)} L{X(300)},{Y(300)}', 'none', BROWN_DARK, 6) + \
        path(f'M{X(300)},{Y(300)} L{X(380)},{Y(320)} L{X(300)},{Y(340)} Z', YELLOW, INK, 4)
    return out


def stall_front():
    out = ''
    # a fruit cart left of the creature (its feet at 420, 640, a grown one up to
    # about 100 units either side), so it stands in full view on the cobbles
    for i, (x, w, h) in enumerate(((70, 110, 100), (190, 110, 86))):
        y = Y(690)
        out += rect(X(x), y - h, w, h + 10, WOOD, 8, 5)
        out += path(f'M{X(x)},{y - h / 2} L{X(x) + w},{y - h / 2}', 'none', BROWN_DARK, 4)
        for k in range(4):
            out += circle(X(x) + 20 + k * (w - 40) / 3, y - h - 10, 15, (RED, ORANGE, LEAF, YELLOW)[(i + k) % 4], 4)
    out += shape(blob(X(10), Y(655), 52, 44, seed=2), '#d8c39a', 5) + path(f'M{X(-12)},{Y(620)} L{X(32)},{Y(620)}', 'none', INK, 4)
    # all on a low cart, whose wheels sit on the cobbles
    out += rect(X(55), Y(690), X(310) - X(55), 22, BROWN_DARK, 6, 5)
    for x in (105, 260):
        out += circle(X(x), Y(720), 26, WOOD, 5) + circle(X(x), Y(720), 6, BROWN_DARK, 3)
    return out


def meadow():
    out = sky()
    out += hill(300, 40, '#a5d27f', 11) + hill(400, 30, GREEN, 12)
    out += tree(80, 420, 1.0, LEAF, 5) + tree(1240, 400, 1.1, LEAF, 6)
    out += path(f'M0,{H} L0,{Y(470)} C400,{Y(440)} 900,{Y(460)} {W},{Y(450)} L{W},{H} Z', '#7fb85e', INK, 5)
    out += tufts(Y(480), H - 20, 90, 13)
    # the path home, off to the left
    out += path(f'M0,{Y(420)} C{X(40)},{Y(430)} {X(110)},{Y(560)} {X(120)},{Y(768)} L{X(20)},{Y(768)} '
                f'C{X(20)},{Y(600)} {X(-40)},{Y(500)} 0,{Y(480)} Z', '#d9c08a', INK, 4)
    # flowers and bugs under "Bugs" (300, 400), clear of the Fun item at (150, 530)
    for i, (x, y) in enumerate(((240, 480), (300, 462), (350, 500), (420, 520), (390, 560), (280, 575))):
        out += flower(X(x), Y(y), (PINK, YELLOW, WHITE, PURPLE)[i % 4])
    out += ellipse(X(330), Y(450), 10, 7, YELLOW, 3) + path(f'M{X(322)},{Y(450)} L{X(338)},{Y(450)}', 'none', INK, 3) + \
        ellipse(X(328), Y(440), 8, 5, WHITE, 2, INK, 'opacity="0.8"')
    # the standing stones under "Stones" (780, 290)
    for (x, w, h, rot) in ((700, 60, 170, -6), (780, 80, 220, 2), (860, 60, 160, 8)):
        out += group(shape(f'M{-w / 2},0 C{-w / 2},{-h * 0.7} {-w * 0.3},{-h} 0,{-h} C{w * 0.3},{-h} {w / 2},{-h * 0.7} {w / 2},0 Z',
                           STONE, 5) + path(f'M{-w * 0.2},{-h * 0.6} L{w * 0.1},{-h * 0.5}', 'none', STONE_DARK, 3),
                     f'translate({f(X(x))} {f(Y(560))}) rotate({rot})')
    return out


def cloud_picture():
    return cloud(150, 70, 1.2)


def village():
    out = sky()
    out += cloud(300, 90, 0.8) + cloud(900, 120, 1.0)
    out += hill(330, 30, '#a5d27f', 21)
    out += cottage(60, 470, 200, 170, '#f0e0c0', BROWN) + cottage(X(560), Y(430), 240, 190, '#e9d3b0', RED_DARK)
    out += cottage(1080, 470, 190, 160, '#f3e6c9', TEAL)
    cx = X(560) + 180
    out += rect(cx, Y(430) - 300, 30, 70, STONE, 3, 4)
    for k, (dx, dy, r) in enumerate(((10, -330, 16), (30, -368, 20), (12, -410, 24))):
        out += circle(cx + dx, Y(430) + dy, r, WHITE, 3, INK, 'opacity="0.85"')
    out += path(f'M0,{H} L0,{Y(470)} L{W},{Y(470)} L{W},{H} Z', '#9fc77a', INK, 5)
    out += path(f'M0,{Y(440)} C{X(60)},{Y(470)} {X(200)},{Y(560)} {X(330)},{Y(768)} L{X(120)},{Y(768)} C{X(60)},{Y(600)} 0,{Y(520)} 0,{Y(500)} Z',
                '#d9c08a', INK, 4)
    # Nan Tally's bench under "Elder" (612, 330)
    bx, by = X(650), Y(520)
    out += rect(bx - 90, by - 10, 180, 20, WOOD, 6, 4) + rect(bx - 90, by - 60, 180, 16, WOOD, 6, 4)
    out += line(bx - 70, by + 10, bx - 70, by + 50, 7, BROWN_DARK) + line(bx + 70, by + 10, bx + 70, by + 50, 7, BROWN_DARK)
    out += shape(blob(bx - 40, by - 40, 30, 34, seed=3), PURPLE, 4) + circle(bx - 40, by - 88, 20, '#eec3a0', 4) + \
        circle(bx - 40, by - 108, 12, SILVER, 3)
    # the well
    out += rect(X(430), Y(500), 110, 80, STONE, 8, 5) + path(f'M{X(420)},{Y(430)} L{X(485)},{Y(390)} L{X(550)},{Y(430)} Z',
                                                               RED_DARK, INK, 4)
    out += line(X(440), Y(430), X(440), Y(500), 6, BROWN_DARK) + line(X(530), Y(430), X(530), Y(500), 6, BROWN_DARK)
    # the notice board by the right edge (arrow at 300)
    nx = X(930)
    out += line(nx - 50, Y(520), nx - 50, Y(260), 8, BROWN_DARK) + line(nx + 50, Y(520), nx + 50, Y(260), 8, BROWN_DARK)
    out += rect(nx - 80, Y(230), 160, 130, WOOD, 8, 5)
    for (dx, dy) in ((-60, 20), (-10, 14), (30, 30)):
        out += rect(nx + dx, Y(230) + dy, 40, 50, PAPER, 3, 3)
    for i, (x, y) in enumerate(((150, 600), (250, 620), (800, 600), (960, 630))):
        out += flower(X(x), Y(y), (PINK, YELLOW, WHITE, PURPLE)[i])
    for k in range(9):
        fx = X(740) + k * 40
        out += rect(fx, Y(560), 16, 70, CREAM, 4, 4)
    out += line(X(735), Y(580), X(740) + 8 * 40 + 20, Y(580), 6, INK) + line(X(735), Y(580), X(740) + 8 * 40 + 20, Y(580), 3, CREAM)
    return out


def workshop():
    out = f'<rect width="{W}" height="{H}" fill="{WOOD_LIGHT}"/>'
    for i in range(14):
        out += line(i * 100, 0, i * 100, H, 3, BROWN, 'opacity="0.45"')
        out += circle(i * 100 + 50, 60 + (i * 37) % 300, 5, BROWN, 0, None, 'opacity="0.35"')
    # a window with a view of the meadow
    out += rect(X(-90), Y(150), 220, 200, SKY, 10, 6) + path(f'M{X(-90)},{Y(300)} C{X(-40)},{Y(280)} {X(40)},{Y(290)} '
                                                          f'{X(-90) + 220},{Y(285)} L{X(-90) + 220},{Y(150) + 200} '
                                                          f'L{X(-90)},{Y(150) + 200} Z', GREEN, INK, 4)
    out += line(X(-90) + 110, Y(150), X(-90) + 110, Y(150) + 200, 6) + line(X(-90), Y(150) + 100, X(-90) + 220, Y(150) + 100, 6)
    # shelves with jars of bits and bobs
    for k, y in enumerate((Y(220), Y(330))):
        out += rect(X(760), y, 260, 16, BROWN, 4, 4)
        for j in range(4):
            jx = X(770) + j * 62
            out += shape(f'M{f(jx)},{f(y)} L{f(jx + 6)},{f(y - 46)} L{f(jx + 40)},{f(y - 46)} L{f(jx + 46)},{f(y)} Z',
                         (SKY, MINT, PINK, YELLOW)[(j + k) % 4], 3) + rect(jx + 4, y - 54, 38, 10, WOOD, 3, 3)
    out += path(f'M0,{H} L0,{Y(600)} L{W},{Y(600)} L{W},{H} Z', WOOD, INK, 5)
    for i in range(9):
        out += line(0, Y(600) + 18 * i + 10, W, Y(600) + 18 * i + 10, 2, BROWN, 'opacity="0.35"')
    out += shape(blob(X(512), Y(652), 200, 32, seed=5, jitter=0.03), '#c46a55', 5) + \
        path(blob(X(512), Y(652), 168, 22, seed=6, jitter=0.03), 'none', YELLOW, 3, 'stroke-dasharray="10 8"')
    # the workbench, with a saw and a half-built birdhouse
    out += rect(X(200), Y(480), X(560) - X(200), 30, BROWN, 6, 5) + line(X(220), Y(510), X(220), Y(640), 9, BROWN_DARK) + \
        line(X(540), Y(510), X(540), Y(640), 9, BROWN_DARK)
    out += shape(f'M{X(260)},{Y(480)} L{X(260)},{Y(430)} L{X(300)},{Y(400)} L{X(340)},{Y(430)} L{X(340)},{Y(480)} Z', WOOD, 4) + \
        circle(X(300), Y(445), 9, BROWN_DARK, 3)
    out += shape(f'M{X(400)},{Y(476)} L{X(500)},{Y(466)} L{X(500)},{Y(478)} Z', SILVER, 3) + rect(X(380), Y(462), 26, 18, RED, 4, 3)
    for (x, y) in ((240, 520), (300, 530), (470, 525), (520, 535)):
        out += ellipse(X(x), Y(y) + 120, 10, 3, WOOD_LIGHT, 0, None)
    out += rect(X(600) - 10, Y(300) - 10, 150, 46, '#b58152', 4, 4)  # the loose plank
    out += path(f'M{X(600) + 120},{Y(300) - 6} L{X(600) + 134},{Y(300) - 18}', 'none', INK, 3)
    for i, (x, y) in enumerate(((300, 200), (380, 190), (460, 210))):
        out += line(X(x), Y(y), X(x), Y(y) + 80, 6, STONE_DARK) + rect(X(x) - 16, Y(y) + 70, 32, 18, GREY, 4, 3)
    out += text(X(512), Y(140), 'WORKSHOP', 48, CREAM, stroke=INK, sw=7)
    return out


# ---------------- screens
def opening():
    out = meadow()
    out += hill(620, 20, GREEN_DARK, 31)
    return out


def loading():
    out = sky('#2f3f6b', '#6b5a8f', 'night')
    for x, y in ((100, 80), (300, 160), (500, 60), (700, 120), (900, 70), (1100, 150), (1220, 60), (200, 300), (1000, 280)):
        out += glyph_star(x, y, 0.7)
    out += circle(1050, 180, 50, '#fbe3a0', 5)
    out += hill(600, 30, '#3f5a4a', 41) + hill(660, 20, '#2f4a3a', 42)
    out += rect(X(512) - 314, Y(384) - 28, 628, 56, PLUM_DARK, 28, 5)
    return out


def credits():
    out = sky('#4d3a55', '#2f4f57', 'cred')
    # the board keeps within the design width, so a 4:3 window shows it whole
    left, right = X(14), X(1010)
    out += group(board(right - left, 700, PLUM, PLUM_DARK), f'translate({f(left)} 34)')
    # the back button in the top-left corner (the back area covers design 5..105)
    out += group(circle(45, 45, 40, TEAL, 5) + path('M58,45 L30,45 M42,31 L28,45 L42,59', 'none', CREAM, 9), 'translate(172 8)')
    lines = [
        (110, 'Hatchling', 64, YELLOW),
        (160, 'A little game about raising a monster.', 26, CREAM),
        (230, 'Story, pictures and sounds were made for this game.', 24, CREAM),
        (300, 'Built with free software:', 30, YELLOW),
        (345, 'SDL2 with SDL_image, SDL_ttf and SDL_mixer (zlib licence)', 22, CREAM),
        (380, 'JSON for Modern C++ by nlohmann (MIT licence)', 22, CREAM),
        (415, 'libdeflate by Eric Biggers (MIT licence)', 22, CREAM),
        (450, 'GoogleTest (BSD 3-Clause licence), CMake (BSD 3-Clause licence)', 22, CREAM),
        (485, 'librsvg (LGPL 2.1 or later) and ImageMagick (ImageMagick licence) draw the pictures', 22, CREAM),
        (520, 'SoX (GPL 2.0 or later) and LAME (LGPL 2.0 or later) make the sounds', 22, CREAM),
        (590, 'Font: Roboto Slab (Apache License 2.0)', 30, YELLOW),
        (665, 'Thank you for playing!', 30, CREAM),
    ]
    for y, s, size, fill in lines:
        out += text(W / 2, y, s, size, fill, stroke=INK, sw=max(3, size / 7))
    return out


def logodrawing():
    out = intro()
    from screens import logo
    out += group(logo(), f'translate({f(W / 2 - 310)} 110)')
    return out


def share(kind):
    def go():
        out = circle(32, 32, 28, TEAL if kind == 'a' else BLUE, 4)
        if kind == 'a':
            out += glyph('heart', 32, 33, 1.3, PINK)
        else:
            out += path('M16,34 L48,18 L40,48 L32,38 Z', CREAM, INK, 3)
        return out
    return (64, 64, go)


PICTURES = {
    'img/backdrops/Intro/backdrop.jpg': (W, H, intro),
    'img/backdrops/Hovel/backdrop.jpg': (W, H, hovel),
    'img/backdrops/Market/backdrop.jpg': (W, H, market),
    'img/backdrops/Market/Background Layers/stall front.png': (W, H, stall_front),
    'img/backdrops/Meadow/backdrop.jpg': (W, H, meadow),
    'img/backdrops/Meadow/animations/cloud.png': (300, 140, cloud_picture),
    'img/backdrops/Village/backdrop.jpg': (W, H, village),
    'img/backdrops/Workshop/backdrop.jpg': (W, H, workshop),
    'img/metaScreens/title/opening screen.png': (W, H, opening),
    'img/metaScreens/loading/loading screen.png': (W, H, loading),
    # all text: drawn at twice its size, so no window scales it up
    'img/metaScreens/credit screen.jpg': (W, H, credits, 2),
    'img/Logodrawing.png': (W, H, logodrawing),
    'img/facebook-icon.png': share('a'),
    'img/twitter-icon.png': share('b'),
    'img/404.png': (64, 64, lambda: rect(4, 4, 56, 56, GREY, 8, 4) + text(32, 44, '?', 34, CREAM, stroke=INK, sw=3)),
}
