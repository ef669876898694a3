#!/usr/bin/env python3
"""Draws the home window's background tile, images/FOND.xpm, and the same
tile at twice the size for screens of device pixel ratio 2, FOND@2x.xpm.

190 x 190, two colours: a silver ground and light chalk strokes of motion
physics (a throw drawn as a chronophotograph, a rolling wheel and the arch
of its rim point, a pendulum, a falling ball, a turning disk, rulers).
Everything is drawn on a torus so that the tile repeats without seams.
The program repaints the colour of pixel (1, 1) in the desktop's
button-face colour, so that pixel must stay ground.

Run from anywhere: python3 resources/tools/fond.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xpm import Grille, GrilleFine, ecrit_xpm  # noqa: E402

TAILLE = 190
FOND = "."
CRAIE = "#"
PALETTE = {FOND: "#C0C0C0", CRAIE: "#D4D4D4"}

# A 3 x 5 chalk hand for the few letters of the sketch.
LETTRES = {
    "g": ["   ", "###", "# #", "###", "  #", "## "],
    "v": ["   ", "# #", "# #", "# #", " # ", "   "],
    "t": [" # ", "###", " # ", " # ", " ##", "   "],
    "x": ["   ", "# #", " # ", " # ", "# #", "   "],
    "y": ["   ", "# #", "# #", " ##", "  #", "## "],
    "0": ["###", "# #", "# #", "# #", "###", "   "],
    "1": [" # ", "## ", " # ", " # ", "###", "   "],
    "2": ["## ", "  #", " # ", "#  ", "###", "   "],
    "3": ["## ", "  #", " # ", "  #", "## ", "   "],
}


def texte(g, x, y, chaine):
    for lettre in chaine:
        for j, rangee in enumerate(LETTRES[lettre]):
            for i, c in enumerate(rangee):
                if c == "#":
                    g.point(x + i, y + j - 1, CRAIE)
        x += 4


def fleche(g, x0, y0, x1, y1, pointe=4):
    g.ligne(x0, y0, x1, y1, CRAIE)
    a = math.atan2(y1 - y0, x1 - x0)
    for da in (2.6, -2.6):
        g.ligne(x1, y1, x1 + pointe * math.cos(a + da), y1 + pointe * math.sin(a + da), CRAIE)


def arc_pointille(g, cx, cy, r, debut, fin, pas):
    """Single chalk dots every `pas` degrees along an arc (angles in degrees)."""
    a = debut
    while a <= fin + 1e-9:
        t = math.radians(a)
        g.point(cx + r * math.cos(t), cy + r * math.sin(t), CRAIE)
        a += pas


def lancer(g):
    """Axes and a throw: the ball's positions at equal times along a parabola."""
    ox, oy = 16, 88
    fleche(g, ox - 5, oy, ox + 80, oy)          # t / x axis
    fleche(g, ox, oy + 5, ox, oy - 70)          # y axis
    for k in range(1, 8):                       # graduations
        g.ligne(ox + 10 * k, oy, ox + 10 * k, oy + 2, CRAIE)
    for k in range(1, 7):
        g.ligne(ox - 2, oy - 10 * k, ox, oy - 10 * k, CRAIE)
    texte(g, ox + 78, oy + 3, "x")
    texte(g, ox + 3, oy - 72, "y")
    # Equal time steps: equal horizontal gaps, the height of a parabola.
    for i in range(10):
        t = i / 9
        x = ox + 4 + 66 * t
        y = oy - 4 - 170 * t * (1 - t)
        g.cercle(x, y, 2, CRAIE)
    # The launch speed, along the start of the path.
    fleche(g, ox + 4, oy - 4, ox + 10, oy - 19, 3)
    texte(g, ox + 2, oy - 30, "v")
    texte(g, ox + 6, oy - 27, "0")


def roue(g):
    """A wheel on hatched ground and the arch drawn by a point of its rim."""
    sol, r, x0 = 64, 11, 104
    g.ligne(x0 - 4, sol, x0 + 2 * math.pi * r + 6, sol, CRAIE)
    for x in range(x0 - 2, int(x0 + 2 * math.pi * r + 6), 6):
        g.ligne(x, sol + 1, x - 3, sol + 4, CRAIE)
    # The arch (a cycloid), dotted.
    for k in range(0, 56):
        th = 2 * math.pi * k / 55
        g.point(x0 + r * (th - math.sin(th)), sol - r * (1 - math.cos(th)), CRAIE)
    # The wheel a little past a quarter turn, its rim point on the arch.
    th = 2.1
    cx, cy = x0 + r * th, sol - r
    g.cercle(cx, cy, r, CRAIE)
    g.cercle(cx, cy, 1, CRAIE)
    for k in range(6):
        a = th + k * math.pi / 3
        g.ligne(cx + 2 * math.sin(a), cy + 2 * math.cos(a), cx + (r - 1) * math.sin(a), cy + (r - 1) * math.cos(a), CRAIE)
    px, py = x0 + r * (th - math.sin(th)), sol - r * (1 - math.cos(th))
    g.disque(px, py, 1, CRAIE)
    fleche(g, cx - 4, cy - r - 6, cx + 12, cy - r - 6, 3)


