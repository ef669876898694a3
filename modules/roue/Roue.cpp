/*
 * Fills the wheel's position tables, changes them to the rider's frame and writes them out in
 * centimetres. CalculeRoue must run first, since the other two only read what it stored.
 * VuesDuVelo derives a second set from the road's tables, and TableauRoue takes either set, the
 * caller naming the frame it belongs to.
 */
#include "modules/roue/Roue.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "modules/framework/Angles.h"

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

}  // namespace

// The hub advances by rayon × a, the arc the rim unrolls for a turn of a, so the wheel rolls
// without slipping. At a = 0, A is at the top of the rim (0, 6000), B half a radius below the hub
// (0, 9000) and C on the hub (0, 8000).
void CalculeRoue(TTablesRoue& t)
{
    t.Rayon = 2000.0;
    const long double rayon = t.Rayon;
    PourChaqueAngle(NbImagesRoue, 0.0, static_cast<double>(2 * Pi / 21), [&](int i, long double a) {
        t.TrajA[i].X = Mot16(Arrondi((std::cos(a - Pi / 2) + a) * rayon));
        t.TrajA[i].Y = Mot16(10000 - Arrondi((1 - std::sin(a - Pi / 2)) * rayon));
        t.TrajB[i].X = Mot16(Arrondi((std::cos(Pi / 2 + a) * 0.5L + a) * rayon));
        t.TrajB[i].Y = Mot16(10000 - Arrondi((1 - std::sin(Pi / 2 + a) * 0.5L) * rayon));
        t.TrajC[i].X = Mot16(Arrondi(rayon * a));
        t.TrajC[i].Y = Mot16(10000 - Arrondi(rayon));
    });
}

TTablesRoue VuesDuVelo(const TTablesRoue& t)
{
    TTablesRoue vues = t;
    for (int i = 1; i <= NbImagesRoue; ++i) {
        // The hub is read from t, not from the copy being rewritten. At a = 0, A at (0, 6000) with
        // the hub at (0, 8000) becomes (15000, 6000).
        const TPointLog moyeu = t.TrajC[i];
        for (auto traj : {&TTablesRoue::TrajA, &TTablesRoue::TrajB, &TTablesRoue::TrajC}) {
            const TPointLog p = (t.*traj)[i];
            (vues.*traj)[i].X = Mot16(int32_t{p.X} - moyeu.X + MoyeuVeloX);
            (vues.*traj)[i].Y = Mot16(int32_t{p.Y} - moyeu.Y + 8000);
        }
    }
    return vues;
}

TTableauPositions TableauRoue(const TTablesRoue& t, TReferentielRoue referentiel)
{
    const bool velo = referentiel == TReferentielRoue::Velo;
    TTableauPositions tableau;
    tableau.Unite = "cm";
    tableau.Decimales = 2;
    // The frame is in every column's heading too, so that a file read alone still says it.
    tableau.Points = velo ? std::vector<std::string>{"A vu du vélo", "B vu du vélo", "C vu du vélo"}
                          : std::vector<std::string>{"A", "B", "C"};
    tableau.Repere = velo ? "Référentiel : vélo ; roue de rayon 35 cm ; origine sur le sol, sous le moyeu ; "
                            "x vers la droite, y vers le haut."
                          : "Référentiel : route ; roue de rayon 35 cm ; origine sur le sol, sous le moyeu à "
                            "l'image 1 ; x vers la droite, y vers le haut.";
    // Only x changes origin: the rider's hub stays at y = 8000, so heights still count from the
    // ground at 10000.
    const int32_t origine = velo ? MoyeuVeloX : 0;
    // Multiplying before dividing keeps the precision: A's height of 4000 at the top gives 4000 ×
    // 35 / 2000 = 70 cm, the wheel's diameter.
    const auto cm = [](int32_t logique) { return ValeurArrondie(int64_t{logique} * RayonRoueCm, RayonRoueLog, 2); };
    constexpr int32_t sol = 10000;
    for (int i = 1; i <= NbImagesRoue; ++i) {
        TLignePositions ligne{i, 0, {}};
        for (const auto* traj : {&t.TrajA, &t.TrajB, &t.TrajC}) {
            ligne.Valeurs.push_back(cm((*traj)[i].X - origine));
            ligne.Valeurs.push_back(cm(sol - (*traj)[i].Y));
        }
        tableau.Lignes.push_back(std::move(ligne));
    }
    return tableau;
}
