"""The creature parts. All parts of one body type share one frame and are drawn in place,
so they stack straight onto each other: legs, body, eyes, arms."""
from ink import *

BABY = 400
ADULT = 600


def pair(side, width=ADULT):
    """A part on the left and its mirror image on the right of the frame."""
    return side + group(side, f'translate({width} 0) scale(-1 1)')


def eye(cx, cy, r, look=(0, 0), lid=0.0, iris=INK):
    """A round eye with a pupil and a sparkle; lid closes it from the top (0..1)."""
    out = ellipse(cx, cy, r, r * 1.05, WHITE, 4)
    out += circle(cx + look[0] * r * 0.35, cy + look[1] * r * 0.35, r * 0.48, iris, 0, None)
    out += circle(cx + look[0] * r * 0.35 - r * 0.17, cy + look[1] * r * 0.35 - r * 0.2, r * 0.15, WHITE, 0, None)
    if lid > 0:
        top = cy - r * 1.1
        y = cy - r + 2 * r * lid
        out += path(f'M{f(cx - r * 1.08)},{f(cy)} C{f(cx - r)},{f(top)} {f(cx + r)},{f(top)} {f(cx + r * 1.08)},{f(cy)} '
                    f'L{f(cx + r * 1.02)},{f(y)} C{f(cx + r * 0.5)},{f(y + r * 0.2)} {f(cx - r * 0.5)},{f(y + r * 0.2)} '
                    f'{f(cx - r * 1.02)},{f(y)} Z', 'currentColor', INK, 4)
    return out


def baby(fill, belly, spots=False):
    def draw():
        out = []
        # little feet
        out.append(ellipse(150, 372, 40, 20, fill, 5))
        out.append(ellipse(250, 372, 40, 20, fill, 5))
        # body
        d = blob(200, 255, 128, 118, seed=3, jitter=0.03)
        out.append(shape(d, fill, 6))
        out.append(shade_ellipse(200, 330, 100, 38, 0.12))
        out.append(shape(blob(200, 290, 72, 58, seed=5, jitter=0.05), belly, 4))
        if spots:
            for (x, y, r) in ((120, 220, 14), (282, 238, 11), (140, 300, 9), (270, 300, 13), (205, 170, 10)):
                out.append(circle(x, y, r, belly, 3))
        # shell cap with a zigzag rim
        cap = 'M108,168 C120,96 280,96 292,168 L270,152 L252,172 L230,150 L210,172 L190,150 L170,172 L150,150 L130,172 Z'
        out.append(shape(cap, WHITE, 5))
        out.append(path('M150,128 C165,118 180,115 196,116', 'none', STONE, 3))
        # eyes and smile
        out.append(eye(160, 235, 27, (0.3, 0.2)))
        out.append(eye(240, 235, 27, (0.3, 0.2)))
        out.append(path('M170,292 C185,310 215,310 230,292', 'none', INK, 5))
        out.append(path('M190,300 L196,312 L202,301', WHITE, INK, 3))
        out.append(ellipse(128, 278, 16, 10, PINK, 0, None, 'opacity="0.7"'))
        out.append(ellipse(272, 278, 16, 10, PINK, 0, None, 'opacity="0.7"'))
        out.append(shine(150, 190, 26, 12, 0.35))
        return ''.join(out)
    return (BABY, BABY, draw)


# ---- Horned: a big green beast with curly horns
H_FILL, H_BELLY = '#7fb85e', '#c9e3a0'


def horned_body():
    out = []
    out.append(pair(shape('M205,232 C140,185 128,100 180,78 C170,120 200,165 262,202 Z', CREAM, 5)))
    d = blob(300, 350, 175, 165, seed=11, jitter=0.03)
    out.append(shape(d, H_FILL, 6))
    out.append(shade_ellipse(300, 460, 140, 50, 0.12))
    out.append(shape(blob(300, 425, 100, 72, seed=12, jitter=0.05), H_BELLY, 4))
    for (x, y) in ((200, 250), (400, 240), (180, 330), (420, 330)):
        out.append(path(f'M{x - 14},{y} C{x - 6},{y - 12} {x + 6},{y - 12} {x + 14},{y}', 'none', GREEN_DARK, 4))
    # mouth with one tooth
    out.append(path('M240,395 C270,430 330,430 360,395', '#7a3b34', INK, 5))
    out.append(path('M282,414 L292,434 L302,418', WHITE, INK, 3))
    out.append(shine(240, 240, 50, 20, 0.3))
    return ''.join(out)


