/*
 * Fills the disk's tables and turns them into a table of positions in centimetres. CalculeDisque
 * must run first: the drawing code and TableauDisque both read what it leaves in TTablesDisque.
 * Points are stored as picture positions, with y downwards, while the arc ends are stored as
 * vectors from the centre, with y upwards.
 */
#include "modules/disque/Disque.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "modules/framework/Angles.h"

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

// One direction per image, turning by pasAngle from the angle given.
void CalculeArc(std::array<TVecteurLog, NbImagesDisqueMax + 1>& arc, int nb, double depart, double pasAngle,
                long double rayon)
{
    PourChaqueAngle(nb, depart, pasAngle, [&](int i, long double a) {
        arc[i].X = Bas16(Arrondi(std::cos(a) * rayon));
        arc[i].Y = Bas16(Arrondi(std::sin(a) * rayon));
    });
}

}  // namespace

void CalculeDisque(TTablesDisque& t)
{
    t.NbImages = 41;
    const int nb = t.NbImages;
    // 41 images span 40 steps, so each turns by 2π/40, or 9 degrees, and image 41 lies where image
    // 1 does.
    const double pasAngle = static_cast<double>(2 * Pi / (nb - 1));
    t.Rayon = 6000.0;
    const long double rayon = t.Rayon;

    PourChaqueAngle(nb, 0.0, pasAngle, [&](int i, long double a) {
        // At image 1 the angle is 0, so A is at 15000 + 5700 = 20700, level with the centre.
        t.TrajA[i].X = Mot16(Arrondi(std::cos(a) * (0.95L * rayon)) + CentreDisqueX);
        t.TrajA[i].Y = Mot16(CentreDisqueY - Arrondi(std::sin(a) * (0.95L * rayon)));
    });
    PourChaqueAngle(nb, static_cast<double>(Pi / 2), pasAngle, [&](int i, long double a) {
        t.TrajB[i].X = Mot16(Arrondi(std::cos(a) * (0.5L * rayon)) + CentreDisqueX);
        t.TrajB[i].Y = Mot16(CentreDisqueY - Arrondi(std::sin(a) * (0.5L * rayon)));
    });
    for (int i = 1; i <= nb; ++i)
        t.TrajC[i] = {static_cast<uint16_t>(CentreDisqueX), static_cast<uint16_t>(CentreDisqueY)};

    // The outer arc's ends are half a turn apart; the inner arc spans 0.8 radian.
    CalculeArc(t.ArcExtDebut, nb, static_cast<double>(Pi / 2 + 2), pasAngle, rayon);
    CalculeArc(t.ArcExtFin, nb, static_cast<double>(3 * Pi / 2 + 2), pasAngle, rayon);
    CalculeArc(t.ArcIntDebut, nb, static_cast<double>(Pi / 2), pasAngle, rayon);
    CalculeArc(t.ArcIntFin, nb, static_cast<double>(Pi / 2 + 0.8L), pasAngle, rayon);
}

TTableauPositions TableauDisque(const TTablesDisque& t)
{
    TTableauPositions tableau;
    tableau.Unite = "cm";
    tableau.Decimales = 2;
    tableau.Points = {"A", "B", "C"};
    tableau.Repere = "Disque de rayon 10 cm ; origine au centre ; x vers la droite, y vers le haut.";
    const auto cm = [](int32_t logique) { return ValeurArrondie(int64_t{logique} * RayonDisqueCm, RayonDisqueLog, 2); };
    for (int i = 1; i <= t.NbImages; ++i) {
        TLignePositions ligne{i, 0, {}};
        for (const auto* traj : {&t.TrajA, &t.TrajB, &t.TrajC}) {
            // Two values a point, x then y, in the order of Points. For A at image 1, 5700 × 10 /
            // 6000 gives 9.5 cm.
            ligne.Valeurs.push_back(cm((*traj)[i].X - CentreDisqueX));
            ligne.Valeurs.push_back(cm(CentreDisqueY - (*traj)[i].Y));
        }
        tableau.Lignes.push_back(std::move(ligne));
    }
    return tableau;
}
