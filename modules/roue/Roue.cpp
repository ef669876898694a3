#include "modules/roue/Roue.h"

#include <cmath>
#include <numbers>

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

}  // namespace

void CalculeRoue(TTablesRoue& t)
{
    // The angle is kept as a double and advanced by repeated addition, each
    // sum rounded to double: the tables depend on those roundings.
    double angle = 0.0;
    const double pasAngle = static_cast<double>(2 * Pi / 21);
    t.Rayon = 2000.0;
    const long double rayon = t.Rayon;

    for (int i = 1; i <= NbImagesRoue; ++i) {
        const long double a = angle;
        t.TrajA[i].X = Mot16(Arrondi((std::cos(a - Pi / 2) + a) * rayon));
        t.TrajA[i].Y = Mot16(10000 - Arrondi((1 - std::sin(a - Pi / 2)) * rayon));
        angle = static_cast<double>(a + pasAngle);
    }

    angle = 0.0;
    for (int i = 1; i <= NbImagesRoue; ++i) {
        const long double a = angle;
        t.TrajB[i].X = Mot16(Arrondi((std::cos(Pi / 2 + a) * 0.5L + a) * rayon));
        t.TrajB[i].Y = Mot16(10000 - Arrondi((1 - std::sin(Pi / 2 + a) * 0.5L) * rayon));
        angle = static_cast<double>(a + pasAngle);
    }

    angle = 0.0;
    for (int i = 1; i <= NbImagesRoue; ++i) {
        const long double a = angle;
        t.TrajC[i].X = Mot16(Arrondi(rayon * a));
        t.TrajC[i].Y = Mot16(10000 - Arrondi(rayon));
        angle = static_cast<double>(a + pasAngle);
    }
}
