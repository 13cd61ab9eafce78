"""The in-game interface: hotspot arrows, stamps, dice, the HUD boards, coins, jars,
dialogue portraits and backings, response icons and the adventure board."""
from ink import *
from items import glyph


def arrow(size, direction):
    s = size / 100

    def go():
        d = 'M30,8 L70,8 L70,48 L92,48 L50,94 L8,48 L30,48 Z'
        rot = {'down': 0, 'left': 90, 'right': -90}[direction]
        body = (path(d, SHADOW, None, 0, 'opacity="0.25" transform="translate(3 4)"') +
                shape(d, CREAM, 6) + path('M38,16 L38,52', 'none', GOLD, 6, 'opacity="0.8"') +
                path('M30,48 L50,70 L70,48', 'none', ORANGE, 4, 'opacity="0.6"'))
        return group(body, f'scale({f(s)}) rotate({rot} 50 50)')
    return (size, size, go)


def stamp(positive):
    # Room within the dashed rim for the longest captions at 36 points: the
    # shop's "Can't Afford That!" on one line, and a relation's four lines
    # ("Humans / view / Monsters / MAXED!"); squared off to hold their corners.
    fill, rim = ((MINT, '#4f9a5a') if positive else (PINK, RED_DARK))

    def go():
        d = blob(212, 133, 200, 125, seed=3 if positive else 4, n=32, jitter=0.008, power=3)
        out = path(d, SHADOW, None, 0, 'opacity="0.25" transform="translate(4 5)"') + shape(d, fill, 6)
        out += path(blob(212, 133, 184, 109, seed=5, n=32, jitter=0.008, power=3), 'none', rim, 3,
                    'stroke-dasharray="12 8"')
        for (x, y) in ((26, 22), (398, 26), (392, 246), (32, 244)):
            out += (glyph('star', x, y, 0.55, GOLD) if positive else
                    path(f'M{x - 8},{y - 8} L{x + 8},{y + 8} M{x + 8},{y - 8} L{x - 8},{y + 8}', 'none', rim, 4))
        return out
    return (424, 268, go)


def die(size, pips):
    s = size / 100

    def go():
        out = rect(8, 8, 84, 84, WHITE, 18, 5) + path('M14,80 C30,90 70,90 86,80', 'none', STONE, 3, 'opacity="0.6"')
        for (x, y) in pips:
            out += circle(x, y, 8, RED, 0, None)
        return group(out, f'scale({f(s)})')
    return (size, size, go)


def speech_bubble():
    d = ('M40,14 L480,14 C504,14 510,24 510,40 L510,86 C510,102 500,110 480,110 L290,110 L262,132 L258,110 '
         'L40,110 C20,110 10,100 10,86 L10,40 C10,24 18,14 40,14 Z')
    return path(d, SHADOW, None, 0, 'opacity="0.25" transform="translate(3 4)"') + shape(d, PLUM, 5) + \
        shine(260, 26, 210, 5, 0.2)


def stat_board(full):
    def go():
        h = 210 if full else 150
        out = board(300, h, TEAL_DARK, '#1f4446', nails=False)
        rows = (('tooth', 40), ('hourglass', 100), ('star', 158)) if full else (('hourglass', 48), ('star', 108))
        for kind, y in rows:
            out += circle(48 if kind != 'star' else 52, y, 22, CREAM, 3) + glyph(kind, 48 if kind != 'star' else 52, y, 0.85,
                                                                               GOLD if kind != 'tooth' else WHITE)
        return out
    return (300, 210 if full else 150, go)


def relations_board():
    out = board(250, 130, PLUM, PLUM_DARK, nails=False)
    out += path('M120,36 L150,36 M142,28 L150,36 L142,44', 'none', CREAM, 4, 'opacity="0.7"')
    out += path('M120,96 L90,96 M98,88 L90,96 L98,104', 'none', CREAM, 4, 'opacity="0.7"')
    return out


