// The canvas's ellipses and arcs, row by row.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Traceur.h"

namespace {

struct Vecteur {
    int64_t x, y;
};
int64_t Croix(Vecteur a, Vecteur b) { return a.x * b.y - a.y * b.x; }
int64_t Scalaire(Vecteur a, Vecteur b) { return a.x * b.x + a.y * b.y; }

// The counterclockwise sweep from ray S to ray E (y pointing up), both rays included.
class Secteur {
public:
    Secteur(Vecteur s, Vecteur e)
        : s_(NonNul(s)), e_(NonNul(e)), croix_(Croix(s_, e_)), scalaire_(Scalaire(s_, e_))
    {
    }
    bool Contient(Vecteur p) const
    {
        if (p.x == 0 && p.y == 0)
            return true;
        if (croix_ > 0)
            return Croix(s_, p) >= 0 && Croix(p, e_) >= 0;
        if (croix_ < 0)  // more than half a turn: all but the sweep from E back to S
            return !(Croix(e_, p) > 0 && Croix(p, s_) > 0);
        if (scalaire_ > 0)  // one ray: the whole ellipse
            return true;
        return Croix(s_, p) >= 0;  // half a turn
    }
    bool Entier() const { return croix_ == 0 && scalaire_ > 0; }
    // The runs of row py inside the sweep, from column xa to xb, left to right:
    // on a row the sweep's sides are half-lines solved once, not a test per pixel.
    template <typename F>
    void Parcourt(int64_t xa, int64_t xb, int64_t py, int64_t cx2, F trace) const
    {
        if (xa > xb)
            return;
        if (py == 0 || xb - xa < 8) {  // the centre's row, or a few pixels of an outline: each one tested
            int64_t debut = -1;
            for (int64_t x = xa; x <= xb + 1; ++x) {
                const bool dedans = x <= xb && Contient({2 * x + 1 - cx2, py});
                if (dedans && debut < 0)
                    debut = x;
                else if (!dedans && debut >= 0)
                    trace(debut, x - 1), debut = -1;
            }
            return;
        }
        // Croix(a, p) for p = (2x + 1 - cx2, py) is m x + k.
        auto m = [](Vecteur a) { return -2 * a.y; };
        auto k = [&](Vecteur a) { return a.x * py - a.y * (1 - cx2); };
        int64_t lo = xa, hi = xb;
        if (croix_ > 0) {
            Coupe(m(s_), k(s_), false, lo, hi);    // Croix(s, p) >= 0
            Coupe(-m(e_), -k(e_), false, lo, hi);  // Croix(p, e) >= 0
            if (lo <= hi)
                trace(lo, hi);
        } else if (croix_ < 0) {
            Coupe(m(e_), k(e_), true, lo, hi);    // left out: Croix(e, p) > 0
            Coupe(-m(s_), -k(s_), true, lo, hi);  // and Croix(p, s) > 0
            if (lo > hi) {
                trace(xa, xb);
            } else {
                if (xa < lo)
                    trace(xa, lo - 1);
                if (hi < xb)
                    trace(hi + 1, xb);
            }
        } else if (scalaire_ > 0) {
            trace(xa, xb);
        } else {
            Coupe(m(s_), k(s_), false, lo, hi);
            if (lo <= hi)
                trace(lo, hi);
        }
    }
    Vecteur Depart() const { return s_; }
    Vecteur Arrivee() const { return e_; }

private:
    static int64_t DivBas(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }  // b > 0
    // [lo, hi] cut to the x where m x + k >= 0 (> 0 when strict).
    static void Coupe(int64_t m, int64_t k, bool strict, int64_t& lo, int64_t& hi)
    {
        if (m == 0) {
            if (strict ? k <= 0 : k < 0)
                hi = lo - 1;
        } else if (m > 0) {
            lo = std::max(lo, -DivBas(-(strict ? 1 - k : -k), m));
        } else {
            hi = std::min(hi, DivBas(strict ? k - 1 : k, -m));
        }
    }
    static Vecteur NonNul(Vecteur v) { return v.x == 0 && v.y == 0 ? Vecteur{1, 0} : v; }
    Vecteur s_, e_;
    int64_t croix_, scalaire_;
};

// The rows of the ellipse inscribed in a w × h box. A pixel belongs when its
// centre lies inside the ellipse; the middle row always reaches the sides and
// no row is empty, so the shape touches its box all round.
class Rangees {
public:
    Rangees(int64_t w, int64_t h)
        : h_(h), milieu_((h - 1) / 2), dernier_((w - 1) / 2), a_(double(w) / 2), pasB_(2.0 / double(h))
    {
    }
    // Left end of row j from the box's left side, -1 outside the box; the right end mirrors it.
    int64_t Debut(int64_t j) const
    {
        if (j < 0 || j >= h_)
            return -1;
        const int64_t bord = std::min(j, h_ - 1 - j);
        if (bord >= milieu_)
            return 0;
        const double q = 1 - (double(bord) + 0.5) * pasB_;  // 0 < q < 1
        const double debut = std::ceil(a_ - a_ * std::sqrt(1 - q * q) - 0.5 - 1e-9);
        return std::clamp<int64_t>(int64_t(debut), 0, dernier_);
    }

private:
    int64_t h_, milieu_, dernier_;
    double a_, pasB_;
};

}  // namespace

