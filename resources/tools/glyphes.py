#!/usr/bin/env python3
"""Draws the 20 x 20 toolbar glyphs of the module windows, glyphes/*.xpm.

Classic 16-colour toolbar pictures: crisp shapes with a one-pixel black
outline, a light face and a darker edge on the bottom-right side, on a
transparent ground. Shapes are built as pixel masks; the few pictures that
are easier drawn by hand are written out below as character maps.

Every glyph is also drawn at twice the size (glyphes/<name>@2x.xpm, a
two-pixel outline and edge) for screens of device pixel ratio 2: the masks
are traced again at that size, and the character maps refined, each pixel
split in four whose corners follow the diagonals of the drawing (the
Scale2x rule), so that slanted and round edges come out finer rather than
in doubled steps.

Run from anywhere: python3 resources/tools/glyphes.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xpm import affine, ecrit_xpm  # noqa: E402

ICI = os.path.dirname(os.path.abspath(__file__))
GLYPHES = os.path.join(ICI, "..", "glyphes")
T = 20

# The classic sixteen colours, by the character that stands for them.
PALETTE = {
    " ": "None",
    "#": "#000000",
    "w": "#FFFFFF",
    "s": "#C0C0C0",
    "d": "#808080",
    "r": "#FF0000",
    "m": "#800000",
    "g": "#00FF00",
    "G": "#008000",
    "b": "#0000FF",
    "n": "#000080",
    "y": "#FFFF00",
    "o": "#808000",
    "c": "#00FFFF",
    "t": "#008080",
}

VOISINS4 = ((1, 0), (-1, 0), (0, 1), (0, -1))


def vide(e=1):
    return [[" "] * (T * e) for _ in range(T * e)]


def peint(px, m, face, ombre=None, lumiere=None, e=1):
    """Fills a mask: black ring (e pixels wide), face colour inside, the
    inner pixels that touch the ring on their right or bottom side in the
    shadow colour, and on their left or top side in the light colour."""
    bord = {p for p in m if any((p[0] + k * dx, p[1] + k * dy) not in m
                                for dx, dy in VOISINS4 for k in range(1, e + 1))}

    def pres(x, y, sens):
        return any((x + k * sens, y) in bord or (x, y + k * sens) in bord for k in range(1, e + 1))

    for (x, y) in m:
        if (x, y) in bord:
            c = "#"
        elif ombre and pres(x, y, 1):
            c = ombre
        elif lumiere and pres(x, y, -1):
            c = lumiere
        else:
            c = face
        px[y][x] = c


def rect(x0, y0, x1, y1, e=1):
    """The pixels of a box, both corners included, the corners given at the
    design's size and each of their pixels e x e."""
    return {(x, y) for x in range(x0 * e, (x1 + 1) * e) for y in range(y0 * e, (y1 + 1) * e)}


def triangle(x0, y0, hauteur, vers_droite, pente=1.4, e=1):
    """A triangle pointing right (or left) with its flat side at column x0
    (or ending at column x0), rows y0 .. y0 + hauteur - 1, at the design's
    size; drawn e times larger, with sides as straight at that size."""
    m = set()
    x0 = x0 * e if vers_droite else x0 * e + e - 1
    y0, hauteur = y0 * e, hauteur * e
    milieu = (hauteur - 1) // 2
    # The middle row is one pixel longer than its neighbours, so the tip is
    # a point rather than a spike.
    largeurs = [int(math.ceil(d * pente - 1e-9)) + e for d in range(milieu)]
    largeurs.append(largeurs[-1] + e)
    for i in range(hauteur):
        largeur = largeurs[min(i, hauteur - 1 - i)]
        for k in range(largeur):
            m.add((x0 + k, y0 + i) if vers_droite else (x0 - k, y0 + i))
    return m


def lignes(px):
    return ["".join(r) for r in px]


# ------------------------------------------------------------- transport

HAUT = 13          # rows 3 .. 15 for the triangles
Y0 = 3


def play(e=1):
    px = vide(e)
    # A little larger than the step triangles: it is the button most used.
    peint(px, triangle(5, 2, 15, True, e=e), "g", "G", e=e)
    return px