def face(monster, mood):
    """A face for the relations board: mood 10 (sad) to 90 (beaming)."""
    def go():
        fill = '#7fb85e' if monster else '#f1c9a5'
        out = ''
        if monster:
            out += shape('M14,20 L8,2 L24,14 Z', CREAM, 3) + shape('M50,20 L56,2 L40,14 Z', CREAM, 3)
        out += shape(blob(32, 34, 26, 26, seed=mood, jitter=0.03), fill, 4)
        if not monster:
            out += path('M8,26 C10,8 54,8 56,26 C46,18 20,18 8,26 Z', BROWN_DARK, INK, 3)
        out += circle(23, 31, 4, INK, 0, None) + circle(41, 31, 4, INK, 0, None)
        mouth = {10: 'M20,50 C26,42 38,42 44,50', 40: 'M22,47 L42,47', 50: 'M21,45 C28,49 36,49 43,45',
                 60: 'M19,43 C26,52 38,52 45,43', 90: 'M17,42 C24,58 40,58 47,42 Z'}[mood]
        out += path(mouth, '#7a3b34' if mood == 90 else 'none', INK, 4)
        if mood == 10:
            out += path('M16,24 L28,27 M48,24 L36,27', 'none', INK, 3)
        if mood >= 60:
            out += ellipse(14, 42, 6, 4, PINK, 0, None) + ellipse(50, 42, 6, 4, PINK, 0, None)
        return out
    return (64, 64, go)


COIN_ICON = {
    'bravery': (RED, 'M45,16 L70,26 C70,52 60,68 45,76 C30,68 20,52 20,26 Z'),
    'cleverness': (BLUE, None),
    'ferocity': (ORANGE, None),
    'honesty': (TEAL, None),
    'kindness': (PINK, None),
}


def coin_icon(name):
    def go():
        fill = COIN_ICON[name][0]
        out = circle(45, 47, 40, SHADOW, 0, None, 'opacity="0.3"') + circle(45, 44, 40, fill, 5)
        out += circle(45, 44, 31, 'none', 2, CREAM, 'opacity="0.6" stroke-dasharray="8 6"')
        if name == 'bravery':
            out += shape('M45,20 L66,28 C66,50 58,62 45,70 C32,62 24,50 24,28 Z', CREAM, 4)
            out += path('M45,28 L45,62 M32,40 L58,40', 'none', RED_DARK, 4)
        elif name == 'cleverness':
            out += shape('M45,18 C60,18 66,30 64,40 C62,48 54,52 54,60 L36,60 C36,52 28,48 26,40 C24,30 30,18 45,18 Z',
                         YELLOW, 4)
            out += rect(36, 60, 18, 10, STONE, 3, 3) + path('M40,36 L45,46 L50,36', 'none', ORANGE, 3)
        elif name == 'ferocity':
            for i in range(3):
                x = 30 + i * 14
                out += path(f'M{x},22 C{x + 10},36 {x + 8},56 {x - 2},70', 'none', CREAM, 7)
        elif name == 'honesty':
            out += shape('M20,26 C20,18 26,14 34,14 L58,14 C66,14 72,18 72,26 L72,48 C72,56 66,60 58,60 L40,60 '
                         'L28,72 L30,60 C24,60 20,56 20,48 Z', CREAM, 4)
            out += path('M34,38 L43,47 L59,28', 'none', TEAL_DARK, 6)
        else:
            out += glyph('heart', 45, 44, 1.6, RED)
        return out + shine(32, 22, 12, 5, 0.4)
    return (90, 90, go)


def coin(fill, rim):
    return (26, 26, lambda: circle(13, 13, 11, fill, 2.5) + circle(13, 13, 6, 'none', 1.5, rim) + shine(10, 9, 4, 2, 0.6))


JARS = {'satiation': (ORANGE, 'bowl'), 'rest': (BLUE, 'moon'), 'hygiene': (SKY_DEEP, 'drop'),
        'fun': (YELLOW, 'ball'), 'fulfillment': (PINK, 'star')}