def horned_eyes(kind):
    def draw():
        if kind == 'round':
            return eye(250, 320, 34, (0.2, 0.1)) + eye(350, 320, 34, (0.2, 0.1))
        out = eye(250, 322, 30, (-0.2, 0.3), 0.45) + eye(350, 322, 30, (-0.2, 0.3), 0.45)
        out += path('M215,282 L285,296', 'none', INK, 6) + path('M385,282 L315,296', 'none', INK, 6)
        return f'<g color="{H_FILL}">{out}</g>'
    return draw


def horned_arms(kind):
    def draw():
        if kind == 'claws':
            arm = shape('M140,330 C80,360 70,430 100,470 C120,480 135,470 138,455 C150,420 160,400 175,385 Z', H_FILL, 5)
            for cx in (83, 95, 107):
                arm += path(f'M{cx - 5},470 L{cx - 3},492 L{cx + 5},470 Z', CREAM, INK, 3)
            return pair(arm)
        return pair(shape('M140,350 C100,330 80,300 95,280 C110,265 130,285 160,315 Z', H_FILL, 5) +
                    circle(93, 278, 16, H_FILL, 5))
    return draw


def horned_legs(kind):
    def draw():
        if kind == 'long':
            return pair(shape('M225,470 C215,520 205,555 200,570 L240,570 C245,540 250,510 255,480 Z', H_FILL, 5) +
                        ellipse(205, 576, 48, 18, GREEN_DARK, 5) + circle(228, 520, 9, H_BELLY, 3))
        leg = shape('M200,470 C195,520 200,555 205,575 L285,575 C285,540 280,505 275,480 Z', H_FILL, 5)
        for x in (222, 245, 268):
            leg += path(f'M{x},575 L{x},562', 'none', INK, 4)
        return pair(leg)
    return draw


# ---- Blobby: a purple wobble, no arms
B_FILL, B_BELLY = '#a47fd0', '#d8c4ee'


def blobby_body():
    d = 'M300,150 C420,150 480,300 480,420 C480,520 400,545 300,545 C200,545 120,520 120,420 C120,300 180,150 300,150 Z'
    out = shape(d, B_FILL, 6)
    out += shade_ellipse(300, 500, 150, 40, 0.14)
    out += shape(blob(300, 440, 90, 70, seed=31), B_BELLY, 4)
    out += path('M250,455 C275,480 325,480 350,455', 'none', INK, 5)
    out += shine(245, 250, 40, 26, 0.35) + shine(215, 300, 12, 10, 0.35)
    out += path('M300,150 C290,120 300,95 320,90', 'none', INK, 5) + circle(322, 86, 12, PINK, 4)
    return out


def blobby_eyes(kind):
    def draw():
        if kind == 'one':
            return eye(300, 340, 62, (0, 0.15), iris='#3b6f5a')
        return eye(235, 345, 28, (0.2, 0)) + eye(300, 310, 32, (0.2, 0)) + eye(365, 345, 28, (0.2, 0))
    return draw


def blobby_legs(kind):
    def draw():
        out = ''
        if kind == 'wiggly':
            for x, s in ((190, -1), (250, -1), (350, 1), (410, 1)):
                out += path(f'M{x},520 C{x + s * 30},545 {x - s * 20},560 {x + s * 10},585', 'none', INK, 26)
                out += path(f'M{x},520 C{x + s * 30},545 {x - s * 20},560 {x + s * 10},585', 'none', B_FILL, 16)
            return out
        for x in (200, 270, 330, 400):
            out += ellipse(x, 565, 34, 24, PURPLE_DARK, 5)
        return out
    return draw


