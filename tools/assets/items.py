"""The twelve items: a button for the venue and a tile for the shop, plus the item boards."""
from ink import *


# Each item is drawn in a 100 x 100 box.
def pinecone():
    out = shape(blob(50, 56, 28, 38, seed=2, jitter=0.03), BROWN, 4)
    for row in range(5):
        y = 30 + row * 12
        for k in range(-1, 2):
            out += path(f'M{50 + k * 14 - 8},{y} C{50 + k * 14 - 4},{y + 8} {50 + k * 14 + 4},{y + 8} {50 + k * 14 + 8},{y}',
                        'none', BROWN_DARK, 3)
    out += path('M50,18 C48,10 52,6 56,4', 'none', INK, 4)
    return out + shine(40, 38, 8, 12, 0.3)


def squeaky_bone():
    out = shape('M26,42 C14,30 24,16 34,24 C40,14 56,22 46,34 L66,54 C76,46 90,56 80,66 '
                'C88,76 74,88 66,78 C58,88 44,80 54,68 Z', CREAM, 4)
    out += path('M72,18 C78,14 84,16 86,20', 'none', INK, 3) + path('M80,10 C86,6 92,8 94,12', 'none', INK, 3)
    return out + shine(38, 32, 8, 4, 0.5)


def moss_cake():
    out = shape('M16,60 L16,44 C16,30 84,30 84,44 L84,60 C84,74 16,74 16,60 Z', '#9bc46a', 4)
    out += path('M16,46 C30,56 70,56 84,46', 'none', INK, 3)
    out += shape('M40,30 C40,18 60,18 60,30 Z', RED, 3)
    for x in (28, 46, 64, 74):
        out += circle(x, 62, 3, LEAF, 0, None)
    return out


def bowl(fill):
    return (shape('M12,50 L88,50 C86,78 70,88 50,88 C30,88 14,78 12,50 Z', '#c9783e', 4) +
            ellipse(50, 50, 38, 10, fill, 4) + path('M24,64 C34,70 66,70 76,64', 'none', BROWN_DARK, 3))


def beetle_stew():
    out = bowl('#8a5a33')
    out += ellipse(40, 47, 8, 5, '#3f6f9f', 2) + ellipse(60, 49, 7, 4, '#5d8f47', 2)
    for x in (30, 50, 68):
        out += path(f'M{x},38 C{x - 4},30 {x + 4},24 {x},16', 'none', GREY, 3, 'opacity="0.7"')
    return out


def honey_loaf():
    out = shape('M14,70 C10,40 30,26 50,26 C70,26 90,40 86,70 Z', '#e0a356', 4)
    out += path('M30,40 L36,52 M48,36 L52,50 M66,40 L64,52', 'none', BROWN_DARK, 3)
    out += shape('M20,36 C30,24 70,24 80,36 C76,44 70,40 66,48 C62,40 56,44 52,52 C48,42 40,44 36,48 C32,40 26,44 20,36 Z',
                 GOLD, 3)
    return out


def golden_pear():
    out = shape('M50,18 C60,18 62,36 64,44 C80,54 82,80 64,88 C56,92 44,92 36,88 C18,80 20,54 36,44 C38,36 40,18 50,18 Z',
                GOLD, 4)
    out += path('M50,18 L52,8', 'none', BROWN_DARK, 4) + shape('M53,12 C62,4 72,8 74,12 C66,16 58,16 53,12 Z', LEAF, 3)
    out += shine(40, 56, 6, 12, 0.55) + path('M70,30 L74,26 M76,36 L82,34', 'none', GOLD_DARK, 3)
    return out


def stump_log():
    out = shape('M10,40 L80,40 C92,40 92,76 80,76 L10,76 Z', BROWN, 4)
    out += ellipse(14, 58, 10, 18, WOOD_LIGHT, 4) + ellipse(14, 58, 4, 8, 'none', 2, BROWN_DARK)
    out += path('M30,48 L60,48 M36,66 L72,66', 'none', BROWN_DARK, 3)
    out += shape('M60,40 C58,28 70,24 74,34', LEAF, 3)
    return out


def boulder():
    out = shape(blob(50, 58, 40, 32, seed=9, jitter=0.08), STONE, 4)
    out += path('M30,50 L40,46 M58,66 L70,60 M44,74 L52,72', 'none', STONE_DARK, 3)
    return out + shine(36, 42, 10, 6, 0.4)


def moss_nest():
    out = shape(blob(50, 62, 46, 22, seed=4, jitter=0.05), '#7fa85a', 4)
    out += shape(blob(50, 56, 32, 10, seed=5), '#5d8f47', 3)
    out += shape('M60,46 C66,40 76,42 76,50 L70,54 Z', '#d9574a', 3)
    for x in (14, 30, 70, 86):
        out += path(f'M{x},60 C{x + 2},54 {x + 6},54 {x + 8},58', 'none', GREEN_DARK, 3)
    return out