def jar(name):
    fill, kind = JARS[name]

    def go():
        out = rect(20, 8, 30, 12, WOOD, 3, 4)
        out += shape('M16,24 C10,24 8,30 8,40 L8,84 C8,92 14,94 22,94 L48,94 C56,94 62,92 62,84 L62,40 '
                     'C62,30 60,24 54,24 Z', SKY, 4)
        out += path('M11,52 C24,46 46,58 59,52 L59,84 C59,90 54,91 48,91 L22,91 C16,91 11,90 11,84 Z', fill, None, 0,
                    'opacity="0.9"')
        out += glyph(kind, 35, 70, 0.7, CREAM) + shine(20, 44, 4, 12, 0.6)
        return out
    return (70, 100, go)


def burst(n=14, r1=30, r2=74, c=75, fill=YELLOW):
    out = ''
    for i in range(n):
        a = 6.2832 * i / n
        b = a + 3.1416 / n
        out += path(f'M{f(c + r1 * math.cos(a - 0.12))},{f(c + r1 * math.sin(a - 0.12))} '
                    f'L{f(c + r2 * math.cos(b))},{f(c + r2 * math.sin(b))} '
                    f'L{f(c + r1 * math.cos(a + 0.5))},{f(c + r1 * math.sin(a + 0.5))} Z', fill, None, 0, 'opacity="0.85"')
    return out


# ---- dialogue
# The portrait page is the portrait and the side board, as tall as each other; with
# up to five one-line responses below, page and buttons stay within 568 units.
PORTRAIT = 220


def portrait(draw):
    """A portrait drawn on a 260 grid, shown at PORTRAIT pixels."""
    return (PORTRAIT, PORTRAIT, lambda: group(draw(), f'scale({f(PORTRAIT / 260)})'))


def portrait_frame(inner):
    out = rect(9, 9, 242, 242, BROWN_DARK, 26, 5) + rect(16, 16, 228, 228, SKY, 18, 4)
    out += group(inner, '', 'clip-path="none"')
    out += rect(16, 16, 228, 228, 'none', 18, 5)
    return out


def neutral():
    inner = (path('M18,180 C60,140 110,170 150,150 C190,130 220,150 242,140 L242,242 L18,242 Z', GREEN, INK, 4) +
             path('M18,200 C80,180 140,210 242,190 L242,242 L18,242 Z', GREEN_DARK, INK, 4) +
             circle(180, 70, 26, YELLOW, 4) + ellipse(80, 70, 34, 14, WHITE, 3) +
             # a small monster silhouette on the hill, reading
             shape(blob(110, 176, 26, 24, seed=4), BLUE, 4) + circle(102, 170, 5, WHITE, 2) +
             circle(118, 170, 5, WHITE, 2) + rect(96, 184, 30, 18, CREAM, 3, 3))
    return portrait_frame(inner)


def person(skin, hair, extra_back='', extra_front='', mouth='M112,178 C122,188 138,188 148,178'):
    inner = extra_back
    inner += shape('M60,244 C60,200 90,190 130,190 C170,190 200,200 200,244 Z', extra_front or TEAL, 4)
    inner += shape(blob(130, 130, 56, 62, seed=7, jitter=0.02), skin, 5)
    inner += hair
    inner += circle(108, 128, 6, INK, 0, None) + circle(152, 128, 6, INK, 0, None)
    inner += path(mouth, 'none', INK, 4) + ellipse(96, 152, 10, 6, PINK, 0, None) + ellipse(164, 152, 10, 6, PINK, 0, None)
    return portrait_frame(inner)


def baker():
    hat = (shape('M84,86 C70,60 90,40 108,50 C112,30 150,30 154,50 C172,40 192,60 176,86 Z', WHITE, 4) +
           rect(84, 80, 92, 18, WHITE, 4, 4))
    return person('#f3c7a4', hat + path('M96,204 L164,204', 'none', GOLD, 4), '', WHITE)


