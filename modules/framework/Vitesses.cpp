/*
 * Computes distances and mean speeds between successive rows of a table. Vitesses takes the result
 * of Distances and divides it in place by the gap between two TempsLigne values, so both return
 * one entry per row, entry i covering the interval that ends at row i.
 */
#include "modules/framework/Vitesses.h"

#include <cmath>
#include <limits>

namespace {
constexpr double Rien = std::numeric_limits<double>::quiet_NaN();

// A position as the table writes it: the pupil checks d against the cells.
double Ecrite(double x, int decimales)
{
    const double puissance = std::pow(10.0, decimales);
    return std::nearbyint(x * puissance) / puissance;
}
}  // namespace

double TempsLigne(const TTableauPositions& t, std::size_t ligne)
{
    const TLignePositions& l = t.Lignes.at(ligne);
    // Consecutive images then lie 1 apart, so Vitesses returns the distances unchanged.
    if (!ATemps(t))
        return l.Image;
    return ligne + 1 == t.Lignes.size() && t.TempsFinal > 0 ? t.TempsFinal : l.Temps;
}

std::vector<double> Distances(const TTableauPositions& t, std::size_t point, TComposante c)
{
    std::vector<double> d(t.Lignes.size(), Rien);
    for (std::size_t i = 1; i < t.Lignes.size(); ++i) {
        const std::vector<double>& a = t.Lignes[i - 1].Valeurs;
        const std::vector<double>& b = t.Lignes[i].Valeurs;
        if (2 * point + 1 >= a.size() || 2 * point + 1 >= b.size())
            continue;
        // Rounding comes before subtracting: at two decimals, 0.126 and 0.374 give 0.37 - 0.13 =
        // 0.24, where the raw difference would round to 0.25.
        const double dx = Ecrite(b[2 * point], t.Decimales) - Ecrite(a[2 * point], t.Decimales);
        const double dy = Ecrite(b[2 * point + 1], t.Decimales) - Ecrite(a[2 * point + 1], t.Decimales);
        d[i] = c == TComposante::X ? dx : c == TComposante::Y ? dy : std::hypot(dx, dy);
    }
    return d;
}

std::vector<double> Vitesses(const TTableauPositions& t, std::size_t point, TComposante c)
{
    std::vector<double> v = Distances(t, point, c);
    for (std::size_t i = 1; i < v.size(); ++i) {
        const double dt = TempsLigne(t, i) - TempsLigne(t, i - 1);
        // Entry 0 is left out of the loop and keeps the NaN set by Distances.
        v[i] = dt > 0 ? v[i] / dt : Rien;
    }
    return v;
}

double MetresParUnite(const TTableauPositions& t)
{
    return t.Unite == "cm" ? 0.01 : t.Unite == "mm" ? 0.001 : 1.0;
}

std::string UniteVitesse(const TTableauPositions& t)
{
    return t.Unite + (ATemps(t) ? "/s" : "/intervalle");
}
