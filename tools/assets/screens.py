"""The screens around the game: title, options, loading, credits, medals and the pit stop."""
from ink import *
from items import glyph
from ui import burst, response_icon


def logo():
    out = ''
    # an egg that has just cracked, then the name
    out += shape('M90,40 C130,40 150,110 150,140 C150,180 124,200 90,200 C56,200 30,180 30,140 C30,110 50,40 90,40 Z',
                 CREAM, 6)
    out += path('M40,120 L60,104 L74,124 L92,100 L108,122 L126,106 L142,118', 'none', INK, 5)
    out += shape('M52,90 C60,60 80,44 96,48 C82,60 76,78 72,96 Z', WHITE, 4)
    out += circle(70, 150, 12, SKY_DEEP, 0, None) + circle(110, 170, 9, SKY_DEEP, 0, None)
    out += text(372, 150, 'Hatchling', 104, YELLOW, stroke=INK, sw=12)
    out += text(372, 150, 'Hatchling', 104, YELLOW)
    out += text(380, 205, 'raise a little monster', 30, CREAM, stroke=INK, sw=6)
    for (x, y, s) in ((200, 50, 0.7), (560, 40, 0.9), (590, 190, 0.6)):
        out += glyph('star', x, y, s, GOLD)
    return out


def round_button(kind):
    def go():
        out = circle(45, 48, 40, SHADOW, 0, None, 'opacity="0.3"') + circle(45, 45, 40, TEAL, 5)
        if kind == 'settings':
            for i in range(8):
                a = i * math.pi / 4
                out += line(45 + 18 * math.cos(a), 45 + 18 * math.sin(a), 45 + 30 * math.cos(a), 45 + 30 * math.sin(a), 10, CREAM)
            out += circle(45, 45, 20, CREAM, 4) + circle(45, 45, 8, TEAL, 4)
        elif kind == 'credits':
            out += shape('M26,22 L64,22 L64,68 L26,68 Z', PAPER, 4) + path('M34,36 L56,36 M34,46 L56,46 M34,56 L48,56', 'none', INK, 3)
        elif kind == 'exit':
            out += rect(30, 20, 30, 50, WOOD, 4, 4) + circle(52, 46, 3, INK, 0, None)
        elif kind == 'menu':
            for y in (30, 45, 60):
                out += line(27, y, 63, y, 8, CREAM)
        elif kind == 'back':
            out += path('M58,45 L30,45 M42,31 L28,45 L42,59', 'none', CREAM, 9)
        return out + shine(32, 22, 14, 5, 0.35)
    return (90, 90, go)


def medal(symbol, fill):
    # The ring puts the top medal's centre 34 units below the window's top edge
    # (and the bottom one's 34 above the bottom) at up to 0.75 of its size, so
    # the medal, ribbons and locked outline included, keeps within 45 pixels of
    # the picture's centre.
    def go():
        # the ribbons' tails reach out to the sides, not below, to leave the
        # medal itself as large as that room allows
        out = path('M62,100 L8,114 L28,125 L18,140 L68,122 Z', RED, INK, 4)
        out += path('M98,100 L152,114 L132,125 L142,140 L92,122 Z', BLUE, INK, 4)
        out += circle(80, 74, 64, SHADOW, 0, None, 'opacity="0.3"')
        out += circle(80, 70, 64, GOLD, 5) + circle(80, 70, 50, fill, 4)
        out += circle(80, 70, 57, 'none', 2, GOLD_DARK, 'stroke-dasharray="6 5"')
        out += group(symbol(), 'translate(80 70)')
        out += shine(56, 34, 20, 7, 0.45)
        return group(out, 'translate(48 48) scale(0.6) translate(-80 -73)')
    return (96, 96, go)


def sym_grown():
    return path('M0,34 L0,-4', 'none', INK, 6) + shape('M0,-4 C-30,-4 -36,-26 -30,-34 C-14,-34 0,-24 0,-4 Z', LEAF, 4) + \
        shape('M0,6 C24,6 32,-14 28,-22 C14,-22 2,-14 0,6 Z', LEAF, 4)


def sym_bun():
    return shape('M-34,10 C-34,-20 34,-20 34,10 C34,24 -34,24 -34,10 Z', '#e0a356', 4) + \
        path('M-16,-4 L-10,6 M0,-8 L0,4 M16,-4 L10,6', 'none', BROWN_DARK, 3)


