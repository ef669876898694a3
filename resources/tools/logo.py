#!/usr/bin/env python3
"""Draws the program's two logos, one character a pixel:

- images/LogoG.xpm, 125 x 113 on a flat silver (192, 192, 192) ground, for
  the panels (the splash card, the options, the free fall);
- images/LogoB.xpm, 120 x 109 on teal (0, 128, 128), for the about box's
  screen: the same drawing at 96 %;
- images/LogoG@2x.xpm and LogoB@2x.xpm, the same two drawn at twice the
  size, for screens of device pixel ratio 2.

A chronophotograph of a throw: five images of one ball, taken at equal
times, along an arch over a graduated ground, each shaded as a sphere lit
from the top left, with its shadow on the ground; under it the title
"Kinovex" in bold blue letters with a soft drop shadow.

The program repaints every pixel of the top-left pixel's colour in the
colour of what lies behind, so each logo's ground is one flat colour and
nothing else in the picture may be that exact colour.

The lettering is rasterised by ImageMagick's convert in Liberation Sans Bold
(packages imagemagick and fonts-liberation2); the rest is computed here with
4 x 4 samples a pixel, then the colours are reduced to a palette.

Run from anywhere: python3 resources/tools/logo.py
"""

import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xpm import ecrit_xpm  # noqa: E402

ICI = os.path.dirname(os.path.abspath(__file__))
IMAGES = os.path.join(ICI, "..", "images")
POLICE = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"

SOUS = 4
# Characters a pixel may use: printable, never a quote or a backslash.
CARACTERES = "." + "".join(chr(c) for c in range(33, 127) if chr(c) not in '".\\')
NB_COULEURS = 90
# Fainter edges than this stay background.
SEUIL = 0.12

NB = 5
BALLE = (236, 112, 22)
BALLE_SOMBRE = (110, 36, 6)
LUMIERE = (-0.45, -0.6, 0.66)
TITRE = "Kinovex"


class Modele:
    """One logo: its name, size, ground, the drawing's scale (lengths of the
    125 x 113 design times e) and the inks that read on its ground."""

    def __init__(self, nom, l, h, fond, e, corps, titre_y, encres, fichier=None):
        self.nom, self.L, self.H, self.FOND = nom, l, h, fond
        self.fichier = fichier or nom
        (self.SOL, self.POINTS, self.OMBRE_SOL, self.ENCRE_HAUT, self.ENCRE_BAS,
         self.OMBRE) = encres
        self.CORPS, self.TITRE_Y = corps, titre_y
        self.E = e
        # The throw.
        self.R_BALLE = 8.6 * e
        self.X0, self.X1 = 15.5 * e, 109.5 * e
        self.SOL_Y = 72.5 * e
        self.Y_BAS = self.SOL_Y - self.R_BALLE - 0.6 * e
        self.FLECHE = 50.0 * e
        self.PAS_POINTS = 4.5 * e
        # The ground and its ruler ticks.
        self.SOL_X0, self.SOL_X1 = 4.0 * e, 121.0 * e
        self.PAS_SOL = 9.0 * e


# Ground and ticks, dots of the arch, shadows on the ground, title from top
# to bottom, title's shadow. On teal the ground and the title are lightened.
ENCRES_G = ((86, 90, 100), (80, 82, 96), (60, 60, 66), (44, 98, 196), (14, 38, 112), (70, 70, 78))
ENCRES_B = ((196, 226, 222), (206, 236, 232), (0, 54, 58), (150, 196, 255), (52, 104, 226), (0, 40, 44))
LOGOS = [
    Modele("LogoG", 125, 113, (192, 192, 192), 1.0, 28, 85, ENCRES_G),
    Modele("LogoB", 120, 109, (0, 128, 128), 0.96, 27, 82, ENCRES_B),
    Modele("LogoG_2x", 250, 226, (192, 192, 192), 2.0, 56, 170, ENCRES_G, "LogoG@2x"),
    Modele("LogoB_2x", 240, 218, (0, 128, 128), 1.92, 54, 164, ENCRES_B, "LogoB@2x"),
]


def melange(c0, c1, t):
    return tuple(c0[i] + (c1[i] - c0[i]) * t for i in range(3))


def centres(m):
    for i in range(NB):
        t = i / (NB - 1)
        yield m.X0 + (m.X1 - m.X0) * t, m.Y_BAS - m.FLECHE * 4 * t * (1 - t)