def feather_bed():
    out = shape('M6,72 L6,52 C6,44 94,44 94,52 L94,72 Z', '#e9d6f0', 4)
    out += shape('M10,52 C10,38 36,36 38,50 Z', WHITE, 3)
    out += path('M6,60 L94,60', 'none', PURPLE, 3) + rect(4, 70, 92, 10, WOOD, 4, 4)
    out += path('M66,30 C72,22 84,22 88,26 C80,28 74,32 66,30 Z M66,30 L88,26', CREAM, INK, 3)
    return out


def puddle():
    out = shape(blob(50, 62, 46, 18, seed=6, jitter=0.1), SKY_DEEP, 4)
    out += ellipse(40, 58, 14, 4, WHITE, 0, None, 'opacity="0.6"')
    out += circle(70, 40, 6, SKY, 3) + circle(80, 28, 4, SKY, 3)
    return out


def soapstone():
    out = shape(blob(50, 62, 34, 22, seed=8, jitter=0.05), '#a8d8c8', 4)
    # low enough for the button, which scales the box past its top
    for (x, y, r) in ((30, 42, 9), (48, 34, 12), (66, 42, 8), (60, 24, 5)):
        out += circle(x, y, r, WHITE, 3, INK, 'opacity="0.95"')
    return out + shine(40, 58, 10, 4, 0.5)


ITEMS = {
    'Fun/Pinecone': ('Pinecone', pinecone), 'Fun/SqueakyBone': ('Squeaky Bone', squeaky_bone),
    'Food/MossCake': ('Moss Cake', moss_cake), 'Food/BeetleStew': ('Beetle Stew', beetle_stew),
    'Food/HoneyLoaf': ('Honey Loaf', honey_loaf), 'Food/GoldenPear': ('Golden Pear', golden_pear),
    'Exercise/StumpLog': ('Stump Log', stump_log), 'Exercise/Boulder': ('Boulder', boulder),
    'Bedding/MossNest': ('Moss Nest', moss_nest), 'Bedding/FeatherBed': ('Feather Bed', feather_bed),
    'Hygiene/Puddle': ('Puddle', puddle), 'Hygiene/Soapstone': ('Soapstone', soapstone),
}

# The button size in the venue, by category (the bed and the puddle lie on the floor).
BUTTON = {'Fun': (110, 110), 'Food': (110, 110), 'Exercise': (120, 110), 'Bedding': (180, 120), 'Hygiene': (150, 100)}


def item_button(draw, w, h):
    def go():
        s = min(w, h * 1.2) / 100
        return (shade_ellipse(w / 2, h - 12, w * 0.4, 8, 0.25) +
                group(draw(), f'translate({f((w - 100 * s) / 2)} {f(h - 100 * s)}) scale({f(s)})'))
    return (w, h, go)


def item_tile(name, draw):
    # The shop sets the price right-aligned 5 units inside the picture's right
    # edge, so the card reaches nearly to that edge: its border, whole and
    # thinner on the right, runs just clear of the picture's edge, and the
    # price plate ends inside the border, a little past the price's last letter.
    card = (10, 6, 187, 188, 20)

    def go():
        x, y, w, h, r = card
        return (rect(x, y, w, h, PAPER, r, 0, None) +
                rect(19, 14, 168, 172, 'none', 16, 2, BROWN, 'stroke-dasharray="10 7" opacity="0.6"') +
                circle(104, 77, 52, CREAM, 0, None) +
                group(draw(), 'translate(49 22) scale(1.1)') +
                text(104, 140, name, 18, INK, weight='bold') +
                rect(140, 150, 54, 28, BROWN_DARK, 10, 0, None) +
                rect(x, y, w, h, 'none', r, 2.5))
    return (200, 200, go)


PILLS = {'fulfillment': ('Happy', 'star'), 'hygiene': ('Clean', 'drop'), 'fun': ('Fun', 'ball'),
         'rest': ('Rest', 'moon'), 'satiation': ('Tummy', 'bowl')}