def sym_sheep():
    return shape(fluffy(4, 0, 32, 24, tufts=10, depth=0.14, seed=2), WHITE, 4) + ellipse(-28, -4, 10, 13, INK, 0, None) + \
        line(-10, 22, -10, 34, 5) + line(16, 22, 16, 34, 5)


def sym_riddle():
    return text(0, 24, '?', 70, PLUM, stroke=INK, sw=3)


def sym_storm():
    return shape('M-30,-10 L0,-40 L30,-10 L0,26 Z', RED, 4) + path('M0,26 C10,34 -6,40 4,48', 'none', INK, 3) + \
        path('M-30,-10 L30,-10 M0,-40 L0,26', 'none', INK, 2)


def sym_heart():
    return glyph('heart', 0, 0, 2.4, RED)


def sym_claw():
    return ''.join(path(f'M{-22 + i * 16},-32 C{-10 + i * 16},-12 {-12 + i * 16},14 {-26 + i * 16},34', 'none', CREAM, 9)
                   for i in range(3))


def sym_sage():
    return shape('M-34,-22 L0,-14 L34,-22 L34,26 L0,34 L-34,26 Z', CREAM, 4) + path('M0,-14 L0,34', 'none', INK, 3) + \
        path('M-26,-6 L-8,-2 M-26,6 L-8,10 M8,-2 L26,-6 M8,10 L26,6', 'none', STONE, 3)


def sym_bridge():
    return path('M-38,20 C-20,-16 20,-16 38,20', 'none', INK, 10) + path('M-38,20 C-20,-16 20,-16 38,20', 'none', WOOD, 6) + \
        path('M-24,6 L-24,20 M-8,-4 L-8,20 M8,-4 L8,20 M24,6 L24,20', 'none', INK, 3) + line(-40, 22, 40, 22, 5)


MEDALS = {'grown': (sym_grown, MINT), 'bun thief': (sym_bun, PAPER), 'sheep whisperer': (sym_sheep, SKY),
          'riddle master': (sym_riddle, YELLOW), 'storm chaser': (sym_storm, SKY_DEEP), 'gentle giant': (sym_heart, PINK),
          'valley terror': (sym_claw, ORANGE), 'quiet sage': (sym_sage, PURPLE), 'bridge builder': (sym_bridge, GREEN)}


def option_screen():
    out = board(620, 580, TEAL_DARK, '#1f4446')
    out += text(310, 80, 'Settings', 44, CREAM, stroke=INK, sw=6)
    for y, label in ((160, 'Sound'), (275, 'Music')):
        out += text(100, y - 12, label, 26, CREAM, 'start', stroke=INK, sw=4)
        out += rect(100, y + 18, 402, 24, '#1f4446', 12, 4) + rect(104, y + 22, 394, 16, TEAL, 8, 0, None)
        out += glyph('ball' if label == 'Sound' else 'star', 540, y + 30, 0.9, GOLD)
    return out


def screw(fill):
    return (60, 60, lambda: circle(30, 32, 26, SHADOW, 0, None, 'opacity="0.3"') + circle(30, 30, 26, fill, 5) +
            path('M16,30 L44,30 M30,16 L30,44', 'none', INK, 5) + shine(22, 20, 8, 4, 0.5))


def pit_stop():
    out = board(440, 640, PLUM, PLUM_DARK)
    out += circle(220, 60, 56, CREAM, 4)
    icons = ('brave', 'clever', 'fierce', 'honest', 'kind', None)
    for i, name in enumerate(('Bravery', 'Cleverness', 'Ferocity', 'Honesty', 'Kindness', 'Respect')):
        y = PIT_ROW_TOP + PIT_ROW_STEP * i
        # above the icon's reach, which slides along the track
        out += text(40, y - 25, name, 15, CREAM, 'start', extra='opacity="0.85"')
        out += rect(60, y - 6, 220, 12, PLUM_DARK, 6, 3)
        for k in range(5):
            out += line(65 + 52.5 * k, y - 9, 65 + 52.5 * k, y + 9, 2, CREAM, 'opacity="0.4"')
    return out


# Rows of the pit stop, for the board's layout: centre y of row i is top + step * i.
PIT_ROW_TOP = 270
PIT_ROW_STEP = 62


