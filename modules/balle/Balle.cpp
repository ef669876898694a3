#include "modules/balle/Balle.h"

#include <algorithm>
#include <cmath>

#include "modules/framework/Decimale.h"
#include "platform/Entiers.h"

namespace {
constexpr long double G = 9.81L;
constexpr long double Pi = 3.14159265358979323846264338327950288L;
}  // namespace

int32_t ArrondiReel(long double x)
{
    // The real is stored before it is rounded: a half that extended precision
    // misses by 10^-13 (the slope at 30°, 0.1 s) is a half again.
    return Arrondi(static_cast<double>(x));
}

void CalculeBalle(TTablesBalle& t, int16_t v0, int16_t alpha)
{
    // Each named real is stored as a double between steps; every operation
    // runs in extended precision.
    const long double v = v0;
    const double a = static_cast<double>(alpha * Pi / 180.0L);
    const double s = static_cast<double>(std::sin(static_cast<long double>(a)));
    const double c = static_cast<double>(std::cos(static_cast<long double>(a)));
    const double duree = static_cast<double>(2.0L * v / G * s);
    // An angle the boxes never give still keeps the table within its bounds.
    const long double pas = std::trunc(static_cast<long double>(duree) * 20.0L);
    const int n = static_cast<int>(std::clamp<long double>(pas, 0, NbPositionsBalle - 1));

    double temps = 0.0;
    for (int i = 1; i <= n; ++i) {
        t.Positions[i] = {ArrondiReel(v * c * temps * 1000.0L),
                          ArrondiReel((-0.5L * G * temps * temps + v * s * temps) * 1000.0L)};
        temps = static_cast<double>(0.05L + temps);
    }
    const long double sin2a = std::sin(2.0L * a);
    t.Positions[n + 1] = {ArrondiReel(sin2a * v * v / G * 1000.0L), 0};
    t.NbImages = static_cast<int16_t>(n + 1);

    t.Infos = {
        Coupe30("Angle de tir : " + std::to_string(alpha) + "° "),
        Coupe30("Vitesse initiale : " + std::to_string(v0) + " m/s "),
        Coupe30("Distance atteinte : " + UneDecimale(sin2a * (v * v / G), 3) + " m "),
        Coupe30("Hauteur atteinte : " + UneDecimale(static_cast<long double>(s) * s * (v * v * 0.5L / G), 3) + " m "),
        Coupe30("Temps de vol : " + UneDecimale(s * 2.0L * v / G, 3) + " s "),
    };
}

std::string TexteVitesse(int16_t v0)
{
    return std::string(" ").append(std::to_string(v0)).append(" m/s");
}

std::string TexteAngle(int16_t alpha)
{
    return std::string(" ").append(std::to_string(alpha)).append(" °");
}

std::string Coupe30(const std::string& ligne)
{
    int caracteres = 0;
    for (std::size_t i = 0; i < ligne.size(); ++i) {
        // A character starts at any byte that does not continue the one before.
        if ((static_cast<unsigned char>(ligne[i]) & 0xC0) != 0x80 && ++caracteres > 30)
            return ligne.substr(0, i);
    }
    return ligne;
}

int32_t EchelleBalle(int16_t largeurCanevas, int16_t)
{
    // The window's minimum size keeps the width right of the launch point positive.
    return 100000 / std::max(largeurCanevas - OrigineXBalle, 1);
}

TGraduation GraduationDistance(int16_t largeur, int16_t hauteur)
{
    const int w = largeur - OrigineXBalle;
    return {.X0 = OrigineXBalle, .Y0 = hauteur - MargeBasBalle, .Sens = TSensRegle::Droite, .Longueur = w,
            .ParUnite = w / 100.0, .Pas = 10, .FinNumeros = TFinNumeros::ArrondiJusquAuBout};
}

TGraduation GraduationHauteur(int16_t largeur, int16_t hauteur)
{
    const int w = largeur - OrigineXBalle, y0 = hauteur - MargeBasBalle;
    // The height the picture shows above the ground line, in metres: the same pixels a metre.
    const double hm = y0 * 100.0 / w;
    return {.X0 = OrigineXBalle, .Y0 = y0, .Sens = TSensRegle::Haut, .Longueur = y0, .ParUnite = y0 / hm,
            .Pas = 10, .FinNumeros = TFinNumeros::JusquAuBout};
}

double DureeBalle(int16_t v0, int16_t alpha)
{
    // The steps of the table's own computation, each real stored as a double.
    const long double v = v0;
    const double a = static_cast<double>(alpha * Pi / 180.0L);
    const double s = static_cast<double>(std::sin(static_cast<long double>(a)));
    return static_cast<double>(2.0L * v / G * s);
}

TTableauPositions TableauBalle(const TTablesBalle& t, int16_t v0, int16_t alpha)
{
    TTableauPositions tableau = TableauPasFixe(std::span(t.Positions).subspan(1, static_cast<std::size_t>(t.NbImages)),
                                               0.05, DureeBalle(v0, alpha), 1000, 3);
    tableau.Unite = std::string("m");  // moved in: GCC 12 at -O3 warns wrongly on a short literal assigned
    tableau.Repere = "Origine au point de lancement ; x vers la droite, y vers le haut.";
    // Thrown flat along the ground, the ball lands where it starts.
    if (DureeBalle(v0, alpha) <= 0)
        tableau.SansMouvement = "La balle ne quitte pas le sol : il n'y a pas de vol à étudier.";
    return tableau;
}
