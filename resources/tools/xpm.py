"""Small helpers shared by the picture generators: XPM writing and checking,
drawing grids, and the refinement of a character map at twice the size.

Standard library only. Every picture is held as a list of rows, each row a
string with one character per pixel; the palette maps those characters to
XPM colours ("#RRGGBB" or "None").
"""

import os
import re


def ecrit_xpm(chemin, nom, lignes, palette):
    """Writes the rows as an XPM file with one character per pixel."""
    hauteur = len(lignes)
    largeur = len(lignes[0]) if lignes else 0
    utilises = []
    for ligne in lignes:
        if len(ligne) != largeur:
            raise ValueError("%s: rows of unequal width" % nom)
        for c in ligne:
            if c not in palette:
                raise ValueError("%s: character %r has no colour" % (nom, c))
            if c not in utilises:
                utilises.append(c)
    # Keep the palette's own order, so that diffs stay small between runs.
    ordre = [c for c in palette if c in utilises]
    sortie = ["/* XPM */", "static const char *%s[] = {" % nom,
              '"%d %d %d 1",' % (largeur, hauteur, len(ordre))]
    for c in ordre:
        sortie.append('"%s c %s",' % (c, palette[c]))
    for i, ligne in enumerate(lignes):
        fin = "," if i + 1 < hauteur else "};"
        sortie.append('"%s"%s' % (ligne, fin))
    os.makedirs(os.path.dirname(os.path.abspath(chemin)), exist_ok=True)
    with open(chemin, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(sortie) + "\n")


def lit_xpm(chemin):
    """Reads back an XPM written by hand or by ecrit_xpm: (w, h, colours, rows).

    Raises ValueError when the header, the colour table or a row is wrong."""
    with open(chemin, encoding="ascii") as f:
        texte = f.read()
    chaines = re.findall(r'"((?:[^"\\]|\\.)*)"', texte)
    if not chaines:
        raise ValueError("%s: no strings" % chemin)
    entete = chaines[0].split()
    if len(entete) < 4:
        raise ValueError("%s: bad header" % chemin)
    w, h, n, cpp = (int(v) for v in entete[:4])
    couleurs = {}
    for ligne in chaines[1:1 + n]:
        cle = ligne[:cpp]
        reste = ligne[cpp:].split()
        if "c" not in reste:
            raise ValueError("%s: colour %r has no c key" % (chemin, cle))
        couleurs[cle] = reste[reste.index("c") + 1]
    lignes = chaines[1 + n:]
    if len(lignes) != h:
        raise ValueError("%s: %d rows, header says %d" % (chemin, len(lignes), h))
    for i, ligne in enumerate(lignes):
        if len(ligne) != w * cpp:
            raise ValueError("%s: row %d is %d long, expected %d" % (chemin, i, len(ligne), w * cpp))
        for j in range(0, len(ligne), cpp):
            if ligne[j:j + cpp] not in couleurs:
                raise ValueError("%s: row %d uses an unknown colour" % (chemin, i))
    return w, h, couleurs, lignes


def affine(rangees, dehors=" "):
    """The drawing at twice the size: each pixel becomes four, and a corner
    of the four takes the colour of the two neighbours it sits between when
    those agree and the other two do not, so that a staircase of single
    steps becomes a straight slant of half steps; square corners stay.
    `dehors` is the colour taken beyond the edges."""
    h, w = len(rangees), len(rangees[0])

    def lit(x, y):
        return rangees[y][x] if 0 <= x < w and 0 <= y < h else dehors

    def coin(x, y, sx, sy):
        # The corner towards (sx, sy): v is the neighbour up or down, u left or right.
        p, v, u = lit(x, y), lit(x, y + sy), lit(x + sx, y)
        if not (v == u and v != lit(x, y - sy) and u != lit(x - sx, y)):
            return p
        # A box's square corner is not a step: the drawing goes on along the
        # slant beyond one of the two neighbours, or it stays square.
        return u if p in (lit(x - sx, y + sy), lit(x + sx, y - sy)) else p

    px = [[dehors] * (2 * w) for _ in range(2 * h)]
    for y in range(h):
        for x in range(w):
            for i, sx in ((0, -1), (1, 1)):
                for j, sy in ((0, -1), (1, 1)):
                    px[2 * y + j][2 * x + i] = coin(x, y, sx, sy)
    return px