// The ellipse row by row: each row is one run; its outline is the part not
// covered by both neighbouring rows (plus its two ends), so the arc, which
// keeps the outline pixels inside its sweep, lies exactly on the ellipse.
// At a ratio n above 1 the ellipse is the one inscribed in the box's device
// pixels and its outline the ring down to the ellipse inscribed n pixels inside.
void TTraceur::Ovale(int l, int t, int r, int b, bool arc, int x3, int y3, int x4, int y4, const TOutilsTrace& o)
{
    if (!Actif())
        return;
    NormaliseBoite(l, t, r, b);
    const int64_t e = ratio_;
    // The box in device pixels.
    const int64_t w = (int64_t(r) - l) * e;
    const int64_t h = (int64_t(b) - t) * e;
    const int64_t gauche = int64_t(l) * e;
    const int64_t haut0 = int64_t(t) * e;
    if (w <= 0 || h <= 0)
        return;
    const int64_t largeur = int64_t(largeur_) * e;
    const int64_t hauteur = int64_t(hauteur_) * e;
    const QRgb plume = o.Plume;
    // Doubled coordinates keep the box's centre and the pixels' centres on integers.
    const int64_t cx2 = 2 * gauche + w;
    const int64_t cy2 = 2 * haut0 + h;
    const Secteur secteur({2 * e * Borne(x3) - cx2, cy2 - 2 * e * Borne(y3)},
                          {2 * e * Borne(x4) - cx2, cy2 - 2 * e * Borne(y4)});

    auto traceArc = [&](int64_t xa, int64_t xb, int64_t y) {
        xa = std::max<int64_t>(xa, 0);
        xb = std::min<int64_t>(xb, largeur - 1);
        const int64_t py = cy2 - (2 * y + 1);
        secteur.Parcourt(xa, xb, py, cx2,
                         [&](int64_t x0, int64_t x1) { RemplitDevice(int(x0), int(y), int(x1), int(y), plume); });
    };
    auto borne = [&](int64_t x) { return int(std::clamp<int64_t>(x, -1, largeur)); };
    // One row: the outline from x0 to x1 and, when i0 <= i1, the inside from i0 to i1.
    auto rangee = [&](int64_t y, int64_t x0, int64_t x1, int64_t i0, int64_t i1) {
        if (i0 > i1) {
            if (arc)
                traceArc(x0, x1, y);
            else
                RemplitDevice(borne(x0), int(y), borne(x1), int(y), plume);
            return;
        }
        if (arc) {
            traceArc(x0, i0 - 1, y);
            traceArc(i1 + 1, x1, y);
        } else {
            RemplitDevice(borne(x0), int(y), borne(i0 - 1), int(y), plume);
            RemplitBrosseDevice(borne(i0), borne(i1), int(y), o);
            RemplitDevice(borne(i1 + 1), int(y), borne(x1), int(y), plume);
        }
    };

    // An arc visits only the rows of its sector of the ellipse: from the centre
    // to its two ends, out to the top or the bottom of the box when it passes
    // 12 or 6 o'clock, with two rows (a pen's width more) of slack for the pixels'
    // distance to the curve.
    int64_t haute = haut0, basse = haut0 + h - 1;
    if (arc && !secteur.Entier()) {
        auto rangeeRayon = [&](Vecteur v) {  // the row where the ray meets the ellipse
            const double ex = double(v.x) / double(w), ey = double(v.y) / double(h);
            return (double(cy2) - double(v.y) / std::sqrt(ex * ex + ey * ey) - 1) / 2;
        };
        const double centre = (double(cy2) - 1) / 2;
        const double ya = rangeeRayon(secteur.Depart()), yb = rangeeRayon(secteur.Arrivee());
        const int64_t marge = 2 + (e - 1);
        if (!secteur.Contient({0, 1}))
            haute = std::max<int64_t>(haut0, int64_t(std::floor(std::min({ya, yb, centre}))) - marge);
        if (!secteur.Contient({0, -1}))
            basse = std::min<int64_t>(basse, int64_t(std::ceil(std::max({ya, yb, centre}))) + marge);
    }

    const Rangees rangees(w, h);
    const int64_t premiere = std::max<int64_t>(haute, 0);
    const int64_t fin = std::min<int64_t>(basse, hauteur - 1);
    if (e > 1) {
        // The inside: the ellipse inscribed in the box less a pen's width all round.
        const bool creux = w > 2 * e && h > 2 * e;
        const Rangees interieur(creux ? w - 2 * e : 1, creux ? h - 2 * e : 1);
        for (int64_t y = premiere; y <= fin; ++y) {
            const int64_t d = rangees.Debut(y - haut0);
            const int64_t di = creux ? interieur.Debut(y - haut0 - e) : -1;
            const int64_t x0 = gauche + d, x1 = gauche + w - 1 - d;
            if (di < 0)
                rangee(y, x0, x1, 1, 0);
            else
                rangee(y, x0, x1, std::max(gauche + e + di, x0), std::min(gauche + w - 1 - e - di, x1));
        }
        return;
    }
    // Each row's start is needed by the rows on either side: computed once.
    int64_t haut = rangees.Debut(premiere - haut0 - 1);
    int64_t d = rangees.Debut(premiere - haut0);
    int64_t bas = 0;
    for (int64_t y = premiere; y <= fin; ++y, haut = d, d = bas) {
        bas = rangees.Debut(y - haut0 + 1);
        // First column of the inside, and whether the row has one.
        const int64_t dedans = std::max({d + 1, haut, bas});
        const bool interieur = haut >= 0 && bas >= 0 && dedans <= w - 1 - dedans;
        const int64_t x0 = gauche + d;
        const int64_t x1 = gauche + w - 1 - d;
        if (interieur)
            rangee(y, x0, x1, gauche + dedans, gauche + w - 1 - dedans);
        else
            rangee(y, x0, x1, 1, 0);
    }
}

