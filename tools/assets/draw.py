#!/usr/bin/env python3
"""Writes the SVG source of every picture of the game into assets/art/.

Each picture id (for example "img/ui/medallion.png") becomes the file
assets/art/<id>.svg; the build renders it to the id. Run it after changing a
drawing here, and commit the SVG files it writes:

    python3 tools/assets/draw.py            # every picture
    python3 tools/assets/draw.py medallion  # only ids that contain the word
"""
import os
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ink  # noqa: E402
import creatures  # noqa: E402
import items  # noqa: E402
import ui  # noqa: E402
import screens  # noqa: E402
import scenes  # noqa: E402

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'art')


def pictures():
    every = {}
    for module in (creatures, items, ui, screens, scenes):
        for key, value in module.PICTURES.items():
            assert key not in every, key
            every[key] = value
    return every


def main(words):
    every = pictures()
    written = 0
    for key, (w, h, draw, *density) in sorted(every.items()):
        if words and not any(word in key for word in words):
            continue
        full = w * h >= 1306 * 768
        # Paper grain over the whole of a full-window picture; an overlay is
        # transparent around what it draws, and the grain would shade all beneath.
        grain = full and '/Background Layers/' not in key
        seed = zlib.crc32(key.encode()) % 97 + 1
        doc = ink.svg(w, h, draw(), seed=seed, wobble=3.0 if full else 2.2, grain=grain,
                      density=density[0] if density else 1)
        out = os.path.join(ART, key + '.svg')
        os.makedirs(os.path.dirname(out), exist_ok=True)
        old = open(out).read() if os.path.exists(out) else None
        if old != doc:
            with open(out, 'w') as file:
                file.write(doc)
            written += 1
    if not words:
        wanted = {key + '.svg' for key in every}
        for folder, _, files in os.walk(ART):
            for name in files:
                rel = os.path.relpath(os.path.join(folder, name), ART)
                if rel not in wanted:
                    os.remove(os.path.join(folder, name))
    print(f'{len(every)} pictures, {written} written')


if __name__ == '__main__':
    main(sys.argv[1:])