def pit_icon(kind):
    # 40 units, so that a row's caption fits between its icon and the row above
    def go():
        inner = response_icon(kind)[2]() if kind else glyph('star', 23, 23, 1.2, GOLD)
        return group(circle(25, 25, 20, CREAM, 4) + group(inner, 'translate(5 5) scale(0.87)'), 'scale(0.8)')
    return (40, 40, go)


def adolescent():
    out = shape(blob(55, 58, 42, 38, seed=2), '#7fb85e', 4)
    out += shape('M28,30 L18,6 L38,22 Z', CREAM, 3) + shape('M82,30 L92,6 L72,22 Z', CREAM, 3)
    out += circle(42, 52, 9, WHITE, 3) + circle(68, 52, 9, WHITE, 3) + circle(44, 53, 4, INK, 0, None) + \
        circle(70, 53, 4, INK, 0, None)
    out += path('M42,74 C50,82 62,82 70,74', 'none', INK, 4)
    return out


def yep_button():
    return button(150, 70, 'Yep!', '#4f9a5a', '#356b3d', 30)


def medal_board():
    return board(640, 420, PLUM, PLUM_DARK) + path('M120,84 L520,84', 'none', CREAM, 3, 'opacity="0.4"')


def loading_bar():
    return rect(3, 3, 594, 30, GOLD_DARK, 15, 4) + rect(8, 8, 584, 20, GOLD, 10, 0, None) + shine(300, 12, 280, 3, 0.5)


PICTURES = {
    # narrow enough to sit inside the medal ring; the play button hangs from its
    # bottom edge, and the room under the subtitle keeps them apart while the logo
    # bounces into place (it dips some 28 units below it)
    'img/metaScreens/title/logo.png': (500, 218, lambda: group(logo(), 'scale(0.8)')),
    'img/metaScreens/title/play button.png': (280, 100, lambda: button(280, 100, 'Play', GOLD, GOLD_DARK, 46)),
    'img/metaScreens/title/resume button.png': (280, 100, lambda: button(280, 100, 'Resume', GOLD, GOLD_DARK, 42)),
    'img/metaScreens/title/settings.png': round_button('settings'),
    'img/metaScreens/title/credits.png': round_button('credits'),
    'img/metaScreens/title/exit.png': round_button('exit'),
    'img/metaScreens/menu button.png': round_button('menu'),
    'img/metaScreens/options/back button.png': round_button('back'),
    'img/metaScreens/options/option screen.png': (620, 580, option_screen),
    'img/metaScreens/options/screw.png': screw(GOLD),
    'img/metaScreens/options/screw 2.png': screw(PINK),
    'img/metaScreens/options/reset achievements button.png': (340, 70, lambda: button(340, 70, 'Reset medals', RED, RED_DARK, 26)),
    'img/metaScreens/options/reset monster button.png': (340, 70, lambda: button(340, 70, 'Start afresh', RED, RED_DARK, 26)),
    'img/metaScreens/options/toggle fullscreen.png': (340, 70, lambda: button(340, 70, 'Full screen', TEAL, TEAL_DARK, 26)),
    'img/metaScreens/pit stop/pit stop screen.png': (440, 640, pit_stop),
    'img/metaScreens/pit stop/yep button.png': (150, 70, yep_button),
    'img/metaScreens/pit stop/adolescent.png': (110, 100, adolescent),
    # a filled middle, since the medal sits below the burst's centre and would show a hole
    'img/metaScreens/medal/medal burst.png': (500, 500, lambda: circle(250, 250, 78, YELLOW, 0, None, 'opacity="0.85"') +
                                              burst(18, 60, 245, 250, YELLOW)),
    'img/metaScreens/medal/medal description board.png': (640, 420, medal_board),
    'img/metaScreens/loading/bar.png': (600, 36, loading_bar),
}
for stat, icon in (('Bravery', 'brave'), ('Cleverness', 'clever'), ('Ferocity', 'fierce'), ('Honesty', 'honest'),
                   ('Kindness', 'kind'), ('Respect', None)):
    PICTURES[f'img/metaScreens/pit stop/{stat}.png'] = pit_icon(icon)
for name, (symbol, fill) in MEDALS.items():
    PICTURES[f'img/metaScreens/title/Medals/{name}.png'] = medal(symbol, fill)