def bresenham(x0, y0, x1, y1):
    """The points of a Bresenham line from (x0, y0) to (x1, y1), both included, in order."""
    dx = abs(x1 - x0)
    dy = -abs(y1 - y0)
    sx = 1 if x0 < x1 else -1
    sy = 1 if y0 < y1 else -1
    err = dx + dy
    while True:
        yield x0, y0
        if x0 == x1 and y0 == y1:
            return
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy

class Grille:
    """A character canvas; with tore=True coordinates wrap around both edges."""

    def __init__(self, largeur, hauteur, fond, tore=False):
        self.w = largeur
        self.h = hauteur
        self.tore = tore
        self.px = [[fond] * largeur for _ in range(hauteur)]

    def point(self, x, y, c):
        x = int(round(x))
        y = int(round(y))
        if self.tore:
            x %= self.w
            y %= self.h
        elif not (0 <= x < self.w and 0 <= y < self.h):
            return
        self.px[y][x] = c

    def lit(self, x, y):
        return self.px[y % self.h][x % self.w]

    def ligne(self, x0, y0, x1, y1, c, pointille=0):
        """Bresenham line, both ends included; pointille=k draws k on, k off."""
        x0, y0, x1, y1 = (int(round(v)) for v in (x0, y0, x1, y1))
        for k, (x, y) in enumerate(bresenham(x0, y0, x1, y1)):
            if not pointille or (k // pointille) % 2 == 0:
                self.point(x, y, c)

    def cercle(self, cx, cy, r, c):
        """Midpoint circle outline, centred on the nearest pixel."""
        cx, cy = int(round(cx)), int(round(cy))
        x, y, d = r, 0, 1 - r
        while x >= y:
            for a, b in ((x, y), (y, x), (-y, x), (-x, y), (-x, -y), (-y, -x), (y, -x), (x, -y)):
                self.point(cx + a, cy + b, c)
            y += 1
            if d < 0:
                d += 2 * y + 1
            else:
                x -= 1
                d += 2 * (y - x) + 1

    def disque(self, cx, cy, r, c):
        cx, cy = int(round(cx)), int(round(cy))
        for y in range(-r, r + 1):
            for x in range(-r, r + 1):
                if x * x + y * y <= r * r + r * 0.8:
                    self.point(cx + x, cy + y, c)

    def polyligne(self, points, c, pointille=0):
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            self.ligne(x0, y0, x1, y1, c, pointille)

    def lignes(self):
        return ["".join(r) for r in self.px]


class GrilleFine(Grille):
    """The same drawing e times larger, traced at that size: coordinates stay
    the design's, a point is an e x e block, lines and circles are e pixels
    wide and as smooth as the finer grid allows."""

    def __init__(self, largeur, hauteur, fond, tore=False, e=2):
        super().__init__(largeur * e, hauteur * e, fond, tore)
        self.e = e

    def _bloc(self, x, y, c):
        for j in range(self.e):
            for i in range(self.e):
                Grille.point(self, x + i, y + j, c)

    def point(self, x, y, c):
        self._bloc(int(round(x)) * self.e, int(round(y)) * self.e, c)

    def lit(self, x, y):
        return Grille.lit(self, x * self.e, y * self.e)

    def ligne(self, x0, y0, x1, y1, c, pointille=0):
        """From block to block, both included, a block at each step of the finer grid."""
        e = self.e
        x0, y0, x1, y1 = (int(round(v)) * e for v in (x0, y0, x1, y1))
        for k, (x, y) in enumerate(bresenham(x0, y0, x1, y1)):
            if not pointille or (k // (pointille * e)) % 2 == 0:
                self._bloc(x, y, c)

    def _rond(self, cx, cy, r, dedans):
        """The finer pixels round the centre of block (cx, cy) for which
        dedans(distance in design pixels) holds."""
        e = self.e
        cx, cy = int(round(cx)), int(round(cy))
        for y in range((cy - r - 1) * e, (cy + r + 2) * e):
            for x in range((cx - r - 1) * e, (cx + r + 2) * e):
                u = (x + 0.5) / e - (cx + 0.5)
                v = (y + 0.5) / e - (cy + 0.5)
                if dedans(u * u + v * v):
                    Grille.point(self, x, y, c=self._couleur)

    def cercle(self, cx, cy, r, c):
        """A ring one design pixel wide on the circle of radius r."""
        self._couleur = c
        self._rond(cx, cy, r, lambda d2: (r - 0.5) ** 2 <= d2 < (r + 0.5) ** 2)

    def disque(self, cx, cy, r, c):
        self._couleur = c
        self._rond(cx, cy, r, lambda d2: d2 <= r * r + r * 0.8)