# ---- Fuzzy: an orange fluffball
Z_FILL, Z_BELLY = '#f2a04a', '#fbd79a'


def fuzzy_body():
    out = shape(fluffy(300, 350, 180, 170, tufts=26, depth=0.07, seed=41), Z_FILL, 6)
    out += shade_ellipse(300, 450, 140, 50, 0.12)
    out += shape(fluffy(300, 405, 100, 85, tufts=14, depth=0.06, seed=42), Z_BELLY, 4)
    out += path('M262,405 C282,425 318,425 338,405', 'none', INK, 5)
    out += path('M272,411 L278,428 L286,414', WHITE, INK, 3) + path('M314,414 L322,428 L328,411', WHITE, INK, 3)
    out += pair(shape('M210,200 C190,150 200,120 230,110 C232,150 245,175 260,190 Z', Z_FILL, 5))
    out += shine(230, 245, 46, 18, 0.3)
    return out


def fuzzy_eyes(kind):
    def draw():
        if kind == 'wide':
            return eye(250, 315, 40, (0, 0)) + eye(350, 315, 40, (0, 0))
        out = eye(252, 320, 32, (0, 0.4), 0.55) + eye(348, 320, 32, (0, 0.4), 0.55)
        return f'<g color="{Z_FILL}">{out}</g>'
    return draw


def fuzzy_arms(kind):
    def draw():
        if kind == 'wings':
            return pair(shape('M130,330 C60,280 40,220 70,200 C80,250 110,260 120,240 C120,280 140,300 150,300 Z',
                              '#f7c07a', 5))
        return pair(shape('M135,320 C90,380 80,470 95,540 C105,560 130,560 135,540 C135,470 150,410 170,370 Z', Z_FILL, 5))
    return draw


def fuzzy_legs(kind):
    def draw():
        if kind == 'paws':
            paw = ellipse(225, 550, 62, 36, Z_FILL, 5)
            for x in (200, 225, 250):
                paw += circle(x, 570, 8, Z_BELLY, 3)
            return pair(paw)
        return pair(shape('M240,480 L230,560 L255,560 L262,485 Z', Z_FILL, 5) + rect(218, 556, 46, 24, BROWN_DARK, 6, 5))
    return draw


def part(fn):
    return (ADULT, ADULT, fn if callable(fn) else (lambda: fn))


PICTURES = {
    'img/monsters/baby/monsterling.png': baby(BLUE, '#cfe6f7'),
    'img/monsters/baby/monsterling spotted.png': baby('#f3b08a', '#fde1c8', spots=True),
    'img/monsters/horned/body.png': part(horned_body),
    'img/monsters/horned/eyes round.png': part(horned_eyes('round')),
    'img/monsters/horned/eyes narrow.png': part(horned_eyes('narrow')),
    'img/monsters/horned/arms claws.png': part(horned_arms('claws')),
    'img/monsters/horned/arms stubby.png': part(horned_arms('stubby')),
    'img/monsters/horned/legs long.png': part(horned_legs('long')),
    'img/monsters/horned/legs short.png': part(horned_legs('short')),
    'img/monsters/blobby/body.png': part(blobby_body),
    'img/monsters/blobby/eyes one.png': part(blobby_eyes('one')),
    'img/monsters/blobby/eyes three.png': part(blobby_eyes('three')),
    'img/monsters/blobby/legs wiggly.png': part(blobby_legs('wiggly')),
    'img/monsters/blobby/legs stumpy.png': part(blobby_legs('stumpy')),
    'img/monsters/fuzzy/body.png': part(fuzzy_body),
    'img/monsters/fuzzy/eyes sleepy.png': part(fuzzy_eyes('sleepy')),
    'img/monsters/fuzzy/eyes wide.png': part(fuzzy_eyes('wide')),
    'img/monsters/fuzzy/arms wings.png': part(fuzzy_arms('wings')),
    'img/monsters/fuzzy/arms long.png': part(fuzzy_arms('long')),
    'img/monsters/fuzzy/legs paws.png': part(fuzzy_legs('paws')),
    'img/monsters/fuzzy/legs hooves.png': part(fuzzy_legs('hooves')),
}