def debut(e=1):
    # |<  : a bar, then a triangle pointing left.
    px = vide(e)
    peint(px, rect(3, Y0, 6, Y0 + HAUT - 1, e), "b", "n", e=e)
    peint(px, triangle(15, Y0, HAUT, False, e=e), "b", "n", e=e)
    return px


def fin(e=1):
    # >|  : a triangle pointing right, then a bar.
    px = vide(e)
    peint(px, triangle(4, Y0, HAUT, True, e=e), "b", "n", e=e)
    peint(px, rect(13, Y0, 16, Y0 + HAUT - 1, e), "b", "n", e=e)
    return px


def arriere(e=1):
    # <|  : one step back.
    px = vide(e)
    peint(px, triangle(11, Y0, HAUT, False, e=e), "b", "n", e=e)
    peint(px, rect(13, Y0, 16, Y0 + HAUT - 1, e), "b", "n", e=e)
    return px


def avant(e=1):
    # |>  : one step forward.
    px = vide(e)
    peint(px, rect(3, Y0, 6, Y0 + HAUT - 1, e), "b", "n", e=e)
    peint(px, triangle(8, Y0, HAUT, True, e=e), "b", "n", e=e)
    return px


def stop(e=1):
    px = vide(e)
    peint(px, rect(4, 4, 15, 15, e), "m", None, "r", e=e)
    return px


# ----------------------------------------------------------- hand-drawn

# A ring turning clockwise; its top end is an arrowhead pointing at the gap.
BOUCLE = [
    "                    ",
    "         #          ",
    "         ##         ",
    "         #g#        ",
    "      ####gg#       ",
    "    ##ggggggg#      ",
    "   #gggggggggg#     ",
    "  #gggggggggG#      ",
    "  #gggG###gG#       ",
    " #gggG#  #G#        ",
    " #gggG#  ##         ",
    " #gggG#  #    ##### ",
    " #gggG#       #ggG# ",
    " #gggG#       #ggG# ",
    " #GgggG#     #gggG# ",
    "  #GgggG#####ggggG# ",
    "  #GGgggggggggGGG#  ",
    "   ##GGGGGGGGGGG##  ",
    "     ###########    ",
    "                    ",
]

PORTE = [
    "                    ",
    "                    ",
    "   ##########       ",
    "   #dddddddd#       ",
    "   #d######d##      ",
    "   #d#nnnn#d#o#     ",
    "   #d#nnnn#d#oo#    ",
    "   #d#nnnn#d#ooo#   ",
    "   #d#nnnn#d#ooo#   ",
    "   #d#nnnn#d#oyo#   ",
    "   #d#nnnn#d#oyo#   ",
    "   #d#nnnn#d#ooo#   ",
    "   #d#nnnn#d#ooo#   ",
    "   #d#nnnn#d#ooo#   ",
    "   #d#nnnn#d#oo#    ",
    "   #d#nnnn#d#o#     ",
    "   #d######d##      ",
    "  ##############    ",
    "                    ",
    "                    ",
]

AIDE = [
    "                    ",
    "       ######       ",
    "     ##bbbbbb##     ",
    "    #bbbbbbbbbb#    ",
    "   #bbbbwwwwbbbn#   ",
    "   #bbbwwbbwwbbn#   ",
    "  #bbbbwwbbwwbbbn#  ",
    "  #bbbbbbbbwwbbbn#  ",
    "  #bbbbbbbwwbbbbn#  ",
    "  #bbbbbbwwbbbbbn#  ",
    "  #bbbbbbwwbbbbbn#  ",
    "  #bbbbbbbbbbbbbn#  ",
    "   #bbbbbwwbbbbn#   ",
    "   #bbbbbwwbbbnn#   ",
    "    #bbbbbbbbnn#    ",
    "     ##nnnnnnn#     ",
    "       ######       ",
    "                    ",
    "                    ",
    "                    ",
]