def teinte_balle(dx, dy):
    """Colour of the sphere at (dx, dy), in units of its radius."""
    nz = math.sqrt(max(0.0, 1 - dx * dx - dy * dy))
    n = math.sqrt(sum(v * v for v in LUMIERE))
    lx, ly, lz = (v / n for v in LUMIERE)
    diffus = max(0.0, dx * lx + dy * ly + nz * lz)
    # Half vector between the light and the eye (0, 0, 1).
    hx, hy, hz = lx, ly, lz + 1
    n = math.sqrt(hx * hx + hy * hy + hz * hz)
    reflet = max(0.0, (dx * hx + dy * hy + nz * hz) / n) ** 24
    c = melange(BALLE_SOMBRE, BALLE, min(1.0, 0.15 + 0.95 * diffus))
    # Light bounced back from the ground, on the lower rim.
    rebond = max(0.0, dy) * (1 - nz) * 0.35
    c = melange(c, (150, 110, 90), rebond)
    return melange(c, (255, 250, 235), min(1.0, reflet * 0.95))


def couche_balles(m, x, y):
    """(colour, coverage) of the balls at a sample point."""
    for cx, cy in centres(m):
        dx, dy = (x - cx) / m.R_BALLE, (y - cy) / m.R_BALLE
        if dx * dx + dy * dy <= 1:
            return teinte_balle(dx, dy), 1.0
    return None, 0.0


def couche_sol(m, x, y):
    """The ground line, its ticks and the soft shadows under the balls."""
    e = m.E
    # Lines one pixel wide, two at twice the size.
    demi = 0.5 * max(1, round(e))
    if m.SOL_X0 <= x <= m.SOL_X1:
        if m.SOL_Y - demi <= y <= m.SOL_Y + demi:
            return m.SOL, 1.0
        k = round((x - m.SOL_X0) / m.PAS_SOL)
        xt = m.SOL_X0 + m.PAS_SOL * k
        haut = (3.5 if k % 2 == 0 else 2.0) * e
        if abs(x - xt) <= demi and m.SOL_Y < y <= m.SOL_Y + demi + haut:
            return m.SOL, 1.0
    if y < m.SOL_Y - demi:
        alpha = 0.0
        for cx, cy in centres(m):
            # Higher up, the shadow spreads and pales.
            hauteur = (m.Y_BAS - cy) / m.FLECHE
            rx = m.R_BALLE * (1.05 + 0.25 * hauteur)
            ry = (2.2 + 0.6 * hauteur) * e
            d = ((x - cx) / rx) ** 2 + ((y - m.SOL_Y) / ry) ** 2
            if d < 1:
                alpha = max(alpha, (1 - d) ** 0.6 * (0.75 - 0.45 * hauteur))
        if alpha > 0:
            return m.OMBRE_SOL, alpha
    return None, 0.0


def pointilles(m):
    """Small dots at equal steps along the arch, left out near the images."""
    points, reste = [], 0.0
    px, py = m.X0, m.Y_BAS
    for k in range(1, 2001):
        t = k / 2000
        x, y = m.X0 + (m.X1 - m.X0) * t, m.Y_BAS - m.FLECHE * 4 * t * (1 - t)
        reste += math.hypot(x - px, y - py)
        px, py = x, y
        if reste >= m.PAS_POINTS:
            reste -= m.PAS_POINTS
            if all(math.hypot(x - cx, y - cy) > m.R_BALLE + 3 * m.E for cx, cy in centres(m)):
                points.append((x, y))
    return points


def masque_titre(m):
    """The title's coverage, one value 0..1 a pixel, cropped to its ink."""
    pgm = subprocess.run(
        ["convert", "-background", "black", "-fill", "white", "-font", POLICE,
         "-pointsize", str(m.CORPS), "-kerning", "0.2", "label:" + TITRE,
         "-trim", "+repage", "-depth", "8", "pgm:-"],
        check=True, capture_output=True).stdout
    champs = pgm.split(maxsplit=4)
    if champs[0] != b"P5":
        raise ValueError("convert did not write a greyscale PGM")
    w, h = int(champs[1]), int(champs[2])
    donnees = champs[4]
    return w, h, [[donnees[y * w + x] / 255 for x in range(w)] for y in range(h)]