def elder():
    hair = (shape('M74,120 C70,70 110,56 130,58 C150,56 190,70 186,120 C176,96 150,86 130,88 C110,86 84,96 74,120 Z',
                  SILVER, 4) + circle(130, 52, 18, SILVER, 4) +
            circle(108, 128, 16, 'none', 3) + circle(152, 128, 16, 'none', 3) + path('M124,128 L136,128', 'none', INK, 3))
    return person('#eec3a0', hair, '', PURPLE, 'M114,176 C124,184 136,184 146,176')


def shepherd():
    hat = (ellipse(130, 78, 86, 16, YELLOW, 4) + shape('M90,78 C92,40 168,40 170,78 Z', YELLOW, 4) +
           path('M92,70 L168,70', 'none', RED, 5))
    back = path('M196,40 C226,40 226,80 200,80 L200,244', 'none', BROWN_DARK, 9) + \
        path('M196,40 C226,40 226,80 200,80 L200,244', 'none', WOOD, 3)
    sheep = (shape(fluffy(60, 214, 34, 24, tufts=10, depth=0.12, seed=3), WHITE, 4) + circle(36, 206, 10, INK, 0, None))
    return person('#d9a47e', hat, back, GREEN) + group(sheep, '')


def alt_portrait():
    h = PORTRAIT
    out = rect(4, 4, 812, h - 8, BROWN_DARK, 28, 5) + rect(16, 16, 788, h - 32, PLUM, 18, 4)
    out += rect(28, 28, 764, h - 56, 'none', 12, 2, CREAM, 'opacity="0.3" stroke-dasharray="14 9"')
    egg = ''
    # the egg in its leaf nest, on the left
    for i, c in enumerate((LEAF, GREEN_DARK, ORANGE, LEAF, YELLOW)):
        x = 50 + i * 36
        egg += shape(f'M{x},220 C{x - 20},180 {x + 10},150 {x + 40},160 C{x + 40},190 {x + 30},210 {x},220 Z', c, 3)
    egg += shape('M130,60 C175,60 200,130 200,165 C200,205 170,225 130,225 C90,225 60,205 60,165 C60,130 85,60 130,60 Z',
                 CREAM, 5)
    egg += path('M90,140 L110,128 L122,146 L140,124 L156,144 L172,132', 'none', INK, 4)
    egg += circle(112, 180, 8, SKY_DEEP, 0, None) + circle(150, 196, 6, SKY_DEEP, 0, None) + shine(104, 98, 10, 18, 0.6)
    out += group(egg, f'translate(10 {f(h - 252)}) scale(0.92)')
    for (x, y) in ((230, 56), (760, 48), (740, h - 40), (246, h - 48)):
        out += glyph('star', x, y, 0.5, YELLOW)
    return out


def side_board(w, h):
    return board(w, h, PLUM, PLUM_DARK, nails=True)


def backing(w, h):
    # the icon's disc stays within a one-line backing, clear of its edges
    return (rect(5, 8, w - 10, h - 11, SHADOW, 22, 0, None, 'opacity="0.3"') +
            rect(5, 5, w - 10, h - 11, TEAL_DARK, 22, 4) + rect(70, 11, w - 82, h - 24, TEAL, 14, 0, None) +
            circle(43, 38, min(25, h - 45), CREAM, 3))


def note(cx, cy, rot):
    """A pinned paper notice under a medallion centred at (cx, cy); the medallion's
    top-left is at the board's spot, 50 up and left of its centre."""
    body = (rect(-85, -72, 170, 200, PAPER, 4, 3) + circle(0, -60, 6, RED, 3) +
            path('M-60,82 L60,82 M-60,100 L36,100', 'none', STONE, 3))
    return group(body, f'translate({cx} {cy}) rotate({rot})')


