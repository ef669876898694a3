#!/usr/bin/env python3
"""Draws the tip of the day's two bulbs, images/TipCache.xpm: 38 x 17, the
sixteen colours of the old desktop's palette.

Two 19 x 17 bulbs side by side: on the left a lit one, yellow with a white
gleam and rays all round its glass; on the right the same bulb unlit, white
with a grey filament. Each has a black outline and a threaded base.

The window repaints every pixel of the top-left pixel's colour, the red
ground, in its box's pale yellow; no other pixel may be red. The same two
bulbs at twice the size, images/TipCache@2x.xpm, are for screens of device
pixel ratio 2.

Run from anywhere: python3 resources/tools/ampoules.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xpm import affine, ecrit_xpm  # noqa: E402

ICI = os.path.dirname(os.path.abspath(__file__))
SORTIE = os.path.join(ICI, "..", "images", "TipCache.xpm")
SORTIE_2X = os.path.join(ICI, "..", "images", "TipCache@2x.xpm")

L, H = 19, 17
PALETTE = {
    ".": "#FF0000",  # ground
    "k": "#000000",
    "y": "#FFFF00",
    "o": "#808000",
    "w": "#FFFFFF",
    "s": "#C0C0C0",
    "g": "#808080",
}

# The glass: a disc over a neck that narrows down to the base.
CX, CY, R = 9, 6, 4.6
COL_BAS = {10: 3, 11: 2}  # half widths of the neck's rows


def verre(x, y):
    if y <= 9 and (x - CX) ** 2 + (y - CY) ** 2 <= R * R:
        return True
    return y in COL_BAS and abs(x - CX) <= COL_BAS[y]


def ampoule(allumee):
    px = [["."] * L for _ in range(H)]
    # Glass and its outline: a glass pixel with a 4-neighbour outside is outline.
    for y in range(H):
        for x in range(L):
            if not verre(x, y):
                continue
            bord = any(not verre(u, v) for u, v in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)))
            if bord:
                px[y][x] = "k"
            elif allumee:
                # Shaded towards the lower right, a gleam at the upper left.
                d = (x - CX) + (y - CY)
                px[y][x] = "o" if d >= 5 else "y"
            else:
                d = (x - CX) + (y - CY)
                px[y][x] = "s" if d >= 5 else "w"
    if allumee:
        for x, y in ((7, 3), (6, 4), (7, 4)):
            px[y][x] = "w"
    else:
        # The filament: a small zigzag between two wires.
        for x, y in ((7, 7), (8, 6), (9, 7), (10, 6), (11, 7), (7, 8), (11, 8), (7, 9), (11, 9)):
            px[y][x] = "g"
    # The threaded base and its contact.
    for y in range(12, 16):
        for x in range(CX - 3, CX + 4):
            if x in (CX - 3, CX + 3) or y == 15:
                px[y][x] = "k"
            else:
                px[y][x] = "s" if y % 2 == 0 else "g"
    px[15][CX - 3] = "."
    px[15][CX + 3] = "."
    for x in range(CX - 1, CX + 2):
        px[16][x] = "k"
    if allumee:
        # Short rays all round but downwards, where the base is.
        for angle in range(0, 360, 45):
            if angle == 270:
                continue
            a = math.radians(angle)
            for r in (6.3, 7.3, 8.3):
                x = int(round(CX + r * math.cos(a)))
                y = int(round(CY - r * math.sin(a)))
                if 0 <= x < L and 0 <= y < H and px[y][x] == ".":
                    px[y][x] = "y"
    return ["".join(r) for r in px]


if __name__ == "__main__":
    allumee, eteinte = ampoule(True), ampoule(False)
    lignes = [a + e for a, e in zip(allumee, eteinte)]
    assert lignes[0][0] == "."
    ecrit_xpm(SORTIE, "TipCache", lignes, PALETTE)
    # At twice the size, for screens of ratio 2: the glass's round edge in half steps.
    fines = [a + e for a, e in zip(affine(allumee, "."), affine(eteinte, "."))]
    ecrit_xpm(SORTIE_2X, "TipCache_2x", ["".join(r) for r in fines], PALETTE)