def glyph(kind, x, y, s=1.0, fill=CREAM):
    """Small stat glyphs shared by the pills, jars and boards."""
    t = f'translate({f(x)} {f(y)}) scale({f(s)})'
    if kind == 'star':
        d = 'M0,-16 L5,-5 L16,-4 L7,4 L10,16 L0,9 L-10,16 L-7,4 L-16,-4 L-5,-5 Z'
    elif kind == 'drop':
        d = 'M0,-16 C8,-4 12,2 12,7 C12,14 6,17 0,17 C-6,17 -12,14 -12,7 C-12,2 -8,-4 0,-16 Z'
    elif kind == 'ball':
        return group(circle(0, 0, 14, fill, 3) + path('M-14,0 C-6,-6 6,6 14,0 M0,-14 C-6,-4 6,4 0,14', 'none', INK, 2), t)
    elif kind == 'moon':
        d = 'M4,-15 C-8,-13 -14,-2 -12,7 C-9,15 2,18 12,12 C2,12 -6,4 -4,-5 C-3,-10 0,-13 4,-15 Z'
    elif kind == 'bowl':
        return group(path('M-15,-2 L15,-2 C14,10 8,15 0,15 C-8,15 -14,10 -15,-2 Z', fill, INK, 3) +
                     path('M-6,-6 C-8,-10 -4,-12 -6,-16 M4,-6 C2,-10 6,-12 4,-16', 'none', INK, 2), t)
    elif kind == 'hourglass':
        return group(path('M-11,-16 L11,-16 L11,-12 C11,-4 3,-2 3,0 C3,2 11,4 11,12 L11,16 L-11,16 L-11,12 '
                          'C-11,4 -3,2 -3,0 C-3,-2 -11,-4 -11,-12 Z', fill, INK, 3) +
                     path('M-6,12 L6,12 L0,4 Z', GOLD, None, 0), t)
    elif kind == 'tooth':
        d = 'M-12,-12 C-6,-16 6,-16 12,-12 C14,-4 10,4 8,14 C6,18 3,16 2,8 C1,4 -1,4 -2,8 C-3,16 -6,18 -8,14 C-10,4 -14,-4 -12,-12 Z'
    elif kind == 'heart':
        d = 'M0,14 C-14,4 -16,-6 -10,-11 C-5,-15 -1,-12 0,-8 C1,-12 5,-15 10,-11 C16,-6 14,4 0,14 Z'
    else:
        raise KeyError(kind)
    return f'<path d="{d}" transform="{t}" {style(fill, INK, 3)}/>'


def pill(name, positive):
    word, kind = PILLS[name]
    fill, rim = (('#4f9a5a', '#356b3d') if positive else (RED, RED_DARK))

    def go():
        return (rect(5, 5, 190, 46, rim, 23, 4) + rect(10, 10, 180, 36, fill, 18, 0, None) +
                circle(30, 28, 19, CREAM, 3) + glyph(kind, 30, 28, 0.8, fill) +
                text(58, 35, word, 18, CREAM, 'start', stroke=INK, sw=3) +
                # the sign on the icon, clear of the value at the right end
                circle(46, 14, 9, rim, 2.5) +
                path('M41,14 L51,14' + ('' if not positive else ' M46,9 L46,19'), 'none', CREAM, 3))
    return (200, 56, go)


def item_board():
    # 680 wide: the purchase confirmation, right of the stat board, must fit a 4:3 window
    out = board(680, 460, TEAL_DARK, '#1f4446', seed=3)
    out += rect(600, 24, 70, 70, RED, 35, 5) + path('M620,44 L650,74 M650,44 L620,74', 'none', CREAM, 9)
    out += (group(button(180, 90, 'Buy new', GOLD_DARK, BROWN_DARK, 28), 'translate(250 340)') +
            group(button(170, 90, 'Use', '#4f9a5a', '#356b3d', 34), 'translate(450 340)'))
    return out


def fridge_portrait():
    # kept narrow, so the description (centred, 350 wide) clears it
    out = rect(16, 16, 170, 170, CREAM, 22, 5) + rect(28, 28, 146, 146, 'none', 14, 2, BROWN, 'stroke-dasharray="9 6"')
    # a little treasure chest for every item
    out += shape('M50,100 L150,100 L150,160 L50,160 Z', WOOD, 5)
    out += shape('M50,100 C50,60 150,60 150,100 Z', BROWN, 5)
    out += rect(92, 96, 16, 24, GOLD, 4, 4) + path('M50,130 L150,130', 'none', BROWN_DARK, 4)
    out += glyph('star', 72, 60, 0.8, GOLD) + glyph('star', 132, 52, 0.6, GOLD)
    return group(out, 'translate(4 4) scale(0.72)')


PICTURES = {}
for key, (name, draw) in ITEMS.items():
    cat = key.split('/')[0]
    PICTURES[f'img/inventory/{key}.png'] = item_button(draw, *BUTTON[cat])
    PICTURES[f'img/itemPurchase/{key}.png'] = item_tile(name, draw)
for name in PILLS:
    PICTURES[f'img/itemUsage/{name} positive.png'] = pill(name, True)
    PICTURES[f'img/itemUsage/{name} negative.png'] = pill(name, False)
PICTURES['img/itemUsage/item board.png'] = (680, 460, item_board)
PICTURES['img/itemUsage/fridge portrait.png'] = (150, 150, fridge_portrait)
PICTURES['img/itemPurchase/banner.png'] = (520, 110, lambda: (
    path('M20,30 L70,20 L70,95 L20,85 L40,58 Z', RED_DARK, INK, 5) +
    path('M500,30 L450,20 L450,95 L500,85 L480,58 Z', RED_DARK, INK, 5) +
    rect(60, 10, 400, 80, RED, 14, 5) + shine(260, 26, 170, 6, 0.3) +
    glyph('tooth', 100, 50, 1.1, WHITE) + glyph('tooth', 420, 50, 1.1, WHITE)))
PICTURES['img/itemPurchase/cancel button.png'] = (80, 80, lambda: (
    circle(40, 40, 34, RED, 5) + path('M26,26 L54,54 M54,26 L26,54', 'none', CREAM, 9)))