def notice_board():
    # one notice for each of the village board's three spots
    out = rect(30, 8, 640, 30, BROWN, 8, 5) + rect(14, 30, 672, 350, WOOD, 18, 5)
    out += rect(34, 50, 632, 310, '#d9b07e', 10, 3)
    for x in (60, 640):
        out += circle(x, 70, 6, STONE, 3) + circle(x, 340, 6, STONE, 3)
    for (cx, rot) in ((120, -3), (340, 2), (560, -2)):
        out += note(cx, 160, rot)
    out += text(350, 34, 'NOTICES', 26, CREAM, stroke=INK, sw=4)
    return out


def wilds_board():
    # a mossy standing stone with two notices, for the wilds board's two spots
    out = shape('M40,60 C40,24 120,14 350,14 C580,14 660,24 660,60 L676,350 C676,384 600,392 350,392 '
                'C100,392 24,384 24,350 Z', STONE, 6)
    out += path('M70,330 C200,350 500,350 630,330', 'none', STONE_DARK, 4, 'opacity="0.6"')
    for (x, y, rx, ry, seed) in ((80, 70, 60, 26, 1), (610, 90, 54, 30, 2), (120, 360, 90, 22, 3), (560, 356, 100, 24, 4)):
        out += shape(blob(x, y, rx, ry, seed=seed, jitter=0.12), LEAF, 4)
    out += path('M640,40 C600,120 660,200 620,300', 'none', GREEN_DARK, 5)
    for (x, y) in ((630, 90), (612, 170), (640, 240)):
        out += shape(f'M{x},{y} C{x + 16},{y - 10} {x + 26},{y} {x + 20},{y + 10} C{x + 10},{y + 12} {x + 4},{y + 6} {x},{y} Z',
                     LEAF, 3)
    out += rect(230, 22, 240, 44, WOOD, 8, 5) + text(350, 54, 'THE WILDS', 26, CREAM, stroke=INK, sw=4)
    for (cx, rot) in ((220, -4), (480, 3)):
        out += note(cx, 190, rot)
    return out


def medallion():
    return (circle(50, 52, 44, SHADOW, 0, None, 'opacity="0.3"') + circle(50, 48, 44, GOLD, 5) +
            circle(50, 48, 34, PAPER, 4) + shine(36, 28, 14, 5, 0.5))


def response_icon(kind):
    def go():
        if kind == 'generic':
            # a monster's paw print, on every response without an icon of its own
            return (ellipse(23, 31, 10, 8, GOLD, 3) + circle(10, 20, 4, GOLD, 2.5) + circle(18, 11, 4, GOLD, 2.5) +
                    circle(28, 11, 4, GOLD, 2.5) + circle(36, 20, 4, GOLD, 2.5))
        if kind == 'brave':
            return shape('M23,4 L40,10 C40,28 34,38 23,43 C12,38 6,28 6,10 Z', RED, 4) + path('M23,12 L23,34 M14,20 L32,20', 'none', CREAM, 4)
        if kind == 'clever':
            return shape('M23,4 C34,4 40,12 38,21 C37,27 31,29 31,34 L15,34 C15,29 9,27 8,21 C6,12 12,4 23,4 Z', YELLOW, 4) + \
                rect(15, 34, 16, 8, STONE, 2, 3)
        if kind == 'fierce':
            return ''.join(path(f'M{10 + i * 11},6 C{18 + i * 11},16 {16 + i * 11},30 {8 + i * 11},42', 'none', ORANGE, 6)
                           for i in range(3))
        if kind == 'honest':
            return shape('M6,12 C6,7 10,4 15,4 L33,4 C38,4 41,7 41,12 L41,27 C41,32 38,35 33,35 L20,35 L11,43 L12,35 '
                         'C8,35 6,32 6,27 Z', TEAL, 4) + path('M15,20 L21,26 L32,13', 'none', CREAM, 4)
        if kind == 'kind':
            return glyph('heart', 23, 24, 1.3, PINK)
        if kind == 'buy':
            return glyph('tooth', 23, 22, 1.15, WHITE)
        if kind == 'home':
            return shape('M6,22 L23,6 L40,22 L36,22 L36,42 L10,42 L10,22 Z', WOOD, 4) + rect(19, 28, 9, 14, BROWN_DARK, 2, 3)
        if kind == 'sleep':
            return glyph('moon', 20, 24, 1.2, YELLOW) + text(38, 18, 'z', 16, CREAM, stroke=INK, sw=3)
        raise KeyError(kind)
    return (46, 46, go)