def dessine(m):
    L, H = m.L, m.H
    image = [[m.FOND] * L for _ in range(H)]
    couvert = [[0.0] * L for _ in range(H)]

    def pose(x, y, couleur, alpha):
        if alpha <= 0 or not (0 <= x < L and 0 <= y < H):
            return
        image[y][x] = melange(image[y][x], couleur, alpha)
        couvert[y][x] = max(couvert[y][x], alpha)

    # Ground and shadows, then the dots, then the balls: each layer sampled.
    for couche in (couche_sol, couche_balles):
        for py in range(H):
            for px in range(L):
                somme, n = [0.0, 0.0, 0.0], 0.0
                for sy in range(SOUS):
                    for sx in range(SOUS):
                        c, a = couche(m, px + (sx + 0.5) / SOUS, py + (sy + 0.5) / SOUS)
                        if a > 0:
                            for i in range(3):
                                somme[i] += c[i] * a
                            n += a
                if n > 0:
                    alpha = n / (SOUS * SOUS)
                    pose(px, py, tuple(v / n for v in somme), alpha)
        if couche is couche_sol:
            cote = max(1, round(m.E))
            for cx, cy in pointilles(m):
                # One crisp pixel each (a block at twice the size): blurred
                # dots look uneven at this size.
                for j in range(cote):
                    for i in range(cote):
                        pose(int(cx) + i, int(cy) + j, m.POINTS, 1.0)

    # The title, centred, over a shadow that fades down and to the right.
    w, h, masque = masque_titre(m)
    x0, y0 = (L - w) // 2, m.TITRE_Y
    for (dx, dy, force) in ((round(2 * m.E), round(2 * m.E), 0.25), (round(m.E), round(m.E), 0.55)):
        for j in range(h):
            for i in range(w):
                pose(x0 + i + dx, y0 + j + dy, m.OMBRE, masque[j][i] * force)
    for j in range(h):
        encre = melange(m.ENCRE_HAUT, m.ENCRE_BAS, j / (h - 1))
        for i in range(w):
            pose(x0 + i, y0 + j, encre, masque[j][i])
    return image, couvert


def reduit(m, image, couvert):
    """Palette of at most NB_COULEURS colours for the drawn pixels (k-means
    on the distinct colours, weighted by their counts); faint edges become
    background, so the picture keeps a clean outline on any ground colour."""
    L, H = m.L, m.H
    poids = {}
    for y in range(H):
        for x in range(L):
            if couvert[y][x] >= SEUIL:
                c = tuple(int(round(v)) for v in image[y][x])
                poids[c] = poids.get(c, 0) + 1
    distinctes = sorted(poids)
    # Seeds spread along the distinct colours sorted by brightness.
    par_lum = sorted(distinctes, key=lambda c: (0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2], c))
    k = min(NB_COULEURS, len(distinctes))
    centres_ = [par_lum[(i * len(par_lum)) // k] for i in range(k)]
    for _ in range(20):
        sommes = [[0, 0, 0, 0] for _ in centres_]
        for c in distinctes:
            j = min(range(k), key=lambda j: sum((c[i] - centres_[j][i]) ** 2 for i in range(3)))
            p = poids[c]
            s = sommes[j]
            s[0] += c[0] * p
            s[1] += c[1] * p
            s[2] += c[2] * p
            s[3] += p
        nouveaux = [tuple(int(round(s[i] / s[3])) for i in range(3)) if s[3] else centres_[j]
                    for j, s in enumerate(sommes)]
        if nouveaux == centres_:
            break
        centres_ = nouveaux
    # The ground's colour belongs to the background alone.
    voisin = tuple(v - 1 if v > 0 else 1 for v in m.FOND)
    centres_ = sorted(set(voisin if c == m.FOND else c for c in centres_))
    palette = {CARACTERES[0]: "#%02X%02X%02X" % m.FOND}
    for j, c in enumerate(centres_):
        palette[CARACTERES[j + 1]] = "#%02X%02X%02X" % c
    lignes = []
    for y in range(H):
        rangee = []
        for x in range(L):
            if couvert[y][x] < SEUIL:
                rangee.append(CARACTERES[0])
                continue
            c = image[y][x]
            j = min(range(len(centres_)), key=lambda j: sum((c[i] - centres_[j][i]) ** 2 for i in range(3)))
            rangee.append(CARACTERES[j + 1])
        lignes.append("".join(rangee))
    return lignes, palette


if __name__ == "__main__":
    for modele in LOGOS:
        lignes, palette = reduit(modele, *dessine(modele))
        ecrit_xpm(os.path.join(IMAGES, modele.fichier + ".xpm"), modele.nom, lignes, palette)
