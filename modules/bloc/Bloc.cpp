#include "modules/bloc/Bloc.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "modules/framework/Decimale.h"

namespace {
constexpr long double G = 9.81L;
constexpr long double Pi = 3.14159265358979323846264338327950288L;

double Radians(int16_t alpha)
{
    return static_cast<double>(alpha * Pi / 180.0L);
}
}  // namespace

// The ground side is the height times cos / sin: 1732051 at 30°. The angle is not clamped here, so
// the caller must pass one within 5-90; at 0 the sine would be zero.
int32_t PiedPenteUm(int16_t alpha)
{
    const double a = Radians(alpha);
    return ArrondiReel(std::cos(static_cast<long double>(a)) / std::sin(static_cast<long double>(a)) * 1000000.0L);
}

void CalculeBloc(TTablesBalle& t, int16_t alpha)
{
    // Below 5° the slide would outgrow the table, and at 0° never end.
    alpha = std::clamp<int16_t>(alpha, ChiffresPente.Min, ChiffresPente.Max);
    const long double h = 1.0L;
    const double a = Radians(alpha);
    const double s = static_cast<double>(std::sin(static_cast<long double>(a)));
    const double c = static_cast<double>(std::cos(static_cast<long double>(a)));
    const double duree = static_cast<double>(std::sqrt(2.0L * h / (static_cast<long double>(s) * s * G)));
    const int n = static_cast<int>(std::min<long double>(std::trunc(duree * 20.0L), NbPositionsBalle - 1));

    double temps = 0.0;
    for (int i = 1; i <= n; ++i) {
        t.Positions[i] = {ArrondiReel(0.5L * G * s * c * temps * temps * 1000000.0L),
                          ArrondiReel((h - 0.5L * G * s * s * temps * temps) * 1000000.0L)};
        temps = static_cast<double>(0.05L + temps);
    }
    t.Positions[n + 1] = {ArrondiReel(h * c / s * 1000000.0L), 0};
    t.NbImages = static_cast<int16_t>(n + 1);

    // The slide's own figures, in metres and seconds, one decimal as the
    // projectile writes its own: the length along the slope, the height the
    // body starts from, the time it takes down.
    t.Infos = {
        Coupe30("Angle de la pente : " + std::to_string(alpha) + "° "),
        Coupe30("Longueur de la pente : " + UneDecimale(h / s, 3) + " m "),
        Coupe30("Hauteur de départ : " + UneDecimale(h, 3) + " m "),
        Coupe30("Durée de la descente : " + UneDecimale(duree, 3) + " s "),
        std::string(),
    };
}

// Micrometres per pixel: a canvas 240 high leaves 220 above the ground line and gives 5000. The
// max avoids dividing by zero on a tiny canvas.
int32_t EchelleBloc(int16_t, int16_t hauteurCanevas)
{
    return 1100000 / std::max(hauteurCanevas - MargeBasBalle, 1);
}

int32_t EchellePente(int16_t largeurCanevas, int16_t hauteurCanevas, int16_t alpha)
{
    alpha = std::clamp<int16_t>(alpha, ChiffresPente.Min, ChiffresPente.Max);
    // The pixels the foot may lie right of the vertical side. It lies at
    // pied div e, at most `place` for every e above pied / (place + 1).
    const int place = std::max(largeurCanevas - MargeDroitePente - OrigineXBalle, 0);
    const int32_t ajustee = PiedPenteUm(alpha) / (place + 1) + 1;
    return std::max(EchelleBloc(largeurCanevas, hauteurCanevas), ajustee);
}

int PasPente(int32_t echelle)
{
    const double parCm = 10000.0 / std::max(echelle, 1);
    for (int pas : {20, 50, 100, 200})
        if (pas * parCm >= FiguresPente)
            return pas;
    return 500;
}

TGraduation GraduationDistancePente(int16_t largeur, int16_t hauteur, int32_t echelle)
{
    return {.X0 = OrigineXBalle, .Y0 = hauteur - MargeBasBalle, .Sens = TSensRegle::Droite,
            .Longueur = largeur - OrigineXBalle, .ParUnite = 10000.0 / std::max(echelle, 1),
            .Pas = PasPente(echelle), .FinNumeros = TFinNumeros::ArrondiJusquAuBout};
}

TGraduation GraduationHauteurPente(int16_t hauteur, int32_t echelle)
{
    const int y0 = hauteur - MargeBasBalle;
    return {.X0 = OrigineXBalle, .Y0 = y0, .Sens = TSensRegle::Haut, .Longueur = y0,
            .ParUnite = 10000.0 / std::max(echelle, 1), .Pas = PasPente(echelle),
            .FinNumeros = TFinNumeros::JusquAuBout};
}

// Must stay in step with `duree` in CalculeBloc, or the last time would not fit the last position.
double DureeBloc(int16_t alpha)
{
    // The steps of the table's own computation, the angle held as it holds it.
    alpha = std::clamp<int16_t>(alpha, ChiffresPente.Min, ChiffresPente.Max);
    const double s = static_cast<double>(std::sin(static_cast<long double>(Radians(alpha))));
    return static_cast<double>(std::sqrt(2.0L * 1.0L / (static_cast<long double>(s) * s * G)));
}

TTableauPositions TableauBloc(const TTablesBalle& t, int16_t alpha)
{
    TTableauPositions tableau = TableauPasFixe(std::span(t.Positions).subspan(1, static_cast<std::size_t>(t.NbImages)),
                                               0.05, DureeBloc(alpha), 1000000, 4);
    tableau.Unite = std::string("m");  // moved in: GCC 12 at -O3 warns wrongly on a short literal assigned
    tableau.Repere = "Origine au pied du côté vertical de la pente ; x vers la droite, y vers le haut.";
    return tableau;
}