PICTURES = {
    'img/hotspots/down.png': arrow(90, 'down'),
    'img/hotspots/down large.png': arrow(130, 'down'),
    'img/hotspots/left.png': arrow(90, 'left'),
    'img/hotspots/right.png': arrow(90, 'right'),
    'img/snipes/positive.png': stamp(True),
    'img/snipes/negative.png': stamp(False),
    'img/ui/die screen/die large.png': die(140, ((30, 30), (70, 30), (50, 50), (30, 70), (70, 70))),
    'img/ui/die screen/die small.png': die(100, ((30, 30), (50, 50), (70, 70))),
    'img/ui/attention.png': arrow(120, 'down'),
    'img/ui/medallion.png': (100, 100, medallion),
    'img/ui/monster speech bubble.png': (520, 140, speech_bubble),
    'img/ui/brood cave top left.png': stat_board(False),
    'img/ui/top left cluster.png': stat_board(True),
    'img/ui/relations/board.png': (250, 130, relations_board),
    'img/ui/coin UI/gold coin.png': coin(GOLD, GOLD_DARK),
    'img/ui/coin UI/silver coin.png': coin(SILVER, GREY),
    'img/ui/coin UI/copper coin.png': coin(COPPER, BROWN_DARK),
    'img/ui/jars/burst effect.png': (150, 150, lambda: burst()),
    'img/ui/dialogueIcons/port-neutral.png': portrait(neutral),
    'img/ui/dialogueIcons/alt.png': (820, PORTRAIT, alt_portrait),
    'img/ui/dialogueIcons/baker.png': portrait(baker),
    'img/ui/dialogueIcons/elder.png': portrait(elder),
    'img/ui/dialogueIcons/shepherd.png': portrait(shepherd),
    'img/ui/dialogueBacking/board right side.png': (560, PORTRAIT, lambda: side_board(560, PORTRAIT)),
    'img/ui/dialogueBacking iPhone/board right side.png': (700, PORTRAIT, lambda: side_board(700, PORTRAIT)),
    'img/ui/dialogueBacking/notice board.png': (700, 400, notice_board),
    'img/ui/dialogueBacking/wilds board.png': (700, 400, wilds_board),
}
for name in COIN_ICON:
    PICTURES[f'img/ui/coin UI/{name}.png'] = coin_icon(name)
for name in JARS:
    PICTURES[f'img/ui/jars/{name} jar small.png'] = jar(name)
for who, monster in (('monster', True), ('human', False)):
    for mood in (10, 40, 50, 60, 90):
        PICTURES[f'img/ui/relations/{who} {mood}.png'] = face(monster, mood)
# One-line backings are short, so that five responses fit under a portrait page.
for size, (w, h) in {'tiny': (200, 64), 'short': (330, 64), 'long': (600, 68), 'big': (600, 124)}.items():
    PICTURES[f'img/ui/dialogueBacking/{size} body.png'] = (w, h, (lambda w=w, h=h: backing(w, h)))
for size, (w, h) in {'tiny': (270, 86), 'short': (445, 86), 'long': (810, 92), 'big': (810, 168)}.items():
    PICTURES[f'img/ui/dialogueBacking iPhone/{size} body.png'] = (w, h, (lambda w=w, h=h: backing(w, h)))
for kind in ('generic', 'brave', 'clever', 'fierce', 'honest', 'kind', 'buy', 'home', 'sleep'):
    PICTURES[f'img/ui/responseIcons/{kind}.png'] = response_icon(kind)
