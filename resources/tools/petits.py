#!/usr/bin/env python3
"""Draws the small pictures of the home window: the three bullets
(images/bgris.xpm, brouge.xpm, bbleu.xpm) and the pointing-hand cursor
(images/C_MAIN.xpm).

The bullets are two chevrons, a light stroke with a dark shadow edge, on a
silver key colour; the program repaints the colour of pixel (12, 1) in the
button-face colour, so column 12 is always key. They are drawn again at
twice the size (<name>@2x.xpm) for screens of device pixel ratio 2.

The hand is one outline drawn round rounded shapes laid along the diagonal
(finger, knuckles, thumb, back of the hand), filled white and ringed in
black, with short folds inked between the fingers and a cuff over the
wrist; the tip of the index finger is pixel (0, 0), the cursor's hot spot.
It is traced again at twice the size (C_MAIN@2x.xpm, a two-pixel ring) for
screens of device pixel ratio 2.

Run from anywhere: python3 resources/tools/petits.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xpm import affine, ecrit_xpm  # noqa: E402

ICI = os.path.dirname(os.path.abspath(__file__))
IMAGES = os.path.join(ICI, "..", "images")

# ---------------------------------------------------------------- bullets

PUCES = {
    # name: (light stroke, dark edge)
    "bgris": ("#808080", "#000000"),
    "brouge": ("#FF0000", "#800000"),
    "bbleu": ("#0000FF", "#000080"),
}
CLE = "#C0C0C0"


def puce():
    """Rows of 13 x 9: 'L' light, 'D' dark, '.' key."""
    w, h = 13, 9
    px = [["."] * w for _ in range(h)]
    for depart in (0, 5):
        for y in range(h):
            x = depart + (4 - abs(4 - y))
            px[y][x] = "L"
            px[y][x + 1] = "L"
            px[y][x + 2] = "D"
    lignes = ["".join(r) for r in px]
    assert lignes[1][12] == "."
    return lignes


def puces():
    motif = puce()
    # At twice the size, for screens of ratio 2: the chevrons' slants in half steps.
    fin = ["".join(r) for r in affine(motif, ".")]
    assert all(r[24:26] == ".." for r in fin)
    for nom, (clair, sombre) in PUCES.items():
        palette = {".": CLE, "L": clair, "D": sombre}
        assert CLE not in (clair, sombre)
        ecrit_xpm(os.path.join(IMAGES, nom + ".xpm"), nom, motif, palette)
        ecrit_xpm(os.path.join(IMAGES, nom + "@2x.xpm"), nom + "_2x", fin, palette)


# ----------------------------------------------------------------- cursor

TAILLE = 32
R2 = math.sqrt(2.0)


def vers_main(x, y):
    """Pixel centre to hand space: u runs from the fingertip towards the
    wrist (down-right), v across the hand (positive towards the top right)."""
    return (x + y) / R2, (x - y) / R2


def capsule(u0, v0, u1, v1, r):
    def dedans(u, v):
        du, dv = u1 - u0, v1 - v0
        l2 = du * du + dv * dv
        t = 0.0 if l2 == 0 else max(0.0, min(1.0, ((u - u0) * du + (v - v0) * dv) / l2))
        pu, pv = u0 + t * du - u, v0 + t * dv - v
        return pu * pu + pv * pv <= r * r
    return dedans


def boite(u0, u1, v0, v1, r=0.0):
    """A box in hand space with rounded corners of radius r."""
    def dedans(u, v):
        cu = min(max(u, u0 + r), u1 - r)
        cv = min(max(v, v0 + r), v1 - r)
        du, dv = u - cu, v - cv
        return du * du + dv * dv <= r * r + 1e-9
    return dedans


def union(*formes):
    return lambda u, v: any(f(u, v) for f in formes)


def masque(forme, e=1):
    """The pixels whose centre lies in the shape, on a grid e times finer."""
    m = set()
    for y in range(TAILLE * e):
        for x in range(TAILLE * e):
            if forme(*vers_main((x + 0.5) / e, (y + 0.5) / e)):
                m.add((x, y))
    return m


def bord(m, e=1):
    """The ring of the mask, e pixels wide."""
    return {(x, y) for (x, y) in m
            if any((x + k * dx, y + k * dy) not in m
                   for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)) for k in range(1, e + 1))}


def peint(px, m, e=1):
    """Fills the mask white and rings it with black."""
    contour = bord(m, e)
    for (x, y) in m:
        px[y][x] = "#" if (x, y) in contour else "o"


# Folds between the fingers and along the thumb, as runs of ink pixels.
PLIS = [
    [(10, 7), (11, 8), (12, 9)],                     # index | middle finger
    [(14, 5), (15, 6), (16, 7)],                     # middle | ring finger
    [(19, 4), (20, 5), (21, 6)],                     # ring | little finger
    [(7, 12), (8, 12), (9, 13), (10, 13), (11, 14)],  # thumb
]


def main_(e=1):
    """The hand, drawn on a grid e times finer: the same shapes, traced
    at that size with a ring e pixels wide."""
    px = [[" "] * (TAILLE * e) for _ in range(TAILLE * e)]
    r = 2.55
    index = capsule(r * 0.72, 0.0, 17.0, 0.0, r)
    # Folded fingers: knuckles stepping back towards the wrist.
    doigts = [capsule(12.6, 4.7, 20.0, 4.7, 2.3),
              capsule(14.4, 8.9, 20.0, 8.9, 2.1),
              capsule(16.4, 12.6, 21.0, 12.6, 1.9)]
    paume = boite(15.0, 27.5, -3.2, 14.3, 3.5)
    pouce = capsule(23.0, -2.5, 14.2, -4.6, 2.3)
    peint(px, masque(union(index, paume, pouce, *doigts), e), e)
    for pli in PLIS:
        for x, y in pli:
            for j in range(e):
                for i in range(e):
                    px[y * e + j][x * e + i] = "#"
    # The cuff over the wrist.
    peint(px, masque(boite(26.8, 31.8, -4.4, 15.2, 0.8), e), e)
    # The hot spot is the top-left pixel: make sure it is ink.
    for j in range(e):
        for i in range(e):
            px[j][i] = "#"
    return ["".join(r) for r in px]


def curseur():
    lignes = main_()
    palette = {" ": "None", "#": "#000000", "o": "#FFFFFF"}
    ecrit_xpm(os.path.join(IMAGES, "C_MAIN.xpm"), "C_MAIN", lignes, palette)
    ecrit_xpm(os.path.join(IMAGES, "C_MAIN@2x.xpm"), "C_MAIN_2x", main_(2), palette)


if __name__ == "__main__":
    puces()
    curseur()
