#!/usr/bin/env python3
"""Draws the thanks window's picture, images/PLUME.xpm: 105 x 95 in sixteen
grey levels, a quill pen.

A long feather lies across the picture from its cut nib, bottom left, to its
tip, top right. Its shaft bends a little; the vanes start a third of the way
up the bare quill, the upper one wider than the lower, and are made of fine
barbs slanting towards the tip, with two splits where the barbs part. Light
comes from the top left; the feather casts a soft shadow on a pale ground
that darkens towards the bottom right. The nib is dark with ink and split.

Computed with 3 x 3 samples a pixel, then dithered to the sixteen greys;
drawn again at twice the size, images/PLUME@2x.xpm, for screens of device
pixel ratio 2.

Run from anywhere: python3 resources/tools/plume.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xpm import ecrit_xpm  # noqa: E402

ICI = os.path.dirname(os.path.abspath(__file__))
SORTIE = os.path.join(ICI, "..", "images", "PLUME.xpm")

L, H = 105, 95
SOUS = 3
CARACTERES = "0123456789ABCDEF"
# Ordered dithering, so that the ground's slow gradient shows no bands.
BAYER = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))

# The feather's axis, from the nib to the tip, and the bend of its shaft.
BEC = (11.0, 88.0)
POINTE = (97.0, 7.0)
COURBURE = 0.0022
# Where along the axis (0 nib, 1 tip) the vanes begin and are widest.
DEBUT_BARBES = 0.27
PLUS_LARGE = 0.62
LARGEUR_HAUT = 17.0  # the vane above the shaft
LARGEUR_BAS = 11.0
PAS_BARBES = 2.6
# How far along the axis a barb runs for each pixel it leaves the shaft.
PENTE_BARBES = 1.3
# The splits: along the axis, and how far they reach across the vane.
FENTES = ((0.47, 0.012, 0.75, 1), (0.74, 0.010, 0.6, -1))


def repere():
    (x0, y0), (x1, y1) = BEC, POINTE
    longueur = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / longueur, (y1 - y0) / longueur
    # The normal pointing up and to the left, to the upper vane.
    return longueur, (ux, uy), (uy, -ux)


LONGUEUR, AXE, NORMALE = repere()


def bruit(n):
    """A repeatable number in [0, 1) for the barb of index n."""
    v = math.sin(n * 12.9898 + 78.233) * 43758.5453
    return v - math.floor(v)


def fond(x, y):
    return 0.66 - 0.26 * (x / L + y / H) / 2


def largeur(t, cote):
    """Half width of a vane at t, before its ragged edge."""
    if t <= DEBUT_BARBES or t >= 1:
        return 0.0
    maxi = LARGEUR_HAUT if cote > 0 else LARGEUR_BAS
    if t < PLUS_LARGE:
        u = (t - DEBUT_BARBES) / (PLUS_LARGE - DEBUT_BARBES)
        return maxi * math.sin(u * math.pi / 2) ** 0.7
    u = (t - PLUS_LARGE) / (1 - PLUS_LARGE)
    return maxi * math.cos(u * math.pi / 2) ** 0.8


def plume(x, y):
    """(grey 0..1, coverage 0..1) of the feather at a sample point."""
    dx, dy = x - BEC[0], y - BEC[1]
    a = dx * AXE[0] + dy * AXE[1]
    b = dx * NORMALE[0] + dy * NORMALE[1]
    t = a / LONGUEUR
    if t < -0.02 or t > 1.0:
        return None
    # The shaft's bend: its line lies above the straight axis in the middle.
    d = b - COURBURE * a * (LONGUEUR - a)
    epaisseur = 1.5 - 0.9 * max(0.0, t)  # the quill thins towards the tip
    if t < DEBUT_BARBES + 0.02:
        # The bare quill, a tube lit on its upper side, and the nib.
        if t < 0.07:
            epaisseur *= max(0.0, t / 0.07)
        if abs(d) <= epaisseur + 0.3:
            if t < 0.09:
                # Inked nib, with its slit along the middle.
                return (0.08 if abs(d) < 0.35 and t > 0.015 else 0.22), 1.0
            eclat = 0.93 if d > 0.2 else (0.70 if d > -0.5 else 0.45)
            return eclat, 1.0
        if t < DEBUT_BARBES:
            return None
    if abs(d) <= epaisseur * 0.8:
        return (0.96 if d > 0 else 0.72), 1.0
    cote = 1 if d > 0 else -1
    ecart = abs(d)
    # Barbs slant towards the tip: a barb's index stays the same along a line
    # leaving the shaft forwards.
    position = (a - PENTE_BARBES * ecart) / PAS_BARBES
    n = math.floor(position)
    irregulier = 0.82 + 0.18 * bruit(n * cote)
    w = largeur(t, cote) * irregulier
    if ecart > w:
        return None
    for centre, demi, portee, sens in FENTES:
        if sens == cote and abs(t - centre) < demi + 0.03 * ecart / max(w, 1) and ecart > (1 - portee) * w:
            return None
    phase = position - n
    # Each barb is lighter along its lit side; the vane is paler near its edge
    # and the lower vane lies in the shaft's shadow.
    clair = 0.97 - 0.40 * abs(phase - 0.35) - 0.10 * (ecart / max(w, 1))
    if cote < 0:
        clair -= 0.16
    if ecart > w - 1.0:
        clair -= 0.18  # a darker rim keeps the outline on the ground
    couverture = 1.0 if ecart < w - 1.2 else max(0.0, (w - ecart) / 1.2)
    return max(0.0, min(1.0, clair)), couverture


def dessine(e=1):
    lignes = []
    for py in range(H * e):
        rangee = []
        for px in range(L * e):
            total = 0.0
            for sy in range(SOUS):
                for sx in range(SOUS):
                    x, y = (px + (sx + 0.5) / SOUS) / e, (py + (sy + 0.5) / SOUS) / e
                    g = fond(x, y)
                    # The shadow: the feather again, lower right.
                    if plume(x - 3.0, y - 2.5):
                        g *= 0.72
                    p = plume(x, y)
                    if p:
                        gris, alpha = p
                        g = g + (gris - g) * alpha
                    total += g
            v = total / (SOUS * SOUS) * 15 + (BAYER[py % 4][px % 4] + 0.5) / 16 - 0.5
            rangee.append(CARACTERES[max(0, min(15, int(round(v))))])
        lignes.append("".join(rangee))
    return lignes


if __name__ == "__main__":
    palette = {c: "#%02X%02X%02X" % ((17 * i,) * 3) for i, c in enumerate(CARACTERES)}
    ecrit_xpm(SORTIE, "PLUME", dessine(), palette)
    ecrit_xpm(SORTIE.replace("PLUME.xpm", "PLUME@2x.xpm"), "PLUME_2x", dessine(2), palette)