CALC = [
    "                    ",
    "    ###########     ",
    "    #sssssssssd#    ",
    "    #s#######sd#    ",
    "    #s#ggggg#sd#    ",
    "    #s#gG#Gg#sd#    ",
    "    #s#######sd#    ",
    "    #sssssssssd#    ",
    "    #s#w#w#w#rd#    ",
    "    #sssssssssd#    ",
    "    #s#w#w#w#sd#    ",
    "    #sssssssssd#    ",
    "    #s#w#w#w#sd#    ",
    "    #sssssssssd#    ",
    "    #s#w#w#w#sd#    ",
    "    #sssssssssd#    ",
    "    #ddddddddddd#   ",
    "    ############    ",
    "                    ",
    "                    ",
]


def page(px, x0, y0, x1, y1, f=3):
    """A sheet with its top-right corner folded down and a few lines of text."""
    m = {(x, y) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1) if x <= x1 - f + (y - y0)}
    peint(px, m, "w")
    for k in range(f + 1):
        px[y0 + k][x1 - f] = "#"          # the flap's edges
        px[y0 + f][x1 - f + k] = "#"
    for y in range(y0 + 1, y0 + f):
        for x in range(x1 - f + 1, x1 - f + (y - y0)):
            px[y][x] = "s"
    longueurs = [0, -2, -1, -3, 0, -4]
    for i, y in enumerate(range(y0 + 3, y1 - 1, 2)):
        fin = (x1 - f - 2 if y <= y0 + f else x1 - 2) + longueurs[i % len(longueurs)]
        for x in range(x0 + 2, fin + 1):
            px[y][x] = "d"


def copier():
    px = vide()
    page(px, 2, 1, 12, 13)
    page(px, 7, 6, 17, 18)
    return px


# The free fall's small button that takes the cursor line away: the yellow
# line, crossed out.
NOCURS = [
    "             ",
    " rr       rr ",
    "  rr     rr  ",
    "   rr   rr   ",
    "####rr#rr####",
    "#yyyyrrryyyy#",
    "####rr#rr####",
    "   rr   rr   ",
    "  rr     rr  ",
    " rr       rr ",
    "             ",
]


def dessine_main(rangees):
    assert len(rangees) == T and all(len(r) == T for r in rangees), "hand-drawn glyph must be 20 x 20"
    return [list(r) for r in rangees]


GLYPHES_TOUS = {
    "Debut": debut,
    "Stop": stop,
    "Arriere": arriere,
    "Play": play,
    "Avant": avant,
    "Boucle": lambda: dessine_main(BOUCLE),
    "Fin": fin,
    "Close": lambda: dessine_main(PORTE),
    "Aide": lambda: dessine_main(AIDE),
    "Copier": copier,
    "Calc": lambda: dessine_main(CALC),
}


# Drawn again at twice the size: the masks traced at that size, the maps refined.
GLYPHES_2X = {nom: (lambda f=GLYPHES_TOUS[nom]: f(2)) for nom in ("Debut", "Stop", "Arriere", "Play", "Avant", "Fin")}
GLYPHES_2X.update({
    "Boucle": lambda: affine(BOUCLE),
    "Close": lambda: affine(PORTE),
    "Aide": lambda: affine(AIDE),
    "Copier": lambda: affine(lignes(copier())),
    "Calc": lambda: affine(CALC),
    "NoCurs": lambda: affine(NOCURS),
})

# Glyphs of smaller buttons, drawn at their own size.
PETITS_GLYPHES = {
    "NoCurs": NOCURS,
}


def main():
    for nom, fabrique in GLYPHES_TOUS.items():
        ecrit_xpm(os.path.join(GLYPHES, nom + ".xpm"), nom, lignes(fabrique()), PALETTE)
    for nom, fabrique in GLYPHES_2X.items():
        ecrit_xpm(os.path.join(GLYPHES, nom + "@2x.xpm"), nom + "_2x", lignes(fabrique()), PALETTE)
    for nom, rangees in PETITS_GLYPHES.items():
        ecrit_xpm(os.path.join(GLYPHES, nom + ".xpm"), nom, rangees, PALETTE)


if __name__ == "__main__":
    main()
