// The canvas's lines: one pixel wide at ratio 1, a ratio's width above it, solid or dotted.
#include <cstdint>
#include <cstdlib>

#include "platform/Traceur.h"

void TTraceur::Trait(int x0, int y0, int x1, int y1, const TOutilsTrace& o)
{
    const int64_t dx = int64_t(x1) - x0;
    const int64_t dy = int64_t(y1) - y0;
    if (dx == 0 && dy == 0)
        return;
    const bool enX = std::abs(dx) >= std::abs(dy);
    const TPente p{dx, dy, enX, enX ? std::abs(dx) : std::abs(dy), enX ? std::abs(dy) : std::abs(dx), pointEteint_};
    // A dotted pen goes on from where the line leaves it, whether it is drawn or not.
    pointEteint_ = ((p.grand & 1) != 0) != p.eteintAuDebut;
    if (!Actif())
        return;
    if (ratio_ > 1)
        TraitEpais(x0, y0, p, o);
    else
        TraitFin(x0, y0, p, o);
}

// Bresenham from (x0, y0), one pixel per step along the major axis, the end
// left out. Only the steps that fall inside the device are walked, so a line
// from far outside costs no more than one across the picture.
void TTraceur::TraitFin(int x0, int y0, const TPente& p, const TOutilsTrace& o)
{
    const int64_t pas = (p.enX ? p.dx : p.dy) > 0 ? 1 : -1;
    const int64_t pasMineur = (p.enX ? p.dy : p.dx) >= 0 ? 1 : -1;
    const int64_t depart = p.enX ? x0 : y0;
    const int64_t departMineur = p.enX ? y0 : x0;
    const int64_t etendue = p.enX ? largeur_ : hauteur_;

    int64_t k0 = pas > 0 ? -depart : depart - (etendue - 1);
    int64_t k1 = pas > 0 ? etendue - 1 - depart : depart;
    k0 = std::max<int64_t>(k0, 0);
    k1 = std::min<int64_t>(k1, p.grand - 1);
    if (k0 > k1)
        return;

    const QRgb plume = o.Plume;
    const QRgb entrePoints = o.EntrePoints;
    const bool opaque = o.Opaque;
    auto point = [&](int64_t majeur, int64_t mineur, QRgb c) {
        if (p.enX)
            Remplit(int(majeur), int(mineur), int(majeur), int(mineur), c);
        else
            Remplit(int(mineur), int(majeur), int(mineur), int(majeur), c);
    };
    auto course = [&](int64_t ka, int64_t kb, int64_t mineur) {
        const int64_t a = depart + pas * ka;
        const int64_t z = depart + pas * kb;
        if (p.enX)
            Remplit(int(std::min(a, z)), int(mineur), int(std::max(a, z)), int(mineur), plume);
        else
            Remplit(int(mineur), int(std::min(a, z)), int(mineur), int(std::max(a, z)), plume);
    };

    // Minor offset of step k: floor((2 k petit + grand) / (2 grand)), kept as quotient and rest.
    const int64_t diviseur = 2 * p.grand;
    const int64_t numerateur = 2 * k0 * p.petit + p.grand;
    int64_t quotient = numerateur / diviseur;
    int64_t reste = numerateur % diviseur;
    int64_t debutCourse = k0;
    int64_t mineurCourse = departMineur + pasMineur * quotient;
    for (int64_t k = k0; k <= k1; ++k) {
        const int64_t mineur = departMineur + pasMineur * quotient;
        if (o.Pointille) {
            const bool eteint = ((k & 1) != 0) != p.eteintAuDebut;
            if (!eteint)
                point(depart + pas * k, mineur, plume);
            else if (opaque)
                point(depart + pas * k, mineur, entrePoints);
        } else if (mineur != mineurCourse) {
            course(debutCourse, k - 1, mineurCourse);
            debutCourse = k;
            mineurCourse = mineur;
        }
        reste += 2 * p.petit;
        if (reste >= diviseur) {
            reste -= diviseur;
            ++quotient;
        }
    }
    if (!o.Pointille)
        course(debutCourse, k1, mineurCourse);
}

// At ratio n: the line traced at the device's resolution from P's block to
// Q's, each column (or row) of the major axis n pixels thick across it, Q's
// block left out and P's painted whole; a line along an axis is then the
// ratio-1 line in blocks, and a slanted one is smooth and as thin. A dotted pen
// alternates at each logical pixel, n columns at a time.
void TTraceur::TraitEpais(int x0, int y0, const TPente& p, const TOutilsTrace& o)
{
    const int64_t e = ratio_;
    const int64_t pas = (p.enX ? p.dx : p.dy) > 0 ? 1 : -1;
    const int64_t pasMineur = (p.enX ? p.dy : p.dx) >= 0 ? 1 : -1;
    // From the side of P's block that the line leaves by, both ways.
    const int64_t depart = e * (p.enX ? x0 : y0) + (pas < 0 ? e - 1 : 0);
    const int64_t departMineur = e * (p.enX ? y0 : x0) + (pasMineur < 0 ? e - 1 : 0);
    const int64_t etendue = e * (p.enX ? largeur_ : hauteur_);
    const QRgb plume = o.Plume;
    const QRgb entrePoints = o.EntrePoints;
    const bool opaque = o.Opaque;
    // The colour of logical step j, false for none.
    auto couleur = [&](int64_t j, QRgb& c) {
        if (o.Pointille && (((j & 1) != 0) != p.eteintAuDebut)) {
            c = entrePoints;
            return opaque;
        }
        c = plume;
        return true;
    };
    QRgb c;
    if (couleur(0, c))
        RemplitDevice(int(e * x0), int(e * y0), int(e * x0 + e - 1), int(e * y0 + e - 1), c);

    // The columns k = 0 .. e grand - 1 that lie on the device.
    int64_t k0 = pas > 0 ? -depart : depart - (etendue - 1);
    int64_t k1 = pas > 0 ? etendue - 1 - depart : depart;
    k0 = std::max<int64_t>(k0, 0);
    k1 = std::min<int64_t>(k1, e * p.grand - 1);
    if (k0 > k1)
        return;
    // Column k's minor offset, floor((2 k petit + grand) / (2 grand)), as in a thin line.
    auto mineur = [&](int64_t k) { return departMineur + pasMineur * ((2 * k * p.petit + p.grand) / (2 * p.grand)); };
    // Columns ka .. kb at one minor place, e pixels across from it the line's way.
    auto colonnes = [&](int64_t ka, int64_t kb, int64_t m, QRgb teinte) {
        const int64_t a = depart + pas * ka;
        const int64_t z = depart + pas * kb;
        const int64_t u0 = std::min(a, z), u1 = std::max(a, z);
        const int64_t v0 = pasMineur > 0 ? m : m - e + 1;
        if (p.enX)
            RemplitDevice(int(u0), int(v0), int(u1), int(v0 + e - 1), teinte);
        else
            RemplitDevice(int(v0), int(u0), int(v0 + e - 1), int(u1), teinte);
    };
    int64_t debut = k0;
    int64_t place = mineur(k0);
    for (int64_t k = k0 + 1; k <= k1 + 1; ++k) {
        const bool fin = k > k1;
        const int64_t m = fin ? place : mineur(k);
        // A run ends where the line steps, and for a dotted pen at each logical pixel.
        if (fin || m != place || (o.Pointille && k % e == 0)) {
            if (couleur((k - 1) / e, c))
                colonnes(debut, k - 1, place, c);
            debut = k;
            place = m;
        }
    }
}