def pendule(g):
    """A pendulum: support, thread, bob, and the arc of its swing."""
    px, py, l = 142, 104, 40
    g.ligne(px - 14, py, px + 14, py, CRAIE)
    for x in range(px - 12, px + 15, 5):
        g.ligne(x, py - 1, x - 3, py - 4, CRAIE)
    a = math.radians(28)
    bx, by = px + l * math.sin(a), py + l * math.cos(a)
    g.ligne(px, py, bx, by, CRAIE)
    g.cercle(bx, by, 4, CRAIE)
    # The other end of the swing, dashed, and the arc between.
    cx, cy = px - l * math.sin(a), py + l * math.cos(a)
    g.ligne(px, py, cx, cy, CRAIE, pointille=2)
    g.cercle(cx, cy, 4, CRAIE)
    g.ligne(px, py + 3, px, py + l - 6, CRAIE, pointille=1)
    arc_pointille(g, px, py, l + 8, 90 - 26, 90 + 26, 4)
    g.ligne(px + (l + 8) * math.sin(a - 0.05) + 2, py + (l + 8) * math.cos(a - 0.05) - 3,
            px + (l + 8) * math.sin(a - 0.05), py + (l + 8) * math.cos(a - 0.05), CRAIE)


def chute(g):
    """A falling ball photographed at equal times: the gaps keep growing."""
    x = 64
    y0 = 112
    # The gaps grow by the same amount from one image to the next.
    for k in range(6):
        g.cercle(x, y0 + 1.1 * (k + 2) ** 2, 2, CRAIE)
    fleche(g, x + 12, y0 + 6, x + 12, y0 + 30, 3)
    texte(g, x + 15, y0 + 16, "g")
    # A vertical ruler beside the fall.
    rx = x - 12
    g.ligne(rx, y0 - 4, rx, y0 + 70, CRAIE)
    for k in range(0, 38):
        yy = y0 - 4 + 2 * k
        long_ = 4 if k % 10 == 0 else (3 if k % 5 == 0 else 1)
        g.ligne(rx - long_, yy, rx, yy, CRAIE)


def disque(g):
    """A turning disk that straddles the right and left edges of the tile."""
    cx, cy, r = 186, 140, 12
    g.cercle(cx, cy, r, CRAIE)
    g.cercle(cx, cy, 1, CRAIE)
    g.ligne(cx, cy, cx + r - 2, cy - 5, CRAIE)
    arc_pointille(g, cx, cy, r + 5, -150, -40, 8)
    a = math.radians(-40)
    ex, ey = cx + (r + 5) * math.cos(a), cy + (r + 5) * math.sin(a)
    g.ligne(ex, ey, ex - 4, ey - 1, CRAIE)
    g.ligne(ex, ey, ex + 1, ey - 4, CRAIE)


def regle(g):
    """A row of ruler ticks running across the bottom and left edges."""
    y = 184
    g.ligne(96, y, 96 + 120, y, CRAIE)  # 216 wraps to 26
    for k in range(0, 61):
        x = 96 + 2 * k
        long_ = 5 if k % 10 == 0 else (3 if k % 5 == 0 else 1)
        g.ligne(x, y, x, y + long_, CRAIE)  # long ticks cross the bottom edge
    texte(g, 96 + 20 - 1, y - 7, "1")
    texte(g, 96 + 40 - 1, y - 7, "2")
    texte(g, 96 + 60 - 1, y - 7, "3")


def vecteurs(g):
    """A couple of loose arrows and a time mark, as on a busy blackboard."""
    fleche(g, 106, 14, 124, 10, 3)
    texte(g, 127, 9, "v")
    fleche(g, 168, 20, 168, 36, 3)
    texte(g, 171, 27, "g")
    # A stopwatch: the images are taken at equal times.
    cx, cy = 96, 140
    g.cercle(cx, cy, 6, CRAIE)
    g.ligne(cx, cy - 9, cx, cy - 7, CRAIE)
    g.ligne(cx - 2, cy - 9, cx + 2, cy - 9, CRAIE)
    g.ligne(cx, cy, cx + 3, cy - 3, CRAIE)


def dessine(e=1):
    g = Grille(TAILLE, TAILLE, FOND, tore=True) if e == 1 else GrilleFine(TAILLE, TAILLE, FOND, tore=True, e=e)
    lancer(g)
    roue(g)
    pendule(g)
    chute(g)
    disque(g)
    regle(g)
    vecteurs(g)
    # The program keys the ground on pixel (1, 1).
    assert g.lit(1, 1) == FOND, "pixel (1, 1) must be ground"
    return g.lignes()


def main():
    ici = os.path.dirname(os.path.abspath(__file__))
    sortie = os.path.join(ici, "..", "images", "FOND.xpm")
    ecrit_xpm(sortie, "FOND", dessine(), PALETTE)
    ecrit_xpm(sortie.replace("FOND.xpm", "FOND@2x.xpm"), "FOND_2x", dessine(2), PALETTE)


if __name__ == "__main__":
    main()
